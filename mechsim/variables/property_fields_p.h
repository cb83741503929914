#pragma once
// The record field each object property stands for (internal to the
// publishing and the write-back, so both read the same table).
#include <string_view>

#include "mechsim/model/world.h"

namespace mechsim::detail {

struct PropertyField {
  enum Form {
    none,        // no such property
    real,        // a double as it is
    degrees,     // a double in radians, shown in degrees
    complement,  // a double holding 1 - the value (the elasticity of a moving object)
    type,        // an integer kept in a double
    integer,     // an int
    circle,      // centre or radius of a circular magnetic field (derived)
  };
  Form form = none;
  double* d = nullptr;
  std::int32_t* i = nullptr;
};

// Property `prop` of object `slot` of kind `code`; `entry` is the object's
// display entry (enable and visible of every kind but the moving object), or
// null. A magnetic field whose code is neither a rectangle's nor a circle's
// has no property at all.
PropertyField property_field(World& w, int code, int slot, std::string_view prop, SUB_STRUCT* entry);

}  // namespace mechsim::detail
