#include "mechsim/run/world_snapshot.h"

#include <algorithm>

#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// The display entries the snapshot covers: the first sub_struct_count.
int display_entries(World& w) { return std::clamp(w.sub_struct_count, 0, SUB_STRUCT_CAP); }

template <class R>
void copy_kind(R (&to)[KIND_CAP], const R (&from)[KIND_CAP]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

void save_world_snapshot(World& w) {
  std::copy(std::begin(w.s_obj_tab), std::end(w.s_obj_tab), std::begin(w.protect.s_obj));
  std::copy(std::begin(w.gu_ding_dian_tab), std::end(w.gu_ding_dian_tab), std::begin(w.protect.gu_ding_dian));
  copy_kind(w.protect.z, w.z_tab);
  copy_kind(w.protect.m, w.m_tab);
  copy_kind(w.protect.e, w.e_tab);
  copy_kind(w.protect.ea, w.ea_tab);
  copy_kind(w.protect.ba, w.ba_tab);
  copy_kind(w.protect.th, w.th_tab);
  copy_kind(w.protect.e_th, w.e_th_tab);
  copy_kind(w.protect.tb, w.tb_tab);
  copy_kind(w.protect.ct, w.ct_tab);
  copy_kind(w.protect.sh, w.sh_tab);
  copy_kind(w.protect.e_sh, w.e_sh_tab);
  copy_kind(w.protect.gan, w.gan_tab);
  copy_kind(w.protect.e_gan, w.e_gan_tab);
  const int n = display_entries(w);
  for (int i = 0; i < n; ++i) {
    const SUB_STRUCT* entry = w.sub_struct_list[i];
    w.protect.disp_enable[i] = entry ? entry->enable : 0;
    w.protect.disp_visible[i] = entry ? entry->visible : 0;
  }
}

void restore_world_snapshot(World& w) {
  std::copy(std::begin(w.protect.s_obj), std::end(w.protect.s_obj), std::begin(w.s_obj_tab));
  std::copy(std::begin(w.protect.gu_ding_dian), std::end(w.protect.gu_ding_dian), std::begin(w.gu_ding_dian_tab));
  copy_kind(w.z_tab, w.protect.z);
  copy_kind(w.m_tab, w.protect.m);
  copy_kind(w.e_tab, w.protect.e);
  copy_kind(w.ea_tab, w.protect.ea);
  copy_kind(w.ba_tab, w.protect.ba);
  copy_kind(w.th_tab, w.protect.th);
  copy_kind(w.e_th_tab, w.protect.e_th);
  copy_kind(w.tb_tab, w.protect.tb);
  copy_kind(w.ct_tab, w.protect.ct);
  copy_kind(w.sh_tab, w.protect.sh);
  copy_kind(w.e_sh_tab, w.protect.e_sh);
  copy_kind(w.gan_tab, w.protect.gan);
  copy_kind(w.e_gan_tab, w.protect.e_gan);
  const int n = display_entries(w);
  for (int i = 0; i < n; ++i) {
    SUB_STRUCT* entry = w.sub_struct_list[i];
    if (!entry) continue;
    entry->enable = w.protect.disp_enable[i];
    entry->visible = w.protect.disp_visible[i];
  }
}

}  // namespace mechsim
