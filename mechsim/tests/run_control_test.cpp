// Run, Stop, Pause, the world snapshot, the link lengths and the preparation.
#include <cmath>
#include <cstring>

#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/run_fakes.h"

namespace mechsim {

namespace {

// Everything the snapshot covers, copied for comparison.
struct WorldCopy {
  // Objects and auxiliary points hold strings beside their plain data, so they are copied element
  // by element, while the small-kind tables are copied as raw bytes.
  S_OBJ s_obj[S_OBJ_CAP];
  GU_DING_DIAN gdd[GU_DING_DIAN_CAP];
  PROTECT kinds;  // only the small-kind arrays are used
  std::vector<std::pair<int, int>> flags;

  // The copy sizes come from the world's tables, so the arrays in PROTECT must have the same
  // layout as those tables. The display list must hold a valid pointer at each index below
  // sub_struct_count, since the loop at the end dereferences them all.
  explicit WorldCopy(World& w) {
    std::copy(std::begin(w.s_obj_tab), std::end(w.s_obj_tab), s_obj);
    std::copy(std::begin(w.gu_ding_dian_tab), std::end(w.gu_ding_dian_tab), gdd);
    std::memcpy(kinds.z, w.z_tab, sizeof w.z_tab);
    std::memcpy(kinds.m, w.m_tab, sizeof w.m_tab);
    std::memcpy(kinds.e, w.e_tab, sizeof w.e_tab);
    std::memcpy(kinds.ea, w.ea_tab, sizeof w.ea_tab);
    std::memcpy(kinds.ba, w.ba_tab, sizeof w.ba_tab);
    std::memcpy(kinds.th, w.th_tab, sizeof w.th_tab);
    std::memcpy(kinds.e_th, w.e_th_tab, sizeof w.e_th_tab);
    std::memcpy(kinds.tb, w.tb_tab, sizeof w.tb_tab);
    std::memcpy(kinds.ct, w.ct_tab, sizeof w.ct_tab);
    std::memcpy(kinds.sh, w.sh_tab, sizeof w.sh_tab);
    std::memcpy(kinds.e_sh, w.e_sh_tab, sizeof w.e_sh_tab);
    std::memcpy(kinds.gan, w.gan_tab, sizeof w.gan_tab);
    std::memcpy(kinds.e_gan, w.e_gan_tab, sizeof w.e_gan_tab);
    for (int i = 0; i < w.sub_struct_count; ++i)
      flags.emplace_back(w.sub_struct_list[i]->enable, w.sub_struct_list[i]->visible);
  }
};

bool same_objects(World& w, const WorldCopy& a) {
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    if (std::memcmp(&a.s_obj[i].block(), &w.s_obj_tab[i].block(), sizeof(S_OBJ_BLOCK)) != 0) return false;
    if (!(a.s_obj[i].name == w.s_obj_tab[i].name) || !(a.s_obj[i].pic_name == w.s_obj_tab[i].pic_name)) return false;
  }
  return true;
}

// Compares the live world with an earlier copy. The tables are checked with EXPECT rather than
// ASSERT, so one failing test reports all the tables that differ and not just the first.
void expect_same_world(World& w, const WorldCopy& a) {
  EXPECT_TRUE(same_objects(w, a));
  for (int i = 0; i < GU_DING_DIAN_CAP; ++i) {
    EXPECT_EQ(std::memcmp(&static_cast<const GU_DING_DIAN_BLOCK&>(a.gdd[i]),
                          &static_cast<const GU_DING_DIAN_BLOCK&>(w.gu_ding_dian_tab[i]), sizeof(GU_DING_DIAN_BLOCK)),
              0)
        << "auxiliary point " << i;
    EXPECT_EQ(a.gdd[i].name, w.gu_ding_dian_tab[i].name);
  }
  // A second copy puts the live tables and flags into the same form as the saved ones; the flags
  // can then be compared as one vector, which also catches a changed number of display entries.
  const WorldCopy now(w);
  EXPECT_EQ(std::memcmp(a.kinds.z, now.kinds.z, sizeof w.z_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.m, now.kinds.m, sizeof w.m_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e, now.kinds.e, sizeof w.e_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.ea, now.kinds.ea, sizeof w.ea_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.ba, now.kinds.ba, sizeof w.ba_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.th, now.kinds.th, sizeof w.th_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e_th, now.kinds.e_th, sizeof w.e_th_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.tb, now.kinds.tb, sizeof w.tb_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.ct, now.kinds.ct, sizeof w.ct_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.sh, now.kinds.sh, sizeof w.sh_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e_sh, now.kinds.e_sh, sizeof w.e_sh_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.gan, now.kinds.gan, sizeof w.gan_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e_gan, now.kinds.e_gan, sizeof w.e_gan_tab), 0);
  EXPECT_EQ(a.flags, now.flags);
}

class RunControl : public RunFixture {
protected:
  // The full scene as the editor leaves it: prepared, with an auxiliary point.
  void build_prepared_scene() {
    // The scene is prepared before a test copies it, because Stop prepares the world again after
    // restoring it. A copy taken before the preparation would differ from the restored world in
    // the fields that the preparation computes.
    demo::build_full_scene(w);
    w.gu_ding_dian_tab[0].in_use = 1;
    w.gu_ding_dian_tab[0].x = 1.5;
    w.gu_ding_dian_tab[0].name = "辅助点1";
    prepar_obj(w);
  }
  // What a run (and its programs) may change besides the motion.
  void disturb_world() {
    // Touches one value in each part of the snapshot: an auxiliary point, a small-kind table, the
    // two display flags and an object. It relies on the full scene, as object 3 and display
    // entries 0 and 1 must exist.
    w.gu_ding_dian_tab[0].x = -3;
    w.z_tab[0].coef_n = 99;
    w.sub_struct_list[0]->enable = 0;
    w.sub_struct_list[1]->visible = 0;
    w.s_obj_tab[3].m0 = 7;
  }
};

TEST_F(RunControl, StopRestoresEveryTableByteForByte) {
  build_prepared_scene();
  const WorldCopy before(w);
  SpeedButton1Click(w);
  for (int k = 0; k < 5; ++k) Timing(w);
  disturb_world();
  // Proves that the run and the disturbance really changed the objects; without it the comparison
  // after Stop could pass on a world that never moved.
  EXPECT_FALSE(same_objects(w, before));
  SpeedButton2Click(w);
  expect_same_world(w, before);
  EXPECT_EQ(w.run_state, 0);
  EXPECT_EQ(w.snapshot_taken, 0);
  EXPECT_EQ(w.sim_time, 0);
  // Variable 0 carries the time as text, so it has to go back to zero together with sim_time.
  EXPECT_EQ(w.bl_tab.items[0].value, AnsiString("0"));
}

TEST_F(RunControl, RunDuringARunRestartsFromTheFirstSnapshot) {
  build_prepared_scene();
  const WorldCopy before(w);
  SpeedButton1Click(w);
  for (int k = 0; k < 3; ++k) Timing(w);
  // Pausing clears run_state but keeps the snapshot, and that is how the next Run can tell a
  // restart from a first start.
  SpeedButton3Click(w);  // pause
  EXPECT_EQ(w.run_state, 0);
  disturb_world();
  SpeedButton1Click(w);  // restart: the world saved by the first Run
  EXPECT_EQ(w.run_state, 1);
  EXPECT_EQ(w.sim_time, 0);
  // disturb_world set m0 to 7 during the pause. Had the second Run saved a new snapshot instead of
  // restoring the old one, the 7 would survive here and after Stop as well.
  EXPECT_EQ(w.s_obj_tab[3].m0, before.s_obj[3].m0);
  for (int k = 0; k < 3; ++k) Timing(w);
  SpeedButton2Click(w);
  expect_same_world(w, before);
}

TEST_F(RunControl, ContinueWithoutRunStillLetsStopRestore) {
  build_prepared_scene();
  const WorldCopy before(w);
  ASSERT_EQ(w.run_state, 0);
  // With no snapshot present, continuing has to take one itself, otherwise the Stop below would
  // have nothing to restore.
  SpeedButton3Click(w);  // "continue" from the menu, no Run before
  EXPECT_EQ(w.run_state, 1);
  EXPECT_EQ(w.snapshot_taken, 1);
  EXPECT_EQ(board.closes, 1);
  for (int k = 0; k < 4; ++k) Timing(w);
  disturb_world();
  SpeedButton2Click(w);
  expect_same_world(w, before);
}

// With snapshot_taken at 0 Stop has no saved world to bring back, but it still clears the clock,
// resets the variables and prepares the objects. The body therefore moves from the edited x of 3
// to its initial 0.
TEST_F(RunControl, StopWithoutRunResetsVariablesOnly) {
  const int b = demo::add_body(w, 0, 5, 0, 0, 1, 0.1);
  w.s_obj_tab[b].x = 3;  // an edited, not yet prepared position
  w.bl_tab.items[0].value = "12";
  w.sim_time = 4;
  SpeedButton2Click(w);
  EXPECT_EQ(w.sim_time, 0);
  EXPECT_EQ(w.bl_tab.items[0].value, AnsiString("0"));
  EXPECT_EQ(w.s_obj_tab[b].x, 0);  // prepared from x0, nothing restored
  EXPECT_EQ(programs.runs, 3);     // once at Stop, twice in the preparation
}

TEST_F(RunControl, LinkLengthsAreSetAtRun) {
  const int a = demo::add_body(w, 0, 0, 0, 0, 1, 0.1);
  const int b = demo::add_body(w, 2, 0, 0, 0, 1, 0.1);
  const int c = demo::add_body(w, 0, -3, 0, 0, 1, 0.1);
  const int d = demo::add_body(w, 4, -3, 0, 0, 1, 0.1);
  // The pulleys stand at (0, 1) and (4, 1), straight above bodies c and d, which keeps both outer
  // parts of the rope vertical and its length easy to work out.
  const int p[] = {demo::add_pulley(w, 0, 1), demo::add_pulley(w, 4, 1)};
  const int rope = demo::add_connecting_rope(w, a, b);
  const int rod = demo::add_connecting_rod(w, a, b);
  const int over = demo::add_connecting_rope(w, c, d, p, 2);
  const int string = demo::add_hanging_string(w, 3, 4, c);
  const int hanging_rod = demo::add_hanging_rod(w, 3, 4, c);
  w.e_gan_tab[rod].active = 1.7;  // a dialog's mass-over-length value; truncates to 1
  w.sh_tab[string].active = 123;  // likewise for strings
  SpeedButton1Click(w);
  // Ropes and strings are made shorter than the measured distance by the factor 0.99999999, so 2 m
  // becomes 1.99999998. Rods keep the full distance, as the next line shows.
  EXPECT_DOUBLE_EQ(w.e_sh_tab[rope].length, 1.99999998);
  EXPECT_DOUBLE_EQ(w.e_gan_tab[rod].length, 2.0);
  // The path runs 4 m up from c to the first pulley, 4 m across and 4 m down to d, which gives 12
  // * 0.99999999 = 11.99999988.
  EXPECT_DOUBLE_EQ(w.e_sh_tab[over].length, 0.99999999 * (4 + 4 + 4));
  // From the hanging point (3, 4) to c at (0, -3) the differences are 3 and 7, so the distance is
  // the root of 58, about 7.616 m.
  EXPECT_DOUBLE_EQ(w.sh_tab[string].length, 0.99999999 * std::hypot(3, 7));
  EXPECT_DOUBLE_EQ(w.gan_tab[hanging_rod].length, std::hypot(3, 7));
  // Run brings the flag to exactly 1 for all five links, including the two that started at 1.7 and
  // 123.
  for (double active : {w.e_sh_tab[rope].active, w.e_gan_tab[rod].active, w.e_sh_tab[over].active,
                        w.sh_tab[string].active, w.gan_tab[hanging_rod].active})
    EXPECT_EQ(active, 1);
}

// Calls set_link_length directly with links whose indices name nothing: body 77, body -4 and
// pulley 25. The second rope has a valid body at both ends, so a single bad pulley is enough to
// leave the whole rope unmeasured. The lengths 5, 6 and 7 are markers that any measurement would
// overwrite.
TEST_F(RunControl, LinksNamingNoObjectAreLeftAlone) {
  const int a = demo::add_body(w, 0, 0, 0, 0, 1, 0.1);
  const int rope = demo::add_connecting_rope(w, a, 77);
  const int bad_pulley[] = {25};
  const int over = demo::add_connecting_rope(w, a, a, bad_pulley, 1);
  const int string = demo::add_hanging_string(w, 0, 1, -4);
  w.e_sh_tab[rope].length = 5;
  w.e_sh_tab[over].length = 6;
  w.sh_tab[string].length = 7;
  set_link_length(w);
  EXPECT_EQ(w.e_sh_tab[rope].length, 5);
  EXPECT_EQ(w.e_sh_tab[over].length, 6);
  EXPECT_EQ(w.sh_tab[string].length, 7);
}

// Text left in the open value editor is taken over when Run is pressed. Text that is not a number
// cancels the Run: one message appears, the editor stays open and the variable keeps its value.
TEST_F(RunControl, ValueEditorIsCommittedBeforeTheRun) {
  w.bl_tab.items[1].name = "v";
  w.bl_tab.items[1].value = w.bl_tab.items[1].init_value = "1";
  w.bl_tab.count = 2;
  ui.editor_var_name = "v";
  struct Case {
    const char* text;
    bool runs;
    const char* value_after;
  } cases[] = {{"abc", false, "1"}, {"2.5", true, "2.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both cases share one world, so each starts again from the editing state without a snapshot;
    // otherwise Run would act as a restart.
    w.run_state = 0;
    w.snapshot_taken = 0;
    ui.editor_visible = true;
    ui.editor_text = c.text;
    ui.messages.clear();
    SpeedButton1Click(w);
    EXPECT_EQ(w.run_state == 1, c.runs);
    // Run also resets variables to their initial values, as the next test shows, so finding 2.5
    // here means that the edited value outlives that reset and the old initial value of 1 does not
    // return.
    EXPECT_EQ(w.bl_tab.items[1].value, AnsiString(c.value_after));
    EXPECT_EQ(ui.editor_visible, !c.runs);
    EXPECT_EQ(ui.messages.size(), c.runs ? 0u : 1u);
    if (!c.runs) { EXPECT_EQ(ui.messages[0], 25); }
  }
}

TEST_F(RunControl, RunResetsVariablesAndSnapshotTimes) {
  const int b = demo::add_body(w, 0, 0, 0, 0, 1, 0.1);
  w.s_obj_tab[b].flash_period = 0.25;
  w.s_obj_tab[S_OBJ_CAP - 1].flash_period = 0.5;  // empty slots too
  w.bl_tab.items[1].name = "k";
  w.bl_tab.items[1].value = "9";
  w.bl_tab.items[1].init_value = "4";
  w.bl_tab.count = 2;
  w.pause_period = 0.3;
  SpeedButton1Click(w);
  EXPECT_EQ(w.bl_tab.items[1].value, AnsiString("4"));
  // The first flash is due one full period after the start, at 0.25 s and not at time 0; the
  // automatic pause below follows the same rule with 0.3 s.
  EXPECT_EQ(w.s_obj_tab[b].flash_next, 0.25);
  EXPECT_EQ(w.s_obj_tab[S_OBJ_CAP - 1].flash_next, 0.5);
  EXPECT_EQ(w.next_pause_time, 0.3);
  EXPECT_EQ(w.run_enabled, 1);
}

TEST_F(RunControl, FixedSliderIsCarriedFromRun) {
  const int plate = demo::add_plate(w, 1, 0, 2, 0.2, 2, 0.1, 0.3);
  const int slider = demo::add_slider(w, plate, 1.5, 0.2, 0.3, 0.2, 0.5);
  w.s_obj_tab[slider].fixed_on_support = 1;
  SpeedButton1Click(w);
  EXPECT_EQ(w.s_obj_tab[slider].contact, 1);
  // The offset to the plate is taken from the initial positions, so it does not depend on where an
  // earlier run left the two objects.
  EXPECT_DOUBLE_EQ(w.s_obj_tab[slider].fix_dx, w.s_obj_tab[slider].x0 - w.s_obj_tab[plate].x0);
  EXPECT_DOUBLE_EQ(w.s_obj_tab[slider].fix_dy, w.s_obj_tab[slider].y0 - w.s_obj_tab[plate].y0);
}

TEST_F(RunControl, PreparationShowsInitialStateWithInitialForces) {
  w.use_gravity = 1;
  const int b = demo::add_body(w, 1, 2, 3, 4, 0.5, 0.1);
  // Leftover motion that the preparation must replace with the initial values 1 and 4.
  w.s_obj_tab[b].x = 9;
  w.s_obj_tab[b].vy = -7;
  prepar_obj(w);
  const S_OBJ& o = w.s_obj_tab[b];
  EXPECT_EQ(o.x, 1);
  EXPECT_EQ(o.y, 2);
  EXPECT_EQ(o.vx, 3);
  EXPECT_EQ(o.vy, 4);
  EXPECT_NEAR(o.ay, -w.const_g, 1e-9);  // the preview's acceleration stays
  EXPECT_NEAR(o.ax, 0, 1e-12);
  // Adding 0.5 before the cast rounds a positive coordinate to the nearest pixel. Screen y grows
  // downwards, so the height is subtracted from the origin.
  EXPECT_EQ(o.sx, static_cast<int>(w.origin_x + 1 / w.metres_per_pixel + 0.5));
  EXPECT_EQ(o.sy, static_cast<int>(w.origin_y - 2 / w.metres_per_pixel + 0.5));
  // Outside a run the variables are published and written back twice; during a run they are
  // published once, as the end of this test shows.
  EXPECT_EQ(variables.published, 2);
  EXPECT_EQ(variables.written_back, 2);

  // During a run the preview is left out: the state is reset, forces are not.
  w.run_state = 1;
  // Assigning a fresh object zeroes the counters but keeps the address, so the pointer in the
  // world's ports stays valid.
  variables = CountingVariables();
  prepar_obj(w);
  EXPECT_EQ(o.ay, 0);
  EXPECT_EQ(variables.published, 1);
}

TEST_F(RunControl, PreparationSetsPresenceFlagsFromNames) {
  demo::add_damping(w, 0, 0, 1, 1, 0.1, 1, 0);
  demo::add_uniform_b(w, 0, 0, 1, 1, 1, 1);
  prepar_obj(w);
  EXPECT_EQ(w.has_z, 1);
  EXPECT_EQ(w.has_ba, 1);
  for (std::uint8_t f : {w.has_m, w.has_e, w.has_ea, w.has_tb, w.has_ct, w.has_th, w.has_e_th, w.has_sh, w.has_e_sh,
                         w.has_gan, w.has_e_gan})
    EXPECT_EQ(f, 0);
  // The flags must be worked out anew at each preparation; a flag that was only ever set would
  // stay at 1 after the world is emptied.
  clear_all_obj(w);
  prepar_obj(w);  // an empty world prepares without error
  EXPECT_EQ(w.has_z, 0);
  EXPECT_EQ(w.has_ba, 0);
}

// The records get a mass, a stiffness and a radius but no objects are added for them, so here the
// flags follow the values in record 0: 1 and 3 switch theirs on, a radius of 0 leaves has_ct off.
TEST_F(RunControl, ResetObjectStateTakesFlagsFromFirstRecords) {
  const int b = demo::add_body(w, 1, 2, 3, 4, 0.5, 0.01);
  w.s_obj_tab[b].x = 5;
  w.s_obj_tab[b].m = 9;
  w.m_tab[0].mass = 1;
  w.th_tab[0].stiffness = 3;
  w.ct_tab[0].radius = 0;
  reset_obj_state(w);
  EXPECT_EQ(w.s_obj_tab[b].x, 1);
  EXPECT_EQ(w.s_obj_tab[b].m, 0.5);
  EXPECT_EQ(w.s_obj_tab[b].sr, 3);
  EXPECT_EQ(w.has_m, 1);
  EXPECT_EQ(w.has_th, 1);
  EXPECT_EQ(w.has_ct, 0);
}

}  // namespace

namespace {

TEST_F(RunControl, FullSceneHoldsEveryKindAndRuns) {
  demo::build_full_scene(w);
  int moving = 0;
  while (moving < S_OBJ_CAP && w.s_obj_tab[moving].sub_kind != SK_EMPTY) ++moving;
  // The scene fills all slots but one. The remaining empty slot ends scans that, like the loop
  // above, run to the first empty kind.
  EXPECT_EQ(moving, S_OBJ_CAP - 1);
  prepar_obj(w);
  for (std::uint8_t f : {w.has_z, w.has_m, w.has_e, w.has_ea, w.has_ba, w.has_tb, w.has_ct, w.has_th, w.has_e_th,
                         w.has_sh, w.has_e_sh, w.has_gan, w.has_e_gan})
    EXPECT_EQ(f, 1);
  EXPECT_GT(w.e_sh_path_tab[1].count, 1);  // a rope over two pulleys
  SpeedButton1Click(w);
  for (int k = 0; k < 20; ++k) Timing(w);
  EXPECT_EQ(w.run_state, 1);  // nothing left the range within a second
  // Status text 16 is the one shown when an object leaves the range, so it must not be the latest.
  EXPECT_TRUE(ui.status_ids.empty() || ui.status_ids.back() != 16);
  for (int i = 0; i < moving; ++i) EXPECT_TRUE(std::isfinite(w.s_obj_tab[i].x) && std::isfinite(w.s_obj_tab[i].y)) << i;
}

}  // namespace

}  // namespace mechsim
