/*
 * Finds what a mouse press selects and moves it as the pointer is dragged. select_at clears the
 * tool state and tries the hit tests in a fixed order, handles before whole objects and small
 * things before areas; the first hit sets kind, index, handle and anchor. drag_to then reads these
 * on each movement, so a selection has to come first. World and editing state carry the selection
 * between the two, and the grab offset keeps an object from jumping to the pointer. A press that
 * hits nothing selects the sheet itself, and dragging then shifts the origin.
 */
#include "mechsim/editing/selection.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "mechsim/drawing/screen.h"
#include "mechsim/editing/curve_frame.h"
#include "mechsim/editing/resizing.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/engine/track_arc.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

// The borders are left out, so around a whole-numbered centre a press 7 pixels away hits and one 8
// away misses.
bool in_square(int X, int Y, double px, double py) { return px - 8 < X && X < px + 8 && py - 8 < Y && Y < py + 8; }
// Squares are compared to save the root, and the rim counts as inside.
bool in_disc(int X, int Y, double px, double py, double r) {
  return (X - px) * (X - px) + (Y - py) * (Y - py) <= r * r;
}
// The press lies on segment AB: |PA| + |PB| exceeds |AB| by less than 2 pixels.
bool on_segment(int X, int Y, double ax, double ay, double bx, double by) {
  const long pa = static_cast<long>(std::hypot(X - ax, Y - ay));
  const long pb = static_cast<long>(std::hypot(X - bx, Y - by));
  const long ab = static_cast<long>(std::hypot(ax - bx, ay - by));
  // The band is widest in the middle. On a line of 100 pixels a press 10 beside the midpoint gives
  // 50 + 50 - 100 = 0 and hits, one 11 beside it gives 2 and misses, and so does one a pixel
  // beyond an end. Cutting the fractions can bring the difference down to -1.
  const long d = pa + pb - ab;
  return d >= -1 && d <= 1;
}

// Carries one press through the hit tests. It holds references, so set writes straight into the
// world and the editing state.
struct Hit {
  World& w;
  EditingState& ed;
  int X, Y;
  // Sets the selection; the anchor's grab offset when `grab`.
  void set(int kind, int index, int handle, int ax, int ay, bool grab) {
    w.sel_kind = kind;
    w.cur_index = index;
    ed.drag_handle = handle;
    ed.anchor_x = ax;
    ed.anchor_y = ay;
    if (grab) {
      // A press at (105, 98) on an anchor at (100, 100) keeps (5, -2); drag_to subtracts it from
      // each later pointer position.
      ed.grab_dx = X - ax;
      ed.grab_dy = Y - ay;
    } else {
      ed.grab_dx = ed.grab_dy = 0;
    }
  }
};

int sx(World& w, double x) { return screen_x_of(w, x); }
int sy(World& w, double y) { return screen_y_of(w, y); }

double zoom(const World& w) { return w.view_zoom > 0 ? w.view_zoom : 1.0; }

// With divide the zoomed picture bounds are brought back to the unzoomed scale of sx and sy;
// without it they are used as stored, which is how slopes are tested here.
bool body_box(const World& w, const S_OBJ& o, int X, int Y, bool divide) {
  const double z = divide ? zoom(w) : 1.0;
  return o.sx + o.pic_left / z < X && X < o.sx + o.pic_right / z && o.sy + o.pic_top / z < Y &&
         Y < o.sy + o.pic_bottom / z;
}

