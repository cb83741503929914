// Shortcuts and menu choices open the menus above their item first, and the
// commands of a form that do nothing are listed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <vector>

#include "platform/outlookbar/outlookbar.h"
#include "platform/testing/commands.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/menus_p.h"
#include "platform/win/keys.h"

// The toolkit's own step before it hands a key from the window system to
// the control with the keys: the shortcuts it knows of run here.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// An edit menu whose opening handler enables 复制 only while something is
// selected, as the laboratories' menus do.
struct EditMenu : ::testing::Test {
  TForm form{nullptr};
  TMainMenu* menu = new TMainMenu(&form);
  TPanel* canvas = new TPanel(&form);
  TEdit* field = new TEdit(&form);
  bool selected = false;
  std::vector<AnsiString> log;
  TMenuItem* edit = NewItem(menu->Items, "编辑(&E)", [this](TObject*) {
    log.push_back("opened");
    copy->Enabled = selected;
  });
  TMenuItem* copy = NewItem(
      edit, "复制", [this](TObject*) { log.push_back("copied"); }, ShortCut('C', ssCtrl), "N5");
  TMenuItem* more = NewItem(edit, "更多", [this](TObject*) { log.push_back("more"); });
  TMenuItem* del = NewItem(
      more, "删除", [this](TObject*) { log.push_back("deleted"); }, ShortCut(VK_DELETE, 0), "N6");

  EditMenu() {
    canvas->Parent = &form;
    field->Parent = &form;
    copy->Enabled = false;  // as the menu was last opened: nothing selected
  }
};

TEST_F(EditMenu, AShortcutOpensTheMenusAboveItsItemFirst) {
  selected = true;
  seam::PressKey(canvas, 'C', ssCtrl);
  EXPECT_EQ(log, (std::vector<AnsiString>{"opened", "copied"}));
  log.clear();
  seam::PressKey(canvas, VK_DELETE);
  EXPECT_EQ(log, (std::vector<AnsiString>{"opened", "more", "deleted"}));
}

TEST_F(EditMenu, AnItemTheOpeningLeavesDisabledDoesNotRun) {
  copy->Enabled = true;  // stale: enabled when something was selected before
  selected = false;
  seam::PressKey(canvas, 'C', ssCtrl);
  EXPECT_EQ(log, (std::vector<AnsiString>{"opened"}));
  log.clear();
  selected = true;
  seam::ChooseMenuItem(copy);
  EXPECT_EQ(log, (std::vector<AnsiString>{"opened", "copied"}));
}

TEST_F(EditMenu, HiddenItemsAndTextFieldsKeepTheirKeys) {
  selected = true;
  seam::PressKey(field, 'C', ssCtrl);
  seam::PressKey(field, VK_DELETE);
  EXPECT_TRUE(log.empty());
  more->Visible = false;
  seam::PressKey(canvas, VK_DELETE);
  EXPECT_TRUE(log.empty());
}

TEST_F(EditMenu, PopupShortcutsOfTheFocusedControlComeFirst) {
  auto* popup = new TPopupMenu(&form);
  canvas->PopupMenu = popup;
  NewItem(
      popup->Items, "复制部件", [this](TObject*) { log.push_back("popup copy"); }, ShortCut('C', ssCtrl));
  selected = true;
  seam::PressKey(canvas, 'C', ssCtrl);
  EXPECT_EQ(log, (std::vector<AnsiString>{"popup copy"}));
}

// Two items show one key; the key runs the first in the menus' order, with
// its menu opened first, also once the other's menu has been opened and
// closed with Esc, which leaves the keys with the menu bar.
TEST(MenuKeys, AKeyShownByTwoItemsRunsTheFirstWhateverMenuWasOpened) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  std::vector<AnsiString> log;
  TMenuItem* edit = NewItem(menu->Items, "编辑(&E)", [&](TObject*) { log.push_back("edit opened"); });
  NewItem(
      edit, "环境设置(&S)", [&](TObject*) { log.push_back("settings"); }, ShortCut('E', ssCtrl));
  TMenuItem* view = NewItem(menu->Items, "查看(&V)", [&](TObject*) { log.push_back("view opened"); });
  TMenuItem* precision = NewItem(
      view, "精度设置(&S)", [&](TObject*) { log.push_back("precision"); }, ShortCut('E', ssCtrl));
  form.SetBounds(0, 0, 400, 300);
  form.Show();
  seam::ProcessEvents();
  QMenuBar* bar = MenuBarOf(menu);
  // 查看 opened with a click on the bar, then Esc.
  const QPoint at = bar->actionGeometry(view->Impl()->action).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(bar, &release);
  seam::ProcessEvents();
  QMenu* shown = view->Impl()->submenu;
  ASSERT_TRUE(shown && shown->isVisible());
  EXPECT_EQ(FromQ(precision->Impl()->action->text()), AnsiString("精度设置(&S)\tCtrl+E"))
      << "the key is shown beside it";
  shown->close();
  bar->setFocus();
  seam::ProcessEvents();
  log.clear();
  // Ctrl+E as the window system gives it to the menu bar.
  const bool taken = qt_sendShortcutOverrideEvent(bar, 0, Qt::Key_E, Qt::ControlModifier, QString(), false, 1);
  if (!taken) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
    QApplication::sendEvent(bar, &key);
  }
  EXPECT_EQ(log, (std::vector<AnsiString>{"edit opened", "settings"}));
}

