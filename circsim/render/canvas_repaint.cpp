// The repaint's layers (TForm1::Draw_obj): background, picture objects, the
// apparatus, the parts, the devices, the overlay, curves, annotations,
// wires and last the black boxes.
#include <cmath>
#include <numbers>

#include "circsim/engine/apparatus.h"
#include "circsim/model/maintenance.h"
#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"

namespace circsim {

namespace {

void Draw_back(Paint& p) {
  TCanvas& c = p.c;
  c.Pen->Color = clWhite;
  c.Pen->Mode = pmCopy;
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  // Without a target bitmap the rectangle is empty.
  const TBitmap* t = c.Target();
  c.Rectangle(0, 0, t ? t->Width() : 0, t ? t->Height() : 0);
}

void Draw_pic(Paint& p) {
  TCanvas& c = p.c;
  for (int k = 0; k < PIC_CAP && p.w.pic_tab[k].in_use != 0; ++k) {
    const PIC_OBJ& o = p.w.pic_tab[k];
    const TBitmap* b = o.bmp.get();
    // The second picture is used only when the first is missing or empty.
    if ((!b || b->Empty()) && o.bmp2) b = o.bmp2.get();
    if (!b || b->Empty()) continue;
    const int w = b->Width(), h = b->Height();
    // x and y are the picture's centre in canvas pixels; the zoom and shift of the view are not
    // applied here.
    c.Draw(o.x - w / 2, o.y - h / 2, b);
    if (p.selected(TOOL_PICTURE, k)) {
      c.Pen->Color = clRed;
      c.Pen->Mode = pmCopy;
      c.Brush->Style = bsClear;
      c.Rectangle(o.x - w / 2, o.y - h / 2, o.x + w / 2, o.y + h / 2);
    }
  }
}

// Filled boxes that paint_layers draws after the wires, so they hide what runs beneath them. x and
// y are the top left corner in model units.
void Draw_heihezi(Paint& p) {
  TCanvas& c = p.c;
  for (int k = 0; k < HEIHEZI_CAP && p.w.heihezi_tab[k].in_use != 0; ++k) {
    const HEIHEZI& h = p.w.heihezi_tab[k];
    c.Pen->Color = clBlack;
    c.Pen->Width = 1;
    c.Pen->Mode = pmCopy;
    c.Pen->Style = psSolid;
    c.Brush->Color = h.color;
    c.Brush->Style = bsSolid;
    c.Rectangle(p.R(h.x, h.y, double(h.x) + h.w, double(h.y) + h.h));
  }
}

// ---- wires ------------------------------------------------------------------------

// The model point of the terminal with this id: the first match in the
// part, switch, relay, rheostat and meter tables, in that order.
bool find_terminal(const World& w, std::int32_t id, double& mx, double& my) {
  const int n2 = two_obj_count(w);
  for (int k = 0; k < n2; ++k) {
    const FACT_TWO_OBJ& o = w.fact_two_obj_tab[k];
    // state counts from 1, and display_mode moves the choice on to another entry of the pin table:
    // state 3 in mode 0 reads entry 2.
    const int pair = o.state - 1 + w.display_mode;
    if (o.term_a == id) {
      const Pair d = pair_at(o.pin_a, pair);
      mx = double(o.x) + d.x, my = double(o.y) + d.y;
      return true;
    }
    if (o.term_b == id) {
      const Pair d = pair_at(o.pin_b, pair);
      mx = double(o.x) + d.x, my = double(o.y) + d.y;
      return true;
    }
  }
  auto at = [&](std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
    mx = double(x) + dx, my = double(y) + dy;
    return true;
  };
  for (int k = 0, n = ddszkg_count(w); k < n; ++k) {
    const FACT_DDSZKG& s = w.ddszkg_tab[k];
    for (const TermDesc* t : {&s.t1, &s.t2, &s.t3})
      if (t->id == id) return at(s.x, s.y, t->dx, t->dy);
  }
  for (int k = 0, n = dcjdq_count(w); k < n; ++k) {
    const FACT_dcjdq& r = w.dcjdq_tab[k];
    for (const TermDesc* t : {&r.c1, &r.c2, &r.k1, &r.k2})
      if (t->id == id) return at(r.x, r.y, t->dx, t->dy);
  }
  for (int k = 0, n = hdbzq_count(w); k < n; ++k) {
    const FACT_HDBZQ& h = w.hdbzq_tab[k];
    // The visible terminals, as the wire tool finds them: A and C are the
    // a ends of the first and third branch, B and D the b ends of the
    // second and fourth.
    const std::int32_t ids[4] = {h.ends[0].a, h.ends[1].b, h.ends[2].a, h.ends[3].b};
    for (int e = 0; e < 4; ++e)
      if (ids[e] == id) return at(h.x, h.y, h.ends[e].dx, h.ends[e].dy);
  }
  // Both meter tables hold the same record type and are searched alike, each up to its first entry
  // with state 0.
  for (const auto* tab : {&w.fact_3_15vbiao_tab, &w.fact_06_3abiao_tab}) {
    for (int k = 0; k < METER_CAP && (*tab)[k].state != 0; ++k) {
      const FACT_3_15VBIAO& m = (*tab)[k];
      for (const TermDesc* t : {&m.t_com, &m.t_r1, &m.t_r2})
        if (t->id == id) return at(m.x, m.y, t->dx, t->dy);
    }
  }
  // mx and my are left unset here, so a caller must test the result before reading them.
  return false;
}

// Draws one wire with the pen it finds set. The two ends come in canvas pixels, the bend points in
// model units, and the latter go through the view on the way.
struct WirePainter {
  Paint& p;
  int sign;  // direction of the current: +1, -1, 0 (no arrows)

