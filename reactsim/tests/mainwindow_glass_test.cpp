// Drops and streams into every kind of glass, as the user works them during a
// run: a dropper filled from one glass and carried over another (also at
// double zoom, and turned over under a test tube turned over), a separating
// funnel's and a burette's portion and stream, and water poured from a tilted
// beaker into the glass under its spout, through a funnel standing in a flask
// or down a slanted rod into the glass its tip stands in. Each glass keeps the
// window its mouth catches in, a measuring cylinder's lying left of its
// centre.
#include <cstddef>

#include "platform/testing/input.h"
#include "reactsim/engine/flow.h"
#include "reactsim/tests/tool_panels_fixture.h"

namespace reactsim::test {
namespace {

// A dropper filled from a beaker during the run and carried over the mouth
// of each kind of glass that takes drops lets its drop fall into that glass:
// a test tube, a conical flask, a round-bottom flask, a measuring cylinder
// (whose mouth lies left of its centre) and a volumetric flask.
TEST_F(MainWindowToolPanels, ADropperCarriedOverEachKindOfGlassLetsItsDropFallIntoIt) {
  place_size("烧杯", 1, 150, 400);  // 200 ml
  add_water(150, 400, "50");
  place("胶头滴管 2ml", 150, 390);  // the tip in the water
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI& dropper = w->rq[1];
  ASSERT_EQ(dropper.type, 204);
  const struct {
    const char* family;
    int size;  // -1: a part without sizes
    int dx;    // where the tip goes, from the glass's centre
  } glasses[] = {
      {"试管 50ml", 0, 0}, {"锥形瓶", 0, 0}, {"圆底烧瓶 100ml", -1, 0}, {"量筒", 0, -10}, {"容量瓶", 0, 0},
  };
  int n = 2;
  for (const auto& g : glasses) {
    if (g.size < 0) place(g.family, 150 + 150 * (n - 1), 450);
    else place_size(g.family, g.size, 150 + 150 * (n - 1), 450);
    ASSERT_EQ(w->rq_count, ++n) << g.family;
  }
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  click(dropper.x, top(1) + 2);                // above the beaker's rim: the dropper
  ASSERT_EQ(w->sel_type, 204);
  click(panel_x(1), top(1) + 10);  // 吸取
  ASSERT_NEAR(dropper.liquid_volume, 2, 1e-9);
  double left = 2;
  for (int k = 0; k < 5; ++k) {
    const int glass = 2 + k;
    SCOPED_TRACE(glasses[k].family);
    // Carried by its bulb until its tip stands 10 px above the glass's top.
    const int hd = work_height(*w, 1);
    const int px = dropper.x, py = top(1) + 2;
    const int cx = w->rq[glass].x + glasses[k].dx, cy = top(glass) - 10 - hd / 2;
    drag(px, py, px + cx - dropper.x, py + cy - dropper.y);
    ASSERT_EQ(dropper.x, cx);
    ASSERT_EQ(bottom(1), top(glass) - 10);
    ASSERT_EQ(w->sel_type, 204);
    const double before = w->rq[glass].liquid_volume;
    click(panel_x(1), top(1) + 33);  // 点滴
    left -= 0.2;
    EXPECT_NEAR(dropper.liquid_volume, left, 1e-9);
    EXPECT_NEAR(w->rq[glass].liquid_volume, before + 0.2, 1e-9);
  }
  EXPECT_EQ(boxes.Count(), 0);
}

// During a run a dropper whose tip dips into the water of a test tube, a
// conical flask, a flat-bottom flask, a narrow-mouth bottle or a measuring
// cylinder (where the tip goes left of the centre) draws up its 2 ml.
TEST_F(MainWindowToolPanels, ADropperDrawsUpFromEachKindOfGlassItsTipDipsInto) {
  const struct {
    const char* family;
    int size;  // -1: a part without sizes
    int dx;    // where the tip goes, from the glass's centre
    const char* ml;
  } glasses[] = {
      {"试管 50ml", 0, 0, "40"}, {"锥形瓶", 0, 0, "80"}, {"平底烧瓶 100ml", -1, 0, "80"},
      {"细口瓶", 0, 0, "80"},    {"量筒", 0, -10, "40"},
  };
  for (const auto& g : glasses) {
    SCOPED_TRACE(g.family);
    boxes.Answer(IDNO);  // the last bench not saved
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    if (g.size < 0) place(g.family, 400, 450);
    else place_size(g.family, g.size, 400, 450);
    add_water(400, 450, g.ml);
    place("胶头滴管 2ml", 800, 200);
    ASSERT_EQ(w->rq_count, 2);
    const RONGQI &glass = w->rq[0], &dropper = w->rq[1];
    const double full = glass.liquid_volume;
    const int surface = static_cast<int>(bottom(0) - glass.liquid_height);
    // Carried by its bulb until the tip is 5 px under the surface.
    const int px = dropper.x, py = top(1) + 2;
    drag(px, py, px + glass.x + g.dx - dropper.x, py + surface + 5 - bottom(1));
    ASSERT_EQ(bottom(1), surface + 5);
    ASSERT_EQ(dropper.x, glass.x + g.dx);
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    click(dropper.x, top(1) + 2);
    ASSERT_EQ(w->sel_type, 204);
    click(panel_x(1), top(1) + 10);  // 吸取
    EXPECT_NEAR(dropper.liquid_volume, 2, 1e-9);
    EXPECT_NEAR(glass.liquid_volume, full - 2, 1e-9);
    seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  }
}

// At double zoom the dropper still draws up where its drawn tip dips into
// the drawn water, and lets its drop fall into the test tube under it.
TEST_F(MainWindowToolPanels, AtDoubleZoomTheDropperDrawsUpAndLetsADropFallWhereItIsDrawn) {
  for (int k = 0; k < 10; ++k) seam::MouseClick(f->SpeedButton28, 5, 5);  // 放大
  ASSERT_NEAR(w->zoom, 2.0, 1e-9);
  place_size("烧杯", 1, 300, 450);  // 200 ml
  add_water(300, 450, "100");
  place_size("试管 50ml", 0, 700, 500);
  place("胶头滴管 2ml", 900, 300);
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI &beaker = w->rq[0], &tube = w->rq[1], &dropper = w->rq[2];
  ASSERT_EQ(dropper.type, 204);
  auto ztop = [&](int slot) { return static_cast<int>(w->rq[slot].y - work_height(*w, slot) / 2 * w->zoom); };
  auto zbottom = [&](int slot) { return static_cast<int>(w->rq[slot].y + work_height(*w, slot) / 2 * w->zoom); };
  const int surface = static_cast<int>(zbottom(0) - beaker.liquid_height * w->zoom);
  // The drawn tip 20 px under the drawn surface.
  drag(dropper.x, dropper.y, beaker.x, dropper.y + surface + 20 - zbottom(2));
  ASSERT_EQ(zbottom(2), surface + 20);
  ASSERT_LT(ztop(2) + 4, ztop(0)) << "the dropper rises above the rim";

  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  click(dropper.x, ztop(2) + 2);
  ASSERT_EQ(w->sel_type, 204);
  click(panel_x(2), top(2) + 10);  // 吸取
  EXPECT_NEAR(dropper.liquid_volume, 2, 1e-9);
  EXPECT_NEAR(beaker.liquid_volume, 98, 1e-9);
  // Carried until its drawn tip stands 60 px above the tube's drawn mouth:
  // 30 px at zoom 1, inside the 50 px the mouth catches from.
  const int px = dropper.x, py = ztop(2) + 2;
  drag(px, py, px + tube.x - dropper.x, py + ztop(1) - 60 - zbottom(2));
  ASSERT_EQ(zbottom(2), ztop(1) - 60);
  ASSERT_EQ(w->sel_type, 204);
  click(panel_x(2), top(2) + 33);  // 点滴
  EXPECT_NEAR(dropper.liquid_volume, 1.8, 1e-9);
  EXPECT_NEAR(tube.liquid_volume, 0.2, 1e-9);
  EXPECT_EQ(boxes.Count(), 0);
}

// Water poured from a tilted beaker runs into each kind of glass whose
// mouth stands 20 px under the spout: a test tube, a conical flask, a
// round-bottom flask, a gas jar, a wide-mouth and a narrow-mouth bottle, an
// evaporating dish, a measuring cylinder (its mouth left of its centre) and
// a slanted test tube (its mouth right of its centre).
TEST_F(MainWindowToolPanels, WaterPouredFromATiltedBeakerRunsIntoEachKindOfGlassUnderTheSpout) {
  const struct {
    const char* family;
    int size;  // -1: a part without sizes
    int dx;    // the glass's centre from the spout
  } glasses[] = {
      {"试管 50ml", 0, 0}, {"锥形瓶", 0, 0},       {"圆底烧瓶 100ml", -1, 0}, {"集气瓶", -1, 0},     {"广口瓶", 0, 0},
      {"细口瓶", 0, 0},    {"蒸发皿 50ml", -1, 0}, {"量筒", 0, 10},           {"试管 50ml", 1, -30},
  };
  for (const auto& g : glasses) {
    SCOPED_TRACE(g.family);
    boxes.Answer(IDNO);  // the last bench not saved
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    place_size("烧杯", 0, 300, 200);  // 100 ml
    add_water(300, 200, "40");
    click(300, 200, mbRight);
    seam::ChooseMenuItem(f->menu_named("N18"));  // 倾倒
    ASSERT_EQ(w->rq[0].pose, 2);
    // The spout at the tilted picture's (64 x 50) lower left corner.
    const int sx = 300 - 32, sy = 225;
    if (g.size < 0) place(g.family, sx + g.dx, 600);
    else place_size(g.family, g.size, sx + g.dx, 600);
    ASSERT_EQ(w->rq_count, 2);
    const RONGQI& glass = w->rq[1];
    drag(glass.x, glass.y, glass.x, glass.y + sy + 20 - top(1));
    ASSERT_EQ(top(1), sy + 20);
    const int said = boxes.Count();
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    for (int k = 0; k < 4; ++k) tick(250);
    EXPECT_GT(glass.liquid_volume, 1.0);
    EXPECT_NEAR(w->rq[0].liquid_volume + glass.liquid_volume, 40.0, 1e-6);
    seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
    EXPECT_EQ(boxes.Count(), said) << "no message during the run";
  }
}

// A separating funnel's 点滴 lets one portion of 1 ml fall into the glass
// whose mouth stands just under its outlet, and once its tap is opened the
// water runs on into it: a test tube, a conical flask, a round-bottom flask
// and a volumetric flask (whose mouth catches only from 10 px above).
TEST_F(MainWindowToolPanels, ASeparatingFunnelLetsItsPortionAndItsStreamIntoEachKindOfGlassUnderIt) {
  const struct {
    const char* family;
    int size;  // -1: a part without sizes
  } glasses[] = {{"试管 50ml", 0}, {"锥形瓶", 0}, {"圆底烧瓶 100ml", -1}, {"容量瓶", 0}};
  for (const auto& g : glasses) {
    SCOPED_TRACE(g.family);
    boxes.Answer(IDNO);  // the last bench not saved
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    place("分液漏斗 50ml", 400, 250);
    add_water(400, 250, "30");
    if (g.size < 0) place(g.family, 400, 650);
    else place_size(g.family, g.size, 400, 650);
    ASSERT_EQ(w->rq_count, 2);
    const RONGQI &funnel = w->rq[0], &glass = w->rq[1];
    drag(glass.x, glass.y, glass.x, glass.y + bottom(0) + 5 - top(1));
    ASSERT_EQ(top(1), bottom(0) + 5) << "the mouth 5 px under the outlet";
    const int said = boxes.Count();
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    click(funnel.x, funnel.y);
    ASSERT_EQ(w->sel_type, 211);
    click(panel_x(0), top(0) + 56);  // 点滴
    EXPECT_NEAR(glass.liquid_volume, 1.0, 1e-9);
    click(panel_x(0), top(0) + 10);  // 打开
    tick(100);
    EXPECT_GT(glass.liquid_volume, 1.5) << "the stream runs into it";
    EXPECT_NEAR(funnel.liquid_volume + glass.liquid_volume, 30, 1e-9);
    seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
    EXPECT_EQ(boxes.Count(), said);
  }
}

// Water poured onto a slanted glass rod runs down it into the glass its
// lower tip stands in; in a gas jar, a wide-mouth bottle or a conical flask
// the tip counts as standing in it anywhere in the wide body, off to the
// side of the narrow neck; a volumetric flask takes it in its neck.
TEST_F(MainWindowToolPanels, ASlantedRodLeadsThePouredWaterIntoTheBodyOfTheGlassItsTipStandsIn) {
  const struct {
    const char* family;
    int size;    // -1: a part without sizes
    int ox, oy;  // the tip from the glass's centre
    bool neck;   // oy from the glass's top instead
  } glasses[] = {{"烧杯", 1, -10, 10, false},
                 {"集气瓶", -1, 12, 10, false},
                 {"广口瓶", 0, 11, 8, false},
                 {"锥形瓶", 0, 10, 10, false},
                 {"容量瓶", 0, 0, 5, true}};
  for (const auto& g : glasses) {
    SCOPED_TRACE(g.family);
    boxes.Answer(IDNO);  // the last bench not saved
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    place_size("烧杯", 0, 250, 150);  // 100 ml
    add_water(250, 150, "40");
    click(250, 150, mbRight);
    seam::ChooseMenuItem(f->menu_named("N18"));  // 倾倒
    int sx = 0, sy = 0;
    ASSERT_TRUE(spout_of(*w, 0, sx, sy));
    // The rod dragged by its middle until its upper end lies at the spout.
    place_size("玻璃棒", 1, 600, 300);  // 倾斜的玻璃棒
    ASSERT_EQ(w->rq_count, 2);
    const RONGQI& rod = w->rq[1];
    const int rw = work_width(*w, 1), rh = work_height(*w, 1);
    const int rx = sx - 1 + rw / 2, ry = sy + rh / 2;
    drag(rod.x, rod.y, rx, ry);
    ASSERT_EQ(rod.x, rx);
    const int tip_x = rx + rw / 2 - 1, tip_y = ry + rh / 2;
    const int gy = g.neck ? 700 : tip_y - g.oy;
    if (g.size < 0) place(g.family, tip_x - g.ox, gy);
    else place_size(g.family, g.size, tip_x - g.ox, gy);
    ASSERT_EQ(w->rq_count, 3);
    const RONGQI& glass = w->rq[2];
    if (g.neck) drag(glass.x, glass.y, glass.x, glass.y + tip_y - g.oy - top(2));
    ASSERT_EQ(glass.x, tip_x - g.ox);
    if (g.neck) ASSERT_EQ(top(2), tip_y - g.oy);
    const int said = boxes.Count();
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    for (int k = 0; k < 8; ++k) tick(250);
    EXPECT_EQ(rod.stopper, 1) << "the tip stands in the glass";
    EXPECT_GT(glass.liquid_volume, 1.0);
    EXPECT_NEAR(w->rq[0].liquid_volume + glass.liquid_volume + rod.liquid_volume, 40.0, 1e-6);
    seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
    EXPECT_EQ(boxes.Count(), said);
  }
}

// A dropper turned over with 倒置, its tip upward, reaches into the mouth
// of a test tube turned over above it: it draws up the tube's water and
// lets a drop back into it.
TEST_F(MainWindowToolPanels, AnInvertedDropperDrawsUpFromAnInvertedTestTubeAndDropsBackIntoIt) {
  place_size("试管 50ml", 0, 400, 300);
  add_water(400, 300, "20");
  click(400, 300, mbRight);
  seam::ChooseMenuItem(f->menu_named("N45"));  // 倒置
  place("胶头滴管 2ml", 700, 500);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &tube = w->rq[0], &dropper = w->rq[1];
  ASSERT_EQ(tube.pose, 1);
  click(dropper.x, dropper.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N45"));  // 倒置
  ASSERT_EQ(dropper.pose, 1);
  // Its tip, the top of its picture, 5 px into the tube's mouth.
  drag(dropper.x, dropper.y, tube.x, dropper.y + bottom(0) - 5 - top(1));
  ASSERT_EQ(dropper.x, tube.x);
  ASSERT_EQ(top(1), bottom(0) - 5);
  const double water = tube.liquid_volume;
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  click(dropper.x, bottom(1) - 3);             // below the tube: the dropper
  ASSERT_EQ(w->sel_type, 204);
  click(panel_x(1), top(1) + 10);  // 吸取
  EXPECT_NEAR(dropper.liquid_volume, 2, 1e-9);
  EXPECT_NEAR(tube.liquid_volume, water - 2, 1e-9);
  click(panel_x(1), top(1) + 33);  // 点滴
  EXPECT_NEAR(dropper.liquid_volume, 1.8, 1e-9);
  EXPECT_NEAR(tube.liquid_volume, water - 1.8, 1e-9);
  EXPECT_EQ(boxes.Count(), 0);
}

// A burette's tip, left of its centre, over the neck of a volumetric flask:
// 点滴 lets one portion of 0.25 ml into the flask and the open tap lets the
// solution run on into it.
TEST_F(MainWindowToolPanels, ABurettesPortionAndStreamRunIntoTheNeckOfAVolumetricFlask) {
  place("碱式滴定管 50ml", 400, 300);
  add_water(400, 300, "40");
  place_size("容量瓶", 1, 600, 700);  // 100 ml
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &burette = w->rq[0], &flask = w->rq[1];
  const int tip_x = burette.x - 13;
  drag(flask.x, flask.y, tip_x, flask.y + bottom(0) + 5 - top(1));
  ASSERT_EQ(flask.x, tip_x);
  ASSERT_EQ(top(1), bottom(0) + 5) << "the neck 5 px under the tip";
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  click(burette.x, burette.y);
  ASSERT_EQ(w->sel_type, 208);
  click(panel_x(0), bottom(0) - 15);  // 点滴
  EXPECT_NEAR(flask.liquid_volume, 0.25, 1e-9);
  click(panel_x(0), bottom(0) - 60);  // 打开
  tick(100);
  EXPECT_GT(flask.liquid_volume, 0.5) << "the stream runs into the neck";
  EXPECT_NEAR(burette.liquid_volume + flask.liquid_volume, 40, 1e-9);
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// A funnel let go on a conical flask's mouth stands in it; water poured
// from a tilted beaker into the funnel's cone runs through the funnel into
// the flask.
TEST_F(MainWindowToolPanels, WaterPouredIntoAFunnelStandingInAConicalFlaskRunsIntoTheFlask) {
  place_size("锥形瓶", 1, 300, 550);  // 250 ml
  place("漏斗 50ml", 700, 300);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &flask = w->rq[0], &funnel = w->rq[1];
  drag(funnel.x, funnel.y, flask.x, top(0) - work_height(*w, 1) / 2 + 10);
  ASSERT_EQ(funnel.holder_type, 103) << "the funnel stands in the flask";
  place_size("烧杯", 0, 800, 600);  // 100 ml
  ASSERT_EQ(w->rq_count, 3);
  add_water(800, 600, "40");
  click(800, 600, mbRight);
  seam::ChooseMenuItem(f->menu_named("N18"));  // 倾倒
  const RONGQI& beaker = w->rq[2];
  ASSERT_EQ(beaker.pose, 2);
  // The spout, at the tilted picture's (64 x 50) lower left corner, 20 px
  // over the middle of the cone.
  drag(800, 600, funnel.x + 32, top(1) - 20 - 25);
  ASSERT_EQ(beaker.x - 32, funnel.x);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 8; ++k) tick(250);
  EXPECT_LT(beaker.liquid_volume, 39.0);
  EXPECT_GT(flask.liquid_volume, 1.0) << "through the funnel into the flask";
  EXPECT_NEAR(beaker.liquid_volume + funnel.liquid_volume + flask.liquid_volume, 40.0, 1e-6);
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace reactsim::test
