#include "mechsim/engine/enabled_cache.h"

#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

EnabledCache enabled_cache;

namespace {

void read_switches(bool (&out)[KIND_CAP], const AnsiString (&names)[KIND_CAP]) {
  for (int k = 0; k < KIND_CAP; ++k) out[k] = !names[k].IsEmpty() && sub_struct_enabled(names[k]);
}

}  // namespace

EnabledCacheScope::EnabledCacheScope() {
  EnabledCache& c = enabled_cache;
  read_switches(c.z, z_names);
  read_switches(c.m, m_names);
  read_switches(c.e, e_names);
  read_switches(c.ea, ea_names);
  read_switches(c.ba, ba_names);
  read_switches(c.th, th_names);
  read_switches(c.e_th, e_th_names);
  read_switches(c.sh, sh_names);
  read_switches(c.e_sh, e_sh_names);
  read_switches(c.gan, gan_names);
  read_switches(c.e_gan, e_gan_names);
  read_switches(c.tb, tb_names);
  read_switches(c.ct, ct_names);
  c.tb_used = 0;
  while (c.tb_used < KIND_CAP && tb_in_use(c.tb_used)) {
    c.tb_seg[c.tb_used] = tb_segment(c.tb_used);
    ++c.tb_used;
  }
  c.edge_count = 0;
  for (int p = 0; p < S_OBJ_CAP && s_obj_tab[p].sub_kind != SK_EMPTY; ++p)
    if (s_obj_tab[p].sub_kind == SK_PLATE || s_obj_tab[p].sub_kind == SK_SLOPE) c.edge_slots[c.edge_count++] = p;
  c.active = true;
}

EnabledCacheScope::~EnabledCacheScope() { enabled_cache.active = false; }
