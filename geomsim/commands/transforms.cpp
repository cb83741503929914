/*
 * Adds transformed copies of the selection to the page and manages the marks they refer to. Marks
 * are kept as object names and looked up again at each use, so a mark whose object is gone is
 * noticed. transform_objects collects the selected objects and what they need, then builds the
 * copies into batch_list: points and curves are tied to their source and carry the transform,
 * while the other kinds are rebuilt on the copies of their parents. finish then moves the batch
 * onto the page, selects it, recomputes, repaints and takes the undo snapshot.
 */
#include "geomsim/commands/transforms.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "geomsim/commands/iteration.h"
#include "geomsim/commands/style_commands.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

// Relies on the type codes from segment to ray being consecutive.
bool is_line_code(int c) { return c >= TYPE_SEGMENT && c <= TYPE_RAY; }
bool never_copied(int c) { return c == TYPE_LABELS || c == TYPE_ACTIVE_BUTTON || c == TYPE_PHOTOGRAPH; }

bool bears_name(const World& w, const AnsiString& name) {
  return !name.IsEmpty() && find_by_name(w.object_list, name) != nullptr;
}

// "<prefix><n>" with the counter's next value whose name no object bears.
AnsiString counted_name(World& w, int& counter, const AnsiString& prefix) {
  // The batch is searched as well because copies made earlier in the same transform are not on the
  // page yet. With the counter at 4 and number 5 taken, the result ends in 6 and the counter stays
  // at 6.
  for (;;) {
    ++counter;
    const AnsiString name = prefix + IntToStr(counter);
    if (!find_by_name(w.object_list, name) && !find_by_name(w.batch_list, name)) return name;
  }
}

// The page's variables that a parameter text names, in page order.
BASE_Transfer_LIST variables_named(const World& w, const AnsiString& a, const AnsiString& b) {
  BASE_Transfer_LIST out;
  const std::string texts[2] = {a.str(), b.str()};
  // Bytes from 0x80 up count as word characters, so a name next to a non-ASCII character is not
  // taken for a whole word.
  auto word_char = [](unsigned char ch) { return std::isalnum(ch) || ch == '_' || ch >= 0x80; };
  for (Base_Transfer* o : w.object_list) {
    if (o->type_code != TYPE_VAR || o->name.IsEmpty()) continue;
    const std::string n = o->name.str();
    bool found = false;
    for (const std::string& t : texts) {
      // Only whole words count. For the variable "a" in "ab+a", the hit at 0 fails because "b"
      // follows; the search resumes at 1 and finds the hit at 3, which has "+" before it and the
      // end of the text after it.
      for (std::size_t at = t.find(n); at != std::string::npos && !found; at = t.find(n, at + 1)) {
        const bool left = at == 0 || !word_char(static_cast<unsigned char>(t[at - 1]));
        const std::size_t end = at + n.size();
        const bool right = end >= t.size() || !word_char(static_cast<unsigned char>(t[end]));
        found = left && right;
      }
    }
    if (found) out.push_back(o);
  }
  return out;
}

void select_only(World& w, const BASE_Transfer_LIST& copies, bool hidden_too) {
  clear_selection(w);
  for (Base_Transfer* c : copies) {
    if (!hidden_too && !c->visible) continue;
    c->selected = true;
    w.selected_list.push_back(c);
  }
}

// The copies of `from` made in this transform, in order; false when one of
// them has none.
bool mapped(const std::unordered_map<const Base_Transfer*, Base_Transfer*>& copy_of, const BASE_Transfer_LIST& from,
            BASE_Transfer_LIST& out) {
  // On failure out may already hold some copies, so a caller must discard it.
  for (const Base_Transfer* o : from) {
    auto it = copy_of.find(o);
    if (it == copy_of.end()) return false;
    out.push_back(it->second);
  }
  return true;
}

