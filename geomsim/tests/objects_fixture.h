#pragma once
// A fresh page to build constructions on, with helpers that make objects
// the way the construction tools do: gather parents, construct, name,
// append to the page.
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/line.h"
#include "platform/vcl/stringlist.h"

// Readable failures: AnsiString compared in tests prints its bytes as text.
inline void PrintTo(const AnsiString& s, std::ostream* os) { *os << '"' << s.str() << '"'; }

namespace geomsim::testing {

struct Page {
  std::unique_ptr<World> w = std::make_unique<World>();

  template <class T>
  T* add(T* o, const char* name, std::vector<Base_Transfer*> parents = {}) {
    o->name = name;
    o->parents = std::move(parents);
    w->object_list.push_back(o);
    return o;
  }
  Dot* point(const char* name, double x, double y) { return add(new Dot(*w, {x, y}), name); }
  Dot* constructed(const char* name, int kind, std::vector<Base_Transfer*> parents, double scale = 0) {
    Dot* d = add(new Dot(*w, {0, 0}), name, std::move(parents));
    d->type = kind;
    d->scale = scale;
    refresh(d);
    return d;
  }
  Line* line(const char* name, int code, Base_Transfer* a, Base_Transfer* b) {
    Line* l = add(new Line(*w, {}, code), name, {a, b});
    refresh(l);
    return l;
  }
  Cir* circle(const char* name, Base_Transfer* centre, Base_Transfer* on) {
    Cir* c = add(new Cir(*w, {0, 0}, 0, TYPE_CIRCLE), name, {centre, on});
    refresh(c);
    return c;
  }
  Cir* arc_on(const char* name, Cir* k, Base_Transfer* a, Base_Transfer* b) {
    Cir* c = add(new Cir(*w, {0, 0}, 0, TYPE_ARC), name, {k, a, b});
    c->type = CIR_ARC_ON_CIRCLE;
    refresh(c);
    return c;
  }
  // Recompute one new object as the tools do: its parents marked moving.
  void refresh(Base_Transfer* o) {
    for (Base_Transfer* p : o->parents) p->moving = true;
    o->recompute();
    for (Base_Transfer* p : w->object_list) p->moving = false;
  }
  // A drag step of the main window: drag_by, then the update pass.
  void drag(Base_Transfer* o, double dx, double dy) {
    o->drag_by({dx, dy}, false);
    update_pass(*w);
  }
};

inline std::vector<std::string> lines_of(const TStringList& l) {
  std::vector<std::string> out;
  for (const AnsiString& s : l) out.push_back(s.str());
  return out;
}

inline std::vector<std::string> record_of(Base_Transfer& o) {
  TStringList l;
  o.write_record(&l);
  return lines_of(l);
}

inline TStringList* to_list(TStringList& l, const std::vector<std::string>& lines) {
  l.Clear();
  for (const auto& s : lines) l.Add(AnsiString(s));
  return &l;
}

// Makes `picks` the selection, in their order, and nothing else selected.
inline void select(World& w, BASE_Transfer_LIST picks) {
  for (Base_Transfer* o : w.object_list) o->selected = false;
  w.selected_list = picks;
  for (Base_Transfer* o : picks) o->selected = true;
}

}  // namespace geomsim::testing
