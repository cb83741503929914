#pragma once
// The interpreter's tables as the bench holds them. Every use of the shared
// interpreter's types outside run/program_host goes through these names.
#include "common/interp/vars.h"
#include "platform/vcl/ansistring.h"

namespace reactsim {

using VariableTable = allbl;
using ProgramTable = allcx;
using ProgramError = cx_error_record;

inline constexpr int VARIABLE_CAPACITY = reactsim_capacity.variables;
inline constexpr int PROGRAM_CAPACITY = reactsim_capacity.programs;
inline constexpr int32_t PROGRAM_NEEDS_DOCUMENT = cx_err_missing;  // code 100

inline int find_variable(const VariableTable& t, const AnsiString& name) { return find_bl_index(t, name); }
inline void reset_variables(VariableTable& t) { reset_bl_tab(t); }
inline void reset_programs(ProgramTable& t) { reset_cx_tab(t); }

}  // namespace reactsim