// The copy of a construction process: its starts, images and sources are
// the copies of the source's, and its copies are the source's construction
// rebuilt on the copied images (as often, with the same choice of levels).
// Null when one of its lists has no copy or the copying is refused.
Base_Transfer* copy_process(World& w, const Base_Transfer& src,
                            const std::unordered_map<const Base_Transfer*, Base_Transfer*>& copy_of,
                            const BASE_Transfer_LIST& parents) {
  const auto* process = dynamic_cast<const Process_Obj*>(&src);
  BASE_Transfer_LIST starts, images, made;
  if (!process || !mapped(copy_of, src.template_inputs, starts) || !mapped(copy_of, src.template_objects, images))
    return nullptr;
  // Done before the new process is allocated, so a refusal leaves no process object behind. The
  // rebuilt objects arrive in made and are handed to the constructor.
  if (copy_iteration_onto(w, src, images, process->pro_num, process->type, made) != CopyResult::done) return nullptr;
  auto* copy = new Process_Obj(w, starts, images, parents, made, process->pro_num, process->type);
  // The styles must be copied before restyle_iteration_copies runs, since it reads them from the
  // new process.
  copy->given_colour = process->given_colour;
  copy->given_line_style = process->given_line_style;
  copy->given_dot_style = process->given_dot_style;
  restyle_iteration_copies(w, *copy);
  copy->visible = src.visible;
  copy->draggable = src.draggable;
  copy->name = counted_name(w, w.name_counters.iteration_counter, Translate(464, "迭代"));
  copy->text = copy->name;
  copy->bound_to = src.name;
  return copy;
}

// Common tail of every transform command.
int finish(World& w, bool hidden_selected) {
  // A copy of the list, because batch_list is emptied below while the count is still needed for
  // the result.
  BASE_Transfer_LIST copies = w.batch_list;
  // transform_objects sets moving on the sources even when no copy came out, so the flags are
  // taken back here. Nothing is recomputed and no snapshot is taken.
  if (copies.empty()) {
    for (Base_Transfer* o : w.object_list) o->moving = false;
    return 0;
  }
  if (hidden_selected) {
    select_only(w, copies, true);
    for (Base_Transfer* c : copies) w.object_list.push_back(c);
  } else {
    for (Base_Transfer* c : copies) w.object_list.push_back(c);
    select_only(w, copies, false);
  }
  w.batch_list.clear();
  w.parent_list.clear();
  // The order matters from here: the copies are on the page and selected before the recompute, and
  // the snapshot comes last so that it holds the finished state.
  w.document_modified = true;
  MainWindowPort& mw = *w.ports.main_window;
  mw.recalc_all(true);
  mw.refresh_selection_manager();
  mw.redraw_all();
  mw.push_undo_snapshot();
  return static_cast<int>(copies.size());
}

}  // namespace

TransformMenu prepare_transform_menu(World& w) {
  TransformMenu m;
  TransformMarks& k = w.transform_marks;
  if (!k.centre_mark.IsEmpty()) {
    if (bears_name(w, k.centre_mark)) m.clear_centre = true;
    else k.centre_mark = AnsiString();
  }
  if (!k.mirror_mark.IsEmpty()) {
    if (bears_name(w, k.mirror_mark)) m.clear_mirror = true;
    else k.mirror_mark = AnsiString();
  }
  // The vector needs both ends: if either object is gone, both marks are cleared together.
  if (!k.vector_start_mark.IsEmpty() && !k.vector_end_mark.IsEmpty()) {
    if (bears_name(w, k.vector_start_mark) && bears_name(w, k.vector_end_mark)) {
      m.clear_vector = true;
    } else {
      k.vector_start_mark = AnsiString();
      k.vector_end_mark = AnsiString();
    }
  }
  const BASE_Transfer_LIST& s = w.selected_list;
  if (s.empty()) return m;
  bool has_point = false;
  for (const Base_Transfer* o : s) {
    // One label or button anywhere in the selection leaves only the clear items on.
    if (o->type_code == TYPE_LABELS || o->type_code == TYPE_ACTIVE_BUTTON) return m;
    if (o->type_code == TYPE_DOT) has_point = true;
  }
  // Without a marked centre, rotate and scale need a point to serve as the centre and at least one
  // more object to transform, which is what take_transform_centre relies on.
  if (!k.centre_mark.IsEmpty() || (s.size() > 1 && has_point)) m.rotate = m.scale = true;
  m.translate = true;
  if (!k.mirror_mark.IsEmpty()) m.mirror = true;
  if (s.size() == 1) {
    if (s[0]->type_code == TYPE_DOT) m.mark_centre = true;
    if (is_line_code(s[0]->type_code)) m.mark_mirror = true;
  } else if (s.size() == 2 && s[0]->type_code == TYPE_DOT && s[1]->type_code == TYPE_DOT) {
    m.mark_vector = m.rotate = m.scale = true;
  }
  return m;
}

