#pragma once
// The interpreter's tables as the bench holds them. Every use of the shared
// interpreter's types outside scripting/program_host goes through these names.
#include "common/interp/vars.h"
#include "platform/vcl/ansistring.h"

namespace reactsim {

using VariableTable = common::allbl;
using ProgramTable = common::allcx;
using Program = common::cx_record;
using ProgramError = common::cx_error_record;

// The bench's tables; the interpreter profile (scripting/script_profile.h) carries
// the same. The chemistry player, built from these sources, has its own.
inline constexpr common::TableCapacity SCRIPT_CAPACITY{.variables = 301, .programs = 101};
inline constexpr common::TableCapacity PLAYER_SCRIPT_CAPACITY{.variables = 300, .programs = 110};
inline constexpr int VARIABLE_CAPACITY = SCRIPT_CAPACITY.variables;
inline constexpr int PROGRAM_CAPACITY = SCRIPT_CAPACITY.programs;
inline constexpr int32_t PROGRAM_NEEDS_DOCUMENT = common::cx_err_missing;  // code 100

inline int find_variable(const VariableTable& t, const AnsiString& name) { return common::find_bl_index(t, name); }
inline void reset_variables(VariableTable& t) { common::reset_bl_tab(t); }
inline void reset_programs(ProgramTable& t) { common::reset_cx_tab(t); }

// Same text, line by line, as the program editor keeps it.
inline bool same_program(const Program& a, const Program& b) {
  if (a.line_count != b.line_count || a.event_kind != b.event_kind) return false;
  for (int k = 0; k < a.line_count; ++k)
    if (a.lines[static_cast<std::size_t>(k)] != b.lines[static_cast<std::size_t>(k)]) return false;
  return true;
}

}  // namespace reactsim
