#pragma once
// The player's event-program executor: the programs stored in a packed
// experiment, with the Chinese block words only (判断 if blocks, 循环 loops),
// comments, the beep and the ignored run statements; everything else is an
// assignment. Conditions and assignments are common's, in the player's
// dialect (reactsim::player_dialect()).
#include "reactsim/model/world.h"

namespace reactplay {

// Error codes left in w.cx_error (code, program, line).
inline constexpr int EXEC_EXCEPTION = 1;  // a line too long, or a failure inside one
inline constexpr int EXEC_ASSIGNMENT = 5;
inline constexpr int EXEC_IF_CONDITION = 30;
inline constexpr int EXEC_IF_NO_END = 31;
inline constexpr int EXEC_LOOP_CONDITION = 40;  // also: the jump-back bound reached
inline constexpr int EXEC_LOOP_NO_END = 41;
// A line of more bytes than this is refused.
inline constexpr std::size_t EXEC_MAX_LINE = 99;
// Jumps back of one run; the next one ends the run with EXEC_LOOP_CONDITION.
inline constexpr int EXEC_MAX_JUMPS = 100000;

// Runs program `program` of w.cx_tab once from line 0. 1 when it ran to its
// end, 0 after the first failing line with w.cx_error filled in. A program
// index outside the table runs nothing and succeeds.
int run_program_old(reactsim::World& w, int program);

}  // namespace reactplay
