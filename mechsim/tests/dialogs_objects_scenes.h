/*
 * Fills slot 0 of one kind's table directly, so that a dialog can be opened on it without the
 * editor. prepare_demo_slot makes the pictures, resets cur_index, writes the record and its name,
 * and has put_entry append a display-list entry under that same name; kind 1 gets no entry. Kinds
 * handled by the second switch first receive two moving objects from put_moving_object. Nothing is
 * cleared beforehand, so a test that prepares twice in one world calls clear_all_obj in between.
 */
#pragma once
// Slots set up as the editor sets them up before it opens a kind's dialog:
// the record with the placing defaults, a fresh name and the display-list
// entry, and the moving objects a connector links.
#include "mechsim/model/display_list.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"

namespace mechsim {

// A moving object in slot i (sub-kind 1 body, 3 plate, 4 slope, 2 slider).
inline S_OBJ& put_moving_object(World& w, int i, std::int32_t sub_kind, const char* name, double x, double y,
                                double mass = 1) {
  S_OBJ& o = w.s_obj_tab[i];
  // Starts from an empty record, so nothing of an earlier object in the slot survives in the
  // fields not set below.
  o = S_OBJ{};
  o.sub_kind = sub_kind;
  o.name = name;
  o.x0 = o.x = x;
  o.y0 = o.y = y;
  o.m0 = o.m = mass;
  o.r = 0.5;
  o.length = 4;
  o.height = 2;
  o.slope_angle_left = 30;
  o.enable = o.visible = 1;
  o.red = 100;
  o.green = 255;
  o.blue = 100;
  o.anim_speed = 10;
  o.flash_period = 0.1;
  // The count only grows: filling slot 1 makes it at least 2, and refilling slot 0 later does not
  // shrink it.
  if (i >= w.s_obj_count) w.s_obj_count = i + 1;
  return o;
}

inline SUB_STRUCT& put_entry(World& w, int kind, const AnsiString& name) {
  SUB_STRUCT e;
  e.kind = kind;
  e.enable = 1;
  e.visible = 1;
  e.style1 = 1;
  e.style2 = 1;
  e.style3 = 1;
  e.size = 10;
  e.colour1 = 0x00A0A0FA;
  e.colour2 = 0x00B4B4FA;
  e.colour3 = 0x0078FA78;
  e.name = name;
  // append_sub_struct returns the index of the new entry, and the reference leads to the entry in
  // the list, not to the local e.
  return *w.sub_struct_list[append_sub_struct(w, e)];
}

// Slot 0 of the kind, as the editor leaves it before the placing dialog.
inline void prepare_demo_slot(World& w, int kind) {
  create_object_pictures(w);
  w.cur_index = 0;
  switch (kind) {
    // Returns before the connectors' objects are made, so this stays the only moving object
    // written. The tests make an exception for kind 1 because it has no display-list entry.
    case 1: put_moving_object(w, 0, SK_BODY, "运动对象1", 0, 0); return;
    case 2:
      w.e_tab[0] = E_OBJ{1, 2, 1e-6};
      w.e_names[0] = "点电荷1";
      put_entry(w, kind, w.e_names[0]);
      return;
    case 3:
      w.ea_tab[0] = EA_OBJ{-1, -1, 1, 1, 0, 10};
      w.ea_names[0] = "匀强电场1";
      put_entry(w, kind, w.ea_names[0]);
      return;
    case 5:
      w.ba_tab[0] = BA_OBJ{-1, -1, 1, 1, 1, 3};
      w.ba_names[0] = "匀强磁场1";
      put_entry(w, kind, w.ba_names[0]);
      return;
    case 6:
      w.m_tab[0] = M_OBJ{1, 2, 100};
      w.m_names[0] = "万有引力质心1";
      put_entry(w, kind, w.m_names[0]);
      return;
    case 7:
      w.z_tab[0] = Z_OBJ{-1, -1, 1, 1, 0.1, 2, 0};
      w.z_names[0] = "阻尼介质1";
      put_entry(w, kind, w.z_names[0]);
      return;
    // Kinds not in this switch go on to the second one. A kind in neither, such as 4, still gets
    // the two moving objects but no record of its own.
    default: break;
  }
  // The connectors link the moving objects of slots 0 and 1.
  put_moving_object(w, 0, SK_BODY, "运动对象1", 0, -1);
  // The objects lie 2 apart, from x 0 to x 2, which agrees with the 2 in the records of kinds 13,
  // 17 and 19 that link slots 0 and 1.
  put_moving_object(w, 1, SK_BODY, "运动对象2", 2, -1);
  switch (kind) {
    case 12:
      w.th_tab[0] = TH_OBJ{0, 0, 1, 5, 0, 0};
      w.th_names[0] = "悬挂弹簧1";
      put_entry(w, kind, w.th_names[0]);
      return;
    case 13:
      w.e_th_tab[0] = E_TH_OBJ{0, 1, 2, 5, 0};
      w.e_th_names[0] = "连接弹簧1";
      put_entry(w, kind, w.e_th_names[0]);
      return;
    case 14:
      w.tb_tab[0] = TB_OBJ{};
      // A level line from (-2, -2) to (2, -2), one unit below the two moving objects.
      w.tb_tab[0].x1 = -2;
      w.tb_tab[0].y1 = -2;
      w.tb_tab[0].x2 = 2;
      w.tb_tab[0].y2 = -2;
      w.tb_names[0] = "直线轨道1";
      put_entry(w, kind, w.tb_names[0]);
      return;
    case 15:
      // The fourth value is two pi, so the arc starts out as a full circle.
      w.ct_tab[0] = CT_OBJ{0, 0, 0, 6.283185307179586, 3, 0, 0};
      w.ct_names[0] = "圆弧轨道1";
      put_entry(w, kind, w.ct_names[0]);
      return;
    case 16:
      w.sh_tab[0] = SH_OBJ{0, 0, 1, 0, 0, 0};
      w.sh_names[0] = "悬挂细绳1";
      put_entry(w, kind, w.sh_names[0]);
      return;
    case 17:
      w.e_sh_tab[0] = E_SH_OBJ{0, 1, 2, 0, 0};
      w.e_sh_names[0] = "连接绳子1";
      put_entry(w, kind, w.e_sh_names[0]);
      return;
    case 18:
      w.gan_tab[0] = GAN_OBJ{0, 0, 1, 0, 0, 0};
      w.gan_names[0] = "悬挂刚杆1";
      put_entry(w, kind, w.gan_names[0]);
      return;
    case 19:
      w.e_gan_tab[0] = E_GAN_OBJ{0, 1, 2, 0, 0};
      w.e_gan_names[0] = "连接刚杆1";
      put_entry(w, kind, w.e_gan_names[0]);
      return;
    case 20:
      // Only position and name are written. The used flag keeps its earlier value, and a test that
      // needs a placed nail or pulley sets it.
      w.ding_zi_tab[0].x = 1;
      w.ding_zi_tab[0].y = 1;
      w.ding_zi_tab[0].name = "钉子1";
      put_entry(w, kind, "钉子1");
      return;
    case 21:
      w.hua_lun_tab[0].x = 1;
      w.hua_lun_tab[0].y = 1;
      w.hua_lun_tab[0].name = "滑轮1";
      put_entry(w, kind, "滑轮1");
      return;
    default: return;
  }
}

}  // namespace mechsim
