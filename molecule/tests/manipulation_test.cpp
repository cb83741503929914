// Molecule dragging and the special rotation: on the scene records alone,
// and through the main window's buttons, bar and mouse handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "molecule/mainwindow/main_form.h"
#include "molecule/scene/builders.h"
#include "molecule/scene/manipulation.h"
#include "molecule/tests/molecule_fixture.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// An ethane (C1AAA with its methyl C1AAB) as molecule 0.
void ethane(World& w) {
  methane(w);
  ASSERT_TRUE(build(w, 0, 0, 0, 1));
}

// Every position of a molecule's tables: rows, then each slot end.
std::vector<Point3> positions(const Molecule& m) {
  std::vector<Point3> out;
  for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
    out.push_back(pos(m.Rows[r]));
    for (const BondSlot& s : m.Rows[r].Slots)
      if (s.Kind) out.push_back(end_pos(s));
  }
  return out;
}

int marked(const TSence& s) {
  int n = 0;
  for (const TOGLObject& o : s.objects) n += o.inBranch;
  return n;
}

TEST(SpecialRotation, OnlySingleBondsOutsideRingsTurnAndAHydrogenBondMarksOnlyTheHydrogen) {
  auto w = fresh_world();
  ethane(*w);
  ViewSettings v;
  TSence s;
  StructureTable t;
  RebuildScene(*w, t, v, s);
  Molecule& m = w->Molecules[0];

  const int h = first_h(m.Rows[0]);
  ASSERT_GE(h, 0);
  ASSERT_TRUE(StartSpecialRotation(*w, 0, 0, h, s));
  EXPECT_TRUE(RotationAxisOn(s));
  ASSERT_EQ(marked(s), 1);
  for (const TOGLObject& o : s.objects) {
    if (o.inBranch) { EXPECT_EQ(o.Name(), str(m.Rows[0].Slots[h].NeighbourName)); }
  }
  const std::vector<Point3> before = positions(m);
  TurnBranch(s, 1.0f);
  StoreScenePositions(*w, t, v, s);
  const std::vector<Point3> after = positions(m);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_LT(dist(before[i], after[i]), 1e-3) << i;

  // A double bond and a ring bond start nothing and change nothing.
  TSence fresh;
  RebuildScene(*w, t, v, fresh);
  m.Rows[0].Slots[0].Order = 2;
  EXPECT_FALSE(StartSpecialRotation(*w, 0, 0, 0, fresh));
  m.Rows[0].Slots[0].Order = 1;
  m.Rows[0].Slots[0].BondName[6] = '*';
  EXPECT_FALSE(StartSpecialRotation(*w, 0, 0, 0, fresh));
  EXPECT_FALSE(RotationAxisOn(fresh));
  EXPECT_EQ(marked(fresh), 0);
}

// A phenyl turned about its bond to a methyl carbon: the ring turns, the
// methyl side stays where it was, although the walk meets the ring twice.
TEST(SpecialRotation, ARingInTheBranchTurnsAndTheFixedSideStays) {
  auto w = fresh_world();
  methane(*w);
  ASSERT_TRUE(build(*w, 0, 0, 0, 8));
  Molecule& m = w->Molecules[0];
  const std::string c = str(m.Rows[0].Name);
  int ipso = -1, back = -1;
  for (int r = 1; r < rows_in_use(m.RowCount) && ipso < 0; ++r)
    for (int k = 0; k < 4; ++k)
      if (str(m.Rows[r].Slots[k].NeighbourName) == c) ipso = r, back = k;
  ASSERT_GE(ipso, 0);
  ViewSettings v;
  TSence s;
  StructureTable t;
  RebuildScene(*w, t, v, s);
  const Point3 c_before = pos(m.Rows[0]);
  std::vector<Point3> fixed_ends;
  for (const BondSlot& sl : m.Rows[0].Slots) fixed_ends.push_back(end_pos(sl));
  const std::vector<Point3> before = positions(m);
  ASSERT_TRUE(StartSpecialRotation(*w, 0, ipso, back, s));
  TurnBranch(s, float(90 / RAD));
  StoreScenePositions(*w, t, v, s);
  EXPECT_LT(dist(pos(m.Rows[0]), c_before), 1e-4);
  for (int k = 0; k < 4; ++k) {
    if (str(m.Rows[0].Slots[k].NeighbourName)[0] == 'H') {
      EXPECT_LT(dist(end_pos(m.Rows[0].Slots[k]), fixed_ends[k]), 1e-4);
    }
  }
  const std::vector<Point3> after = positions(m);
  int moved = 0;
  for (std::size_t i = 0; i < before.size(); ++i) moved += dist(before[i], after[i]) > 1;
  EXPECT_GE(moved, 8) << "four ring carbons off the axis and their hydrogens turn";
  EXPECT_SOUND(m);
}

