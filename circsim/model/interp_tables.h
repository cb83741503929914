#pragma once
// The interpreter's tables as this laboratory names them. Every use of the
// shared interpreter's table types outside scripting/ goes through these
// names, so the shared code's namespace is named only here.
#include "common/interp/vars.h"

namespace circsim {

using common::allbl;
using common::allcx;
using common::bl_record;
using common::cx_error_record;
using common::cx_record;
using common::reset_bl_tab;
using common::reset_cx_tab;

// The interpreter profile (scripting/script_profile.h) carries the same.
inline constexpr common::TableCapacity SCRIPT_CAPACITY{.variables = 10001, .programs = 101};
inline constexpr int BL_CAPACITY = SCRIPT_CAPACITY.variables;
inline constexpr int CX_CAPACITY = SCRIPT_CAPACITY.programs;
inline constexpr int CX_MAX_LINES = common::cx_max_lines;             // lines of one program
inline constexpr int CX_ERR_NEEDS_DOCUMENT = common::cx_err_missing;  // code 100

}  // namespace circsim
