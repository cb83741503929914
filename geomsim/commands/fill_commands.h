#pragma once
// The 作图 menu's filled areas: the disc of a circle, the polygon through
// three or more points, the sector or segment of an arc, and the region
// between a function graph or other curve and the x axis. Each makes one
// FillArea in the current colour on the selection and returns 1, or 0 when
// the selection does not fit.
#include "geomsim/model/world.h"

namespace geomsim {

// 填充区域: one circle, or three or more points.
bool fits_fill_area(const World& w);
// 填充扇形 and 填充弓形: one arc.
bool fits_fill_arc(const World& w);
// 填充曲线内部: one function graph or one other curve.
bool fits_fill_curve(const World& w);

// The circle's disc (the circle stays selected) or the polygon through the
// points in pick order (the fill becomes the selection).
int fill_area(World& w);
// The sector (segment = false) or the segment of the selected arc.
int fill_arc(World& w, bool segment);
// Under the selected function graph (the graph stays selected) or other curve.
int fill_curve(World& w);

}  // namespace geomsim