// The window at test size with an ethane built from the templates, and
// picking on (选取).
struct Window {
  std::unique_ptr<TForm1> f = main_window();
  Window() {
    build_ethane(*f);
    if (!f->SelectMode) seam::MouseClick(f->SpeedButton1, 5, 5);
    idle(*f);  // the drag and turn buttons follow picking mode
  }
  // The view pixel of a scene point.
  void pixel(const float p[3], int& x, int& y) const {
    float eye[3], px = 0, py = 0;
    ViewTransform(f->scene, p, eye);
    EyeToPixel(f->scene, eye, px, py);
    x = int(px + 0.5f), y = int(py + 0.5f);
  }
  const TOGLObject* object(const std::string& name, int kind) const {
    for (const TOGLObject& o : f->scene.objects)
      if (o.kind == kind && o.Name() == name) return &o;
    return nullptr;
  }
  // The view shows the slot's neighbour (a hydrogen) where the tables have it.
  void expect_shown_at(const BondSlot& slot, const Point3& at) const {
    const TOGLObject* sphere = object(str(slot.NeighbourName), OBJ_SPHERE);
    ASSERT_NE(sphere, nullptr);
    EXPECT_LT(dist(Point3{sphere->points[0][0], sphere->points[0][1], sphere->points[0][2]}, at), 1e-3)
        << "the view shows the hydrogen where the tables have it";
  }
  void press(int x, int y) { seam::MousePress(f->View, x, y); }
  void release(int x, int y) { seam::MouseRelease(f->View, x, y); }
  // 旋转, a click on the middle of the C-C bond, and the angle bar taken to
  // `position`: row 0's hydrogens turned about the bond.
  void turn_about_cc(int position) {
    seam::MouseClick(f->SpeedButtonTurn, 5, 5);  // 旋转
    const Atom& c1 = f->world->Molecules[0].Rows[0];
    const TOGLObject* bond = object(str(c1.Slots[0].BondName), OBJ_CYLINDER);
    ASSERT_NE(bond, nullptr);
    const float mid[3] = {(bond->points[0][0] + bond->points[1][0]) / 2, (bond->points[0][1] + bond->points[1][1]) / 2,
                          (bond->points[0][2] + bond->points[1][2]) / 2};
    int x = 0, y = 0;
    pixel(mid, x, y);
    press(x, y);
    release(x, y);
    ASSERT_TRUE(f->ScrollBar1->Visible) << "picking the C-C bond starts the rotation";
    f->ScrollBar1->Position = position;
    idle(*f);
  }
};

TEST(MoleculeDrag, TheWholeMoleculeMovesInTheTablesByThePointersTravel) {
  Window win;
  const Molecule& m = win.f->world->Molecules[0];
  const std::vector<Point3> before = positions(m);
  const TOGLObject* c = win.object(str(m.Rows[0].Name), OBJ_SPHERE);
  ASSERT_NE(c, nullptr);
  int x = 0, y = 0;
  win.pixel(c->points[0], x, y);
  ASSERT_TRUE(win.f->SpeedButton14->Enabled);
  seam::MouseClick(win.f->SpeedButton14, 5, 5);  // 分子拖动
  ASSERT_TRUE(win.f->SpeedButton14->Down);
  win.press(x, y);
  ASSERT_TRUE(win.f->BranchDragActive);
  seam::MouseMove(win.f->View, x + 50, y - 30);  // 5 right, 3 up
  win.release(x + 50, y - 30);
  EXPECT_FALSE(win.f->BranchDragActive);
  const std::vector<Point3> after = positions(m);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(after[i].x - before[i].x, 5, 1e-3) << i;
    EXPECT_NEAR(after[i].y - before[i].y, 3, 1e-3) << i;
    EXPECT_NEAR(after[i].z, before[i].z, 1e-4) << i;
  }
  for (int r = 0; r < rows_in_use(m.RowCount); ++r)
    for (const BondSlot& s : m.Rows[r].Slots)
      if (s.Kind) { EXPECT_NEAR(std::sqrt(s.DirX * s.DirX + s.DirY * s.DirY + s.DirZ * s.DirZ), 1, 1e-5); }
  EXPECT_SOUND(m);
}