bool in_triangle(const S_OBJ& o, int X, int Y) {
  const double lx = o.sx + o.pic_left, rx = o.sx + o.pic_right;
  const double by = o.sy + o.pic_bottom, ty = o.sy + o.pic_top;
  const double ax = o.slope_side == 0 ? rx : lx;
  auto side = [&](double x1, double y1, double x2, double y2) { return (x2 - x1) * (Y - y1) - (y2 - y1) * (X - x1); };
  // Each value tells on which side of one edge the press lies. Inside, all three have the same
  // sign, whichever way round the corners run; a 0 means the press is on an edge and counts as
  // inside.
  const double s1 = side(lx, by, rx, by), s2 = side(rx, by, ax, ty), s3 = side(ax, ty, lx, by);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// Which table an area kind's bounds (left, bottom, right, top) are read from.
struct Area {
  // Points at the first of KIND_CAP names; the first empty name ends the table.
  AnsiString* names;
  int kind;
};
// Callers index the result from 0 to 3, so the four bounds must stay next to each other and in
// this order in all three records. A kind other than 3 or 5 reads z_tab.
const double* area_bounds(World& w, int kind, int k) {
  return kind == 3 ? &w.ea_tab[k].left : kind == 5 ? &w.ba_tab[k].left : &w.z_tab[k].left;
}

// Rows 1-2: the plot origin's handle inside a curve object's picture, then
// the picture's corners; the first placed first.
bool curve_handle_hit(Hit& h) {
  World& w = h.w;
  // All origin handles are tried before any corner, so an origin beats the corner of another curve
  // that lies under it.
  for (auto handle_at : {curve_origin_handle_at, curve_corner_handle_at})
    for (int k = 0; k < FUN_GRAPH_CAP && w.fun_graph_tab[k].in_use != 0; ++k)
      if (const int handle = handle_at(w, k, h.X, h.Y)) {
        h.set(300, k, handle, h.X, h.Y, false);
        return true;
      }
  return false;
}

// Row 3: plate corners and slope vertices.
bool support_handle_hit(Hit& h) {
  World& w = h.w;
  const int X = h.X, Y = h.Y;
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    if (o.sub_kind == SK_PLATE) {
      const double z = zoom(w);
      const double l = o.sx + o.pic_left / z, r = o.sx + o.pic_right / z, t = o.sy + o.pic_top / z,
                   b = o.sy + o.pic_bottom / z;
      // Handles count top left, top right, bottom left, bottom right as 1 to 4. resize_step
      // switches on the same numbers, so both must change together.
      const double cx[4] = {l, r, l, r}, cy[4] = {t, t, b, b};
      for (int c = 0; c < 4; ++c)
        if (in_square(X, Y, cx[c], cy[c])) {
          // The anchor is the press itself, not the corner, so the first resize step measures only
          // the movement since the press.
          h.set(1, i, c + 1, X, Y, false);
          load_wood_textures(w, h.ed, false);
          return true;
        }
    } else if (o.sub_kind == SK_SLOPE) {
      // The apex is over the right end for side 0, otherwise over the left. Its handle is number
      // 3, after the two base vertices.
      const double apex = o.slope_side == 0 ? o.sx + o.pic_right : o.sx + o.pic_left;
      const double cx[3] = {double(o.sx + o.pic_left), double(o.sx + o.pic_right), apex};
      const double cy[3] = {double(o.sy + o.pic_bottom), double(o.sy + o.pic_bottom), double(o.sy + o.pic_top)};
      for (int c = 0; c < 3; ++c)
        if (in_square(X, Y, cx[c], cy[c])) {
          h.set(1, i, c + 1, X, Y, false);
          // A slope needs the second texture as well, because its sliders are redrawn with it.
          load_wood_textures(w, h.ed, true);
          return true;
        }
    }
  }
  return false;
}

// Row 4: straight-track ends.
bool track_end_hit(Hit& h) {
  World& w = h.w;
  for (int k = 0; k < KIND_CAP && !w.tb_names[k].IsEmpty(); ++k) {
    const TB_OBJ& t = w.tb_tab[k];
    // End 1 is tried first, so it wins where both ends are within reach of the press.
    if (in_square(h.X, h.Y, sx(w, t.x1), sy(w, t.y1))) {
      h.set(14, k, 1, sx(w, t.x1), sy(w, t.y1), true);
      return true;
    }
    if (in_square(h.X, h.Y, sx(w, t.x2), sy(w, t.y2))) {
      h.set(14, k, 2, sx(w, t.x2), sy(w, t.y2), true);
      return true;
    }
  }
  return false;
}

// Row 5: area corners, the last matching corner counts.
bool area_corner_hit(Hit& h) {
  World& w = h.w;
  const Area corners[3] = {{w.ea_names, 3}, {w.ba_names, 5}, {w.z_names, 7}};
  for (const Area& a : corners) {
    for (int k = 0; k < KIND_CAP && !a.names[k].IsEmpty(); ++k) {
      const double* b = area_bounds(w, a.kind, k);
      // World y points up and screen y down, so the bottom bound gives the larger screen value.
      const int l = sx(w, b[0]), bo = sy(w, b[1]), r = sx(w, b[2]), t = sy(w, b[3]);
      const int px[4] = {l, r, l, r}, py[4] = {t, t, bo, bo};
      // When an area has shrunk to a point all four corners match and handle 4 remains, the lower
      // right one, by which it can be pulled open again.
      int found = 0;
      for (int c = 0; c < 4; ++c)
        if (in_square(h.X, h.Y, px[c], py[c])) found = c + 1;
      if (found) {
        h.set(a.kind, k, found, px[found - 1], py[found - 1], true);
        return true;
      }
    }
  }
  return false;
}

