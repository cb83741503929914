#pragma once
// The names array of a small kind by its kind code (the codes the variables,
// the selection and the documents use).
#include "mechsim/model/world.h"

namespace mechsim {

// The names of the small kind with this code; null for the other codes.
inline AnsiString* small_kind_names(World& w, int code) {
  switch (code) {
    case 2: return w.e_names;
    case 3: return w.ea_names;
    case 5: return w.ba_names;
    case 6: return w.m_names;
    case 7: return w.z_names;
    case 12: return w.th_names;
    case 13: return w.e_th_names;
    case 14: return w.tb_names;
    case 15: return w.ct_names;
    case 16: return w.sh_names;
    case 17: return w.e_sh_names;
    case 18: return w.gan_names;
    case 19: return w.e_gan_names;
    default: return nullptr;
  }
}

}  // namespace mechsim
