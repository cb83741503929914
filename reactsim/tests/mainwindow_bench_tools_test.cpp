// More of the bench as the user sets it up and runs it: a cloth strip
// whitening in a bleaching vessel, water poured down a slanted glass rod, a
// gas jar covered by a glass slide or turned over onto one, filtering through
// a funnel in the stand's ring, a straight tube dragged by an end, the whole
// bench moved by 移动, sodium and potassium reacting in water (only potassium
// burning), the flame test with a platinum wire, a glass rod's drop of acid on
// the pH card (none on the colour chart), and hydrogen lit by a match at a
// tube's free end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/engine/flow.h"
#include "reactsim/model/lookups.h"
#include "reactsim/tests/tool_panels_fixture.h"

namespace reactsim::test {
namespace {

// A red cloth strip let go inside a beaker of hypochlorous acid or a gas jar
// of sulphur dioxide hangs in it and whitens during the run, on the bench as
// in its record; a strip beside the vessel stays red.
TEST_F(MainWindowToolPanels, AClothStripInABleachingVesselWhitensDuringARunAndOneBesideItStaysRed) {
  struct Case {
    const char* what;
    const char* vessel;
    int holder;
    TForm5::Page page;
    const char* reagent;
    int field;
  } cases[] = {{"hypochlorous acid", "烧杯", 102, TForm5::SOLUTE, "HClO(溶解)", 8},
               {"sulphur dioxide", "集气瓶", 107, TForm5::GAS, "SO2(气体)", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Answer(IDNO);  // the last bench not saved
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    const int said = boxes.Count();
    const int vx = 400, vy = 400;
    if (c.holder == 102) place_size(c.vessel, 1, vx, vy);  // 200 ml
    else place(c.vessel, vx, vy);
    ASSERT_EQ(w->rq[0].type, c.holder);
    if (c.holder == 102) add_water(vx, vy, "50");
    add_reagent(vx, vy, c.page, c.reagent, c.field, "0.01");
    place("有色布条", vx, vy);
    place("有色布条", vx + 200, vy);
    ASSERT_EQ(w->rq_count, 3);
    const RONGQI &hung = w->rq[1], &free = w->rq[2];
    ASSERT_EQ(hung.type, 319);
    EXPECT_EQ(hung.holder_type, c.holder) << "the strip hangs in the vessel";
    EXPECT_EQ(free.holder_type, 0);
    TBitmap* bench = f->Image1->Picture->Bitmap;
    auto shown = [&](const RONGQI& s) { return static_cast<std::uint32_t>(bench->Canvas->Pixel(s.x, s.y)) & 0xffffff; };
    const std::uint32_t red = shown(hung);
    EXPECT_EQ(red, 0x3030DBu) << std::hex << red;
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    for (int k = 0; k < 120; ++k) tick(50);
    EXPECT_GE(hung.heat_level, 245) << "green";
    EXPECT_EQ(hung.aux5, 255) << "red";
    EXPECT_EQ(hung.auto_select, hung.heat_level) << "blue";
    const std::uint32_t white = shown(hung);
    EXPECT_GE(white >> 8 & 0xff, 245u) << std::hex << white;
    EXPECT_GE(white >> 16, 245u) << std::hex << white;
    EXPECT_EQ(free.heat_level, 48);
    EXPECT_EQ(shown(free), red);
    seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
    EXPECT_EQ(w->rq[1].heat_level, 48) << "Stop gives the red strip back";
    EXPECT_EQ(boxes.Count(), said);
  }
}

// Water poured from a tilted beaker onto a slanted glass rod whose tip stands
// in a beaker off to the side runs down the rod into that beaker during a
// run, none lost, and Stop gives the water back to the tilted beaker.
TEST_F(MainWindowToolPanels, WaterPouredOntoASlantedRodRunsDownItIntoTheBeakerAtItsTip) {
  place_size("烧杯", 0, 250, 150);  // 100 ml
  add_water(250, 150, "40");
  click(250, 150, mbRight);
  seam::ChooseMenuItem(f->menu_named("N18"));  // 倾倒
  const RONGQI& source = w->rq[0];
  ASSERT_EQ(source.pose, 2);
  int sx = 0, sy = 0;
  ASSERT_TRUE(spout_of(*w, 0, sx, sy));
  // The rod dragged by its middle until its upper end lies at the spout.
  place_size("玻璃棒", 1, 600, 300);  // 倾斜的玻璃棒
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI& rod = w->rq[1];
  ASSERT_EQ(rod.type, 311);
  const int rw = work_width(*w, 1), rh = work_height(*w, 1);
  const int rx = sx - 1 + rw / 2, ry = sy + rh / 2;
  drag(rod.x, rod.y, rx, ry);
  ASSERT_EQ(rod.x, rx);
  ASSERT_EQ(rod.y, ry);
  // The receiver right of the spout, the rod's tip low in it.
  const int tip_x = rx + rw / 2 - 1;
  place_size("烧杯", 1, tip_x + 10, ry + rh / 2 - 10);  // 200 ml
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI& receiver = w->rq[2];
  ASSERT_GT(receiver.x - work_width(*w, 2) / 2, sx + 2) << "no mouth under the spout";
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 8; ++k) tick(250);
  EXPECT_EQ(rod.stopper, 1) << "the tip stands in the beaker";
  EXPECT_EQ(rod.stopper2, 1) << "the rod delivers";
  EXPECT_LT(source.liquid_volume, 39.0);
  EXPECT_GT(receiver.liquid_volume, 1.0);
  EXPECT_NEAR(source.liquid_volume + receiver.liquid_volume + rod.liquid_volume, 40.0, 1e-6);
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_NEAR(w->rq[0].liquid_volume, 40.0, 1e-9);
  EXPECT_NEAR(w->rq[2].liquid_volume, 0.0, 1e-9);
  EXPECT_EQ(boxes.Count(), 0);
}

// A glass slide let go on the mouth of a gas jar lies on it and covers it:
// hydrogen put into the jar stays there during a run and the slide goes
// with the jar when the jar is dragged; slid off, the jar is open and the
// hydrogen rises out of it.
TEST_F(MainWindowToolPanels, AGlassSlideOnAGasJarCoversItAndKeepsTheHydrogenInUntilItIsSlidOff) {
  place("集气瓶", 400, 400);
  place("玻璃片", 600, 250);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &jar = w->rq[0], &slide = w->rq[1];
  ASSERT_EQ(slide.type, 317);
  add_reagent(jar.x, jar.y, TForm5::GAS, "H2(气体)", 6, "0.002");
  const int hydrogen = find_yp_in_rq(*w, 0, "H2(气体)");
  ASSERT_GE(hydrogen, 0);
  // Dragged until its lower edge meets the jar's mouth.
  const int sh = work_height(*w, 1);
  drag(slide.x, slide.y, 400, top(0) - sh / 2);
  EXPECT_EQ(slide.holder_type, 107) << "the slide lies on the jar";
  EXPECT_EQ(slide.holder_name, jar.name);
  EXPECT_EQ(slide.y, jar.y - (sh / 2 + work_height(*w, 0) / 2));
  EXPECT_EQ(jar.stopper, 3) << "the mouth is covered";
  drag(jar.x, jar.y, 300, 450);
  EXPECT_EQ(slide.x, 300) << "the slide goes with the jar";
  EXPECT_EQ(slide.y, 450 - (sh / 2 + work_height(*w, 0) / 2));
  EXPECT_EQ(jar.stopper, 3);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 20; ++k) tick(100);
  EXPECT_NEAR(jar.mol[hydrogen], 0.002, 1e-12) << "kept under the slide";
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  ASSERT_EQ(w->rq[0].stopper, 3);
  drag(slide.x, slide.y, 600, 250);
  EXPECT_EQ(slide.holder_type, 0);
  EXPECT_EQ(jar.stopper, 0) << "the mouth is open again";
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 20; ++k) tick(100);
  EXPECT_LT(jar.mol[hydrogen], 0.002 - 1e-5) << "the hydrogen rises out";
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// A gas jar turned over from its context menu and let go with its mouth on
// a glass slide stands on the slide, covered, and goes with the slide when
// the slide is dragged.
TEST_F(MainWindowToolPanels, AJarTurnedOverOntoAGlassSlideStandsOnItAndGoesWithIt) {
  place("玻璃片", 400, 450);
  place("集气瓶", 600, 300);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &slide = w->rq[0], &jar = w->rq[1];
  click(jar.x, jar.y, mbRight);
  ASSERT_EQ(w->sel_index, 1);
  seam::ChooseMenuItem(f->menu_named("N45"));  // 倒置
  ASSERT_EQ(jar.pose, 1);
  const int jh = work_height(*w, 1), sh = work_height(*w, 0);
  drag(jar.x, jar.y, 400, top(0) - jh / 2 + 1);
  EXPECT_EQ(jar.holder_type, 317) << "the jar stands on the slide";
  EXPECT_EQ(jar.holder_name, slide.name);
  EXPECT_EQ(jar.y, slide.y - (jh / 2 + sh / 2));
  EXPECT_EQ(jar.stopper, 3) << "its mouth is covered";
  drag(slide.x + work_width(*w, 0) / 2 - 3, slide.y, 203 + work_width(*w, 0) / 2, 500);
  EXPECT_EQ(slide.x, 206);
  EXPECT_EQ(jar.x, 206) << "the jar goes with the slide";
  EXPECT_EQ(jar.y, 500 - (jh / 2 + sh / 2));
  EXPECT_EQ(jar.holder_type, 317);
  EXPECT_EQ(boxes.Count(), 0);
}

// Filtering: the stand's gauze taken off from its context menu, a funnel let
// go in the bare ring and a beaker on the base plate under its stem; water
// and chalk put into the funnel through 添加药品. During the run the water
// runs through into the beaker; with 滤纸 fitted from the funnel's context
// menu the chalk stays in the funnel, without it the chalk goes along.
TEST_F(MainWindowToolPanels, WaterRunsThroughAFunnelInTheRingAndFilterPaperKeepsTheChalk) {
  for (const bool paper : {true, false}) {
    SCOPED_TRACE(paper ? "with filter paper" : "without");
    boxes.Answer(IDNO);  // the last bench not saved
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    place_size("铁架台", 0, 300, 300);
    ASSERT_EQ(w->rq_count, 1);
    const RONGQI& stand = w->rq[0];
    ASSERT_EQ(stand.ring_mode, 2);
    click(stand.x, bottom(0) - 5, mbRight);
    ASSERT_EQ(w->sel_index, 0);
    seam::ChooseMenuItem(f->menu_named("N14"));  // 石棉网 off
    ASSERT_EQ(stand.ring_mode, 1);
    const int ring = bottom(0) - stand.aux4;
    place("漏斗 50ml", 600, 200);
    ASSERT_EQ(w->rq_count, 2);
    const RONGQI& funnel = w->rq[1];
    const int fh = work_height(*w, 1);
    drag(funnel.x, funnel.y, stand.x + 10, ring + 54 - fh / 2);
    ASSERT_EQ(funnel.holder_type, 3012) << "in the ring";
    place_size("烧杯", 1, funnel.x, 0);  // 200 ml
    ASSERT_EQ(w->rq_count, 3);
    const RONGQI& beaker = w->rq[2];
    drag(beaker.x, beaker.y, funnel.x, bottom(0) - 7 - work_height(*w, 2) / 2);
    ASSERT_EQ(beaker.holder_type, 301) << "on the base plate";
    ASSERT_GT(bottom(1), top(2)) << "the stem reaches into the beaker";
    const int fx = funnel.x, fy = top(1) + 8;
    add_water(fx, fy, "20");
    add_reagent(fx, fy, TForm5::SOLID, "CaCO3(固体)", 1, "0.01");
    ASSERT_NEAR(funnel.liquid_volume, 20, 1e-9);
    if (paper) {
      click(fx, fy, mbRight);
      ASSERT_EQ(w->sel_index, 1);
      seam::ChooseMenuItem(f->menu_named("N40"));  // 滤纸
      ASSERT_EQ(funnel.ring_mode, 1);
    } else {
      ASSERT_EQ(funnel.ring_mode, 0);
    }
    seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
    for (int k = 0; k < 100; ++k) tick(100);
    EXPECT_NEAR(beaker.liquid_volume, 20, 0.05) << "the water ran through";
    const int in_beaker = find_yp_in_rq(*w, 2, "CaCO3(固体)");
    const int in_funnel = find_yp_in_rq(*w, 1, "CaCO3(固体)");
    if (paper) {
      EXPECT_TRUE(in_beaker < 0 || beaker.mol[in_beaker] < 1e-12);
      ASSERT_GE(in_funnel, 0);
      EXPECT_NEAR(funnel.mol[in_funnel], 0.01, 1e-12) << "kept on the paper";
    } else {
      ASSERT_GE(in_beaker, 0);
      EXPECT_GT(beaker.mol[in_beaker], 0.009) << "the chalk went along";
    }
    seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  }
  EXPECT_EQ(boxes.Count(), 1) << "only the second 新建 asks";
}

// A straight tube laid by two presses and dragged by an end keeps its
// direction: the end of a horizontal tube follows the pointer only sideways,
// that of a vertical one only up and down, and the other end stays.
TEST_F(MainWindowToolPanels, AStraightTubeDraggedByAnEndKeepsItsDirection) {
  struct Case {
    const char* what;
    int button, shape;
    int x1, y1, x2, y2;  // laid from, to
    bool end1;           // dragged by end 1
    int to_x, to_y;      // let go there
    int want_x1, want_y1, want_x2, want_y2;
  } cases[] = {{"horizontal, end 1", 4, 3, 200, 300, 400, 300, true, 150, 350, 150, 300, 400, 300},
               {"horizontal, end 2", 4, 3, 200, 300, 400, 300, false, 450, 260, 200, 300, 450, 300},
               {"vertical, end 2", 5, 4, 600, 200, 600, 400, false, 650, 450, 600, 200, 600, 450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    place_size("导管", c.button, c.x1, c.y1);
    click(c.x2, c.y2);
    seam::MouseClick(f->SpeedButton0, 5, 5);  // the arrow again
    ASSERT_EQ(w->dg_count, 1);
    const DAOGUAN& t = w->dg[0];
    ASSERT_EQ(t.shape, c.shape);
    if (c.end1) drag(t.x1, t.y1, c.to_x, c.to_y);
    else drag(t.x2, t.y2, c.to_x, c.to_y);
    EXPECT_EQ(t.x1, c.want_x1);
    EXPECT_EQ(t.y1, c.want_y1);
    EXPECT_EQ(t.x2, c.want_x2);
    EXPECT_EQ(t.y2, c.want_y2);
  }
}

// With 移动 down, a drag on the bench moves everything on it by the
// pointer's way once: the balance and its box, the weight on its pan and the
// weights in the box, a beaker and both ends of a tube; 撤销 puts them back.
TEST_F(MainWindowToolPanels, ScreenMoveDragsTheWholeBenchAndEveryWeightOnce) {
  place("天平", 400, 400);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &box = w->rq[0], &bal = w->rq[1];
  {  // the 10 g weight onto the left pan
    const auto& pan = w->bitmap[static_cast<std::size_t>(BMP_RQ_MASK + 1)];
    ASSERT_TRUE(pan);
    const int wx = box.mouth_x2, wy = box.mouth_y2, wh = w->bitmap[16]->Height();
    const int tx = bal.mouth2_x1, ty = bal.mouth2_y1 - pan->Height() / 2 + 9 - wh / 2 - 3;
    press(wx, wy);
    move((wx + tx) / 2, (wy + ty) / 2);
    move(tx, ty);
    release(tx, ty);
    ASSERT_EQ(box.state[1], 3051);
  }
  place_size("烧杯", 1, 800, 300);
  place_size("导管", 0, 700, 150);
  click(900, 200);
  seam::MouseClick(f->SpeedButton0, 5, 5);  // the arrow again
  ASSERT_EQ(w->rq_count, 3);
  ASSERT_EQ(w->dg_count, 1);
  const RONGQI was[3] = {w->rq[0], w->rq[1], w->rq[2]};
  const DAOGUAN t0 = w->dg[0];
  seam::MouseClick(f->SpeedButton57, 5, 5);  // 移动
  ASSERT_EQ(f->editing.screen_move_mode, 1);
  ASSERT_TRUE(std::none_of(&w->rq[0], &w->rq[3], [](const RONGQI& r) {
    return std::abs(r.x - 150) < 120 && std::abs(r.y - 700) < 120;
  })) << "the press on the empty bench";
  drag(150, 700, 200, 730);
  const int dx = 50, dy = 30;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->rq[i].x, was[i].x + dx) << i;
    EXPECT_EQ(w->rq[i].y, was[i].y + dy) << i;
  }
  const int32_t RONGQI::*weights[6][2] = {
      {&RONGQI::mouth_x1, &RONGQI::mouth_y1},   {&RONGQI::mouth_x2, &RONGQI::mouth_y2},
      {&RONGQI::mouth2_x1, &RONGQI::mouth2_y1}, {&RONGQI::mouth2_x2, &RONGQI::mouth2_y2},
      {&RONGQI::aux1, &RONGQI::aux2},           {&RONGQI::aux3, &RONGQI::aux4}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(box.*weights[k][0], was[0].*weights[k][0] + dx) << "weight " << k;
    EXPECT_EQ(box.*weights[k][1], was[0].*weights[k][1] + dy) << "weight " << k;
  }
  EXPECT_EQ(box.state[1], 3051) << "still on the pan";
  const DAOGUAN& t = w->dg[0];
  EXPECT_EQ(t.x1, t0.x1 + dx);
  EXPECT_EQ(t.y1, t0.y1 + dy);
  EXPECT_EQ(t.x2, t0.x2 + dx);
  EXPECT_EQ(t.y2, t0.y2 + dy);
  seam::ChooseMenuItem(f->menu_named("Menu_undo"));  // the move as one step
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->rq[i].x, was[i].x) << i;
  EXPECT_EQ(w->rq[0].mouth_x2, was[0].mouth_x2);
  EXPECT_EQ(w->dg[0].x1, t0.x1);
  seam::MouseClick(f->SpeedButton57, 5, 5);  // 移动 up again
  EXPECT_EQ(f->editing.screen_move_mode, 0);
}

