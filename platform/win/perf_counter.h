#pragma once
// The high-resolution performance counter. The counter runs on the steady
// clock in nanoseconds; while a test holds the clock (platform/testing/
// clock.h) it reads the held milliseconds instead, so stopwatches built on it
// step with the test.
#include <cstdint>

// Counts per second; always true.
bool QueryPerformanceFrequency(std::int64_t* frequency);
// The counter's current reading; always true.
bool QueryPerformanceCounter(std::int64_t* count);
