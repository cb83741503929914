// The action buttons' dialogs: what each shows for a new or an edited
// button, what OK gives back, and that Cancel gives back nothing.
#include <gtest/gtest.h>

#include <memory>

#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/dot.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

// A document of three pages, the second one current.
void three_pages(World& w) {
  for (const char* name : {"第一页", "第二页", "第三页"}) {
    auto block = std::make_unique<TStringList>();
    block->Add(name);
    w.page_list.pages.push_back(std::move(block));
  }
  // Pages count from 1 here: 2 makes 第二页 current, which is why the link dialog lists only the
  // first and third pages.
  w.page_list.current_page = 2;
}

// Each type is shown twice by the same form. The first show ends with OK, the second with a
// cancel, so a result kept from the first would turn up in the second request.
TEST(GeomsimButtonDialogs, CancelGivesBackNothingAfterAnEarlierOk) {
  DialogForms forms;
  World w;
  for (int type : {0, 1, 3, 4, 5}) {
    SCOPED_TRACE(type);
    ButtonRequest q;
    q.type = type;
    q.caption = "旧";
    int step = 0;
    seam::ModalDriver driver([&](TForm& f) {
      auto& d = static_cast<ButtonDialog&>(f);
      EXPECT_FALSE(d.accepted);  // cleared by the show
      // The counter tells the two shows of one type apart. It must end at 2, which proves that
      // both requests really opened a form.
      if (step++ == 0) {
        // OK in the first showing.
        if (type == 0) forms.custom_button().BitBtn2->Click();
        // The OK button differs by form: BitBtn2 on the custom and link dialogs, BitBtn1 on the
        // other three. On the custom dialog BitBtn1 opens the font choice instead.
        if (type == 1) forms.link_button().BitBtn2->Click();
        if (type == 3) forms.move_button().BitBtn1->Click();
        if (type == 4) forms.free_move_button().BitBtn1->Click();
        if (type == 5) forms.animation_button().BitBtn1->Click();
      } else {
        f.ModalResult = mrCancel;  // the window's close button
      }
    });
    forms.action_button(w, q);
    EXPECT_TRUE(q.accepted);
    ButtonRequest again;
    again.type = type;
    again.caption = "旧";
    forms.action_button(w, again);
    EXPECT_FALSE(again.accepted);
    EXPECT_EQ(again.caption, AnsiString("旧"));
    EXPECT_EQ(step, 2);
  }
}

TEST(GeomsimButtonDialogs, TheLinkCaptionFollowsThePageOrTheAddress) {
  DialogForms forms;
  World w;
  three_pages(w);
  TConnectForm& f = forms.link_button();
  ButtonRequest q;
  q.type = 1;
  // The driver's function runs while action_button has the form open. A failed ASSERT inside it
  // leaves only this function, so the check of q.accepted after the show is what ends the test.
  seam::ModalDriver driver([&](TForm&) {
    // Every page but the current one, in order; nothing chosen yet.
    ASSERT_EQ(f.ComboBox1->Items->Count(), 2);
    EXPECT_EQ(f.ComboBox1->Items->Strings(0), AnsiString("第一页"));
    EXPECT_EQ(f.ComboBox1->Items->Strings(1), AnsiString("第三页"));
    EXPECT_EQ(f.Edit3->Text(), AnsiString(""));
    f.RadioButton1->Checked = true;
    // Index 1 is the second listed entry, 第三页, not the second page of the document, because the
    // current page is left out of the list.
    f.ComboBox1->ItemIndex = 1;
    f.ComboBox1Change(nullptr);
    EXPECT_EQ(f.Edit3->Text(), AnsiString("跳至:第三页"));
    f.Edit3->Text = "手写";  // a caption typed by hand stays ...
    EXPECT_EQ(f.Edit3->Text(), AnsiString("手写"));
    f.Edit1->Text = "http://127.0.0.1/";  // ... until a field changes
    EXPECT_EQ(f.Edit3->Text(), AnsiString("链接:http://127.0.0.1/"));
    // Running the page handler again puts the page caption back over the address caption. The
    // request then comes back with style 1 and the page name, although Edit1 still holds an
    // address.
    f.ComboBox1Change(nullptr);
    f.BitBtn2->Click();
  });
  forms.action_button(w, q);
  ASSERT_TRUE(q.accepted);
  EXPECT_EQ(q.style, 1);
  EXPECT_EQ(q.target, AnsiString("第三页"));
  EXPECT_EQ(q.caption, AnsiString("跳至:第三页"));
}

