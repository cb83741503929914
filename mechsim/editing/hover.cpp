/*
 * Answers whether a canvas pixel lies over something the pointer can take hold of, without telling
 * which object it is. hover_hits goes through the world's tables kind by kind and gathers the
 * tests into one flag. Positions kept in world units pass through scr_x and scr_y first, while
 * moving objects, notes, labels and curve pictures are compared in pixels as stored. Most scans
 * stop at the first unused slot and so rely on tables without gaps; the curve objects are checked
 * slot by slot.
 */
#include "mechsim/editing/hover.h"

#include <cmath>

#include "common/interp/vars.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/engine/track_arc.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

// World y grows upwards and canvas y downwards, hence the minus in scr_y: with origin_y 300 and
// 0.01 metres per pixel, y = 1 lands on pixel row 200. metres_per_pixel must not be 0.
double scr_x(const World& w, double x) { return w.origin_x + x / w.metres_per_pixel; }
double scr_y(const World& w, double y) { return w.origin_y - y / w.metres_per_pixel; }

// r2 is the squared radius, so 64 means within 8 pixels, and the circle's rim counts.
bool near_sq(int X, int Y, double px, double py, double r2) { return (X - px) * (X - px) + (Y - py) * (Y - py) <= r2; }
// |X - px| < b and |Y - py| < b.
bool in_box(int X, int Y, double px, double py, double b) { return std::fabs(X - px) < b && std::fabs(Y - py) < b; }

// On segment P-Q: trunc(|MP| + |MQ|) and trunc(|PQ|) differ by at most 1.
bool on_segment(int X, int Y, double px, double py, double qx, double qy) {
  // The points that pass form a thin ellipse around the segment, widest in the middle and wider
  // for longer segments. For 100 pixels, a pointer 10 off the middle gives 101.98, cut to 101, and
  // hits; 11 off gives 102 and misses. One pixel past an end, in line with it, also gives 102.
  const long a = static_cast<long>(std::hypot(X - px, Y - py) + std::hypot(X - qx, Y - qy));
  const long b = static_cast<long>(std::hypot(px - qx, py - qy));
  return std::labs(a - b) <= 1;
}

// A missing variable and a value that is not a number both count as 0, so a vector that uses one
// loses that part instead of failing.
double var_value(const World& w, const AnsiString& name) {
  if (name == "0") return 0;
  const int i = find_bl_index(w.bl_tab, name);
  if (i < 0) return 0;
  double v = 0;
  return TryStrToFloat(w.bl_tab.items[static_cast<std::size_t>(i)].value, v) ? v : 0;
}

bool in_triangle(double X, double Y, double ax, double ay, double bx, double by, double cx, double cy) {
  auto side = [&](double x1, double y1, double x2, double y2) { return (x2 - x1) * (Y - y1) - (y2 - y1) * (X - x1); };
  // The comparisons are strict, so a point on an edge is outside and a triangle flattened to a
  // line has no inside.
  const double s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
  return (s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0);
}

bool moving_objects(const World& w, int X, int Y) {
  bool hit = false;
  // The picture's extents are divided by the zoom, with 1 standing in for a zoom that is not
  // positive: at zoom 2 a pic_right of 40 puts the edge 20 pixels from sx.
  const double z = w.view_zoom > 0 ? w.view_zoom : 1.0;
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    const double l = o.sx + o.pic_left / z, r = o.sx + o.pic_right / z, t = o.sy + o.pic_top / z,
                 b = o.sy + o.pic_bottom / z;
    if (o.sub_kind != SK_SLOPE && l < X && X < r && t < Y && Y < b) hit = true;
    // The corner squares reach 8 pixels beyond the plate's box, so its corners can be caught from
    // just outside.
    if (o.sub_kind == SK_PLATE)
      for (double cx : {l, r})
        for (double cy : {t, b}) hit = hit || in_box(X, Y, cx, cy, 8);
    if (o.sub_kind == SK_SLOPE) {
      const double lx = o.sx + o.pic_left, rx = o.sx + o.pic_right, by = o.sy + o.pic_bottom, ty = o.sy + o.pic_top;
      const double ax = o.slope_side == 0 ? rx : lx;
      hit = hit || in_triangle(X, Y, lx, by, rx, by, ax, ty) || in_box(X, Y, lx, by, 8) || in_box(X, Y, rx, by, 8) ||
            in_box(X, Y, ax, ty, 8);
    }
  }
  return hit;
}

