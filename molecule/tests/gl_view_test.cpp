// The GL view and the main window's picking, drawn with Mesa under Xvfb
// (skipped where no GL context can be made, as on the offscreen platform).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "molecule/engine/templates.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/render/renderer.h"
#include "molecule/render/tessellation.h"
#include "molecule/scene/builders.h"
#include "molecule/tests/window_fixture.h"
#include "platform/vcl/forms.h"

namespace molecule::test {
namespace {

bool lit(const TBitmap& b, int x, int y) {
  const std::uint8_t* p = b.ScanLine(y) + 4 * x;
  return p[0] + p[1] + p[2] > 60;
}

TEST(GLView, SphereLandsWhereTheScaleSays) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 620, 320);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 600, 300);
  if (view->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
  TSence s;
  s.Resize(600, 300);
  const float p[3] = {10, 0, 0};
  TOGLObject o = MakeObject(OBJ_SPHERE, 1, p);
  SetGeometry(o, OBJ_SPHERE, 16, 0, 0, 1.5f, 0);
  s.AddObject(o);
  for (float scale : {1.0f, 2.0f}) {
    s.scaleX = s.scaleY = s.scaleZ = scale;
    view->Render([&] { RenderScene(s); });
    const TBitmap& f = view->Frame();
    ASSERT_EQ(f.Width(), 600);
    const int cx = 300 + int(100 * scale);
    EXPECT_TRUE(lit(f, cx, 150)) << scale;
    EXPECT_FALSE(lit(f, cx - 40, 150)) << scale;
    EXPECT_FALSE(lit(f, cx + 40, 150)) << scale;
    EXPECT_FALSE(lit(f, 300, 150)) << scale;
  }
  // Up in the scene is up in the frame.
  s.scaleX = s.scaleY = s.scaleZ = 1;
  s.objects[0].points[0][0] = 0;
  s.objects[0].points[0][1] = 10;
  view->Render([&] { RenderScene(s); });
  EXPECT_TRUE(lit(view->Frame(), 300, 50));
  EXPECT_FALSE(lit(view->Frame(), 300, 250));
  TBitmap grabbed;
  view->Grab(grabbed);
  EXPECT_EQ(grabbed.Height(), 300);
}

// Spheres from a few pixels to most of the view cover the disc of their
// radius: every pixel well inside is drawn, none well outside (a sphere
// wound or scaled wrongly shows nothing or the wrong size).
TEST(GLView, SpheresCoverTheirDiscAtEverySize) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 420, 420);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 400, 400);
  if (view->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
  for (float radius : {0.4f, 1.5f, 3.5f, 15.0f}) {
    TSence s;
    s.Resize(400, 400);
    s.rotX = 20, s.rotY = 30;
    const float p[3] = {0, 0, 0};
    TOGLObject o = MakeObject(OBJ_SPHERE, 1, p);
    SetGeometry(o, OBJ_SPHERE, 25, 0, 0, radius, 0);
    o.color[0] = o.color[1] = o.color[2] = 1;
    s.AddObject(o);
    view->Render([&] { RenderScene(s); });
    const TBitmap& f = view->Frame();
    const float r_px = radius * PixelsPerUnit(s);
    int wrong = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) {
        const float d = std::hypot(x + 0.5f - 200, y + 0.5f - 200);
        const std::uint8_t* q = f.ScanLine(y) + 4 * x;
        const bool drawn = q[0] + q[1] + q[2] > 0;
        if ((d < r_px - 1.5f && !drawn) || (d > r_px + 1.5f && drawn)) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << "radius " << r_px << " px";
  }
}

