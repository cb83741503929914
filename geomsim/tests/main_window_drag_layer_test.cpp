// A drag of the selection in the main window paints the unmoving objects
// once and only the moving ones at each step: every frame must look as a
// full repaint of the page would.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "geomsim/objects/cir.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/line.h"
#include "geomsim/tests/main_window_fixture.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/testing/input.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

class MainWindowDragLayerTest : public MainWindowFixture {
protected:
  // Pixels where the canvas differs from a full repaint of the page.
  int differences() {
    TBitmap* shown = f->Image1->Picture->Bitmap;
    TBitmap full(shown->Width(), shown->Height());
    redraw_all(*f->world, full.Canvas, full.Width(), full.Height());
    int n = 0;
    for (int y = 0; y < full.Height(); ++y) {
      const std::uint32_t *a = shown->Row(y), *b = full.Row(y);
      for (int x = 0; x < full.Width(); ++x) n += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
    }
    return n;
  }
};

TEST_F(MainWindowDragLayerTest, EveryFrameOfADragLooksAsAFullRepaint) {
  // A segment from A to B with a circle on B that hangs on the dragged point,
  // and a circle C, D that does not move; the axes and grid behind.
  open_and_choose(menu_item(f->MainMenu1->Items, "N95"));
  open_and_choose(menu_item(f->MainMenu1->Items, "N96"));
  auto click = [&](double x, double y) { seam::MouseClick(f->Image1, px(x), py(y)); };
  auto drawn = [&]<class T>(T*& o) {
    o = dynamic_cast<T*>(f->world->object_list.back());
    ASSERT_NE(o, nullptr);
  };
  Dot *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
  choose_tool(TOOL_POINT);
  for (auto [p, x, y] : {std::tuple{&a, -2.0, 0.0}, {&b, 1.0, 1.0}, {&c, 2.0, -2.0}, {&d, 3.0, -2.0}}) {
    click(x, y);
    drawn(*p);
  }
  Line* ab = nullptr;
  choose_tool(TOOL_SEGMENT);
  click(-2, 0);
  click(1, 1);
  drawn(ab);
  ASSERT_EQ(ab->parents, (BASE_Transfer_LIST{a, b}));
  // The circle about B through A, and the circle about C through D.
  Cir *kb = nullptr, *kc = nullptr;
  choose_tool(TOOL_CIRCLE);
  click(1, 1);
  click(-2, 0);
  drawn(kb);
  click(2, -2);
  click(3, -2);
  drawn(kc);
  ASSERT_EQ(kb->parents, (BASE_Transfer_LIST{b, a}));
  ASSERT_EQ(kc->parents, (BASE_Transfer_LIST{c, d}));
  choose_tool(TOOL_SELECT);
  seam::MouseClick(f->Image1, 5, 5);  // empty canvas
  reopen(a, b, c, d, ab, kb, kc);
  World& w = *f->world;
  f->redraw_all();
  ASSERT_EQ(differences(), 0);

  const int x = px(1), y = py(1);
  seam::MousePress(f->Image1, x, y, mbLeft);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{b}));
  const int steps[][2] = {{7, 3}, {20, -11}, {21, -11}, {40, 25}};
  for (const auto& s : steps) {
    seam::MouseMove(f->Image1, x + s[0], y + s[1], ssLeft);
    EXPECT_EQ(differences(), 0) << s[0] << "," << s[1];
  }
  // Only what hangs on B moves; what does not is left out of the moving list.
  EXPECT_EQ(f->world->moving_list, (BASE_Transfer_LIST{b, ab, kb}));
  EXPECT_NEAR(b->values[0], 1 + 40 / w.scale_x, 1e-9);
  EXPECT_NEAR(b->values[1], 1 - 25 / w.scale_y, 1e-9);
  EXPECT_NEAR(kb->values.at(0), std::hypot(b->values[0] + 2, b->values[1]), 1e-9);
  seam::MouseRelease(f->Image1, x + 40, y + 25, mbLeft);
  EXPECT_TRUE(f->world->moving_list.empty());
  EXPECT_EQ(differences(), 0);
  EXPECT_TRUE(f->Undo1->Enabled);  // the drag is one undo step

  // A second drag starts from a fresh picture: C moved meanwhile, and the
  // frames show it where it is now.
  seam::MouseClick(f->Image1, 5, 5);
  seam::MousePress(f->Image1, px(2), py(-2), mbLeft);
  seam::MouseMove(f->Image1, px(2), py(-2.5), ssLeft);
  seam::MouseMove(f->Image1, px(2), py(-3), ssLeft);
  seam::MouseRelease(f->Image1, px(2), py(-3), mbLeft);
  ASSERT_NEAR(c->values[1], -3, 1e-9);
  seam::MouseClick(f->Image1, 5, 5);
  seam::MousePress(f->Image1, px(b->values[0]), py(b->values[1]), mbLeft);
  seam::MouseMove(f->Image1, px(b->values[0]) + 5, py(b->values[1]) + 5, ssLeft);
  EXPECT_EQ(differences(), 0);
  seam::MouseRelease(f->Image1, px(b->values[0]), py(b->values[1]), mbLeft);
}

}  // namespace
}  // namespace geomsim
