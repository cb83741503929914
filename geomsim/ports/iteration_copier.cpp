/*
 * Reports success without copying, through one static instance shared by callers.
 */
#include "geomsim/ports/iteration_copier.h"

namespace geomsim {

bool IterationCopier::copy_iterations(World&) { return true; }

IterationCopier* default_iteration_copier() {
  static IterationCopier copier;
  return &copier;
}

}  // namespace geomsim
