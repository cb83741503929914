// The component box: each button chooses its tool, placing hint and
// selection rule; activation presses the button of the current tool.
#include <gtest/gtest.h>

#include "mechsim/dialogs/data/component_box.h"
#include "mechsim/tests/dialogs_data_fixture.h"

namespace mechsim {
namespace {

class ComponentBox : public DialogsTest {
protected:
  TForm31 box{nullptr, w, ed};
  // The number of the one button that is down, 0 when none is.
  int down() const {
    int found = 0;
    for (int n = 1; n <= 24; ++n)
      if (box.button(n)->Down) {
        EXPECT_EQ(found, 0) << "two buttons down";
        found = n;
      }
    return found;
  }
};

TEST_F(ComponentBox, EveryButtonChoosesItsTool) {
  struct Case {
    int button, tool, body_kind, hint_id;
  };
  const Case cases[] = {{16, 0, -1, 0},      {1, 1, 1, 177},    {4, 1, 2, 0},      {18, 1, 3, 0},    {19, 1, 4, 0},
                        {2, 2, -1, 178},     {6, 6, -1, 181},   {3, 3, -1, 179},   {5, 5, -1, 180},  {7, 7, -1, 182},
                        {12, 12, -1, 183},   {13, 13, -1, 184}, {8, 16, -1, 183},  {9, 17, -1, 184}, {11, 18, -1, 183},
                        {10, 19, -1, 184},   {14, 14, -1, 185}, {15, 15, -1, 186}, {20, 51, -1, 0},  {17, 62, -1, 187},
                        {21, 1000, -1, 196}, {22, 300, -1, 197}};
  for (const Case& c : cases) {
    w.sel_kind = 7;
    ed.body_kind = 9;
    ui.status.clear();
    box.button(c.button)->Click();
    EXPECT_EQ(w.cur_tool, c.tool) << c.button;
    EXPECT_EQ(down(), c.button);
    if (c.body_kind > 0) EXPECT_EQ(ed.body_kind, c.body_kind) << c.button;
    else EXPECT_EQ(ed.body_kind, 9) << c.button;
    ASSERT_EQ(ui.status.size(), 1u) << c.button;
    EXPECT_EQ(ui.status[0].first, c.hint_id) << c.button;
    if (c.button == 16) EXPECT_EQ(ui.status[0].second, "");
    else EXPECT_NE(ui.status[0].second, "") << c.button;
    // Only the curve-object tool leaves the selection alone.
    EXPECT_EQ(w.sel_kind, c.button == 22 ? 7 : 0) << c.button;
  }
  EXPECT_EQ(ui.status.size(), 1u);
}

// Every tool shows its picture beside its name, the notes and the curve
// object too.
TEST_F(ComponentBox, EveryButtonShowsItsPicture) {
  for (int n = 1; n <= 24; ++n) {
    TSpeedButton* b = box.button(n);
    ASSERT_NE(b, nullptr) << n;
    EXPECT_GT(b->Glyph->Width(), 0) << n << " " << b->GetCaption().str();
    EXPECT_GT(b->Glyph->Height(), 0) << n << " " << b->GetCaption().str();
  }
}

TEST_F(ComponentBox, NailAndPulleyKeepThePlacingHint) {
  box.SpeedButton2Click(nullptr);
  ui.status.clear();
  box.SpeedButton23Click(nullptr);
  EXPECT_EQ(w.cur_tool, 20);
  box.SpeedButton24Click(nullptr);
  EXPECT_EQ(w.cur_tool, 21);
  EXPECT_TRUE(ui.status.empty());
}

TEST_F(ComponentBox, MenuCallsChooseTheToolWithoutPressingTheButton) {
  box.SpeedButton5Click(nullptr);
  EXPECT_EQ(w.cur_tool, 5);
  EXPECT_EQ(down(), 0);
  box.FormActivate(nullptr);
  EXPECT_EQ(down(), 5);
}

TEST_F(ComponentBox, ActivationPressesTheButtonOfTheTool) {
  box.button(4)->Click();  // slider
  box.FormActivate(nullptr);
  EXPECT_EQ(down(), 1);     // the moving-object button stands for every sub-kind
  box.button(17)->Click();  // single-line note, chosen in the box
  box.FormActivate(nullptr);
  EXPECT_EQ(down(), 17);
  w.cur_tool = 60;  // set by the main window; no button of its own
  box.FormActivate(nullptr);
  EXPECT_EQ(down(), 17);
  w.cur_tool = 0;
  box.FormActivate(nullptr);
  EXPECT_EQ(down(), 16);
}

TEST_F(ComponentBox, HidingAndClosingUncheckTheMenuItem) {
  ed.box_open = 1;
  box.FormHide(nullptr);
  EXPECT_EQ(ed.box_open, 1);
  TCloseAction a = caHide;
  box.FormClose(nullptr, a);
  EXPECT_EQ(ed.box_open, 0);
  EXPECT_EQ(ui.box_checked, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace mechsim
