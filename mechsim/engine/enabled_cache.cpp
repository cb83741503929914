#include "engine/enabled_cache.h"

#include "model/display_list.h"
#include "model/world.h"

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
  c.active = true;
}

EnabledCacheScope::~EnabledCacheScope() { enabled_cache.active = false; }
