// Menus: items chosen through the toolkit's actions run their handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include <vector>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/menus_p.h"
#include "platform/win/keys.h"

namespace {

struct MenuFixture : ::testing::Test {
  TForm form{nullptr};
  TMainMenu* menu = new TMainMenu(&form);
  std::vector<TObject*> clicks;
  TMenuItem* file = NewItem(menu->Items, "文件(&F)");
  TMenuItem* open = NewItem(
      file, "打开", [this](TObject* s) { clicks.push_back(s); }, ShortCut('O', ssCtrl), "N3");
  TMenuItem* save = NewItem(
      file, "保存", [this](TObject* s) { clicks.push_back(s); }, 0, "N4");
};

TEST_F(MenuFixture, ChosenItemRunsItsHandlerWithItselfAsSender) {
  EXPECT_EQ(form.Menu, menu);  // the first main menu of a form is its bar
  seam::ChooseMenuItem(open);
  seam::ChooseMenuItem(save);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0], open);
  EXPECT_EQ(clicks[1], save);
}

TEST_F(MenuFixture, DisabledOrHiddenItemsDoNotRun) {
  save->Enabled = false;
  seam::ChooseMenuItem(save);
  save->Click();
  EXPECT_TRUE(clicks.empty());
  save->Enabled = true;
  save->Click();
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(MenuFixture, StructureAddsInsertsAndFreesSubItems) {
  EXPECT_EQ(menu->Items->Count, 1);
  ASSERT_EQ(file->Count, 2);
  EXPECT_EQ(file->Items(1), save);
  auto* sep = new TMenuItem(&form);
  sep->Caption = "-";
  file->Insert(1, sep);
  EXPECT_TRUE(file->Items(1)->IsLine());
  // The toolkit's action is a bare line: a text on it would be drawn as a "-".
  EXPECT_TRUE(sep->Impl()->action->isSeparator());
  EXPECT_TRUE(sep->Impl()->action->text().isEmpty());
  EXPECT_EQ(save->MenuIndex, 2);
  const int owned = form.ComponentCount;
  file->Delete(1);  // freed, and gone from its owner
  EXPECT_EQ(file->Count, 2);
  EXPECT_EQ(form.ComponentCount, owned - 1);
  EXPECT_EQ(form.FindComponent("N4"), save);
}

TEST_F(MenuFixture, RadioItemsOfAGroupExcludeEachOtherAndAutoCheckToggles) {
  auto* a = NewItem(file, "甲");
  auto* b = NewItem(file, "乙");
  for (TMenuItem* i : {a, b}) {
    i->RadioItem = true;
    i->GroupIndex = 3;
  }
  a->Checked = true;
  b->Checked = true;
  EXPECT_FALSE(a->Checked);
  EXPECT_TRUE(b->Checked);
  // A plain item does not toggle itself; its handler sets Checked.
  open->Checked = true;
  seam::ChooseMenuItem(open);
  EXPECT_TRUE(open->Checked);
  save->AutoCheck = true;
  seam::ChooseMenuItem(save);
  EXPECT_TRUE(save->Checked);
  seam::ChooseMenuItem(save);
  EXPECT_FALSE(save->Checked);
}

TEST_F(MenuFixture, PopupRunsOnPopupFirst) {
  TPopupMenu popup(&form);
  int opened = 0;
  popup.OnPopup = [&](TObject*) { ++opened; };
  NewItem(popup.Items, "属性", [this](TObject* s) { clicks.push_back(s); });
  popup.Popup(10, 20);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(popup.PopupCount(), 1);
  EXPECT_EQ(popup.LastPopupPoint(), Point(10, 20));
  seam::ChooseMenuItem(popup.Items->Items(0));
  EXPECT_EQ(clicks.size(), 1u);
}

TEST(ShortCuts, TextToShortCut) {
  struct {
    const char* text;
    TShortCut sc;
  } cases[] = {{"Ctrl+C", static_cast<TShortCut>('C' | scCtrl)},
               {"Del", VK_DELETE},
               {"F5", VK_F5},
               {"Shift+Ctrl+Z", static_cast<TShortCut>('Z' | scCtrl | scShift)},
               {"ctrl+a", static_cast<TShortCut>('A' | scCtrl)},
               {"Ctrl+", 0},
               {"Hyper+Q", 0}};
  for (auto& c : cases) EXPECT_EQ(TextToShortCut(c.text), c.sc) << c.text;
  EXPECT_EQ(ShortCut('V', ssCtrl), TextToShortCut("Ctrl+V"));
}

}  // namespace

TEST_F(MenuFixture, AnItemShowsItsPictureWithItsBackgroundClear) {
  TBitmap none;
  seam::MenuItemPicture(open, none);
  EXPECT_TRUE(none.Empty());
  TBitmap glyph;
  glyph.SetSize(16, 16);
  glyph.Canvas->Brush->Color = clTeal;  // the background: the bottom-left pixel
  glyph.Canvas->FillRect(TRect(0, 0, 16, 16));
  glyph.Canvas->Brush->Color = clRed;
  glyph.Canvas->FillRect(TRect(4, 4, 12, 12));
  open->Bitmap->Assign(&glyph);
  TBitmap shown;
  seam::MenuItemPicture(open, shown);
  ASSERT_EQ(shown.Width(), 16);
  ASSERT_EQ(shown.Height(), 16);
  EXPECT_EQ(shown.Canvas->Pixels[8][8], TColor(clRed));
  EXPECT_EQ(shown.Canvas->Pixels[1][1], TColor(clWhite));  // the teal ground is clear over the menu
  open->Bitmap->SetSize(0, 0);
  open->Bitmap->Changed();
  seam::MenuItemPicture(open, shown);
  EXPECT_TRUE(shown.Empty());
}

