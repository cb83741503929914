#include "mechsim/run/world_snapshot.h"

#include <algorithm>

#include "mechsim/model/world.h"

namespace {

// The display entries the snapshot covers: the first sub_struct_count.
int display_entries() { return std::clamp(sub_struct_count, 0, SUB_STRUCT_CAP); }

template <class R>
void copy_kind(R (&to)[KIND_CAP], const R (&from)[KIND_CAP]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

void save_world_snapshot() {
  std::copy(std::begin(s_obj_tab), std::end(s_obj_tab), std::begin(protect.s_obj));
  std::copy(std::begin(gu_ding_dian_tab), std::end(gu_ding_dian_tab), std::begin(protect.gu_ding_dian));
  copy_kind(protect.z, z_tab);
  copy_kind(protect.m, m_tab);
  copy_kind(protect.e, e_tab);
  copy_kind(protect.ea, ea_tab);
  copy_kind(protect.ba, ba_tab);
  copy_kind(protect.th, th_tab);
  copy_kind(protect.e_th, e_th_tab);
  copy_kind(protect.tb, tb_tab);
  copy_kind(protect.ct, ct_tab);
  copy_kind(protect.sh, sh_tab);
  copy_kind(protect.e_sh, e_sh_tab);
  copy_kind(protect.gan, gan_tab);
  copy_kind(protect.e_gan, e_gan_tab);
  const int n = display_entries();
  for (int i = 0; i < n; ++i) {
    const SUB_STRUCT* entry = sub_struct_list[i];
    protect.disp_enable[i] = entry ? entry->enable : 0;
    protect.disp_visible[i] = entry ? entry->visible : 0;
  }
}

void restore_world_snapshot() {
  std::copy(std::begin(protect.s_obj), std::end(protect.s_obj), std::begin(s_obj_tab));
  std::copy(std::begin(protect.gu_ding_dian), std::end(protect.gu_ding_dian), std::begin(gu_ding_dian_tab));
  copy_kind(z_tab, protect.z);
  copy_kind(m_tab, protect.m);
  copy_kind(e_tab, protect.e);
  copy_kind(ea_tab, protect.ea);
  copy_kind(ba_tab, protect.ba);
  copy_kind(th_tab, protect.th);
  copy_kind(e_th_tab, protect.e_th);
  copy_kind(tb_tab, protect.tb);
  copy_kind(ct_tab, protect.ct);
  copy_kind(sh_tab, protect.sh);
  copy_kind(e_sh_tab, protect.e_sh);
  copy_kind(gan_tab, protect.gan);
  copy_kind(e_gan_tab, protect.e_gan);
  const int n = display_entries();
  for (int i = 0; i < n; ++i) {
    SUB_STRUCT* entry = sub_struct_list[i];
    if (!entry) continue;
    entry->enable = protect.disp_enable[i];
    entry->visible = protect.disp_visible[i];
  }
}
