#include "mechsim/editing/object_creation.h"

#include <algorithm>
#include <cmath>

#include "mechsim/drawing/ball_bitmap.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/editing/free_slots.h"
#include "mechsim/editing/resizing.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/variables/object_properties.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

constexpr double kPi = 3.14159265358979323846;

AnsiString tr(World& w, int id, const AnsiString& def) { return w.ports.prompts->translate(id, def); }

void message_box(World& w, int id, const AnsiString& text) {
  w.ports.prompts->message_box(tr(w, id, text), tr(w, 2, "提示"), MsgButtons::ok);
}

void used_up(World& w) { message_box(w, 41, "实验室中的这种元件已经用完了。"); }

void status(World& w, int id, const AnsiString& text) { w.ports.main_window->set_status_text(id, text); }

void tool_changed(const CreationContext& ctx) {
  if (ctx.tool_changed) ctx.tool_changed(ctx.self);
}

bool name_taken_in_s_obj(World& w, const AnsiString& name, int except) {
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j)
    if (j != except && w.s_obj_tab[j].name == name) return true;
  return false;
}

// Kind word + serial; unique against the display list (and the moving objects).
AnsiString make_name(World& w, int& counter, int id, const AnsiString& word, bool unique, int s_obj_slot = -2) {
  const AnsiString base = tr(w, id, word);
  AnsiString name;
  do {
    ++counter;
    name = base + IntToStr(counter);
  } while (unique &&
           (find_sub_struct(w, name) != -1 || (s_obj_slot != -2 && name_taken_in_s_obj(w, name, s_obj_slot))));
  return name;
}

struct EntryStyle {
  int style1, style2, style3, size;
  TColor c1, c2, c3;
};

// The display entry of a new object; false (and the list's message) when full.
bool add_entry(World& w, int kind, const AnsiString& name, const EntryStyle& s) {
  SUB_STRUCT e;
  e.kind = kind;
  e.enable = 1;
  e.visible = 1;
  e.style1 = s.style1;
  e.style2 = s.style2;
  e.style3 = s.style3;
  e.size = s.size;
  e.colour1 = s.c1;
  e.colour2 = s.c2;
  e.colour3 = s.c3;
  e.font_colour = 0xFFFFFF;
  e.font_height = -13;
  e.font_size = 10;
  e.font_name = "MS Sans Serif";
  e.name = name;
  return append_sub_struct(w, e) >= 0;
}

void drop_entry(World& w, const AnsiString& name) {
  const int i = find_sub_struct(w, name);
  if (i >= 0) {
    w.sub_struct_list[i]->kind = 0;
    w.sub_struct_list[i]->name = AnsiString();
  }
  del_empty_sub_struct(w);
}

// The small kinds: a record table with a names array, all alike.
struct SmallKind {
  AnsiString* names;
  int* counter;
  int id;
  const char* word;
  void (*pack)(World&);
  EntryStyle style;
};

