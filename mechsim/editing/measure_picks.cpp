/*
 * Turns one canvas press into a measuring pick and tells the window which dialog to open.
 * measure_press chooses by cur_tool: the quantity tools finish on one press, while distance and
 * angle count their presses in click_phase and keep the picks in pick_index and pick_kind. A
 * completed distance or angle pick copies the kinds and names into a free du_liang_tab record and
 * leaves cur_index on it. The picks then stay in EditingState until end_measure_picks clears them.
 */
#include "mechsim/editing/measure_picks.h"

#include <cmath>

#include "mechsim/drawing/screen.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// The first moving object within its screen radius plus one pixel.
int pick_moving(World& w, int X, int Y) {
  // The table has no gaps, so the first record with sub_kind 0 ends the scan. Where two objects
  // overlap, the lower index wins.
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    const double dx = X - o.sx, dy = Y - o.sy, r = o.sr + 1;
    if (dx * dx + dy * dy <= r * r) return i;
  }
  return -1;
}

// The first auxiliary point within 4 pixels; `whole` rounds its screen point.
int pick_point(World& w, int X, int Y, bool whole) {
  for (int k = 0; k < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[k].in_use != 0; ++k) {
    const GU_DING_DIAN& g = w.gu_ding_dian_tab[k];
    // World y grows upward and screen y downward, hence the minus sign for py.
    double px = w.origin_x + g.x / w.metres_per_pixel, py = w.origin_y - g.y / w.metres_per_pixel;
    // Rounding can decide a press at the rim: a point at 100.6 is tested at 101, so on the same
    // row a press at X = 105 is exactly 4 pixels away and hits, while unrounded it is 4.4 away and
    // misses.
    if (whole) {
      px = std::trunc(px + 0.5);
      py = std::trunc(py + 0.5);
    }
    if ((X - px) * (X - px) + (Y - py) * (Y - py) <= 16) return k;
  }
  return -1;
}

// The upright side is at the right end when slope_side is 0, otherwise at the left. The point is
// inside when it lies on the same side of all three edges; accepting either sign makes the winding
// order irrelevant, and a zero counts, so the edges belong to the triangle.
bool in_slope_triangle(const S_OBJ& o, int X, int Y) {
  const double lx = o.sx + o.pic_left, rx = o.sx + o.pic_right;
  const double by = o.sy + o.pic_bottom, ty = o.sy + o.pic_top;
  const double ax = o.slope_side == 0 ? rx : lx;
  auto side = [&](double x1, double y1, double x2, double y2) { return (x2 - x1) * (Y - y1) - (y2 - y1) * (X - x1); };
  const double s1 = side(lx, by, rx, by), s2 = side(rx, by, ax, ty), s3 = side(ax, ty, lx, by);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// Tool 60: the box without the zoom; the last object that passes counts.
int pick_followed(World& w, int X, int Y) {
  int found = -1;
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    const bool box = o.sx + o.pic_left < X && X < o.sx + o.pic_right && o.sy + o.pic_top < Y && Y < o.sy + o.pic_bottom;
    // A slope fills only half of its box, so a press in the empty corner must not pick it.
    if (box && (o.sub_kind != SK_SLOPE || in_slope_triangle(o, X, Y))) found = i;
  }
  return found;
}

// The first free slot decides: 98 is still handed out, but when 99 is the first free one the
// answer is -1, as if the table were full.
int free_measure_slot(const World& w) {
  for (int k = 0; k < DU_LIANG_CAP; ++k)
    if (w.du_liang_tab[k].kind == 0) return k <= MEASURE_SLOT_LIMIT ? k : -1;
  return -1;
}

const char* const USED_UP = "实验室中的度量已经用完了。";

void status(World& w, int id, const AnsiString& text) { w.ports.main_window->set_status_text(id, text); }

// `kind` is a pick kind from pick_either: 1 reads the moving objects, any other value the
// auxiliary points.
AnsiString name_of(World& w, int kind, int index) {
  return kind == 1 ? w.s_obj_tab[index].name : w.gu_ding_dian_tab[index].name;
}

