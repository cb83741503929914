// The gravity mark, damping media, gravitation centres, point charges and
// the uniform electric and magnetic fields.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "mechsim/drawing/axes_grid.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// Yields 0 to k - 1, and 0 for k of zero or below, where the remainder would be undefined or
// meaningless. A region less than a pixel wide thus puts its specks at offset 0.
int rnd(int k) { return k <= 0 ? 0 : std::rand() % k; }

// Edges stay in floating point so that handles, specks and field marks are computed from the
// unrounded position; rect() converts them only for the calls that need whole pixels.
struct Region {
  double l, t, r, b;  // floating canvas edges
  TRect rect() const { return TRect{px_cut(l), px_cut(t), px_cut(r), px_cut(b)}; }
};

// Arguments come in the order left, bottom, right, top, but Region holds left, top, right, bottom.
// Swapping two of them still compiles, as all are doubles.
Region region_of(const World& w, double left, double bottom, double right, double top) {
  return Region{xf_of(w, left), yf_of(w, top), xf_of(w, right), yf_of(w, bottom)};
}

void corner_handles(TCanvas& c, const Region& g) {
  handle_square(c, g.l, g.t);
  handle_square(c, g.r, g.t);
  handle_square(c, g.l, g.b);
  handle_square(c, g.r, g.b);
}

// The clear brush matters: the selection shape is drawn over the finished object and would
// otherwise cover it. With keep_width the pen keeps the width that the preceding drawing left.
void highlight_pen(const World& w, TCanvas& c, bool keep_width = false) {
  c.Pen->Color = highlight_colour(w);
  c.Pen->Style = psSolid;
  if (!keep_width) c.Pen->Width = 1;
  c.Brush->Style = bsClear;
}

// Border and fill of a disc or region from style1 (pen code) and style2 (fill).
void body_pen(TCanvas& c, const SUB_STRUCT& e) {
  set_pen_code(c, e.style1);
  c.Pen->Color = e.colour1;
  c.Pen->Mode = pmCopy;
  c.Brush->Color = e.colour2;
  set_fill_code(c, e.style2);
}

}  // namespace

// The arrow and its letter sit at fixed canvas pixels, from (40, 40) down to (40, 80), so the mark
// does not follow the world's mapping.
void CanvasRenderer::Draw_G() {
  TCanvas* c = canvas();
  if (!c || w_.use_gravity != 1) return;
  c->Pen->Color = RGB(200, 200, 200);
  c->MoveTo(40, 40);
  c->LineTo(40, 80);
  c->MoveTo(40, 80);
  c->LineTo(36, 70);
  c->MoveTo(40, 80);
  c->LineTo(44, 70);
  c->Brush->Style = bsClear;
  c->Font->Assign(gravity_font);
  c->TextOut(20, 50, "G");
}

// Each visible region is painted in three layers: border and fill, then the optional specks, then
// the selection outline with its handles. The specks get new random places at each call; nothing
// stores them.
void CanvasRenderer::Draw_Z() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  // The first empty name ends the loop, so names must fill the table without gaps. The same k
  // indexes z_names and z_tab and identifies the region to is_selected. A hidden entry is only
  // skipped.
  for (int k = 0; k < KIND_CAP && !w.z_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.z_names[k]);
    if (!e || e->visible == 0) continue;
    const Z_OBJ& z = w.z_tab[k];
    const Region g = region_of(w, z.left, z.bottom, z.right, z.top);
    body_pen(*c, *e);
    c->Rectangle(g.rect());
    if (e->style3 == 1) {
      c->Pen->Style = psSolid;
      c->Pen->Width = 1;
      c->Pen->Color = e->colour3;
      c->Brush->Style = bsSolid;
      c->Brush->Color = e->colour3;
      const double m = w.metres_per_pixel;
      double W = std::fabs(z.left / m - z.right / m), H = std::fabs(z.bottom / m - z.top / m);
      // Only the part of a region reaching out of sight is strewn, as densely:
      // the specks of a region typed far larger than the canvas were nearly
      // all out of sight, a million of them at every repaint.
      Region in_sight = g;
      // Without a target there is no clip rectangle to ask for, so the region itself stands in and
      // the clipping below is not done.
      const TRect sight = c->Target() ? c->ClipRect() : g.rect();
      if (c->Target() && (g.l < sight.Left || g.t < sight.Top || g.r > sight.Right || g.b > sight.Bottom)) {
        // A speck is one or two pixels wide and high, so one that starts up to two pixels left of
        // or above the visible area can still reach it. One starting past the right or bottom edge
        // cannot, so no margin is added there.
        in_sight = Region{std::max(g.l, sight.Left - 2.0), std::max(g.t, sight.Top - 2.0),
                          std::min(g.r, sight.Right + 0.0), std::min(g.b, sight.Bottom + 0.0)};
        // A region wholly out of sight gives a negative difference; held at 0, it yields no
        // specks. Without this, two negative sides would multiply to a positive count.
        W = std::max(0.0, in_sight.r - in_sight.l);
        H = std::max(0.0, in_sight.b - in_sight.t);
      }
      // Density grows with the area and with size: 400 by 300 pixels at size 10 gives 120000 *
      // 0.001 * 0.05 * 10 * 2, about 120 specks.
      const double count = W * H * 0.001 * 0.05 * e->size * 2;
      // A region far larger than any canvas would take for ever to strew.
      const int n = count > 1.0e6 ? 1000000 : px_cut(count);
      // One pixel is taken off the height because a speck can be two high: with H = 300 the
      // largest py is 298, and the speck ends at 300.
      const int iw = px_cut(W), ih = px_cut(H - 1);
      for (int d = 0; d < n; ++d) {
        const int px = rnd(iw), py = rnd(ih), a = rnd(2), b = rnd(2);
        c->Rectangle(px_cut(in_sight.l + px), px_cut(in_sight.t + py), px_cut(in_sight.l + px + 1 + a),
                     px_cut(in_sight.t + py + 1 + b));
      }
    }
    if (is_selected(w, DK_DAMPING, k)) {
      highlight_pen(w, *c);
      c->Rectangle(g.rect());
      corner_handles(*c, g);
    }
  }
}

