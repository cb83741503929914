// Slanted tubes drawn from the parts box: their walls are antialiased lines
// written over white, pixel by pixel, from a ramp between the wall colour
// and its light tint.
#include "reactsim/tests/bench_picture_fixture.h"

namespace reactsim::test {
namespace {

class RenderTubeLines : public BenchPictureTest {};

TEST_F(RenderTubeLines, ASlantedTubesWallsShadeThePixelsTheyPassBetween) {
  // Each tube's near wall runs 3 pixels to one side of the line between the
  // clicks. Where it passes a column (or row) a fraction f past a pixel's
  // edge, that pixel takes ramp entry 255 f at weight 1 - f, and the next
  // one entry 255 (1 - f) at weight f, each over white by weight + 0.1
  // (black's ramp runs to grey 100).
  struct Case {
    int x1, y1, x2, y2;
    int px, py;
    std::uint32_t grey;
  };
  const Case cases[] = {
      // Flat: the wall from (198.66, 202.68) passes column 208 at row
      // 207.68 (f 0.68).
      {200, 200, 260, 230, 208, 207, 177},
      {200, 200, 260, 230, 208, 208, 79},
      // Steep: the wall from (397.15, 200.95) passes row 230 at column
      // 407.15 (f 0.15): the strong pixel is the one left of it.
      {400, 200, 420, 260, 406, 230, 27},
      {400, 200, 420, 260, 407, 230, 211},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
    {
      seam::MessageBoxResponder boxes;
      boxes.Answer(IDNO);  // the last one is not kept
      seam::ChooseMenuItem(f->menu_named("Menu_new"));
    }
    ASSERT_EQ(w->dg_count, 0);
    pick_part(1001, 5);
    click(c.x1, c.y1);
    click(c.x2, c.y2);
    ASSERT_EQ(w->dg_count, 1);
    ASSERT_EQ(w->dg[0].shape, 5);
    f->SpeedButton0->Click();
    click(700, 550);
    EXPECT_EQ(at(c.px, c.py), c.grey * 0x010101u) << std::hex << at(c.px, c.py);
  }
}

}  // namespace
}  // namespace reactsim::test