SmallKind small_kind(World& w, int tool) {
  switch (tool) {
    case TOOL_CHARGE:
      return {w.e_names, &w.e_count, 338, "点电荷", pack_E, {1, 1, 0, 15, 10485760, 15723992, 10485760}};
    case TOOL_GRAVITY:
      return {w.m_names, &w.m_count, 341, "引力质心", pack_M, {1, 1, 1, 15, 4210816, 13825011, 4210816}};
    case TOOL_E_FIELD:
      return {w.ea_names, &w.ea_count, 339, "电场", pack_EA, {1, 1, 1, 10, 16425120, 16430260, 7928440}};
    case TOOL_B_FIELD: return {w.ba_names, &w.ba_count, 340, "磁场", pack_BA, {1, 1, 1, 10, 10549920, 13158600, 0}};
    case TOOL_DAMPING: return {w.z_names, &w.z_count, 342, "阻尼介质", pack_Z, {1, 0, 1, 10, 53473, 8421504, 12632256}};
    case TOOL_HANG_SPRING:
      return {w.th_names, &w.th_count, 343, "悬挂弹簧", pack_TH, {4, 1, 10, 5, 16425120, 16430260, 0}};
    case TOOL_LINK_SPRING:
      return {w.e_th_names, &w.e_th_count, 344, "连接弹簧", pack_E_TH, {0, 1, 10, 5, 0, 16430260, 0}};
    case TOOL_TRACK: return {w.tb_names, &w.tb_count, 345, "直线轨道", pack_TB, {2, 0, 0, 0, 9894650, 0, 0}};
    case TOOL_ARC: return {w.ct_names, &w.ct_count, 346, "圆弧轨道", pack_CT, {2, 0, 0, 0, 9894650, 0, 0}};
    case TOOL_HANG_STRING:
      return {w.sh_names, &w.sh_count, 347, "悬挂细绳", pack_SH, {4, 1, 0, 0, 13816530, 13816530, 0}};
    case TOOL_ROPE: return {w.e_sh_names, &w.e_sh_count, 348, "连接细绳", pack_E_SH, {0, 1, 0, 0, 0, 13816530, 0}};
    case TOOL_HANG_ROD:
      return {w.gan_names, &w.gan_count, 349, "悬挂刚杆", pack_GAN, {4, 2, 0, 0, 13824240, 13824240, 0}};
    case TOOL_LINK_ROD:
      return {w.e_gan_names, &w.e_gan_count, 350, "连接刚杆", pack_E_GAN, {0, 2, 0, 0, 0, 13824240, 0}};
    default: return {nullptr, nullptr, 0, "", nullptr, {}};
  }
}

// The kind's own free test (the records some dialogs mark on OK).
bool small_slot_free(World& w, int tool, int k) {
  switch (tool) {
    case TOOL_TRACK: return w.tb_tab[k].line_norm == 0;
    case TOOL_ARC: return w.ct_tab[k].radius == 0;
    case TOOL_HANG_STRING: return w.sh_tab[k].active == 0;
    case TOOL_ROPE: return w.e_sh_tab[k].active == 0;
    case TOOL_HANG_ROD: return w.gan_tab[k].active == 0;
    case TOOL_LINK_ROD: return w.e_gan_tab[k].active == 0;
    default: return small_kind(w, tool).names[k].IsEmpty();
  }
}

int free_small_slot(World& w, int tool) {
  return first_free_slot(KIND_CAP, [&](int k) { return small_slot_free(w, tool, k); });
}

// A free slot of the tool's small kind made current, and the new object's
// name; -1 (and the used-up message) when the kind has no slot left.
int claim_small_slot(World& w, int tool, AnsiString& name) {
  const int k = free_small_slot(w, tool);
  if (k < 0) {
    used_up(w);
    return -1;
  }
  w.cur_index = k;
  SmallKind sk = small_kind(w, tool);
  name = make_name(w, *sk.counter, sk.id, sk.word, true);
  return k;
}

// What the OK of a kind's dialog writes that the engine relies on, for a
// kind whose dialog is not registered.
void confirm_small_defaults(World& w, int tool, int k) {
  switch (tool) {
    case TOOL_TRACK: set_TB_line(w, k); break;
    case TOOL_ARC:
      if (w.ct_tab[k].end_angle <= w.ct_tab[k].start_angle) {
        w.ct_tab[k].start_angle = kPi;
        w.ct_tab[k].end_angle = 2 * kPi;
      }
      break;
    case TOOL_HANG_STRING: {
      SH_OBJ& s = w.sh_tab[k];
      const int o = static_cast<int>(s.obj_index);
      s.active = s.length > 0 ? w.s_obj_tab[o].m0 * 100000 / s.length : 1;
      s.reserved = 1;
      break;
    }
    case TOOL_ROPE:
      w.e_sh_tab[k].active = 1;
      w.e_sh_tab[k].reserved = 1;
      break;
    case TOOL_HANG_ROD:
      w.gan_tab[k].active = 1;
      w.gan_tab[k].reserved = 0;
      break;
    case TOOL_LINK_ROD: {
      E_GAN_OBJ& g = w.e_gan_tab[k];
      const int o = static_cast<int>(g.obj_a);
      g.active = g.length > 0 ? w.s_obj_tab[o].m0 * 100000 / g.length : 1;
      g.reserved = 0;
      break;
    }
    default: break;
  }
}

