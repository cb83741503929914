// The idle event: called when the queue runs empty, again at once while the
// handler leaves done false, and not again until a message arrives once done.
#include <gtest/gtest.h>

#include "platform/vcl/application.h"
#include "platform/vcl/timer.h"

namespace {

TEST(Idle, RepeatsWhileNotDoneThenWaitsForAMessage) {
  int calls = 0;
  int calls_when_timer_fired = -1;
  TTimer wake(nullptr);
  wake.Interval = 1;
  wake.Enabled = false;
  wake.OnTimer = [&](TObject*) {
    wake.Enabled = false;
    calls_when_timer_fired = calls;
  };
  Application->OnIdle = [&](TObject* sender, bool& done) {
    EXPECT_EQ(sender, Application);
    ++calls;
    done = calls >= 5;
    if (calls == 5) wake.Enabled = true;  // a message will come
  };
  TTimer watchdog(nullptr);
  watchdog.Interval = 5000;
  bool expired = false;
  watchdog.OnTimer = [&](TObject*) { expired = true; };
  while (calls < 6 && calls < 1000 && !expired) Application->HandleMessage();
  Application->OnIdle = nullptr;
  EXPECT_EQ(calls_when_timer_fired, 5);
  EXPECT_EQ(calls, 6);
}

TEST(Idle, OnePassReportsDone) {
  EXPECT_TRUE(Application->Idle());  // no handler
  Application->OnIdle = [](TObject*, bool& done) { done = false; };
  EXPECT_FALSE(Application->Idle());
  Application->OnIdle = nullptr;
}

}  // namespace
