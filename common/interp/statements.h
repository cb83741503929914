#pragma once
// Ready actions for the statements a laboratory binds to the host services,
// and the keywords of the language every keyword pass shares. A laboratory
// picks its words and their actions in its own profile; a statement that
// needs a service of its own brings its own action.
#include <vector>

#include "common/interp/host.h"

namespace common {

// "playsnd(file)": a sound file beside the document (code 100 without one).
extern const StatementAction PLAY_SOUND;
// "open(target)": a web address, or a file beside the document, opened by the
// desktop or, when it is one of the host's documents, in place.
extern const StatementAction OPEN_TARGET;
// "open(...)" recognised and doing nothing.
extern const StatementAction IGNORE_OPEN;
extern const StatementAction BEEP;
extern const StatementAction PAUSE;
extern const StatementAction STOP;
extern const StatementAction RUN;
// "闪照(name)": a snapshot of a moving object.
extern const StatementAction FLASH;
extern const StatementAction START_CLOCK;
extern const StatementAction PAUSE_CLOCK;
extern const StatementAction STOP_CLOCK;
// "drawdot(x, y)": a point at two evaluated coordinates (code 101 when they
// cannot be evaluated).
extern const StatementAction DRAW_DOT;
// "hide(name)", "show(name)" (code 100 when no object has the name).
extern const StatementAction HIDE;
extern const StatementAction SHOW;
// Ends the whole program; the run ends with it.
extern const StatementAction EXIT_PROGRAM;

// The keyword pairs of the conditional blocks and of the statements every
// host has (sound, open, beep), in the order the pass applies them.
std::vector<Keyword> core_keywords();

// The core pairs followed by those of run control (pause, stop, rerun,
// exit), for the hosts that run an experiment.
std::vector<Keyword> run_control_keywords();

}  // namespace common
