// Single-pole switch (7), double-throw switch (71) and relay (81); the relay
// pulls in and drops out by its coil current.
#include <cmath>

#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"

namespace circsim {

namespace {

// A line, circle or rectangle of a device symbol in model offsets from (x, y).
struct Shape {
  Paint& p;
  double x, y;
  void line(double x0, double y0, double x1, double y1) { p.line(x + x0, y + y0, x + x1, y + y1); }
  void circle(double l, double t, double r, double b) { p.c.Ellipse(p.R(x + l, y + t, x + r, y + b)); }
  void rect(double l, double t, double r, double b) { p.c.Rectangle(p.R(x + l, y + t, x + r, y + b)); }
  TRect box(double l, double t, double r, double b) const { return p.R(x + l, y + t, x + r, y + b); }
};

}  // namespace

// Rebuilds the part's own bitmap at every paint, from the stock picture or from drawn strokes,
// then turns it to the part's state and stretches it into place.
void paint_switch(Paint& p, int k) {
  World& w = p.w;
  const FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
  const bool open = o.broken == 1;
  TBitmap& pic = *part_bitmap(w, k);
  const TBitmap* real = obj_picture(w, open ? 26 : 27);
  // The fresh copy brings back the unturned picture. turn_picture works on pic itself, so without
  // this a second paint would turn an already turned picture.
  if (real) pic.Assign(real);
  if (p.symbols() || !real) {
    const Pair c0 = pair_at(o.extent, 1);
    // With no stock picture to copy, the size is set anew here; the clamp keeps each side at 1 to
    // 400 pixels even for a zero or huge extent.
    if (!real) pic.SetSize(std::clamp(2 * c0.x, 1, 400), std::clamp(2 * c0.y, 1, 400));
    TCanvas& c = *pic.Canvas;
    c.Pen->Color = clWhite;
    c.Pen->Mode = pmCopy;
    c.Pen->Style = psSolid;
    c.Brush->Color = clWhite;
    c.Brush->Style = bsSolid;
    // White pen and white brush wipe the whole bitmap; white becomes the transparent colour below,
    // so only the black strokes show on the canvas.
    c.Rectangle(0, 0, pic.Width(), pic.Height());
    c.Pen->Color = clBlack;
    c.Brush->Style = bsClear;
    c.Pen->Width = 2;
    const int cx = c0.x, cy = c0.y;
    auto line = [&](int x0, int y0, int x1, int y1) {
      c.MoveTo(cx + x0, cy + y0);
      c.LineTo(cx + x1, cy + y1);
    };
    // When closed, the blade lies flat at 11, level with the tops of the contact circles; when
    // open, its right end is 23 pixels higher, at -12.
    line(-18, 11, 16, open ? -12 : 11);
    c.Ellipse(cx - 22, cy + 11, cx - 14, cy + 19);
    c.Ellipse(cx + 14, cy + 11, cx + 22, cy + 19);
    line(22, 15, 40, 15), line(-22, 15, -40, 15);
    const int ax = pair_at(o.pin_a, 0).x, bx = pair_at(o.pin_b, 0).x;
    line(ax, 13, ax, 17), line(bx, 13, bx, 17);
    c.Pen->Width = 1;
  }
  pic.SetTransparentColor(clWhite);
  pic.SetTransparent(true);
  turn_picture(pic, o.state);
  const Pair e = pair_at(o.extent, o.state - 1);
  Shape s{p, double(o.x), double(o.y)};
  p.stretch(s.box(-e.x, -e.y + 1, e.x, e.y + 1), &pic);
  if (p.selected(T_SWITCH, k)) p.frame(s.box(-e.x, -e.y, e.x, e.y));
}

// In the symbol, position 0 leaves the blade in the air, 1 lays it on the left contact and 2 on
// the right. Any other value draws no body, yet a selected part's frame still appears.
void paint_ddszkg(Paint& p) {
  for (int k = 0, n = ddszkg_count(p.w); k < n; ++k) {
    const FACT_DDSZKG& d = p.w.ddszkg_tab[k];
    Shape s{p, double(d.x), double(d.y)};
    if (d.pos >= 0 && d.pos <= 2) {
      if (!p.symbols()) {
        p.stretch(s.box(-53, -34, 53, 34), obj_picture(p.w, 28 + d.pos));
      } else {
        p.symbol_pen();
        if (d.pos == 0) s.line(-1, 6, 27, -17);
        else if (d.pos == 1) s.line(-1, 6, -32, 6);
        else s.line(-1, 6, 32, 6);
        s.circle(-37, 6, -29, 14);
        s.circle(-4, 6, 4, 14);
        s.circle(29, 6, 37, 14);
        s.line(37, 9, 52, 9);
        s.line(-37, 9, -52, 9);
        s.line(0, 13, 0, 32);
        s.line(-47, 11, -47, 7);
        s.line(47, 11, 47, 7);
        s.line(2, 27, -2, 27);
        p.c.Pen->Width = 1;
      }
    }
    if (p.selected(T_DOUBLE_SWITCH, k)) p.frame(s.box(-53, -34, 53, 34));
    if (!p.symbols())
      for (const TermDesc* t : {&d.t1, &d.t2, &d.t3}) p.terminal_disc(s.x + t->dx, s.y + t->dy);
  }
}

// Settles each relay's contact by its present coil current, then draws the new state at once. The
// circuit is not solved here: need_solve only asks for it, so the currents follow the contact at a
// later solve.
void paint_dcjdq(Paint& p) {
  World& w = p.w;
  for (int k = 0, n = dcjdq_count(w); k < n; ++k) {
    FACT_dcjdq& r = w.dcjdq_tab[k];
    const double coil = std::fabs(r.coil_i);
    // Pull-in and drop-out share one threshold, and the sign does not matter: with pull_in 0.02, a
    // coil current of -0.03 closes an open contact and 0.019 opens a closed one. A NaN current
    // fails both comparisons and changes nothing.
    if (coil >= r.pull_in && r.closed == 0) {
      r.closed = 1;
      w.need_solve = 1;
    } else if (coil < r.pull_in && r.closed == 1) {
      r.closed = 0;
      w.need_solve = 1;
    }
    Shape s{p, double(r.x), double(r.y)};
    if (r.closed == 0 || r.closed == 1) {
      if (!p.symbols()) {
        p.stretch(s.box(-43, -29, 43, 29), obj_picture(w, r.closed ? 46 : 45));
      } else {
        p.symbol_pen();
        s.rect(0, -8, 32, 20);
        s.line(26, -2, 43, -2);
        s.line(26, 12, 43, 12);
        s.line(5, -2, -35, -2);
        s.line(5, 12, -10, 12);
        s.line(6, -2, 6, 12);
        s.line(-35, -2, -35, 30);
        s.line(-10, 12, -10, 30);
        s.line(39, -4, 39, 0);
        s.line(39, 10, 39, 14);
        s.line(-37, 26, -33, 26);
        s.line(-12, 26, -8, 26);
        p.c.Pen->Width = 1;
      }
    }
    if (r.show_label == 1) {
      p.label(s.x - 40, s.y - 60, p.tr(219, "线圈电阻:") + general_number(r.coil_r) + " " + p.tr(182, "欧姆"));
      p.label(s.x - 40, s.y - 45, p.tr(237, "吸合电流:") + general_number(r.pull_in) + " A");
    }
    if (p.selected(T_RELAY, k)) p.frame(s.box(-43, -29, 43, 29));
    if (!p.symbols()) {
      p.c.Pen->Width = 1;
      for (const TermDesc* t : {&r.c1, &r.c2, &r.k1, &r.k2}) p.terminal_disc(s.x + t->dx, s.y + t->dy);
    }
  }
}

}  // namespace circsim