// A point of a table of `count` used records, within 8 pixels.
template <class Used, class At>
bool point_hit(Hit& h, int kind, int count, Used used, At at) {
  // Stops at the first unused record, even if used ones follow it.
  for (int k = 0; k < count && used(k); ++k) {
    double x = 0, y = 0;
    at(k, x, y);
    const int px = sx(h.w, x), py = sy(h.w, y);
    if (in_disc(h.X, h.Y, px, py, 8)) {
      h.set(kind, k, 0, px, py, true);
      return true;
    }
  }
  return false;
}

// Rows 6-8: nails, pulleys, auxiliary points.
bool fixed_point_hit(Hit& h) {
  World& w = h.w;
  return point_hit(
             h, 20, DING_ZI_CAP, [&](int k) { return w.ding_zi_tab[k].used != 0; },
             [&](int k, double& x, double& y) { x = w.ding_zi_tab[k].x, y = w.ding_zi_tab[k].y; }) ||
         point_hit(
             h, 21, HUA_LUN_CAP, [&](int k) { return w.hua_lun_tab[k].used != 0; },
             [&](int k, double& x, double& y) { x = w.hua_lun_tab[k].x, y = w.hua_lun_tab[k].y; }) ||
         point_hit(
             h, 51, GU_DING_DIAN_CAP, [&](int k) { return w.gu_ding_dian_tab[k].in_use != 0; },
             [&](int k, double& x, double& y) { x = w.gu_ding_dian_tab[k].x, y = w.gu_ding_dian_tab[k].y; });
}

// Rows 10-11: charges and gravitation centres, by the size of their entry.
template <class Centre>
bool centre_hit(Hit& h, const AnsiString (&names)[KIND_CAP], const Centre (&tab)[KIND_CAP], int kind) {
  World& w = h.w;
  for (int k = 0; k < KIND_CAP && !names[k].IsEmpty(); ++k) {
    // The radius comes from the entry found under the object's name; without an entry the centre
    // cannot be hit.
    const SUB_STRUCT* e = sub_struct_of(w, names[k]);
    const int px = sx(w, tab[k].cx), py = sy(w, tab[k].cy);
    if (e && in_disc(h.X, h.Y, px, py, e->size)) {
      h.set(kind, k, 0, px, py, true);
      return true;
    }
  }
  return false;
}

// Row 12: bodies and sliders; row 13: plates and slopes.
bool moving_object_hit(Hit& h) {
  World& w = h.w;
  const int X = h.X, Y = h.Y;
  // Bodies and sliders get a pass of their own first. In a single pass a plate or slope with a
  // lower index would take the press meant for the slider lying on it.
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    if ((o.sub_kind == SK_BODY || o.sub_kind == SK_SLIDER) && body_box(w, o, X, Y, true)) {
      h.set(1, i, 0, o.sx, o.sy, true);
      return true;
    }
  }
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    // The triangle test keeps a press on the transparent half of the slope's picture from
    // selecting it.
    if ((o.sub_kind == SK_PLATE && body_box(w, o, X, Y, true)) ||
        (o.sub_kind == SK_SLOPE && body_box(w, o, X, Y, false) && in_triangle(o, X, Y))) {
      h.set(1, i, 0, o.sx, o.sy, true);
      return true;
    }
  }
  return false;
}

// The screen position of the moving object a link record names.
bool obj_xy(World& w, double idx, double& ox, double& oy) {
  // Link records keep the index as a double. One outside the table gives false and leaves ox and
  // oy untouched.
  const int i = static_cast<int>(idx);
  if (i < 0 || i >= S_OBJ_CAP) return false;
  ox = w.s_obj_tab[i].sx;
  oy = w.s_obj_tab[i].sy;
  return true;
}

