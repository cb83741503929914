/*
 * Draws the pieces that the apparatus routines share, taking model coordinates to canvas pixels
 * through the view.
 */
#include "circsim/engine/apparatus_draw.h"

#include "circsim/model/maintenance.h"

namespace circsim {

void draw_picture(TCanvas& c, const View& v, const World& w, int slot, double mx, double my) {
  const TBitmap* b = w.obj_bmp[static_cast<std::size_t>(slot)].get();
  if (!b || b->Empty()) return;
  const int left = v.X(mx), top = v.Y(my);
  // The picture's pixel size counts as model units: 41 pixels at zoom 1.5 become 61, cut from
  // 61.5.
  const TRect r{left, top, left + trunc_int(b->Width() * v.zoom), top + trunc_int(b->Height() * v.zoom)};
  c.StretchDraw(r, b);
}

void draw_circle(TCanvas& c, const View& v, double cx, double cy, double r) {
  c.Ellipse(v.X(cx - r), v.Y(cy - r), v.X(cx + r), v.Y(cy + r));
}

void draw_selection(TCanvas& c, const View& v, const FACT_TWO_OBJ& p, Pair half) {
  c.Pen->Color = clRed;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Brush->Style = bsClear;
  c.Rectangle(v.X(p.x - half.x), v.Y(p.y - half.y), v.X(p.x + half.x), v.Y(p.y + half.y));
  // The clear brush kept the frame from covering the apparatus; later shapes need the solid one
  // again.
  c.Brush->Style = bsSolid;
}

Pair half_extent(const FACT_TWO_OBJ& p) { return p.extent[pin_pair(p, 0)]; }

}  // namespace circsim
