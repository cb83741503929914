#pragma once
// The event programs' tables held by the world (bl_tab, cx_tab, cx_error,
// zx): the interpreter's types, with the laboratory's capacities.
#include "common/interp/vars.h"

namespace mechsim {

using common::allbl;
using common::allcx;
using common::bl_record;
using common::cx_err_assignment;
using common::cx_err_condition;
using common::cx_err_exception;
using common::cx_err_missing;
using common::cx_err_no_end;
using common::cx_err_point;
using common::cx_error_record;
using common::cx_max_lines;
using common::cx_record;
using common::find_bl_index;
using common::reset_bl_tab;
using common::reset_cx_tab;
using common::zx_record;

// 10001 variables, 101 programs; the interpreter profile carries the same.
inline constexpr common::TableCapacity SCRIPT_CAPACITY{.variables = 10001, .programs = 101};

}  // namespace mechsim
