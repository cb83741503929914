#pragma once
// The ray tracer of run mode: the rays of every light source are followed
// generation by generation through the surfaces of every scene object, and
// every mark goes to a sink. Nothing of a trace is kept.
#include "lenssim/engine/trace_sink.h"
#include "lenssim/model/records.h"
#include "lenssim/model/world.h"

namespace lenssim {

inline constexpr int TRACE_DEPTH = 500;
// The work a trace may take, in ray-surface tests, a ray's drawing counted
// as TRACE_DRAW_COST tests: about a fifth of a second here. Scenes within it
// are traced to TRACE_DEPTH; beyond it the deeper generations are left out.
inline constexpr double TRACE_DRAW_COST = 100;
inline constexpr double TRACE_WORK_LIMIT = 5e6;

// Working storage of a trace, kept by the caller so that a repaint does not
// allocate once the vectors have grown.
struct TraceScratch {
  RayList current;
  RayList next;
  HitList hits;
  // The line of each surface, in the surface list's order.
  std::vector<CrossingLine> surface_lines;
};

// Clears the list, then appends GetSurfaces / EmitRays of every scene object
// in scene order (visible or not).
void CollectSurfaces(World& w, SurfaceList& list);
void CollectRays(World& w, RayList& list);

// The hit nearest to the point; on equal distances the earlier one; null
// for an empty list.
const TLinkIntersection* NearestHit(const HitList& hits, FloatPoint p);

void TraceRays(World& w, const RayList& rays, const SurfaceList& surfaces, int depth, TraceSink& sink,
               TraceScratch& scratch);
void TraceRays(World& w, const RayList& rays, const SurfaceList& surfaces, int depth, TraceSink& sink);

// Text of an angle value in degrees, rounded to the three figures the four
// characters beside a hit have room for (29.99996 reads 30, 19.577 reads 19.6).
AnsiString AngleValueText(double degrees);

}  // namespace lenssim
