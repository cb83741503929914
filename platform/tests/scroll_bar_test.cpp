// The scroll bar: OnChange for every change of Position, the program's too;
// the range keeps the position; the user's steps go through OnScroll, which
// may change where the bar goes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/input.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/forms.h"
#include "platform/win/keys.h"

TEST(ScrollBar, ChangesRangeAndParams) {
  TScrollBar bar(nullptr);
  std::vector<int> seen;
  bar.OnChange = [&](TObject*) { seen.push_back(bar.Position); };
  bar.Min = 1;
  bar.Max = 100;
  bar.Position = 25;
  bar.Position = 25;  // no change, no event
  bar.Position = 500;
  EXPECT_EQ(bar.Position(), 100);
  bar.SetParams(0, 0, 90);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 90);
  EXPECT_EQ(bar.Position(), 0);
  EXPECT_EQ(seen, (std::vector<int>{1, 25, 100, 90, 0}));  // the minimum moves 0 to 1
  bar.SetParams(10, 50, 20);                               // a maximum below the minimum is the minimum
  EXPECT_EQ(bar.Max(), 50);
  EXPECT_EQ(bar.Position(), 50);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 1);
  bar.LargeChange = 10;
  bar.SmallChange = 0;
  EXPECT_EQ(bar.LargeChange(), 10);
  EXPECT_EQ(bar.SmallChange(), 1);
}

TEST(ScrollBar, TheUsersStepsGoThroughOnScroll) {
  TForm form(nullptr);
  auto* bar = new TScrollBar(&form);
  bar->Parent = &form;
  bar->SetBounds(4, 4, 150, 16);
  bar->SetParams(10, 0, 100);
  bar->SmallChange = 3;
  form.Show();
  seam::ProcessEvents();
  struct Step {
    TScrollCode code;
    int position;
  };
  std::vector<Step> steps;
  int limit = 1000;
  bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
    steps.push_back({code, pos});
    if (pos > limit) pos = limit;
  };
  seam::PressKey(bar, VK_RIGHT);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].code, scLineDown);
  EXPECT_EQ(steps[0].position, 13);
  EXPECT_EQ(bar->Position(), 13);
  limit = 14;  // the handler holds the bar back
  seam::PressKey(bar, VK_RIGHT);
  EXPECT_EQ(bar->Position(), 14);
  seam::PressKey(bar, VK_LEFT);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[2].code, scLineUp);
  EXPECT_EQ(bar->Position(), 11);
  seam::PressKey(bar, VK_END);
  EXPECT_EQ(steps.back().code, scBottom);
  EXPECT_EQ(bar->Position(), 14);
  // The program's own setting is no user step.
  const std::size_t n = steps.size();
  bar->Position = 50;
  EXPECT_EQ(steps.size(), n);
}
