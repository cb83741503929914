/*
 * Resets the pen to a thin solid line before applying a style code, so nothing lingers from its
 * last use and unknown codes draw plainly.
 */
#include "geomsim/objects/drawing.h"

namespace geomsim {

void apply_draw_style(TPen* pen, int draw_style) {
  pen->Width = 1;
  pen->Style = psSolid;
  switch (draw_style) {
    case 1:
    case 2:
    case 3:
    case 4: pen->Width = draw_style; break;
    case 5: pen->Style = psDot; break;
    case 6: pen->Style = psDash; break;
    case 7: pen->Style = psDashDot; break;
    case 8: pen->Style = psDashDotDot; break;
    default: break;
  }
}

}  // namespace geomsim
