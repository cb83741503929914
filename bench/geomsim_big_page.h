#pragma once
// A 2,000-object geometry page built in code, shared by the geometry
// benchmarks: the root point, then chains of eleven objects hanging from it
// (a translated point, a free point, their segment and midpoint, two circles
// and their intersections, a second segment, a measured distance and its
// label), and a 500-sample graph.
#include <memory>
#include <string>
#include <vector>
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/object_factory.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"

namespace geomsim_bench {

using namespace geomsim;

struct PageBuilder {
  std::unique_ptr<World> w = std::make_unique<World>();
  int counter = 0;
  template <class T>
  T* add(T* o, std::vector<Base_Transfer*> parents = {}) {
    o->name = AnsiString("o" + std::to_string(counter++));
    o->parents = std::move(parents);
    w->object_list.push_back(o);
    for (Base_Transfer* p : o->parents) p->moving = true;
    o->recompute();
    for (Base_Transfer* p : o->parents) p->moving = false;
    o->moving = false;
    return o;
  }
  Dot* point(double x, double y) { return add(new Dot(*w, {x, y})); }
  // A point made from its parents; a translated point's offsets are set
  // before its first recompute, which would otherwise meet empty ones.
  Dot* made(int kind, std::vector<Base_Transfer*> parents, double scale = 0, const std::string& dx = "",
            const std::string& dy = "") {
    auto* d = new Dot(*w, {0, 0});
    d->type = kind;
    d->scale = scale;
    d->label_visible = true;
    d->bhs1 = AnsiString(dx);
    d->bhs2 = AnsiString(dy);
    return add(d, std::move(parents));
  }
  Line* segment(Base_Transfer* a, Base_Transfer* b) { return add(new Line(*w, {}, TYPE_SEGMENT), {a, b}); }
  Cir* circle(Base_Transfer* c, Base_Transfer* p) { return add(new Cir(*w, {0, 0}, 0, TYPE_CIRCLE), {c, p}); }
};

// The root point, then chains of eleven objects hanging from it: chain k's
// free point is named "o" + (3 + 11 k).
struct BigPage {
  PageBuilder b;
  Dot* root = nullptr;
  explicit BigPage(std::size_t objects = 2000) {
    b.w->origin_x = 512;
    b.w->origin_y = 384;
    root = b.point(0, 0);
    auto* g = b.add(new Standard_Curve(*b.w, CURVE_FUNCTION, "sin(x)*2", 500, -10, 10, 1, 1));
    g->compute_points();
    int k = 0;
    while (b.w->object_list.size() < objects) {
      const double x = (k % 20) - 10, y = (k / 20) % 14 - 7;
      Dot* a = b.made(DOT_TRANSLATED, {root}, 0, std::to_string(x), std::to_string(y));
      b.w->object_list.back()->moving = false;
      Dot* c = b.point(x + 0.5, y + 0.3);
      Line* s = b.segment(a, c);
      Dot* m = b.made(DOT_MIDPOINT, {s});
      Cir* k1 = b.circle(a, c);
      Cir* k2 = b.circle(c, a);
      Dot* i1 = b.made(DOT_FIRST_INTERSECTION, {k1, k2});
      Dot* i2 = b.made(DOT_SECOND_INTERSECTION, {k1, k2});
      Line* t = b.segment(i1, i2);
      auto* v = b.add(new Var(*b.w, "", VAR_DISTANCE), {m, i1});
      v->values = {0};
      auto* l = b.add(new Labels(*b.w, {5.0 + (k % 30) * 30, 5.0 + (k / 30) * 12}, "", LABEL_MEASUREMENT), {v});
      (void)t;
      (void)l;
      ++k;
    }
    root->moving = true;
    update_pass(*b.w);
  }
};

}  // namespace geomsim_bench