// A piece of sodium placed through its dialog into a beaker of water floats
// on the water; during the run it is used up, the water turning into
// hydroxide and hydrogen, and the piece stays on the surface as it shrinks.
TEST_F(MainWindowToolPanels, SodiumDroppedIntoWaterFloatsAndReactsAwayDuringARun) {
  place_size("烧杯", 1, 400, 400);  // 200 ml
  add_water(400, 400, "50");
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm15&>(form);
    d.ComboBox1->ItemIndex = 1;  // Na
    d.Edit1->Text = "0.23";
    seam::MouseClick(d.Button1, 5, 5);
  });
  place("碱金属", 400, 400);
  ASSERT_EQ(user.Count(), 1);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &beaker = w->rq[0], &piece = w->rq[1];
  ASSERT_EQ(piece.type, 320);
  EXPECT_EQ(piece.holder_type, 102) << "in the beaker";
  const int surface = static_cast<int>(beaker.y + work_height(*w, 0) / 2 - beaker.liquid_height);
  EXPECT_EQ(piece.y, surface) << "on the water";
  ASSERT_NEAR(piece.mol[0], 0.01, 1e-9);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 10; ++k) tick(100);
  const double left = piece.mol[0];
  EXPECT_LT(left, 0.01 - 1e-5) << "reacting";
  const int hydroxide = find_yp_in_rq(*w, 0, "NaOH(溶解)");
  ASSERT_GE(hydroxide, 0);
  EXPECT_NEAR(beaker.mol[hydroxide], 0.01 - left, 1e-9) << "one hydroxide a sodium";
  EXPECT_LT(piece.free_volume, 0.5 * work_width(*w, 1)) << "smaller";
  for (int k = 0; k < 300; ++k) tick(100);
  EXPECT_LT(piece.mol[0], 1e-6) << "used up";
  EXPECT_NEAR(beaker.mol[hydroxide], 0.01, 1e-6);
  EXPECT_EQ(piece.y, static_cast<int>(beaker.y + work_height(*w, 0) / 2 - beaker.liquid_height));
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_NEAR(w->rq[1].mol[0], 0.01, 1e-9) << "Stop gives the piece back";
  EXPECT_EQ(boxes.Count(), 0);
}