// The records keep the slot as a number that is truncated here. The position is already in canvas
// pixels and must not go through scr_x. On false, x and y are left untouched.
bool obj_xy(const World& w, double idx, double& x, double& y) {
  const int i = static_cast<int>(idx);
  if (i < 0 || i >= S_OBJ_CAP) return false;
  x = w.s_obj_tab[i].sx;
  y = w.s_obj_tab[i].sy;
  return true;
}

// Serves springs, strings and rods alike; a record type needs hang_x, hang_y and obj_index. The
// hanging point is tested even when the object's slot is out of range, within 6 pixels.
template <class Rec>
bool hanging(const World& w, const AnsiString* names, const Rec* tab, int X, int Y) {
  bool hit = false;
  for (int k = 0; k < KIND_CAP && !names[k].IsEmpty(); ++k) {
    const double hx = scr_x(w, tab[k].hang_x), hy = scr_y(w, tab[k].hang_y);
    double ox = 0, oy = 0;
    if (obj_xy(w, tab[k].obj_index, ox, oy) && on_segment(X, Y, ox, oy, hx, hy)) hit = true;
    if (near_sq(X, Y, hx, hy, 36)) hit = true;
  }
  return hit;
}

// Both ends must name slots in range, otherwise the connector cannot be hit. Its ends have no
// handle of their own, since they sit on the objects.
template <class Rec>
bool linking(const World& w, const AnsiString* names, const Rec* tab, int X, int Y) {
  bool hit = false;
  for (int k = 0; k < KIND_CAP && !names[k].IsEmpty(); ++k) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (obj_xy(w, tab[k].obj_a, ax, ay) && obj_xy(w, tab[k].obj_b, bx, by) && on_segment(X, Y, ax, ay, bx, by))
      hit = true;
  }
  return hit;
}

bool ropes(const World& w, int X, int Y) {
  bool hit = false;
  for (int k = 0; k < KIND_CAP && !w.e_sh_names[k].IsEmpty(); ++k) {
    const E_SH_OBJ& r = w.e_sh_tab[k];
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!obj_xy(w, r.obj_a, ax, ay) || !obj_xy(w, r.obj_b, bx, by)) continue;
    const E_SH_PATH& p = w.e_sh_path_tab[k];
    // The rope is walked as straight pieces from obj_a through the pulley centres to obj_b, with
    // (px, py) as the end of the last piece. A pulley index out of range ends the walk early, and
    // the closing piece then starts from the last good point. With no pulleys that piece is the
    // whole rope.
    double px = ax, py = ay;
    for (int j = 0; j < p.count && j < 20; ++j) {
      const int q = p.pulley[j];
      if (q < 0 || q >= HUA_LUN_CAP) break;
      const double qx = scr_x(w, w.hua_lun_tab[q].x), qy = scr_y(w, w.hua_lun_tab[q].y);
      if (on_segment(X, Y, px, py, qx, qy)) hit = true;
      px = qx;
      py = qy;
    }
    if (on_segment(X, Y, px, py, bx, by)) hit = true;
  }
  return hit;
}

