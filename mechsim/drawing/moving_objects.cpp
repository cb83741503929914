// The moving objects of the editing view: each placed from its slot bitmap
// at its initial position, sliders re-seated on their plate or slope first.
#include <cmath>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

constexpr int SEL_MOVING = 1;

// The small tolerance lets a zoom of 0.9 count as stretched, since 0.9 - 1 comes out slightly less
// than 0.1 in magnitude. Nearer to 1, bitmaps are drawn unscaled.
bool stretched(const World& w) { return std::fabs(w.view_zoom - 1) >= 0.1 - 1e-9 && w.view_zoom > 0; }

// Puts the object at its initial position and maps it.
void place_initial(World& w, S_OBJ& o) {
  // Mapping uses x0 and y0 as they stand, so sliders must be re-seated before this call.
  o.sx = xr_of(w, o.x0);
  o.sy = yr_of(w, o.y0);
  o.x = o.x0;
  o.y = o.y0;
}

// Half sizes are in bitmap pixels and are divided by the zoom: hw = 40 at z = 2 around sx = 100
// spans 80 to 120. The shift dx, dy is added unscaled.
TRect half_box(const S_OBJ& o, int hw, int hh, double z, int dx, int dy) {
  return TRect{px_cut(o.sx - hw / z + dx), px_cut(o.sy - hh / z + dy), px_cut(o.sx + hw / z + dx),
               px_cut(o.sy + hh / z + dy)};
}

void outline_pen(World& w, TCanvas& c) {
  c.Pen->Color = highlight_colour(w);
  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  c.Pen->Mode = pmCopy;
  c.Brush->Style = bsClear;
}

// Rests the slider on the plate's upper face: plate centre 1, plate height 0.2 and slider height
// 0.4 put its centre at 1.3.
void re_seat_on_plate(World& w, S_OBJ& o, const S_OBJ& b) {
  o.y0 = b.height * 0.5 + b.y0 + o.height * 0.5;
  // While the plate is selected the slider keeps its stored offset and so follows the plate;
  // otherwise its own position is taken as it is and the offset renewed from it.
  if (is_selected(w, SEL_MOVING, o.support)) o.x0 = b.x0 + o.fix_dx;
  else o.fix_dx = o.x0 - b.x0;
  // The slider's centre may not pass the plate's ends. One beyond an end is put back just inside:
  // plate centre 0 and length 4, slider length 1 at 2.5, gives 2 - 0.02 = 1.98.
  if (b.x0 - b.length * 0.5 > o.x0) o.x0 = b.x0 - b.length * 0.5 + 0.02 * o.length;
  if (o.x0 > b.x0 + b.length * 0.5) o.x0 = b.x0 + b.length * 0.5 - 0.02 * o.length;
}

double slider_slope_angle(const S_OBJ& o) {
  return (o.slope_side == 0 ? o.slope_angle_left : o.slope_angle_right) * PI / 180;
}

// Seats the slider on the inclined face. The slope's reference point is the centroid of a right
// triangle, a third of the height above the base and two thirds of the length from the low corner,
// which is on the left for slope_side 0.
void re_seat_on_slope(World& w, S_OBJ& o, const S_OBJ& b) {
  const double th = slider_slope_angle(o);
  const double wd = o.length, h = o.height, WB = b.length, HB = b.height;
  if (is_selected(w, SEL_MOVING, o.support)) {
    o.x0 = b.x0 + o.fix_dx;
    o.y0 = b.y0 + o.fix_dy;
  } else {
    o.fix_dx = o.x0 - b.x0;
  }
  // Horizontal distance from the slider's centre to the middle of its underside, which is tilted
  // by th. The end limits below apply to that contact point, not to the centre, and put it back
  // 0.01 of the slider's length inside.
  const double s = std::sin(th) * h / 2;
  if (o.slope_side == 0) {
    if (b.x0 - 2.0 / 3 * WB > s + o.x0) o.x0 = b.x0 - 2.0 / 3 * WB - s + 0.01 * wd;
    if (s + o.x0 > b.x0 + 1.0 / 3 * WB) o.x0 = b.x0 + 1.0 / 3 * WB - s - 0.01 * wd;
  } else {
    if (b.x0 - 1.0 / 3 * WB > o.x0 - s) o.x0 = b.x0 - 1.0 / 3 * WB + s + 0.01 * wd;
    if (o.x0 - s > b.x0 + 2.0 / 3 * WB) o.x0 = b.x0 + 2.0 / 3 * WB + s - 0.01 * wd;
  }
  const double yb = b.y0 - HB / 3;
  const double run = o.slope_side == 0 ? o.x0 - (b.x0 - 2.0 / 3 * WB) : (b.x0 + 2.0 / 3 * WB) - o.x0;
  // Base height, plus the rise of the face over run, plus the vertical gap to the centre. Half the
  // height is measured square to the face, so it is divided by the cosine: h = 0.2 at 60 degrees
  // lifts the centre by 0.2.
  o.y0 = yb + std::tan(th) * run + (h / 2) / std::cos(th);
  o.fix_dy = o.y0 - b.y0;
}

}  // namespace

