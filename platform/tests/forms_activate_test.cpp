// Activation of forms and their visibility before the first show. A form's
// OnActivate fires when activation passes to it from another form of the
// program, not when a message box or a modal form it opened closes (the
// settings dialog keeps what the user typed); a form created hidden
// reads invisible until it is shown.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/when_painted.h"
#include "platform/win/keys.h"

namespace {

// A settings dialog as the programs write them: OnActivate fills the fields
// from the stored values, a button asks a question in a message box.
class TSettingsForm : public TForm {
public:
  explicit TSettingsForm(TComponent* owner) : TForm(owner) {
    Caption = "设置";
    SetBounds(100, 100, 300, 200);
    CheckBox1 = new TCheckBox(this);
    CheckBox1->Parent = this;
    CheckBox1->Caption = "重力";
    HelpButton = new TButton(this);
    HelpButton->Parent = this;
    HelpButton->Caption = "?";
    HelpButton->OnClick = [](TObject*) { ShowMessageBox("勾选后物体受重力。", "如何设置", MB_OK); };
    // Opens a second settings dialog of its own, as 矢量显示设置 is opened.
    ChildButton = new TButton(this);
    ChildButton->Parent = this;
    ChildButton->Caption = "更多设置";
    ChildButton->OnClick = [this](TObject*) {
      TSettingsForm child(this);
      child_result = child.ShowModal();
    };
    OnActivate = [this](TObject*) {
      ++activations;
      CheckBox1->Checked = stored_gravity;
    };
    OnDeactivate = [this](TObject*) { ++deactivations; };
    DoCreate();
  }
  TCheckBox* CheckBox1;
  TButton* HelpButton;
  TButton* ChildButton;
  TModalResult child_result = mrNone;
  bool stored_gravity = false;
  int activations = 0;
  int deactivations = 0;
};

class FormActivation : public ::testing::Test {
protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(FormActivation, AMessageBoxTheFormOpenedLeavesItsFieldsAsTyped) {
  TSettingsForm form(nullptr);
  form.Show();
  seam::ActivateWindow(&form);
  ASSERT_TRUE(form.Active);
  EXPECT_EQ(form.activations, 1);
  form.CheckBox1->Checked = true;  // the user ticks the box

  seam::OnScreenBoxes boxes;
  form.HelpButton->Click();  // the toolkit's own box, closed by its OK button
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Activated(), 1);  // the box really took activation from the form
  seam::ActivateWindow(&form);      // and the window is active again
  ASSERT_TRUE(form.Active);

  EXPECT_EQ(form.activations, 1);
  EXPECT_EQ(form.deactivations, 0);
  EXPECT_TRUE(form.CheckBox1->Checked);
}

TEST_F(FormActivation, AModalFormTheFormOpenedLeavesItsFieldsAsTyped) {
  for (const TModalResult answer : {mrOk, mrCancel}) {
    SCOPED_TRACE(answer);
    TSettingsForm form(nullptr);
    form.Show();
    seam::ActivateWindow(&form);
    ASSERT_EQ(form.activations, 1);
    form.CheckBox1->Checked = true;  // typed, not stored yet

    int child_activations = 0;
    seam::ModalDriver driver([&](TForm& child) {
      seam::ActivateWindow(&child);  // the child really takes activation
      child_activations = static_cast<TSettingsForm&>(child).activations;
      child.ModalResult = answer;
    });
    seam::MouseClick(form.ChildButton, 5, 5);
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_EQ(form.child_result, answer);
    EXPECT_EQ(child_activations, 1);  // the child itself is filled when shown
    seam::ActivateWindow(&form);      // activation comes back to the form
    seam::ProcessEvents();

    EXPECT_TRUE(form.Active);
    EXPECT_EQ(form.activations, 1);
    EXPECT_TRUE(form.CheckBox1->Checked);
    form.Hide();
  }
}

TEST_F(FormActivation, ActivationPassingBetweenFormsRunsBothHandlers) {
  TSettingsForm first(nullptr), second(nullptr);
  first.Show();
  seam::ActivateWindow(&first);
  first.CheckBox1->Checked = true;
  second.Show();
  seam::ActivateWindow(&second);
  EXPECT_EQ(second.activations, 1);
  EXPECT_EQ(first.deactivations, 1);

  seam::ActivateWindow(&first);
  EXPECT_EQ(first.activations, 2);
  EXPECT_FALSE(first.CheckBox1->Checked);  // filled again from the stored value
  EXPECT_EQ(second.deactivations, 1);

  // Hidden and shown again, a form is activated anew.
  first.Hide();
  second.Hide();
  first.Show();
  seam::ActivateWindow(&first);
  EXPECT_EQ(first.activations, 3);
}

TEST_F(FormActivation, AFormReadsInvisibleUntilItIsShown) {
  TSettingsForm form(nullptr);
  EXPECT_FALSE(form.Visible);
  EXPECT_TRUE(form.CheckBox1->Visible);  // controls on it keep their own flag
  // What a program does with a window it shows only when it is not up yet.
  int shows = 0;
  auto show_once = [&] {
    if (!form.Visible) {
      form.Show();
      ++shows;
    }
  };
  show_once();
  show_once();
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(form.Visible);
  form.Hide();
  EXPECT_FALSE(form.Visible);
  show_once();
  EXPECT_EQ(shows, 2);
}

}  // namespace