// A hanging spring, string or rod: on its line or at its hanging point.
template <class Link>
bool hanging_hit(Hit& h, const AnsiString (&names)[KIND_CAP], const Link (&tab)[KIND_CAP], int kind) {
  World& w = h.w;
  for (int k = 0; k < KIND_CAP && !names[k].IsEmpty(); ++k) {
    double ox = 0, oy = 0;
    const int ax = sx(w, tab[k].hang_x), ay = sy(w, tab[k].hang_y);
    const bool has = obj_xy(w, tab[k].obj_index, ox, oy);
    // If the object index is invalid only the line is skipped; the hanging point can still be
    // picked within 6 pixels.
    if ((has && on_segment(h.X, h.Y, ox, oy, ax, ay)) || in_disc(h.X, h.Y, ax, ay, 6)) {
      // The anchor is the hanging point wherever the line was hit, because that is the point
      // drag_to moves.
      h.set(kind, k, 0, ax, ay, true);
      return true;
    }
  }
  return false;
}

// The press lies on connecting rope k, over its pulleys, between screen
// points a and b of its ends.
bool on_rope_path(Hit& h, int k, double ax, double ay, double bx, double by) {
  World& w = h.w;
  const E_SH_PATH& p = w.e_sh_path_tab[k];
  // px, py is the start of the current stretch and moves on from pulley to pulley. A rope over two
  // pulleys is tested as three straight segments.
  double px = ax, py = ay;
  for (int j = 0; j < p.count && j < 20; ++j) {
    const int q = p.pulley[j];
    // An invalid pulley index ends the list, and the last stretch then runs from the last valid
    // pulley to the second end.
    if (q < 0 || q >= HUA_LUN_CAP) break;
    const double qx = sx(w, w.hua_lun_tab[q].x), qy = sy(w, w.hua_lun_tab[q].y);
    if (on_segment(h.X, h.Y, px, py, qx, qy)) return true;
    px = qx;
    py = qy;
  }
  return on_segment(h.X, h.Y, px, py, bx, by);
}

// A connecting spring, rope or rod: on the line between its two objects.
template <class Link>
bool linking_hit(Hit& h, const AnsiString (&names)[KIND_CAP], const Link (&tab)[KIND_CAP], int kind) {
  World& w = h.w;
  for (int k = 0; k < KIND_CAP && !names[k].IsEmpty(); ++k) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    // Both ends must name valid objects, otherwise the connector is passed over and the search
    // goes on.
    if (!obj_xy(w, tab[k].obj_a, ax, ay) || !obj_xy(w, tab[k].obj_b, bx, by)) continue;
    bool hit;
    // Rope k and path k belong together, so both tables have to keep the same order.
    if constexpr (std::is_same_v<Link, E_SH_OBJ>) hit = on_rope_path(h, k, ax, ay, bx, by);
    else hit = on_segment(h.X, h.Y, ax, ay, bx, by);
    if (hit) {
      // Anchor and grab offset are left as they were. That does no harm, as drag_to has no case
      // for kinds 13, 17 and 19: these connectors follow their objects.
      w.sel_kind = kind;
      w.cur_index = k;
      h.ed.drag_handle = 0;
      return true;
    }
  }
  return false;
}

// Rows 14-19: connectors.
bool connector_hit(Hit& h) {
  World& w = h.w;
  return hanging_hit(h, w.th_names, w.th_tab, 12) || linking_hit(h, w.e_th_names, w.e_th_tab, 13) ||
         hanging_hit(h, w.sh_names, w.sh_tab, 16) || linking_hit(h, w.e_sh_names, w.e_sh_tab, 17) ||
         hanging_hit(h, w.gan_names, w.gan_tab, 18) || linking_hit(h, w.e_gan_names, w.e_gan_tab, 19);
}

// Rows 20-21: tracks.
bool track_hit(Hit& h) {
  World& w = h.w;
  for (int k = 0; k < KIND_CAP && !w.tb_names[k].IsEmpty(); ++k) {
    const TB_OBJ& t = w.tb_tab[k];
    if (on_segment(h.X, h.Y, sx(w, t.x1), sy(w, t.y1), sx(w, t.x2), sy(w, t.y2))) {
      // The anchor is end 1 even for a press in the middle, since a drag of the whole track places
      // end 1 and carries end 2 along.
      h.set(14, k, 0, sx(w, t.x1), sy(w, t.y1), true);
      return true;
    }
  }
  for (int k = 0; k < KIND_CAP && !w.ct_names[k].IsEmpty(); ++k) {
    if (hit_CT(w, k, h.X, h.Y)) {
      h.set(15, k, 0, sx(w, w.ct_tab[k].cx), sy(w, w.ct_tab[k].cy), true);
      return true;
    }
  }
  return false;
}

