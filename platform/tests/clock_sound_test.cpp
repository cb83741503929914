// The programs' clock, random numbers and sound requests, and their seams.
#include <gtest/gtest.h>

#include <set>

#include "platform/testing/clock.h"
#include "platform/testing/sound.h"
#include "platform/win/clock.h"
#include "platform/win/misc.h"
#include "platform/win/sound.h"

TEST(Clock, ManualClockHoldsTimeAndSleepAdvancesIt) {
  {
    seam::ManualClock clock(1000);
    EXPECT_EQ(clock_ms(), 1000);
    Sleep(10);  // returns at once, time moves on
    EXPECT_EQ(clock_ms(), 1010);
    clock.Advance(250);
    EXPECT_EQ(clock_ms(), 1260);
    clock.Set(5);
    EXPECT_EQ(clock_ms(), 5);
  }
  // Released: the real clock runs again and does not go backwards.
  const int a = clock_ms();
  Sleep(2);
  EXPECT_GE(clock_ms(), a + 2);
}

TEST(Clock, RandomStaysInRangeAndRepeatsAfterSeeding) {
  seam::SeedRandom(7);
  std::vector<int> first;
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int v = random(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    first.push_back(v);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);  // every face turns up
  seam::SeedRandom(7);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(random(6), first[i]);
  EXPECT_EQ(random(0), 0);
  EXPECT_EQ(random(-3), 0);
  EXPECT_EQ(random(1), 0);
}

TEST(Sound, RecorderSeesEveryRequestWithItsFlags) {
  seam::SoundRecorder rec;
  sndPlaySound("res\\no such bell.wav", SND_ASYNC);
  PlaySound(nullptr, nullptr, SND_PURGE);
  sndPlaySound(nullptr, 0);
  ASSERT_EQ(rec.Requests().size(), 2u);  // a purge asks for no sound
  EXPECT_EQ(rec.Requests()[0].file, AnsiString("res\\no such bell.wav"));
  EXPECT_EQ(rec.Requests()[0].flags, unsigned(SND_ASYNC));
  EXPECT_TRUE(rec.Requests()[1].file.IsEmpty());
}
