// The measurement label settings, the about box and the formula output
// settings.
#include <gtest/gtest.h>

#include "geomsim/commands/measurements.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/formula/output_settings.h"
#include "geomsim/dialogs/settings/about_box.h"
#include "geomsim/dialogs/settings/measurement_label.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/shell.h"

namespace geomsim {
namespace {

using testing::Page;

// A segment AB of length √2 and its measurement label reading "AB=3.00 cm".
struct MeasuredSegment : ::testing::Test {
  Page p;
  // Declared after the page it watches, because members are built in the order of their
  // declaration.
  testing::WindowRecorder window{*p.w};
  Labels* label = nullptr;
  seam::MessageBoxResponder boxes;
  MeasuredSegment() {
    reset_to_blank_page(*p.w, 800, 600);
    Dot* a = p.point("A", 0, 0);
    Dot* b = p.point("B", 1, 1);
    Line* ab = p.line("AB", TYPE_SEGMENT, a, b);
    // The measurement is made from the selection, so the segment is selected first and the label,
    // once it exists, takes its place for the dialog.
    p.w->selected_list = {ab};
    add_measurement(*p.w, VAR_SEGMENT_LENGTH, 600);
    // The label is found as the last object of the list, so it has to be fetched before anything
    // else is added.
    label = dynamic_cast<Labels*>(p.w->object_list.back());
    // The text is deliberately not what the segment measures: √2 is about 1.41, so a text rebuilt
    // from the value can be told from one left alone.
    label->text = "AB=3.00 cm";
    // The sign of the code carries the kind of format: -2 means two decimals, while 5 means five
    // significant digits. 0 is shared by both kinds.
    label->effect_num = -2;
    p.w->selected_list = {label};
  }
};

TEST_F(MeasuredSegment, OpensWithTheNameAndTheFormatOfTheLabel) {
  TForm23 f(nullptr);
  ASSERT_TRUE(f.prepare_open(*p.w));
  EXPECT_EQ(f.Edit3->Text(), AnsiString("AB"));
  EXPECT_TRUE(f.RadioButton1->Checked);
  EXPECT_EQ(f.RadioButton1->Caption(), AnsiString("小数位数"));
  EXPECT_EQ(f.Edit1->Text(), AnsiString("2"));
  // The same form is opened a second time, so opening must move the choice from one radio button
  // to the other.
  label->effect_num = 5;
  ASSERT_TRUE(f.prepare_open(*p.w));
  EXPECT_TRUE(f.RadioButton2->Checked);
  EXPECT_EQ(f.Edit2->Text(), AnsiString("5"));
  // Anything but a label is not opened.
  p.w->selected_list = {p.w->object_list[0]};
  EXPECT_FALSE(f.prepare_open(*p.w));
}

TEST_F(MeasuredSegment, AcceptedFormatsRebuildTheText) {
  struct Case {
    bool decimals;
    const char* count;
    const char* name;
    int code;
    const char* text;
  };
  // With √2 = 1.41421..., code 3 gives three significant digits, 1.41, and code -4 gives four
  // decimals, 1.4142. Code 0 rounds to 1 whichever button was chosen.
  const Case cases[] = {
      {false, "3", "", 3, "AB=1.41厘米"},      // an empty name keeps the name
      {true, "0", "", 0, "AB=1厘米"},          // no decimals
      {false, "0", "", 0, "AB=1厘米"},         // significant 0 is the same code
      {true, "4", "CD", -4, "CD=1.4142厘米"},  // a new name
  };
  // The label is not reset between the cases. The first three rely on its name still being AB, so
  // the case that renames it to CD comes last.
  for (const Case& c : cases) {
    TForm23 f(nullptr);
    ASSERT_TRUE(f.prepare_open(*p.w));
    f.Edit3->Text = c.name;
    (c.decimals ? f.RadioButton1 : f.RadioButton2)->Checked = true;
    (c.decimals ? f.Edit1 : f.Edit2)->Text = c.count;
    // The recorder goes on counting over the cases, so the count is taken just before the click:
    // one accepted change makes one snapshot.
    const int snapshots = window.snapshots;
    f.BitBtn1Click(nullptr);
    EXPECT_TRUE(f.accepted);
    EXPECT_EQ(label->effect_num, c.code) << c.count;
    EXPECT_EQ(label->text, AnsiString(c.text)) << c.count;
    EXPECT_EQ(window.snapshots, snapshots + 1);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MeasuredSegment, RefusedCountsKeepTheLabel) {
  const struct {
    const char* count;
    const char* message;
  } cases[] = {{"-1", "你输入的有效位数不能是负数，请重新输入！"},
               {"2.5", "你输入的有效位数不是数字，请重新输入！"},
               {"", "你输入的有效位数不是数字，请重新输入！"}};
  for (const auto& c : cases) {
    TForm23 f(nullptr);
    ASSERT_TRUE(f.prepare_open(*p.w));
    // A good name next to a bad count: neither may reach the label, so the name must not be
    // written before the count has been checked.
    f.Edit3->Text = "XY";
    // The label's code -2 opens the form on decimals, which makes Edit1 the count that is read.
    f.Edit1->Text = c.count;
    boxes.Clear();
    seam::ModalDriver driver([](TForm& form) { dynamic_cast<TForm23&>(form).BitBtn1Click(nullptr); });
    // ShowModal comes back here even after a refusal, so the outcome is read from accepted and not
    // from its return.
    f.ShowModal();
    EXPECT_FALSE(f.accepted);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, AnsiString(c.message));
    EXPECT_EQ(label->effect_num, -2);
    EXPECT_EQ(label->text, AnsiString("AB=3.00 cm"));
    EXPECT_EQ(window.snapshots, 0);
  }
}

TEST_F(MeasuredSegment, ThePortShowsTheFormOnTheSelectedLabel) {
  DialogForms forms;
  seam::ModalDriver driver([](TForm& f) {
    auto& form = dynamic_cast<TForm23&>(f);
    form.RadioButton2->Checked = true;
    form.Edit2->Text = "2";
    form.BitBtn1Click(nullptr);
  });
  DialogsPort& port = forms;
  // The port's result tells whether the label was changed, and the form it shows picks up the
  // label from the page's selection.
  EXPECT_TRUE(port.measurement_label(*p.w));
  EXPECT_EQ(label->effect_num, 2);
  EXPECT_EQ(driver.Count(), 1);
  // Nothing is shown when the selection holds no label.
  p.w->selected_list.clear();
  EXPECT_FALSE(port.measurement_label(*p.w));
  // The count of shown forms has not moved, so the refusal came before the form was opened.
  EXPECT_EQ(driver.Count(), 1);
}

TEST(AboutBox, ClosesOnAClickUnlessItIsTheSplash) {
  TForm22 box(nullptr);
  EXPECT_EQ(box.Caption(), AnsiString("关于Tovalin"));
  EXPECT_EQ(box.ClientWidth, 480);
  EXPECT_EQ(box.ClientHeight, 360);
  EXPECT_FALSE(box.Label4->Visible);
  // The picture is drawn: not one flat colour.
  TCanvas* c = box.Image1->Picture->Bitmap->Canvas;
  // One point near the corner and one further in are compared, so a picture that was never
  // painted, with one colour throughout, fails.
  EXPECT_NE(c->Pixel(5, 5), c->Pixel(370, 80));
  seam::ModalDriver about([](TForm& f) {
    auto& b = dynamic_cast<TForm22&>(f);
    EXPECT_FALSE(b.Timer1->Enabled);
    b.Image1MouseUp(nullptr);
  });
  EXPECT_EQ(box.ShowModal(), mrOk);
  TForm22 splash(nullptr);
  // Set before ShowModal, because the timer's state is already checked when the form is showing.
  // As a splash the timer runs and closes the window; as a plain box the timer is off and the
  // click does.
  splash.splash_mode = 1;
  seam::ModalDriver user([](TForm& f) {
    auto& b = dynamic_cast<TForm22&>(f);
    EXPECT_TRUE(b.Timer1->Enabled);
    b.Image1MouseUp(nullptr);
    // The click has left the result at mrNone, so the mrOk returned below comes from the timer's
    // handler.
    EXPECT_EQ(b.ModalResult, mrNone);
    b.Timer1Timer(nullptr);
  });
  EXPECT_EQ(splash.ShowModal(), mrOk);
  // The list of opened targets is shared between tests, so it is emptied before the click that is
  // counted.
  seam::ShellOpened().clear();
  box.Label4MouseDown(nullptr);
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_EQ(seam::ShellOpened()[0], HOME_PAGE);
}

TEST(OutputSettings, FontListSwatchesAndButtons) {
  seam::DialogResponder dialogs;
  // The font names are passed in, so the result does not depend on the fonts installed. The form
  // looks for Times New Roman at first, which stands at 1 and 2 here; the lower index wins.
  Tformulary_outshezhiform f(nullptr, {"Arial", "Times New Roman", "Times New Roman", "SimSun"});
  EXPECT_EQ(f.ComboBox1->ItemIndex, 1);  // the first of that name
  EXPECT_EQ(f.fontnametoindex("SimSun"), 3);
  EXPECT_EQ(f.fontnametoindex("times new roman"), -1);  // names compare exactly
  EXPECT_FALSE(f.GroupBox1->Visible);
  EXPECT_EQ(f.Edit1->Text(), AnsiString("16"));
  // Without the default font in the list nothing is selected, and the index is -1 as for any
  // unknown name.
  Tformulary_outshezhiform none(nullptr, {"Arial"});
  EXPECT_EQ(none.ComboBox1->ItemIndex, -1);
  f.ComboBox1->ItemIndex = 3;
  // The handler is called by hand after the index is set; it copies the chosen name to the sample
  // label.
  f.ComboBox1Change(nullptr);
  EXPECT_EQ(f.Label14->Font->Name, AnsiString("SimSun"));
  // The font colour swatch keeps its colour after a cancel ...
  dialogs.Color(clRed);
  f.Label16->Click();
  EXPECT_EQ(f.Label16->Colour(), clRed);
  dialogs.Cancel();
  f.Label16->Click();
  EXPECT_EQ(f.Label16->Colour(), clRed);
  // ... an element swatch takes the dialog's colour even then.
  dialogs.Color(clBlue);
  f.Label8->Click();
  EXPECT_EQ(f.Label8->Colour(), clBlue);
  dialogs.Cancel();
  // Label9 was never given a colour here. Its blue is what the dialog kept from the pick for
  // Label8, because this handler copies the colour without looking at the dialog's answer.
  f.Label9->Click();
  EXPECT_EQ(f.Label9->Colour(), clBlue);
  // "确定" leaves it open, "取消" closes it.
  seam::ModalDriver driver([](TForm& form) {
    auto& o = dynamic_cast<Tformulary_outshezhiform&>(form);
    o.BitBtn1Click(nullptr);
    EXPECT_EQ(o.ModalResult, mrNone);
    // The first button left the result at mrNone, so the mrCancel that ShowModal returns is this
    // button's.
    o.BitBtn2Click(nullptr);
  });
  EXPECT_EQ(f.ShowModal(), mrCancel);
}

}  // namespace
}  // namespace geomsim