// The centre is mapped from world coordinates, but the radius is the entry's size taken directly
// as pixels, so the disc does not grow or shrink with metres_per_pixel.
void CanvasRenderer::Draw_M() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.m_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.m_names[k]);
    if (!e || e->visible == 0) continue;
    const int cx = x_of(w, w.m_tab[k].cx), cy = y_of(w, w.m_tab[k].cy), r = e->size;
    body_pen(*c, *e);
    c->Ellipse(cx - r, cy - r, cx + r, cy + r);
    // Assign overwrites the whole canvas font, so it has to precede the height and colour that
    // depend on this disc.
    c->Font->Assign(centre_font);
    c->Font->Height = px_cut(1.6 * r);
    c->Font->Color = e->colour3;
    c->Brush->Style = bsClear;
    const char* text = e->style3 == 1 ? "M" : e->style3 == 2 ? "m" : nullptr;
    if (text) {
      // The width is measured after the font is set, since it depends on the height. With r = 20
      // the letter is 32 high and its top lies 16 above the centre.
      const int tw = c->TextWidth(text);
      c->TextOut(px_cut(cx - tw / 2.0), px_cut(cy - 1.6 * r / 2), text);
    }
    if (is_selected(w, DK_GRAVITATION, k)) {
      highlight_pen(w, *c);
      c->Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
  }
}

// Built like Draw_M, with a disc of fixed pixel radius, but the sign is made of filled bars
// instead of text, so it scales with size and needs no font.
void CanvasRenderer::Draw_E() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.e_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.e_names[k]);
    if (!e || e->visible == 0) continue;
    const int cx = x_of(w, w.e_tab[k].cx), cy = y_of(w, w.e_tab[k].cy), r = e->size;
    body_pen(*c, *e);
    c->Ellipse(cx - r, cy - r, cx + r, cy + r);
    c->Pen->Style = psSolid;
    c->Pen->Width = 1;
    c->Pen->Color = e->colour3;
    c->Brush->Style = bsSolid;
    c->Brush->Color = e->colour3;
    const double s = e->size;
    // The horizontal bar is drawn for every visible charge and reads as a minus by itself; a
    // positive charge adds the upright bar below to make a plus. At size 20 the bar reaches 12
    // pixels to each side and 2 up and down.
    c->Rectangle(px_cut(cx - 0.6 * s + 0.5), px_cut(cy - 0.1 * s + 0.5), px_cut(cx + 0.6 * s + 0.5),
                 px_cut(cy + 0.1 * s + 0.5));
    if (w.e_tab[k].charge > 0)
      c->Rectangle(px_cut(cx - 0.1 * s + 0.5), px_cut(cy - 0.6 * s + 0.5), px_cut(cx + 0.1 * s + 0.5),
                   px_cut(cy + 0.6 * s + 0.5));
    if (is_selected(w, DK_POINT_CHARGE, k)) {
      highlight_pen(w, *c);
      c->Ellipse(cx - r, cy - r, cx + r, cy + r);
    }
  }
}

// The sign of the strength picks the direction of the lines that _z_line draws in the rectangle. A
// strength within 1e-100 of zero has no direction, so only the border is drawn, and only if style1
// is not 0.
void CanvasRenderer::Draw_EA() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.ea_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.ea_names[k]);
    if (!e || e->visible == 0) continue;
    const EA_OBJ& f = w.ea_tab[k];
    const Region g = region_of(w, f.left, f.bottom, f.right, f.top);
    const TRect r = g.rect();
    const ZLineStyle st{e->colour1, e->colour2, e->colour3, e->style1, e->style2, e->style3, e->size};
    if (f.strength > 1e-100) {
      _z_line(*c, r.Left, r.Top, r.Right, r.Bottom, f.angle, st);
    } else if (f.strength < -1e-100) {
      // A negative strength turns the angle by half a circle. Choosing the side by sign keeps an
      // angle from -PI to PI in that range: PI/4 becomes -3PI/4, and -PI/4 becomes 3PI/4.
      _z_line(*c, r.Left, r.Top, r.Right, r.Bottom, f.angle >= 0 ? f.angle - PI : f.angle + PI, st);
    } else if (e->style1 != 0) {
      c->Brush->Style = bsClear;
      c->Pen->Color = e->colour1;
      set_pen_code(*c, e->style1);
      c->Rectangle(r);
    }
    if (is_selected(w, DK_UNIFORM_E, k)) {
      highlight_pen(w, *c, true);
      c->Rectangle(r);
      corner_handles(*c, g);
    }
  }
}

