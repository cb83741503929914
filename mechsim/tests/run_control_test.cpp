// Run, Stop, Pause, the world snapshot, the link lengths and the preparation.
#include <cmath>
#include <cstring>

#include "mechsim/testing/demo_scene.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/tests/run_fakes.h"

namespace {

// Everything the snapshot covers, copied for comparison.
struct WorldCopy {
  S_OBJ s_obj[S_OBJ_CAP];
  GU_DING_DIAN gdd[GU_DING_DIAN_CAP];
  PROTECT kinds;  // only the small-kind arrays are used
  std::vector<std::pair<int, int>> flags;

  WorldCopy() {
    std::copy(std::begin(s_obj_tab), std::end(s_obj_tab), s_obj);
    std::copy(std::begin(gu_ding_dian_tab), std::end(gu_ding_dian_tab), gdd);
    std::memcpy(kinds.z, z_tab, sizeof z_tab);
    std::memcpy(kinds.m, m_tab, sizeof m_tab);
    std::memcpy(kinds.e, e_tab, sizeof e_tab);
    std::memcpy(kinds.ea, ea_tab, sizeof ea_tab);
    std::memcpy(kinds.ba, ba_tab, sizeof ba_tab);
    std::memcpy(kinds.th, th_tab, sizeof th_tab);
    std::memcpy(kinds.e_th, e_th_tab, sizeof e_th_tab);
    std::memcpy(kinds.tb, tb_tab, sizeof tb_tab);
    std::memcpy(kinds.ct, ct_tab, sizeof ct_tab);
    std::memcpy(kinds.sh, sh_tab, sizeof sh_tab);
    std::memcpy(kinds.e_sh, e_sh_tab, sizeof e_sh_tab);
    std::memcpy(kinds.gan, gan_tab, sizeof gan_tab);
    std::memcpy(kinds.e_gan, e_gan_tab, sizeof e_gan_tab);
    for (int i = 0; i < sub_struct_count; ++i) flags.emplace_back(sub_struct_list[i]->enable, sub_struct_list[i]->visible);
  }
};

bool same_objects(const WorldCopy& a) {
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    if (std::memcmp(&a.s_obj[i].block(), &s_obj_tab[i].block(), sizeof(S_OBJ_BLOCK)) != 0) return false;
    if (!(a.s_obj[i].name == s_obj_tab[i].name) || !(a.s_obj[i].pic_name == s_obj_tab[i].pic_name)) return false;
  }
  return true;
}

void expect_same_world(const WorldCopy& a) {
  EXPECT_TRUE(same_objects(a));
  for (int i = 0; i < GU_DING_DIAN_CAP; ++i) {
    EXPECT_EQ(std::memcmp(&static_cast<const GU_DING_DIAN_BLOCK&>(a.gdd[i]),
                          &static_cast<const GU_DING_DIAN_BLOCK&>(gu_ding_dian_tab[i]), sizeof(GU_DING_DIAN_BLOCK)),
              0)
        << "auxiliary point " << i;
    EXPECT_EQ(a.gdd[i].name, gu_ding_dian_tab[i].name);
  }
  const WorldCopy now;
  EXPECT_EQ(std::memcmp(a.kinds.z, now.kinds.z, sizeof z_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.m, now.kinds.m, sizeof m_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e, now.kinds.e, sizeof e_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.ea, now.kinds.ea, sizeof ea_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.ba, now.kinds.ba, sizeof ba_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.th, now.kinds.th, sizeof th_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e_th, now.kinds.e_th, sizeof e_th_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.tb, now.kinds.tb, sizeof tb_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.ct, now.kinds.ct, sizeof ct_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.sh, now.kinds.sh, sizeof sh_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e_sh, now.kinds.e_sh, sizeof e_sh_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.gan, now.kinds.gan, sizeof gan_tab), 0);
  EXPECT_EQ(std::memcmp(a.kinds.e_gan, now.kinds.e_gan, sizeof e_gan_tab), 0);
  EXPECT_EQ(a.flags, now.flags);
}

