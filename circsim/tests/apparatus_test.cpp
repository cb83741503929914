// The moving apparatus: rotors, the motor, the rod, the magnet drag, their
// EMF in the network and their drawing through the view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "circsim/engine/apparatus.h"
#include "circsim/engine/network.h"
#include "circsim/engine/view.h"
#include "circsim/model/placement.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/testing/clock.h"
#include "platform/win/clock.h"

namespace circsim::testing {
namespace {

constexpr double PI = std::numbers::pi;

class ApparatusTest : public CircuitTest {
protected:
  seam::ManualClock clock{0};
};

// The angle grows by rate x seconds x 0.8: 5 x 0.25 x 0.8 = 1.0. Each draw stamps the clock and
// the next one counts from there. Passing 2 pi drops the excess, so 6.2 + 0.4 gives 0 and not
// 0.317, whereas going below 0 adds 2 pi and keeps the remainder.
TEST_F(ApparatusTest, AcRotorTurnsByRateAndElapsedTime) {
  const int g = place_machine(w, T_AC_GENERATOR, 200, 200);
  w.jlfdj_last_clock[g] = 1000;
  clock.Set(1250);
  Draw_JLFDJ(w, g);  // rate 5, 250 ms
  EXPECT_NEAR(part(g).p2, 1.0, 1e-12);
  EXPECT_EQ(w.jlfdj_last_clock[g], 1250);

  part(g).p2 = 6.2;
  clock.Advance(100);  // +0.4: past 2 pi, set to 0
  Draw_JLFDJ(w, g);
  EXPECT_EQ(part(g).p2, 0);

  part(g).p4 = -11;
  clock.Advance(100);
  Draw_JLFDJ(w, g);
  EXPECT_NEAR(part(g).p2, 2 * std::numbers::pi - 0.88, 1e-12);  // backward: round below 0

  part(g).p4 = 0;
  clock.Advance(1000);
  Draw_JLFDJ(w, g);
  EXPECT_NEAR(part(g).p2, 2 * std::numbers::pi - 0.88, 1e-12);
}

// The last stamp is still 0, so the first draw counts the whole minute. The resulting 241 rad is
// set to 0 like a small overshoot, not reduced turn by turn.
TEST_F(ApparatusTest, TheFirstDrawAMinuteAfterStartSetsTheAngleToZero) {
  const int g = place_machine(w, T_AC_GENERATOR, 200, 200);
  part(g).p2 = 1.0;
  clock.Set(60000);
  Draw_JLFDJ(w, g);  // +240 rad
  EXPECT_EQ(part(g).p2, 0);
}

// The AC machine gives -rate / 2 x cos(angle). The DC machine uses the size of the cosine, so
// after half a turn it still gives -2.5 where the AC one gives 2.5. The branch holds the EMF with
// its sign reversed.
TEST_F(ApparatusTest, GeneratorEmfByAngle) {
  struct Case {
    int type;
    double angle, rate, emf;
  } cases[] = {{T_DC_GENERATOR, 0, 5, -2.5},      {T_DC_GENERATOR, PI / 2, 5, 0}, {T_DC_GENERATOR, PI, 5, -2.5},
               {T_DC_GENERATOR, 0, -5, 2.5},      {T_AC_GENERATOR, 0, 5, -2.5},   {T_AC_GENERATOR, PI, 5, 2.5},
               {T_AC_GENERATOR, 2 * PI, 5, -2.5}, {T_AC_GENERATOR, 1, 0, 0}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    const int g = place_machine(w, c.type, 0, 0);
    part(g).p2 = c.angle;
    part(g).p4 = c.rate;
    build_branches(w);
    EXPECT_NEAR(part(g).emf, c.emf, 1e-12) << c.type << " " << c.angle << " " << c.rate;
    EXPECT_NEAR(w.branch_tab[0].neg_emf, -c.emf, 1e-12);
    EXPECT_EQ(w.branch_tab[0].r, 1.0);
  }
}

// Speed is the current held between -10 and 10, and a step is 0.05 x speed: 25 gives speed 10 and
// a turn of 0.5. NaN comes out as -10, so the angle stays finite.
TEST_F(ApparatusTest, MotorTurnsWithItsCurrent) {
  struct Case {
    double current, speed, step;
  } cases[] = {{25, 10, 0.5},
               {-3, -3, -0.15},
               {std::numeric_limits<double>::quiet_NaN(), -10, -0.5},
               {0, 0, 0},
               {-40, -10, -0.5}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    const int m = place_machine(w, T_DC_MOTOR, 0, 0);
    part(m).i = c.current;
    part(m).p2 = 1;
    w.zlddj_last_clock[m] = clock_ms() - 100;
    Draw_ZLDDJ(w, m);
    EXPECT_EQ(part(m).p4, c.speed) << c.current;
    EXPECT_NEAR(part(m).p2, 1 + c.step, 1e-12) << c.current;
  }
}

// Thirty draws 10 ms apart cover 300 ms and give three steps of 0.5 x 0.05 = 0.025. The stamp may
// move only with a step: if each repaint renewed it, 100 ms would never pass and the motor would
// stand still.
TEST_F(ApparatusTest, MotorStepsAtMostOncePer100ms) {
  const int m = place_machine(w, T_DC_MOTOR, 0, 0);
  part(m).i = 0.5;
  w.zlddj_last_clock[m] = clock_ms();
  int steps = 0;
  double last = part(m).p2;
  for (int k = 0; k < 30; ++k) {  // repaints every 10 ms
    clock.Advance(10);
    Draw_ZLDDJ(w, m);
    if (part(m).p2 != last) {
      EXPECT_NEAR(part(m).p2 - last, 0.025, 1e-12);
      ++steps;
      last = part(m).p2;
    }
  }
  EXPECT_EQ(steps, 3);
}

// The step is not proportional to the speed: 1 and -0.5 both move the rod by one unit, 0.01 moves
// it by 0.005, and 100 is held to 20. A step past 236 puts the rod at 5, and one below 5 puts it
// at 236, with the excess dropped.
TEST_F(ApparatusTest, RodSlidesInStepsAndReentersAtTheOtherEnd) {
  struct Case {
    double v, p2_before, p2_after;
  } cases[] = {{1, 100, 101}, {0.01, 100, 100.005}, {100, 100, 120}, {-100, 100, 80},
               {2, 236, 5},   {-2, 5, 236},         {-0.5, 100, 99}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    const int r = add_part(T_ROD, 1);
    part(r).p4 = c.v;
    part(r).p2 = c.p2_before;
    w.rod_clock[r] = clock_ms() - 100;
    Draw_qiege_and_jinshugan(w, r);
    EXPECT_NEAR(part(r).p2, c.p2_after, 1e-12) << c.v << " " << c.p2_before;
    // Within 100 ms of that step it does not move again.
    const double now_at = part(r).p2;
    Draw_qiege_and_jinshugan(w, r);
    EXPECT_EQ(part(r).p2, now_at);
  }
}

// The EMF is -(p3 x p4 x p5) = -(0.5 x 2 x 0.2) = -0.2 V. The two 1 ohm parts of the loop turn it
// into 0.1 A, and p3 x i x p5 is then 0.01.
TEST_F(ApparatusTest, RodEmfDrivesItsLoop) {
  const int rod = add_part(T_ROD, 1);
  part(rod).p3 = 0.5;
  part(rod).p4 = 2;
  part(rod).p5 = 0.2;
  const int load = add_part(T_RESISTOR, 1);
  chain(rod, load);
  chain(load, rod);
  ASSERT_TRUE(solve());
  EXPECT_NEAR(part(rod).emf, -0.2, 1e-15);
  EXPECT_NEAR(std::fabs(part(rod).i), 0.1, 1e-12);
  EXPECT_NEAR(std::fabs(part(rod).p3 * part(rod).i * part(rod).p5), 0.01, 1e-12);
}

// The pulse is -0.005 x p3 x p4 x the change of p2: -0.005 x 3 x -2 x -10 = -0.3 V, which over the
// loop's 10 ohms gives -0.03 A.
TEST_F(ApparatusTest, MagnetDragInducesAPulseAndStopsAtItsEnds) {
  const int coil = add_part(T_COIL_MAGNET, 5);
  const int g = add_part(T_GALVANOMETER, 5);
  chain(coil, g);
  chain(g, coil);
  part(coil).p3 = 3;
  part(coil).p4 = -2;
  part(coil).p2 = 150;
  magnet_drag_move(w, coil, 10);  // down by 10: 150 -> 140
  EXPECT_EQ(part(coil).p2, 140);
  EXPECT_NEAR(part(coil).emf, -0.3, 1e-15);
  EXPECT_NEAR(part(g).i, -0.03, 1e-12);  // solved at once

  part(coil).p3 = 1;
  part(coil).p4 = 1;
  part(coil).p2 = 190;
  // A negative drag raises p2, which stops at 195. Just the 5 units really moved count, so the
  // pulse is -0.025 and not -0.05.
  magnet_drag_move(w, coil, -10);
  EXPECT_EQ(part(coil).p2, 195);
  EXPECT_NEAR(part(coil).emf, -0.025, 1e-15);
  magnet_drag_move(w, coil, -10);
  EXPECT_EQ(part(coil).emf, 0);  // no further movement, no pulse
  magnet_drag_move(w, coil, 200);
  EXPECT_EQ(part(coil).p2, 120);

  part(coil).x = 100;
  part(coil).y = 300;
  EXPECT_TRUE(magnet_hit(w, coil, 80, 300 - 100));
  EXPECT_FALSE(magnet_hit(w, coil, 80, 300 - 40));
  EXPECT_FALSE(magnet_hit(w, coil, 120, 300 - 100));
}

TEST(ViewMapping, TruncatesTowardZero) {
  EditorState ed;
  ed.view_zoom = 1.5;
  ed.view_dx = -30.4;
  ed.view_dy = 10.75;
  const View v(ed);
  // A position is model x zoom + offset, here -73 x 1.5 - 30.4; rounding down instead of cutting
  // would give -140.
  EXPECT_EQ(v.X(-73), -139);          // -139.9
  EXPECT_EQ(v.X(21), 1);              // 1.1
  EXPECT_EQ(v.Y(-7), 0);              // -0.25
  EXPECT_EQ(v.Y(3), 15);              // 15.25
  // -0.9 is cut to 0 before the mapping, which leaves -30.4. Mapped uncut it would be -31.75 and
  // land on -31.
  EXPECT_EQ(v.Pt(-0.9, 2.9).x, -30);  // turned points: whole units first
}

// Draws on a white bitmap with a zoom and offsets that are not whole numbers. Pixels are read back
// through the same View mapping, so a model point is looked up with the same rounding.
class ApparatusDrawing : public ApparatusTest {
protected:
  TBitmap canvas_bmp{600, 500};
  void SetUp() override {
    ApparatusTest::SetUp();
    canvas_bmp.Canvas->Brush->Color = clWhite;
    canvas_bmp.Canvas->FillRect(TRect{0, 0, 600, 500});
    w.editor.canvas = canvas_bmp.Canvas;
    w.editor.view_zoom = 1.5;
    w.editor.view_dx = 20.6;
    w.editor.view_dy = 5.5;
  }
  TColor at(double mx, double my) const {
    const View v(w.editor);
    return canvas_bmp.Canvas->Pixel(v.X(mx), v.Y(my));
  }
};

TEST_F(ApparatusDrawing, TerminalDiscsOnlyInPictureModeAndARedFrameWhenSelected) {
  const int g = place_machine(w, T_AC_GENERATOR, 150, 120);
  const FACT_TWO_OBJ& p = part(g);
  Draw_JLFDJ(w, g);
  EXPECT_EQ(at(p.x + 6, p.y + 67), clYellow);
  EXPECT_EQ(at(p.x - 13, p.y + 94), clYellow);
  EXPECT_NE(at(p.x - 83, p.y - 50), clRed);

  // Without this wipe the yellow discs of the first drawing would still be there for the next
  // check.
  canvas_bmp.Canvas->FillRect(TRect{0, 0, 600, 500});
  w.display_mode = 1;
  w.editor.sel_type = T_AC_GENERATOR;
  w.editor.sel_index = g;
  Draw_JLFDJ(w, g);
  EXPECT_NE(at(p.x + 6, p.y + 67), clYellow);
  const View v(w.editor);
  EXPECT_EQ(canvas_bmp.Canvas->Pixel(v.X(p.x - 83), v.Y(p.y - 50)), clRed);
  // A rectangle's right edge is exclusive, so the frame's last column lies one pixel inside it.
  EXPECT_EQ(canvas_bmp.Canvas->Pixel(v.X(p.x + 83) - 1, v.Y(p.y)), clRed);
}

TEST_F(ApparatusDrawing, EveryApparatusDrawsWithAndWithoutItsPictures) {
  place_machine(w, T_AC_GENERATOR, 150, 150);
  place_machine(w, T_DC_MOTOR, 350, 150);
  place_machine(w, T_DC_GENERATOR, 150, 300);
  const int rod = add_part(T_ROD, 1);
  part(rod).x = 200;
  part(rod).y = 250;
  part(rod).show_label = 3;
  part(rod).i = 0.5;
  part(rod).p3 = 1;
  part(rod).p4 = 2;
  part(rod).p5 = 1;
  part(rod).p2 = 50;
  const int coil = add_part(T_COIL_MAGNET, 1);
  part(coil).x = 100;
  part(coil).y = 250;
  part(coil).p2 = 150;
  for (int k = 0; k < two_obj_count(w); ++k) part(k).show_label = part(k).type == T_ROD ? 3 : 1;
  set_two_obj_terminals(w);
  draw_apparatus(w);
  // Something was drawn where the rod's current arrow stands.
  const double rod_x = part(rod).x - 135 + part(rod).p2 + 2;
  EXPECT_EQ(at(rod_x - 10, part(rod).y), clBlack);

  // With pictures of every apparatus slot (a plain 10 x 10 grey square).
  for (int slot = BMP_COIL_1; slot <= BMP_POLE_S; ++slot) {
    TBitmap* b = w.obj_bmp[slot].make();
    b->SetSize(10, 10);
    b->Canvas->Brush->Color = clGray;
    b->Canvas->FillRect(TRect{0, 0, 10, 10});
  }
  draw_apparatus(w);
  // The picture's corner stands at (x - 32, y - p2) = (68, 100), and two units further in is
  // inside the small square.
  EXPECT_EQ(at(part(coil).x - 32 + 2, part(coil).y - 150 + 2), clGray);  // the magnet picture
}

}  // namespace
}  // namespace circsim::testing
