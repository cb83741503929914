// Drawing a segment, ray or line with its arrow heads and label.
#include <cmath>
#include "geomsim/numeric/points.h"
#include "geomsim/objects/drawing.h"
#include "geomsim/objects/line.h"

namespace geomsim {

namespace {

// Measured from the direction the head points in, so the strokes fold back 30° either side of the
// shaft: each 10-pixel stroke runs about 8.7 pixels back and 5 sideways.
constexpr double HEAD_ANGLE = 2.6179938333333332;  // 150°, with the library's π

// x and y are pixels, so heads keep their size at any zoom. The sine is subtracted because screen
// y grows downward.
void head_strokes(TCanvas* canvas, double x, double y, double a1, double a2) {
  for (double a : {a1, a2}) {
    canvas->MoveTo(pixel(x + 0.5), pixel(y + 0.5));
    canvas->LineTo(pixel(x + 10 * std::cos(a) + 0.5), pixel(y - 10 * std::sin(a) + 0.5));
  }
}

}  // namespace

void Line::draw(TCanvas* canvas) {
  if (!visible || !defined || values.size() < 2 || p1().size() < 2) return;
  if (type_code == TYPE_SEGMENT && p2().size() < 2) return;
  const World& w = world();
  canvas->Pen->Color = selected ? clRed : color;
  canvas->Pen->Mode = pmCopy;
  apply_draw_style(canvas->Pen, draw_style);
  const double a = values[0];
  const Values u{std::cos(a), std::sin(a)};
  const Values& a1 = p1();
  Values from, to;
  if (type_code == TYPE_SEGMENT) {
    from = a1;
    to = p2();
  } else if (type_code == TYPE_RAY) {
    from = a1;
    // 2000 world units stand in for an endless end.
    to = {a1[0] + 2000 * u[0], a1[1] + 2000 * u[1]};
  } else {
    from = {a1[0] + 2000 * u[0], a1[1] + 2000 * u[1]};
    to = {a1[0] - 2000 * u[0], a1[1] - 2000 * u[1]};
  }
  const Values s1 = world_to_screen(w, from), s2 = world_to_screen(w, to);
  // Tested before pixel() converts the values; one bad coordinate drops the whole drawing, label
  // included.
  if (!finite_pixel(s1[0]) || !finite_pixel(s1[1]) || !finite_pixel(s2[0]) || !finite_pixel(s2[1])) return;
  canvas->MoveTo(pixel(s1[0] + 0.5), pixel(s1[1]));
  canvas->LineTo(pixel(s2[0] + 0.5), pixel(s2[1]));
  // The added half turn makes the first head point away from the line. At angle 0 its strokes run
  // at 330° and 30°, back along the shaft.
  if (begin_head && (type_code == TYPE_SEGMENT || type_code == TYPE_RAY))
    head_strokes(canvas, s1[0], s1[1], a + GEO_PI + HEAD_ANGLE, a + GEO_PI - HEAD_ANGLE);
  if (end_head && type_code == TYPE_SEGMENT) head_strokes(canvas, s2[0], s2[1], a + HEAD_ANGLE, a - HEAD_ANGLE);
  if (label_visible) {
    // The name is stored into text, so a later change of name does not alter the label.
    if (text.IsEmpty()) text = name;
    canvas->Pen->Style = psSolid;
    canvas->Font->Assign(*font);
    canvas->Brush->Style = bsClear;
    // Undoes the fraction made by move_label_by(): 0.5 on a length of 8 gives 4.
    const double d = type == LINE_THROUGH_POINTS ? label_pos * geo_distance(a1, p2()) : label_pos;
    const Values n{std::cos(a + GEO_HALF_PI), std::sin(a + GEO_HALF_PI)};
    const Values anchor{a1[0] + u[0] * d + n[0] * label_dist, a1[1] + u[1] * d + n[1] * label_dist};
    // The corner is kept in pixels for move_label_by(), which adds the drag offset to it.
    label_top_left = world_to_screen(w, anchor);
    const TPoint ext = canvas->TextExtent(text);
    label_bottom_right = {label_top_left[0] + ext.x, label_top_left[1] + ext.y};
    if (finite_pixel(label_top_left[0]) && finite_pixel(label_top_left[1]))
      canvas->TextOut(pixel(label_top_left[0] + 0.5), pixel(label_top_left[1] + 0.5), text);
  }
}

}  // namespace geomsim