// Pick for the distance and angle tools: a moving object wins over a point.
bool pick_either(World& w, EditingState& ed, int entry, int X, int Y) {
  int i = pick_moving(w, X, Y), kind = 1;
  if (i < 0) {
    i = pick_point(w, X, Y, false);
    kind = 2;
  }
  if (i < 0) return false;
  ed.pick_index[entry] = i;
  ed.pick_kind[entry] = kind;
  return true;
}

MeasureNext single_pick(World& w, EditingState& ed, int X, int Y, bool point) {
  const int i = point ? pick_point(w, X, Y, true) : pick_moving(w, X, Y);
  // A miss leaves the tool armed for another try. After a hit the tool goes back to the arrow,
  // even if no slot is free.
  if (i < 0) return MeasureNext::nothing;
  ed.measure_target = i;
  status(w, 0, "");
  w.cur_tool = 0;
  const int slot = free_measure_slot(w);
  if (slot < 0) {
    UserPrompts& p = *w.ports.prompts;
    p.message_box(p.translate(52, USED_UP), p.translate(2, "提示"), MsgButtons::ok);
    return MeasureNext::nothing;
  }
  w.cur_index = slot;
  return point ? MeasureNext::aux_quantity : MeasureNext::quantity;
}

// click_phase holds the picks already made, and this press fills entry phase + 1. For an angle,
// the presses at phases 0 and 1 store entries 1 and 2 and wait; the one at phase 2 stores entry 3
// and completes the record.
MeasureNext geometry_pick(World& w, EditingState& ed, int X, int Y, int picks) {
  const int phase = ed.click_phase;
  if (!pick_either(w, ed, phase + 1, X, Y)) return MeasureNext::nothing;
  if (phase + 1 < picks) {
    ed.click_phase = static_cast<std::uint8_t>(phase + 1);
    ed.pick_x = X;
    ed.pick_y = Y;
    ed.anchor_x = X;
    ed.anchor_y = Y;
    if (picks == 2) status(w, 53, "再用鼠标点击度量距离的另一个对象");
    else if (phase == 0) status(w, 54, "用鼠标点击需度量角度的对象2");
    else status(w, 55, "用鼠标点击需度量角度的对象3");
    return MeasureNext::nothing;
  }
  ed.click_phase = 0;
  const int slot = free_measure_slot(w);
  if (slot < 0) {
    w.ports.main_window->show_message(52, USED_UP);
    // No dialog follows a refusal, so the picks and the tool are reset here instead of after the
    // dialog.
    end_measure_picks(w, ed);
    return MeasureNext::nothing;
  }
  w.cur_index = slot;
  DU_LIANG& d = w.du_liang_tab[slot];
  d.obj_kind1 = ed.pick_kind[1];
  d.obj_name1 = name_of(w, ed.pick_kind[1], ed.pick_index[1]);
  d.obj_kind2 = ed.pick_kind[2];
  d.obj_name2 = name_of(w, ed.pick_kind[2], ed.pick_index[2]);
  if (picks == 3) {
    d.obj_kind3 = ed.pick_kind[3];
    d.obj_name3 = name_of(w, ed.pick_kind[3], ed.pick_index[3]);
  }
  status(w, 0, "");
  return picks == 2 ? MeasureNext::distance : MeasureNext::angle;
}

}  // namespace

void end_measure_picks(World& w, EditingState& ed) {
  // Entry 0 is skipped because the picks are numbered from 1.
  for (int e = 1; e < EditingState::kPickEntries; ++e) ed.pick_index[e] = ed.pick_kind[e] = 0;
  w.cur_tool = 0;
}

MeasureNext measure_press(World& w, EditingState& ed, int X, int Y) {
  switch (w.cur_tool) {
    case 60:
      // A miss ends this tool too: cur_index becomes -1 and the panel is still requested.
      w.cur_index = pick_followed(w, X, Y);
      status(w, 0, "");
      w.cur_tool = 0;
      return MeasureNext::realtime;
    case 101: return single_pick(w, ed, X, Y, false);
    case 104: return single_pick(w, ed, X, Y, true);
    case 102: return geometry_pick(w, ed, X, Y, 2);
    case 103: return geometry_pick(w, ed, X, Y, 3);
    default: return MeasureNext::nothing;
  }
}

}  // namespace mechsim
