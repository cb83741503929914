/*
 * Makes objects by type code and rebuilds a saved run in two passes. The first lets each new
 * object read its own record and collects it by pointer and by name; the second binds parent names
 * left pending, since a parent may come later in the run. The batch fields and parent_list of
 * World are shared scratch space, reset on success and on failure. The new objects stay owned
 * locally until both passes succeed.
 */
#include "geomsim/objects/object_factory.h"

#include <string>
#include <unordered_map>

#include "geomsim/model/record_lines.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/expression_routines.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/line.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/objects/process_obj.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"

namespace geomsim {

std::unique_ptr<Base_Transfer> make_object(World& w, int code) {
  switch (code) {
    case TYPE_DOT: return std::make_unique<Dot>(w);
    // The Line constructor sets TYPE_LINE for all three codes, so a segment or ray gets its own
    // code afterwards.
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY: return std::make_unique<Line>(w);
    case TYPE_CIRCLE:
    case TYPE_ARC: return std::make_unique<Cir>(w);
    case TYPE_VAR: return std::make_unique<Var>(w);
    case TYPE_LABELS: return std::make_unique<Labels>(w);
    case TYPE_FILL_AREA: return std::make_unique<FillArea>(w);
    case TYPE_STANDARD_CURVE: return std::make_unique<Standard_Curve>(w);
    case TYPE_OTHER_CURVE: return std::make_unique<Other_Curve>(w);
    case TYPE_ACTIVE_BUTTON: return std::make_unique<Active_Button>(w);
    case TYPE_PHOTOGRAPH: return std::make_unique<Photograph>(w);
    case TYPE_PROCESS_OBJ: return std::make_unique<Process_Obj>(w);
    default: return nullptr;
  }
}

bool read_object_records(World& w, TStringList* list) {
  LineCursor lines(*list);
  const bool ok = read_object_records(w, lines);
  // Runs on failure too, removing the lines up to where the cursor stopped.
  drop_front_lines(list, lines.position());
  return ok;
}

bool read_object_records(World& w, LineCursor& list) {
  w.batch_list.clear();
  std::vector<std::unique_ptr<Base_Transfer>> made;
  // Names looked up while the run is read; the first object of a name wins,
  // as a walk of batch_list would find it.
  std::unordered_map<std::string, Base_Transfer*> names;
  // Points at a local map, so it must be set back to null before every return.
  w.batch_names = &names;
  auto fail = [&] {
    w.batch_names = nullptr;
    w.batch_list.clear();
    w.parent_list.clear();
    return false;
  };
  while (!list.at_end()) {
    int code;
    // Only peeked at, so read_record() still finds the code as the first line of the record.
    if (!read_int(list.peek(), code)) return fail();
    std::unique_ptr<Base_Transfer> o = make_object(w, code);
    if (!o || !o->read_record(list, false)) return fail();
    w.batch_list.push_back(o.get());
    names.emplace(o->name.str(), o.get());
    made.push_back(std::move(o));
  }
  for (auto& o : made) {
    if (o->pending_parent_count <= 0) continue;
    if (!resolve_parent_names(w, o->pending_parents, o->pending_parent_count, w.batch_list)) return fail();
    // parent_list is overwritten by the next lookup, hence the copy now.
    o->parents = w.parent_list;
    o->pending_parent_count = 0;
  }
  w.batch_names = nullptr;
  w.batch_list.clear();
  w.parent_list.clear();
  // From here object_list holds the only pointers to the objects.
  for (auto& o : made) w.object_list.push_back(o.release());
  return true;
}

}  // namespace geomsim
