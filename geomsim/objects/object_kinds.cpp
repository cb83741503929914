/*
 * Supplies a factory function that returns null for every code.
 */
#include "geomsim/objects/object_kinds.h"

namespace geomsim {

std::unique_ptr<Base_Transfer> make_later_object(World&, int) { return nullptr; }

}  // namespace geomsim
