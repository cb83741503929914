#pragma once
// Test seams for time and chance. While a ManualClock lives, clock_ms()
// reads its value, and Sleep(ms) advances it at once instead of blocking, so
// a test can step a program's paced timers deterministically. SeedRandom
// makes random() repeat its sequence.

namespace seam {

class ManualClock {
public:
  explicit ManualClock(int start_ms = 0);
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void Set(int ms);
  void Advance(int ms);
};

void SeedRandom(unsigned seed);

}  // namespace seam
