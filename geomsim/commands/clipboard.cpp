#include "geomsim/commands/clipboard.h"

#include <algorithm>
#include <unordered_map>

#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/objects/var.h"
#include "geomsim/ports/main_window.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

namespace {

// A copy of o in world w by its class; null for the kinds never copied.
Base_Transfer* copy_of(World& w, const Base_Transfer& o) {
  switch (o.type_code) {
    case TYPE_DOT: return new Dot(w, o);
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY: return new Line(w, o);
    case TYPE_CIRCLE:
    case TYPE_ARC: return new Cir(w, o);
    case TYPE_VAR: return new Var(w, o);
    case TYPE_LABELS: return new Labels(w, o);
    case TYPE_FILL_AREA: return new FillArea(w, o);
    case TYPE_ACTIVE_BUTTON: return new Active_Button(w, o);
    case TYPE_PHOTOGRAPH: return new Photograph(w, o);
    default: return nullptr;
  }
}

// The counter's next value whose name is not yet on the page.
AnsiString counted_name(World& w, int& counter, const AnsiString& word, bool letters) {
  for (;;) {
    ++counter;
    const AnsiString n = word + (letters ? letter_name(counter) : IntToStr(counter));
    if (!find_by_name(w.object_list, n)) return n;
  }
}

void name_pasted(World& w, Base_Transfer& o) {
  NameCounters& k = w.name_counters;
  switch (o.type_code) {
    case TYPE_DOT: o.name = new_point_name(w); break;
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY: o.name = new_line_name(w); break;
    case TYPE_CIRCLE: o.name = new_circle_name(w); break;
    case TYPE_ARC: o.name = counted_name(w, k.circle_counter, Translate(462, "弧"), true); break;
    case TYPE_VAR: o.name = new_object_name(w); break;
    case TYPE_LABELS: o.name = counted_name(w, k.label_counter, Translate(457, "标签"), false); break;
    case TYPE_FILL_AREA: o.name = new_fill_name(w); break;
    case TYPE_ACTIVE_BUTTON: o.name = counted_name(w, k.button_counter, Translate(458, "按钮"), false); break;
    case TYPE_PHOTOGRAPH: o.name = counted_name(w, k.picture_counter, Translate(459, "图片"), false); break;
    default: break;
  }
  const int c = o.type_code;
  if (c >= TYPE_DOT && c <= TYPE_ARC) o.text = o.name;
}

}  // namespace

ObjectClipboard::ObjectClipboard() = default;

ObjectClipboard::~ObjectClipboard() { clear(); }

void ObjectClipboard::clear() {
  for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) delete *it;
  copies_.clear();
}

std::size_t ObjectClipboard::copy(World& w, int pointer_x, int pointer_y) {
  if (w.selected_list.empty()) return 0;
  copy_x_ = pointer_x;
  copy_y_ = pointer_y;
  clear();
  if (!holder_) holder_ = std::make_unique<World>();
  for (Base_Transfer* o : w.object_list) o->mark = 0;
  for (Base_Transfer* o : w.selected_list) o->mark = 1;
  for (Base_Transfer* o : w.selected_list) o->mark_needed(2);

  // Parents come before their children in page order, so each copy finds
  // the copies of its parents already made.
  std::unordered_map<const Base_Transfer*, Base_Transfer*> copied;
  for (Base_Transfer* o : w.object_list) {
    if (o->mark == 0) continue;
    Base_Transfer* c = copy_of(*holder_, *o);
    if (!c) continue;
    BASE_Transfer_LIST parents;
    bool whole = true;
    for (Base_Transfer* p : o->parents) {
      auto it = copied.find(p);
      if (it == copied.end()) {
        whole = false;
        break;
      }
      parents.push_back(it->second);
    }
    if (o->type_code == TYPE_DOT && (o->parents.empty() || !whole)) {
      // A point whose construction stays behind is a free point where it is.
      static_cast<Dot*>(c)->type = DOT_FREE;
      c->draggable = true;
      parents.clear();
    } else if (!whole) {
      // It needs an object that is never copied: it and what is built on it
      // stay behind.
      delete c;
      continue;
    }
    c->parents = parents;
    c->visible = o->visible && o->mark != 2;
    c->mark = 0;
    copied.emplace(o, c);
    copies_.push_back(c);
  }
  for (Base_Transfer* o : w.object_list) o->mark = 0;
  return copies_.size();
}

std::size_t ObjectClipboard::paste(World& w, int pointer_x, int pointer_y) {
  if (copies_.empty()) return 0;
  std::unordered_map<const Base_Transfer*, Base_Transfer*> pasted;
  BASE_Transfer_LIST made;
  for (const Base_Transfer* c : copies_) {
    Base_Transfer* o = copy_of(w, *c);
    if (!o) continue;
    for (Base_Transfer* p : c->parents) o->parents.push_back(pasted.at(p));
    o->visible = c->visible;
    name_pasted(w, *o);
    w.object_list.push_back(o);
    pasted.emplace(c, o);
    made.push_back(o);
    if (o->type_code == TYPE_LABELS && !o->parents.empty()) {
      o->parents[0]->moving = true;
      o->recompute();
      o->parents[0]->moving = false;
    }
  }
  clear_selection(w);
  const Values d{screen_to_world_x(w, pointer_x) - screen_to_world_x(w, copy_x_),
                 screen_to_world_y(w, pointer_y) - screen_to_world_y(w, copy_y_)};
  for (auto it = made.rbegin(); it != made.rend(); ++it)
    if ((*it)->parents.empty()) (*it)->drag_by(d, false);
  w.ports.main_window->recalc_all(true);
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    if (!(*it)->visible) continue;
    (*it)->selected = true;
    w.selected_list.push_back(*it);
  }
  return made.size();
}

}  // namespace geomsim
