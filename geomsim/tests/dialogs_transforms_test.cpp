// The rotate, scale, translate and sampling dialogs: the texts they hand on,
// the names they refuse, and the vector mode that cannot stay hidden.
#include <gtest/gtest.h>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/settings/clock_speed.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/var.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {
namespace {

// A page whose one variable is a, so in the cases below a is a known name and b, q and z are
// unknown ones.
struct PageWithA {
  World w;
  PageWithA() {
    Var* a = new Var(w, "a", VAR_CALCULATED);
    a->name = "a";
    w.object_list.push_back(a);
  }
};

TEST(TransformDialogsTest, RotateHandsOnRadians) {
  struct Case {
    const char* text;
    bool radians;
    const char* angle;  // null: refused
  };
  // Degrees are converted in the text, not by value, so the angle goes on following its variable.
  // The brackets matter: without them a+30 would become 3.1415926*a+30/180.0, which divides the 30
  // alone. Radians are handed on as typed.
  const Case cases[] = {
      {"90", false, "3.1415926*(90)/180.0"},
      {"a+30", false, "3.1415926*(a+30)/180.0"},
      {"a/2", true, "a/2"},
      {"b+30", false, nullptr},
      {"", true, nullptr},
  };
  PageWithA page;
  for (const Case& c : cases) {
    // A new responder for each case, so its count starts at 0 and the checks below see this case's
    // messages.
    seam::MessageBoxResponder boxes;
    TForm2 f(nullptr);
    f.world = &page.w;
    f.Edit1->Text = c.text;
    (c.radians ? f.RadioButton1 : f.RadioButton2)->Checked = true;
    f.BitBtn1Click(nullptr);
    EXPECT_EQ(f.accepted, c.angle ? 1 : 0) << c.text;
    if (c.angle) {
      EXPECT_EQ(f.angle_text, AnsiString(c.angle));
      EXPECT_EQ(boxes.Count(), 0);
    } else {
      ASSERT_EQ(boxes.Count(), 1) << c.text;
      EXPECT_EQ(boxes.Last().text, AnsiString("你输入的旋转角度含有未知变量，请重新输入!"));
      // A refused text is cleared, so the user starts again from an empty field.
      EXPECT_EQ(f.Edit1->Text, AnsiString(""));
    }
  }
}

TEST(TransformDialogsTest, ScaleRefusesAnEmptyRatio) {
  PageWithA page;
  seam::MessageBoxResponder boxes;
  TForm3 f(nullptr);
  f.world = &page.w;
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(f.accepted, 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的缩放比例含有未知变量，请重新输入!"));
  f.Edit1->Text = "a*2";
  // The same form is used again after its refusal, so accepted must follow the latest click.
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(f.accepted, 1);
  EXPECT_EQ(f.ratio_text, AnsiString("a*2"));
}

TEST(TransformDialogsTest, TranslateFormsItsOffsets) {
  struct Case {
    int mode;  // 1 rectangular, 2 polar in degrees, 3 polar in radians
    const char *first, *second;
    const char *x, *y;  // null: refused with `message`
    const char* message;
  };
  // The polar offsets are texts too: distance 2 at 90 degrees becomes 2*cos(π/2) and 2*sin(π/2),
  // about (0, 2), but is not computed here. The brackets round the distance let a sum such as a+1
  // be multiplied as a whole.
  const Case cases[] = {
      {1, "1", "a", "1", "a", nullptr},
      {1, "q", "1", nullptr, nullptr, "你输入的X方向的平移量含有未知变量，请重新输入！"},
      {1, "1", "", nullptr, nullptr, "你输入的Y方向的平移量含有未知变量，请重新输入！"},
      {3, "2", "0", "(2)*cos(0)", "(2)*sin(0)", nullptr},
      {2, "2", "90", "(2)*cos(3.1415926*(90)/180.0)", "(2)*sin(3.1415926*(90)/180.0)", nullptr},
      {2, "z", "90", nullptr, nullptr, "你输入的极坐标平移数量中含有未知变量，请重新输入！"},
      {2, "2", "z", nullptr, nullptr, "你输入的极坐标平移角度中含有未知变量，请重新输入！"},
  };
  PageWithA page;
  for (const Case& c : cases) {
    seam::MessageBoxResponder boxes;
    TPYForm f(nullptr);
    f.world = &page.w;
    // Opened without the vector mode, which leaves the rectangular and the polar offsets to choose
    // from.
    f.prepare_open(false);
    if (c.mode == 1) {
      f.Edit1->Text = c.first;
      f.Edit2->Text = c.second;
    } else {
      f.RadioButton2->Checked = true;
      // The handler is called directly after the button is set, as on a user's click, before the
      // polar fields are filled.
      f.RadioButton2Click(nullptr);
      (c.mode == 2 ? f.RadioButton5 : f.RadioButton6)->Checked = true;
      f.Edit3->Text = c.first;
      f.Edit4->Text = c.second;
    }
    f.Button1Click(nullptr);
    EXPECT_EQ(f.accepted, c.x ? 1 : 0) << c.first << " " << c.second;
    if (c.x) {
      EXPECT_EQ(f.offset_x_text, AnsiString(c.x));
      EXPECT_EQ(f.offset_y_text, AnsiString(c.y));
    } else {
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message));
    }
  }
}

