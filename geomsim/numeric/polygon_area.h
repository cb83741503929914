#pragma once
// Area enclosed by an outline of picked points that may cross itself: the
// outline is cut at its crossings into simple loops whose areas are added.
// Points are one flat vector, n coordinates per point; vertex ids are
// index + 1, and 0 ends a loop in a loop list.
#include <cstdint>
#include <vector>

#include "geomsim/numeric/vec.h"

namespace geomsim {

using VertexIds = std::vector<std::uint32_t>;

// -1 when the outline crosses itself more often than it has corners (it
// cannot be measured); 0 for fewer than three points.
double geo_polygon_area(int n, Values points);
// -1 for fewer than three points.
double geo_simple_polygon_area(int n, Values points);
double geo_fan_area(int n, const Values& points);
// Heron's formula; a product that rounding pushed below zero counts as 0.
double geo_triangle_area(const Values& a, const Values& b, const Values& c);

VertexIds split_outline_loops(VertexIds corners, VertexIds sequence);
VertexIds ids_insert(VertexIds seq, std::size_t position, std::uint32_t id);
VertexIds ids_erase(VertexIds seq, std::size_t start, std::size_t count);
VertexIds ids_rotate(VertexIds seq, std::size_t k);
int ids_contains(const VertexIds& seq, std::uint32_t id);

// Whether pixel (x, y) lies in the polygon region (alternate fill) of the
// given whole-pixel corners, by the canvas's fill rule, without
// rasterising the region.
bool polygon_region_holds(const std::vector<std::int64_t>& xs, const std::vector<std::int64_t>& ys, std::int64_t x,
                          std::int64_t y);

}  // namespace geomsim