// Sodium and potassium placed through their dialog into two beakers of
// water react during the run; potassium burns with a blue flame above the
// piece once it has reacted for a few ticks, sodium shows no flame.
TEST_F(MainWindowToolPanels, PotassiumReactingInWaterBurnsWithAFlameAndSodiumDoesNot) {
  const struct {
    int metal;  // in the dialog's list: Li, Na, K
    int x;
    bool flame;
  } cases[] = {{1, 250, false}, {2, 550, true}};
  for (const auto& c : cases) {
    place_size("烧杯", 1, c.x, 400);  // 200 ml
    add_water(c.x, 400, "50");
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm15&>(form);
      d.ComboBox1->ItemIndex = c.metal;
      d.Edit1->Text = "0.39";
      seam::MouseClick(d.Button1, 5, 5);
    });
    place("碱金属", c.x, 400);
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_EQ(w->rq_count, 4);
  click(700, 150);  // nothing selected: no frame round a piece
  const double start[2] = {w->rq[1].mol[0], w->rq[3].mol[0]};
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  int most[2] = {0, 0};
  for (int k = 0; k < 12; ++k) {
    tick(100);
    TBitmap* bench = f->Image1->Picture->Bitmap;
    for (int m = 0; m < 2; ++m) {
      const RONGQI& piece = w->rq[1 + 2 * m];
      int n = 0;
      for (int y = piece.y - 15; y <= piece.y; ++y)
        for (int x = piece.x - 10; x <= piece.x + 10; ++x) {
          const std::uint32_t px = static_cast<std::uint32_t>(bench->Canvas->Pixel(x, y));
          n += (px & 0xff) < 100 && (px >> 16 & 0xff) > 200;
        }
      most[m] = std::max(most[m], n);
    }
  }
  for (int m = 0; m < 2; ++m) {
    EXPECT_LT(w->rq[1 + 2 * m].mol[0], start[m] - 1e-6) << cases[m].metal << " reacting";
    if (cases[m].flame) EXPECT_GT(most[m], 5) << "a flame above the potassium";
    else EXPECT_EQ(most[m], 0) << "no flame above the sodium";
  }
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// The flame test during a run: a platinum wire dipped into a beaker of salt
// solution and let go takes the sodium's yellow; carried by its handle into
// a lit lamp's flame it glows there and the flame shows the yellow.
TEST_F(MainWindowToolPanels, APlatinumWireDippedInSaltSolutionColoursTheLampsFlameYellow) {
  place_size("烧杯", 1, 400, 400);                                        // 200 ml
  add_reagent(400, 400, TForm5::LIQUID, "H2O(液体)", 3, "2.7777777778");  // 50 ml
  add_reagent(400, 400, TForm5::SOLUTE, "NaCl(溶解)", 8, "0.05");
  place("酒精灯", 650, 450);
  place("铂丝", 200, 200);
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI &beaker = w->rq[0], &lamp = w->rq[1], &wire = w->rq[2];
  ASSERT_EQ(wire.type, 312);
  click(lamp.x, lamp.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N9"));  // 点燃酒精灯
  ASSERT_EQ(lamp.stopper, 0);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  tick(100);
  TBitmap* bench = f->Image1->Picture->Bitmap;
  auto yellow = [&] {
    int n = 0;
    for (int y = lamp.y - 45; y < lamp.y - 10; ++y)
      for (int x = lamp.x - 12; x < lamp.x + 12; ++x) {
        const std::uint32_t c = static_cast<std::uint32_t>(bench->Canvas->Pixel(x, y));
        n += (c & 0xff) > 200 && (c >> 8 & 0xff) > 180 && (c >> 16 & 0xff) < 120;
      }
    return n;
  };
  const int plain = yellow();
  // The tip into the solution, 8 px under its surface.
  const int tx = wire.mouth_x1, ty = wire.mouth_y1;
  const int surface = static_cast<int>(beaker.y + work_height(*w, 0) / 2 - beaker.liquid_height);
  drag(wire.x, wire.y, 400 - tx, surface + 8 - ty);
  EXPECT_EQ(wire.aux5, 0x0037DCF0) << "the sodium's yellow (240, 220, 55)";
  // Into the flame, 26 px above the lamp's centre.
  // Taken up by its handle, clear of the beaker.
  const int hx = work_width(*w, 2) / 2 - 7, hy = -(work_height(*w, 2) / 2 - 7);
  drag(wire.x + hx, wire.y + hy, lamp.x - tx + hx, lamp.y - 26 - ty + hy);
  ASSERT_EQ(w->sel_type, 312);
  EXPECT_EQ(wire.x + tx, lamp.x);
  EXPECT_EQ(wire.stopper, 1) << "in the flame";
  tick(100);
  EXPECT_GT(yellow(), plain + 20) << "the flame shows the yellow";
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// During a run a glass rod dipped into hydrochloric acid and let go is wet;
// carried by its top onto the pH test card it leaves a drop there and is
// dry again, and the next ticks colour the card's spot by the acid.
TEST_F(MainWindowToolPanels, AGlassRodDippedInAcidPutsADropOnThePhCardThatColoursIt) {
  place_size("烧杯", 1, 400, 400);                                        // 200 ml
  add_reagent(400, 400, TForm5::LIQUID, "H2O(液体)", 3, "2.7777777778");  // 50 ml
  add_reagent(400, 400, TForm5::ION, "H+(离子)", 10, "0.005");
  place_size("PH试纸", 0, 650, 450);  // 检测卡
  place_size("玻璃棒", 0, 200, 200);  // 竖直的玻璃棒
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI &beaker = w->rq[0], &card = w->rq[1], &rod = w->rq[2];
  ASSERT_EQ(card.type, 291);
  ASSERT_EQ(rod.type, 311);
  seam::ChooseMenuItem(f->menu_named("N23"));      // 运行实验
  const int tx = rod.mouth_x2, ty = rod.mouth_y2;  // the tip
  const int grip = -(work_height(*w, 2) / 2 - 5);  // near its top, above the beaker
  const int surface = static_cast<int>(beaker.y + work_height(*w, 0) / 2 - beaker.liquid_height);
  drag(rod.x, rod.y + grip, 400 - tx, surface + 8 - ty + grip);
  ASSERT_EQ(w->sel_type, 311);
  EXPECT_EQ(rod.auto_select, 0) << "wet with the beaker's acid";
  const double acid = beaker.liquid_volume;
  drag(rod.x, rod.y + grip, card.x - tx, card.y - ty + grip);
  EXPECT_NEAR(card.liquid_volume, 0.1, 1e-9) << "a drop on the card";
  EXPECT_NEAR(beaker.liquid_volume, acid - 0.1, 1e-9);
  EXPECT_EQ(rod.auto_select, -1) << "dry again";
  TBitmap* bench = f->Image1->Picture->Bitmap;
  auto spot = [&] {
    std::vector<TColor> px;
    for (int y = card.y - 6; y <= card.y + 6; ++y)
      for (int x = card.x - 10; x <= card.x + 10; ++x) px.push_back(bench->Canvas->Pixel(x, y));
    return px;
  };
  const auto dry = spot();
  for (int k = 0; k < 10; ++k) tick(50);
  EXPECT_EQ(card.liquid_volume, 0) << "the card keeps no liquid";
  EXPECT_NE(spot(), dry) << "the spot shows the acid's colour";
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// The colour chart takes no drop: a glass rod wet with acid carried onto it
// during a run is dry again, the acid stays in the beaker and the chart
// shows its fourteen colours as before.
TEST_F(MainWindowToolPanels, AWetRodCarriedOntoTheColourChartIsDryAndTheChartStaysAsItWas) {
  place_size("烧杯", 1, 400, 400);                                        // 200 ml
  add_reagent(400, 400, TForm5::LIQUID, "H2O(液体)", 3, "2.7777777778");  // 50 ml
  add_reagent(400, 400, TForm5::ION, "H+(离子)", 10, "0.005");
  place_size("PH试纸", 1, 650, 450);  // 比色卡
  place_size("玻璃棒", 0, 200, 200);  // 竖直的玻璃棒
  ASSERT_EQ(w->rq_count, 3);
  const RONGQI &beaker = w->rq[0], &chart = w->rq[1], &rod = w->rq[2];
  ASSERT_EQ(chart.type, 291);
  ASSERT_EQ(chart.variant, 2);
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  TBitmap* bench = f->Image1->Picture->Bitmap;
  auto face = [&] {
    std::vector<TColor> px;
    for (int y = chart.y - 6; y <= chart.y + 6; ++y)
      for (int x = chart.x - 60; x <= chart.x + 60; ++x) px.push_back(bench->Canvas->Pixel(x, y));
    return px;
  };
  tick(50);
  const auto before = face();
  const int tx = rod.mouth_x2, ty = rod.mouth_y2;  // the tip
  const int grip = -(work_height(*w, 2) / 2 - 5);  // near its top, above the beaker
  const int surface = static_cast<int>(beaker.y + work_height(*w, 0) / 2 - beaker.liquid_height);
  drag(rod.x, rod.y + grip, 400 - tx, surface + 8 - ty + grip);
  ASSERT_EQ(rod.auto_select, 0) << "wet with the beaker's acid";
  const double acid = beaker.liquid_volume;
  drag(rod.x, rod.y + grip, chart.x - tx, chart.y - ty + grip);
  EXPECT_EQ(rod.auto_select, -1) << "dry again";
  EXPECT_EQ(chart.liquid_volume, 0);
  EXPECT_EQ(chart.pressure, 0) << "no wet spot";
  EXPECT_NEAR(beaker.liquid_volume, acid, 1e-12);
  // The rod put aside, the chart is seen as it was.
  drag(rod.x, rod.y + grip, 200, 200 + grip);
  for (int k = 0; k < 10; ++k) tick(50);
  EXPECT_EQ(face(), before);
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

// Burning the hydrogen at a tube's free end: zinc and acid in a stoppered
// flask send their gas out through a tube into the open air; during the
// run a match carried to the free end lights it, and once the match is
// taken away again a small flame burns there, pointing out of the tube.
TEST_F(MainWindowToolPanels, AMatchHeldAtTheFreeEndOfAHydrogenTubeLightsAFlameThere) {
  place_size("锥形瓶", 0, 300, 400);  // 100 ml
  place("火柴棒", 600, 500);
  ASSERT_EQ(w->rq_count, 2);
  const RONGQI &flask = w->rq[0], &match = w->rq[1];
  ASSERT_EQ(match.type, 314);
  add_water(flask.x, flask.y, "40");
  add_reagent(flask.x, flask.y, TForm5::SOLID, "Zn(固体)", 1, "0.05");
  click(flask.x, flask.y, mbRight);
  seam::ChooseMenuItem(f->menu_named("N2"));  // 橡皮塞
  // Up out of the flask and across to the right, its end free at (450, 300).
  place_size("导管", 0, flask.x, flask.y - work_height(*w, 0) / 2 + 10);
  click(450, 300);
  seam::MouseClick(f->SpeedButton0, 5, 5);  // the arrow again
  ASSERT_EQ(w->dg_count, 1);
  const DAOGUAN& tube = w->dg[0];
  ASSERT_EQ(tube.end1_type, 103);
  ASSERT_EQ(tube.end2_type, 0);
  ASSERT_EQ(tube.x2, 450);
  add_reagent(flask.x, flask.y, TForm5::SOLUTE, "HCl(溶解)", 8, "0.1");
  seam::ChooseMenuItem(f->menu_named("N23"));  // 运行实验
  for (int k = 0; k < 10; ++k) tick(50);
  TBitmap* bench = f->Image1->Picture->Bitmap;
  // Pale blue flame pixels just right of the tube's end.
  auto flame = [&] {
    int n = 0;
    for (int y = tube.y2 - 3; y <= tube.y2 + 6; ++y)
      for (int x = tube.x2 + 1; x <= tube.x2 + 20; ++x) {
        const std::uint32_t c = static_cast<std::uint32_t>(bench->Canvas->Pixel(x, y));
        n += (c >> 16 & 0xff) > (c & 0xff) + 20;
      }
    return n;
  };
  EXPECT_EQ(flame(), 0) << "nothing burns before the match comes";
  EXPECT_EQ(tube.lit_end, 0);
  // The match's head, the left 10 px of its picture, over the free end.
  const int mw = work_width(*w, 1);
  drag(match.x, match.y, tube.x2 + mw / 2 - 5, tube.y2);
  EXPECT_EQ(tube.lit_end, 2) << "the free end is lit";
  // Taken away by its far end, right of the tube.
  drag(match.x + mw / 2 - 3, match.y, 600, 500);
  ASSERT_EQ(match.x + mw / 2 - 3, 600);
  for (int k = 0; k < 4; ++k) tick(50);
  EXPECT_EQ(tube.lit_end, 2) << "the hydrogen keeps burning";
  EXPECT_GT(flame(), 10) << "a flame at the end";
  seam::ChooseMenuItem(f->menu_named("N24"));  // 停止实验
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace reactsim::test