// Steps 5-9 of a small kind: display entry, dialog, cancel, variables.
void finish_small(World& w, EditingState& ed, const CreationContext& ctx, int tool, int k, const AnsiString& name,
                  bool tool_off_before) {
  SmallKind sk = small_kind(w, tool);
  sk.names[k] = name;
  if (!add_entry(w, tool, name, sk.style)) {
    // The display list is full: the object cannot be drawn or enabled.
    sk.names[k] = AnsiString();
    sk.pack(w);
    return;
  }
  status(w, 0, "");
  if (tool_off_before) {
    w.cur_tool = 0;
    tool_changed(ctx);
  }
  w.cur_index = k;
  const DialogOutcome outcome = run_creation_dialog(w, tool);
  if (!outcome.shown) confirm_small_defaults(w, tool, k);
  if (sk.names[k].IsEmpty()) {
    drop_entry(w, name);
    sk.pack(w);
  } else {
    add_object_variables(w, tool, sk.names[k], outcome);
  }
  if (!tool_off_before) {
    w.cur_tool = 0;
    tool_changed(ctx);
  }
  (void)ed;
}

double dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Connector tools: the body or slider under the press (no zoom division).
int pick_object(World& w, int X, int Y, int skip) {
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    if (i == skip || (o.sub_kind != SK_BODY && o.sub_kind != SK_SLIDER)) continue;
    if (o.sx + o.pic_left < X && X < o.sx + o.pic_right && o.sy + o.pic_top < Y && Y < o.sy + o.pic_bottom) return i;
  }
  return -1;
}

bool inside_slope(const S_OBJ& o, double zoom_div, int X, int Y, bool divide) {
  const double d = divide ? zoom_div : 1.0;
  const double lx = o.sx + o.pic_left / d, rx = o.sx + o.pic_right / d;
  const double by = o.sy + o.pic_bottom / d, ty = o.sy + o.pic_top / d;
  const double ax = o.slope_side == 0 ? rx : lx;
  // Triangle (lx, by), (rx, by), (ax, ty): same side of every edge.
  auto side = [&](double x1, double y1, double x2, double y2) { return (x2 - x1) * (Y - y1) - (y2 - y1) * (X - x1); };
  const double s1 = side(lx, by, rx, by), s2 = side(rx, by, ax, ty), s3 = side(ax, ty, lx, by);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// ---- tool 1 ---------------------------------------------------------------

bool place_moving(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  int support = -1;
  if (ed.body_kind == SK_SLIDER) {
    const double z = w.view_zoom > 0 ? w.view_zoom : 1.0;
    for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
      const S_OBJ& p = w.s_obj_tab[i];
      if (p.sub_kind == SK_PLATE && p.sx + p.pic_left / z < X && X < p.sx + p.pic_right / z &&
          p.sy + p.pic_top / z < Y && Y < p.sy + p.pic_bottom / z) {
        support = i;
        break;
      }
      if (p.sub_kind == SK_SLOPE && inside_slope(p, z, X, Y, false)) {
        support = i;
        break;
      }
    }
    if (support < 0) return true;  // nothing to rest on: the tool waits
    if (w.s_obj_tab[support].sub_kind == SK_SLOPE) {
      for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j) {
        if (w.s_obj_tab[j].sub_kind == SK_SLIDER && w.s_obj_tab[j].support == support) {
          w.ports.main_window->show_message(42, "斜面上只能放一个滑块。");
          w.cur_tool = 0;
          w.sel_kind = 0;
          return false;
        }
      }
    }
  }
  const int n = first_free_slot(S_OBJ_CAP, [&](int s) { return w.s_obj_tab[s].sub_kind == 0; });
  if (n < 0) {
    used_up(w);
    return false;
  }
  w.cur_index = n;
  static const int ids[] = {334, 335, 336, 337};
  static const char* words[] = {"运动对象", "滑块", "平板", "斜面"};
  const int bk = ed.body_kind >= 1 && ed.body_kind <= 4 ? ed.body_kind : 1;
  S_OBJ& o = w.s_obj_tab[n];
  o.sub_kind = bk;  // the slot is taken before the name test skips it
  o.name = make_name(w, w.s_obj_count, ids[bk - 1], words[bk - 1], true, n);
  if (bk == SK_SLIDER) o.support = support;
  o.m0 = 1.0;
  const double mpp = w.metres_per_pixel;
  switch (bk) {
    case SK_BODY: o.r = 10 * mpp; break;
    case SK_SLIDER: o.length = o.height = 40 * mpp; break;
    case SK_PLATE:
      o.length = 400 * mpp;
      o.height = 20 * mpp;
      break;
    case SK_SLOPE:
      o.slope_angle_left = 30.0;
      o.height = 150 * mpp;
      break;
  }
  o.x0 = o.x = world_x_of(w, X);
  o.y0 = o.y = world_y_of(w, Y);
  o.enable = 1;
  o.visible = 1;
  if (o.red == 0 && o.green == 0 && o.blue == 0) {
    o.red = 255;
    o.green = 64;
    o.blue = 64;
    o.color = o.red + 256 * o.green + 65536 * o.blue;
  }
  status(w, 0, "");
  w.cur_tool = 0;
  tool_changed(ctx);
  ed.creating = 1;
  const DialogOutcome outcome = run_creation_dialog(w, TOOL_MOVING);
  if (!outcome.shown) {
    o.sx = screen_x_of(w, o.x0);
    o.sy = screen_y_of(w, o.y0);
    make_default_obj_picture(w, n);
  }
  if (w.s_obj_tab[n].sub_kind != 0) add_object_variables(w, TOOL_MOVING, w.s_obj_tab[n].name, outcome);
  set_link_length(w);
  return true;
}

