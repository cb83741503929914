#include "lenssim/model/record_layouts.h"

#include <cstddef>

namespace lenssim {

namespace {

std::array<void*, 17> surface_addrs(DrawObjectLineDataStruct& s) {
  return {&s.Point1.X,  &s.Slope,       &s.Intercept, &s.Direction,   &s.Vertical,   s.Pad29.data(),
          &s.VerticalX, &s.Kind,        &s.Shape,     &s.Orientation, &s.Index,      &s.Id,
          &s.Radius,    s.Pad60.data(), &s.Centre.X,  &s.Focus2.X,    s.Links.data()};
}

std::array<void*, 17> ray_addrs(DrawBaseRayDataStruct& r) {
  return {&r.Behind.X,      &r.Slope,       &r.Intercept,     &r.Direction, &r.Vertical,    r.Pad29.data(),
          &r.VerticalX,     &r.IndexFactor, &r.Color,         &r.MergeDraw, r.Pad45.data(), &r.ImageMode,
          r.NameRef.data(), &r.Group,       &r.LastSurfaceId, &r.LineWidth, r.Tail.data()};
}

// Point1 and Point2 (Behind and Start) must be adjacent for the F32(4) entry.
static_assert(offsetof(FloatPoint, Y) == 4);

}  // namespace

void write_surface(RecordWriter& w, const DrawObjectLineDataStruct& s) {
  // Point1 then Point2: four floats, written from a local copy so the
  // struct's member order never matters.
  DrawObjectLineDataStruct c = s;
  float pts[4] = {c.Point1.X, c.Point1.Y, c.Point2.X, c.Point2.Y};
  auto a = surface_addrs(c);
  a[0] = pts;
  write_fields(w, SURFACE_FIELDS, a);
}

void read_surface(RecordReader& r, DrawObjectLineDataStruct& s) {
  float pts[4] = {};
  DrawObjectLineDataStruct c = s;
  auto a = surface_addrs(c);
  a[0] = pts;
  read_fields(r, SURFACE_FIELDS, a);
  c.Point1 = {pts[0], pts[1]};
  c.Point2 = {pts[2], pts[3]};
  s = c;
}

void write_ray(RecordWriter& w, const DrawBaseRayDataStruct& ray) {
  DrawBaseRayDataStruct c = ray;
  float pts[4] = {c.Behind.X, c.Behind.Y, c.Start.X, c.Start.Y};
  auto a = ray_addrs(c);
  a[0] = pts;
  write_fields(w, RAY_FIELDS, a);
}

void read_ray(RecordReader& r, DrawBaseRayDataStruct& ray) {
  float pts[4] = {};
  DrawBaseRayDataStruct c = ray;
  auto a = ray_addrs(c);
  a[0] = pts;
  read_fields(r, RAY_FIELDS, a);
  c.Behind = {pts[0], pts[1]};
  c.Start = {pts[2], pts[3]};
  // A stored ray carries no name.
  c.SourceName = AnsiString();
  ray = c;
}

}  // namespace lenssim