// The order of selection gives the direction: the first object is the start, the second the end.
// Only the count is checked here; that both are points is the menu's condition.
void mark_vector(World& w) {
  if (w.selected_list.size() < 2) return;
  w.transform_marks.vector_start_mark = w.selected_list[0]->name;
  w.transform_marks.vector_end_mark = w.selected_list[1]->name;
}
void clear_vector(World& w) {
  w.transform_marks.vector_start_mark = AnsiString();
  w.transform_marks.vector_end_mark = AnsiString();
}
void mark_centre(World& w) {
  if (!w.selected_list.empty()) w.transform_marks.centre_mark = w.selected_list[0]->name;
}
void clear_centre(World& w) { w.transform_marks.centre_mark = AnsiString(); }
void mark_mirror(World& w) {
  if (!w.selected_list.empty()) w.transform_marks.mirror_mark = w.selected_list[0]->name;
}
void clear_mirror(World& w) { w.transform_marks.mirror_mark = AnsiString(); }

// A centre that is already marked and still on the page is used without touching the selection. A
// lone selected object is refused even if it is a point, as taking it would leave nothing to
// transform.
bool take_transform_centre(World& w, AnsiString& message) {
  if (!w.transform_marks.centre_mark.IsEmpty() && bears_name(w, w.transform_marks.centre_mark)) return true;
  if (w.selected_list.size() == 1) {
    message = Translate(40, "只选择了一个对象，还没有中心点，请先确定中心点。");
    return false;
  }
  for (auto it = w.selected_list.begin(); it != w.selected_list.end(); ++it) {
    if ((*it)->type_code != TYPE_DOT) continue;
    Base_Transfer* c = *it;
    w.transform_marks.centre_mark = c->name;
    c->selected = false;
    // Erasing invalidates the iterator, so the function returns right after it.
    w.selected_list.erase(it);
    return true;
  }
  message = Translate(41, "没有中心点，选择的对象中没有点对象，请先确定中心点。");
  return false;
}

// π to the digits the polar point's angle uses: a quarter turn typed as 90
// measures 90.00, where the 3.14 of before turned 89.95.
AnsiString radians_text_from_degrees(const AnsiString& degrees) {
  // The brackets keep a typed sum together: "45+45" becomes 3.1415926*(45+45)/180.0, so the whole
  // sum is converted and not just its first term.
  return AnsiString("3.1415926*(") + degrees + AnsiString(")/180.0");
}

