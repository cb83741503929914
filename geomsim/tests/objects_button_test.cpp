// Action buttons and their runner.
#include <gtest/gtest.h>

#include <cmath>
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::lines_of;
using testing::Page;
using testing::record_of;
using testing::to_list;

// Brings a new button into the state run_step expects at the start of a run: not ended, moving
// forward, and move_num at -1, the value it returns to when a run is over. Tests then call
// run_step once per tick until end_move turns true.
Active_Button* button(Page& page, int kind, int style, const char* caption, std::vector<Base_Transfer*> parents) {
  auto* b = page.add(new Active_Button(*page.w, {10, 10}, kind, style, caption), "btn", std::move(parents));
  b->end_move = false;
  b->move_sign = b->move_type = 1;
  b->move_num = -1;
  return b;
}

// Each run flips the style between 1 (hide) and 2 (show) and swaps the matching word in the
// caption, so the button always offers the opposite of what it just did.
TEST(ObjectsButton, ShowHideSwapsExactlyTheWord) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  auto* b = button(page, BUTTON_SHOW_HIDE, 1, "隐藏三角形", {a});
  b->run_step(600, 400);
  EXPECT_FALSE(a->visible);
  EXPECT_EQ(b->text, "显示三角形");
  EXPECT_EQ(b->style, 2);
  EXPECT_TRUE(b->end_move);
  // A finished button has to be armed again before it can run a second time.
  b->end_move = false;
  b->run_step(600, 400);
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(b->text, "隐藏三角形");
  auto* plain = button(page, BUTTON_SHOW_HIDE, 1, "Go", {a});
  plain->run_step(600, 400);
  // The caption holds neither word, so it stays as it is while the style still flips.
  EXPECT_EQ(plain->text, "Go");
  EXPECT_EQ(plain->style, 2);
}

// Parents are read in pairs, a moving point and then its target. The pairs have different
// distances, 1 and 3, and must still finish on the same tick.
TEST(ObjectsButton, MovePairsArriveTogether) {
  Page page;
  Dot* m1 = page.point("M1", 0, 0);
  Dot* t1 = page.point("T1", 1, 0);
  Dot* m2 = page.point("M2", 0, 1);
  Dot* t2 = page.point("T2", 3, 1);
  auto* b = button(page, BUTTON_MOVE, 0, "move", {m1, t1, m2, t2});
  // The root of 5000 is the mean scale at 50 pixels a unit each way, so 7.07 rounds to 7 and one
  // tick covers about 0.099 units.
  b->speed = int(std::lround(std::sqrt(5000.0) * 0.1));  // about 0.1 world units a tick
  int ticks = 0;
  // The cap ends the loop if the button never finishes.
  while (!b->end_move && ticks < 1000) {
    b->run_step(600, 400);
    update_pass(*page.w);
    ++ticks;
    // Dividing by each pair's full distance gives the fraction covered, which must be equal on
    // both. If M1 is at 0.4, M2 is at 1.2.
    if (!b->end_move) { EXPECT_NEAR(m1->values[0] / 1.0, m2->values[0] / 3.0, 1e-9) << ticks; }
  }
  EXPECT_TRUE(b->end_move);
  EXPECT_EQ(m1->values, t1->values);
  EXPECT_EQ(m2->values, t2->values);
  EXPECT_GT(ticks, 5);
  // A first pair already at its target: everyone is placed at once.
  Dot* m3 = page.point("M3", 5, 5);
  // The first pair goes from T1 to T1, a distance of 0, so M3 jumps to its target despite the slow
  // speed.
  auto* at_once = button(page, BUTTON_MOVE, 0, "m", {t1, t1, m3, t2});
  at_once->speed = 1;
  at_once->run_step(600, 400);
  EXPECT_TRUE(at_once->end_move);
  EXPECT_EQ(m3->values, t2->values);
  // Missing parents: nothing is touched.
  auto* lonely = button(page, BUTTON_ANIMATION, 1, "a", {m3});
  lonely->run_step(600, 400);
  EXPECT_FALSE(lonely->end_move);
}