// ---- one-press small kinds, nails, pulleys, points, notes -------------------

bool place_point_kind(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  const int tool = w.cur_tool;
  const double x = world_x_of(w, X), y = world_y_of(w, Y);
  if (tool == TOOL_CHARGE || tool == TOOL_GRAVITY) {
    AnsiString name;
    const int k = claim_small_slot(w, tool, name);
    if (k < 0) return false;
    if (tool == TOOL_CHARGE) {
      w.e_tab[k].cx = x;
      w.e_tab[k].cy = y;
      if (w.e_tab[k].charge == 0) w.e_tab[k].charge = 1e-6;
    } else {
      w.m_tab[k].cx = x;
      w.m_tab[k].cy = y;
      if (w.m_tab[k].mass == 0) w.m_tab[k].mass = 1e12;
    }
    finish_small(w, ed, ctx, tool, k, name, false);
    return true;
  }
  if (tool == TOOL_NAIL || tool == TOOL_PULLEY) {
    const bool nail = tool == TOOL_NAIL;
    const int k = first_free_slot((nail ? DING_ZI_CAP : HUA_LUN_CAP),
                                  [&](int s) { return (nail ? w.ding_zi_tab[s].used : w.hua_lun_tab[s].used) == 0; });
    if (k < 0) {
      used_up(w);
      return false;
    }
    w.cur_index = k;
    const AnsiString name =
        nail ? make_name(w, w.ding_zi_count, 351, "钉子", true) : make_name(w, w.hua_lun_count, 352, "滑轮", true);
    if (nail) {
      w.ding_zi_tab[k].x = x;
      w.ding_zi_tab[k].y = y;
      w.ding_zi_tab[k].name = name;
    } else {
      w.hua_lun_tab[k].x = x;
      w.hua_lun_tab[k].y = y;
      w.hua_lun_tab[k].name = name;
    }
    const EntryStyle st =
        nail ? EntryStyle{1, 1, 1, 10, 10485760, 15723992, 8404992} : EntryStyle{1, 1, 0, 6, 11858677, 15723992, 0};
    if (!add_entry(w, tool, name, st)) return true;
    status(w, 0, "");
    w.cur_tool = 0;
    tool_changed(ctx);
    const DialogOutcome outcome = run_creation_dialog(w, tool);
    if (!outcome.shown) (nail ? w.ding_zi_tab[k].used : w.hua_lun_tab[k].used) = 1;
    const bool kept = (nail ? w.ding_zi_tab[k].used : w.hua_lun_tab[k].used) != 0;
    if (kept) add_object_variables(w, tool, name, outcome);
    else drop_entry(w, name);  // nothing reads a cancelled nail's entry
    return true;
  }
  if (tool == TOOL_POINT) {
    const int k = first_free_slot(GU_DING_DIAN_CAP, [&](int s) { return w.gu_ding_dian_tab[s].in_use == 0; });
    if (k < 0) {
      used_up(w);
      return false;
    }
    w.cur_index = k;
    GU_DING_DIAN& g = w.gu_ding_dian_tab[k];
    g.name = make_name(w, w.gu_ding_dian_count, 333, "辅助点", false);
    g.x = x;
    g.y = y;
    if (g.vec_var1.IsEmpty()) g.vec_var1 = "0";
    if (g.vec_var2.IsEmpty()) g.vec_var2 = "0";
    if (g.vec_scale == 0) g.vec_scale = 1;
    status(w, 0, "");
    w.cur_tool = 0;
    tool_changed(ctx);
    if (!run_creation_dialog(w, tool).shown) g.in_use = 1;
    return true;
  }
  if (tool == TOOL_NOTE) {
    const int k = first_free_slot(ZHU_SHI_CAP, [&](int s) { return w.zhu_shi_tab[s].frame == 0; });
    if (k < 0) {
      message_box(w, 51, "实验室中的注释已经用完了。");
      return false;
    }
    w.cur_index = k;
    ZHU_SHI& z = w.zhu_shi_tab[k];
    z.name = make_name(w, w.zhu_shi_count, 353, "注释", false);
    z.left = X;
    z.top = Y;
    z.font_colour = w.canvas_colour == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
    // A new note starts in the canvas's default font: without a height its
    // hit box would be empty and it could never be picked again.
    if (z.font_height == 0) {
      const TFont canvas_font;
      z.font_charset = canvas_font.Charset;
      z.font_height = canvas_font.Height;
      z.font_pitch = static_cast<std::uint8_t>(canvas_font.Pitch);
      z.font_size = canvas_font.Size();
      z.font_style = 0;
      z.font_name = canvas_font.Name;
    }
    status(w, 0, "");
    w.cur_tool = 0;
    tool_changed(ctx);
    if (!run_creation_dialog(w, tool).shown) {
      z.frame = 1;
      if (z.text.IsEmpty()) z.text = z.name;
      z.text_width = 8 * z.text.Length();
    }
    // Program k+1 is the note's click program.
    int notes = 0;
    for (int i = 0; i < ZHU_SHI_CAP && w.zhu_shi_tab[i].frame != 0; ++i) ++notes;
    if (1 + notes <= w.cx_tab.capacity()) w.cx_tab.count = 1 + notes;
    return true;
  }
  if (tool == TOOL_TEXT_BOX) {
    const int k = first_free_slot(ZHU_SHI_S_CAP, [&](int s) { return w.zhu_shi_s_tab[s].in_use == 0; });
    if (k < 0) {
      w.ports.main_window->show_message(40, "您已经使用完了100个注释筐。");
      return false;
    }
    w.cur_index = k;
    ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
    ++w.zhu_shi_s_count;
    z.name = AnsiString("多行注释") + IntToStr(w.zhu_shi_s_count);
    z.in_use = 0;
    z.lines.clear();
    z.left = X;
    z.top = Y;
    z.font_colour = w.canvas_colour == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
    status(w, 0, "");
    if (!run_creation_dialog(w, tool).shown) {
      z.in_use = 1;
      z.lines = {z.name};
      if (z.box_w <= 0) z.box_w = 120;
      if (z.box_h <= 0) z.box_h = 40;
    }
    w.cur_tool = 0;
    return true;
  }
  if (tool == TOOL_CURVE) {
    int k = -1;
    for (int i = 0; i < FUN_GRAPH_USABLE; ++i)
      if (w.fun_graph_tab[i].in_use == 0) {
        k = i;
        break;
      }
    if (k < 0) {
      w.ports.main_window->show_message(39, "您已经用完了实验室中的函数对象。");
      return false;
    }
    w.cur_index = k;
    FUN_GRAPH& g = w.fun_graph_tab[k];
    g.in_use = 1;
    g.centre_x = X;
    g.centre_y = Y;
    status(w, 0, "");
    // The dialog frees the slot on Cancel while cur_tool is still 300.
    run_creation_dialog(w, tool);
    w.cur_tool = 0;
    return true;
  }
  return true;
}

