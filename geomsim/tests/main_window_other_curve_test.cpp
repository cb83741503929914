// 其他曲线 as a teacher draws one: the tool button, a kind chosen in its
// dialog with the mouse, the parameters and the sample count typed, a name
// that is no variable of the page refused; then 属性 on the curve opens the
// dialog again with what was typed, and 属性 on the curve or its formula
// label changes its kind and equation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geomsim/dialogs/curves/other_curve_dialog.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

using MainWindowOtherCurveTest = MainWindowFixture;

void retype(TEdit* e, const char* text) {
  e->SelectAll();
  seam::TypeText(e, text);
}

TEST_F(MainWindowOtherCurveTest, AnEllipseTypedInItsDialogAndOpenedAgainByItsProperties) {
  seam::MessageBoxResponder boxes;
  std::vector<std::string> range;
  bool only_the_ellipse = false;
  seam::ModalDriver draw([&](TForm& form) {
    auto& d = dynamic_cast<Tothercurve&>(form);
    retype(d.Edit3, "3");
    seam::MouseClick(d.RadioButton2, 5, 5);  // 椭圆: the range starts again
    range = {d.Edit2->Text().str(), d.Edit3->Text().str()};
    only_the_ellipse = d.Edit9->Enabled && d.Edit10->Enabled && !d.Edit6->Enabled && !d.Edit4->Enabled;
    retype(d.Edit9, "3");
    retype(d.Edit10, "q");
    seam::MouseClick(d.BitBtn1, 5, 5);  // refused: q is no variable of the page
    retype(d.Edit10, "2");
    retype(d.Edit5, "100");
    d.ComboBox1->SetFocus();
    seam::PressKey(d.ComboBox1, VK_DOWN);  // 连线
    seam::MouseClick(d.BitBtn1, 5, 5);     // 确定
  });
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 其他曲线
  ASSERT_EQ(draw.Count(), 1);
  EXPECT_EQ(range, (std::vector<std::string>{"0", "6.28"}));
  EXPECT_TRUE(only_the_ellipse);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的椭圆的b值为无效的表达式，请重新输入!"));

  auto* curve = dynamic_cast<Other_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->type, OTHER_ELLIPSE);
  EXPECT_EQ(curve->a, AnsiString("3"));
  EXPECT_EQ(curve->b, AnsiString("2"));
  EXPECT_EQ(curve->draw_dot_num, 100);
  EXPECT_EQ(curve->line_type, 1);
  EXPECT_EQ(f->world->object_list.back()->text, AnsiString("cub(x;2)/cub(3;2)+cub(y;2)/cub(2;2)=1"));
  EXPECT_EQ(f->world->selected_list, BASE_Transfer_LIST{curve});
  // Its samples lie on x²/9 + y²/4 = 1.
  ASSERT_GE(curve->values.size(), 4u);
  for (std::size_t i = 0; i + 1 < curve->values.size(); i += 2) {
    const double x = curve->values[i], y = curve->values[i + 1];
    ASSERT_NEAR(x * x / 9 + y * y / 4, 1, 1e-6) << i;
  }

  std::vector<std::string> shown;
  seam::ModalDriver again([&](TForm& form) {
    auto& d = dynamic_cast<Tothercurve&>(form);
    shown = {d.RadioButton2->Checked ? "椭圆" : "?", d.Edit9->Text().str(), d.Edit10->Text().str(),
             d.Edit5->Text().str(), std::to_string(d.ComboBox1->ItemIndex)};
    seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 属性
  ASSERT_EQ(again.Count(), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"椭圆", "3", "2", "100", "1"}));
}