// The step in samples grows as the sample count shrinks: at speed 5 it is 1 for 500 samples and 10
// for 50.
TEST(ObjectsButton, CurveAnimationSampleSteps) {
  for (auto [samples, per_tick] : {std::pair{500, 1}, std::pair{50, 10}}) {
    Page page;
    // With samples at 0, 1, 2 and so on, the x of a sample equals its index, so the position of P
    // can be compared with move_num directly.
    auto* g = page.add(new Standard_Curve(*page.w, CURVE_FUNCTION, "x", samples, 0, samples - 1, 1, 1), "g");
    g->compute_points();
    Dot* p = page.point("P", 0, 0);
    auto* b = button(page, BUTTON_ANIMATION, 1, "a", {p, g});
    b->speed = 5;
    b->run_step(600, 400);
    EXPECT_EQ(b->move_num, per_tick);
    b->run_step(600, 400);
    EXPECT_EQ(b->move_num, 2 * per_tick);
    EXPECT_NEAR(p->values[0], 2 * per_tick, 1e-9);
    // A sample count of 0 still steps by one sample.
    g->draw_dot_num = 0;
    b->run_step(600, 400);
    EXPECT_EQ(b->move_num, 2 * per_tick + 1);
  }
}

TEST(ObjectsButton, AnimationsOnSegmentsCirclesAndPolygons) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* bpt = page.point("B", 1, 0);
  Line* s = page.line("s", TYPE_SEGMENT, a, bpt);
  Dot* p = page.point("P", 0.5, 2);  // off the path: goes to the foot first
  auto* once = button(page, BUTTON_ANIMATION, 1, "a", {p, s});
  // Style 1 runs once and stops at the far end of the segment, here B at x = 1.
  once->speed = int(std::lround(std::sqrt(5000.0) * 0.1));
  once->run_step(600, 400);
  EXPECT_NEAR(p->values[0], 0.5, 1e-9);
  EXPECT_NEAR(p->values[1], 0, 1e-9);
  int ticks = 0;
  while (!once->end_move && ticks++ < 100) once->run_step(600, 400);
  EXPECT_TRUE(once->end_move);
  EXPECT_NEAR(p->values[0], 1, 1e-9);

  Cir* k = page.add(new Cir(*page.w, {0, 0}, 1, TYPE_CIRCLE), "k");
  Dot* q = page.point("Q", 1, 0);
  auto* round = button(page, BUTTON_ANIMATION, 3, "r", {q, k});
  round->speed = 36;  // 0.1 radians a tick
  bool turned = false;
  // A full turn takes about 63 ticks at 0.1 radians, so 80 are enough for the direction to turn to
  // -1.
  for (int i = 0; i < 80 && !turned; ++i) {
    round->run_step(600, 400);
    turned = round->move_sign == -1;
  }
  EXPECT_TRUE(turned);

  Dot* v[4] = {page.point("V0", 0, 0), page.point("V1", 1, 0), page.point("V2", 1, 1), page.point("V3", 0, 1)};
  auto* sq = page.add(new FillArea(*page.w, FILL_POLYGON), "sq", {v[0], v[1], v[2], v[3]});
  Dot* r = page.point("R", 0.3, 0.3);
  auto* lap = button(page, BUTTON_ANIMATION, 1, "l", {r, sq});
  // 17.68 rounds to 18, about 0.25 units a tick, so the square's outline of length 4 takes some 16
  // ticks. The lap closes at V0, not where R started.
  lap->speed = int(std::lround(std::sqrt(5000.0) * 0.25));
  ticks = 0;
  while (!lap->end_move && ticks++ < 200) lap->run_step(600, 400);
  EXPECT_TRUE(lap->end_move);
  EXPECT_NEAR(r->values[0], 0, 1e-9);
  EXPECT_NEAR(r->values[1], 0, 1e-9);
  EXPECT_EQ(lap->move_num, -1);
}