// Row 22: measurement labels; row 23: single-line notes.
bool label_hit(Hit& h) {
  World& w = h.w;
  const int X = h.X, Y = h.Y;
  for (int k = 0; k < DU_LIANG_CAP && w.du_liang_tab[k].kind != 0; ++k) {
    const DU_LIANG& d = w.du_liang_tab[k];
    if (d.label_x < X && X < d.label_x + d.label_w && d.label_y < Y && Y < d.label_y + d.label_h) {
      h.set(101, k, 0, d.label_x, d.label_y, true);
      return true;
    }
  }
  for (int k = 0; k < ZHU_SHI_CAP && w.zhu_shi_tab[k].frame != 0; ++k) {
    const ZHU_SHI& z = w.zhu_shi_tab[k];
    // The font height is negative when it gives the character height, so subtracting it leads
    // downwards: top 100 and height -13 accept Y from 101 to 112.
    if (z.left < X && X < z.left + z.text_width && z.top < Y && Y < z.top - z.font_height) {
      h.set(62, k, 0, z.left, z.top, true);
      return true;
    }
  }
  return false;
}

// Row 24: inside an area: electric fields, damping media, magnetic fields.
bool area_inside_hit(Hit& h) {
  World& w = h.w;
  // The order differs from that of the corners: where areas overlap, kind 7 comes before kind 5
  // here.
  const Area insides[3] = {{w.ea_names, 3}, {w.z_names, 7}, {w.ba_names, 5}};
  for (const Area& a : insides) {
    for (int k = 0; k < KIND_CAP && !a.names[k].IsEmpty(); ++k) {
      const double* b = area_bounds(w, a.kind, k);
      if (sx(w, b[0]) < h.X && h.X < sx(w, b[2]) && sy(w, b[3]) < h.Y && h.Y < sy(w, b[1])) {
        // The anchor is the lower left corner, the one drag_to places when the whole area moves.
        h.set(a.kind, k, 0, sx(w, b[0]), sy(w, b[1]), true);
        return true;
      }
    }
  }
  return false;
}

// Row 25: multi-line notes.
bool note_box_hit(Hit& h) {
  World& w = h.w;
  for (int k = 0; k < ZHU_SHI_S_CAP && w.zhu_shi_s_tab[k].in_use != 0; ++k) {
    const ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
    if (z.left < h.X && h.X < z.left + z.box_w && z.top < h.Y && h.Y < z.top + z.box_h) {
      h.set(1000, k, 0, z.left, z.top, true);
      return true;
    }
  }
  return false;
}

// Row 26: inside a curve object's picture, the last placed first.
bool curve_hit(Hit& h) {
  World& w = h.w;
  // Runs over the full usable range and skips free slots, so a gap does not hide the curves behind
  // it. The highest index wins where pictures overlap.
  for (int k = FUN_GRAPH_USABLE - 1; k >= 0; --k) {
    const FUN_GRAPH& g = w.fun_graph_tab[k];
    const TBitmap* bm = w.fun_graph_bitmaps[k];
    if (g.in_use == 0 || !bm) continue;
    const int hw = bm->Width() / 2, hh = bm->Height() / 2;
    if (g.centre_x - hw < h.X && h.X < g.centre_x + hw && g.centre_y - hh < h.Y && h.Y < g.centre_y + hh) {
      h.set(300, k, 0, g.centre_x, g.centre_y, true);
      return true;
    }
  }
  return false;
}

// What the press selects, in the order of the rows above: the first hit wins.
bool select_hits(World& w, EditingState& ed, int X, int Y) {
  Hit h{w, ed, X, Y};
  // The || chain stops at the first hit, so the order of the calls is the priority and only one
  // test writes the selection.
  return curve_handle_hit(h) || support_handle_hit(h) || track_end_hit(h) || area_corner_hit(h) || fixed_point_hit(h) ||
         centre_hit(h, w.e_names, w.e_tab, 2) || centre_hit(h, w.m_names, w.m_tab, 6) || moving_object_hit(h) ||
         connector_hit(h) || track_hit(h) || label_hit(h) || area_inside_hit(h) || note_box_hit(h) || curve_hit(h);
}

}  // namespace