bool areas(const World& w, int X, int Y) {
  bool hit = false;
  // The three record types differ, so each lambda hands back the address of `left`, and four
  // doubles are read from there as left, bottom, right, top. Those fields must stay together and
  // in that order in all three records.
  const struct {
    const AnsiString* names;
    const double* (*box)(const World&, int);
  } kinds[] = {
      {w.ea_names, [](const World& v, int k) { return &v.ea_tab[k].left; }},
      {w.z_names, [](const World& v, int k) { return &v.z_tab[k].left; }},
      {w.ba_names, [](const World& v, int k) { return &v.ba_tab[k].left; }},
  };
  for (const auto& kind : kinds) {
    for (int k = 0; k < KIND_CAP && !kind.names[k].IsEmpty(); ++k) {
      const double* b = kind.box(w, k);
      const double l = scr_x(w, b[0]), bo = scr_y(w, b[1]), r = scr_x(w, b[2]), t = scr_y(w, b[3]);
      if (l < X && X < r && t < Y && Y < bo) hit = true;
      // As with a plate, the corner squares add an 8 pixel margin outside the area.
      for (double cx : {l, r})
        for (double cy : {t, bo}) hit = hit || in_box(X, Y, cx, cy, 8);
    }
  }
  return hit;
}

}  // namespace

bool note_under(const World& w, int X, int Y) {
  for (int k = 0; k < ZHU_SHI_CAP && w.zhu_shi_tab[k].frame != 0; ++k) {
    const ZHU_SHI& z = w.zhu_shi_tab[k];
    // font_height is expected to be negative, as subtracting it gives the lower edge: top 50 and
    // height -13 make the note end at 63. A positive height would leave no row to hit.
    if (z.left < X && X < z.left + z.text_width && z.top < Y && Y < z.top - z.font_height) return true;
  }
  return false;
}

