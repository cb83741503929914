// Springs, strings, ropes and rods between moving objects and fixed ends,
// and the nails and pulleys they run over.
#include <cmath>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// Bounds the point array in coil: 4 * 20 + 4 = 84 points, two for each of at most 42 axis points.
constexpr int MAX_COILS = 20;

// Screen position of moving object `index` (a double from the record); false
// for an index outside the table or a free slot.
bool object_at(const World& w, double index, double& x, double& y) {
  // The test is negated so that a NaN index fails it too. An index that passes is cut to its whole
  // part, so 2.7 reads slot 2.
  if (!(index >= 0 && index < S_OBJ_CAP)) return false;
  const S_OBJ& o = w.s_obj_tab[static_cast<int>(index)];
  if (o.sub_kind == SK_EMPTY) return false;
  x = o.sx;
  y = o.sy;
  return true;
}

// Line pen of a connector; false when its line code draws nothing.
bool connector_pen(const World& w, TCanvas& c, int mode, const SUB_STRUCT& e, bool selected) {
  // In XOR mode a second identical drawing takes the first one off again. The mode is set before
  // the line code is tested, so it also holds for a fixed end marker drawn when the line itself is
  // not.
  c.Pen->Mode = mode == 1 ? pmXor : pmCopy;
  c.Brush->Style = bsClear;
  if (!set_line_code(c, e.style2)) return false;
  c.Pen->Color = selected ? highlight_colour(w) : e.colour2;
  return true;
}

// Marks a fixed end by style1: 1 and 2 a small and a larger disc, 3 a square, 4 a cross, anything
// else nothing. The pen is made solid again because the connector may be dotted; its width and
// mode stay as connector_pen left them.
void fixed_end_marker(const World& w, TCanvas& c, const SUB_STRUCT& e, bool selected, double fx, double fy) {
  c.Pen->Style = psSolid;
  const TColor colour = selected ? highlight_colour(w) : e.colour1;
  c.Pen->Color = colour;
  c.Brush->Color = colour;
  c.Brush->Style = bsSolid;
  auto box = [&](double d) { return TRect{px_cut(fx - d), px_cut(fy - d), px_cut(fx + d), px_cut(fy + d)}; };
  switch (e.style1) {
    case 1: c.Ellipse(box(2)); break;
    case 2: c.Ellipse(box(6)); break;
    case 3: c.Rectangle(box(6)); break;
    case 4:
      // LineTo leaves out its end pixel, so the strokes start 4 pixels out and aim 5 out: around
      // 100 they cover 96 to 104.
      c.MoveTo(px_cut(fx - 4), px_cut(fy - 4));
      c.LineTo(px_cut(fx + 5), px_cut(fy + 5));
      c.MoveTo(px_cut(fx + 4), px_cut(fy - 4));
      c.LineTo(px_cut(fx - 5), px_cut(fy + 5));
      break;
    default: break;
  }
}

// The zigzag of a spring from `from` to `to` (axis points run from next to
// `from` towards `to`), d the difference the caller chose. Returns the
// first and the last zigzag point drawn.
void coil(TCanvas& c, double fx, double fy, double dx, double dy, int n, double half, TPoint& first, TPoint& last) {
  if (n < 0) n = 0;
  if (n > MAX_COILS) n = MAX_COILS;
  // Each of the N axis points gets one zigzag point on either side. With n = 3 there are 8 axis
  // points and 16 zigzag points, of which the first 15 are drawn, so the zigzag stops beside the
  // far end of the axis.
  const int N = 2 * n + 2;
  const double L = std::hypot(dx, dy);
  double th;
  // When both ends coincide L is zero, so for a vanishing dy the angle is chosen by the sign of dx
  // and dy / L is never formed. Otherwise asin gives the right half and PI - th the left: dx = -1,
  // dy = 1 turns PI/4 into 3PI/4.
  if (std::fabs(dy) < 1e-50) {
    th = dx >= 0 ? 0 : PI;
  } else {
    th = std::asin(dy / L);
    if (dx < 0) th = PI - th;
  }
  // A quarter turn makes th the normal of the axis, so (cs, sn) is the sideways offset of length
  // half.
  th += PI / 2;
  const double cs = std::cos(th) * half, sn = std::sin(th) * half;
  TPoint q[4 * MAX_COILS + 4];
  for (int j = 0; j < N; ++j) {
    const int px = px_cut(fx - dx / N * (j + 1)), py = px_cut(fy - dy / N * (j + 1));
    q[2 * j] = {px_cut(cs + px), px_cut(sn + py)};
    q[2 * j + 1] = {px_cut(px - cs), px_cut(py - sn)};
  }
  c.MoveTo(q[0].x, q[0].y);
  // The pen is left on the last zigzag point, and Draw_E_TH continues its line from there.
  for (int j = 0; j <= 4 * n + 2; ++j) c.LineTo(q[j].x, q[j].y);
  first = q[0];
  last = q[4 * n + 2];
}

}  // namespace