// Draws the outline, then a grid of marks, dots or crosses by the sign of the field, and last the
// selection. The marks are spaced by the entry's size and limited to the region and the canvas.
void CanvasRenderer::Draw_BA() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.ba_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.ba_names[k]);
    if (!e || e->visible == 0) continue;
    const BA_OBJ& f = w.ba_tab[k];
    const Region g = region_of(w, f.left, f.bottom, f.right, f.top);
    // The magnitude of shape selects circle or rectangle, while its sign takes part in the choice
    // of marks below.
    const bool circle = std::fabs(f.shape) >= 5;
    set_pen_code(*c, e->style1);
    c->Pen->Color = e->colour1;
    c->Pen->Mode = pmCopy;
    c->Brush->Style = bsClear;
    if (circle) c->Ellipse(g.rect());
    else c->Rectangle(g.rect());
    if (e->style2 != 0) {
      c->Pen->Color = e->colour2;
      c->Pen->Style = psSolid;
      c->Pen->Width = e->style2 == 2 ? 2 : 1;
      const double s = e->size;
      // The densest setting stores a size of 0; the grid keeps a step of at
      // least one pixel so that the loops end.
      const double step = 2 * s >= 1 ? 2 * s : 1;
      // Shape and strength count together: shape -5 with strength 2 gives -10 and crosses, while
      // -5 with -2 gives dots. A product of zero also gives dots.
      const bool dots = f.shape * f.strength >= 0;
      auto mark = [&](double d, double q) {
        if (dots) {
          if (e->style2 == 2) {
            c->Pen->Width = 1;
            c->Brush->Style = bsSolid;
            c->Brush->Color = e->colour2;
            c->Ellipse(px_cut(d - 2), px_cut(q - 2), px_cut(d + 2), px_cut(q + 2));
          } else {
            c->Brush->Style = bsClear;
            c->Ellipse(px_cut(d - 1), px_cut(q - 1), px_cut(d + 1), px_cut(q + 1));
          }
        } else {
          // The cross does not centre on its grid point but extends right and mostly upwards from
          // it. For s = 10 at (100, 100) the strokes run from (100, 100) to (107.5, 93.5) and from
          // (100, 94.5) to (107.5, 101.5), before cutting.
          c->MoveTo(px_cut(d), px_cut(q));
          c->LineTo(px_cut(d + 0.7 * s + 0.5), px_cut(q - 0.7 * s + 0.5));
          c->MoveTo(px_cut(d), px_cut(q - 0.6 * s + 0.5));
          c->LineTo(px_cut(d + 0.7 * s + 0.5), px_cut(q + 0.1 * s + 0.5));
        }
      };
      // A region much larger than the canvas gets its marks on the canvas only.
      const double W = canvas_width() + 40, H = canvas_height() + 40;
      // Skips whole steps only, so the marks stay on the grid that starts at the region's edge:
      // from -95 with step 20 and lo -20, four steps lead to -15.
      auto first = [&](double from, double lo) {
        return from >= lo ? from : from + std::ceil((lo - from) / step) * step;
      };
      if (!circle) {
        for (double d = first(g.l + 5, -20); g.r - 10 > d && d < W; d += step)
          for (double q = first(g.t + 10, -20); g.b - 10 > q && q < H; q += step) mark(d, q);
      } else {
        const double mx = (g.l + g.r) / 2, my = (g.b + g.t) / 2;
        // Radius in pixels less a 5 pixel margin, taken from the width alone: 4 wide at 0.01 per
        // pixel gives 200 - 5 = 195. Marks at that distance from the centre or beyond are left
        // out.
        const double limit = (f.right - f.left) * 0.5 / w.metres_per_pixel - 5;
        for (double d = first(g.l, -20); g.r > d && d < W; d += step)
          for (double q = first(g.t, -20); g.b > q && q < H; q += step)
            if (std::hypot(d - mx, q - my) < limit) mark(d, q);
      }
    }
    if (is_selected(w, DK_UNIFORM_B, k)) {
      highlight_pen(w, *c);
      if (circle) c->Ellipse(g.rect());
      else c->Rectangle(g.rect());
      // The handles mark the corners of the bounding rectangle, for a circle too.
      corner_handles(*c, g);
    }
  }
}

}  // namespace mechsim
