#pragma once
// The event programs' tables held by the world (bl_tab, cx_tab, cx_error,
// zx): the interpreter's types, with the laboratory's capacities.
#include "common/interp/vars.h"
