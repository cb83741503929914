/*
 * Gives page objects their default behaviour and the helpers their classes share. The virtual
 * operations here do nothing and report a neutral result, so a class overrides just those it
 * needs. The other methods work along the links in parents and bound_to: deletion and movement
 * pass from a parent to the object depending on it, while marks pass the other way. Links are
 * plain pointers or names, and bound_to is looked up by name in the world's object list.
 */
#include "geomsim/model/base_transfer.h"

#include <cmath>
#include "geomsim/model/record_lines.h"

namespace geomsim {

Base_Transfer::Base_Transfer(World& w) : font(std::make_unique<TFont>()), world_(&w) {}

Base_Transfer::~Base_Transfer() = default;

int Base_Transfer::reserved() { return 0; }
int Base_Transfer::hit_label(TCanvas*, Values) { return 0; }
int Base_Transfer::hit_test(TCanvas*, Values) { return 0; }
bool Base_Transfer::select_in_region(TCanvas*, TRect) { return false; }
int Base_Transfer::drag_by(Values, bool) { return 0; }
int Base_Transfer::move_label_by(Values) { return 0; }
void Base_Transfer::run_step(int, int) {}
void Base_Transfer::draw(TCanvas*) {}
void Base_Transfer::save_own(LineSink&) {}
// True, so a class without lines of its own still reads as a sound record.
bool Base_Transfer::load_own(LineCursor&) { return true; }
void Base_Transfer::recompute() {}
void Base_Transfer::mark_needed(int) {}
TStringList* Base_Transfer::get_properties(TStringList*) { return nullptr; }
void Base_Transfer::set_properties(TStringList*) {}

// Copies the world's shared parent_list, so call this before another name lookup refills that
// list.
void Base_Transfer::take_parents() { parents = world_->parent_list; }

// Looks one link up only; deletion running down a chain needs a call on each object, parents
// first.
bool Base_Transfer::inherit_deletion() {
  if (deleted) return false;
  if (!bound_to.IsEmpty()) {
    for (Base_Transfer* o : world_->object_list) {
      if (o->name == bound_to && o->deleted) {
        deleted = true;
        return true;
      }
    }
  }
  for (Base_Transfer* p : parents) {
    if (p->deleted) {
      deleted = true;
      return true;
    }
  }
  return false;
}

AnsiString Base_Transfer::property_text(const char* key) {
  TStringList keys;
  keys.Add(key);
  TStringList* r = get_properties(&keys);
  if (!r || r->Count() < 2) return AnsiString();
  // The answer holds the key at index 0 and its value at index 1.
  return r->Strings(1);
}

double Base_Transfer::property_real(const char* key) {
  double v = 0;
  read_real(property_text(key), v);
  return v;
}

bool Base_Transfer::begin_recompute() {
  // An object already moving reports false, so it is not taken up twice in a pass.
  if (moving) return false;
  for (Base_Transfer* p : parents) {
    if (p->moving) {
      moving = true;
      return true;
    }
  }
  return false;
}

bool Base_Transfer::any_parent_undefined() const {
  for (const Base_Transfer* p : parents)
    if (!p->defined) return true;
  return false;
}

bool Base_Transfer::parent_moved_or_later() const {
  for (const Base_Transfer* p : parents) {
    if (p->moving) return true;
    for (const Base_Transfer* o : world_->object_list) {
      // Meeting this object before the parent in page order means the parent stands later.
      if (o == this) return true;
      if (o == p) break;
    }
  }
  return false;
}

Values Base_Transfer::screen_moved_by(const Values& offset) {
  const World& w = world();
  Values p = screen_to_world(w, values);
  p[0] += offset[0];
  p[1] += offset[1];
  const Values s = world_to_screen(w, p);
  // Compares screen positions exactly; values itself is left for the caller to update.
  if (w.run_mode != 0 && (s[0] != values[0] || s[1] != values[1])) moved = true;
  return s;
}

void Base_Transfer::copy_flags_from(const Base_Transfer& src) {
  mark = src.mark;
  draggable = src.draggable;
  color = src.color;
  visible = src.visible;
  defined = src.defined;
}

void Base_Transfer::copy_properties_from(const Base_Transfer& src, std::initializer_list<const char*> keys) {
  TStringList list;
  for (const char* k : keys) list.Add(k);
  if (TStringList* r = const_cast<Base_Transfer&>(src).get_properties(&list)) set_properties(r);
}

void Base_Transfer::copy_base_from(const Base_Transfer& src, bool with_text) {
  values = src.values;
  mark = src.mark;
  draggable = src.draggable;
  type_code = src.type_code;
  color = src.color;
  visible = src.visible;
  label_pos = src.label_pos;
  label_dist = src.label_dist;
  label_visible = src.label_visible;
  // Copies the font's contents, so both objects keep a font of their own.
  font->Assign(*src.font);
  if (with_text) text = src.text;
}

int Base_Transfer::label_box_hit(const Values& p) const {
  if (!label_visible || label_top_left.size() < 2 || label_bottom_right.size() < 2 || p.size() < 2) return 0;
  return (label_top_left[0] <= p[0] && p[0] <= label_bottom_right[0] && label_top_left[1] <= p[1] &&
          p[1] <= label_bottom_right[1])
             ? 1
             : 0;
}

void Base_Transfer::mark_parents_and_bound(int m, bool with_bound) {
  for (Base_Transfer* p : parents) {
    // A mark already set is kept, which also stops a shared parent from being walked again.
    if (p->mark == 0) {
      p->mark = m;
      p->mark_needed(2);
    }
  }
  if (!with_bound || bound_to.IsEmpty()) return;
  Base_Transfer* b = find_by_name(world_->object_list, bound_to);
  if (b && b->mark == 0) {
    b->mark = m;
    b->mark_needed(2);
  }
}

// Scales 30 and 40 give 50.
double mean_scale_norm(const World& w) { return std::sqrt(w.scale_x * w.scale_x + w.scale_y * w.scale_y); }

}  // namespace geomsim
