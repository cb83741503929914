#pragma once
// The mechanics laboratory's flavour of the event-program language and of its
// editor.
#include "common/editor/gc_variant.h"
#include "common/interp/host.h"

namespace mechsim {

// Keywords, statement set (with "闪照") and capacities of the interpreter.
const common::ScriptProfile& script_profile();
// The event-program editor of the laboratory.
const common::GcVariant& editor_variant();

}  // namespace mechsim