class RunControl : public RunFixture {
protected:
  // The full scene as the editor leaves it: prepared, with an auxiliary point.
  void build_prepared_scene() {
    demo::build_full_scene();
    gu_ding_dian_tab[0].in_use = 1;
    gu_ding_dian_tab[0].x = 1.5;
    gu_ding_dian_tab[0].name = "辅助点1";
    prepar_obj();
  }
  // What a run (and its programs) may change besides the motion.
  static void disturb_world() {
    gu_ding_dian_tab[0].x = -3;
    z_tab[0].coef_n = 99;
    sub_struct_list[0]->enable = 0;
    sub_struct_list[1]->visible = 0;
    s_obj_tab[3].m0 = 7;
  }
};

TEST_F(RunControl, StopRestoresEveryTableByteForByte) {
  build_prepared_scene();
  const WorldCopy before;
  SpeedButton1Click();
  for (int k = 0; k < 5; ++k) Timing();
  disturb_world();
  EXPECT_FALSE(same_objects(before));
  SpeedButton2Click();
  expect_same_world(before);
  EXPECT_EQ(run_state, 0);
  EXPECT_EQ(snapshot_taken, 0);
  EXPECT_EQ(sim_time, 0);
  EXPECT_EQ(bl_tab.items[0].value, AnsiString("0"));
}

TEST_F(RunControl, RunDuringARunRestartsFromTheFirstSnapshot) {
  build_prepared_scene();
  const WorldCopy before;
  SpeedButton1Click();
  for (int k = 0; k < 3; ++k) Timing();
  SpeedButton3Click();  // pause
  EXPECT_EQ(run_state, 0);
  disturb_world();
  SpeedButton1Click();  // restart: the world saved by the first Run
  EXPECT_EQ(run_state, 1);
  EXPECT_EQ(sim_time, 0);
  EXPECT_EQ(s_obj_tab[3].m0, before.s_obj[3].m0);
  for (int k = 0; k < 3; ++k) Timing();
  SpeedButton2Click();
  expect_same_world(before);
}

TEST_F(RunControl, ContinueWithoutRunStillLetsStopRestore) {
  build_prepared_scene();
  const WorldCopy before;
  ASSERT_EQ(run_state, 0);
  SpeedButton3Click();  // "continue" from the menu, no Run before
  EXPECT_EQ(run_state, 1);
  EXPECT_EQ(snapshot_taken, 1);
  EXPECT_EQ(board.closes, 1);
  for (int k = 0; k < 4; ++k) Timing();
  disturb_world();
  SpeedButton2Click();
  expect_same_world(before);
}

TEST_F(RunControl, StopWithoutRunResetsVariablesOnly) {
  const int b = demo::add_body(0, 5, 0, 0, 1, 0.1);
  s_obj_tab[b].x = 3;  // an edited, not yet prepared position
  bl_tab.items[0].value = "12";
  sim_time = 4;
  SpeedButton2Click();
  EXPECT_EQ(sim_time, 0);
  EXPECT_EQ(bl_tab.items[0].value, AnsiString("0"));
  EXPECT_EQ(s_obj_tab[b].x, 0);  // prepared from x0, nothing restored
  EXPECT_EQ(programs.runs, 3);   // once at Stop, twice in the preparation
}

TEST_F(RunControl, LinkLengthsAreSetAtRun) {
  const int a = demo::add_body(0, 0, 0, 0, 1, 0.1);
  const int b = demo::add_body(2, 0, 0, 0, 1, 0.1);
  const int c = demo::add_body(0, -3, 0, 0, 1, 0.1);
  const int d = demo::add_body(4, -3, 0, 0, 1, 0.1);
  const int p[] = {demo::add_pulley(0, 1), demo::add_pulley(4, 1)};
  const int rope = demo::add_connecting_rope(a, b);
  const int rod = demo::add_connecting_rod(a, b);
  const int over = demo::add_connecting_rope(c, d, p, 2);
  const int string = demo::add_hanging_string(3, 4, c);
  const int hanging_rod = demo::add_hanging_rod(3, 4, c);
  e_gan_tab[rod].active = 1.7;   // a dialog's mass-over-length value; truncates to 1
  sh_tab[string].active = 123;   // likewise for strings
  SpeedButton1Click();
  EXPECT_DOUBLE_EQ(e_sh_tab[rope].length, 1.99999998);
  EXPECT_DOUBLE_EQ(e_gan_tab[rod].length, 2.0);
  EXPECT_DOUBLE_EQ(e_sh_tab[over].length, 0.99999999 * (4 + 4 + 4));
  EXPECT_DOUBLE_EQ(sh_tab[string].length, 0.99999999 * std::hypot(3, 7));
  EXPECT_DOUBLE_EQ(gan_tab[hanging_rod].length, std::hypot(3, 7));
  for (double active : {e_sh_tab[rope].active, e_gan_tab[rod].active, e_sh_tab[over].active,
                        sh_tab[string].active, gan_tab[hanging_rod].active})
    EXPECT_EQ(active, 1);
}