TEST(SpecialRotation, TheBarTurnsTheBranchAndWrapsFrom360To1) {
  Window win;
  TForm1& f = *win.f;
  const Molecule& m = f.world->Molecules[0];
  const Atom& c1 = m.Rows[0];
  const int h = first_h(c1);
  const Point3 h_before = end_pos(c1.Slots[h]), c1_before = pos(c1), c2_before = pos(m.Rows[1]);
  const Point3 far_h_before = end_pos(m.Rows[1].Slots[first_h(m.Rows[1])]);

  seam::MouseClick(f.SpeedButtonTurn, 5, 5);  // 旋转
  ASSERT_TRUE(f.SpeedButtonTurn->Down);
  const TOGLObject* bond = win.object(str(c1.Slots[0].BondName), OBJ_CYLINDER);
  ASSERT_NE(bond, nullptr);
  const float mid[3] = {(bond->points[0][0] + bond->points[1][0]) / 2, (bond->points[0][1] + bond->points[1][1]) / 2,
                        (bond->points[0][2] + bond->points[1][2]) / 2};
  int x = 0, y = 0;
  win.pixel(mid, x, y);
  win.press(x, y);
  win.release(x, y);
  ASSERT_TRUE(f.ScrollBar1->Visible) << "picking the C-C bond starts the rotation";

  f.ScrollBar1->Position = 359;
  EXPECT_EQ(f.Label3->Caption, "359.0°");
  f.ScrollBar1->Position = 360;  // goes on from 1: two degrees more
  EXPECT_EQ(f.ScrollBar1->Position, 1);
  EXPECT_EQ(f.TurnAngle, 1);
  EXPECT_EQ(f.Label3->Caption, "1.0°");

  seam::MouseClick(f.SpeedButtonTurn, 5, 5);  // the end: positions stored, the bar hidden
  EXPECT_FALSE(f.SpeedButtonTurn->Down);
  EXPECT_FALSE(f.ScrollBar1->Visible);
  EXPECT_FALSE(RotationAxisOn(f.scene));
  const Point3 h_after = end_pos(c1.Slots[h]);
  EXPECT_NEAR(dihedral_deg(h_before, c2_before, c1_before, h_after), 1.0, 0.05);
  EXPECT_NEAR(dist(h_after, pos(c1)), 10.7, 1e-3);
  EXPECT_LT(dist(pos(c1), c1_before), 1e-4);
  EXPECT_LT(dist(pos(m.Rows[1]), c2_before), 1e-4);
  EXPECT_LT(dist(end_pos(m.Rows[1].Slots[first_h(m.Rows[1])]), far_h_before), 1e-4);
  EXPECT_SOUND(m);
}

// The bar moved as the user moves it: clicks on its lower arrow turn the
// branch a degree each, and the label reads the angle.
TEST(SpecialRotation, ClicksOnTheBarsArrowTurnTheBranchADegreeEach) {
  Window win;
  TForm1& f = *win.f;
  const Molecule& m = f.world->Molecules[0];
  const Atom& c1 = m.Rows[0];
  const int h = first_h(c1);
  const Point3 h_before = end_pos(c1.Slots[h]), c1_before = pos(c1), c2_before = pos(m.Rows[1]);
  seam::MouseClick(f.SpeedButtonTurn, 5, 5);  // 旋转
  const TOGLObject* bond = win.object(str(c1.Slots[0].BondName), OBJ_CYLINDER);
  ASSERT_NE(bond, nullptr);
  const float mid[3] = {(bond->points[0][0] + bond->points[1][0]) / 2, (bond->points[0][1] + bond->points[1][1]) / 2,
                        (bond->points[0][2] + bond->points[1][2]) / 2};
  int x = 0, y = 0;
  win.pixel(mid, x, y);
  win.press(x, y);
  win.release(x, y);
  ASSERT_TRUE(f.ScrollBar1->Visible);
  // The label above the bar shows from the first step on, so the arrow's
  // place is taken again each time.
  for (int i = 0; i < 30; ++i) seam::MouseClick(f.ScrollBar1, f.ScrollBar1->Width / 2, f.ScrollBar1->Height - 3);
  EXPECT_EQ(f.ScrollBar1->Position, 30);
  EXPECT_EQ(f.Label3->Caption, "30.0°");
  EXPECT_TRUE(f.Label3->Visible);
  seam::MouseClick(f.SpeedButtonTurn, 5, 5);  // the end: positions stored
  EXPECT_FALSE(f.ScrollBar1->Visible);
  const Point3 h_after = end_pos(c1.Slots[h]);
  EXPECT_NEAR(std::fabs(dihedral_deg(h_before, c2_before, c1_before, h_after)), 30.0, 0.05);
  EXPECT_SOUND(m);
}

