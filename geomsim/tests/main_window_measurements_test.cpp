// The measurements of 度量 as a teacher takes them: the figure built with
// the point tool and the construction commands, the objects picked on the
// canvas, the measurement chosen from the main menu or the canvas's pop-up
// menu. Each gives a variable of its kind on the objects picked, holding the
// measured value in its unit, and a label that shows it; the selection
// stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/settings/measurement_label.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

class MainWindowMeasurementsTest : public MainWindowFixture {
protected:
  Base_Transfer* place(int x, int y) {
    choose_tool(TOOL_POINT);
    seam::MouseClick(f->Image1, x, y);
    choose_tool(TOOL_SELECT);
    at_[f->world->object_list.back()] = TPoint(x, y);
    return f->world->object_list.back();
  }
  // Picks as the user does: the select tool, a press on empty canvas, then
  // a press where each object is drawn, Shift held after the first.
  void pick(const BASE_Transfer_LIST& objects) {
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    seam::MouseClick(f->Image1, 40, 580);
    bool first = true;
    for (Base_Transfer* o : objects) {
      const TPoint at = at_.at(o);
      seam::MouseClick(f->Image1, at.x, at.y, mbLeft, first ? TShiftState(0) : TShiftState(ssShift));
      first = false;
    }
    ASSERT_EQ(f->world->selected_list, objects);
  }
  Base_Transfer* build(const char* command, const BASE_Transfer_LIST& picks, TPoint at) {
    pick(picks);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, command));
    at_[f->world->object_list.back()] = at;
    return f->world->object_list.back();
  }
  std::map<Base_Transfer*, TPoint> at_;  // where a press takes each object
  // The page saved and opened again; the presses take the objects read.
  void reopen_page() {
    std::vector<std::pair<std::size_t, TPoint>> places;
    for (const auto& [o, p] : at_) places.emplace_back(places_of({o})[0], p);
    save_and_reopen();
    at_.clear();
    for (const auto& [i, p] : places) at_[f->world->object_list.at(i)] = p;
  }
  // The menus' opening handlers offer the item for the selection; one not
  // offered is not chosen.
  void choose(const char* main_name, const char* popup_name, bool from_popup) {
    if (!from_popup) {
      TMenuItem* it = menu_item(f->MainMenu1->Items, main_name);
      ASSERT_NE(it, nullptr) << main_name;
      seam::ChooseMenuItem(it);
      return;
    }
    seam::MouseClick(f->Image1, 40, 580, mbRight);  // empty canvas
    TMenuItem* it = menu_item(f->PopupMenu1->Items, popup_name);
    ASSERT_NE(it, nullptr) << popup_name;
    seam::ChooseMenuItem(it);
  }
};

double distance(const Values& p, const Values& q) { return std::hypot(p[0] - q[0], p[1] - q[1]); }

