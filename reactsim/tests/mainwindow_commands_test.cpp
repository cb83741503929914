// Every command a user can reach on the main window does something, but for
// the few its design leaves without a handler.
#include "platform/testing/commands.h"
#include "platform/win/keys.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, OnlyTheHiddenGlassPlateItemHasNoHandler) {
  const std::vector<AnsiString> expected = {
      // 玻璃片 of the context menu: never shown, with no action of its own
      // (the glass plate is laid by its own part button).
      "N5",
  };
  const std::vector<AnsiString> found = seam::CommandsWithoutHandler(f);
  std::string listed;
  for (const AnsiString& s : found) listed += s.str() + " ";
  EXPECT_EQ(found, expected) << listed;
  EXPECT_FALSE(f->menu_named("N5")->Visible);
}

TEST_F(MainWindowTest, DelCopyAndPasteWorkFromAFreshStart) {
  // 编辑 never opened: the keys open it first, as its menu would.
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  click(300, 300);
  ASSERT_EQ(w->sel_index, 0);
  seam::PressKey(f, 'C', ssCtrl);
  EXPECT_EQ(w->clip_type, 104);
  move(500, 300);
  seam::PressKey(f, 'V', ssCtrl);
  ASSERT_EQ(w->rq_count, 2);
  click(300, 300);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDOK);
  seam::PressKey(f, VK_DELETE);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("确定要删除对象吗？"));
  EXPECT_EQ(w->rq_count, 1);
}

}  // namespace
}  // namespace reactsim::test
