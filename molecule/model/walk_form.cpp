/*
 * Tells whether AVX2 walks can run, asking the processor once and keeping the answer.
 */
#include "molecule/model/walk_form.h"

namespace molecule {

bool wide_walks_available() {
#if defined(MOLECULE_WIDE_WALKS)
  static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2") != 0);
  return avx2;
#else
  return false;
#endif
}

}  // namespace molecule