// Style 1 links to a page by name, style 2 to the address in Edit1, style 3 to the file path in
// Edit2. The dialog has to open with the matching radio button checked and the target in its own
// field.
TEST(GeomsimButtonDialogs, AnEditedLinkPresetsItsKind) {
  DialogForms forms;
  World w;
  three_pages(w);
  TConnectForm& f = forms.link_button();
  struct Case {
    int style;
    const char* target;
    int page_index;  // -1: none
    // A pointer to member lets the table name the radio button without a form at hand; f.*c.radio
    // picks it from the form when the case runs.
    TRadioButton* TConnectForm::*radio;
  };
  const Case cases[] = {
      {1, "第三页", 1, &TConnectForm::RadioButton1},
      {1, "改了名的页", -1, &TConnectForm::RadioButton1},
      {2, "mailto:a@127.0.0.1", -1, &TConnectForm::RadioButton2},
      {3, "/tmp/lesson.gsp", -1, &TConnectForm::RadioButton3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ButtonRequest q;
    q.type = 1;
    q.existing = true;
    q.style = c.style;
    q.target = c.target;
    q.caption = "去";
    seam::ModalDriver driver([&](TForm&) {
      EXPECT_TRUE((f.*c.radio)->Checked);
      // For 改了名的页 no page matches the saved name, so nothing is chosen in the list, yet the page
      // radio button is still checked.
      EXPECT_EQ(f.ComboBox1->ItemIndex, c.page_index);
      // A change of Edit1 writes a new caption, as the test above shows, so the saved caption must
      // survive the filling of the fields.
      EXPECT_EQ(f.Edit3->Text(), AnsiString("去"));
      if (c.style == 2) { EXPECT_EQ(f.Edit1->Text(), AnsiString(c.target)); }
      if (c.style == 3) { EXPECT_EQ(f.Edit2->Text(), AnsiString(c.target)); }
      f.BitBtn2->Click();
    });
    forms.action_button(w, q);
    ASSERT_TRUE(q.accepted);
    EXPECT_EQ(q.style, c.style);
    EXPECT_EQ(q.caption, AnsiString("去"));
    // The condition skips just the page that is not in the list: with nothing chosen there, this
    // test makes no claim about the target given back.
    if (c.page_index >= 0 || c.style != 1) { EXPECT_EQ(q.target, AnsiString(c.target)); }
  }
}

// With a single page there is nowhere else to go, so the list must be empty even though
// current_page is not set here.
TEST(GeomsimButtonDialogs, SingleLinkPageListsNothing) {
  DialogForms forms;
  World w;
  auto block = std::make_unique<TStringList>();
  block->Add("唯一页");
  w.page_list.pages.push_back(std::move(block));
  ButtonRequest q;
  q.type = 1;
  seam::ModalDriver driver([&](TForm& f) {
    EXPECT_EQ(forms.link_button().ComboBox1->Items->Count(), 0);
    f.ModalResult = mrCancel;
  });
  forms.action_button(w, q);
  EXPECT_FALSE(q.accepted);
}

TEST(GeomsimButtonDialogs, SpeedBarsShowTheirValueAndHint) {
  DialogForms forms;
  for (TScrollBar* bar : {forms.move_button().ScrollBar1, forms.animation_button().ScrollBar1}) {
    // The label is found by comparing the bar with the move form's own, so each bar is checked
    // against the label on its own form.
    TLabel* value =
        bar == forms.move_button().ScrollBar1 ? forms.move_button().Label5 : forms.animation_button().Label5;
    // No form is shown here: setting the position alone must update both the label and the hint.
    bar->Position = 73;
    EXPECT_EQ(value->Caption(), AnsiString("73"));
    EXPECT_EQ(bar->Hint(), AnsiString("73"));
    bar->Position = 500;  // a bar never leaves 1 … 100
    EXPECT_EQ(bar->Position, 100);
  }
}

TEST(GeomsimButtonDialogs, MoveAndAnimationGiveBackTheirSettings) {
  DialogForms forms;
  World w;
  ButtonRequest move;
  move.type = 3;
  move.caption = "移动: 点A->点B";
  move.speed = 5;
  seam::ModalDriver driver([&](TForm& f) {
    // One driver serves both requests below and tells them apart by the form's address. The return
    // keeps the move form from running into the animation checks.
    if (&f == &forms.move_button()) {
      EXPECT_EQ(forms.move_button().Edit1->Text(), AnsiString("移动: 点A->点B"));
      EXPECT_EQ(forms.move_button().Label5->Caption(), AnsiString("5"));
      forms.move_button().ScrollBar1->Position = 40;
      forms.move_button().BitBtn1->Click();
      return;
    }
    TDongHuanForm& d = forms.animation_button();
    // These are the values of the second request: style 3 appears as 双向, and reversed as a checked
    // box.
    EXPECT_EQ(d.ComboBox1->Text(), AnsiString("双向"));
    EXPECT_TRUE(d.CheckBox1->Checked);
    // The first entry comes back as style 1, so styles count from 1 while list entries count from
    // 0.
    d.ComboBox1->ItemIndex = 0;
    d.CheckBox1->Checked = false;
    d.BitBtn1->Click();
  });
  forms.action_button(w, move);
  ASSERT_TRUE(move.accepted);
  EXPECT_EQ(move.speed, 40);

  ButtonRequest anim;
  anim.type = 5;
  anim.existing = true;
  anim.style = 3;
  anim.reversed = true;
  anim.speed = 20;
  forms.action_button(w, anim);
  ASSERT_TRUE(anim.accepted);
  EXPECT_EQ(anim.style, 1);
  EXPECT_FALSE(anim.reversed);
  // The speed bar was not touched, so the 20 that went in must come back unchanged.
  EXPECT_EQ(anim.speed, 20);
}

// The speed must be a whole number, so 2.5 is refused there but accepted as an acceleration. The
// fields are judged in the order speed, acceleration, angle.
TEST(GeomsimButtonDialogs, FreeMoveChecksItsNumbersInOrder) {
  DialogForms forms;
  World w;
  seam::MessageBoxResponder boxes;
  TForm20& f = forms.free_move_button();
  struct Case {
    const char *speed, *acc, *angle;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {"2.5", "0", "0", "你输入的速度不是数字类型，请重新输入！"},
      {"x", "y", "z", "你输入的速度不是数字类型，请重新输入！"},
      {"3", "快", "0", "你输入的加速度不是数字类型，请重新输入！"},
      {"3", "2.5", "东", "你输入的角度不是数字类型，请重新输入！"},
      {"3", "2.5", "90", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed + std::string("/") + c.acc + "/" + c.angle);
    boxes.Clear();
    ButtonRequest q;
    q.type = 4;
    q.caption = "自由移动 点A";
    seam::ModalDriver driver([&](TForm& form) {
      f.Edit1->Text = c.speed;
      f.Edit2->Text = c.acc;
      f.Edit3->Text = c.angle;
      f.BitBtn1->Click();
      if (c.message) {
        // A refused OK leaves ModalResult at mrNone. The driver must then set mrCancel itself to
        // end the show.
        EXPECT_EQ(form.ModalResult, mrNone);  // stays open, text kept
        EXPECT_EQ(f.Edit1->Text(), AnsiString(c.speed));
        form.ModalResult = mrCancel;
      }
    });
    forms.action_button(w, q);
    if (c.message) {
      // Exactly one box, even for x/y/z where all three fields are bad: the check stops at the
      // first failure.
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message));
      EXPECT_FALSE(q.accepted);
    } else {
      EXPECT_EQ(boxes.Count(), 0);
      ASSERT_TRUE(q.accepted);
      EXPECT_EQ(q.speed_text, AnsiString("3"));
      EXPECT_EQ(q.acc_text, AnsiString("2.5"));
      // The angle is typed in degrees and given back in radians. The tolerance is tighter than the
      // gap of about 2.7e-8 between 1.5707963 and π/2, so the conversion has to use the short
      // value 3.1415926: 90 * 3.1415926 / 180 = 1.5707963.
      EXPECT_NEAR(q.angle, 1.5707963, 1e-9);
    }
  }
}

