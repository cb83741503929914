#pragma once
// The chemistry laboratory's flavour of the event-program language and of its
// editor, and the chemistry player's expression dialect.
#include "common/editor/gc_variant.h"
#include "common/interp/host.h"

namespace reactsim {

// Keywords, statement set (open is recognised and does nothing) and
// capacities of the bench's interpreter.
const common::ScriptProfile& script_profile();
// The bench's event-program editor.
const common::GcVariant& editor_variant();
// The chemistry player runs programs with its own executor; it shares only
// the expression routines, in this dialect, over tables of
// PLAYER_SCRIPT_CAPACITY.
const common::Dialect& player_dialect();

}  // namespace reactsim
