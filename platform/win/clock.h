#pragma once
// The programs' millisecond clock and their random numbers.
//
// `clock_ms` is wall-clock time since the program started, in ms (the
// programs compare it across ticks to pace their timers and animations);
// it wraps like the platform's tick count. `random(n)` gives 0 .. n-1 and
// `randomize` seeds it from the time. Tests hold both still with the seams
// of platform/testing/clock.h.

// Milliseconds since the program started.
int clock_ms();

// A pseudo-random integer in 0 .. n-1; 0 when n <= 0.
int random(int n);
// Seeds random() from the clock.
void randomize();