// The angle bar stands over the view's right edge: the view keeps its width
// when a rotation starts and ends, so the molecule stays where it was drawn
// instead of jumping sideways with the bar.
TEST(SpecialRotation, TheAngleBarLeavesTheViewAndTheMoleculeWhereTheyWere) {
  Window win;
  TForm1& f = *win.f;
  f.View->Align = alClient;  // laid out as the program lays it
  idle(f);
  const Molecule& m = f.world->Molecules[0];
  const int width = f.View->Width;
  const TOGLObject* far_c = win.object(str(m.Rows[1].Name), OBJ_SPHERE);
  ASSERT_NE(far_c, nullptr);
  int cx = 0, cy = 0;
  win.pixel(far_c->points[0], cx, cy);

  seam::MouseClick(f.SpeedButtonTurn, 5, 5);  // 旋转
  const TOGLObject* bond = win.object(str(m.Rows[0].Slots[0].BondName), OBJ_CYLINDER);
  ASSERT_NE(bond, nullptr);
  const float mid[3] = {(bond->points[0][0] + bond->points[1][0]) / 2, (bond->points[0][1] + bond->points[1][1]) / 2,
                        (bond->points[0][2] + bond->points[1][2]) / 2};
  int x = 0, y = 0;
  win.pixel(mid, x, y);
  win.press(x, y);
  win.release(x, y);
  ASSERT_TRUE(f.ScrollBar1->Visible);
  idle(f);
  EXPECT_EQ(f.View->Width, width) << "the bar takes no width from the view";
  const TRect bar = f.RotationPanel->BoundsRect;
  EXPECT_EQ(bar.Right, f.View->Left + f.View->Width) << "the bar stands at the view's right edge";
  EXPECT_GT(bar.Left, f.View->Left);
  EXPECT_EQ(bar.Top, f.View->Top);
  EXPECT_EQ(bar.Bottom, f.View->Top + f.View->Height);
  far_c = win.object(str(m.Rows[1].Name), OBJ_SPHERE);
  ASSERT_NE(far_c, nullptr);
  int cx2 = 0, cy2 = 0;
  win.pixel(far_c->points[0], cx2, cy2);
  EXPECT_EQ(cx2, cx);
  EXPECT_EQ(cy2, cy);

  seam::MouseClick(f.SpeedButtonTurn, 5, 5);  // the end
  idle(f);
  EXPECT_FALSE(f.RotationPanel->Visible);
  EXPECT_EQ(f.View->Width, width);
}

// The window resized while a branch is being turned (maximised, say) keeps
// the turn shown and ends the rotation, as a model style chosen then does,
// instead of drawing the branch back where it was under a bar that goes on
// counting degrees and turns nothing.
TEST(SpecialRotation, ResizingTheWindowKeepsTheTurnAndEndsTheRotation) {
  Window win;
  TForm1& f = *win.f;
  const Molecule& m = f.world->Molecules[0];
  const Atom& c1 = m.Rows[0];
  const int h = first_h(c1);
  const Point3 h_before = end_pos(c1.Slots[h]), c1_before = pos(c1), c2_before = pos(m.Rows[1]);
  win.turn_about_cc(60);
  if (HasFatalFailure()) return;

  f.SetBounds(f.Left, f.Top, f.Width + 120, f.Height + 80);  // the window made larger
  f.DispatchResize();                                        // what the toolkit tells a shown window of it
  idle(f);
  EXPECT_FALSE(f.ScrollBar1->Visible);
  EXPECT_FALSE(f.SpeedButtonTurn->Down);
  const Point3 h_after = end_pos(c1.Slots[h]);
  EXPECT_NEAR(std::fabs(dihedral_deg(h_before, c2_before, c1_before, h_after)), 60.0, 0.05) << "the turn is kept";
  win.expect_shown_at(c1.Slots[h], h_after);
  EXPECT_SOUND(m);
}