  // An arrow head at the tip, pointing along canvas direction (dx, dy).
  void arrow(int tx, int ty, double dx, double dy) {
    if (sign == 0) return;
    // Canvas y grows downwards while get_angle counts it upwards, hence the minus. A current to
    // the right gives angle 0, with barbs ending about 11.7 behind the tip and 2.6 above and below
    // it; sign -1 turns the head round.
    const double th = get_angle(sign * dx, -sign * dy);
    TCanvas& c = p.c;
    c.MoveTo(trunc_int(tx - 12 * std::cos(th - 0.22)), trunc_int(ty + 12 * std::sin(th - 0.22)));
    c.LineTo(tx, ty);
    c.MoveTo(trunc_int(tx - 12 * std::cos(th + 0.22)), trunc_int(ty + 12 * std::sin(th + 0.22)));
    c.LineTo(tx, ty);
  }

  void straight(const DIANXIAN& d, int ax, int ay, int bx, int by) {
    TCanvas& c = p.c;
    // The count is forced into 0..WIRE_POINTS before it is used to index the points.
    const int n = std::clamp(d.count, 0, WIRE_POINTS);
    const View& v = p.v;
    if (n == 0) {
      c.MoveTo(ax, ay);
      c.LineTo(bx, by);
      arrow((ax + bx) / 2, (ay + by) / 2, bx - ax, by - ay);
      return;
    }
    // First segment: end a to the first point.
    const double p0x = d.pts[0].x * v.zoom + v.dx, p0y = d.pts[0].y * v.zoom + v.dy;
    // Drawn before MoveTo, because arrow leaves the pen at its own tip and the leg would start
    // there.
    arrow(trunc_int((p0x + ax) * 0.5), trunc_int((p0y + ay) * 0.5), p0x - ax, p0y - ay);
    c.MoveTo(ax, ay);
    c.LineTo(v.X(d.pts[0].x), v.Y(d.pts[0].y));
    for (int k = 1; k < n; ++k) {
      const Pair q = d.pts[k - 1], pt = d.pts[k];
      const int mx = (q.x + pt.x) / 2, my = (q.y + pt.y) / 2;
      arrow(v.X(mx), v.Y(my), v.zoom * (double(pt.x) - q.x), v.zoom * (double(pt.y) - q.y));
      // The arrow left the pen at its tip: each leg starts from its bend point.
      c.MoveTo(v.X(q.x), v.Y(q.y));
      c.LineTo(v.X(pt.x), v.Y(pt.y));
    }
    const Pair q = d.pts[n - 1];
    const double qx = q.x * v.zoom + v.dx, qy = q.y * v.zoom + v.dy;
    c.MoveTo(v.X(q.x), v.Y(q.y));
    c.LineTo(bx, by);
    arrow(trunc_int((qx + bx) * 0.5), trunc_int((qy + by) * 0.5), bx - qx, by - qy);
  }

