/*
 * Takes a new object of a small kind from an empty slot to a finished one and supplies the hit
 * tests used on a press. claim_small_slot picks the slot and the name, and finish_small then
 * stores the name, adds the display entry, runs the dialog and either adds the variables or takes
 * the object back. Both get the kind's tables from small_kind and leave the slot in the world's
 * cur_index. The record's objects and length must be filled in before finish_small, because the
 * defaults for a dialog that was not shown are worked out from them.
 */
#include "mechsim/editing/creation_steps.h"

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

namespace mechsim::creation {

AnsiString tr(World& w, int id, const AnsiString& def) { return w.ports.prompts->translate(id, def); }

void message_box(World& w, int id, const AnsiString& text) {
  w.ports.prompts->message_box(tr(w, id, text), tr(w, 2, "提示"), MsgButtons::ok);
}

void used_up(World& w) { message_box(w, 41, "实验室中的这种元件已经用完了。"); }

void status(World& w, int id, const AnsiString& text) { w.ports.main_window->set_status_text(id, text); }

void tool_changed(const CreationContext& ctx) {
  if (ctx.tool_changed) ctx.tool_changed(ctx.self);
}

// The scan stops at the first slot with sub_kind 0, so names behind a gap would be missed. An
// `except` of -1 matches no slot and checks them all.
bool name_taken_in_s_obj(World& w, const AnsiString& name, int except) {
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j)
    if (j != except && w.s_obj_tab[j].name == name) return true;
  return false;
}

// Kind word + serial; unique against the display list (and the moving objects).
AnsiString make_name(World& w, int& counter, int id, const AnsiString& word, bool unique, int s_obj_slot) {
  const AnsiString base = tr(w, id, word);
  AnsiString name;
  // The counter rises before it is used and is not put back, so a cancelled object's number is
  // skipped. With the counter at 4 and a name ending in 5 already listed, the loop runs twice and
  // ends on 6. An s_obj_slot of -2 leaves out the moving objects; without `unique` the first name
  // is taken as it is.
  do {
    ++counter;
    name = base + IntToStr(counter);
  } while (unique &&
           (find_sub_struct(w, name) != -1 || (s_obj_slot != -2 && name_taken_in_s_obj(w, name, s_obj_slot))));
  return name;
}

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
  // The entry is blanked first and removed by the compaction that follows, so positions in the
  // display list taken before this call may no longer hold.
  const int i = find_sub_struct(w, name);
  if (i >= 0) {
    w.sub_struct_list[i]->kind = 0;
    w.sub_struct_list[i]->name = AnsiString();
  }
  del_empty_sub_struct(w);
}

// names and counter point into the world itself, so writing through them changes the tables. The
// default case returns null pointers that the callers here use without a test, so a tool must have
// its own case before it reaches them.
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
  // A mark of 0 means free for the kinds with their own case, whatever their name says. For the
  // others the name is the mark, so emptying it frees the slot.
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
  // Reached with a slot in hand: when the kind is used up, the selection and the name counter stay
  // as they were. The name is handed back but not yet stored, which finish_small does.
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
      // An arc whose angles are both still 0 gets the half turn from pi to 2 pi; one whose end
      // already lies past its start is kept.
      if (w.ct_tab[k].end_angle <= w.ct_tab[k].start_angle) {
        w.ct_tab[k].start_angle = kPi;
        w.ct_tab[k].end_angle = 2 * kPi;
      }
      break;
    case TOOL_HANG_STRING: {
      SH_OBJ& s = w.sh_tab[k];
      const int o = static_cast<int>(s.obj_index);
      // The value scales with the object's m0 and falls with length: m0 2 and length 4 give 50000.
      // A length of 0 takes 1 instead of dividing by zero. obj_index must already name a moving
      // object's slot.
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
  // The name goes in before the dialog runs, because an empty name afterwards is how a cancelled
  // creation is recognised below.
  sk.names[k] = name;
  if (!add_entry(w, tool, name, sk.style)) {
    // The display list is full: the object cannot be drawn or enabled.
    sk.names[k] = AnsiString();
    sk.pack(w);
    return;
  }
  status(w, 0, "");
  // tool_off_before chooses whether the tool is dropped before or after the dialog; one of the two
  // blocks runs, so the callback is called once. The return for a full display list comes earlier
  // and leaves the tool selected.
  if (tool_off_before) {
    w.cur_tool = 0;
    tool_changed(ctx);
  }
  // Set again because the tool_changed callback may have run since the slot was claimed, and the
  // dialog must start on the new object.
  w.cur_index = k;
  const DialogOutcome outcome = run_creation_dialog(w, tool);
  if (!outcome.shown) confirm_small_defaults(w, tool, k);
  // The table's name is empty by now, so the entry is found by the local copy. The pack may move
  // records, so k must not be used after it.
  if (sk.names[k].IsEmpty()) {
    drop_entry(w, name);
    sk.pack(w);
  } else {
    // The name is read back from the table instead of taken from the parameter, so the variables
    // follow a name that changed while the dialog ran.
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
  // The lowest matching slot wins where pictures overlap. `skip` keeps a connector's first object
  // from being picked again as its second. The edges do not count: with sx 100 and pic_left -20, X
  // must be above 80.
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    if (i == skip || (o.sub_kind != SK_BODY && o.sub_kind != SK_SLIDER)) continue;
    if (o.sx + o.pic_left < X && X < o.sx + o.pic_right && o.sy + o.pic_top < Y && Y < o.sy + o.pic_bottom) return i;
  }
  return -1;
}

// zoom_div matters just when `divide` is set, and must then not be 0. The upright side stands at
// the right for slope_side 0, otherwise at the left.
bool inside_slope(const S_OBJ& o, double zoom_div, int X, int Y, bool divide) {
  const double d = divide ? zoom_div : 1.0;
  const double lx = o.sx + o.pic_left / d, rx = o.sx + o.pic_right / d;
  const double by = o.sy + o.pic_bottom / d, ty = o.sy + o.pic_top / d;
  const double ax = o.slope_side == 0 ? rx : lx;
  // Triangle (lx, by), (rx, by), (ax, ty): same side of every edge.
  auto side = [&](double x1, double y1, double x2, double y2) { return (x2 - x1) * (Y - y1) - (y2 - y1) * (X - x1); };
  // Zero is accepted, so a point on an edge is inside, and both signs are, so the winding does not
  // matter. For corners (60,130), (140,130), (140,70) the point (120,120) gives -800, -1200, -2800
  // and is inside; (80,80) gives -4000, -3600, 2800 and is not.
  const double s1 = side(lx, by, rx, by), s2 = side(rx, by, ax, ty), s3 = side(ax, ty, lx, by);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

}  // namespace mechsim::creation