// Runs the coil from the hanging point to the object. The scan ends at the first empty name, so
// entries behind a gap are not reached; a hidden spring or one without a live object is passed
// over together with its marker.
void CanvasRenderer::Draw_TH(int mode) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  // One keeper serves the whole loop. It does not cover the pen colour or the brush, which stay as
  // the last spring set them.
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.th_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.th_names[k]);
    if (!e || e->visible == 0) continue;
    const TH_OBJ& s = w.th_tab[k];
    double bx = 0, by = 0;
    if (!object_at(w, s.obj_index, bx, by)) continue;
    const bool sel = is_selected(w, DK_HANGING_SPRING, k);
    const double ax = xf_of(w, s.hang_x), ay = yf_of(w, s.hang_y);
    if (connector_pen(w, *c, mode, *e, sel)) {
      // A zoom of zero or less counts as 1. Size 6 at zoom 2 gives a half width of 6 / 2 + 1 = 4
      // pixels.
      const double z = w.view_zoom > 0 ? w.view_zoom : 1.0;
      TPoint first, last;
      coil(*c, ax, ay, ax - bx, ay - by, e->style3, e->size / z + 1, first, last);
      // The coil begins one axis step away from the hanging point, and this short line closes that
      // gap.
      c->MoveTo(first.x, first.y);
      c->LineTo(px_cut(ax), px_cut(ay));
    }
    fixed_end_marker(w, *c, *e, sel, ax, ay);
  }
}

void CanvasRenderer::Draw_E_TH(int mode) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.e_th_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.e_th_names[k]);
    if (!e || e->visible == 0) continue;
    const E_TH_OBJ& s = w.e_th_tab[k];
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!object_at(w, s.obj_a, ax, ay) || !object_at(w, s.obj_b, bx, by)) continue;
    // With no fixed end to mark, a line code that draws nothing ends the work on this entry.
    if (!connector_pen(w, *c, mode, *e, is_selected(w, DK_CONNECTING_SPRING, k))) continue;
    TPoint first, last;
    // The coil runs from object b to object a. The line to a must follow at once, since it starts
    // where the coil left the pen; only then does the pen move back to join the first point to b.
    coil(*c, bx, by, bx - ax, by - ay, e->style3, e->size + 1, first, last);
    c->LineTo(px_cut(ax), px_cut(ay));
    c->MoveTo(first.x, first.y);
    c->LineTo(px_cut(bx), px_cut(by));
  }
}

