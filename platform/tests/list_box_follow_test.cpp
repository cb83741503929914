// A list box whose selection follows the held mouse: a press, a drag over
// other entries and the release select as the mouse goes, past either end
// the end entry; without the button held a move selects nothing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/input.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/list_box_follow.h"

namespace {

struct ListFixture {
  TForm form{nullptr};
  TListBox* list = new TListBox(&form);
  ListFixture() {
    form.SetBounds(0, 0, 200, 240);
    list->Parent = &form;
    list->SetBounds(4, 4, 120, 200);
    for (const char* name : {"第1页", "第2页", "第3页", "第4页"}) list->Items->Add(name);
    form.Show();
    seam::ProcessEvents();
  }
  TPoint centre(int i) const {
    const TRect r = ListBoxItemRect(*list, i);
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
};

}  // namespace

TEST(ListBoxFollow, TheSelectionFollowsTheHeldMouseAndTheReleaseSeesTheLast) {
  ListFixture f;
  SetListBoxFollowsMouse(*f.list, true);
  EXPECT_TRUE(ListBoxFollowsMouse(*f.list));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ListBoxItemAtPos(*f.list, f.centre(i)), i);
  std::vector<int> at_down, at_up;
  f.list->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { at_down.push_back(f.list->ItemIndex); };
  f.list->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { at_up.push_back(f.list->ItemIndex); };

  const TPoint a = f.centre(0), c = f.centre(2), d = f.centre(3);
  seam::MousePress(f.list, a.x, a.y);
  seam::MouseMove(f.list, c.x, c.y, ssLeft);
  EXPECT_EQ(f.list->ItemIndex(), 2);
  seam::MouseMove(f.list, d.x, d.y + 400, ssLeft);  // below the last entry
  EXPECT_EQ(f.list->ItemIndex(), 3);
  seam::MouseMove(f.list, c.x, c.y, ssLeft);
  seam::MouseRelease(f.list, c.x, c.y);
  EXPECT_EQ(at_down, std::vector<int>{0}) << "the press selects before the list hears of it";
  EXPECT_EQ(at_up, std::vector<int>{2});

  // Moving without the button leaves it.
  seam::MouseMove(f.list, a.x, a.y);
  EXPECT_EQ(f.list->ItemIndex(), 2);
  SetListBoxFollowsMouse(*f.list, false);
  EXPECT_FALSE(ListBoxFollowsMouse(*f.list));
}

TEST(ListBoxFollow, NoEntryOutsideTheEntries) {
  ListFixture f;
  EXPECT_EQ(ListBoxItemAtPos(*f.list, TPoint{5, 190}), -1);
  const TRect none = ListBoxItemRect(*f.list, 7);
  EXPECT_EQ(none.Right - none.Left, 0);
  EXPECT_GT(ListBoxItemRect(*f.list, 1).Top, ListBoxItemRect(*f.list, 0).Top);
}
