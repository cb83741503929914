// A point's mark, selection rings, label, and its hit tests.
#include <cmath>
#include "geomsim/numeric/points.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/drawing.h"
#include "platform/win/region.h"

namespace geomsim {

void Dot::draw(TCanvas* canvas) {
  if (!visible || !defined || values.size() < 2) return;
  const World& w = world();
  const Values s = world_to_screen(w, values);
  const double X = s[0] + 0.5, Y = s[1] + 0.5;
  if (!finite_pixel(X) || !finite_pixel(Y)) return;
  auto px = [&](double d) { return pixel(X + d); };
  auto py = [&](double d) { return pixel(Y + d); };
  canvas->Pen->Width = 1;
  canvas->Pen->Style = psSolid;
  canvas->Pen->Color = color;
  canvas->Brush->Style = brush_style == 0 ? bsClear : bsSolid;
  canvas->Brush->Color = color;
  // LineTo leaves out its last pixel, so each stroke covers offsets -1 to 1 and the four make a
  // five pixel box without corners.
  canvas->MoveTo(px(-1), py(-2));
  canvas->LineTo(px(2), py(-2));
  canvas->MoveTo(px(-2), py(-1));
  canvas->LineTo(px(-2), py(2));
  canvas->MoveTo(px(-1), py(2));
  canvas->LineTo(px(2), py(2));
  canvas->MoveTo(px(2), py(-1));
  canvas->LineTo(px(2), py(2));
  // Rectangle excludes its right and bottom edges, so passing 2 fills -1 to 1, just inside the
  // strokes.
  if (brush_style == 1) canvas->Rectangle(px(-1), py(-1), px(2), py(2));
  if (selected) {
    canvas->Pen->Color = RGB(255, 0, 0);
    canvas->Brush->Style = bsClear;
    canvas->Ellipse(px(-5), py(-5), px(6), py(6));
    if (brush_style == 0) canvas->Ellipse(px(-1), py(-1), px(2), py(2));
  }
  if (label_visible) {
    // An empty text is replaced by the name for good, not just for this drawing.
    if (text.IsEmpty()) text = name;
    canvas->Pen->Style = psSolid;
    canvas->Font->Assign(*font);
    canvas->Brush->Style = bsClear;
    // label_pos is an angle and label_dist a world distance from the point; together they place
    // the label's top left corner.
    const Values corner{values[0] + label_dist * std::cos(label_pos), values[1] + label_dist * std::sin(label_pos)};
    label_top_left = world_to_screen(w, corner);
    const TPoint ext = canvas->TextExtent(text);
    label_bottom_right = {label_top_left[0] + ext.x, label_top_left[1] + ext.y};
    if (finite_pixel(label_top_left[0]) && finite_pixel(label_top_left[1]))
      canvas->TextOut(pixel(label_top_left[0]), pixel(label_top_left[1]), text);
  }
}

int Dot::hit_test(TCanvas*, Values point) {
  if (!visible || values.size() < 2 || point.size() < 2) return 0;
  const World& w = world();
  // The tolerance is a box of five pixels to either side on each axis: at 50 pixels a unit, 0.1.
  return (std::fabs(point[0] - values[0]) <= 5 / w.scale_x && std::fabs(point[1] - values[1]) <= 5 / w.scale_y) ? 1 : 0;
}

int Dot::hit_label(TCanvas*, Values point) { return label_box_hit(point); }

bool Dot::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined || values.size() < 2) return false;
  const World& w = world();
  const double sx = world_to_screen_x(w, values[0]), sy = world_to_screen_y(w, values[1]);
  // Points whose pixel place is out of bounds are turned away before the conversion to whole
  // pixels.
  if (!finite_pixel(sx) || !finite_pixel(sy)) return false;
  const TPoint corners[4] = {
      {band.Left, band.Top}, {band.Right, band.Top}, {band.Right, band.Bottom}, {band.Left, band.Bottom}};
  HRGN rgn = CreatePolygonRgn(corners, 4, ALTERNATE);
  const bool in = PtInRegion(rgn, pixel(sx), pixel(sy));
  DeleteObject(rgn);
  // This adds to the selection and does not clear it, so a caller starting afresh must do that
  // first.
  if (in) selected = true;
  return in;
}

int Dot::move_label_by(Values offset) {
  // The offset is in screen pixels and is applied to the corner stored by draw; without a stored
  // corner nothing changes.
  if (label_top_left.size() < 2 || offset.size() < 2 || values.size() < 2) return 1;
  const World& w = world();
  const Values c = screen_to_world(w, {label_top_left[0] + offset[0], label_top_left[1] + offset[1]});
  label_pos = geo_direction_angle(values, c);
  label_dist = geo_distance(values, c);
  // The cap keeps the direction and shortens the distance alone: at a scale of 40 the limit is
  // 0.5.
  const double limit = 20 / mean_scale_norm(w);
  if (label_dist > limit) label_dist = limit;
  return 1;
}

}  // namespace geomsim