// ---- multi-press kinds --------------------------------------------------------

bool place_area(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  const int tool = w.cur_tool;
  if (ed.click_phase == 0) {
    ed.click_phase = 1;
    ed.first_x = world_x_of(w, X);
    ed.first_y = world_y_of(w, Y);
    ed.anchor_x = X;
    ed.anchor_y = Y;
    return true;
  }
  ed.click_phase = 0;
  ed.second_x = world_x_of(w, X);
  ed.second_y = world_y_of(w, Y);
  if (ed.first_x > ed.second_x) std::swap(ed.first_x, ed.second_x);
  if (ed.first_y > ed.second_y) std::swap(ed.first_y, ed.second_y);
  const int k = free_small_slot(w, tool);
  if (k < 0) {
    used_up(w);
    return false;
  }
  if (tool == TOOL_E_FIELD && w.sub_struct_count > SUB_STRUCT_CAP - 2) {
    message_box(w, 44, "您已经创建了太多的对象。");
    return false;
  }
  w.cur_index = k;
  SmallKind sk = small_kind(w, tool);
  const AnsiString name = make_name(w, *sk.counter, sk.id, sk.word, true);
  double* box = tool == TOOL_E_FIELD ? &w.ea_tab[k].left : tool == TOOL_B_FIELD ? &w.ba_tab[k].left : &w.z_tab[k].left;
  box[0] = ed.first_x;
  box[1] = ed.first_y;
  box[2] = ed.second_x;
  box[3] = ed.second_y;
  if (tool == TOOL_E_FIELD) w.ea_tab[k].strength = 10.0;
  if (tool == TOOL_B_FIELD) {
    w.ba_tab[k].strength = 3.0;
    if (w.ba_tab[k].shape == 0) w.ba_tab[k].shape = 1;
  }
  if (tool == TOOL_DAMPING) {
    w.z_tab[k].coef_n = 0.1;
    w.z_tab[k].exp_k = 2.0;
    w.z_tab[k].method = 0;
  }
  ed.first_x = ed.first_y = ed.second_x = ed.second_y = 0;
  finish_small(w, ed, ctx, tool, k, name, false);
  return true;
}

