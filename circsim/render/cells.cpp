// Cells, batteries and the power supply (types 2, 21..25).
#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"

namespace circsim {

void paint_cell(Paint& p, int k) {
  const FACT_TWO_OBJ& o = p.w.fact_two_obj_tab[k];
  // extent holds half sizes for each state, so the picture spans twice hw and hh around the
  // centre.
  const Pair e = pair_at(o.extent, o.state - 1);
  const double x = o.x, y = o.y, hw = e.x, hh = e.y;
  p.stretch(p.R(x - hw, y - hh + 1, x + hw, y + hh + 1), p.w.two_obj_bmp[static_cast<std::size_t>(k)].get());
  if (o.show_label == 1) {
    const double lx = x - hw;
    if (o.type == T_DRY_PACK || o.type == T_STORAGE_PACK) {
      // The label shows a fixed voltage for a single cell, 1.5 or 2, not the emf of the whole
      // pack.
      const double cell = o.type == T_DRY_PACK ? 1.5 : 2;
      // Label lines are 15 units apart and stacked upwards from the top edge, so three lines start
      // at 45 and two at 30.
      p.label(lx, y - hh - 45, p.tr(223, "单节电压: ") + general_number(cell) + " " + p.tr(221, "伏特"));
      p.label(lx, y - hh - 30, p.tr(224, "单节内阻: ") + general_number(o.p3) + " " + p.tr(182, "欧姆"));
      p.label(lx, y - hh - 15, p.tr(225, "串联节数: ") + general_number(o.p2) + " " + p.tr(226, "节"));
    } else {
      const char* ohm = o.type == T_BATTERY_9V ? " 欧姆" : "欧姆";
      p.label(lx, y - hh - 30, p.tr(220, "电压值: ") + general_number(o.emf) + " " + p.tr(221, "伏特"));
      p.label(lx, y - hh - 15, p.tr(222, "内阻值: ") + general_number(o.r) + " " + p.tr(182, ohm));
    }
  }
  if (p.selected(o.type, k)) {
    if (o.type == T_DRY_PACK) p.frame(p.R(x - hw - 1, y - hh, x + hw, y + hh + 1));
    else p.frame(p.R(x - hw, y - hh, x + hw, y + hh));
  }
}

}  // namespace circsim
