#pragma once
// The world snapshot taken by Run and restored by Stop, and the clipboard.
#include <cstdint>

#include "mechsim/model/records_display.h"
#include "mechsim/model/records_kinds.h"
#include "mechsim/model/records_notes.h"
#include "mechsim/model/records_objects.h"

namespace mechsim {

inline constexpr int GU_DING_DIAN_CAP = 100;

// Not in the snapshot: counts, small-kind names, string and rope paths,
// nails, pulleys, measurements, notes, curve objects, settings, variables.
struct PROTECT {
  S_OBJ s_obj[S_OBJ_CAP];
  GU_DING_DIAN gu_ding_dian[GU_DING_DIAN_CAP];
  Z_OBJ z[KIND_CAP];
  M_OBJ m[KIND_CAP];
  E_OBJ e[KIND_CAP];
  EA_OBJ ea[KIND_CAP];
  BA_OBJ ba[KIND_CAP];
  TH_OBJ th[KIND_CAP];
  E_TH_OBJ e_th[KIND_CAP];
  TB_OBJ tb[KIND_CAP];
  CT_OBJ ct[KIND_CAP];
  SH_OBJ sh[KIND_CAP];
  E_SH_OBJ e_sh[KIND_CAP];
  GAN_OBJ gan[KIND_CAP];
  E_GAN_OBJ e_gan[KIND_CAP];
  std::int32_t disp_enable[SUB_STRUCT_CAP];
  std::int32_t disp_visible[SUB_STRUCT_CAP];
};

// The clipboard: one slot per copyable kind; only the slot of `kind` counts.
struct OPERATE {
  std::int32_t kind = 0;  // kind code of the copied object; 0 empty
  S_OBJ obj{};
  std::int32_t obj_gif_frame = 0, obj_gif_clock = 0;
  GU_DING_DIAN gdd{};
  ZHU_SHI zhu_shi{};
  ZHU_SHI_S zhu_shi_s{};
  Z_OBJ z{};
  M_OBJ m{};
  E_OBJ e{};
  EA_OBJ ea{};
  BA_OBJ ba{};
  TB_OBJ tb{};
  CT_OBJ ct{};
  SUB_STRUCT sub;         // its lines stand in for clipboard_list
  DING_ZI ding_zi;
  HUA_LUN hua_lun;
};

}  // namespace mechsim