void CanvasRenderer::Draw_SH(int mode) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.sh_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.sh_names[k]);
    if (!e || e->visible == 0) continue;
    const SH_OBJ& s = w.sh_tab[k];
    double ox = 0, oy = 0;
    if (!object_at(w, s.obj_index, ox, oy)) continue;
    const bool sel = is_selected(w, DK_HANGING_STRING, k);
    const double fx = xf_of(w, s.hang_x), fy = yf_of(w, s.hang_y);
    if (connector_pen(w, *c, mode, *e, sel)) {
      const SH_PATH& p = w.sh_path_tab[k];
      // The count is held to 0..100 so that a bad value cannot carry the loop past that many path
      // entries.
      const int count = p.count < 0 ? 0 : p.count > 100 ? 100 : p.count;
      if (count == 0) {
        c->MoveTo(px_cut(ox), px_cut(oy));
        c->LineTo(px_cut(fx), px_cut(fy));
      } else {
        // The nails are taken in stored order starting from the fixed end, so the object comes
        // last.
        c->MoveTo(px_cut(fx), px_cut(fy));
        for (int j = 0; j < count; ++j) {
          const int n = p.nail[j];
          if (n < 0 || n >= DING_ZI_CAP) continue;  // a damaged path skips the entry
          c->LineTo(x_of(w, w.ding_zi_tab[n].x), y_of(w, w.ding_zi_tab[n].y));
        }
        c->LineTo(px_cut(ox), px_cut(oy));
      }
    }
    fixed_end_marker(w, *c, *e, sel, fx, fy);
  }
}

void CanvasRenderer::Draw_E_SH(int mode) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.e_sh_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.e_sh_names[k]);
    if (!e || e->visible == 0) continue;
    const E_SH_OBJ& s = w.e_sh_tab[k];
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!object_at(w, s.obj_a, ax, ay) || !object_at(w, s.obj_b, bx, by)) continue;
    if (!connector_pen(w, *c, mode, *e, is_selected(w, DK_CONNECTING_ROPE, k))) continue;
    const E_SH_PATH& p = w.e_sh_path_tab[k];
    const int count = p.count < 0 ? 0 : p.count > 20 ? 20 : p.count;
    c->MoveTo(px_cut(ax), px_cut(ay));
    for (int j = 0; j < count; ++j) {
      // A pulley number outside the table is skipped and the rope goes straight on to the next
      // valid one. The line runs to the pulley's stored position, not round its rim.
      const int q = p.pulley[j];
      if (q < 0 || q >= HUA_LUN_CAP) continue;
      c->LineTo(xr_of(w, w.hua_lun_tab[q].x), yr_of(w, w.hua_lun_tab[q].y));
    }
    c->LineTo(px_cut(bx), px_cut(by));
  }
}

void CanvasRenderer::Draw_GAN(int mode) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.gan_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.gan_names[k]);
    if (!e || e->visible == 0) continue;
    const GAN_OBJ& s = w.gan_tab[k];
    double ox = 0, oy = 0;
    if (!object_at(w, s.obj_index, ox, oy)) continue;
    const bool sel = is_selected(w, DK_HANGING_ROD, k);
    const double fx = xf_of(w, s.hang_x), fy = yf_of(w, s.hang_y);
    if (connector_pen(w, *c, mode, *e, sel)) {
      c->MoveTo(px_cut(ox), px_cut(oy));
      c->LineTo(px_cut(fx), px_cut(fy));
    }
    // Drawn after the rod so that it lies over the rod's end, and also when the line code hides
    // the rod.
    fixed_end_marker(w, *c, *e, sel, fx, fy);
  }
}

void CanvasRenderer::Draw_E_GAN(int mode) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.e_gan_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.e_gan_names[k]);
    if (!e || e->visible == 0) continue;
    const E_GAN_OBJ& s = w.e_gan_tab[k];
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!object_at(w, s.obj_a, ax, ay) || !object_at(w, s.obj_b, bx, by)) continue;
    if (!connector_pen(w, *c, mode, *e, is_selected(w, DK_CONNECTING_ROD, k))) continue;
    c->MoveTo(px_cut(ax), px_cut(ay));
    c->LineTo(px_cut(bx), px_cut(by));
  }
}

