#pragma once
// The interpreter's tables as this laboratory names them. Every use of the
// shared interpreter's table types outside scripting/ goes through these
// names, so the shared code can move into its own namespace by a change here.
#include "common/interp/vars.h"

namespace circsim {

using ::allbl;
using ::allcx;
using ::bl_record;
using ::cx_error_record;
using ::cx_record;
using ::reset_bl_tab;
using ::reset_cx_tab;

inline constexpr int BL_CAPACITY = ::circsim_capacity.variables;   // 10001 variables
inline constexpr int CX_CAPACITY = ::circsim_capacity.programs;    // 101 programs
inline constexpr int CX_ERR_NEEDS_DOCUMENT = ::cx_err_missing;     // code 100

}  // namespace circsim