TEST_F(MainWindowMeasurementsTest, EachMeasurementOfTheMenusMeasuresWhatWasPicked) {
  Base_Transfer* a = place(200, 300);
  Base_Transfer* b = place(360, 220);
  Base_Transfer* c = place(300, 120);
  Base_Transfer* ab = build("N50", {a, b}, TPoint(280, 260));
  Base_Transfer* o = place(560, 300);
  Base_Transfer* on = place(620, 300);
  Base_Transfer* circle = build("N79", {o, on}, TPoint(560, 240));
  Base_Transfer* p1 = place(200, 500);
  Base_Transfer* p2 = place(260, 440);
  Base_Transfer* p3 = place(320, 500);
  Base_Transfer* arc = build("N80", {p1, p2, p3}, TPoint(302, 458));  // the upper half of the circle about (260, 500)
  Base_Transfer* area = build("N83", {a, b, c}, TPoint(287, 213));

  const double r = distance(o->values, on->values), arc_r = distance(p1->values, p2->values) / std::sqrt(2.0);
  const double ab_len = distance(a->values, b->values), bc = distance(b->values, c->values);
  const double ca = distance(c->values, a->values);
  const double ux = a->values[0] - b->values[0], uy = a->values[1] - b->values[1];
  const double vx = c->values[0] - b->values[0], vy = c->values[1] - b->values[1];
  const double at_b = std::acos((ux * vx + uy * vy) / (ab_len * bc));
  const double shoelace = std::fabs(ux * vy - uy * vx) / 2;
  const double slope = (b->values[1] - a->values[1]) / (b->values[0] - a->values[0]);
  const struct {
    const char *main, *popup;
    BASE_Transfer_LIST picks;
    int kind;
    const char* unit;
    double value;
  } cases[] = {
      {"N22", "N205", {ab}, VAR_SEGMENT_LENGTH, "厘米", ab_len},
      {"N23", "N206", {ab}, VAR_SLOPE, "", slope},
      {"N37", "N72", {ab}, VAR_DIRECTION_DEG, "°", std::atan(slope) * 180 / M_PI},
      {"N38", "N214", {ab}, VAR_DIRECTION_RAD, "", std::atan(slope)},
      {"N25", "N71", {a, b}, VAR_DISTANCE, "厘米", ab_len},
      {"N25", "N71", {c, ab}, VAR_DISTANCE, "厘米", 2 * shoelace / ab_len},
      {"N37", "N72", {a, b, c}, VAR_ANGLE_DEG, "°", at_b * 180 / M_PI},
      {"N38", "N214", {a, b, c}, VAR_ANGLE_RAD, "", at_b},
      {"N27", "N208", {circle}, VAR_RADIUS, "厘米", r},
      {"N28", "N209", {circle}, VAR_CIRCUMFERENCE, "厘米", 2 * M_PI * r},
      {"N29", "N211", {circle}, VAR_CIRCLE_AREA, "平方厘米", M_PI * r * r},
      {"N27", "N208", {arc}, VAR_RADIUS, "厘米", arc_r},
      {"N40", "N216", {arc}, VAR_ARC_ANGLE_DEG, "°", 180},
      {"N38", "N214", {arc}, VAR_ARC_ANGLE_RAD, "", M_PI},
      {"N41", "N217", {arc}, VAR_ARC_LENGTH, "厘米", M_PI * arc_r},
      {"N32", "N74", {area}, VAR_FILL_PERIMETER, "厘米", ab_len + bc + ca},
      {"N34", "N75", {area}, VAR_FILL_AREA, "平方厘米", shoelace},
      {"X2", "N73", {a}, VAR_X, "", a->values[0]},
      {"Y1", "Y2", {a}, VAR_Y, "", a->values[1]},
      {"N273", "X5", {a}, VAR_POLAR_R, "", std::hypot(a->values[0], a->values[1])},
      {"Y3", "N274", {a}, VAR_POLAR_ANGLE, "", NAN},
  };
  // Where each case's picks stand in the page: each case is measured on
  // the page saved and opened again.
  std::vector<std::vector<std::size_t>> places;
  for (const auto& k : cases) places.push_back(places_of(k.picks));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    for (const bool from_popup : {false, true}) {
      const auto& k = cases[i];
      reopen_page();
      const BASE_Transfer_LIST picks = at_places(places[i]);
      ASSERT_EQ(picks.size(), k.picks.size());
      SCOPED_TRACE(std::string(from_popup ? k.popup : k.main) + " on " + picks[0]->name.str());
      pick(picks);
      const std::size_t before = f->world->object_list.size();
      choose(k.main, k.popup, from_popup);
      ASSERT_EQ(f->world->object_list.size(), before + 2);
      auto* v = dynamic_cast<Var*>(f->world->object_list[before]);
      auto* label = dynamic_cast<Labels*>(f->world->object_list[before + 1]);
      ASSERT_NE(v, nullptr);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(v->type, k.kind);
      EXPECT_EQ(v->parents, picks);
      EXPECT_EQ(v->v_unit, AnsiString(k.unit));
      ASSERT_EQ(v->values.size(), 1u);
      if (!std::isnan(k.value)) EXPECT_NEAR(v->values[0], k.value, 1e-4 * (1 + std::fabs(k.value)));
      EXPECT_EQ(label->type, LABEL_MEASUREMENT);
      EXPECT_EQ(label->parents, (BASE_Transfer_LIST{v}));
      EXPECT_EQ(f->world->selected_list, picks);
      EXPECT_TRUE(f->Undo1->Enabled);
    }
}