void CanvasRenderer::Draw_ding_zi() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  // The first unused slot ends the scan, so nails must fill the table without gaps.
  for (int k = 0; k < DING_ZI_CAP && w.ding_zi_tab[k].used != 0; ++k) {
    const DING_ZI& n = w.ding_zi_tab[k];
    // A nail without its display entry is passed over without a word: a
    // message here would come back with every frame.
    const SUB_STRUCT* e = entry_of(w, n.name);
    if (!e) continue;
    const double cx = x_of(w, n.x), cy = y_of(w, n.y), s = e->size;
    set_pen_code(*c, e->style1);
    c->Pen->Color = e->colour1;
    c->Pen->Mode = pmCopy;
    c->Brush->Color = e->colour2;
    set_fill_code(*c, e->style2);
    // The size of a nail is its diameter: size 10 at 100 spans 95 to 105.
    const TRect disc{px_cut(cx - 0.5 * s), px_cut(cy - 0.5 * s), px_cut(cx + 0.5 * s), px_cut(cy + 0.5 * s)};
    c->Ellipse(disc);
    if (e->style3 != 0) {
      c->Pen->Color = e->colour3;
      c->Pen->Width = 1;
      c->Pen->Style = psSolid;
      c->Brush->Style = bsSolid;
      c->Brush->Color = e->colour3;
      if (e->style3 == 1) {
        c->Ellipse(px_cut(cx - 1), px_cut(cy - 1), px_cut(cx + 1), px_cut(cy + 1));
      } else if (e->style3 == 2) {
        // The cross scales with the nail, each arm reaching a quarter of the size from the centre
        // on both axes.
        c->MoveTo(px_cut(cx - 0.25 * s), px_cut(cy - 0.25 * s));
        c->LineTo(px_cut(cx + 0.25 * s + 0.5), px_cut(cy + 0.25 * s + 0.5));
        c->MoveTo(px_cut(cx + 0.25 * s + 0.5), px_cut(cy - 0.25 * s));
        c->LineTo(px_cut(cx - 0.25 * s), px_cut(cy + 0.25 * s + 0.5));
      }
    }
    // The outline goes on last, with a clear brush so that the nail inside stays visible. The pen
    // is made solid here because style1 may have left it clear or dotted.
    if (is_selected(w, DK_NAIL, k)) {
      c->Pen->Color = highlight_colour(w);
      c->Pen->Style = psSolid;
      c->Brush->Style = bsClear;
      c->Ellipse(disc);
    }
  }
}

void CanvasRenderer::Draw_hua_lun() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < HUA_LUN_CAP && w.hua_lun_tab[k].used != 0; ++k) {
    const HUA_LUN& p = w.hua_lun_tab[k];
    const SUB_STRUCT* e = entry_of(w, p.name);
    if (!e) continue;
    // For a pulley the size is the radius, unlike a nail: size 10 at 100 spans 90 to 110, and the
    // hub below, half as wide, 95 to 105.
    const int cx = x_of(w, p.x), cy = y_of(w, p.y), s = e->size;
    c->Pen->Mode = pmCopy;
    if (e->style1 != 0) {
      c->Pen->Style = psSolid;
      c->Pen->Width = 1;
      c->Pen->Color = e->colour1;
      c->Brush->Color = e->colour1;
      c->Brush->Style = e->style1 == 2 ? bsSolid : bsClear;
      c->Ellipse(cx - s, cy - s, cx + s, cy + s);
    }
    if (e->style2 != 0) {
      c->Pen->Style = psSolid;
      c->Pen->Width = 1;
      c->Pen->Color = e->colour2;
      c->Brush->Style = bsSolid;
      // Hub style 1 takes the canvas colour and looks like a hole; other nonzero styles take the
      // rim's colour1.
      c->Brush->Color = e->style2 == 1 ? w.canvas_colour : e->colour1;
      c->Ellipse(px_cut(cx - 0.5 * s), px_cut(cy - 0.5 * s), px_cut(cx + 0.5 * s), px_cut(cy + 0.5 * s));
    }
    if (is_selected(w, DK_PULLEY, k)) {
      c->Pen->Color = highlight_colour(w);
      c->Pen->Style = psSolid;
      c->Brush->Style = bsClear;
      c->Ellipse(cx - s, cy - s, cx + s, cy + s);
    }
  }
}

}  // namespace mechsim