// Works in three passes: mark and collect the sources, build a copy of each where possible, then
// reset the working flags. The batch is emptied first, so copies from an earlier call are not
// mixed in.
void transform_objects(World& w, int code, int by_marks, const AnsiString& first, const AnsiString& second) {
  w.batch_list.clear();
  const BASE_Transfer_LIST vars = w.parent_list.empty() ? variables_named(w, first, second) : w.parent_list;
  for (Base_Transfer* o : w.object_list) o->mark = 0;
  // Mark 1 stands for a selected object. mark_needed then runs from each of them, and whatever
  // carries a mark afterwards becomes a source.
  for (Base_Transfer* o : w.selected_list) o->mark = 1;
  for (Base_Transfer* o : w.selected_list) o->mark_needed(-1);
  // Sources are taken in page order, not in the order of selection, because a parent's copy has to
  // be in copy_of before an object built on it is reached.
  BASE_Transfer_LIST sources;
  for (Base_Transfer* o : w.object_list)
    if (o->mark != 0) sources.push_back(o);

  // The reference objects a copied point or curve is computed from.
  BASE_Transfer_LIST refs;
  const TransformMarks& k = w.transform_marks;
  auto ref = [&](const AnsiString& name) {
    Base_Transfer* r = find_by_name(w.object_list, name);
    if (r) refs.push_back(r);
    return r != nullptr;
  };
  // A reference object that cannot be found stops all copying, but the flags are still reset at
  // the end and finish then returns 0.
  bool refs_found = true;
  if (code == TRANSFORM_ROTATE || code == TRANSFORM_SCALE) refs_found = ref(k.centre_mark);
  else if (code == TRANSFORM_MIRROR) refs_found = ref(k.mirror_mark);
  else if (code == TRANSFORM_TRANSLATE && by_marks) refs_found = ref(k.vector_start_mark) && ref(k.vector_end_mark);

  std::unordered_map<const Base_Transfer*, Base_Transfer*> copy_of;
  // Copies built on copies of the source's parents; a parent without a copy
  // (a label, button or picture) leaves the object out, and so its dependants.
  auto copied_parents = [&](const Base_Transfer* src, BASE_Transfer_LIST& out) {
    for (const Base_Transfer* p : src->parents) {
      auto it = copy_of.find(p);
      if (it == copy_of.end()) return false;
      out.push_back(it->second);
    }
    return true;
  };
  // The order is source, reference objects, variables: point P rotated about C by variable a gets
  // the parents P, C, a; a translation by vector puts the start and end in place of C.
  auto transformed_parents = [&](Base_Transfer* src, Base_Transfer* copy) {
    copy->parents = {src};
    copy->parents.insert(copy->parents.end(), refs.begin(), refs.end());
    copy->parents.insert(copy->parents.end(), vars.begin(), vars.end());
  };
  // The first text is used by all but the mirror and the translation by vector. A scale factor of
  // 3 is passed on as "1-(3)", that is -2: with the centre at 0 and the source at 1, the image is
  // 1 + (0 - 1)·(-2) = 3.
  const bool with_first =
      code == TRANSFORM_ROTATE || code == TRANSFORM_SCALE || (code == TRANSFORM_TRANSLATE && !by_marks);
  // The page's ratio image is S + (C − S)·r: a factor k is r = 1 − k.
  const AnsiString first_text = code == TRANSFORM_SCALE ? AnsiString("1-(") + first + AnsiString(")") : first;
  const AnsiString second_text = code == TRANSFORM_TRANSLATE && !by_marks ? second : AnsiString();

  for (Base_Transfer* src : sources) {
    if (!refs_found) break;
    Base_Transfer* copy = nullptr;
    const int tc = src->type_code;
    if (never_copied(tc)) continue;
    if (tc == TYPE_PROCESS_OBJ) {
      BASE_Transfer_LIST parents;
      if (!copied_parents(src, parents)) continue;
      copy = copy_process(w, *src, copy_of, parents);
      // Leaving the source out of copy_of also leaves out later objects that have it as a parent.
      if (!copy) continue;
    } else if (tc == TYPE_DOT) {
      Dot* d = new Dot(w, *src);
      d->name = new_point_name(w);
      d->type = code;
      // The copy's place follows from its source and the references, so it cannot be dragged by
      // itself.
      d->draggable = false;
      if (with_first) d->bhs1 = first_text;
      d->bhs2 = second_text;
      transformed_parents(src, d);
      d->bound_to = AnsiString();
      copy = d;
    } else if (tc == TYPE_STANDARD_CURVE || tc == TYPE_OTHER_CURVE) {
      // The two curve classes are filled through their own types; these pointers let the lines
      // after the branch write the parameter texts for either one.
      AnsiString* bhcs1 = nullptr;
      AnsiString* bhcs2 = nullptr;
      if (tc == TYPE_STANDARD_CURVE) {
        Standard_Curve* c = new Standard_Curve(w, *src);
        c->name = counted_name(w, w.name_counters.function_curve_counter, Translate(468, "标准函数转换"));
        c->type = code;
        bhcs1 = &c->bhcs1;
        bhcs2 = &c->bhcs2;
        copy = c;
      } else {
        Other_Curve* c = new Other_Curve(w, *src);
        c->name = counted_name(w, w.name_counters.other_curve_counter, Translate(467, "其他函数"));
        c->type = code;
        bhcs1 = &c->bhcs1;
        bhcs2 = &c->bhcs2;
        copy = c;
      }
      if (with_first) *bhcs1 = first_text;
      *bhcs2 = second_text;
      transformed_parents(src, copy);
      copy->bound_to = src->name;
    } else {
      // These kinds carry no transform code. A segment between A and B is simply rebuilt between
      // the copies of A and B, which already are transformed points.
      BASE_Transfer_LIST parents;
      if (!copied_parents(src, parents)) continue;
      if (is_line_code(tc)) {
        copy = new Line(w, *src);
        copy->name = new_line_name(w);
      } else if (tc == TYPE_CIRCLE || tc == TYPE_ARC) {
        copy = new Cir(w, *src);
        copy->name = new_circle_name(w);
      } else if (tc == TYPE_VAR) {
        copy = new Var(w, *src);
        copy->name = new_object_name(w);
      } else if (tc == TYPE_FILL_AREA) {
        copy = new FillArea(w, *src);
        copy->name = counted_name(w, w.name_counters.fill_counter, Translate(463, "填充"));
      } else {
        // No copy has been allocated for any other type at this point, so skipping it leaves
        // nothing behind.
        continue;
      }
      copy->parents = parents;
      copy->bound_to = src->name;
    }
    // A copied point, line or circle is labelled with its own name, as one
    // the tools make: readings and sentences on it name it at once.
    if (tc >= TYPE_DOT && tc <= TYPE_ARC) copy->text = copy->name;
    // The mark is carried over so that the last loop can tell which copies to hide.
    copy->mark = src->mark;
    copy->selected = false;
    copy->moving = false;
    // Registered only once the copy is complete; a source skipped above has no entry, which is how
    // its dependants notice.
    copy_of[src] = copy;
    w.batch_list.push_back(copy);
  }
  for (Base_Transfer* src : sources) {
    src->mark = 0;
    src->moving = true;
  }
  for (Base_Transfer* c : w.batch_list) {
    // Mark 2 is set on no selected object here, so it can only come from mark_needed. Such a copy
    // supports the others and stays out of sight.
    if (c->mark == 2) c->visible = false;
    c->mark = 0;
  }
}