// 属性 on a measurement's label opens 度量标签设置 with the label's name and
// format; a count the dialog refuses leaves it open and the label as it
// was, and 确定 with a new name and count rewrites the label as one undo
// step.
TEST_F(MainWindowMeasurementsTest, AMeasurementLabelsSettingsRenameAndReformatIt) {
  Base_Transfer* a = place(200, 300);
  Base_Transfer* b = place(360, 220);
  Base_Transfer* ab = build("N50", {a, b}, TPoint(280, 260));
  pick({ab});
  choose("N22", "N205", false);  // 长度
  auto* label = dynamic_cast<Labels*>(f->world->object_list.back());
  ASSERT_NE(label, nullptr);
  const AnsiString first = label->text;
  const AnsiString name = first.str().substr(0, first.str().rfind('='));
  reopen(a, b, label);
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {label}));

  seam::MessageBoxResponder boxes;
  int opened = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<TForm23&>(form);
    ++opened;
    EXPECT_EQ(d.Edit3->Text(), name);
    EXPECT_TRUE(d.RadioButton1->Checked);  // decimal places, as a new label has them
    d.Edit3->SelectAll();
    seam::TypeText(d.Edit3, "CD");
    seam::MouseClick(d.RadioButton2, 5, 5);
    d.Edit2->SelectAll();
    seam::TypeText(d.Edit2, "-1");
    seam::MouseClick(d.BitBtn1, 5, 5);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(label->text, first);
    d.Edit2->SelectAll();
    seam::TypeText(d.Edit2, "4");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 属性
  ASSERT_EQ(opened, 1);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你输入的有效位数不能是负数，请重新输入！"));
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.4g", distance(a->values, b->values));
  EXPECT_EQ(label->text, AnsiString("CD=" + std::string(digits) + "厘米"));
  EXPECT_EQ(label->effect_num, 4);
  EXPECT_TRUE(f->Undo1->Enabled);
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "U1"));  // 撤消
  auto* back = dynamic_cast<Labels*>(f->world->object_list.back());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text, first);
}

// A calculation's label shows its formula before the value; its settings
// show that whole name, and 确定 with only a new count keeps it.
TEST_F(MainWindowMeasurementsTest, ACalculationLabelKeepsItsFormulaWhenReformatted) {
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.set_input("1+2/3");
      e.BitBtn8->Click();
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N82"));  // 计算…
    ASSERT_EQ(driver.Count(), 1);
  }
  auto* label = dynamic_cast<Labels*>(f->world->object_list.back());
  ASSERT_NE(label, nullptr);
  const std::string name = label->text.str().substr(0, label->text.str().rfind('='));
  ASSERT_EQ(label->text, AnsiString(name + "=1.67"));
  ASSERT_NE(name.find("1+2/3"), std::string::npos) << name;
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {label}));
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<TForm23&>(form);
    EXPECT_EQ(d.Edit3->Text(), AnsiString(name));
    seam::MouseClick(d.RadioButton2, 5, 5);
    d.Edit2->SelectAll();
    seam::TypeText(d.Edit2, "4");
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 属性
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(label->text, AnsiString(name + "=1.667"));
  EXPECT_EQ(label->effect_num, 4);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

// The value a label shows, after its last "=".
std::string shown(const Base_Transfer* label) {
  const std::string t = label->text.str();
  return t.substr(t.rfind('=') + 1);
}

// A horizontal segment drawn from right to left runs at 180°, and its slope
// is tan 180° = 0: the label reads 0.00, as the pupil works it out, with no
// minus sign from the rounding of the angle; so does one drawn left to
// right, and a falling one keeps its sign (rise -60 over run 120 pixels:
// -0.50).
TEST_F(MainWindowMeasurementsTest, TheSlopeOfAHorizontalSegmentReadsZeroWithoutSign) {
  const struct {
    TPoint from, to;
    const char* slope;
  } cases[] = {{{500, 300}, {200, 300}, "0.00"}, {{200, 400}, {500, 400}, "0.00"}, {{200, 200}, {320, 260}, "-0.50"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.slope);
    Base_Transfer* a = place(k.from.x, k.from.y);
    Base_Transfer* b = place(k.to.x, k.to.y);
    Base_Transfer* ab = build("N50", {a, b}, TPoint((k.from.x + k.to.x) / 2, (k.from.y + k.to.y) / 2));
    pick({ab});
    const std::size_t before = f->world->object_list.size();
    choose("N23", "N206", false);  // 斜率
    ASSERT_EQ(f->world->object_list.size(), before + 2);
    EXPECT_EQ(shown(f->world->object_list[before + 1]), k.slope);
  }
}

}  // namespace
}  // namespace geomsim