void give_up_tool(World& w, EditingState& ed) {
  ed.creating = 0;
  w.cur_tool = 0;
  w.sel_kind = 0;
  ed.click_phase = 0;
  // Starts at 1, so entry 0 of the pick lists is left as it is.
  for (int e = 1; e < EditingState::kPickEntries; ++e) ed.pick_index[e] = ed.pick_kind[e] = 0;
  ed.first_x = ed.first_y = ed.second_x = ed.second_y = 0;
}

void select_at(World& w, EditingState& ed, int X, int Y) {
  // The old state goes first, because the tests write the selection only when they hit.
  give_up_tool(w, ed);
  if (select_hits(w, ed, X, Y)) return;
  w.sel_kind = -1;
  // The anchor here is the press relative to the origin. With the origin at 300 and a press at 350
  // it is 50, and a pointer at 360 then puts the origin at 310.
  ed.anchor_x = X - w.origin_x;
  ed.anchor_y = Y - w.origin_y;
  ed.drag_handle = 0;
}

namespace {

// Keeps left below right and bottom below top when a corner is pulled past the opposite side. The
// handle is renumbered with the swap, so the drag goes on with the corner under the pointer:
// handle 1 pulled past the right side becomes 2, and past the bottom 3.
void normalise_area(double* b, int& handle) {
  if (b[0] > b[2]) {
    std::swap(b[0], b[2]);
    static const int side[5] = {0, 2, 1, 4, 3};
    handle = side[handle];
  }
  if (b[1] > b[3]) {
    std::swap(b[1], b[3]);
    static const int updown[5] = {0, 3, 4, 1, 2};
    handle = updown[handle];
  }
}

}  // namespace