TEST(ObjectsButton, GroupsAndSimultaneousButtons) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  auto* first = button(page, BUTTON_SHOW_HIDE, 1, "x", {a});
  auto* second = button(page, BUTTON_SHOW_HIDE, 2, "y", {a});
  // The second button is marked as ended, so the group has to arm it itself when its turn comes.
  second->end_move = true;
  auto* group = button(page, BUTTON_GROUP, 0, "g", {first, second});
  // For a group move_num is the index of the member now running, so it is set to 0 here in place
  // of the helper's -1.
  group->move_num = 0;
  page.w->static_layer_valid = 1;
  group->run_step(600, 400);  // first ends, second starts and ends at once
  // The first button hides A and the second shows it again, so A is visible only if both ran in
  // that order.
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(page.w->static_layer_valid, 0);
  group->run_step(600, 400);
  EXPECT_TRUE(group->end_move);
  EXPECT_EQ(group->move_num, -1);

  Dot* f = page.point("F", 0, 0);
  auto* endless = button(page, BUTTON_FREE_MOVE, 0, "free", {f});
  endless->speed = 1;
  auto* both = button(page, BUTTON_SIMULTANEOUS, 0, "s", {endless});
  for (int i = 0; i < 5; ++i) both->run_step(600, 400);
  // One member is still running, so the whole is too. Its point moved one pixel a tick, 5 / 50 =
  // 0.1 units.
  EXPECT_FALSE(both->end_move);
  EXPECT_NEAR(f->values[0], 5.0 / 50, 1e-9);
}

TEST(ObjectsButton, RecordsHitsAndProperties) {
  Page page;
  auto* b = page.add(new Active_Button(*page.w, {10, 20}, BUTTON_LINK, 2, "链接"), "b");
  b->connect_str = "http://127.0.0.1/";
  b->acc = 0.5;
  EXPECT_EQ(b->hit_test(nullptr, screen_to_world(*page.w, {12, 22})), 0);  // never drawn: no size
  TBitmap canvas(200, 100);
  b->draw(canvas.Canvas);
  // The button starts at x = 10, and that border column does not count as a hit; 11 is the first
  // that does.
  EXPECT_EQ(b->hit_test(nullptr, screen_to_world(*page.w, {10, 22})), 0);
  EXPECT_EQ(b->hit_test(nullptr, screen_to_world(*page.w, {11, 22})), 1);
  auto rec = record_of(*b);
  ASSERT_EQ(rec.size(), std::size_t(COMMON_RECORD_LINES + ACTIVE_BUTTON_OWN_LINES));
  Active_Button back(*page.w);
  TStringList l;
  ASSERT_TRUE(back.read_record(to_list(l, rec), false));
  EXPECT_EQ(record_of(back), rec);
  rec[COMMON_RECORD_LINES + 11] = "";
  // This does not reach the record, which was taken earlier; it is for the copy below, which must
  // take over the running state.
  b->end_move = false;
  Active_Button idle(*page.w);
  ASSERT_TRUE(idle.read_record(to_list(l, rec), false));
  EXPECT_TRUE(idle.end_move);

  TStringList keys;
  keys.Add("move_type");
  keys.Add("speed");
  b->get_properties(&keys);
  // The list is both input and output: each key is followed by its value.
  EXPECT_EQ(lines_of(keys), (std::vector<std::string>{"move_type", "0", "speed", "0"}));
  Active_Button copy(*page.w, *b);
  EXPECT_FALSE(copy.end_move);
  EXPECT_EQ(copy.connect_str, "http://127.0.0.1/");
  EXPECT_EQ(copy.text, "链接");
}

}  // namespace
}  // namespace geomsim
