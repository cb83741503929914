#pragma once
// The circuit laboratory's flavour of the event-program language and of its
// editor.
#include "common/editor/gc_variant.h"
#include "common/interp/host.h"

namespace circsim {

// Statement set (playsnd, open, beep, exit), no keyword pass, and capacities.
const common::ScriptProfile& script_profile();
// The event-program editor of the laboratory.
const common::GcVariant& editor_variant();

}  // namespace circsim