// With no mouse, F10 opens the menu bar's first menu (the arrows go on from
// there), unless an item has F10 for its key: then the item runs.
TEST(MenuKeys, F10OpensTheFirstMenuUnlessAnItemHasTheKey) {
  for (const bool item_has_f10 : {false, true}) {
    SCOPED_TRACE(item_has_f10 ? "an item's key" : "no item's key");
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    std::vector<AnsiString> log;
    TMenuItem* file = NewItem(menu->Items, "文件(&F)", [&](TObject*) { log.push_back("file opened"); });
    NewItem(file, "打开(&O)", [&](TObject*) { log.push_back("open"); });
    TMenuItem* run = NewItem(menu->Items, "运行(&R)", nullptr);
    NewItem(
        run, "启动时钟", [&](TObject*) { log.push_back("clock"); }, item_has_f10 ? ShortCut(VK_F10, 0) : 0);
    auto* canvas = new TPanel(&form);
    canvas->Parent = &form;
    canvas->SetBounds(0, 0, 200, 100);
    form.SetBounds(0, 0, 400, 300);
    form.Show();
    seam::ActivateWindow(&form);
    canvas->SetFocus();
    seam::ProcessEvents();
    seam::PressKeyWhereFocused(&form, VK_F10);
    seam::ProcessEvents();
    QMenu* shown = file->Impl()->submenu;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->isVisible(), !item_has_f10);
    EXPECT_EQ(log, item_has_f10 ? std::vector<AnsiString>{"clock"} : std::vector<AnsiString>{"file opened"});
    shown->close();
    seam::ProcessEvents();
  }
}

// From a window beside the main window (a parts box with no menu bar of its
// own), F10 opens the main window's first menu, as its items' keys run there.
TEST(MenuKeys, F10InAWindowBesideTheMainWindowOpensTheMainWindowsMenu) {
  EnsureApplication();
  ASSERT_EQ(Application->MainForm, nullptr) << "another test left its main form";
  TForm* main = nullptr;
  Application->CreateForm(main);
  auto* menu = new TMainMenu(main);
  TMenuItem* file = NewItem(menu->Items, "文件(&F)", nullptr);
  NewItem(file, "打开(&O)", [](TObject*) {});
  main->SetBounds(0, 0, 400, 300);
  main->Show();
  auto* box = new TForm(main);
  box->BorderStyle = bsToolWindow;
  auto* parts = new TPanel(box);
  parts->Parent = box;
  parts->SetBounds(0, 0, 100, 100);
  box->Show();
  seam::ActivateWindow(box);
  seam::ProcessEvents();
  seam::PressKeyWhereFocused(box, VK_F10);
  seam::ProcessEvents();
  QMenu* shown = file->Impl()->submenu;
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  shown->close();
  seam::ProcessEvents();
  delete main;
}

TEST(CommandsWithoutHandler, ListsLeafItemsAndButtonsThatDoNothing) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  TMenuItem* file = NewItem(menu->Items, "文件");
  NewItem(
      file, "打开", [](TObject*) {}, 0, "N1");
  NewItem(file, "打印设置", {}, 0, "N2");
  NewItem(file, "-");
  NewItem(file, "帮助");  // no name: its caption
  auto* popup = new TPopupMenu(&form);
  NewItem(popup->Items, "属性", {}, 0, "P1");
  auto* ok = new TButton(&form);
  ok->Name = "OkButton";
  ok->ModalResult = mrOk;
  auto* apply = new TButton(&form);
  apply->Name = "ApplyButton";
  auto* tool = new TSpeedButton(&form);
  tool->Name = "SpeedButton3";
  auto* pressed = new TSpeedButton(&form);
  pressed->Name = "SpeedButton4";
  pressed->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {};
  auto* latched = new TSpeedButton(&form);
  latched->Name = "SpeedButton5";
  latched->GroupIndex = 1;
  auto* box = new TdxfOutlookBar(&form);
  box->Parent = &form;
  const int g = box->AddGroup("电学");
  box->AddItem(g, "电池", "Battery", nullptr);
  EXPECT_EQ(seam::CommandsWithoutHandler(&form),
            (std::vector<AnsiString>{"ApplyButton", "Battery", "N2", "P1", "SpeedButton3", "帮助"}));
  box->OnItemClick = [](TdxfOutlookBar*, int, int) {};
  EXPECT_EQ(seam::CommandsWithoutHandler(&form),
            (std::vector<AnsiString>{"ApplyButton", "N2", "P1", "SpeedButton3", "帮助"}));
}

}  // namespace
