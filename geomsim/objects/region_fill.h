#pragma once
// Regions the filled areas are made of, and filling them on the canvas the
// way the fills need: the brush combined with the picture by the pen mode
// "mask" (a bitwise AND, so what lies under an area stays visible), and the
// black diagonal-cross hatch of a selected area.
#include <vector>
#include "platform/vcl/graphics.h"
#include "platform/win/region.h"

namespace geomsim {

// The pie slice (sector) or the arc closed by its chord (segment) of the
// ellipse in box, counter-clockwise on the screen from the radial through
// start to the radial through end, as a polygon region.
Region pie_region(const TRect& box, TPoint start, TPoint end);
Region chord_region(const TRect& box, TPoint start, TPoint end);

// Whether the band meets the quadrilateral with these corners in order.
bool quad_meets_band(const TPoint (&corners)[4], TRect band);

// Every pixel of the region becomes (pixel AND colour).
void fill_region_masked(TCanvas* canvas, const Region& region, TColor colour);
// Black diagonal-cross hatch (8-pixel pattern) over the region.
void hatch_region(TCanvas* canvas, const Region& region);

}  // namespace geomsim
