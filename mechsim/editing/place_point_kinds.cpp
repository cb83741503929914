// The kinds placed with one press: charges, gravitation centres, nails,
// pulleys, auxiliary points, notes and curve objects.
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

namespace {

// A new note starts in the canvas's default font: without a height its hit
// box would be empty, so that it could never be picked again, and the lines
// of a multi-line note would all be written on its first.
template <class Note>
void give_canvas_font(Note& z) {
  // A height of 0 marks a font that was never set. A slot that already has one keeps all its font
  // fields.
  if (z.font_height != 0) return;
  const TFont canvas_font;
  z.font_charset = canvas_font.Charset;
  z.font_height = canvas_font.Height;
  z.font_pitch = static_cast<std::uint8_t>(canvas_font.Pitch);
  z.font_size = canvas_font.Size();
  z.font_style = 0;
  z.font_name = canvas_font.Name;
}

}  // namespace

// ---- one-press small kinds, nails, pulleys, points, notes -------------------

bool place_point_kind(World& w, EditingState& ed, const CreationContext& ctx, int X, int Y) {
  // Kept in a local because cur_tool is cleared before most of the dialogs run, while the dialog
  // and the variables still need the kind.
  const int tool = w.cur_tool;
  const double x = world_x_of(w, X), y = world_y_of(w, Y);
  if (tool == TOOL_CHARGE || tool == TOOL_GRAVITY) {
    AnsiString name;
    const int k = claim_small_slot(w, tool, name);
    if (k < 0) return false;
    if (tool == TOOL_CHARGE) {
      w.e_tab[k].cx = x;
      w.e_tab[k].cy = y;
      // Only a zero is replaced, so a charge already in the slot survives; the mass below follows
      // the same rule.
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
    // Nails and pulleys share this branch; nail picks the table at each step. The slot is not
    // marked used yet, and whether it becomes so decides below if the object is kept.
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
    // The entry is made under the generated name before the dialog opens. If it cannot be added,
    // the step ends without dialog or variables, and the slot is not marked used here.
    if (!add_entry(w, tool, name, st)) return true;
    status(w, 0, "");
    w.cur_tool = 0;
    tool_changed(ctx);
    const DialogOutcome outcome = run_creation_dialog(w, tool);
    // When no dialog was shown nothing has confirmed the object, so it is accepted here with the
    // values it has.
    if (!outcome.shown) (nail ? w.ding_zi_tab[k].used : w.hua_lun_tab[k].used) = 1;
    const bool kept = (nail ? w.ding_zi_tab[k].used : w.hua_lun_tab[k].used) != 0;
    // The dialog may have given the object a name of its own; its variables
    // say the name it keeps.
    const AnsiString& kept_name = nail ? w.ding_zi_tab[k].name : w.hua_lun_tab[k].name;
    if (kept) add_object_variables(w, tool, kept_name, outcome);
    else drop_entry(w, name);  // nothing reads a cancelled nail's entry
    return true;
  }
  if (tool == TOOL_POINT) {
    // The slot counts as free until in_use is set, which happens here only when no dialog was
    // shown.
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
    // Empty components and a zero scale get neutral defaults; values left in the slot are kept.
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
    // A note has no separate used flag: frame 0 means the slot is free.
    const int k = first_free_slot(ZHU_SHI_CAP, [&](int s) { return w.zhu_shi_tab[s].frame == 0; });
    if (k < 0) {
      message_box(w, 51, "实验室中的注释已经用完了。");
      return false;
    }
    w.cur_index = k;
    ZHU_SHI& z = w.zhu_shi_tab[k];
    z.name = make_name(w, w.zhu_shi_count, 353, "注释", false);
    // Notes are held in screen pixels, not in the world coordinates x and y used for the kinds
    // above.
    z.left = X;
    z.top = Y;
    // Black text on a white canvas, white text on any other colour.
    z.font_colour = w.canvas_colour == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
    give_canvas_font(z);
    status(w, 0, "");
    w.cur_tool = 0;
    tool_changed(ctx);
    if (!run_creation_dialog(w, tool).shown) {
      z.frame = 1;
      if (z.text.IsEmpty()) z.text = z.name;
      // The width is estimated at 8 pixels per unit of Length(), so a text of length 6 gives 48.
      // The hit test for notes uses this width, and it would find nothing if it were 0.
      z.text_width = 8 * z.text.Length();
    }
    // Program k+1 is the note's click program.
    int notes = 0;
    // Only the unbroken run of notes from slot 0 is counted. With three notes the program count
    // becomes 4, as program 0 belongs to no note; a count beyond the capacity leaves the old
    // value.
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
    // The counter rises before the dialog and is not lowered here afterwards, so a cancelled box
    // still uses up its number: from 4 the new name ends in 5.
    ++w.zhu_shi_s_count;
    z.name = AnsiString("多行注释") + IntToStr(w.zhu_shi_s_count);
    z.in_use = 0;
    // Lines left by an earlier box in this slot are dropped before the dialog sees it.
    z.lines.clear();
    z.left = X;
    z.top = Y;
    z.font_colour = w.canvas_colour == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
    give_canvas_font(z);
    status(w, 0, "");
    if (!run_creation_dialog(w, tool).shown) {
      z.in_use = 1;
      // Without a dialog the box shows its own name, and a missing size becomes 120 by 40, since a
      // box without area could not be hit by a press.
      z.lines = {z.name};
      if (z.box_w <= 0) z.box_w = 120;
      if (z.box_h <= 0) z.box_h = 40;
    }
    // Here the tool is cleared after the dialog, not before it as for the single-line note.
    w.cur_tool = 0;
    return true;
  }
  if (tool == TOOL_CURVE) {
    int k = -1;
    // The search looks at all slots below FUN_GRAPH_USABLE, so gaps between curve objects are
    // filled first.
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
    // The slot is claimed before the dialog opens, unlike the other kinds here, so a cancel has to
    // release it.
    g.in_use = 1;
    g.centre_x = X;
    g.centre_y = Y;
    status(w, 0, "");
    // The dialog frees the slot on Cancel while cur_tool is still 300.
    run_creation_dialog(w, tool);
    w.cur_tool = 0;
    return true;
  }
  // A tool that none of the branches handles changes nothing and still reports true.
  return true;
}

}  // namespace mechsim::creation