bool place_track(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  const int tool = w.cur_tool;
  if (ed.click_phase == 0) {
    ed.first_x = world_x_of(w, X);
    ed.first_y = world_y_of(w, Y);
    ed.click_phase = 1;
    ed.anchor_x = X;
    ed.anchor_y = Y;
    if (tool == TOOL_TRACK) status(w, 47, "再用鼠标确定它的另一个端点.");
    else status(w, 48, "再用鼠标初略确定它的半径.");
    return true;
  }
  ed.second_x = world_x_of(w, X);
  ed.second_y = world_y_of(w, Y);
  ed.click_phase = 0;
  if (ed.first_x == ed.second_x && ed.first_y == ed.second_y) {
    ed.first_x = ed.first_y = ed.second_x = ed.second_y = 0;
    return true;
  }
  AnsiString name;
  const int k = claim_small_slot(w, tool, name);
  if (k < 0) return false;
  if (tool == TOOL_TRACK) {
    TB_OBJ& t = w.tb_tab[k];
    t.x1 = ed.first_x;
    t.y1 = ed.first_y;
    t.x2 = ed.second_x;
    t.y2 = ed.second_y;
    if (!(t.x2 > t.x1)) {
      std::swap(t.x1, t.x2);
      std::swap(t.y1, t.y2);
    }
  } else {
    CT_OBJ& c = w.ct_tab[k];
    c.cx = ed.first_x;
    c.cy = ed.first_y;
    c.radius = dist(ed.first_x, ed.first_y, ed.second_x, ed.second_y);
  }
  ed.first_x = ed.first_y = ed.second_x = ed.second_y = 0;
  finish_small(w, ed, ctx, tool, k, name, false);
  return true;
}