TEST(GeomsimButtonDialogs, FreeMoveShowsDegreesAndKeepsTextForNewButtons) {
  EXPECT_EQ(free_move_degrees_text(1.5707963), AnsiString("90"));
  DialogForms forms;
  World w;
  TForm20& f = forms.free_move_button();
  // The form object lives as long as forms, so text written before the first show is still there
  // when a new button opens it.
  f.Edit1->Text = "7";
  ButtonRequest fresh;
  fresh.type = 4;
  fresh.caption = "自由移动 点A";
  seam::ModalDriver driver([&](TForm& form) {
    // The request is captured by reference, so setting existing between the two shows sends the
    // second one down this branch.
    if (fresh.existing) {
      EXPECT_EQ(f.Edit3->Text(), AnsiString("90"));
      EXPECT_EQ(f.Edit1->Text(), AnsiString("4"));
    } else {
      EXPECT_EQ(f.Edit1->Text(), AnsiString("7"));  // a new button keeps the last speed
      EXPECT_EQ(f.Edit4->Text(), AnsiString("自由移动 点A"));
    }
    form.ModalResult = mrCancel;
  });
  forms.action_button(w, fresh);
  fresh.existing = true;
  fresh.speed_text = "4";
  fresh.acc_text = "0";
  fresh.angle = 1.5707963;
  forms.action_button(w, fresh);
  EXPECT_FALSE(fresh.accepted);
}

