/*
 * Answers by kind code whether an object has a name and what it is. Both functions list the same
 * kinds, so a kind added to one must be added to the other.
 */
#include "mechsim/editing/object_properties.h"

#include "mechsim/model/world.h"

namespace mechsim {

bool kind_has_name(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return true;
    default: return false;
  }
}

AnsiString object_name(const World& w, int kind, int i) {
  if (i < 0) return AnsiString();
  // Moving objects, nails and pulleys keep the name in their record and have capacities of their
  // own. The other kinds use separate name arrays that share KIND_CAP, which is why that bound is
  // tested only after this switch.
  switch (kind) {
    case 1: return i < S_OBJ_CAP ? w.s_obj_tab[i].name : AnsiString();
    case 20: return i < DING_ZI_CAP ? w.ding_zi_tab[i].name : AnsiString();
    case 21: return i < HUA_LUN_CAP ? w.hua_lun_tab[i].name : AnsiString();
    default: break;
  }
  if (i >= KIND_CAP) return AnsiString();
  switch (kind) {
    case 2: return w.e_names[i];
    case 3: return w.ea_names[i];
    case 5: return w.ba_names[i];
    case 6: return w.m_names[i];
    case 7: return w.z_names[i];
    case 12: return w.th_names[i];
    case 13: return w.e_th_names[i];
    case 14: return w.tb_names[i];
    case 15: return w.ct_names[i];
    case 16: return w.sh_names[i];
    case 17: return w.e_sh_names[i];
    case 18: return w.gan_names[i];
    case 19: return w.e_gan_names[i];
    default: return AnsiString();
  }
}

}  // namespace mechsim
