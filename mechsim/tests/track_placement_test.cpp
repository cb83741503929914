// Dropping a body near plates, slopes and tracks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mechsim/editing/track_placement.h"
#include "mechsim/tests/model_world_fixture.h"

namespace mechsim {

namespace {
constexpr double kPi = std::numbers::pi;
}

class Placement : public WorldTest {};

// The body is dropped at 0.52, just above the top, and is lifted to touch it: 0.5 + 0.1 = 0.6.
TEST_F(Placement, SnapsOntoAPlateWithoutAsking) {
  add_box(0, SK_PLATE, 0, 0, 4, 1);  // top at 0.5
  S_OBJ& o = add_body(w, 1, 0.3, 0.5 + 0.2 * 0.1, 0.1);
  s_obj_TB_CT_position(w, ed, 1);
  EXPECT_DOUBLE_EQ(o.y0, 0.6);
  EXPECT_EQ(o.x0, 0.3);
  EXPECT_TRUE(track_questions.empty());

  // Below the top it goes under it.
  o.y = o.y0 = 0.45;
  // The centre is now below the top edge, so the body is put on that side: 0.5 - 0.1 = 0.4.
  s_obj_TB_CT_position(w, ed, 1);
  EXPECT_DOUBLE_EQ(o.y0, 0.4);
}

TEST_F(Placement, SnapsAgainstASlopeSide) {
  add_box(0, SK_SLOPE, 0, 0, 3, 3);  // left slope: side from (-2, -1) to (1, 2) at 45 degrees
  // The side lies on y = x + 1 and the drop point is about 0.07 from it, less than the radius, so
  // the body has to be pushed out.
  S_OBJ& o = add_body(w, 1, -0.55, 0.55, 0.1);
  s_obj_TB_CT_position(w, ed, 1);
  // Against the side, above it, at r x 1.0000001.
  const double dist = std::fabs(o.x0 - o.y0 + 1) / std::sqrt(2.0);
  EXPECT_NEAR(dist, 0.1 * 1.0000001, 1e-12);
  EXPECT_LT(o.x0, -0.5);
  EXPECT_TRUE(track_questions.empty());
}

// Choice 1 leaves the body where it was dropped, 2 sets it against the track on the side it was
// dropped on, and 3 puts its centre on the line.
TEST_F(Placement, StraightTrackAsksOnceAndAppliesTheChoice) {
  struct Case {
    int choice;
    double x1, y1, x2, y2;  // the track
    double bx, by;          // dropped at
    double ex, ey;          // expected initial position
  };
  // Share of the touching distance along x and y for a track at 45 degrees, about 0.0707: a body
  // dropped at (0.9, 1.1) ends near (0.929, 1.071).
  const double k = 0.1 * 1.0000001 / std::sqrt(2.0);
  const Case cases[] = {
      {1, -5, 0, 5, 0, 0.5, 0.12, 0.5, 0.12},
      {2, -5, 0, 5, 0, 0.5, 0.12, 0.5, 0.1},
      {2, -5, 0, 5, 0, 0.5, -0.12, 0.5, -0.1},
      {3, -5, 0, 5, 0, 0.5, 0.12, 0.5, 0.0},
      {2, 0, -5, 0, 5, -0.12, 1, -0.1, 1},
      {3, 0, -5, 0, 5, -0.12, 1, 0.0, 1},
      {2, -5, -5, 5, 5, 1.0 - 0.1, 1.0 + 0.1, 1.0 - k, 1.0 + k},
      {3, -5, -5, 5, 5, 1.0 - 0.1, 1.0 + 0.1, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    clear_all_obj(w);
    track_questions.clear();
    // The answer is set before the call because the question is asked and answered within it.
    track_answer = c.choice;
    ed.last_mouse_x = 40;
    add_track(0, c.x1, c.y1, c.x2, c.y2);
    add_track(1, c.x1, c.y1, c.x2, c.y2);  // a second near track is not asked about
    S_OBJ& o = add_body(w, 0, c.bx, c.by, 0.1);
    s_obj_TB_CT_position(w, ed, 0);
    EXPECT_EQ(track_questions.size(), 1u);
    // The question carries the last mouse x set above.
    EXPECT_EQ(track_questions[0], 40);
    EXPECT_NEAR(o.x0, c.ex, 1e-9) << "choice " << c.choice;
    EXPECT_NEAR(o.y0, c.ey, 1e-9) << "choice " << c.choice;
  }
}

// Choice 2 keeps a body inside or outside the circle, at 0.9 or 1.1 from the centre, and one
// exactly on the circle goes inside. The tolerance is fine enough to tell the slightly shortened
// inner distance from a plain R - r.
TEST_F(Placement, ArcChoices) {
  struct Case {
    int choice;
    double dist;    // dropped at this distance from the centre, at 45 degrees
    double expect;  // expected distance
  };
  const double R = 1.0, r = 0.1;
  const Case cases[] = {
      {2, 0.95, (R - r) * 0.999999999}, {2, 1.05, R + r}, {2, 1.0, R - r}, {3, 0.95, R}, {1, 0.95, 0.95},
  };
  for (const Case& c : cases) {
    clear_all_obj(w);
    track_questions.clear();
    track_answer = c.choice;
    add_arc(0, 0, 0, R, 0, kPi / 2);
    const double a = kPi / 4;
    S_OBJ& o = add_body(w, 0, c.dist * std::cos(a), c.dist * std::sin(a), r);
    s_obj_TB_CT_position(w, ed, 0);
    EXPECT_EQ(track_questions.size(), 1u);
    EXPECT_NEAR(std::hypot(o.x0, o.y0), c.expect, 1e-12) << c.choice << " at " << c.dist;
    // The body moves along its radius, so its angle stays at 45 degrees.
    EXPECT_NEAR(std::atan2(o.y0, o.x0), a, 1e-12);
  }
}

TEST_F(Placement, FarBodiesAndOtherKindsAreLeftAlone) {
  add_track(0, -5, 0, 5, 0);
  add_arc(0, 0, 0, 1.0, 0, 2 * kPi);
  add_box(0, SK_PLATE, 20, 0, 4, 1);
  S_OBJ& far = add_body(w, 1, 3, 0.16, 0.1);  // beyond 1.5 r from the track line
  s_obj_TB_CT_position(w, ed, 1);
  EXPECT_EQ(far.x0, 3);
  EXPECT_EQ(far.y0, 0.16);

  // The slider is only 0.05 from the track line, near enough for a ball to be asked about, so its
  // kind is what keeps it in place.
  S_OBJ& slider = add_box(2, SK_SLIDER, 0, 0.05, 0.5, 0.2);
  s_obj_TB_CT_position(w, ed, 2);
  EXPECT_EQ(slider.y0, 0.05);
  EXPECT_TRUE(track_questions.empty());
}

}  // namespace mechsim
