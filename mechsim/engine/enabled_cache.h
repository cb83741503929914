#pragma once
// The enable switches of the small-kind objects, read once per sub-step.
//
// Finding a display entry by name compares strings over the whole display
// list; the force and constraint routines ask for every object and every
// evaluation. No display entry changes inside a sub-step, so the sub-step
// reads every switch once at its start and the routines use that copy while
// it is active. Called outside a sub-step, they look the entry up.
#include "model/records_objects.h"

struct EnabledCache {
  bool active = false;
  bool z[KIND_CAP], m[KIND_CAP], e[KIND_CAP], ea[KIND_CAP], ba[KIND_CAP];
  bool th[KIND_CAP], e_th[KIND_CAP], sh[KIND_CAP], e_sh[KIND_CAP], gan[KIND_CAP], e_gan[KIND_CAP];
  bool tb[KIND_CAP], ct[KIND_CAP];
};

extern EnabledCache enabled_cache;

// Reads every switch and makes the copy active until the guard ends.
class EnabledCacheScope {
 public:
  EnabledCacheScope();
  ~EnabledCacheScope();
  EnabledCacheScope(const EnabledCacheScope&) = delete;
  EnabledCacheScope& operator=(const EnabledCacheScope&) = delete;
};
