#pragma once
// Finding a free slot for a new or pasted object.

namespace mechsim {

// The first slot below `cap - 1` passing `is_free`, or -1: the last slot of
// every table stays free (it ends the scans that stop at a free slot).
template <class IsFree>
int first_free_slot(int cap, IsFree is_free) {
  for (int k = 0; k < cap - 1; ++k)
    if (is_free(k)) return k;
  return -1;
}

}  // namespace mechsim
