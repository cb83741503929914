// The golden run: the full demo scene, run for a fixed number of frames,
// always ends in the same state, to the last bit. The hash below was taken
// from the code as it stood before the world was gathered into one struct;
// any change to the engine's arithmetic, the order of its steps or the scene
// shows here. Change the hash only for a change of behaviour that is meant.
// (Last changed when the clock became a compensated sum: every number of the
// engine stayed as it was, the clock's last bits did not.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"

namespace mechsim {

namespace {

constexpr int GOLDEN_FRAMES = 40;
constexpr std::uint64_t GOLDEN_HASH = 0x4a2c4bedf596952aull;

// FNV-1a over the bytes of plain values.
struct StateHash {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
};

// Every number the engine moves: the used moving objects' stored blocks, their
// force records (field by field: the record has padding), the small kinds,
// the string and rope paths, the contact work values and the clock.
std::uint64_t world_state_hash(World& w) {
  StateHash s;
  s.value(w.sim_time);
  // Used slots only: a free slot keeps whatever an earlier world left in it.
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) s.value(w.s_obj_tab[i].block());
  for (const OBJ_FORCE& f : w.obj_force_tab) {
    s.value(f.base_fx), s.value(f.base_fy);
    s.value(f.th_fx), s.value(f.th_fy), s.value(f.eth_fx), s.value(f.eth_fy);
    s.value(f.elec_fx), s.value(f.elec_fy), s.value(f.lorentz_fx), s.value(f.lorentz_fy);
    s.value(f.tb_nx), s.value(f.tb_ny), s.value(f.ct_nx), s.value(f.ct_ny);
    s.value(f.plate_nx), s.value(f.plate_ny), s.value(f.slope_nx), s.value(f.slope_ny);
    s.value(f.fric_x), s.value(f.fric_y), s.value(f.fric_angle), s.value(f.fric_state);
    s.value(f.link_a_fx), s.value(f.link_a_fy), s.value(f.link_a_angle), s.value(f.link_a_used);
    s.value(f.link_b_fx), s.value(f.link_b_fy), s.value(f.link_b_angle), s.value(f.link_b_used);
  }
  s.value(w.z_tab), s.value(w.m_tab), s.value(w.e_tab), s.value(w.ea_tab), s.value(w.ba_tab);
  s.value(w.th_tab), s.value(w.e_th_tab), s.value(w.tb_tab), s.value(w.ct_tab);
  s.value(w.sh_tab), s.value(w.e_sh_tab), s.value(w.gan_tab), s.value(w.e_gan_tab);
  s.value(w.sh_path_tab), s.value(w.e_sh_path_tab);
  s.value(w.contact_work_a), s.value(w.contact_work_b), s.value(w.contact_work_c);
  for (const DING_ZI& d : w.ding_zi_tab) s.value(d.used), s.value(d.x), s.value(d.y);
  for (const HUA_LUN& p : w.hua_lun_tab) s.value(p.used), s.value(p.x), s.value(p.y);
  for (int i = 0; i < w.sub_struct_count; ++i) s.value(w.sub_struct_list[i]->enable);
  return s.h;
}

TEST(GoldenRun, FullSceneEndsInTheSameState) {
  const auto world = std::make_unique<World>();
  World& w = *world;
  demo::build_full_scene(w);
  w.frame_steps = 100;
  w.time_step = 0.0005;
  w.driver_mode = 0;
  SpeedButton1Click(w);
  ASSERT_EQ(w.run_state, 1);
  for (int f = 0; f < GOLDEN_FRAMES; ++f) {
    Timing(w);
    ASSERT_EQ(w.run_state, 1) << "the run stopped at frame " << f;
  }
  const std::uint64_t hash = world_state_hash(w);
  EXPECT_EQ(hash, GOLDEN_HASH) << "state hash 0x" << std::hex << hash;
  // A second run of the same scene gives the same state.
  SpeedButton1Click(w);
  for (int f = 0; f < GOLDEN_FRAMES; ++f) Timing(w);
  EXPECT_EQ(world_state_hash(w), hash);
  SpeedButton2Click(w);
}

}  // namespace

}  // namespace mechsim
