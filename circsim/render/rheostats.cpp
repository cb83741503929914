// The sliding rheostat (12): its outer terminals follow the display mode.
#include <cmath>

#include "circsim/render/paint.h"
#include "circsim/render/renderer.h"

namespace circsim {

// Sets the terminal offsets for the whole table before drawing, so the discs below sit where the
// present mode puts them. A display mode other than 0 or 1 leaves the offsets as they were.
void paint_hdbzq(Paint& p) {
  World& w = p.w;
  static constexpr Pair picture_ends[4] = {{-94, -23}, {95, -23}, {-46, 19}, {48, 19}};
  static constexpr Pair symbol_ends[4] = {{-63, -15}, {62, -15}, {-63, 6}, {62, 6}};
  if (w.display_mode == 0 || w.display_mode == 1) {
    const Pair* ends = w.display_mode == 0 ? picture_ends : symbol_ends;
    for (FACT_HDBZQ& h : w.hdbzq_tab)
      for (int e = 0; e < 4; ++e) h.ends[e].dx = ends[e].x, h.ends[e].dy = ends[e].y;
  }
  TCanvas& c = p.c;
  for (int k = 0, n = hdbzq_count(w); k < n; ++k) {
    const FACT_HDBZQ& h = w.hdbzq_tab[k];
    const double x = h.x, y = h.y;
    // A slider value that is not finite counts as 0. The clamp keeps the products below small
    // enough for pixel positions; it does not hold the slider to 0..1.
    const double ratio = std::isfinite(h.slider) ? std::clamp(h.slider, -1e6, 1e6) : 0;
    auto line = [&](double x0, double y0, double x1, double y1) { p.line(x + x0, y + y0, x + x1, y + y1); };
    if (!p.symbols()) {
      p.stretch(p.R(x - 96, y - 34, x + 96, y + 34), obj_picture(w, 3));
    } else {
      p.symbol_pen();
      c.Rectangle(p.R(x - 32, y - 2, x + 32, y + 15));
      line(-68, -14, 68, -14);
      line(-68, 6, -32, 6);
      line(68, 6, 32, 6);
      line(-63, -16, -63, -12);
      line(63, -16, 63, -12);
      line(63, 8, 63, 4);
      line(-63, 8, -63, 4);
      // The arrow tip runs along the top of the body, which spans -32 to 32: ratio 0 gives -31,
      // 0.5 gives -1 and 1 gives 29.
      const double s = std::trunc(60 * ratio) - 31;
      line(s, -14, s, -2);
      line(s, -2, s - 4, -8);
      line(s, -2, s + 4, -8);
      c.Pen->Width = 1;
    }
    if (h.show_label == 1) {
      p.label(x - 50, y - 65, p.tr(238, "总阻值: ") + general_number(h.r_total) + " " + p.tr(182, "欧姆"));
      p.label(x - 50, y - 50, p.tr(239, "滑片位置: ") + general_number(100 * ratio) + " %");
    }
    if (!p.symbols()) {
      if (const TBitmap* slider = obj_picture(w, 4)) {
        // Left edge of the slider picture: ratio 0 gives -53, 0.5 gives 46 - 53 = -7 and 1 gives
        // 40.
        const double left = std::trunc(93 * ratio) - 53;
        p.stretch(p.R(x + left, y - 30, x + left + slider->Width(), y - 30 + slider->Height()), slider);
      }
      for (const RheostatEnd& e : h.ends) p.terminal_disc(x + e.dx, y + e.dy);
    }
    if (p.selected(T_RHEOSTAT, k)) p.frame(p.R(x - 96, y - 34, x + 97, y + 34));
  }
}

}  // namespace circsim