TEST_F(RunControl, LinksNamingNoObjectAreLeftAlone) {
  const int a = demo::add_body(0, 0, 0, 0, 1, 0.1);
  const int rope = demo::add_connecting_rope(a, 77);
  const int bad_pulley[] = {25};
  const int over = demo::add_connecting_rope(a, a, bad_pulley, 1);
  const int string = demo::add_hanging_string(0, 1, -4);
  e_sh_tab[rope].length = 5;
  e_sh_tab[over].length = 6;
  sh_tab[string].length = 7;
  set_link_length();
  EXPECT_EQ(e_sh_tab[rope].length, 5);
  EXPECT_EQ(e_sh_tab[over].length, 6);
  EXPECT_EQ(sh_tab[string].length, 7);
}

TEST_F(RunControl, ValueEditorIsCommittedBeforeTheRun) {
  bl_tab.items[1].name = "v";
  bl_tab.items[1].value = bl_tab.items[1].init_value = "1";
  bl_tab.count = 2;
  edit_var_name = "v";
  struct Case {
    const char* text;
    bool runs;
    const char* value_after;
  } cases[] = {{"abc", false, "1"}, {"2.5", true, "2.5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    run_state = 0;
    snapshot_taken = 0;
    ui.editor_visible = true;
    ui.editor_text = c.text;
    ui.messages.clear();
    SpeedButton1Click();
    EXPECT_EQ(run_state == 1, c.runs);
    EXPECT_EQ(bl_tab.items[1].value, AnsiString(c.value_after));
    EXPECT_EQ(ui.editor_visible, !c.runs);
    EXPECT_EQ(ui.messages.size(), c.runs ? 0u : 1u);
    if (!c.runs) {
      EXPECT_EQ(ui.messages[0], 25);
    }
  }
}

TEST_F(RunControl, RunResetsVariablesAndSnapshotTimes) {
  const int b = demo::add_body(0, 0, 0, 0, 1, 0.1);
  s_obj_tab[b].flash_period = 0.25;
  s_obj_tab[S_OBJ_CAP - 1].flash_period = 0.5;  // empty slots too
  bl_tab.items[1].name = "k";
  bl_tab.items[1].value = "9";
  bl_tab.items[1].init_value = "4";
  bl_tab.count = 2;
  pause_period = 0.3;
  SpeedButton1Click();
  EXPECT_EQ(bl_tab.items[1].value, AnsiString("4"));
  EXPECT_EQ(s_obj_tab[b].flash_next, 0.25);
  EXPECT_EQ(s_obj_tab[S_OBJ_CAP - 1].flash_next, 0.5);
  EXPECT_EQ(next_pause_time, 0.3);
  EXPECT_EQ(run_enabled, 1);
}

TEST_F(RunControl, FixedSliderIsCarriedFromRun) {
  const int plate = demo::add_plate(1, 0, 2, 0.2, 2, 0.1, 0.3);
  const int slider = demo::add_slider(plate, 1.5, 0.2, 0.3, 0.2, 0.5);
  s_obj_tab[slider].fixed_on_support = 1;
  SpeedButton1Click();
  EXPECT_EQ(s_obj_tab[slider].contact, 1);
  EXPECT_DOUBLE_EQ(s_obj_tab[slider].fix_dx, s_obj_tab[slider].x0 - s_obj_tab[plate].x0);
  EXPECT_DOUBLE_EQ(s_obj_tab[slider].fix_dy, s_obj_tab[slider].y0 - s_obj_tab[plate].y0);
}

TEST_F(RunControl, PreparationShowsInitialStateWithInitialForces) {
  use_gravity = 1;
  const int b = demo::add_body(1, 2, 3, 4, 0.5, 0.1);
  s_obj_tab[b].x = 9;
  s_obj_tab[b].vy = -7;
  prepar_obj();
  const S_OBJ& o = s_obj_tab[b];
  EXPECT_EQ(o.x, 1);
  EXPECT_EQ(o.y, 2);
  EXPECT_EQ(o.vx, 3);
  EXPECT_EQ(o.vy, 4);
  EXPECT_NEAR(o.ay, -const_g, 1e-9);  // the preview's acceleration stays
  EXPECT_NEAR(o.ax, 0, 1e-12);
  EXPECT_EQ(o.sx, static_cast<int>(origin_x + 1 / metres_per_pixel + 0.5));
  EXPECT_EQ(o.sy, static_cast<int>(origin_y - 2 / metres_per_pixel + 0.5));
  EXPECT_EQ(variables.published, 2);
  EXPECT_EQ(variables.written_back, 2);

  // During a run the preview is left out: the state is reset, forces are not.
  run_state = 1;
  variables = CountingVariables();
  prepar_obj();
  EXPECT_EQ(o.ay, 0);
  EXPECT_EQ(variables.published, 1);
}

TEST_F(RunControl, PreparationSetsPresenceFlagsFromNames) {
  demo::add_damping(0, 0, 1, 1, 0.1, 1, 0);
  demo::add_uniform_b(0, 0, 1, 1, 1, 1);
  prepar_obj();
  EXPECT_EQ(has_z, 1);
  EXPECT_EQ(has_ba, 1);
  for (std::uint8_t f : {has_m, has_e, has_ea, has_tb, has_ct, has_th, has_e_th, has_sh, has_e_sh, has_gan, has_e_gan})
    EXPECT_EQ(f, 0);
  clear_all_obj();
  prepar_obj();  // an empty world prepares without error
  EXPECT_EQ(has_z, 0);
  EXPECT_EQ(has_ba, 0);
}

TEST_F(RunControl, ResetObjectStateTakesFlagsFromFirstRecords) {
  const int b = demo::add_body(1, 2, 3, 4, 0.5, 0.01);
  s_obj_tab[b].x = 5;
  s_obj_tab[b].m = 9;
  m_tab[0].mass = 1;
  th_tab[0].stiffness = 3;
  ct_tab[0].radius = 0;
  reset_obj_state();
  EXPECT_EQ(s_obj_tab[b].x, 1);
  EXPECT_EQ(s_obj_tab[b].m, 0.5);
  EXPECT_EQ(s_obj_tab[b].sr, 3);
  EXPECT_EQ(has_m, 1);
  EXPECT_EQ(has_th, 1);
  EXPECT_EQ(has_ct, 0);
}

}  // namespace

namespace {

TEST_F(RunControl, FullSceneHoldsEveryKindAndRuns) {
  demo::build_full_scene();
  int moving = 0;
  while (moving < S_OBJ_CAP && s_obj_tab[moving].sub_kind != SK_EMPTY) ++moving;
  EXPECT_EQ(moving, S_OBJ_CAP - 1);
  prepar_obj();
  for (std::uint8_t f : {has_z, has_m, has_e, has_ea, has_ba, has_tb, has_ct, has_th, has_e_th, has_sh, has_e_sh,
                         has_gan, has_e_gan})
    EXPECT_EQ(f, 1);
  EXPECT_GT(e_sh_path_tab[1].count, 1);  // a rope over two pulleys
  SpeedButton1Click();
  for (int k = 0; k < 20; ++k) Timing();
  EXPECT_EQ(run_state, 1);  // nothing left the range within a second
  EXPECT_TRUE(ui.status_ids.empty() || ui.status_ids.back() != 16);
  for (int i = 0; i < moving; ++i) EXPECT_TRUE(std::isfinite(s_obj_tab[i].x) && std::isfinite(s_obj_tab[i].y)) << i;
}

}  // namespace
