#pragma once
// How many components of one kind an owner holds: for tests that check which
// windows a program has made so far.
#include "platform/vcl/controls.h"

namespace seam {

template <class T>
int OwnedCount(const TComponent& owner) {
  int n = 0;
  for (int k = 0; k < owner.ComponentCount; ++k) n += dynamic_cast<T*>(owner.Components(k)) != nullptr;
  return n;
}

}  // namespace seam