  // PolyBezier wants 3k + 1 points, so the list of start, bend points and end is padded by
  // repeating points. No bend points give a, b, b, b; one gives a, p, p, b; two need no padding;
  // three give seven points with b three times. At most n + 4 slots are filled, which is the size
  // of the array.
  void curved(const DIANXIAN& d, int ax, int ay, int bx, int by) {
    const int n = std::clamp(d.count, 0, WIRE_POINTS);
    TPoint pts[WIRE_POINTS + 4];
    int m = 0;
    pts[m++] = {ax, ay};
    for (int k = 0; k < n; ++k) pts[m++] = p.v.P(d.pts[k].x, d.pts[k].y);
    switch ((n + 1) % 3) {
      case 1:
        pts[m++] = {bx, by};
        pts[m++] = {bx, by};
        break;
      case 2: pts[m] = pts[m - 1], ++m; break;
      default: break;
    }
    pts[m++] = {bx, by};
    p.c.PolyBezier(pts, m);
    if (sign == 0) return;
    // Neighbouring segments share a point, so the step is 3 and not 4.
    for (int s = 0; s + 3 < m; s += 3) {
      const TPoint* q = pts + s;
      // The point of the segment at t = 0.5, where the weights are 1, 3, 3 and 1 eighths.
      const int tx = trunc_int((q[0].x + 3.0 * q[1].x + 3.0 * q[2].x + q[3].x) / 8);
      const int ty = trunc_int((q[0].y + 3.0 * q[1].y + 3.0 * q[2].y + q[3].y) / 8);
      auto b = [&](float c0, float c1, float c2, float c3, bool y) {
        return y ? c0 * q[0].y + c1 * q[1].y + c2 * q[2].y + c3 * q[3].y
                 : c0 * q[0].x + c1 * q[1].x + c2 * q[2].x + c3 * q[3].x;
      };
      // The direction is the chord from the curve point at t = 0.4 to the one at t = 0.6; 0.064 is
      // 0.4 cubed and 0.216 is 0.6 cubed.
      const float dx = b(0.064f, 0.288f, 0.432f, 0.216f, false) - b(0.216f, 0.432f, 0.288f, 0.064f, false);
      const float dy = b(0.064f, 0.288f, 0.432f, 0.216f, true) - b(0.216f, 0.432f, 0.288f, 0.064f, true);
      arrow(tx, ty, dx, dy);
    }
  }
};

void draw_wires(Paint& p) {
  TCanvas& c = p.c;
  const World& w = p.w;
  const EditorState& ed = w.editor;
  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.Pen->Width = 2;
  // The first free entry ends the table; entries of other kinds are passed over.
  for (int k = 0; k < DIANXIAN_CAP && w.dianxian_tab[k].kind != WIRE_FREE; ++k) {
    const DIANXIAN& d = w.dianxian_tab[k];
    if (d.kind != WIRE_USER && d.kind != WIRE_CURVED) continue;
    const bool selected = ed.wire_selected && ed.sel_wire == k;
    double amx, amy, bmx, bmy;
    // A wire with an end that matches no terminal is not drawn at all, and its coordinates are not
    // read.
    if (!find_terminal(w, d.end1, amx, amy) || !find_terminal(w, d.end2, bmx, bmy)) continue;
    c.Pen->Color = selected ? clRed : d.color;
    const int ax = p.X(amx), ay = p.Y(amy), bx = p.X(bmx), by = p.Y(bmy);
    // Currents up to 1e-8 in size count as none and get no arrows. A positive current points from
    // end1 to end2.
    const int sign = !ed.show_current_dir ? 0 : d.i > 1e-8 ? 1 : d.i < -1e-8 ? -1 : 0;
    WirePainter wp{p, sign};
    if (d.kind == WIRE_USER) wp.straight(d, ax, ay, bx, by);
    else wp.curved(d, ax, ay, bx, by);
    // Bend-point dots.
    c.Pen->Width = 6;
    c.Pen->Color = selected ? clRed : TColor(0x0032B4B4);
    for (int j = 0; j < std::clamp(d.count, 0, WIRE_POINTS); ++j) {
      const TPoint q = p.v.P(d.pts[j].x, d.pts[j].y);
      // A line of no length drawn with the wide pen leaves a dot.
      c.MoveTo(q.x, q.y);
      c.LineTo(q.x, q.y);
    }
    // Back to the wire width, as the width is set only once before the loop.
    c.Pen->Width = 2;
  }
}

// The order of the calls decides what lies on top. Painting can also change the model: a lamp or
// fuse may break while it is drawn.
void paint_layers(Paint& p) {
  World& w = p.w;
  Draw_back(p);
  Draw_pic(p);
  const int n = two_obj_count(w);
  // Rods and then coil magnets are handled ahead of the part layer, so whatever they paint lies
  // under the other parts.
  for (int k = 0; k < n; ++k)
    if (w.fact_two_obj_tab[k].type == T_ROD) Draw_qiege_and_jinshugan(w, k);
  for (int k = 0; k < n; ++k)
    if (w.fact_two_obj_tab[k].type == T_COIL_MAGNET) Draw_xianquan_and_citie(w, k);
  paint_two_obj_layer(p);
  // The half-painted pass is given up here; repaint clears the flag and begins again with the
  // white background.
  if (p.pass.restart) return;
  paint_ddszkg(p);
  paint_dcjdq(p);
  paint_hdbzq(p);
  paint_dual_meters(p);
  for (int k = 0, m = two_obj_count(w); k < m; ++k) {
    switch (w.fact_two_obj_tab[k].type) {
      case T_AC_GENERATOR: Draw_JLFDJ(w, k); break;
      case T_DC_MOTOR: Draw_ZLDDJ(w, k); break;
      case T_DC_GENERATOR: Draw_ZLFDJ(w, k); break;
      default: break;
    }
  }
  w.ports.board->draw_board_bmp(p.c);
  Draw_fungraph(w);
  paint_annotations(w, p.c);
  draw_wires(p);
  Draw_heihezi(p);
  // draw_wires leaves the pen 2 wide, so it is set back for what is drawn next.
  p.c.Pen->Width = 1;
  if (w.ports.dial_viewer->dial_viewer_open()) w.ports.dial_viewer->draw(w);
}

}  // namespace

// Direction of (x, y) in radians, from 0 up to a full turn, with y upwards. atan covers only the
// right half plane, so a negative x adds half a turn, and a negative result adds a whole one: (1,
// -1) goes from -45 to 315 degrees. An x near zero is handled apart to avoid the division, and (0,
// 0) gives 0.
double get_angle(double x, double y) {
  double a;
  if (std::fabs(x) >= 1e-100) {
    a = std::atan(y / x);
    if (x < 0) a += std::numbers::pi;
  } else if (y > 0) {
    a = std::numbers::pi / 2;
  } else if (y < 0 && std::fabs(y) >= 1e-100) {
    a = 3 * std::numbers::pi / 2;
  } else {
    a = 0;
  }
  if (a < 0) a += 2 * std::numbers::pi;
  return a;
}

void Draw_fungraph(World& w) {
  if (!w.editor.canvas) return;
  TCanvas& c = *w.editor.canvas;
  for (int k = 0; k < FUN_GRAPH_CAP - 1 && w.fun_graph_tab[k].in_use != 0; ++k) {
    const FUN_GRAPH& g = w.fun_graph_tab[k];
    TBitmap* b = w.fun_graph_bmp[static_cast<std::size_t>(k)].get();
    if (b && !b->Empty()) {
      const bool transparent = g.transparent == 1;
      // Set on each draw, since the bitmap object keeps the setting from the last one.
      b->SetTransparent(transparent);
      if (transparent) b->SetTransparentColor(g.back_color);
      // x and y are the centre of a square of 240 pixels; the selection frame below uses the same
      // square, even when there is no bitmap.
      c.Draw(g.x - 120, g.y - 120, b);
    }
    if (w.editor.sel_type == TOOL_CURVE && w.editor.sel_index == k) {
      c.Pen->Color = clRed;
      c.Pen->Mode = pmCopy;
      c.Brush->Style = bsClear;
      c.Rectangle(g.x - 120, g.y - 120, g.x + 120, g.y + 120);
    }
  }
}

// Paints passes until one ends without a restart. The scratch canvas has to be put into the world
// as well, because functions such as Draw_fungraph take the canvas from there and not from Paint.
void repaint(World& w) {
  TBitmap scratch(1, 1);  // no canvas: the parts still react, nothing is shown
  TCanvas* saved = w.editor.canvas;
  if (!saved) w.editor.canvas = scratch.Canvas;
  // Lives outside the loop, so what it records carries over from one pass to the next.
  RepaintPass pass;
  for (;;) {
    Paint p(w, *w.editor.canvas, pass);
    paint_layers(p);
    if (!pass.restart) break;
    // Without this reset the next pass would stop at the same test again and the loop would not
    // end.
    pass.restart = false;
  }
  // Scratch dies on return, so its canvas must not stay in the world.
  w.editor.canvas = saved;
}

bool CircuitRenderer::Draw_obj(World& w) {
  repaint(w);
  return true;
}

}  // namespace circsim
