// A ball dropped against an arc track (inside its circle or outside it) or
// against a slope's slanting side, placed there 紧贴在轨道上, rests and rolls on
// it from the first step: the arc's static friction holds it, without
// friction it runs along the arc keeping its distance from the centre, and
// down a slope's side it slides at g sin(angle).
#include <cmath>
#include <ostream>

#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/track_dialogs.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class RestingOnTracksTest : public ObjectDialogsTest {
protected:
  // 实验设置: 考虑重力作用 ticked, g = 10.
  void gravity() {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      seam::ActivateWindow(&d);
      if (!d.CheckBox2->Checked) seam::MouseClick(d.CheckBox2, 5, 5);
      retype(d.Edit6, "10");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(w->use_gravity, 1);
  }
  // A ball placed at (x, y), dragged to (tx, ty) and dropped there, each
  // question 位置设定 answered 紧贴在轨道上; how many questions were asked.
  int drop_ball(int x, int y, int tx, int ty) {
    {
      seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
      place_ball(x, y);
    }
    click(850, 50);  // nothing selected
    seam::ModalDriver user([](TForm& form) {
      auto& q = dynamic_cast<TForm38&>(form);
      seam::MouseClick(q.RadioButton2, 5, 5);  // 紧贴在轨道上
      seam::MouseClick(q.BitBtn1, 5, 5);
    });
    drag(x, y, tx, ty);
    return user.Count();
  }
  void run_for(double seconds) {
    f->SpeedButton1->Click();  // 运行
    for (int i = 0; i < 4000 && w->sim_time < seconds; ++i) Timing(*w);
    ASSERT_GE(w->sim_time, seconds);
  }
};

// An arc of 150 pixels about (450, 250) with its angles and friction typed
// into 圆弧型轨道设置, and a ball dropped at (dx, dy) pixels from its centre.
struct ArcCase {
  const char *start, *end, *mu_static;
  int dx, dy;
  bool held;
};
void PrintTo(const ArcCase& c, std::ostream* os) {
  *os << c.start << "-" << c.end << " deg, static " << c.mu_static << ", dropped at " << c.dx << "," << c.dy;
}

class BallOnArcTest : public RestingOnTracksTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(BallOnArcTest, APlacedBallIsHeldByTheArcsFrictionOrRunsAlongIt) {
  const ArcCase& c = GetParam();
  gravity();
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm21&>(form);
      retype(d.Edit5, c.start);
      retype(d.Edit6, c.end);
      retype(d.Edit8, "0");
      retype(d.Edit9, c.mu_static);
      press_ok(d);
    });
    tool(15);
    click(450, 250);
    click(600, 250);
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_EQ(drop_ball(300, 100, 450 + c.dx, 250 + c.dy), 1);
  const CT_OBJ& arc = w->ct_tab[0];
  const S_OBJ& o = w->s_obj_tab[0];
  const double placed = std::hypot(o.x0 - arc.cx, o.y0 - arc.cy);
  const bool inside = placed < arc.radius;
  ASSERT_NEAR(placed, inside ? arc.radius - o.r : arc.radius + o.r, 1e-6);

  run_for(1);
  if (c.held) {
    EXPECT_EQ(o.x, o.x0);
    EXPECT_EQ(o.y, o.y0);
    EXPECT_LT(std::hypot(o.vx, o.vy), 1e-9);
  } else {
    // On the arc the whole way, the speed that of the height lost.
    EXPECT_NEAR(std::hypot(o.x - arc.cx, o.y - arc.cy), placed, 1e-6);
    EXPECT_GT(o.y0 - o.y, 0.1);
    EXPECT_NEAR(o.vx * o.vx + o.vy * o.vy, 2 * 10 * (o.y0 - o.y), 0.01 * 2 * 10 * (o.y0 - o.y));
  }
  f->SpeedButton2->Click();  // 停止
}

// Inside the lower half (a bowl) and outside the upper half (a hump), about
// 32 degrees from the lowest or highest point: tan 32° = 0.62. The right half
// given from -90 to 90 degrees holds the ball in its lower quarter, below 0
// degrees, as the lower half does.
INSTANTIATE_TEST_SUITE_P(
    Cases, BallOnArcTest,
    ::testing::Values(ArcCase{"180", "360", "0.8", 75, 120, true}, ArcCase{"180", "360", "0", 75, 120, false},
                      ArcCase{"0", "180", "0.8", 75, -140, true}, ArcCase{"0", "180", "0", 75, -140, false},
                      ArcCase{"-90", "90", "0.8", 75, 120, true}, ArcCase{"-90", "90", "0", 75, 120, false}));

// A slope of 30 degrees, too heavy to be moved; a ball dropped just above its
// side is put against it without a question and slides down it at g sin 30°
// (a slope's friction is the sliders'), keeping its distance from the side.
TEST_F(RestingOnTracksTest, ABallPutAgainstASlopesSideSlidesDownItAtGSinTheAngle) {
  gravity();
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit1, "1e6");  // 质量 M
      retype(d.Edit24, "30");  // 倾斜角度
      press_ok(d);
    });
    tool(1, 4);
    click(400, 400);
    ASSERT_EQ(user.Count(), 1);
  }
  TrackSegment side;
  ASSERT_TRUE(edge_segment(*w, 0, side));
  const double mx = (side.x1 + side.x2) / 2, my = (side.y1 + side.y2) / 2;
  const int px = int(w->origin_x + mx / w->metres_per_pixel), py = int(w->origin_y - my / w->metres_per_pixel);
  EXPECT_EQ(drop_ball(100, 100, px, py - 8), 0);
  const S_OBJ& o = w->s_obj_tab[1];
  ASSERT_NEAR(line_distance(side.line, o.x0, o.y0), -o.r, 1e-6) << "against the side, above it";

  run_for(1);
  const double t = w->sim_time, th = side.line.angle;
  const double down = -((o.x - o.x0) * std::cos(th) + (o.y - o.y0) * std::sin(th));
  EXPECT_NEAR(down, 10 * std::sin(th) * t * t / 2, 0.005);
  EXPECT_NEAR(std::fabs(line_distance(side.line, o.x, o.y)), o.r, 1e-6);
  f->SpeedButton2->Click();  // 停止
}

}  // namespace
}  // namespace mechsim
