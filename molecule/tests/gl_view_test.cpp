// The GL view and the main window's picking, drawn with Mesa under Xvfb
// (skipped where no GL context can be made, as on the offscreen platform).
#include <gtest/gtest.h>

#include <memory>

#include "molecule/engine/templates.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/render/renderer.h"
#include "molecule/scene/builders.h"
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

TEST(MainWindowPick, ClicksInPickingMode) {
  auto* f = new TForm1(nullptr);
  f->View->Align = alNone;
  f->View->SetBounds(0, 0, 400, 300);
  f->fit_view();
  // Two spheres over one another: the lower list index wins though behind.
  const float back[3] = {0, 0, -20}, front[3] = {0, 0, 20};
  TOGLObject a = MakeObject(OBJ_SPHERE, 1, back), b = MakeObject(OBJ_SPHERE, 1, front);
  a.radius = b.radius = 3;
  f->scene.AddObject(a);
  f->scene.AddObject(b);
  f->SpeedButton1Click(nullptr);
  ASSERT_TRUE(f->SelectMode);
  f->ViewMouseDown(nullptr, mbLeft, TShiftState(), 200, 150);
  EXPECT_TRUE(f->scene.objects[0].selected);
  EXPECT_FALSE(f->scene.objects[1].selected);
  f->ViewMouseDown(nullptr, mbLeft, TShiftState(), 5, 5);
  EXPECT_FALSE(f->scene.objects[0].selected);
  EXPECT_EQ(f->world->SelectedAtom, -1);
  // A methane placed by a click, then its hydrogen end picked.
  f->SpeedButton1Click(nullptr);
  f->PlaceMethaneArmed = true;
  f->ViewMouseDown(nullptr, mbLeft, TShiftState(), 200, 150);
  ASSERT_EQ(f->world->MoleculeCount, 1);
  EXPECT_NEAR(f->world->Molecules[0].Rows[0].X, 0, 1e-4);
  f->SpeedButton1Click(nullptr);
  const BondSlot& h = f->world->Molecules[0].Rows[0].Slots[1];
  ASSERT_EQ(h.Kind, KIND_H);
  float eye[3], px, py;
  const float hp[3] = {h.NeighbourX, h.NeighbourY, h.NeighbourZ};
  ViewTransform(f->scene, hp, eye);
  EyeToPixel(f->scene, eye, px, py);
  f->ViewMouseDown(nullptr, mbLeft, TShiftState(), int(px), int(py));
  EXPECT_EQ(f->world->SelectedAtom, 0);
  EXPECT_EQ(f->world->SelectedMolecule, 0);
  EXPECT_TRUE(f->AttachArmed);
  EXPECT_EQ(f->world->Molecules[0].Rows[0].Slots[1].Picked, 1);
  // A methyl on the picked end: two rows, the scene rebuilt, one more undo
  // step; undo brings the methane back, redo the ethane.
  f->group_tool(1);
  EXPECT_EQ(f->world->Molecules[0].RowCount, 2);
  EXPECT_EQ(f->scene.objects.size(), 15u);
  EXPECT_EQ(f->snapshots->Listing().size(), 2u);
  ASSERT_TRUE(f->snapshots->CanUndo());
  f->N109Click(nullptr);
  EXPECT_EQ(f->world->Molecules[0].RowCount, 1);
  EXPECT_EQ(f->scene.objects.size(), 9u);
  EXPECT_EQ(f->ChangeCount, 0);
  f->N63Click(nullptr);
  EXPECT_EQ(f->world->Molecules[0].RowCount, 2);
  f->FormClose(nullptr, *std::make_unique<TCloseAction>(caFree));
  delete f;
}

}  // namespace
}  // namespace molecule::test