void drag_to(World& w, EditingState& ed, int X, int Y) {
  // This is where the anchor belongs, not the pointer. The two differ by the grab offset, which is
  // 0 for plate, slope and curve handles.
  const int ax = X - ed.grab_dx, ay = Y - ed.grab_dy;
  const double wx = (ax - w.origin_x) * w.metres_per_pixel;
  // The difference is reversed against x because screen y grows downwards.
  const double wy = (w.origin_y - ay) * w.metres_per_pixel;
  const int i = w.cur_index;
  auto anchor = [&] {
    ed.anchor_x = ax;
    ed.anchor_y = ay;
  };
  switch (w.sel_kind) {
    case 1:
      if (i < 0 || i >= S_OBJ_CAP) break;
      if (ed.drag_handle == 0) {
        anchor();
        w.s_obj_tab[i].x0 = wx;
        w.s_obj_tab[i].y0 = wy;
      } else {
        // The raw pointer is passed on, and the anchor must not be set before this call:
        // resize_step measures from the previous anchor and then updates it itself.
        resize_step(w, ed, X, Y);
      }
      if (w.s_obj_tab[i].sub_kind == SK_SLOPE) {
        // A plain move rebuilds the sliders' pictures too: give it the texture.
        if (!ed.wood_bitmap2) load_wood_textures(w, ed, true);
        // Runs after the position or size has been written, and also after a refused step, so
        // angle and sliders agree with the slope's record.
        follow_slope(w, ed, i);
      }
      break;
    case 2:
      anchor();
      w.e_tab[i].cx = wx;
      w.e_tab[i].cy = wy;
      break;
    case 6:
      anchor();
      w.m_tab[i].cx = wx;
      w.m_tab[i].cy = wy;
      break;
    case 3:
    case 5:
    case 7: {
      anchor();
      double* b = w.sel_kind == 3 ? &w.ea_tab[i].left : w.sel_kind == 5 ? &w.ba_tab[i].left : &w.z_tab[i].left;
      if (ed.drag_handle == 0) {
        // Width and height are taken before the first bound is overwritten, so the area keeps its
        // size.
        const double width = b[2] - b[0], height = b[3] - b[1];
        b[0] = wx;
        b[1] = wy;
        b[2] = wx + width;
        b[3] = wy + height;
        break;
      }
      // Each corner sets the two bounds that meet there, and the opposite corner stays fixed.
      switch (ed.drag_handle) {
        case 1:
          b[0] = wx;
          b[3] = wy;
          break;
        case 2:
          b[2] = wx;
          b[3] = wy;
          break;
        case 3:
          b[0] = wx;
          b[1] = wy;
          break;
        case 4:
          b[2] = wx;
          b[1] = wy;
          break;
      }
      // A shape value of magnitude 5 or more is held square, with the shorter side deciding. With
      // handle 4, left 0, top 10, right 8 and bottom 4, s is 6 and right goes back to 6.
      if (w.sel_kind == 5 && std::fabs(w.ba_tab[i].shape) >= 5) {
        const double s = std::min(std::fabs(b[2] - b[0]), std::fabs(b[3] - b[1]));
        switch (ed.drag_handle) {
          case 1:
            b[0] = b[2] - s;
            b[3] = b[1] + s;
            break;
          case 2:
            b[2] = b[0] + s;
            b[3] = b[1] + s;
            break;
          case 3:
            b[0] = b[2] - s;
            b[1] = b[3] - s;
            break;
          case 4:
            b[2] = b[0] + s;
            b[1] = b[3] - s;
            break;
        }
      }
      // Comes last, because the squaring above goes by the handle number that this call may
      // change.
      normalise_area(b, ed.drag_handle);
      break;
    }
    case 12:
      anchor();
      w.th_tab[i].hang_x = wx;
      w.th_tab[i].hang_y = wy;
      break;
    case 16:
      anchor();
      w.sh_tab[i].hang_x = wx;
      w.sh_tab[i].hang_y = wy;
      break;
    case 18:
      anchor();
      w.gan_tab[i].hang_x = wx;
      w.gan_tab[i].hang_y = wy;
      break;
    case 14: {
      anchor();
      TB_OBJ& t = w.tb_tab[i];
      if (ed.drag_handle == 0) {
        // The offset between the ends is read before end 1 moves; it keeps the track's length and
        // direction.
        const double dx = t.x2 - t.x1, dy = t.y2 - t.y1;
        t.x1 = wx;
        t.y1 = wy;
        t.x2 = wx + dx;
        t.y2 = wy + dy;
      } else if (ed.drag_handle == 1) {
        t.x1 = wx;
        t.y1 = wy;
      } else {
        t.x2 = wx;
        t.y2 = wy;
      }
      // The call gets only the index, so the new ends must already be in the record.
      set_TB_line(w, i);
      break;
    }
    case 15:
      anchor();
      w.ct_tab[i].cx = wx;
      w.ct_tab[i].cy = wy;
      break;
    case 20:
      anchor();
      w.ding_zi_tab[i].x = wx;
      w.ding_zi_tab[i].y = wy;
      break;
    case 21:
      anchor();
      w.hua_lun_tab[i].x = wx;
      w.hua_lun_tab[i].y = wy;
      break;
    case 51:
      anchor();
      w.gu_ding_dian_tab[i].x = wx;
      w.gu_ding_dian_tab[i].y = wy;
      break;
    case 62:
      anchor();
      // Notes are kept in screen pixels, so they take ax and ay instead of the world position.
      w.zhu_shi_tab[i].left = ax;
      w.zhu_shi_tab[i].top = ay;
      break;
    case 1000:
      anchor();
      w.zhu_shi_s_tab[i].left = ax;
      w.zhu_shi_s_tab[i].top = ay;
      break;
    // Only the anchor is recorded here; the label's own position is not written.
    case 101: anchor(); break;
    case 300:
      if (i < 0 || i >= FUN_GRAPH_CAP) break;
      if (ed.drag_handle != 0) {
        // Like the resize step, this takes the raw pointer and runs without the anchor being set
        // first.
        curve_frame_step(w, ed, X, Y);
        break;
      }
      anchor();
      w.fun_graph_tab[i].centre_x = ax;
      w.fun_graph_tab[i].centre_y = ay;
      break;
    case -1:
      // Shifting the origin moves the whole view, while the world coordinates of the objects stay
      // the same.
      w.origin_x = X - ed.anchor_x;
      w.origin_y = Y - ed.anchor_y;
      break;
    default: break;
  }
  // Set on each call, also when a step was refused or the kind has no case above.
  w.prepar_pending = 1;
}

}  // namespace mechsim