TEST(TransformDialogsTest, HiddenVectorModeFallsBackToOffsets) {
  TPYForm f(nullptr);
  // The argument says whether the vector mode may be offered; it decides the visibility of
  // RadioButton3.
  f.prepare_open(true);
  EXPECT_TRUE(f.RadioButton3->Visible);
  f.RadioButton3->Checked = true;
  f.RadioButton3Click(nullptr);
  EXPECT_FALSE(f.Edit1->Enabled);
  // The form was given no world and no offsets, yet the click is accepted: in vector mode there
  // are no expressions to check.
  f.Button1Click(nullptr);
  EXPECT_EQ(f.accepted, 1);
  EXPECT_TRUE(f.by_vector());

  // The form still holds the vector choice and the acceptance of its last use. Opening has to undo
  // both, or a mode the user cannot see would stay in force with its edits disabled.
  f.prepare_open(false);
  EXPECT_FALSE(f.RadioButton3->Visible);
  EXPECT_TRUE(f.RadioButton1->Checked);
  EXPECT_TRUE(f.Edit1->Enabled);
  EXPECT_FALSE(f.by_vector());
  EXPECT_EQ(f.accepted, 0);
}

TEST(TransformDialogsTest, SamplingTakesWholeCountsInRange) {
  struct Case {
    const char* count;
    int accepted;
    const char* message;  // null: none
  };
  const char* not_whole = "你输入的点的数目不是数字，请重新输入!";
  const char* out_of_range = "点的数目应在1到100000之间，请重新输入！";
  // Both ends of the range count as valid, so 100000 passes and 100001 does not. 2.5 already fails
  // the check for a whole number, while 0 passes that one and fails the range.
  const Case cases[] = {{"300", 1, nullptr},    {"2.5", 0, not_whole},       {"abc", 0, not_whole},
                        {"0", 0, out_of_range}, {"100001", 0, out_of_range}, {"100000", 1, nullptr}};
  for (const Case& c : cases) {
    seam::MessageBoxResponder boxes;
    TForm19 f(nullptr);
    f.Edit5->Text = c.count;
    f.BitBtn1Click(nullptr);
    EXPECT_EQ(f.accepted, c.accepted) << c.count;
    // After a refusal the result stays mrNone, which keeps the form open for another try.
    EXPECT_EQ(f.ModalResult, c.accepted ? mrOk : mrNone) << c.count;
    ASSERT_EQ(boxes.Count(), c.message ? 1 : 0) << c.count;
    if (c.message) { EXPECT_EQ(boxes.Last().text, AnsiString(c.message)) << c.count; }
  }
}