bool place_connector(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  const int tool = w.cur_tool;
  const bool hanging = tool == TOOL_HANG_SPRING || tool == TOOL_HANG_STRING || tool == TOOL_HANG_ROD;
  if (ed.click_phase == 0) {
    const int o = pick_object(w, X, Y, -1);
    if (o < 0) return true;
    ed.pick_index[1] = o;
    ed.click_phase = 1;
    ed.anchor_x = X;
    ed.anchor_y = Y;
    if (tool == TOOL_HANG_SPRING) status(w, 45, "用鼠标初略确定弹簧的悬挂点.");
    else if (tool == TOOL_HANG_STRING) status(w, 49, "用鼠标初略确定绳子的悬挂点.");
    else if (tool == TOOL_HANG_ROD) status(w, 50, "用鼠标初略确定刚杆的悬挂点.");
    else status(w, 46, "再用鼠标点中将被连接的另一个运动对象");
    return true;
  }
  int other = -1;
  int pulleys = 0;
  if (!hanging) {
    if (tool == TOOL_ROPE) {
      for (int p = 0; p < HUA_LUN_CAP && w.hua_lun_tab[p].used != 0; ++p) {
        bool taken = false;
        for (int e = 2; e <= ed.click_phase && e < 4; ++e) taken = taken || ed.pick_index[e] == p;
        const int px = screen_x_of(w, w.hua_lun_tab[p].x), py = screen_y_of(w, w.hua_lun_tab[p].y);
        if (!taken && (X - px) * (X - px) + (Y - py) * (Y - py) <= 36 && ed.click_phase + 1 < 4) {
          ed.pick_index[ed.click_phase + 1] = p;
          ++ed.click_phase;
          return true;
        }
      }
      pulleys = ed.click_phase - 1;
    }
    other = pick_object(w, X, Y, ed.pick_index[1]);
    if (other < 0) return true;
  }
  const int first_pulley_entry = 2;
  ed.click_phase = 0;
  AnsiString name;
  const int k = claim_small_slot(w, tool, name);
  if (k < 0) return false;
  const int a = ed.pick_index[1];
  const S_OBJ& oa = w.s_obj_tab[a];
  const double hx = world_x_of(w, X), hy = world_y_of(w, Y);
  const double hang_len = dist(hx, hy, oa.x0, oa.y0);
  switch (tool) {
    case TOOL_HANG_SPRING: w.th_tab[k] = TH_OBJ{hx, hy, hang_len, 5.0, 0, double(a)}; break;
    case TOOL_HANG_STRING: w.sh_tab[k] = SH_OBJ{hx, hy, hang_len, 0, 0, double(a)}; break;
    case TOOL_HANG_ROD: w.gan_tab[k] = GAN_OBJ{hx, hy, hang_len, 0, 0, double(a)}; break;
    case TOOL_LINK_SPRING: {
      const S_OBJ& ob = w.s_obj_tab[other];
      w.e_th_tab[k] = E_TH_OBJ{double(a), double(other), dist(oa.x0, oa.y0, ob.x0, ob.y0), 5.0, 0};
      break;
    }
    case TOOL_LINK_ROD: {
      const S_OBJ& ob = w.s_obj_tab[other];
      w.e_gan_tab[k] = E_GAN_OBJ{double(a), double(other), dist(oa.x0, oa.y0, ob.x0, ob.y0), 0, 0};
      break;
    }
    case TOOL_ROPE: {
      const S_OBJ& ob = w.s_obj_tab[other];
      E_SH_PATH& path = w.e_sh_path_tab[k];
      path = E_SH_PATH{};
      double len = 0, px = oa.x, py = oa.y;
      for (int e = 0; e < pulleys; ++e) {
        const int p = ed.pick_index[first_pulley_entry + e];
        path.pulley[e] = p;
        len += dist(px, py, w.hua_lun_tab[p].x, w.hua_lun_tab[p].y);
        px = w.hua_lun_tab[p].x;
        py = w.hua_lun_tab[p].y;
      }
      path.count = pulleys;
      len += dist(px, py, ob.x, ob.y);
      w.e_sh_tab[k] = E_SH_OBJ{double(a), double(other), len, 0, 0};
      break;
    }
    default: break;
  }
  finish_small(w, ed, ctx, tool, k, name, false);
  for (int& p : ed.pick_index) p = 0;
  return true;
}

}  // namespace