// Work put off until the window has painted: a form not shown yet runs none
// of it; once shown, it runs once, after the window's first paint; put off
// again when the window is up, it runs soon.
TEST_F(FormActivation, WorkPutOffUntilTheWindowPaintedRunsOnceAfterItsPaint) {
  TSettingsForm form(nullptr);
  int painted = 0;
  form.OnPaint = [&](TObject*) { ++painted; };
  std::vector<int> ran;  // the paints seen when the work ran
  WhenPainted(&form, [&] { ran.push_back(painted); });
  for (int i = 0; i < 5; ++i) seam::ProcessEvents();
  EXPECT_TRUE(ran.empty());  // never shown
  form.Show();
  EXPECT_TRUE(ran.empty());  // not before the loop has painted the window
  for (int i = 0; i < 20 && ran.empty(); ++i) seam::ProcessEvents();
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_GE(ran[0], 1);
  form.Repaint();
  for (int i = 0; i < 5; ++i) seam::ProcessEvents();
  EXPECT_EQ(ran.size(), 1u);  // once
  WhenPainted(&form, [&] { ran.push_back(-1); });
  for (int i = 0; i < 20 && ran.size() < 2; ++i) seam::ProcessEvents();
  EXPECT_EQ(ran.size(), 2u);
}

namespace {

// A dialog the program keeps between uses.
class TKeptDialog : public TForm {
public:
  explicit TKeptDialog(TComponent* owner) : TForm(owner) {
    SetBounds(0, 0, 300, 120);
    auto button = [this](const char* caption, int left) {
      auto* b = new TButton(this);
      b->Parent = this;
      b->Caption = caption;
      b->SetBounds(left, 60, 80, 28);
      return b;
    };
    Ok = button("确定", 40);
    Ok->Default = true;
    Ok->OnClick = [this](TObject*) {
      ++oks;
      ModalResult = mrOk;
    };
    Cancel = button("取消", 160);
    Cancel->Cancel = true;
    Cancel->ModalResult = mrCancel;
  }
  TButton *Ok, *Cancel;
  int oks = 0;
};

// Shown again, a dialog gives the keys back to the control that had them
// when it was hidden, so that Enter after 确定 was clicked the last time
// presses 确定 again. On a desktop the toolkit moved them on to 取消 when the
// window was activated late, after it had been hidden as a save dialog its
// 确定 opened closed; the same move is made here by hand.
TEST_F(FormActivation, ADialogShownAgainGivesTheKeysBackToTheControlThatHadThem) {
  TKeptDialog dialog(nullptr);
  seam::ModalDriver click([&](TForm& form) {
    seam::ActivateWindow(&form);
    dialog.Ok->SetFocus();  // as the click on it gives it the keys
    seam::MouseClick(dialog.Ok, 10, 10);
  });
  ASSERT_EQ(dialog.ShowModal(), mrOk);
  dialog.Cancel->SetFocus();  // the toolkit's late move, the window hidden
  seam::ModalDriver enter([&](TForm& form) {
    seam::ActivateWindow(&form);
    seam::PressKeyWhereFocused(&form, VK_RETURN);
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(dialog.oks, 2);
}

}  // namespace
