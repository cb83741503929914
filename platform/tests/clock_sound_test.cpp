// The programs' clock, random numbers and sound requests, and their seams.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "platform/testing/clock.h"
#include "platform/testing/sound.h"
#include "platform/tests/wave_file.h"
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

namespace {

TEST(Sound, AMemoryWaveIsPlayedWholeAndTheSynchronousCallWaitsForItsEnd) {
  seam::FakeSoundOutput out;
  out.PlayingPolls = 4;
  const std::string wav = wave_of(80);
  // Bytes past the RIFF length are not the sound's.
  const std::string held = wav + "trailing";
  EXPECT_TRUE(sndPlaySound(held.data(), SND_MEMORY | SND_SYNC));
  ASSERT_EQ(out.Played().size(), 1u);
  EXPECT_EQ(out.Played()[0].wav, wav);
  EXPECT_FALSE(out.Played()[0].loop);
  EXPECT_EQ(out.Polls(), 4);  // asked until the output said the sound had ended
  EXPECT_FALSE(out.Playing());

  EXPECT_TRUE(sndPlaySound(wav.data(), SND_MEMORY | SND_ASYNC));
  EXPECT_EQ(out.Polls(), 0);  // an asynchronous sound is not waited for
  EXPECT_TRUE(PlaySound(wav.data(), nullptr, SND_MEMORY | SND_LOOP));
  EXPECT_TRUE(out.Played().back().loop);
  EXPECT_EQ(out.Polls(), 0);  // nor is a looping one, whatever the flags
  PlaySound(nullptr, nullptr, SND_PURGE);
  EXPECT_EQ(out.Stops(), 1);

  const std::string not_wave = "RIFF\x04\0\0\0AVI LIST";
  EXPECT_FALSE(sndPlaySound(not_wave.data(), SND_MEMORY));
  EXPECT_EQ(out.Played().size(), 3u);
}

TEST(Sound, ASoundAskedNotToCutInIsRefusedWhileAnotherPlays) {
  seam::FakeSoundOutput out;
  out.PlayingPolls = 2;
  const std::string first = wave_of(80);
  const std::string second = wave_of(16);
  EXPECT_TRUE(sndPlaySound(first.data(), SND_MEMORY | SND_ASYNC));
  EXPECT_FALSE(sndPlaySound(second.data(), SND_MEMORY | SND_ASYNC | SND_NOSTOP));
  EXPECT_FALSE(sndPlaySound(second.data(), SND_MEMORY | SND_ASYNC | SND_NOSTOP));
  ASSERT_EQ(out.Played().size(), 1u);
  EXPECT_EQ(out.Stops(), 0);
  // The first has ended: the second plays.
  EXPECT_TRUE(sndPlaySound(second.data(), SND_MEMORY | SND_ASYNC | SND_NOSTOP));
  ASSERT_EQ(out.Played().size(), 2u);
  EXPECT_EQ(out.Played()[1].wav, second);
  // Without the flag a sound cuts in as before.
  EXPECT_TRUE(sndPlaySound(first.data(), SND_MEMORY | SND_ASYNC));
  EXPECT_EQ(out.Played().size(), 3u);
}

TEST(Sound, AFileIsPlayedAndWaitedForLikeMemory) {
  seam::FakeSoundOutput out;
  const std::string wav = wave_of(16);
  const std::string path = wave_path_in(testing::TempDir(), "bell");
  {
    std::ofstream f(path, std::ios::binary);
    f << wav;
  }
  EXPECT_TRUE(sndPlaySound(path.c_str(), SND_SYNC));
  ASSERT_EQ(out.Played().size(), 1u);
  EXPECT_EQ(out.Played()[0].wav, wav);
  EXPECT_EQ(out.Polls(), 3);
  std::remove(path.c_str());
  EXPECT_FALSE(sndPlaySound(path.c_str(), SND_SYNC));  // gone: refused, nothing played
  EXPECT_EQ(out.Played().size(), 1u);
}

TEST(Sound, WithoutAnOutputTheSynchronousCallReturnsAtOnce) {
  // No fake output: the real device, absent under the test runner, or a
  // short sound on a machine that has one.
  const std::string wav = wave_of(8);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(sndPlaySound(wav.data(), SND_MEMORY | SND_SYNC));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
