// Coil and magnet (type 91) and the metal rod cutting field lines (type 92).
#include <cmath>

#include "circsim/engine/apparatus.h"
#include "circsim/engine/apparatus_draw.h"
#include "circsim/engine/solver.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"

namespace circsim {

// ---- coil and magnet ------------------------------------------------------------------

void Draw_xianquan_and_citie(World& w, int slot) {
  // This routine moves nothing, since the magnet's height changes in magnet_drag_move, so without
  // a canvas there is nothing left to do.
  TCanvas* cv = w.editor.canvas;
  if (!cv) return;
  TCanvas& c = *cv;
  const FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  const View v(w.editor);
  const Pair e = half_extent(p);
  // The shaft above the coil, cleared for the magnet.
  c.Pen->Color = clWhite;
  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  c.Brush->Color = clWhite;
  c.Brush->Style = bsSolid;
  // The white box is as wide as the magnet and reaches up to 195, the highest place a drag allows,
  // so it wipes the magnet's old picture wherever that was. The coil is drawn after the magnet and
  // covers its lower part.
  c.Rectangle(v.X(p.x - 32), v.Y(p.y - 195), v.X(p.x + 8), v.Y(p.y - e.y + 1));
  draw_picture(c, v, w, p.p4 >= 0 ? BMP_MAGNET_1 : BMP_MAGNET_2, p.x - 32, p.y - p.p2);
  draw_picture(c, v, w, p.p3 >= 0 ? BMP_COIL_1 : BMP_COIL_2, p.x - e.x, p.y - e.y + 1);
  const EditorState& ed = w.editor;
  if (ed.sel_type == T_COIL_MAGNET && ed.sel_index == slot) draw_selection(c, v, p, e);
}

bool magnet_hit(const World& w, int slot, int mx, int my) {
  const FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  if (p.state == 0 || p.type != T_COIL_MAGNET) return false;
  // p2 is the height of the magnet's top above the centre, and y grows downwards. With the part at
  // y 300 and p2 at 150, the magnet is hit from y 150 to 255, bounds included.
  return mx >= p.x - 32 && mx <= p.x + 8 && my >= p.y - p.p2 && my <= p.y - 45;
}

void magnet_drag_move(World& w, int slot, int dy) {
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  const double h0 = std::trunc(p.p2);
  p.p2 = p.p2 - dy;
  if (p.p2 > 195) p.p2 = 195;
  if (p.p2 < 120) p.p2 = 120;
  // The pulse follows the height really gained after the limits, so pushing against a stop at 195
  // or 120 induces nothing. Raising the magnet from 150 to 160 with p3 and p4 at 1 gives -10 *
  // 0.005 = -0.05. The branch build has no rule for this type and takes the emf as it is set here.
  p.emf = -(p.p2 - h0) * p.p3 * p.p4 * 0.005;
  // Solving comes before the repaint so that the picture shows the currents this pulse drives.
  solve_network(w, solver_arrays(w));
  draw_obj(w);
}

// ---- the rod ------------------------------------------------------------------------------

namespace {

// Draws a shaft from x0 to x1 and two head strokes from the tip back to head_x. Both up and down
// are added to y, so the upper stroke needs a negative offset.
void arrow(TCanvas& c, const View& v, double x0, double y, double x1, double head_x, double up, double down) {
  c.MoveTo(v.X(x0), v.Y(y));
  c.LineTo(v.X(x1), v.Y(y));
  c.MoveTo(v.X(x1), v.Y(y));
  c.LineTo(v.X(head_x), v.Y(y + up));
  c.MoveTo(v.X(x1), v.Y(y));
  c.LineTo(v.X(head_x), v.Y(y + down));
}

void text_at(TCanvas& c, const View& v, double x, double y, const AnsiString& s) {
  // A clear brush keeps the text from painting a box over the picture; the solid one is put back
  // for the shapes that follow.
  c.Brush->Style = bsClear;
  c.TextOut(v.X(x), v.Y(y), s);
  c.Brush->Style = bsSolid;
}

AnsiString three_digits(double value) { return FloatToStrF(value, ffGeneral, 3, 0); }

}  // namespace

void Draw_qiege_and_jinshugan(World& w, int slot) {
  FACT_TWO_OBJ& p = w.fact_two_obj_tab[static_cast<std::size_t>(slot)];
  // Motion: one step of K units at most every 100 ms.
  double k = p.p4 / 2;
  // The step is half the speed p4, limited to 20 units either way: a speed of 60 gives 30, cut to
  // 20.
  if (k > 20) k = 20;
  if (k < -20) k = -20;
  if (!(k == k)) k = 0;
  // Slow speeds are raised to a whole unit so that the rod visibly moves: 0.5 gives 0.25, taken as
  // 1. Steps of 0.01 or less stay as they are.
  if (std::fabs(k) > 0.01 && std::fabs(k) < 1) k = k > 0 ? 1 : -1;
  std::int32_t& last = w.rod_clock[static_cast<std::size_t>(slot)];
  const int now = clock_ms();
  // One step is taken however long the pause was, so late repaints slow the rod down instead of
  // making it jump.
  if (now - last > 99) {
    p.p2 += k;
    last = now;
  }
  // The rod leaves the field on one side and comes in again on the other. A value that is not a
  // number fails both comparisons and needs the test of its own below.
  if (p.p2 > 236) p.p2 = 5;
  if (p.p2 < 5) p.p2 = 236;
  if (!(p.p2 == p.p2)) p.p2 = 5;

  TCanvas* cv = w.editor.canvas;
  if (!cv) return;
  TCanvas& c = *cv;
  const EditorState& ed = w.editor;
  const View v(ed);
  const Pair e = half_extent(p);
  const double x = p.x, y = p.y;
  const double rod_x = x - e.x + p.p2 + 2;
  draw_picture(c, v, w, p.p3 >= 0 ? BMP_FIELD_IN : BMP_FIELD_OUT, x - e.x, y - e.y + 1);
  draw_picture(c, v, w, BMP_ROD, x - e.x + p.p2, y - e.y + 3);

  c.Pen->Style = psSolid;
  c.Pen->Width = 1;
  if (std::fabs(p.i) > 0.0001) {
    c.Pen->Color = clBlack;
    // The signs turn the whole arrow: a positive current puts the tip at y + 15 with its head
    // strokes ending at y + 5, a negative one mirrors both about y.
    const double tip = p.i > 0 ? 15 : -15, head = p.i > 0 ? 5 : -5;
    c.MoveTo(v.X(rod_x - 10), v.Y(y - tip));
    c.LineTo(v.X(rod_x - 10), v.Y(y + tip));
    c.MoveTo(v.X(rod_x - 10), v.Y(y + tip));
    c.LineTo(v.X(rod_x - 13), v.Y(y + head));
    c.MoveTo(v.X(rod_x - 10), v.Y(y + tip));
    c.LineTo(v.X(rod_x - 7), v.Y(y + head));
    c.Font->Assign(ed.label6_font);
    text_at(c, v, rod_x - 20, y - 5, "I");
  }

  double force = p.p3 * p.i * p.p5;
  // Tiny forces become exactly 0, so the printed value agrees with force_arrow, which draws
  // nothing for them.
  if (std::fabs(force) < 1e-8) force = 0;
  const AnsiString speed_text = w.ports.prompts->translate(246, "金属杆的速度 =") + " " + three_digits(p.p4) + " " +
                                w.ports.prompts->translate(248, "米/秒");
  const AnsiString force_text = w.ports.prompts->translate(247, "金属杆受到的安培力 =") + " " + three_digits(force) +
                                " " + w.ports.prompts->translate(249, "牛顿");
  auto speed_arrow = [&] {
    c.Pen->Color = 0xFA0000;
    c.Font->Assign(ed.label2_font);
    if (p.p4 > 1e-5) {
      arrow(c, v, rod_x, y - 10, rod_x + 40, rod_x + 30, -3, 3);
      text_at(c, v, rod_x + 45, y - 10, "V");
    } else if (p.p4 < -1e-5) {
      arrow(c, v, rod_x, y - 10, rod_x - 40, rod_x - 30, -3, 3);
      text_at(c, v, rod_x - 45, y - 10, "V");
    }
  };
  auto force_arrow = [&] {
    c.Pen->Color = 250;
    c.Font->Assign(ed.label2_font);
    if (force > 1e-8) {
      arrow(c, v, rod_x, y + 10, rod_x + 40, rod_x + 30, -3, 3);
      text_at(c, v, rod_x + 45, y + 10, "F");
    } else if (force < -1e-8) {
      arrow(c, v, rod_x, y + 10, rod_x - 40, rod_x - 30, -3, 3);
      text_at(c, v, rod_x - 45, y + 10, "F");
    }
  };
  auto label = [&](const AnsiString& s, double ty, TColor color) {
    // The font is assigned before its colour is set, because Assign copies the colour as well.
    c.Font->Assign(ed.label2_font);
    c.Font->Color = color;
    text_at(c, v, x - e.x, ty, s);
  };
  switch (p.show_label) {
    case 1:
      label(speed_text, y - e.y - 15, 0xFA0000);
      speed_arrow();
      break;
    case 2:
      label(force_text, y - e.y - 15, 200);
      force_arrow();
      break;
    case 3:
      // With both texts shown the speed moves up to 30 units above the frame, leaving the line at
      // 15 to the force.
      label(speed_text, y - e.y - 30, 0x7D0000);
      label(force_text, y - e.y - 15, 200);
      speed_arrow();
      force_arrow();
      break;
    default: break;
  }
  if (ed.sel_type == T_ROD && ed.sel_index == slot) draw_selection(c, v, p, e);
}

}  // namespace circsim
