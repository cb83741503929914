// A curve object reshaped on the canvas: its corners resize the picture,
// the handle at its plot origin moves the origin, and the new frame is
// drawn at once and kept by the document.
#include <ostream>
#include <vector>

#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

struct Drag {
  int x0, y0, x1, y1;
};

// What the frame of the curve object placed at (300, 250) — 240 × 240, its
// corners at (180, 130) and (420, 370), its plot origin in the middle —
// becomes after the drags.
struct FrameCase {
  const char* what;
  std::vector<Drag> drags;
  int centre_x, centre_y, width, height;
  double origin_x, origin_y;  // pixels from the picture's left and bottom edges
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }

class CurveFrame : public MainWindowTest {
protected:
  CurveFrame() { with_dialogs = true; }
  void SetUp() override {
    MainWindowTest::SetUp();
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<TF_fun_graph&>(form).BitBtn1, 5, 5); });
    tool(300);
    click(300, 250);
    ASSERT_NE(w->fun_graph_tab[0].in_use, 0);
    ASSERT_EQ(picture().Width(), 240);
  }
  const TBitmap& picture() const { return *w->fun_graph_bitmaps[0]; }
  TColor pixel(int x, int y) const { return f->Image1->Canvas->Pixel(x, y); }

  // The record and the picture have the case's place, size and origin.
  void expect_frame(const FrameCase& c) const {
    const FUN_GRAPH& g = w->fun_graph_tab[0];
    EXPECT_EQ(g.centre_x, c.centre_x);
    EXPECT_EQ(g.centre_y, c.centre_y);
    EXPECT_EQ(picture().Width(), c.width);
    EXPECT_EQ(picture().Height(), c.height);
    EXPECT_DOUBLE_EQ(g.plot_origin_x, c.origin_x);
    EXPECT_DOUBLE_EQ(g.plot_origin_y, c.origin_y);
  }
  // On the canvas: both axes cross at the plot origin on the picture's
  // background, and the selection box's corner handles sit on the corners.
  void expect_drawn(const FrameCase& c) const {
    const FUN_GRAPH& g = w->fun_graph_tab[0];
    const int left = c.centre_x - c.width / 2, top = c.centre_y - c.height / 2;
    const int right = c.centre_x + c.width / 2, bottom = c.centre_y + c.height / 2;
    const int ax = left + int(c.origin_x), ay = bottom - int(c.origin_y);
    EXPECT_EQ(pixel(ax, ay - 15), g.axis_colour) << "the y axis";
    EXPECT_EQ(pixel(ax + 15, ay), g.axis_colour) << "the x axis";
    EXPECT_EQ(pixel(ax + 10, ay - 15), g.back_colour);
    for (const TPoint& p : {TPoint{left, top}, TPoint{right, top}, TPoint{left, bottom}, TPoint{right, bottom}})
      EXPECT_EQ(pixel(p.x - 2, p.y - 2), clWhite) << "handle at " << p.x << ", " << p.y;
  }
};

class CurveFrameDrags : public CurveFrame, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(CurveFrameDrags, ReshapeThePictureAndRedrawItsFrame) {
  const FrameCase& c = GetParam();
  for (const Drag& d : c.drags) drag(d.x0, d.y0, d.x1, d.y1);
  expect_frame(c);
  if (c.width > 40 && c.height > 40) expect_drawn(c);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, CurveFrameDrags,
    ::testing::Values(
        // The opposite corner stays; the origin keeps its place to the centre.
        FrameCase{"TopLeftOutward", {{181, 131, 141, 111}}, 280, 240, 280, 260, 140, 130},
        FrameCase{"BottomRightOutward", {{419, 369, 469, 399}}, 325, 265, 290, 270, 145, 135},
        FrameCase{"TopRightInward", {{419, 131, 359, 181}}, 270, 275, 180, 190, 90, 95},
        // Odd single-pixel steps: the bottom-left corner follows the pointer
        // and the top-right corner does not creep.
        FrameCase{"BottomLeftPixelByPixel",
                  {{181, 369, 180, 370}, {180, 370, 179, 371}, {179, 371, 178, 372}},
                  299,
                  251,
                  243,
                  243,
                  121.5,
                  121.5},
        // Dragged past the opposite corner, the picture stops at 1 × 1.
        FrameCase{"TopRightPastTheOpposite", {{419, 131, 60, 560}}, 180, 370, 1, 1, 0.5, 0.5},
        FrameCase{"PlotOrigin", {{301, 249, 331, 199}}, 300, 250, 240, 240, 150, 170},
        // A taller picture shows its x axis also above 240 pixels.
        FrameCase{
            "OriginHighInATallPicture", {{181, 369, 181, 469}, {300, 300, 300, 200}}, 300, 300, 240, 340, 120, 270}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.what); });

// Moved, resized and with its origin moved, a curve object comes back from
// the document as it was left.
TEST_F(CurveFrame, TheReshapedFrameIsSavedAndOpensAgain) {
  drag(250, 300, 350, 320);  // the body: centre to (400, 270)
  drag(519, 389, 559, 429);  // bottom-right corner outward
  drag(420, 290, 400, 330);  // the plot origin, now at (420, 290)
  const FUN_GRAPH& g = w->fun_graph_tab[0];
  const FrameCase left{
      "", {}, g.centre_x, g.centre_y, picture().Width(), picture().Height(), g.plot_origin_x, g.plot_origin_y};
  ASSERT_EQ(left.width, 280);
  ASSERT_DOUBLE_EQ(left.origin_x, 120);

  TempFolder folder;
  const AnsiString path = folder.file("curve.exp");
  save_as(path);
  {
    seam::ModalDriver scale([](TForm& form) { form.ModalResult = mrCancel; });
    seam::ChooseMenuItem(f->N2);  // 新建, its scale left as it is
  }
  ASSERT_EQ(w->fun_graph_tab[0].in_use, 0);
  open_document(path);
  ASSERT_NE(w->fun_graph_tab[0].in_use, 0);
  expect_frame(left);
  click(left.centre_x, left.centre_y - 100);  // selected, for its handles
  expect_drawn(left);
}

}  // namespace

}  // namespace mechsim
