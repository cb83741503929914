// Modal dialogs driven as a user would: through the modal driver (no loop)
// and through a real nested loop ended by a timer.
#include <gtest/gtest.h>

#include <QCursor>
#include <QWidget>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/timer.h"
#include "platform/win/keys.h"

namespace {

// A dialog as the programs build them: an edit, OK refuses an empty text.
class TInputDlg : public TForm {
public:
  explicit TInputDlg(TComponent* owner) : TForm(owner) {
    Name = "InputDlg";
    Caption = "输入";
    Edit1 = new TEdit(this);
    Edit1->Parent = this;
    OkButton = new TButton(this);
    OkButton->Parent = this;
    OkButton->Caption = "确定";
    OkButton->ModalResult = mrOk;
    OkButton->Default = true;
    OkButton->OnClick = [this](TObject*) { OkClick(); };
    CancelButton = new TButton(this);
    CancelButton->Parent = this;
    CancelButton->ModalResult = mrCancel;
    CancelButton->Cancel = true;
    OnCreate = [this](TObject*) { ++created; };
    DoCreate();
  }
  void OkClick() {
    if (Edit1->Text().Trim().IsEmpty()) {
      ShowMessageBox("请输入数值", "提示", MB_OK);
      ModalResult = mrNone;  // stays open
    }
  }
  TEdit* Edit1;
  TButton* OkButton;
  TButton* CancelButton;
  int created = 0;
};

enum class Act { Ok, Cancel, Enter, Escape, Nothing };

struct ModalCase {
  const char* text;
  Act act;
  int result;
  int boxes;  // message boxes the dialog showed
};

class ModalDriven : public ::testing::TestWithParam<ModalCase> {};

TEST_P(ModalDriven, ReturnsTheResultTheUserGave) {
  const ModalCase& c = GetParam();
  seam::MessageBoxResponder boxes;
  TInputDlg dlg(nullptr);
  bool shown = false;
  dlg.OnShow = [&](TObject*) { shown = true; };
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = dynamic_cast<TInputDlg&>(f);
    d.Edit1->Text = c.text;
    switch (c.act) {
      case Act::Ok: d.OkButton->Click(); break;
      case Act::Cancel: d.CancelButton->Click(); break;
      case Act::Enter: seam::PressKey(d.Edit1, VK_RETURN); break;
      case Act::Escape: seam::PressKey(d.Edit1, VK_ESCAPE); break;
      case Act::Nothing: break;
    }
  });
  EXPECT_EQ(dlg.ShowModal(), c.result);
  EXPECT_EQ(driver.Count(), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(dlg.created, 1);
  EXPECT_FALSE(dlg.Visible);
  EXPECT_EQ(dlg.Edit1->Text(), AnsiString(c.text));
  EXPECT_EQ(boxes.Count(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModalDriven,
                         ::testing::Values(ModalCase{"12.5", Act::Ok, mrOk, 0}, ModalCase{"  ", Act::Ok, mrCancel, 1},
                                           ModalCase{"x", Act::Cancel, mrCancel, 0},
                                           ModalCase{"3", Act::Enter, mrOk, 0},
                                           ModalCase{"3", Act::Escape, mrCancel, 0},
                                           ModalCase{"7", Act::Nothing, mrCancel, 0}));

TEST(ModalLoop, NestedLoopEndsWhenAButtonSetsTheResult) {
  seam::MessageBoxResponder boxes;
  TInputDlg dlg(nullptr);
  int close_queries = 0;
  dlg.OnCloseQuery = [&](TObject*, bool& can_close) { can_close = ++close_queries > 1; };
  // The "user" acts from the loop: an empty OK (refused by the dialog), then
  // a valid OK that the first close query refuses, then OK again.
  TTimer clicker(nullptr);
  clicker.Interval = 1;
  int step = 0;
  clicker.OnTimer = [&](TObject*) {
    switch (step++) {
      case 0: dlg.OkButton->Click(); break;
      case 1:
        dlg.Edit1->Text = "42";
        dlg.OkButton->Click();
        break;
      case 2: dlg.OkButton->Click(); break;
      default: clicker.Enabled = false; break;
    }
  };
  EXPECT_EQ(dlg.ShowModal(), mrOk);
  EXPECT_EQ(step, 3);
  EXPECT_EQ(close_queries, 2);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(dlg.Edit1->Text(), "42");
}

// A form already in its modal loop asked to show modally again (a button
// of a dialog above it that opens it once more) gets no second, hidden loop,
// which would leave the dialog above it taking no input: the call ends at
// once as cancelled and the first loop goes on.
TEST(ModalLoop, AFormAlreadyShownModallyIsNotMadeModalAgain) {
  TInputDlg dlg(nullptr);
  TTimer user(nullptr);
  user.Interval = 1;
  int step = 0;
  TModalResult again = mrNone;
  user.OnTimer = [&](TObject*) {
    switch (step++) {
      case 0: again = dlg.ShowModal(); break;
      case 1:
        dlg.Edit1->Text = "7";
        dlg.OkButton->Click();
        break;
      default: user.Enabled = false; break;
    }
  };
  EXPECT_EQ(dlg.ShowModal(), mrOk);
  EXPECT_EQ(again, mrCancel);
  EXPECT_EQ(step, 2);
}

TEST(ModalLoop, CloseEndsAModalFormWithCancel) {
  TInputDlg dlg(nullptr);
  TTimer closer(nullptr);
  closer.Interval = 1;
  closer.OnTimer = [&](TObject*) { dlg.Close(); };
  EXPECT_EQ(dlg.ShowModal(), mrCancel);
}

// A modal dialog takes the pointer from the window beneath it. A button the
// pointer had entered there (under the menu item that opened the dialog) is
// no longer lit once the dialog closes with the pointer elsewhere, and stays
// lit where the pointer is still over it.
TEST(ModalLoop, AButtonThePointerLeftWhileADialogRanIsNoLongerLit) {
  for (const bool pointer_stays : {false, true}) {
    SCOPED_TRACE(pointer_stays ? "the pointer back over the button" : "the pointer elsewhere");
    TForm main(nullptr);
    main.SetBounds(0, 0, 300, 200);
    auto* button = new TSpeedButton(&main);
    button->Parent = &main;
    button->SetBounds(10, 10, 40, 24);
    main.Show();
    seam::ProcessEvents();
    QWidget* w = button->Impl()->widget.data();
    // What the toolkit does as the pointer enters the button.
    w->setAttribute(Qt::WA_UnderMouse, true);
    TInputDlg dlg(nullptr);
    TTimer closer(nullptr);
    closer.Interval = 1;
    closer.OnTimer = [&](TObject*) {
      QCursor::setPos(pointer_stays ? w->mapToGlobal(QPoint(5, 5)) : w->mapToGlobal(QPoint(250, 150)));
      dlg.Close();
    };
    dlg.ShowModal();
    seam::ProcessEvents();
    EXPECT_EQ(w->underMouse(), pointer_stays);
  }
}

// A test program makes one main window after another in one process, and a
// closed main window ends the program's run. The next main window's run is
// its own: its dialogs still ask their close queries before they close.
TEST(ModalLoop, ANewMainWindowsDialogsRunAsUsualAfterTheMainWindowBeforeItClosed) {
  EnsureApplication();
  ASSERT_EQ(Application->MainForm, nullptr) << "another test left its main form";
  for (int run : {1, 2}) {
    SCOPED_TRACE(run == 1 ? "the first main window" : "the main window made after it");
    TForm* main = nullptr;
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm, main);
    EXPECT_FALSE(Application->Terminated);
    main->Show();
    TInputDlg dlg(nullptr);
    int close_queries = 0;
    dlg.OnCloseQuery = [&](TObject*, bool& can_close) { can_close = ++close_queries > 1; };
    TTimer clicker(nullptr);
    clicker.Interval = 1;
    clicker.OnTimer = [&](TObject*) {
      dlg.Edit1->Text = "42";
      dlg.OkButton->Click();
    };
    EXPECT_EQ(dlg.ShowModal(), mrOk);
    EXPECT_EQ(close_queries, 2) << "the first OK is refused by the close query";
    main->Close();
    EXPECT_TRUE(Application->Terminated);
    delete main;
  }
}

}  // namespace
