// What the canvas and the tool bar show after a command that repaints or
// replaces the experiment while the user is in the middle of something: a
// wire being drawn through a zoom or a change of display mode, a part
// selected when another document opens.
#include <gtest/gtest.h>

#include "circsim/editing/wire_tool.h"
#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"

namespace circsim::testing {
namespace {

// Whether the band colour is at (x, y) or one pixel beside it (a slanted
// band's pixels stand a pixel off its exact line).
bool band_near(const TCanvas& c, TColor band, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (c.Pixel(x + dx, y + dy) == band) return true;
  return false;
}

// A wire begun at a cell's terminal and bent once keeps its leg and its
// band to the pointer where the view puts them after 放大 or 符号 repaints
// the canvas; the band it had before leaves no line behind, and the wire is
// completed as usual.
TEST_F(Session, AWireBeingDrawnFollowsAZoomOrTheDisplayModeWithoutAGhost) {
  struct Case {
    const char* button;
    TSpeedButton* TForm1::*which;
  };
  const Case cases[] = {{"放大", &TForm1::SpeedButton_zoom_in}, {"符号", &TForm1::SpeedButton_symbols}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    if (&c != cases) restart();
    place("电源", "1.5 V 干电池", 300, 200);
    place("电阻", "普通电阻", 600, 250);
    const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
    const FACT_TWO_OBJ& resistor = w().fact_two_obj_tab[1];
    Pair a;
    ASSERT_TRUE(terminal_point(w(), cell.term_a, a));
    const TCanvas& canvas = *f->Image1->Picture->Bitmap->Canvas;
    const TColor paper = pixel(a.x, a.y + 100);
    const TColor band = TColor(paper ^ 0x00FA9696);

    click(a.x, a.y);
    const Pair bend{a.x, a.y + 200};
    seam::MouseMove(f->Image1, bend.x, bend.y);
    click(bend.x, bend.y);
    seam::MouseMove(f->Image1, bend.x + 100, bend.y);
    ASSERT_TRUE(w().editor.wire_drawing);
    ASSERT_TRUE(band_near(canvas, band, bend.x + 80, bend.y));

    (f.get()->*c.which)->Click();
    const View v(w().editor);
    Pair a2;
    ASSERT_TRUE(terminal_point(w(), cell.term_a, a2));
    const TPoint from = v.P(a2.x, a2.y);
    const TPoint to = v.P(w().dianxian_tab[static_cast<std::size_t>(w().editor.wire_slot)].pts[0].x,
                          w().dianxian_tab[static_cast<std::size_t>(w().editor.wire_slot)].pts[0].y);
    seam::MouseMove(f->Image1, to.x, to.y + 100);
    // The fixed leg from the terminal to the bend, where they now stand.
    EXPECT_TRUE(band_near(canvas, band, (from.x + 3 * to.x) / 4, (from.y + 3 * to.y) / 4));
    // The band from the bend to the pointer, and nothing where the band
    // before the repaint ran.
    EXPECT_TRUE(band_near(canvas, band, to.x, to.y + 50));
    EXPECT_EQ(pixel(bend.x + 80, bend.y), paper);

    Pair b;
    ASSERT_TRUE(terminal_point(w(), resistor.term_a, b));
    const TPoint end = v.P(b.x, b.y);
    click(end.x, end.y);
    ASSERT_EQ(wire_count(w()), 1);
    EXPECT_EQ(w().dianxian_tab[0].count, 1);
  }
}

// A part selected before 打开 is gone with its experiment: the tool bar's
// 复制, 删除 and 属性 go grey with the document that opens.
TEST_F(Session, OpeningADocumentGreysTheCommandsOnTheSelectionItReplaced) {
  place("电阻", "普通电阻", 400, 300);
  dialogs.FileName(dir + "电阻.ele");
  choose({"文件(&F)", "另存为 ...(&A)"});
  click(400, 300);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  for (TSpeedButton* b : {f->SpeedButton_copy, f->SpeedButton_delete, f->SpeedButton_props}) ASSERT_TRUE(b->Enabled);

  dialogs.FileName(dir + "电阻.ele");
  choose({"文件(&F)", "打开 (&O)"});
  ASSERT_EQ(two_obj_count(w()), 1);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  for (TSpeedButton* b : {f->SpeedButton_copy, f->SpeedButton_delete, f->SpeedButton_props})
    EXPECT_FALSE(b->Enabled) << AnsiString(b->Caption).str();
}

}  // namespace
}  // namespace circsim::testing