// A cylinder is lit along its whole length under a directional light (one
// stack) and a light at a point (its stacks), and shows its inside through
// an open end.
TEST(GLView, CylindersFillTheirSideAndShowTheirInside) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 420, 420);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 400, 400);
  if (view->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
  const float from[6] = {-15, 0, 0, 15, 0, 0};
  TOGLObject o = MakeObject(OBJ_CYLINDER, 2, from);
  SetGeometry(o, OBJ_CYLINDER, 25, 0, 2, 2, 30);
  SetDirectionAngles(o, 0, 90, 90);  // axis -y: +z turns to x
  float dir[3];
  DrawnDirection(o, dir);
  ASSERT_NEAR(std::fabs(dir[0]), 1, 1e-5);
  const float sign = dir[0] > 0 ? 1.0f : -1.0f;
  o.points[0][0] = -15 * sign;
  for (float w : {0.0f, 1.0f}) {
    TSence s;
    s.Resize(400, 400);
    s.light.position[3] = w;
    s.AddObject(o);
    view->Render([&] { RenderScene(s); });
    const TBitmap& f = view->Frame();
    int lit_columns = 0;
    for (int x = 60; x < 340; ++x) lit_columns += lit(f, x, 200) ? 1 : 0;
    EXPECT_EQ(lit_columns, 280) << "light w " << w;
    EXPECT_FALSE(lit(f, 200, 200 - 30)) << "light w " << w;  // 20 px radius
    EXPECT_TRUE(lit(f, 200, 200 - 15)) << "light w " << w;
  }
  // Turned towards the eye, the near end's opening shows the far wall.
  TSence s;
  s.Resize(400, 400);
  s.rotY = 60;
  s.AddObject(o);
  view->Render([&] { RenderScene(s); });
  const float ends[2][3] = {{-15, 0, 0}, {15, 0, 0}};
  float a[3], b[3], px, py;
  ViewTransform(s, ends[0], a);
  ViewTransform(s, ends[1], b);
  EyeToPixel(s, a[2] > b[2] ? a : b, px, py);
  const std::uint8_t* q = view->Frame().ScanLine(int(py)) + 4 * int(px);
  EXPECT_GT(q[0] + q[1] + q[2], 0);
}

TEST(MainWindowPick, ClicksInPickingMode) {
  auto f = main_window();
  // Two spheres over one another: the lower list index wins though behind.
  const float back[3] = {0, 0, -20}, front[3] = {0, 0, 20};
  TOGLObject a = MakeObject(OBJ_SPHERE, 1, back), b = MakeObject(OBJ_SPHERE, 1, front);
  a.radius = b.radius = 3;
  f->scene.AddObject(a);
  f->scene.AddObject(b);
  seam::MouseClick(f->SpeedButton1, 5, 5);  // 选取
  ASSERT_TRUE(f->SelectMode);
  EXPECT_TRUE(f->SpeedButton1->Down);
  seam::MouseClick(f->View, 200, 150);
  EXPECT_TRUE(f->scene.objects[0].selected);
  EXPECT_FALSE(f->scene.objects[1].selected);
  seam::MouseClick(f->View, 5, 5);
  EXPECT_FALSE(f->scene.objects[0].selected);
  EXPECT_EQ(f->world->SelectedAtom, -1);
  // CH4 and a click place a methane where the click was.
  seam::MouseClick(f->SpeedButton1, 5, 5);  // 选取 off
  EXPECT_FALSE(f->SpeedButton1->Down);
  f->scene.ClearLists();
  place_methane(*f);
  ASSERT_EQ(f->world->MoleculeCount, 1);
  EXPECT_NEAR(f->world->Molecules[0].Rows[0].X, 0, 1e-4);
  // In picking mode a click on a hydrogen end picks the carbon's row and
  // marks the slot.
  ASSERT_TRUE(pick_hydrogen(*f, 0, 0));
  EXPECT_EQ(f->world->SelectedAtom, 0);
  EXPECT_EQ(f->world->SelectedMolecule, 0);
  int picked = 0;
  for (const BondSlot& h : f->world->Molecules[0].Rows[0].Slots) picked += h.Picked;
  EXPECT_EQ(picked, 1);
  // -CH3 on the picked end: two rows, the scene rebuilt, one more undo
  // step; F3 brings the methane back, F4 the ethane.
  seam::MouseClick(f->SpeedButton3, 5, 5);
  EXPECT_EQ(f->world->Molecules[0].RowCount, 2);
  EXPECT_EQ(f->scene.objects.size(), 15u);
  EXPECT_EQ(f->snapshots->Listing().size(), 2u);
  ASSERT_TRUE(f->snapshots->CanUndo());
  seam::PressKey(f.get(), VK_F3);  // 撤消
  EXPECT_EQ(f->world->Molecules[0].RowCount, 1);
  EXPECT_EQ(f->scene.objects.size(), 9u);
  EXPECT_GT(f->ChangeCount, 0);  // undone is still unsaved
  {
    // So closing asks, and 取消 keeps the window.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    seam::PressKey(f.get(), 'Q', ssCtrl);  // 退出
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_FALSE(f->Closed);
  }
  seam::PressKey(f.get(), VK_F4);  // 重做
  EXPECT_EQ(f->world->Molecules[0].RowCount, 2);
  {
    // 退出, 否 (drop the work): the window closes and takes its snapshots.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    seam::PressKey(f.get(), 'Q', ssCtrl);
    EXPECT_EQ(boxes.Count(), 1);
  }
}

}  // namespace
}  // namespace molecule::test