TEST(TransformDialogsTest, PortRequestsThroughTheForms) {
  PageWithA page;
  DialogForms forms;
  int step = 0;
  // One driver serves all four requests and tells the forms apart by their type. The counter at
  // the end shows that each request opened one form.
  seam::ModalDriver driver([&](TForm& f) {
    ++step;
    if (auto* r = dynamic_cast<TForm2*>(&f)) {
      r->Edit1->Text = "a";
      r->BitBtn1Click(nullptr);
    } else if (auto* s = dynamic_cast<TForm3*>(&f)) {
      s->Edit1->Text = "nothing";  // refused: the request stays unaccepted
      s->BitBtn1Click(nullptr);
    } else if (auto* t = dynamic_cast<TPYForm*>(&f)) {
      EXPECT_TRUE(t->RadioButton3->Visible);
      // The form is accepted with no offset typed, so by_vector in the request has to come from
      // this choice.
      t->RadioButton3->Checked = true;
      t->Button1Click(nullptr);
    } else if (auto* d = dynamic_cast<TForm19*>(&f)) {
      EXPECT_EQ(d->Edit5->Text, AnsiString("120"));
      d->ComboBox1->ItemIndex = 0;
      d->Edit5->Text = "80";
      d->BitBtn1Click(nullptr);
    }
  });
  DialogsPort& port = forms;
  RotateRequest r;
  port.rotate(page.w, r);
  EXPECT_TRUE(r.accepted);
  EXPECT_EQ(r.angle_text, AnsiString("3.1415926*(a)/180.0"));

  // Needed before the scale request, whose unknown name brings up a message box.
  seam::MessageBoxResponder boxes;
  ScaleRequest s;
  port.scale(page.w, s);
  EXPECT_FALSE(s.accepted);

  // The page has no points of these names: the two marks alone are enough for the vector mode to
  // be offered.
  page.w.transform_marks.vector_start_mark = "A";
  page.w.transform_marks.vector_end_mark = "B";
  TranslateRequest t;
  port.translate(page.w, t);
  EXPECT_TRUE(t.accepted);
  EXPECT_TRUE(t.by_vector);

  DerivedCurveRequest d;
  // The form opens with the request's 120 samples. After acceptance the count 80 and the line type
  // 0 replace the 120 and 1 given here.
  d.caption = "曲线属性";
  d.memo = "是c1关于中心点O旋转生成的二次曲线";
  d.samples = 120;
  d.line_type = 1;
  forms.derived_curve(d);
  EXPECT_TRUE(d.accepted);
  EXPECT_EQ(d.samples, 80);
  EXPECT_EQ(d.line_type, 0);
  EXPECT_EQ(step, 4);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST(ClockSpeedDialogTest, BarsAndIntervals) {
  struct Case {
    int clock_in, button_in;  // the timers before
    int clock_bar, button_bar;
    int moved_clock, moved_button;  // the bars the user leaves
    int clock_out, button_out;
  };
  // The clock bar is 500 divided by the interval, and back again: 20 gives 25, and a bar at 3
  // gives 166 in whole numbers. 1000 would give 0 and is held at 1. The button bar is 100 minus
  // the interval: 20 gives 80, a bar at 45 gives 55, and 200 would give -100 and is held at 0.
  const Case cases[] = {
      {20, 20, 25, 80, 50, 90, 10, 10},
      {20, 20, 25, 80, 3, 0, 166, 100},
      {1000, 200, 1, 0, 100, 45, 5, 55},
  };
  for (const Case& c : cases) {
    DialogForms forms;
    int shows = 0;
    seam::ModalDriver driver([&](TForm& f) {
      ++shows;
      auto& d = static_cast<TTimeForm&>(f);
      EXPECT_EQ(int(d.ScrollBar1->Position), c.clock_bar);
      EXPECT_EQ(int(d.ScrollBar2->Position), c.button_bar);
      // The label shows the bar's value already on opening, before the user has moved anything.
      EXPECT_EQ(d.Label3->Caption, IntToStr(c.clock_bar));
      d.ScrollBar1->Position = c.moved_clock;
      d.ScrollBar2->Position = c.moved_button;
      d.BitBtn1Click(nullptr);
    });
    ClockSpeedRequest q;
    q.clock_interval = c.clock_in;
    q.button_interval = c.button_in;
    forms.clock_speed(q);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(q.accepted);
    EXPECT_EQ(q.clock_interval, c.clock_out);
    EXPECT_EQ(q.button_interval, c.button_out);
  }
  // Cancel leaves the intervals; the default buttons restore the bars.
  DialogForms forms;
  seam::ModalDriver driver([&](TForm& f) {
    auto& d = static_cast<TTimeForm&>(f);
    d.ScrollBar1->Position = 70;
    d.Button3Click(nullptr);
    // An interval of 50 opens the bar at 500/50 = 10, so the 25 is the button's own default and
    // not the value the form opened with.
    EXPECT_EQ(int(d.ScrollBar1->Position), 25);
    d.BitBtn2Click(nullptr);
  });
  ClockSpeedRequest q;
  q.clock_interval = 50;
  forms.clock_speed(q);
  EXPECT_FALSE(q.accepted);
  EXPECT_EQ(q.clock_interval, 50);
}

}  // namespace
}  // namespace geomsim
