/*
 * Repaints the whole canvas from the World's tables, back to front: wires, two-terminal parts,
 * rheostats, meters, switches, relays, annotations, the apparatus and the black boxes. A View made
 * from the editor state turns model coordinates into canvas points. The helpers share the canvas's
 * pen, brush and font and leave their settings behind, so the order of the colour and style
 * assignments matters. Selection is matched by type and table index together, as each table counts
 * from 0.
 */
#include "circsim/mainwindow/schematic_outline.h"

#include "circsim/editing/wire_tool.h"
#include "circsim/engine/apparatus.h"
#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"
#include "circsim/model/world.h"
#include "platform/vcl/sysutils.h"

#include <cmath>

namespace circsim {
namespace {

constexpr TColor kPartColor = 0x404040;
constexpr TColor kSelected = clRed;

// Draws a disc of 7 pixels centred on the point, the right and lower bounds being exclusive. The
// border takes the pen the caller left, so after a selected outline it is red unless the pen is
// set again.
void terminal(TCanvas& c, const View& v, double mx, double my) {
  const TPoint p = v.P(mx, my);
  c.Brush->Color = clWhite;
  c.Ellipse(p.x - 3, p.y - 3, p.x + 4, p.y + 4);
}

// An outline of half extent (hx, hy) about model (x, y), its name above.
void outline(TCanvas& c, const View& v, double x, double y, int hx, int hy, const AnsiString& name, bool selected) {
  c.Pen->Color = selected ? kSelected : kPartColor;
  c.Pen->Width = selected ? 2 : 1;
  c.Brush->Color = 0xF4F4F4;
  const TPoint a = v.P(x - hx, y - hy), b = v.P(x + hx, y + hy);
  c.Rectangle(a.x, a.y, b.x, b.y);
  c.Pen->Width = 1;
  // A clear brush lets the name stand without a filled box behind it; the solid style is put back
  // because the terminals drawn next need their white fill.
  c.Brush->Style = bsClear;
  c.Font->Color = selected ? kSelected : clBlack;
  c.TextOut(a.x, a.y - c.TextHeight(name) - 1, name);
  c.Brush->Style = bsSolid;
}

// A range test, so the codes between the two bounds must all belong to apparatus. Parts in this
// range are skipped by the part loop and left to draw_apparatus().
bool apparatus(int type) { return type >= T_COIL_MAGNET && type <= T_DC_GENERATOR; }

// A wire from its first terminal through its bend points to its second.
std::vector<TPoint> wire_polyline(const World& w, const DIANXIAN& d, const View& v) {
  // An end whose terminal cannot be found is left out, so a wire still being drawn stops at its
  // last bend point. The second limit keeps a count beyond WIRE_POINTS from reading past the
  // array.
  std::vector<TPoint> pts;
  Pair at;
  if (terminal_point(w, d.end1, at)) pts.push_back(v.P(at.x, at.y));
  for (int j = 0; j < d.count && j < WIRE_POINTS; ++j) pts.push_back(v.P(d.pts[j].x, d.pts[j].y));
  if (terminal_point(w, d.end2, at)) pts.push_back(v.P(at.x, at.y));
  return pts;
}

}  // namespace

bool SchematicOutline::Draw_obj(World& w) {
  if (!w.editor.canvas) return false;
  TCanvas& c = *w.editor.canvas;
  const EditorState& ed = w.editor;
  const View v(ed);
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  c.Pen->Color = clWhite;
  c.FillRect(c.ClipRect());
  c.Font->Name = "Arial";
  c.Font->SetSize(8);

  const int nw = wire_count(w);
  for (int k = 0; k < nw; ++k) {
    const DIANXIAN& d = w.dianxian_tab[k];
    // Wires of these two kinds join terminals in the model without being shown. They still occupy
    // their index, which is why k can be compared with sel_wire.
    if (d.kind == WIRE_INTERNAL || d.kind == WIRE_GROUND) continue;
    c.Pen->Color = (ed.wire_selected && ed.sel_wire == k) ? kSelected : d.color;
    c.Pen->Width = 2;
    c.Polyline(wire_polyline(w, d, v));
  }
  // The wire being drawn, up to its last bend point.
  if (ed.wire_drawing && ed.wire_slot >= 0 && ed.wire_slot < DIANXIAN_CAP) {
    c.Pen->Color = kPartColor;
    c.Pen->Width = 2;
    c.Polyline(wire_polyline(w, w.dianxian_tab[static_cast<std::size_t>(ed.wire_slot)], v));
  }
  c.Pen->Width = 1;

  const int np = two_obj_count(w);
  for (int k = 0; k < np; ++k) {
    const FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    if (apparatus(p.type)) continue;
    // The same pair number picks both the body size and the terminals, so they agree for the
    // part's state and display mode. A half extent of 0 falls back to 20 across or 12 up and down.
    const int pair = pin_pair(p, w.display_mode);
    const Pair half = p.extent[pair];
    outline(c, v, p.x, p.y, half.x > 0 ? half.x : 20, half.y > 0 ? half.y : 12, p.name,
            ed.sel_type == p.type && ed.sel_index == k);
    // What the solve found, where a teacher reads it off the part.
    const TPoint mid = v.P(p.x, p.y);
    c.Brush->Style = bsClear;
    c.Font->Color = clBlue;
    // The sign is dropped: an ammeter with a current of -0.25 shows 0.250 A, and reversed leads
    // still give a positive reading.
    if (p.type == T_VOLTMETER)
      c.TextOut(mid.x - 20, mid.y - 6, FloatToStrF(std::fabs(p.va - p.vb), ffFixed, 15, 2) + " V");
    if (p.type == T_AMMETER) c.TextOut(mid.x - 20, mid.y - 6, FloatToStrF(std::fabs(p.i), ffFixed, 15, 3) + " A");
    c.Brush->Style = bsSolid;
    // A lamp glows when it is unbroken and its current exceeds 0.01 in either direction; at
    // exactly 0.01 it stays dark.
    if (p.type == T_LAMP && p.broken == 0 && std::fabs(p.i) > 0.01) {
      c.Brush->Color = clYellow;
      c.Ellipse(mid.x - 10, mid.y - 10, mid.x + 10, mid.y + 10);
    }
    // Undoes the red pen a selected outline leaves, so the terminals of these parts keep the
    // normal colour.
    c.Pen->Color = kPartColor;
    terminal(c, v, p.x + p.pin_a[pair].x, p.y + p.pin_a[pair].y);
    terminal(c, v, p.x + p.pin_b[pair].x, p.y + p.pin_b[pair].y);
  }
  for (int k = 0; k < hdbzq_count(w); ++k) {
    const FACT_HDBZQ& h = w.hdbzq_tab[k];
    outline(c, v, h.x, h.y, 66, 22, h.name, ed.sel_type == T_RHEOSTAT && ed.sel_index == k);
    for (const RheostatEnd& e : h.ends) terminal(c, v, h.x + e.dx, h.y + e.dy);
  }
  // Both dual-range tables hold the same record type, so one lambda serves them; the type argument
  // tells a selected voltmeter from an ammeter at the same index.
  auto meters = [&](const auto& tab, int n, int type) {
    for (int k = 0; k < n; ++k) {
      const FACT_3_15VBIAO& m = tab[static_cast<std::size_t>(k)];
      outline(c, v, m.x, m.y, 45, 55, m.name, ed.sel_type == type && ed.sel_index == k);
      for (const TermDesc* t : {&m.t_com, &m.t_r1, &m.t_r2}) terminal(c, v, m.x + t->dx, m.y + t->dy);
    }
  };
  meters(w.fact_3_15vbiao_tab, vbiao_count(w), T_DUAL_VOLTMETER);
  meters(w.fact_06_3abiao_tab, abiao_count(w), T_DUAL_AMMETER);
  for (int k = 0; k < ddszkg_count(w); ++k) {
    const FACT_DDSZKG& s = w.ddszkg_tab[k];
    outline(c, v, s.x, s.y, 52, 20, s.name, ed.sel_type == T_DOUBLE_SWITCH && ed.sel_index == k);
    for (const TermDesc* t : {&s.t1, &s.t2, &s.t3}) terminal(c, v, s.x + t->dx, s.y + t->dy);
  }
  for (int k = 0; k < dcjdq_count(w); ++k) {
    const FACT_dcjdq& r = w.dcjdq_tab[k];
    outline(c, v, r.x, r.y, 45, 30, r.name, ed.sel_type == T_RELAY && ed.sel_index == k);
    for (const TermDesc* t : {&r.c1, &r.c2, &r.k1, &r.k2}) terminal(c, v, r.x + t->dx, r.y + t->dy);
  }
  for (int k = 0; k < zhu_shi_s_count(w); ++k) {
    const ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
    c.Pen->Color = (ed.sel_type == TOOL_ANNOTATION && ed.sel_index == k) ? kSelected : clSilver;
    c.Brush->Style = bsClear;
    c.Rectangle(z.x, z.y, z.x + z.w, z.y + z.h);
    c.Font->Color = z.font_color;
    int y = z.y + 2;
    for (const AnsiString& line : *z.lines) {
      c.TextOut(z.x + 2, y, line);
      // The step comes from a fixed letter, so an empty line takes as much height as a written
      // one.
      y += c.TextHeight("A") + 1;
    }
    c.Brush->Style = bsSolid;
  }
  draw_apparatus(w);
  // Black boxes hide what lies under them, so they come last.
  for (int k = 0; k < HEIHEZI_CAP && w.heihezi_tab[k].in_use != 0; ++k) {
    // The scan ends at the first free slot, so the boxes must stay packed from slot 0, as
    // compact_heihezi() keeps them.
    const HEIHEZI& b = w.heihezi_tab[k];
    c.Pen->Color = (ed.sel_type == TOOL_BLACK_BOX && ed.sel_index == k) ? kSelected : clBlack;
    c.Brush->Color = b.color;
    const TPoint a = v.P(b.x, b.y), e = v.P(b.x + b.w, b.y + b.h);
    c.Rectangle(a.x, a.y, e.x, e.y);
  }
  c.Brush->Color = clWhite;
  c.Pen->Color = clBlack;
  return true;
}

}  // namespace circsim