// The client area stands right below the menu bar as the toolkit measures it
// whatever changes: the window's width (before and after it is shown), items
// added, hidden, renamed or freed, a larger font, the bar taken away.
TEST_F(MenuFixture, TheClientAreaStandsBelowTheMenuBarAsItsHeightChanges) {
  QMenuBar* bar = MenuBarOf(menu);
  auto menu_height = [&] { return form.Height - form.ClientHeight; };
  form.SetBounds(0, 0, 640, 400);
  const int one_row = bar->sizeHint().height();
  ASSERT_GT(one_row, 0);
  EXPECT_EQ(menu_height(), one_row);
  for (const char* t : {"编辑(&E)", "查看(&V)", "插入(&I)", "格式(&O)", "工具(&T)", "窗口(&W)", "帮助(&H)"})
    NewItem(menu->Items, t);
  EXPECT_EQ(menu_height(), one_row);
  for (int width : {120, 30, 1000}) {  // resized by the program before it is shown
    form.Width = width;
    EXPECT_EQ(menu_height(), bar->sizeHint().height()) << width;
  }
  form.Show();
  form.Width = 90;
  EXPECT_EQ(menu_height(), bar->sizeHint().height());
  form.Width = 640;
  EXPECT_EQ(menu_height(), one_row);

  // Items of two lines make the bar taller.
  TMenuItem* tall = NewItem(menu->Items, "两行\n的菜单");
  const int taller = bar->sizeHint().height();
  ASSERT_GT(taller, one_row);
  EXPECT_EQ(menu_height(), taller);
  tall->Visible = false;
  EXPECT_EQ(menu_height(), one_row);
  tall->Visible = true;
  EXPECT_EQ(menu_height(), taller);
  delete tall;
  EXPECT_EQ(menu_height(), one_row);
  file->Caption = "文件\n第二行";
  EXPECT_EQ(menu_height(), taller);
  file->Caption = "文件(&F)";
  EXPECT_EQ(menu_height(), one_row);

  QFont larger = bar->font();  // the bar keeps the application's font: set its own
  larger.setPointSize(28);
  bar->setFont(larger);
  ASSERT_GT(bar->sizeHint().height(), one_row);
  EXPECT_EQ(menu_height(), bar->sizeHint().height());
  form.Menu = nullptr;
  EXPECT_EQ(menu_height(), 0);
  form.Menu = menu;
  EXPECT_EQ(menu_height(), bar->sizeHint().height());
}

namespace {

std::vector<AnsiString> shown_texts(const QMenu* m) {
  std::vector<AnsiString> texts;
  // An item's text is its caption, then a tab and its key where it has one.
  for (const QAction* a : m->actions())
    texts.push_back(a->isSeparator() ? AnsiString("-") : FromQ(a->text().section('\t', 0, 0)));
  return texts;
}

// Opens the item's menu as a click on its place on the bar does.
QMenu* open_from_bar(QMenuBar* bar, TMenuItem* item) {
  const QPoint at = bar->actionGeometry(item->Impl()->action).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(bar, &release);
  seam::ProcessEvents();
  return item->Impl()->submenu;
}

}  // namespace

// A menu shows its items, in their order, the first time it opens and after
// items were added, inserted and freed, whether it had been open or not; so
// do its sub-menus and a pop-up menu.
TEST_F(MenuFixture, AMenuShowsItsItemsInOrderWhenFirstOpenedAndAfterChanges) {
  TMenuItem* recent = NewItem(file, "最近的文件");
  NewItem(recent, "甲.txt");
  NewItem(recent, "乙.txt");
  NewItem(menu->Items, "帮助(&H)");
  form.SetBounds(0, 0, 400, 300);
  form.Show();
  seam::ProcessEvents();
  QMenuBar* bar = MenuBarOf(menu);

  QMenu* m = open_from_bar(bar, file);
  ASSERT_TRUE(m && m->isVisible());
  EXPECT_EQ(shown_texts(m), (std::vector<AnsiString>{"打开", "保存", "最近的文件"}));
  int opened = 0;
  file->OnClick = [&](TObject*) { ++opened; };
  m->close();
  seam::ProcessEvents();

  auto* added = new TMenuItem(&form);
  added->Caption = "新建";
  file->Insert(0, added);
  NewItem(file, "-");
  NewItem(file, "退出");
  delete save;
  m = open_from_bar(bar, file);
  ASSERT_TRUE(m && m->isVisible());
  EXPECT_EQ(opened, 1) << "the opening handler runs as the menu opens";
  EXPECT_EQ(shown_texts(m), (std::vector<AnsiString>{"新建", "打开", "最近的文件", "-", "退出"}));

  // The sub-menu, never opened, opened from its menu with the keyboard.
  NewItem(recent, "丙.txt");
  m->setActiveAction(recent->Impl()->action);
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QApplication::sendEvent(m, &right);
  seam::ProcessEvents();
  QMenu* sub = recent->Impl()->submenu;
  ASSERT_TRUE(sub && sub->isVisible());
  EXPECT_EQ(shown_texts(sub), (std::vector<AnsiString>{"甲.txt", "乙.txt", "丙.txt"}));
  sub->close();
  m->close();
  seam::ProcessEvents();

  TPopupMenu popup(&form);
  NewItem(popup.Items, "属性");
  popup.Popup(10, 20);
  QMenu* pm = popup.Items->Impl()->submenu;
  ASSERT_TRUE(pm);
  pm->close();
  NewItem(popup.Items, "删除");
  popup.Popup(10, 20);
  EXPECT_EQ(shown_texts(pm), (std::vector<AnsiString>{"属性", "删除"}));
  pm->close();
}
