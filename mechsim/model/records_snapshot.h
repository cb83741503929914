#pragma once
// The world snapshot taken by Run and restored by Stop, and the clipboard.
#include <cstdint>

#include "mechsim/model/records_display.h"
#include "mechsim/model/records_kinds.h"
#include "mechsim/model/records_notes.h"
#include "mechsim/model/records_objects.h"
#include "mechsim/model/small_kinds.h"

namespace mechsim {

inline constexpr int GU_DING_DIAN_CAP = 100;

// Not in the snapshot: counts, small-kind names, string and rope paths,
// nails, pulleys, measurements, notes, curve objects, settings, variables.
struct PROTECT {
  S_OBJ s_obj[S_OBJ_CAP];
  GU_DING_DIAN gu_ding_dian[GU_DING_DIAN_CAP];
#define MECHSIM_KIND_SNAPSHOT(R, k, code) R k[KIND_CAP];
  MECHSIM_SMALL_KINDS(MECHSIM_KIND_SNAPSHOT)
#undef MECHSIM_KIND_SNAPSHOT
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
  SUB_STRUCT sub;  // its lines stand in for clipboard_list
  DING_ZI ding_zi;
  HUA_LUN hua_lun;
};

}  // namespace mechsim
