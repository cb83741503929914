#pragma once
// The mathematics laboratory's flavour of the event-program language and of
// its editor.
#include "common/editor/gc_variant.h"
#include "common/interp/host.h"
#include "common/interp/vars.h"

namespace geomsim {

// The sizes of the laboratory's variable and program tables.
inline constexpr common::TableCapacity SCRIPT_CAPACITY{.variables = 501, .programs = 101};

// Keywords (with the clock, point and visibility statements), statement set
// and capacities; the keyword pass runs before every run.
const common::ScriptProfile& script_profile();
// The event-program editor: its grid lists the variable objects and its
// caption names the program's object (hooks the main window sets).
const common::GcVariant& editor_variant();

}  // namespace geomsim
