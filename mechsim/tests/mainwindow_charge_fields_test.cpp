// Field lines set to 变化时更新 follow the point charges however the user
// changes them: moved or made negative in the charge's own dialog (opened
// from the tool bar, the 编辑 menu, the canvas menu or a double click), one
// of two charges deleted or cut, a copied charge pasted. The lines are drawn
// again around the charges as they now are, as after a drag.
#include <functional>

#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/dialogs/objects/point_dialogs.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class ChargeFieldsTest : public ObjectDialogsTest {
protected:
  // Lines are drawn over a window that has painted: at its first paint the
  // window settles its layout and redraws the canvas.
  void SetUp() override {
    ObjectDialogsTest::SetUp();
    for (int k = 0; k < 10; ++k) seam::ProcessEvents();
  }
  // A charge placed with the tool at (x, y), its dialog confirmed.
  void place_charge(int x, int y) {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    tool(2);
    click(x, y);
    ASSERT_EQ(ok.Count(), 1);
  }
  // 编辑 > 电力线: eight lines a charge, drawn again on every change.
  void lines_updated_on_change() {
    seam::ModalDriver ok([](TForm& form) {
      auto& d = dynamic_cast<TForm42&>(form);
      d.TrackBar1->Position = 8;
      d.ComboBox2->ItemIndex = 1;  // 变化时更新
      d.BitBtn2->Click();
    });
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N99);
    ASSERT_EQ(ok.Count(), 1);
    tool(0);
  }
  // The charge's dialog answered: placed at pixel (x, y), its charge q.
  std::function<void(TForm&)> move_to(int x, int y, const char* q) {
    return [this, x, y, q](TForm& form) {
      auto& d = dynamic_cast<TForm7&>(form);
      retype(d.Edit2, FloatToStr((x - w->origin_x) * w->metres_per_pixel).c_str());
      retype(d.Edit3, FloatToStr((w->origin_y - y) * w->metres_per_pixel).c_str());
      retype(d.Edit4, q);
      press_ok(d);
    };
  }
  // Pixels of the line colour in the square of side 2 d + 1 around (x, y).
  int line_pixels(int x, int y, int d) {
    const TColor line = w->field_line_settings.field_line_color;
    int n = 0;
    for (int py = y - d; py <= y + d; ++py)
      for (int px = x - d; px <= x + d; ++px) n += f->Image1->Canvas->Pixels[px][py] == line;
    return n;
  }
  // The lines of a lone charge at (x, y), straight out at 0 and 90 degrees.
  void expect_lines_around(int x, int y) {
    EXPECT_GT(line_pixels(x + 100, y, 2), 0) << "the line at 0 degrees";
    EXPECT_GT(line_pixels(x, y - 100, 2), 0) << "the line at 90 degrees";
  }
};

TEST_F(ChargeFieldsTest, AChargeEditedInItsDialogHasItsLinesDrawnWhereItNowIs) {
  const struct Way {
    const char* name;
    std::function<void()> open;
  } ways[] = {
      {"属性 button", [this] { f->SpeedButton19->Click(); }},
      {"编辑 > 属性",
       [this] {
         seam::ChooseMenuItem(f->N7);
         seam::ChooseMenuItem(f->N69);
       }},
      {"canvas menu 属性",
       [this] {
         click(300, 250, mbRight);
         seam::ChooseMenuItem(f->N63);
       }},
      {"double click", [this] { seam::MouseDoubleClick(f->Image1, 300, 250); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TearDown();
    SetUp();
    place_charge(300, 250);
    lines_updated_on_change();
    click(300, 250);
    ASSERT_EQ(w->sel_kind, 2);

    seam::ModalDriver edit(move_to(500, 400, "-2E-6"));
    way.open();
    ASSERT_EQ(edit.Count(), 1);
    ASSERT_LT(w->e_tab[0].charge, 0);
    expect_lines_around(500, 400);
    EXPECT_EQ(line_pixels(300 + 100, 250, 2), 0) << "nothing left where the charge was";
    EXPECT_EQ(w->field_line_drawing, 0);
  }
}

TEST_F(ChargeFieldsTest, DeletingCuttingOrPastingAChargeRedrawsTheLinesOfTheChargesThere) {
  const struct Way {
    const char* name;
    bool asks;  // 确定删除选定的点电荷？
    std::function<void()> act;
  } ways[] = {
      {"Del", true, [this] { seam::PressKey(f->Image1, VK_DELETE); }},
      {"编辑 > 删除", true,
       [this] {
         seam::ChooseMenuItem(f->N7);
         seam::ChooseMenuItem(f->N68);
       }},
      {"剪切", false,
       [this] {
         seam::ChooseMenuItem(f->N7);
         seam::ChooseMenuItem(f->N66);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TearDown();
    SetUp();
    place_charge(250, 200);
    place_charge(450, 350);
    lines_updated_on_change();
    click(450, 350);
    ASSERT_EQ(w->sel_kind, 2);
    if (way.asks) boxes.Answer(IDOK);
    way.act();
    ASSERT_TRUE(w->e_names[1].IsEmpty());
    expect_lines_around(250, 200);
  }

  // The cut charge pasted back at the pointer: both have their lines again,
  // the pair's between them.
  seam::MouseMove(f->Image1, 450, 350);
  seam::ChooseMenuItem(f->N7);
  seam::ChooseMenuItem(f->N51);
  ASSERT_FALSE(w->e_names[1].IsEmpty());
  EXPECT_GT(line_pixels(450 + 100, 350, 2), 0) << "the line leaving the pasted charge at 0 degrees";
  EXPECT_GT(line_pixels(250 - 100, 200, 2), 0) << "the line leaving the first charge at 180 degrees";
}

}  // namespace
}  // namespace mechsim
