#include "mechsim/model/program_tables.h"

// Allocated once at start-up; nothing in a run resizes them.
allbl bl_tab(mechsim_capacity.variables);
allcx cx_tab(mechsim_capacity.programs);
cx_error_record cx_error;
zx_record zx;
