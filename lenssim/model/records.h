#pragma once
// The three small records of a trace: a surface an object presents to light,
// a ray, and a hit of a ray on a surface. Chains are vectors: order is what
// the tracer depends on, and a vector keeps it without a node per record.
#include <array>
#include <cstdint>
#include <vector>

#include "lenssim/model/geometry.h"
#include "platform/vcl/ansistring.h"

namespace lenssim {

struct World;

enum SurfaceKind : std::int32_t { SK_NONE = 0, SK_REFLECTING = 1, SK_REFRACTING = 2, SK_IDEAL_LENS = 3 };
enum SurfaceShape : std::int32_t { SS_SEGMENT = 0, SS_ARC = 1, SS_CONSTRUCTION = 2 };

struct DrawObjectLineDataStruct {
  FloatPoint Point1;
  FloatPoint Point2;
  float Slope = 0;      // arcs: ArcFrom
  float Intercept = 0;  // arcs: ArcTo
  float Direction = 0;
  std::uint8_t Vertical = 0;
  float VerticalX = 0;
  std::int32_t Kind = SK_NONE;
  std::int32_t Shape = SS_SEGMENT;
  std::int32_t Orientation = 1;
  float Index = 0;
  std::int32_t Id = 0;
  float Radius = 0;
  FloatPoint Centre;  // ideal lens: Focus1
  FloatPoint Focus2;
  // Bytes of a stored record that carry no meaning, kept as read.
  std::array<std::uint8_t, 3> Pad29{};
  std::array<std::uint8_t, 4> Pad60{};
  std::array<std::uint8_t, 8> Links{};

  float ArcFrom() const { return Slope; }
  float ArcTo() const { return Intercept; }
  void SetArc(float from, float to) {
    Slope = from;
    Intercept = to;
  }
  FloatPoint& Focus1() { return Centre; }
  const FloatPoint& Focus1() const { return Centre; }
};

struct DrawBaseRayDataStruct {
  FloatPoint Behind;
  FloatPoint Start;
  float Slope = 0;
  float Intercept = 0;
  float Direction = 0;
  std::uint8_t Vertical = 0;
  float VerticalX = 0;
  float IndexFactor = 1.0f;
  std::int32_t Color = 0x0000FF;
  std::uint8_t MergeDraw = 0;
  std::int32_t ImageMode = 0;
  AnsiString SourceName;
  std::int32_t Group = 0;
  std::int32_t LastSurfaceId = 0;
  std::int32_t LineWidth = 0;
  std::array<std::uint8_t, 3> Pad29{};
  std::array<std::uint8_t, 3> Pad45{};
  std::array<std::uint8_t, 4> NameRef{};
  std::array<std::uint8_t, 12> Tail{};  // links and reserved bytes 68..79
};

struct TLinkIntersection {
  FloatPoint Point;
  const DrawObjectLineDataStruct* Surface = nullptr;
  int Side = 0;
};

using SurfaceList = std::vector<DrawObjectLineDataStruct>;
using RayList = std::vector<DrawBaseRayDataStruct>;
using HitList = std::vector<TLinkIntersection>;

// A fresh surface record: the constructor's values and the next surface id.
DrawObjectLineDataStruct InitSurface(World& w);
DrawObjectLineDataStruct NewSegmentSurface(World& w, float x1, float y1, float x2, float y2);
DrawObjectLineDataStruct NewSegmentSurfaceFromPoints(World& w, FloatPoint p, FloatPoint q);
DrawObjectLineDataStruct NewSurfaceFromTemplate(World& w, const DrawObjectLineDataStruct& t);
// Slope/intercept or the vertical flag and Direction from Point1 -> Point2.
void SetSegmentLine(DrawObjectLineDataStruct& s);
// The same for a ray from Behind -> Start.
void SetRayLine(DrawBaseRayDataStruct& r);

DrawBaseRayDataStruct CopyRay(const DrawBaseRayDataStruct& r);
DrawBaseRayDataStruct MakeContinuationRay(const DrawBaseRayDataStruct& r, FloatPoint p, float a);

inline void AppendSurface(SurfaceList& head, const DrawObjectLineDataStruct& s) { head.push_back(s); }
inline void AppendSurfaces(SurfaceList& head, const SurfaceList& more) {
  head.insert(head.end(), more.begin(), more.end());
}
inline void AppendRay(RayList& head, const DrawBaseRayDataStruct& r) { head.push_back(r); }
inline void AppendRays(RayList& head, const RayList& more) { head.insert(head.end(), more.begin(), more.end()); }

inline void AppendHit(HitList& head, const TLinkIntersection& h) { head.push_back(h); }
// Releasing a chain empties it.
inline void FreeSurfaceList(SurfaceList& l) { l.clear(); }
inline void FreeRayList(RayList& l) { l.clear(); }
inline void FreeHitList(HitList& l) { l.clear(); }
// The last record of a chain; null for an empty one.
inline const DrawObjectLineDataStruct* LastSurface(const SurfaceList& l) { return l.empty() ? nullptr : &l.back(); }
inline const DrawBaseRayDataStruct* LastRay(const RayList& l) { return l.empty() ? nullptr : &l.back(); }
inline const TLinkIntersection* LastHit(const HitList& l) { return l.empty() ? nullptr : &l.back(); }

int SideOfLine(const DrawObjectLineDataStruct& line, FloatPoint p);
bool SurfacesCross(const DrawObjectLineDataStruct& a, const DrawObjectLineDataStruct& b, FloatPoint* out);
int IntersectRaySurface(const DrawBaseRayDataStruct& ray, const DrawObjectLineDataStruct& s, FloatPoint* out);
// The line through two points as the crossing tests work it out (slope and
// intercept, or the x of a vertical line), in double.
struct CrossingLine {
  bool vertical = false;
  double k = 0, b = 0, x = 0;
};
CrossingLine CrossingLineOf(FloatPoint p1, FloatPoint p2);
// The same test with the ray's line (Behind -> Start) and the surface's line
// (Point1 -> Point2) worked out beforehand, as a trace does once per ray and
// once per surface: the same arithmetic, so the same answers.
int IntersectRaySurface(const DrawBaseRayDataStruct& ray, const CrossingLine& ray_line,
                        const DrawObjectLineDataStruct& s, const CrossingLine& s_line, FloatPoint* out);
bool SegmentSurfaceCrossesRect(const DrawObjectLineDataStruct& s, float x1, float y1, float x2, float y2);
bool SegmentCrossesRect(FloatPoint p, FloatPoint q, float x1, float y1, float x2, float y2);
// Whether direction t (degrees) lies on the arc from `from` counter-clockwise to `to`.
bool AngleOnArc(float t, float from, float to);

}  // namespace lenssim
