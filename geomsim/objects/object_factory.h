#pragma once
// Making objects by the type code that opens their record, and reading a
// run of records the way a page is read: each record into a fresh object
// of its class, collected in batch_list, parent names that were saved
// after their dependants resolved once the run is complete.
#include <memory>
#include "geomsim/model/base_transfer.h"

namespace geomsim {

// nullptr for a type code no class has.
std::unique_ptr<Base_Transfer> make_object(World& w, int type_code);

// Reads records until no line is left. On success the objects are
// appended to object_list in their saved order and true is returned; on
// any damaged record or unresolved name nothing is added, the new objects
// are destroyed and false is returned.
bool read_object_records(World& w, LineCursor& lines);
// The same off the front of a list: the lines read are removed (all of
// them on success).
bool read_object_records(World& w, TStringList* list);

}  // namespace geomsim