// Leaving picking mode by another way than 选取 while a branch is being
// turned (a template, a spin, 恢复初始状态), or a group's button, keeps the
// turn shown and ends the rotation: the tables take the turn, so the undo
// step and the saved document hold what the view shows, and no angle bar is
// left turning nothing.
TEST(SpecialRotation, ATemplateSpinResetOrGroupButtonKeepsTheTurnAndEndsTheRotation) {
  static const struct {
    const char* what;
    const char* name;  // a button, or the menu item 恢复初始状态
  } cases[] = {{"CH4", "SpeedButton2"},
               {"苯环", "SpeedButton6"},
               {"绕Y", "SpeedButton18"},
               {"-CH3", "SpeedButton3"},
               {"恢复初始状态", "N62"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seam::MessageBoxResponder boxes;
    Window win;
    TForm1& f = *win.f;
    const Molecule& m = f.world->Molecules[0];
    const Atom& c1 = m.Rows[0];
    const int h = first_h(c1);
    const Point3 h_before = end_pos(c1.Slots[h]), c1_before = pos(c1), c2_before = pos(m.Rows[1]);
    win.turn_about_cc(60);
    if (HasFatalFailure()) return;

    if (std::string(c.name) == "N62") {
      seam::ChooseMenuItem(menu(f, c.name));
    } else {
      auto* button = dynamic_cast<TControl*>(f.FindComponent(c.name));
      ASSERT_NE(button, nullptr);
      seam::MouseClick(button, 5, 5);
    }
    seam::ChooseMenuItem(menu(f, "N65"));  // 停止: the spin's turns of the view are not the point here
    idle(f);
    EXPECT_FALSE(f.ScrollBar1->Visible);
    EXPECT_FALSE(f.SpeedButtonTurn->Down);
    // The group's button centres the molecules: the turn is read with the
    // hydrogen taken back by the carbon's shift.
    const Point3 h_after = end_pos(c1.Slots[h]), c1_after = pos(c1);
    const Point3 h_back{h_after.x - c1_after.x + c1_before.x, h_after.y - c1_after.y + c1_before.y,
                        h_after.z - c1_after.z + c1_before.z};
    EXPECT_NEAR(std::fabs(dihedral_deg(h_before, c2_before, c1_before, h_back)), 60.0, 0.05)
        << "the tables hold the turn";
    win.expect_shown_at(c1.Slots[h], h_after);
    EXPECT_SOUND(m);
  }
}

// A document saved while a branch is being turned holds the turn the view
// shows: opened again, the hydrogens stand where they were turned to.
TEST(SpecialRotation, ADocumentSavedDuringARotationHoldsTheTurnShown) {
  ProgramCopy folder("turnsave");
  seam::MessageBoxResponder boxes;
  Window win;
  TForm1& f = *win.f;
  const Molecule& m = f.world->Molecules[0];
  const Atom& c1 = m.Rows[0];
  const int h = first_h(c1);
  const Point3 h_before = end_pos(c1.Slots[h]), c1_before = pos(c1), c2_before = pos(m.Rows[1]);
  win.turn_about_cc(60);
  if (HasFatalFailure()) return;

  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("3dmode/转动.mzd"));
  seam::ChooseMenuItem(menu(f, "N5"));  // 另存为
  ASSERT_TRUE(fs::exists(folder.on_disk("3dmode/转动.mzd")));

  auto again = main_window();
  ASSERT_TRUE(again->ReadDocument(folder.at("3dmode/转动.mzd")));
  const Atom& opened = again->world->Molecules[0].Rows[0];
  EXPECT_NEAR(std::fabs(dihedral_deg(h_before, c2_before, c1_before, end_pos(opened.Slots[h]))), 60.0, 0.05);
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace molecule::test