TEST(GeomsimButtonDialogs, TheCustomDialogTakesCaptionAndFont) {
  DialogForms forms;
  World w;
  seam::DialogResponder dialogs;
  TFont chosen;
  chosen.Name = "宋体";
  chosen.Height = -20;
  chosen.Style = TFontStyles() << fsBold << fsStrikeOut;
  // The responder answers the font dialog that BitBtn1 opens during the show, so it must be given
  // its font before action_button runs.
  dialogs.Font(chosen);
  TForm16& f = forms.custom_button();
  ButtonRequest q;
  q.type = 2;
  q.existing = true;
  q.caption = "显示/隐藏";
  seam::ModalDriver driver([&](TForm& form) {
    EXPECT_EQ(form.Caption(), AnsiString("按钮属性"));
    EXPECT_EQ(f.Edit1->Text(), AnsiString("显示/隐藏"));
    f.BitBtn1->Click();
    // The chosen font goes to the caption field first; OK then gives it back in the request's
    // separate font fields.
    EXPECT_EQ(f.Edit1->Font->Name, AnsiString("宋体"));
    f.Edit1->Text = "开关";
    f.BitBtn2->Click();
  });
  forms.action_button(w, q);
  // The title 按钮属性 holds only while an existing button is edited. The form is reused, so its usual
  // title has to be back after the show.
  EXPECT_EQ(f.Caption(), AnsiString("自定义按钮"));
  ASSERT_TRUE(q.accepted);
  EXPECT_EQ(q.caption, AnsiString("开关"));
  EXPECT_EQ(q.font_name, AnsiString("宋体"));
  EXPECT_EQ(q.font_height, -20);
  EXPECT_TRUE(q.font_bold);
  EXPECT_TRUE(q.font_strikeout);
}

TEST(GeomsimButtonDialogs, NewButtonsStartFromTheSelection) {
  World w;
  auto* a = new Dot(w, {0, 0});
  a->name = "点A";
  w.object_list.push_back(a);
  w.selected_list = {a};
  // No dialog is involved: the caption and the starting values come from the type and the names of
  // the selected objects.
  const ButtonRequest move = new_button_request(w, 3);
  EXPECT_EQ(move.caption, AnsiString("移动: 点A->"));  // one point: L2 empty
  EXPECT_EQ(move.speed, 5);
  EXPECT_EQ(new_button_request(w, 4).caption, AnsiString("自由移动 点A"));
  const ButtonRequest anim = new_button_request(w, 5);
  EXPECT_EQ(anim.style, 3);
  EXPECT_EQ(anim.speed, 5);
  // A new link starts without a caption, since the dialog writes one when a page or an address is
  // chosen.
  EXPECT_TRUE(new_button_request(w, 1).caption.IsEmpty());
}

}  // namespace
}  // namespace geomsim
