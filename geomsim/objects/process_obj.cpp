/*
 * Runs an iteration through the copies in owned_objects: drawing, hit testing, selection and
 * recomputing are passed on to them, while dragging goes to template_inputs. In parents the inputs
 * come first and any further parents after them; recompute uses the further ones to hand a dot's
 * scale on to its copies. The record's own lines hold the numbers and the given styles, not the
 * copies.
 */
#include "geomsim/objects/process_obj.h"

namespace geomsim {

Process_Obj::Process_Obj(World& w) : Base_Transfer(w) { type_code = TYPE_PROCESS_OBJ; }

Process_Obj::Process_Obj(World& w, const BASE_Transfer_LIST& inputs, const BASE_Transfer_LIST& templates,
                         const BASE_Transfer_LIST& first_parents, const BASE_Transfer_LIST& generated, int repetitions,
                         int kind)
    : Base_Transfer(w) {
  template_inputs = inputs;
  template_objects = templates;
  parents = first_parents;
  owned_objects = generated;
  type_code = TYPE_PROCESS_OBJ;
  pro_num = repetitions;
  type = kind;
}

// The source's lists are not taken over. owned_objects starts empty, since two owners would each
// delete the same objects.
Process_Obj::Process_Obj(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  values = src.values;
  draggable = src.draggable;
  type_code = src.type_code;
  defined = src.defined;
  deleted = src.deleted;
  visible = src.visible;
  copy_properties_from(src, {"type", "pro_num"});
  if (const auto* p = dynamic_cast<const Process_Obj*>(&src)) {
    given_colour = p->given_colour;
    given_line_style = p->given_line_style;
    given_dot_style = p->given_dot_style;
  }
}

Process_Obj::~Process_Obj() {
  for (auto it = owned_objects.rbegin(); it != owned_objects.rend(); ++it) delete *it;
  owned_objects.clear();
}

PropertyTable Process_Obj::properties() {
  return {{"pro_num", LineFormat::INT, &pro_num}, {"type", LineFormat::INT, &type}};
}

TStringList* Process_Obj::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Process_Obj::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

RecordTable Process_Obj::own_lines() {
  // The given styles take three of the ten reserved lines; a record
  // written before holds them empty.
  RecordTable t{int_line(pro_num), int_line(type), text_line(given_colour), text_line(given_line_style),
                text_line(given_dot_style)};
  // The five lines above and these seven make the 12 of PROCESS_OBJ_OWN_LINES. save_own and
  // load_own share the table, so a new line has to take the place of a reserved one.
  add_reserved_lines(t, 7);
  return t;
}

void Process_Obj::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Process_Obj::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

void Process_Obj::mark_needed(int m) { mark_parents_and_bound(m, true); }

int Process_Obj::hit_test(TCanvas* canvas, Values point) {
  if (!visible || !defined) return 0;
  for (Base_Transfer* o : owned_objects)
    if (o->hit_test(canvas, point)) return 1;
  return 0;
}

bool Process_Obj::select_in_region(TCanvas* canvas, TRect band) {
  if (!visible || !defined) return false;
  for (Base_Transfer* o : owned_objects) {
    if (o->select_in_region(canvas, band)) {
      selected = true;
      return true;
    }
  }
  return false;
}

int Process_Obj::drag_by(Values offset, bool flag) {
  for (Base_Transfer* o : template_inputs) o->drag_by(offset, flag);
  return 1;
}

void Process_Obj::draw(TCanvas* canvas) {
  if (!visible) return;
  for (Base_Transfer* o : owned_objects) {
    o->selected = selected;
    o->draw(canvas);
  }
}

void Process_Obj::recompute() {
  if (!begin_recompute()) return;
  const std::size_t inputs = template_inputs.size();
  // The comparison keeps the unsigned subtraction from wrapping. At 0 the loop does not run, so
  // the stride inside it is never 0.
  const std::size_t extra = parents.size() > inputs ? parents.size() - inputs : 0;
  for (std::size_t k = 0; k < extra; ++k) {
    Base_Transfer* p = parents[inputs + k];
    if (p->type_code != TYPE_DOT || p->property_text("type") != "2") continue;
    const AnsiString scale = p->property_text("scale");
    // The copies of one further parent lie extra places apart. With 2 inputs and 5 parents extra
    // is 3, and parents[3] (k = 1) hands its scale to owned_objects 1, 4, 7 and so on.
    for (std::size_t l = k; l < owned_objects.size(); l += extra) {
      Base_Transfer* copy = owned_objects[l];
      TStringList pair;
      pair.Add("scale");
      pair.Add(scale);
      copy->set_properties(&pair);
      const bool was_moving = copy->moving;
      // A recompute may return early when the object is already moving or no parent has moved, so
      // both flags are set to get past that, then put back for the pass over all copies.
      copy->moving = false;
      Base_Transfer* carrier = copy->parents.empty() ? nullptr : copy->parents[0];
      const bool carrier_was = carrier ? carrier->moving : false;
      if (carrier) carrier->moving = true;
      copy->recompute();
      if (carrier) carrier->moving = carrier_was;
      copy->moving = was_moving;
    }
  }
  for (Base_Transfer* o : owned_objects) o->recompute();
  // Cleared in a loop of its own, because a copy that depends on an earlier one still has to see
  // it moving.
  for (Base_Transfer* o : owned_objects) o->moving = false;
}

}  // namespace geomsim
