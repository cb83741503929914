#pragma once
// The walks over whole tables (centring, highest serial) come in forms for
// different instruction sets. Every form does the same single-precision
// operations and byte tests as the plain loops, so results agree to the bit;
// the program always takes the widest form the processor runs, and tests run
// each form against the plain loops.
// x86-64 builds carry the AVX2 forms beside the baseline and choose at run time.
#if defined(__x86_64__) && defined(__GNUC__)
#define MOLECULE_WIDE_WALKS 1
#endif

namespace molecule {

enum class WalkForm {
  Widest,    // AVX2 where the processor has it, else the baseline
  Baseline,  // what every processor of the build target runs (SSE2 on x86-64)
};

// Whether the processor runs the wide (AVX2) forms.
bool wide_walks_available();

}  // namespace molecule