double world_x_of(const World& w, int X) { return (X - w.origin_x) * w.metres_per_pixel; }
double world_y_of(const World& w, int Y) { return (w.origin_y - Y) * w.metres_per_pixel; }

DialogOutcome run_creation_dialog(World& w, int kind) {
  DialogOutcome out;
  std::unique_ptr<ObjectDialog> d = w.ports.object_dialogs->create(kind, w, DialogOpening{kind, true});
  if (!d) return out;
  out.shown = true;
  out.modal_result = d->show_modal();
  if (!d->object_kept()) {
    d->discard_placing();
    return out;
  }
  out.variables = grid_rows(*d);
  return out;
}

int add_object_variables(World& w, int kind, const AnsiString& owner, const DialogOutcome& outcome) {
  return register_obj_bl(w, kind, owner, outcome.variables);
}

void make_default_obj_picture(World& w, int slot, const EditingState* textures) {
  if (slot < 0 || slot >= S_OBJ_CAP) return;
  S_OBJ& o = w.s_obj_tab[slot];
  const double z = w.view_zoom > 0 ? w.view_zoom : 1.0;
  const double mpp = w.metres_per_pixel;
  if (o.sub_kind == SK_SLOPE) {
    const double deg = o.slope_side == 1 ? o.slope_angle_right : o.slope_angle_left;
    if (deg > 0 && deg < 90) o.length = o.height / std::tan(deg * kPi / 180.0);
  }
  TBitmap* bm = w.obj_bitmaps[slot];
  if (o.sub_kind == SK_BODY && o.pic_mode == 0) {
    const int b = std::max(3, static_cast<int>(o.r / mpp * z + 0.5));
    if (bm) {
      make_ball_bitmap(w, slot);
      bm->SetTransparent(true);
      bm->SetTransparentColor(0);
    }
    o.pic_left = -b;
    o.pic_top = -b;
    o.pic_right = b;
    o.pic_bottom = b;
    o.back_color = 0;
    o.transparent = 1;
    return;
  }
  // A body showing a picture of the user's own keeps it at every scale;
  // plates, slopes and sliders are drawn in wood.
  if (textures ? make_wood_picture(w, slot, *textures) : make_wood_picture(w, slot)) {
    o.back_color = static_cast<std::int32_t>(clWhite);
    o.transparent = 1;
  }
}

void remake_obj_pictures(World& w) {
  EditingState textures;
  load_wood_textures(w, textures, true);
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) make_default_obj_picture(w, i, &textures);
}

bool place_with_tool(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  ed.creating = 1;
  bool prepare = true;
  switch (w.cur_tool) {
    case TOOL_MOVING: prepare = place_moving(w, ed, ctx, X, Y); break;
    case TOOL_CHARGE:
    case TOOL_GRAVITY:
    case TOOL_NAIL:
    case TOOL_PULLEY:
    case TOOL_POINT:
    case TOOL_NOTE:
    case TOOL_TEXT_BOX:
    case TOOL_CURVE: prepare = place_point_kind(w, ed, ctx, X, Y); break;
    case TOOL_E_FIELD:
    case TOOL_B_FIELD:
    case TOOL_DAMPING: prepare = place_area(w, ed, ctx, X, Y); break;
    case TOOL_TRACK:
    case TOOL_ARC: prepare = place_track(w, ed, ctx, X, Y); break;
    case TOOL_HANG_SPRING:
    case TOOL_LINK_SPRING:
    case TOOL_HANG_STRING:
    case TOOL_ROPE:
    case TOOL_HANG_ROD:
    case TOOL_LINK_ROD: prepare = place_connector(w, ed, ctx, X, Y); break;
    default: break;
  }
  if (prepare) prepar_obj(w);
  return prepare;
}

}  // namespace mechsim