// A circle drawn with its dialog, then 属性 on its formula label: the kind
// switched to 双曲线 with a = 2 and b = 3; then 属性 on the curve itself:
// 极坐标方程 r = 2. Each time the curve, its samples and the label shown
// follow, and 撤消 takes the last edit back.
TEST_F(MainWindowOtherCurveTest, ACurveReachedByItsLabelOrItselfTakesTheKindChosen) {
  seam::MessageBoxResponder boxes;
  {
    seam::ModalDriver draw([&](TForm& form) {
      auto& d = dynamic_cast<Tothercurve&>(form);
      seam::MouseClick(d.RadioButton1, 5, 5);  // 圆
      retype(d.Edit6, "1");
      retype(d.Edit7, "-2");
      retype(d.Edit8, "3");
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    seam::MouseClick(f->SpeedButton19, 5, 5);
    ASSERT_EQ(draw.Count(), 1);
  }
  auto* curve = dynamic_cast<Other_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  Base_Transfer* label = f->world->object_list.back();
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->text, AnsiString("cub(x-(1);2)+cub(y-(-2);2)=cub(3;2)"));
  reopen(curve, label);

  const struct {
    bool through_label;
    TRadioButton* Tothercurve::*kind;
    std::vector<std::pair<TEdit * Tothercurve::*, const char*>> typed;
    const char* text;
    double (*off_curve)(double x, double y);  // zero on the curve
  } cases[] = {
      {true,
       &Tothercurve::RadioButton3,
       {{&Tothercurve::Edit12, "2"}, {&Tothercurve::Edit13, "3"}},
       "cub(x;2)/cub(2;2)-cub(y;2)/cub(3;2)=1",
       [](double x, double y) { return x * x / 4 - y * y / 9 - 1; }},
      {false,
       &Tothercurve::RadioButton5,
       {{&Tothercurve::Edit4, "2"}},
       "r =2",
       [](double x, double y) { return std::sqrt(x * x + y * y) - 2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    select_by_presses(f, {c.through_label ? label : curve});
    seam::ModalDriver edit([&](TForm& form) {
      auto& d = dynamic_cast<Tothercurve&>(form);
      seam::MouseClick(d.*c.kind, 5, 5);
      for (const auto& [edit, text] : c.typed) retype(d.*edit, text);
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 属性
    ASSERT_EQ(edit.Count(), 1);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(curve->text, AnsiString(c.text));
    EXPECT_EQ(label->text, AnsiString(c.text)) << "the label shows the new equation";
    ASSERT_GE(curve->values.size(), 4u);
    for (std::size_t i = 0; i + 1 < curve->values.size(); i += 2)
      ASSERT_NEAR(c.off_curve(curve->values[i], curve->values[i + 1]), 0, 1e-6) << i;
    EXPECT_TRUE(f->SpeedButton4->Enabled);
  }
  seam::MouseClick(f->SpeedButton4, 5, 5);  // 撤消
  auto* back = dynamic_cast<Other_Curve*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text, AnsiString("cub(x;2)/cub(2;2)-cub(y;2)/cub(3;2)=1"));
}

// Each field of each kind is checked when 确定 is pressed: a name that is
// no variable of the page is refused with that field's own message, the
// caret put into it and the dialog kept open; 取消 then draws nothing.
TEST_F(MainWindowOtherCurveTest, EveryFieldRefusesAnUnknownNameWithItsOwnMessage) {
  seam::MessageBoxResponder boxes;
  const std::size_t objects = f->world->object_list.size();
  struct Field {
    TEdit* Tothercurve::*edit;
    TRadioButton* Tothercurve::*kind;
    const char* message;
  };
  const Field fields[] = {
      {&Tothercurve::Edit6, &Tothercurve::RadioButton1, "你输入的圆的a值为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit7, &Tothercurve::RadioButton1, "你输入的圆的b值为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit8, &Tothercurve::RadioButton1, "你输入的圆的r值为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit9, &Tothercurve::RadioButton2, "你输入的椭圆的a值为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit10, &Tothercurve::RadioButton2, "你输入的椭圆的b值为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit12, &Tothercurve::RadioButton3, "你输入的双曲线的a值为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit13, &Tothercurve::RadioButton3, "你输入的双曲线的b值为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit11, &Tothercurve::RadioButton4, "你输入的参数方程的x表达式为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit14, &Tothercurve::RadioButton4, "你输入的参数方程的y表达式为无效的表达式，请重新输入!"},
      {&Tothercurve::Edit4, &Tothercurve::RadioButton5, "你输入的极坐标方程的r 表达式为无效的表达式，请重新输入!"},
  };
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<Tothercurve&>(form);
    seam::ActivateWindow(&d);  // the keys go to the dialog
    for (const Field& k : fields) {
      SCOPED_TRACE(k.message);
      seam::MouseClick(d.*k.kind, 5, 5);
      for (TEdit* e : {d.Edit6, d.Edit7, d.Edit8, d.Edit9, d.Edit10, d.Edit12, d.Edit13, d.Edit11, d.Edit14, d.Edit4})
        if (e->Enabled) retype(e, e == d.*k.edit ? "q" : "2");
      boxes.Clear();
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(k.message));
      EXPECT_TRUE((d.*k.edit)->Focused());
      EXPECT_TRUE(d.Visible);
    }
    seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
  });
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 其他曲线
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(f->world->object_list.size(), objects);
}

// The sample count typed wrong: letters are no number, 0 and more than
// 100,000 are numbers out of range, and each is told so with the caret in
// the count; nothing is drawn until a count in range is typed.
TEST_F(MainWindowOtherCurveTest, AWrongSampleCountIsToldWhatIsWrongWithIt) {
  seam::MessageBoxResponder boxes;
  const std::size_t objects = f->world->object_list.size();
  struct Count {
    const char* typed;
    const char* message;
  };
  const Count counts[] = {{"abc", "你输入的点的数目不是数字，请重新输入!"},
                          {"0", "点的数目应在1到100000之间，请重新输入！"},
                          {"-5", "点的数目应在1到100000之间，请重新输入！"},
                          {"100001", "点的数目应在1到100000之间，请重新输入！"}};
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<Tothercurve&>(form);
    seam::ActivateWindow(&d);
    seam::MouseClick(d.RadioButton1, 5, 5);  // 圆
    retype(d.Edit6, "0");
    retype(d.Edit7, "0");
    retype(d.Edit8, "1");
    for (const Count& c : counts) {
      SCOPED_TRACE(c.typed);
      retype(d.Edit5, c.typed);
      boxes.Clear();
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.message));
      EXPECT_TRUE(d.Edit5->Focused());
      EXPECT_TRUE(d.Visible);
    }
    EXPECT_EQ(f->world->object_list.size(), objects);
    retype(d.Edit5, "100000");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 其他曲线
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(f->world->object_list.size(), objects + 2);  // the circle and its label
}

}  // namespace
}  // namespace geomsim
