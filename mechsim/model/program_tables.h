#pragma once
// The mechanics laboratory's interpreter tables, one instance of each.
#include "common/interp/vars.h"

extern allbl bl_tab;
extern allcx cx_tab;
extern cx_error_record cx_error;
extern zx_record zx;
