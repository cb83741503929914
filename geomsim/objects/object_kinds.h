#pragma once
// Classes that join the factory through their own file (curves of other
// kinds, action buttons), so the factory needs no change when they grow.
#include <memory>
#include "geomsim/objects/base_transfer.h"

namespace geomsim {

std::unique_ptr<Base_Transfer> make_later_object(World& w, int type_code);

}  // namespace geomsim