bool hover_hits(World& w, int X, int Y) {
  bool hit = false;
  for (int k = 0; k < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[k].in_use != 0; ++k) {
    const GU_DING_DIAN& g = w.gu_ding_dian_tab[k];
    const double sx = scr_x(w, g.x), sy = scr_y(w, g.y);
    if (near_sq(X, Y, sx, sy, 64)) hit = true;
    if (g.show_vec != 0) {
      // A value equal to vec_scale is drawn 50 pixels long, so a value of 4 at scale 2 gives 100.
      // A scale of 0 gives an arrow of no length instead of a division by zero.
      const double k50 = g.vec_scale != 0 ? 50 / g.vec_scale : 0;
      const double a = var_value(w, g.vec_var1), b = var_value(w, g.vec_var2);
      double dx = 0, dy = 0;
      // In this mode the variables are a length and an angle in radians, otherwise the two
      // components. A negative length leaves the tip on the point itself.
      if (g.vec_mode != 0) {
        if (a >= 0) {
          dx = std::cos(b) * a * k50;
          dy = std::sin(b) * a * k50;
        }
      } else {
        dx = a * k50;
        dy = b * k50;
      }
      // The tip's circle of 10 pixels is wider than the point's own 8, so a zero vector makes the
      // point easier to catch. dy is subtracted because canvas y grows downwards.
      if (near_sq(X, Y, sx + dx, sy - dy, 100)) hit = true;
    }
  }
  hit = moving_objects(w, X, Y) || hit;
  // The origin can be hit even in an empty world; here the limit of 4 pixels is included.
  if (std::abs(X - w.origin_x) <= 4 && std::abs(Y - w.origin_y) <= 4) hit = true;
  for (int k = 0; k < DING_ZI_CAP && w.ding_zi_tab[k].used != 0; ++k)
    if (near_sq(X, Y, scr_x(w, w.ding_zi_tab[k].x), scr_y(w, w.ding_zi_tab[k].y), 64)) hit = true;
  for (int k = 0; k < HUA_LUN_CAP && w.hua_lun_tab[k].used != 0; ++k)
    if (near_sq(X, Y, scr_x(w, w.hua_lun_tab[k].x), scr_y(w, w.hua_lun_tab[k].y), 64)) hit = true;
  // The radius comes from the display entry, so a charge without one cannot be hit. A size of 15
  // catches the pointer up to 15 pixels from the centre.
  for (int k = 0; k < KIND_CAP && !w.e_names[k].IsEmpty(); ++k)
    if (const SUB_STRUCT* e = sub_struct_of(w, w.e_names[k]))
      if (near_sq(X, Y, scr_x(w, w.e_tab[k].cx), scr_y(w, w.e_tab[k].cy), double(e->size) * e->size)) hit = true;
  for (int k = 0; k < KIND_CAP && !w.m_names[k].IsEmpty(); ++k)
    if (const SUB_STRUCT* e = sub_struct_of(w, w.m_names[k]))
      if (near_sq(X, Y, scr_x(w, w.m_tab[k].cx), scr_y(w, w.m_tab[k].cy), double(e->size) * e->size)) hit = true;
  hit = hanging(w, w.th_names, w.th_tab, X, Y) || hit;
  hit = hanging(w, w.sh_names, w.sh_tab, X, Y) || hit;
  hit = hanging(w, w.gan_names, w.gan_tab, X, Y) || hit;
  hit = linking(w, w.e_th_names, w.e_th_tab, X, Y) || hit;
  hit = linking(w, w.e_gan_names, w.e_gan_tab, X, Y) || hit;
  hit = ropes(w, X, Y) || hit;
  for (int k = 0; k < KIND_CAP && !w.tb_names[k].IsEmpty(); ++k) {
    const TB_OBJ& t = w.tb_tab[k];
    const double x1 = scr_x(w, t.x1), y1 = scr_y(w, t.y1), x2 = scr_x(w, t.x2), y2 = scr_y(w, t.y2);
    if (on_segment(X, Y, x1, y1, x2, y2) || in_box(X, Y, x1, y1, 8) || in_box(X, Y, x2, y2, 8)) hit = true;
  }
  // Just the result 1 of hit_CT counts as a hit; its other results are passed over.
  for (int k = 0; k < KIND_CAP && !w.ct_names[k].IsEmpty(); ++k)
    if (hit_CT(w, k, X, Y) == 1) hit = true;
  for (int k = 0; k < DU_LIANG_CAP && w.du_liang_tab[k].kind != 0; ++k) {
    const DU_LIANG& d = w.du_liang_tab[k];
    if (d.label_x < X && X < d.label_x + d.label_w && d.label_y < Y && Y < d.label_y + d.label_h) hit = true;
  }
  hit = note_under(w, X, Y) || hit;
  hit = areas(w, X, Y) || hit;
  for (int k = 0; k < ZHU_SHI_S_CAP && w.zhu_shi_s_tab[k].in_use != 0; ++k) {
    const ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
    if (z.left < X && X < z.left + z.box_w && z.top < Y && Y < z.top + z.box_h) hit = true;
  }
  // An unused slot is skipped, not taken as the end, so curve objects may have gaps between them.
  for (int k = FUN_GRAPH_USABLE - 1; k >= 0; --k) {
    const FUN_GRAPH& g = w.fun_graph_tab[k];
    if (g.in_use == 0) continue;
    const TBitmap* bm = w.fun_graph_bitmaps[k];
    // Without a bitmap the box shrinks to the centre and holds no pixel, yet the corner squares
    // below still catch the pointer within 8 pixels of it. The halves are whole numbers: a width
    // of 101 reaches 50 to either side.
    const int W = bm ? bm->Width() : 0, H = bm ? bm->Height() : 0;
    const double l = g.centre_x - W / 2, r = g.centre_x + W / 2, t = g.centre_y - H / 2, b = g.centre_y + H / 2;
    if (l < X && X < r && t < Y && Y < b) hit = true;
    for (double cx : {l, r})
      for (double cy : {t, b}) hit = hit || in_box(X, Y, cx, cy, 8);
  }
  return hit;
}

}  // namespace mechsim
