// Every command a user can reach on the main window does something, but for
// the few its design leaves without a handler.
#include "platform/testing/commands.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"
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

// The other keys of 编辑: Ctrl+X cuts the flask clicked, Ctrl+Z brings it
// back, Ctrl+Y cuts it again, and Ctrl+A opens the properties of the one
// clicked.
TEST_F(MainWindowTest, TheEditMenusKeysCutUndoRedoAndOpenTheProperties) {
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(500, 300);
  ASSERT_EQ(w->rq_count, 2);
  click(500, 300);
  seam::PressKey(f, 'X', ssCtrl);
  ASSERT_EQ(w->rq_count, 1);
  seam::PressKey(f, 'Z', ssCtrl);
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[1].x, 500);
  seam::PressKey(f, 'Y', ssCtrl);
  EXPECT_EQ(w->rq_count, 1);
  int shown = 0;
  seam::ModalDriver user([&](TForm& form) {
    ++shown;
    form.ModalResult = mrCancel;
  });
  click(300, 300);
  seam::PressKey(f, 'A', ssCtrl);
  EXPECT_EQ(shown, 1);
}

// The context menu's 复制, 粘贴, 剪切 and 删除: a right click picks the object
// (or the empty place where the copy lands) and its menu offers what fits.
TEST_F(MainWindowTest, TheContextMenuCopiesPastesCutsAndDeletes) {
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  auto item = [&](const char* name) { return f->menu_named(name); };
  click(300, 300, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  EXPECT_FALSE(item("PopupMenu_paste")->Enabled);
  seam::ChooseMenuItem(item("PopupMenu_copy"));
  click(600, 400, mbRight);
  ASSERT_EQ(w->sel_type, 0);
  EXPECT_FALSE(item("PopupMenu_copy")->Enabled);
  EXPECT_FALSE(item("PopupMenu_delete")->Enabled);
  seam::ChooseMenuItem(item("PopupMenu_paste"));
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[1].type, 104);
  EXPECT_EQ(w->rq[1].x, 600);
  EXPECT_EQ(w->rq[1].y, 400);
  // Cut takes the copy away without asking; paste puts it back.
  seam::MessageBoxResponder boxes;
  click(600, 400, mbRight);
  ASSERT_EQ(w->sel_index, 1);
  seam::ChooseMenuItem(item("PopupMenu_cut"));
  EXPECT_EQ(w->rq_count, 1);
  EXPECT_EQ(boxes.Count(), 0);
  click(500, 200, mbRight);
  seam::ChooseMenuItem(item("PopupMenu_paste"));
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[1].x, 500);
  // Delete asks; Cancel keeps the object, OK removes it.
  click(300, 300, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(item("PopupMenu_delete"));
  EXPECT_EQ(w->rq_count, 2);
  click(300, 300, mbRight);
  boxes.Answer(IDOK);
  seam::ChooseMenuItem(item("PopupMenu_delete"));
  EXPECT_EQ(w->rq_count, 1);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text, AnsiString("确定要删除对象吗？"));
  EXPECT_EQ(w->rq[0].x, 500);
}

TEST_F(MainWindowTest, TheHiddenNetworkMenuOpensThePageAndAMailToTheGroup) {
  TMenuItem* network = f->menu_named("Menu_network");
  ASSERT_TRUE(network);
  EXPECT_FALSE(network->Visible);
  EXPECT_EQ(network->Caption(), AnsiString("网络(&N)"));
  // Hidden, the menu cannot be opened; its items work when clicked.
  seam::ShellOpened().clear();
  seam::ChooseMenuItem(f->menu_named("Menu_home_page"));
  EXPECT_TRUE(seam::ShellOpened().empty());
  for (const char* item : {"Menu_home_page", "Menu_update_page", "Menu_mail_to_work_group"})
    f->menu_named(item)->Click();
  ASSERT_EQ(seam::ShellOpened().size(), 3u);
  EXPECT_EQ(seam::ShellOpened()[0].Pos("http"), 1);
  EXPECT_EQ(seam::ShellOpened()[1], seam::ShellOpened()[0]);
  EXPECT_EQ(seam::ShellOpened()[2].Pos("mailto:"), 1);
}

}  // namespace
}  // namespace reactsim::test
