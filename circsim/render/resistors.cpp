// Resistor, resistance wire, resistance box, diode and lead (types 1, 13,
// 14, 82, 83). The diode switches by its current before it is drawn.
#include <string>

#include "circsim/engine/solver.h"
#include "circsim/engine/solver_arrays.h"
#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

namespace {

// The resistance box's two-decimal text: the text of R + 0.005 up to the
// second character after its decimal mark (the user's, "," on a comma
// computer).
AnsiString two_decimals(double r) {
  const AnsiString t = general_number(r + 0.005);
  const int dot = t.Pos(AnsiString(std::string(1, DecimalSeparator())));
  return dot == 0 ? t.SubString(1, 2) : t.SubString(1, dot + 2);
}

// A diode conducts from i >= 0 on and blocks below. A switch re-solves the
// circuit and starts the repaint over; a diode that already switched in
// this repaint is held back and asks for a solve at the next tick.
bool switch_diode(Paint& p, int k) {
  FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const int want = o.i >= 0 ? 0 : 1;  // NaN: i >= 0 is false, blocks
  if (o.broken == want) return false;
  if (p.pass.diode_switched[static_cast<std::size_t>(k)]) {
    p.w.need_solve = 1;
    return false;
  }
  p.pass.diode_switched[static_cast<std::size_t>(k)] = true;
  o.broken = want;
  solve_network(p.w, solver_arrays(p.w));
  p.pass.restart = true;
  return true;
}

}  // namespace

void paint_resistor_kind(Paint& p, int k) {
  if (p.w.fact_two_obj_tab[k].type == T_DIODE && switch_diode(p, k)) return;
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  const Pair e = pair_at(o.extent, o.state - 1);
  const double x = o.x, y = o.y, hw = e.x, hh = e.y;
  const TBitmap* pic = p.w.two_obj_bmp[static_cast<std::size_t>(k)].get();
  TRect box = p.R(x - hw, y - hh + 1, x + hw, y + hh + 1);
  if (o.type == T_RES_WIRE) box = p.R(x - hw, y - hh + 1, x + hw, y + hh - 1);
  if (o.type == T_LEAD) box = p.R(x - hw, y - hh, x + hw, y + hh);
  p.stretch(box, pic);
  if (o.show_label == 1) {
    const double lx = x - hw;
    switch (o.type) {
      case T_RESISTOR:
        p.label(lx, y - hh - 15, p.tr(219, "电阻值: ") + general_number(o.r) + " " + p.tr(182, "欧姆"));
        break;
      case T_RES_WIRE:
        p.label(lx, y - hh - 45, p.tr(214, "电阻率: ") + general_number(o.p2));
        p.label(lx, y - hh - 30, p.tr(215, "电阻丝长度: ") + general_number(o.p3) + " " + p.tr(217, " 米"));
        p.label(lx, y - hh - 15, p.tr(216, "电阻丝截面积: ") + general_number(o.p4) + " " + p.tr(218, " 米*米"));
        break;
      case T_RES_BOX:
        p.label(lx, y - hh - 15, p.tr(219, "电阻值: ") + two_decimals(o.r) + " " + p.tr(182, " 欧姆"));
        break;
      default: break;
    }
  }
  if (p.selected(o.type, k)) {
    if (o.type == T_RES_BOX) p.frame(p.R(x - hw, y - hh, x + hw, y + hh + 1));
    else p.frame(p.R(x - hw, y - hh, x + hw, y + hh));
  }
}

}  // namespace circsim
