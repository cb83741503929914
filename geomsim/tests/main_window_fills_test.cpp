// The fills of 作图 as a teacher makes them: the circle and the arc built
// from points placed on the canvas, the graph and the other curve through
// their dialogs, the object picked, the fill chosen from the main menu or
// the canvas's pop-up menu. Each fill stands on what was picked, is painted
// and is one undoable change; a fill of a circle or a graph leaves the
// selection as it was, the others are selected.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geomsim/dialogs/curves/other_curve_dialog.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/other_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

class MainWindowFillsTest : public MainWindowFixture {
protected:
  void choose(const char* main_name, const char* popup_name, bool from_popup) {
    if (!from_popup) {
      seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, main_name));
      return;
    }
    seam::MouseClick(f->Image1, 5, 5, mbRight);
    seam::ChooseMenuItem(menu_item(f->PopupMenu1->Items, popup_name));
  }
  TColor pixel(double x, double y) { return f->Image1->Picture->Bitmap->Canvas->Pixels[px(x)][py(y)]; }
};

TEST_F(MainWindowFillsTest, EachFillOfTheMenusStandsOnWhatWasPickedAndIsPainted) {
  // The circle about (-2.5, 2) through (-2, 2); the upper half arc through
  // (0.5, 2), (1.5, 3), (2.5, 2); the graph of 0.5x; the other curve, a
  // circle of radius 1 about (-2, -2).
  place(-2.5, 2);
  place(-2, 2);
  pick({{-2.5, 2}, {-2, 2}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N79"));
  Base_Transfer* circle = f->world->object_list.back();
  ASSERT_EQ(circle->type_code, TYPE_CIRCLE);
  place(0.5, 2);
  place(1.5, 3);
  place(2.5, 2);
  pick({{0.5, 2}, {1.5, 3}, {2.5, 2}});
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N80"));
  Base_Transfer* arc = f->world->object_list.back();
  ASSERT_EQ(arc->type_code, TYPE_ARC);
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& e = static_cast<Tformularymain&>(form);
      e.set_input("0.5*x");
      e.BitBtn8Click(nullptr);
    });
    f->SpeedButton18->Click();
  }
  Base_Transfer* graph = f->world->object_list[f->world->object_list.size() - 2];
  ASSERT_EQ(graph->type_code, TYPE_STANDARD_CURVE);
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& d = static_cast<Tothercurve&>(form);
      d.Edit6->Text = "-2";
      d.Edit7->Text = "-2";
      d.Edit8->Text = "1";
      d.BitBtn1Click(nullptr);
    });
    f->SpeedButton19->Click();
  }
  Base_Transfer* other = nullptr;
  for (Base_Transfer* b : f->world->object_list)
    if (b->type_code == TYPE_OTHER_CURVE) other = b;
  ASSERT_NE(other, nullptr);

  const struct {
    const char *main, *popup;
    std::pair<double, double> at;  // where the press picks the object
    Base_Transfer** picked;
    int kind;
    bool selected_and_undoable;
    std::pair<double, double> inside;  // a place the fill paints
  } cases[] = {
      {"N83", "N192", {-2.5, 2.5}, &circle, FILL_CIRCLE, false, {-2.7, 1.8}},
      {"N85", "N193", {1.5 + std::cos(0.6), 2 + std::sin(0.6)}, &arc, FILL_SECTOR, true, {1, 2.2}},
      {"N86", "N194", {1.5 + std::cos(0.6), 2 + std::sin(0.6)}, &arc, FILL_SEGMENT, true, {1.5, 2.8}},
      {"N87", "N195", {3, 1.5}, &graph, FILL_UNDER_GRAPH, false, {3, 0.5}},
      {"N87", "N195", {-1, -2}, &other, FILL_UNDER_CURVE, true, {-2.3, -2.2}},
  };
  for (const auto& k : cases)
    for (const bool from_popup : {false, true}) {
      SCOPED_TRACE(std::string(from_popup ? k.popup : k.main) + " " + std::to_string(k.kind));
      // Each case on the page saved and opened again.
      reopen(circle, arc, graph, other);
      Base_Transfer* const picked = *k.picked;
      pick({k.at});
      ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{picked}));
      const std::size_t before = f->world->object_list.size();
      const TColor unpainted = pixel(k.inside.first, k.inside.second);
      choose(k.main, k.popup, from_popup);
      ASSERT_EQ(f->world->object_list.size(), before + 1);
      auto* fill = dynamic_cast<FillArea*>(f->world->object_list.back());
      ASSERT_NE(fill, nullptr);
      EXPECT_EQ(fill->type, k.kind);
      EXPECT_EQ(fill->parents, (BASE_Transfer_LIST{picked}));
      EXPECT_NE(pixel(k.inside.first, k.inside.second), unpainted);
      if (k.selected_and_undoable) {
        EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{fill}));
      } else {
        EXPECT_EQ(f->world->selected_list, (BASE_Transfer_LIST{picked}));
      }
      EXPECT_TRUE(f->Undo1->Enabled);  // every fill is one undoable change
      // Picked inside and deleted, so that the next case picks the object
      // itself.
      pick({k.inside});
      ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{fill}));
      seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "D1"));
      ASSERT_EQ(f->world->object_list.size(), before);
    }
}

// 填充弓形 on an arc through three points, then 面积 and 周长 of 度量: the
// region between the arc and its chord, r²(θ − sin θ)/2 and rθ + 2r·sin(θ/2),
// for an arc under a half turn and for one over it, whose segment holds the
// centre and is larger than its sector.
TEST_F(MainWindowFillsTest, ASegmentOfAnArcMeasuresTheRegionItPaints) {
  const double r = 2.5;
  const struct {
    std::pair<double, double> centre;
    double second, third;  // angles of the arc's second and third points; the first lies at 0
    double grab;           // an angle on the arc away from its points
    double theta;          // the arc's central angle
  } cases[] = {
      {{-3, 1}, std::atan2(1.5, 2), std::atan2(2, 1.5), 0.3, std::atan2(2, 1.5)},
      {{3, -1}, M_PI, 1.5 * M_PI, 2.5, 1.5 * M_PI},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.theta);
    const auto [cx, cy] = k.centre;
    auto on_arc = [&](double a) { return std::pair<double, double>{cx + r * std::cos(a), cy + r * std::sin(a)}; };
    const auto p1 = on_arc(0), p2 = on_arc(k.second), p3 = on_arc(k.third);
    place(p1.first, p1.second);
    place(p2.first, p2.second);
    place(p3.first, p3.second);
    pick({p1, p2, p3});
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N80"));
    ASSERT_EQ(f->world->object_list.back()->type_code, TYPE_ARC);
    pick({on_arc(k.grab)});
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N86"));
    ASSERT_EQ(f->world->object_list.back()->type_code, TYPE_FILL_AREA);
    const struct {
      const char* item;
      double value;
    } measures[] = {
        {"N34", r * r * (k.theta - std::sin(k.theta)) / 2},
        {"N32", r * k.theta + 2 * r * std::sin(k.theta / 2)},
    };
    for (const auto& m : measures) {
      SCOPED_TRACE(m.item);
      const std::size_t before = f->world->object_list.size();
      seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, m.item));
      ASSERT_EQ(f->world->object_list.size(), before + 2);
      auto* v = dynamic_cast<Var*>(f->world->object_list[before]);
      ASSERT_NE(v, nullptr);
      EXPECT_NEAR(v->values[0], m.value, 1e-4 * (1 + m.value));
    }
  }
}

}  // namespace
}  // namespace geomsim
