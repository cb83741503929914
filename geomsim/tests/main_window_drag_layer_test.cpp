// A drag of the selection in the main window paints the unmoving objects
// once and only the moving ones at each step: every frame must look as a
// full repaint of the page would.
#include <gtest/gtest.h>

#include <cmath>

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
  World& w = *f->world;
  auto point = [&](const char* name, double x, double y) {
    auto* d = new Dot(w, {x, y});
    d->name = name;
    w.object_list.push_back(d);
    return d;
  };
  Dot* a = point("A", -2, 0);
  Dot* b = point("B", 1, 1);
  Dot* c = point("C", 2, -2);
  Dot* d = point("D", 3, -2);
  auto* ab = new Line(w, {}, TYPE_SEGMENT);
  ab->name = "AB";
  ab->parents = {a, b};
  w.object_list.push_back(ab);
  auto* kb = new Cir(w, {0, 0}, 0, TYPE_CIRCLE);
  kb->name = "kB";
  kb->parents = {b, a};
  w.object_list.push_back(kb);
  auto* kc = new Cir(w, {0, 0}, 0, TYPE_CIRCLE);
  kc->name = "kC";
  kc->parents = {c, d};
  w.object_list.push_back(kc);
  for (Base_Transfer* o : w.object_list) o->moving = true;
  update_pass(w);
  f->restart_undo();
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
  c->values = {2, -3};
  c->moving = true;
  update_pass(w);
  f->redraw_all();
  seam::MousePress(f->Image1, px(b->values[0]), py(b->values[1]), mbLeft);
  seam::MouseMove(f->Image1, px(b->values[0]) + 5, py(b->values[1]) + 5, ssLeft);
  EXPECT_EQ(differences(), 0);
  seam::MouseRelease(f->Image1, px(b->values[0]), py(b->values[1]), mbLeft);
}

}  // namespace
}  // namespace geomsim
