#include "geomsim/commands/clipboard.h"

#include <algorithm>
#include <unordered_map>

#include "geomsim/commands/iteration.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/objects/process_obj.h"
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
    case TYPE_PROCESS_OBJ: return new Process_Obj(w, o);
    default: return nullptr;
  }
}

// The copies of `from` in `copy`, in order; false when one has none.
bool map_list(const std::unordered_map<const Base_Transfer*, Base_Transfer*>& copy, const BASE_Transfer_LIST& from,
              BASE_Transfer_LIST& out) {
  out.clear();
  for (const Base_Transfer* o : from) {
    auto it = copy.find(o);
    if (it == copy.end()) return false;
    out.push_back(it->second);
  }
  return true;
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
    case TYPE_PROCESS_OBJ: o.name = counted_name(w, k.iteration_counter, Translate(464, "迭代"), false); break;
    default: break;
  }
  const int c = o.type_code;
  if ((c >= TYPE_DOT && c <= TYPE_ARC) || c == TYPE_PROCESS_OBJ) o.text = o.name;
}

}  // namespace

ObjectClipboard::ObjectClipboard() = default;

ObjectClipboard::~ObjectClipboard() { clear(); }

void ObjectClipboard::clear() {
  for (auto it = copies_.rbegin(); it != copies_.rend(); ++it) delete *it;
  copies_.clear();
  iteration_sources_.clear();
}

std::size_t ObjectClipboard::copy(World& w, int pointer_x, int pointer_y) {
  if (w.selected_list.empty()) return 0;
  copy_x_ = pointer_x;
  copy_y_ = pointer_y;
  clear();
  if (!holder_) holder_ = std::make_unique<World>();
  for (Base_Transfer* o : w.object_list) o->mark = 0;
  // An iteration's copies are drawn as its construction is: that goes along
  // as if selected, not hidden, or the paste would show nothing.
  BASE_Transfer_LIST taken = w.selected_list;
  for (Base_Transfer* o : w.selected_list)
    if (o->type_code == TYPE_PROCESS_OBJ) taken.insert(taken.end(), o->parents.begin(), o->parents.end());
  for (Base_Transfer* o : taken) o->mark = 1;
  for (Base_Transfer* o : taken) o->mark_needed(2);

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
    if (o->type_code == TYPE_PROCESS_OBJ) {
      // Its start points and images are copies too (they are among its
      // parents); its own copies are made anew when it is pasted.
      if (!map_list(copied, o->template_inputs, c->template_inputs) ||
          !map_list(copied, o->template_objects, c->template_objects)) {
        delete c;
        continue;
      }
      // A transformed copy of an iteration repeats its source's
      // construction: the copy of that source goes with it.
      if (const Base_Transfer* source = iteration_copied_from(w, *o)) {
        auto it = copied.find(source);
        if (it == copied.end()) {
          delete c;
          continue;
        }
        iteration_sources_.emplace(c, it->second);
      }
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
    for (Base_Transfer* p : c->template_inputs) o->template_inputs.push_back(pasted.at(p));
    for (Base_Transfer* p : c->template_objects) o->template_objects.push_back(pasted.at(p));
    if (auto it = iteration_sources_.find(c); it != iteration_sources_.end()) o->bound_to = pasted.at(it->second)->name;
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
  // The pasted iterations are copied onto their pasted points where the pass
  // put them, as when a page is read (the copies are never stored).
  for (Base_Transfer* o : made)
    if (o->type_code == TYPE_PROCESS_OBJ) copy_iteration_anew(w, *o);
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    if (!(*it)->visible) continue;
    (*it)->selected = true;
    w.selected_list.push_back(*it);
  }
  return made.size();
}

}  // namespace geomsim