int rotate_selection(World& w, const AnsiString& angle_radians) {
  transform_objects(w, TRANSFORM_ROTATE, 1, angle_radians, AnsiString());
  return finish(w, false);
}

// Unlike the other transforms, scaling also selects the hidden copies.
int scale_selection(World& w, const AnsiString& factor) {
  transform_objects(w, TRANSFORM_SCALE, 1, factor, AnsiString());
  return finish(w, true);
}

int translate_selection_by_vector(World& w) {
  transform_objects(w, TRANSFORM_TRANSLATE, 1, AnsiString(), AnsiString());
  return finish(w, false);
}

// by_marks is 0 here, so the two texts give the distances and the vector marks are not looked up.
int translate_selection(World& w, const AnsiString& dx, const AnsiString& dy) {
  transform_objects(w, TRANSFORM_TRANSLATE, 0, dx, dy);
  return finish(w, false);
}

int mirror_selection(World& w) {
  // A mirror image takes no variables: what an earlier dialog left in the
  // parent list is no parent of it.
  w.parent_list.clear();
  // With both texts empty, the search for named variables finds none either, so the only parents
  // added to the source are the mirror's.
  transform_objects(w, TRANSFORM_MIRROR, 1, AnsiString(), AnsiString());
  return finish(w, false);
}

}  // namespace geomsim