// Works in three passes: plates and slopes, then bodies, then sliders, so that a slider is painted
// over its base. It also writes to the table: positions are reset to the initial ones, and slider
// seats and slope picture bounds are recomputed.
void CanvasRenderer::Draw_obj() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  const double z = w.view_zoom > 0 ? w.view_zoom : 1.0;
  const bool stretch = stretched(w);
  // The rectangle is used only when stretching; otherwise the bitmap goes at its own size to the
  // offset in pic_left and pic_top. A missing or empty bitmap draws nothing, yet a selected object
  // still gets its outline.
  auto place = [&](const S_OBJ& o, const TBitmap* bmp, const TRect& r) {
    if (!bmp || bmp->Empty()) return;
    if (stretch) c->StretchDraw(r, bmp);
    else c->Draw(o.sx + o.pic_left, o.sy + o.pic_top, bmp);
  };
  // The first empty slot ends every pass, so objects must be stored without gaps.
  auto used = [&](int i) { return w.s_obj_tab[i].sub_kind != SK_EMPTY; };

  // Plates and slopes first: their sliders are seated on them afterwards.
  for (int i = 0; i < S_OBJ_CAP && used(i); ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    if (o.visible == 0 || o.sub_kind == SK_BODY || o.sub_kind == SK_SLIDER) continue;
    place_initial(w, o);
    TBitmap* bmp = w.obj_bitmaps[i];
    const int W = bmp ? bmp->Width() : 0, H = bmp ? bmp->Height() : 0;
    if (o.sub_kind == SK_SLOPE) {
      if (bmp) {
        // Set before drawing so that white pixels of the bitmap leave the scene behind them
        // visible.
        bmp->SetTransparentColor(clWhite);
        bmp->SetTransparent(true);
      }
      // Puts the triangle's centroid on the mapped position. A 90 by 60 bitmap with slope_side 0
      // at zoom 1 spans -60 to 30 across and -40 to 20 down.
      const double cx = o.slope_side == 0 ? 2.0 * W / 3 : W / 3.0, cy = 2.0 * H / 3;
      o.pic_left = px_cut(-cx / z);
      o.pic_top = px_cut(-cy / z);
      o.pic_right = px_cut((W - cx) / z);
      o.pic_bottom = px_cut((H - cy) / z);
      place(o, bmp, TRect{o.sx + o.pic_left, o.sy + o.pic_top, o.sx + o.pic_right, o.sy + o.pic_bottom});
      if (is_selected(w, SEL_MOVING, i)) {
        outline_pen(w, *c);
        const TPoint a{o.sx + o.pic_left, o.sy + o.pic_bottom}, b{o.sx + o.pic_right, o.sy + o.pic_bottom};
        // The apex stands over the right end for slope_side 0 and over the left end otherwise.
        const TPoint top = o.slope_side == 0 ? TPoint{o.sx + o.pic_right, o.sy + o.pic_top}
                                             : TPoint{o.sx + o.pic_left, o.sy + o.pic_top};
        const TPoint tri[4] = {a, b, top, a};
        c->Polyline(tri, 4);
        for (const TPoint& p : {a, b, top}) handle_square(*c, p.x, p.y);
      }
    } else {
      place(o, bmp, half_box(o, W / 2, H / 2, z, 0, 0));
      if (is_selected(w, SEL_MOVING, i)) {
        outline_pen(w, *c);
        // Here the picture bounds are divided by the zoom when used, unlike those of a slope,
        // which are stored already divided.
        const int l = px_cut(o.sx + o.pic_left / z), t = px_cut(o.sy + o.pic_top / z);
        const int r = px_cut(o.sx + o.pic_right / z), b = px_cut(o.sy + o.pic_bottom / z);
        c->Rectangle(l, t, r, b);
        for (const TPoint& p : {TPoint{l, t}, TPoint{r, t}, TPoint{l, b}, TPoint{r, b}}) handle_square(*c, p.x, p.y);
      }
    }
  }

  for (int i = 0; i < S_OBJ_CAP && used(i); ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    if (o.visible == 0 || o.sub_kind != SK_BODY) continue;
    place_initial(w, o);
    const TBitmap* bmp = w.obj_bitmaps[i];
    place(o, bmp, half_box(o, bmp ? bmp->Width() / 2 : 0, bmp ? bmp->Height() / 2 : 0, z, 0, 0));
    if (is_selected(w, SEL_MOVING, i)) {
      outline_pen(w, *c);
      c->Ellipse(o.sx - o.sr, o.sy - o.sr, o.sx + o.sr, o.sy + o.sr);
    }
  }

  for (int i = 0; i < S_OBJ_CAP && used(i); ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    if (o.visible == 0 || o.sub_kind != SK_SLIDER) continue;
    // A base index from a damaged document, or a base that is no plate or
    // slope, leaves the slider undrawn.
    if (o.support < 0 || o.support >= S_OBJ_CAP || o.support == i) continue;
    // Seating reads only the base's initial position and its dimensions, so a slider on a hidden
    // base is still placed and drawn.
    const S_OBJ& b = w.s_obj_tab[o.support];
    const TBitmap* bmp = w.obj_bitmaps[i];
    const int W = bmp ? bmp->Width() : 0, H = bmp ? bmp->Height() : 0;
    if (b.sub_kind == SK_PLATE) {
      // Must precede place_initial, which copies the corrected x0 and y0 into the current and
      // canvas positions.
      re_seat_on_plate(w, o, b);
      place_initial(w, o);
      // Adding 1 rounds an odd bitmap size up, so W = 41 gives a half width of 21 instead of 20.
      place(o, bmp, half_box(o, (W + 1) / 2, (H + 1) / 2, z, -1, 1));
      if (is_selected(w, SEL_MOVING, i)) {
        outline_pen(w, *c);
        c->Rectangle(px_cut(o.sx + o.pic_left / z - 1), px_cut(o.sy + o.pic_top / z - 1),
                     px_cut(o.sx + o.pic_right / z + 1), px_cut(o.sy + o.pic_bottom / z + 1));
      }
    } else if (b.sub_kind == SK_SLOPE) {
      re_seat_on_slope(w, o, b);
      place_initial(w, o);
      place(o, bmp, half_box(o, W / 2, H / 2, z, 0, 0));
      if (is_selected(w, SEL_MOVING, i)) {
        outline_pen(w, *c);
        const double th = slider_slope_angle(o);
        const double L = o.sx + o.pic_left / z, T = o.sy + o.pic_top / z;
        const double R = o.sx + o.pic_right / z, Bt = o.sy + o.pic_bottom / z;
        const double wp = o.length / w.metres_per_pixel, hp = o.height / w.metres_per_pixel;
        const double sn = std::sin(th), cs = std::cos(th);
        TPoint q[5];
        // Corners of a rectangle rising to the right inside its upright bounding box, each
        // touching one side. At 30 degrees with wp = 40, the left corner lies 20 below T and the
        // top one about 34.6 right of L.
        if (o.slope_side == 0) {
          q[0] = {px_cut(L), px_cut(T + sn * wp)};
          q[1] = {px_cut(L + cs * wp), px_cut(T)};
          q[2] = {px_cut(R), px_cut(T + cs * hp)};
          q[3] = {px_cut(L + sn * hp), px_cut(Bt)};
        } else {
          q[0] = {px_cut(L), px_cut(T + cs * wp)};
          q[1] = {px_cut(L + sn * wp), px_cut(T)};
          q[2] = {px_cut(R), px_cut(T + sn * hp)};
          q[3] = {px_cut(L + cs * hp), px_cut(Bt)};
        }
        // Polyline does not close a figure, so the first corner is repeated.
        q[4] = q[0];
        c->Polyline(q, 5);
      }
    }
  }
}

}  // namespace mechsim
