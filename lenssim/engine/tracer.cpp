#include "lenssim/engine/tracer.h"

#include <cmath>

#include "lenssim/model/draw_object_unit.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr TColor IMAGE_REAL = clYellow;
constexpr TColor IMAGE_VIRTUAL = 0x969696;

double angle_gap(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

float wrap360(float a) {
  while (a >= 360) a -= 360;
  while (a < 0) a += 360;
  return a;
}

// The line of a ray as a construction line from Behind through Start.
DrawObjectLineDataStruct ray_line(const DrawBaseRayDataStruct& r) {
  DrawObjectLineDataStruct l;
  l.Shape = SS_CONSTRUCTION;
  l.Point1 = r.Behind;
  l.Point2 = r.Start;
  return l;
}

bool line_cross(const DrawObjectLineDataStruct& a, const DrawObjectLineDataStruct& b, FloatPoint& out) {
  return SurfacesCross(a, b, &out);
}

bool real_on(const DrawObjectLineDataStruct& l, FloatPoint x) {
  return angle_gap(LineAngleF(l.Point1, x), LineAngleF(l.Point1, l.Point2)) <= 1.0;
}

class Tracer {
public:
  Tracer(World& w, const SurfaceList& s, TraceSink& sink, std::vector<CrossingLine>& lines)
      : w_(w), surfaces_(s), sink_(sink), page_(w.Page), lines_(lines) {
    // Every ray of every generation is tested against every surface: each
    // surface's line is worked out once for the whole trace.
    lines_.clear();
    for (const auto& f : s) lines_.push_back(CrossingLineOf(f.Point1, f.Point2));
  }

  void ray_line_mark(TraceMark kind, FloatPoint a, FloatPoint b, const DrawBaseRayDataStruct& r) {
    sink_.Line({kind, a, b, r.Color, page_.RayWidth, r.MergeDraw != 0, hq(r)});
  }

  void arrowhead(FloatPoint p, float dir, const DrawBaseRayDataStruct& r) {
    // Heads take the segment's pen in copy mode.
    sink_.Line({TraceMark::ArrowStroke, p, PointAtAngle(p, dir + 150, 10), r.Color, page_.RayWidth, false, hq(r)});
    sink_.Line({TraceMark::ArrowStroke, p, PointAtAngle(p, dir - 150, 10), r.Color, page_.RayWidth, false, hq(r)});
  }

  bool hq(const DrawBaseRayDataStruct& r) const { return page_.HighQuality && !r.MergeDraw; }

  void angle_text(FloatPoint x, float b, FloatPoint e1, FloatPoint e2, TColor color) {
    const float t1 = LineAngleF(e2, e1), t2 = LineAngleF(e1, e2);
    const float chosen = angle_gap(b, t1) <= 90 ? t1 : t2;
    const double value = angle_gap(b, chosen);
    const FloatPoint m = MidPoint(PointAtAngle(x, b, 50), PointAtAngle(x, chosen, 50));
    sink_.AngleText(m, AngleValueText(value), color);
  }

  // Direction a ray leaves an ideal lens in, or false when the lens cannot
  // bend it (the ray lies in the lens's line).
  float ideal_lens(const DrawObjectLineDataStruct& s, const DrawBaseRayDataStruct& ray, FloatPoint x, float r) {
    const FloatPoint o = MidPoint(s.Point1, s.Point2);
    const int k = SideOfLine(s, ray.Behind);
    const bool first = (k == 1) == (s.Orientation == 1);
    const FloatPoint focus = first ? s.Focus1() : s.Focus2;
    const float factor = ray.IndexFactor;
    const double fd = PointDistance(o, focus) / factor;
    const FloatPoint p = PointAtAngle(o, LineAngleF(o, focus), float(fd));
    const FloatPoint foot = PerpendicularFoot(ray.Behind, s.Point2, s.Point1);

    // Signed distances from the lens: u of the object point (positive), f of
    // the serving focal point (positive on the far side).
    const double lx = double(s.Point2.X) - s.Point1.X, ly = double(s.Point2.Y) - s.Point1.Y;
    const double len = std::sqrt(lx * lx + ly * ly);
    if (len == 0) return r;
    const double nx = -ly / len, ny = lx / len;
    const double u = (double(ray.Behind.X) - o.X) * nx + (double(ray.Behind.Y) - o.Y) * ny;
    const double fp = (double(p.X) - o.X) * nx + (double(p.Y) - o.Y) * ny;
    if (std::fabs(u) < 1e-6) return r;
    const double f = (u > 0) == (fp > 0) ? -std::fabs(fp) : std::fabs(fp);
    const double u_abs = std::fabs(u);
    const double height = PointDistance(foot, o);
    const float chief = LineAngleF(ray.Behind, o);

    // In the focal plane the image lies at infinity: leave parallel to the
    // chief line through the lens centre.
    if (std::fabs(u_abs - f) < 1e-4 * std::max(1.0, std::fabs(f))) return chief;

    FloatPoint image;
    bool have = false;
    if (height > 1e-3) {
      DrawObjectLineDataStruct l1, l2;
      l1.Shape = l2.Shape = SS_CONSTRUCTION;
      l1.Point1 = ray.Behind;
      l1.Point2 = o;
      l2.Point1 = foot;
      l2.Point2 = p;
      const float dir_gap = float(angle_gap(LineAngleF(l1.Point1, l1.Point2), LineAngleF(l2.Point1, l2.Point2)));
      if (dir_gap > 1e-4f && std::fabs(dir_gap - 180) > 1e-4f) have = SurfacesCross(l1, l2, &image);
      if (!have) return chief;
    }
    if (!have) {
      // On the axis the two construction lines coincide: the lens equation
      // 1/u + 1/v = 1/f places the image on the chief line instead.
      const double v = u_abs * f / (u_abs - f);
      const double m = -v / u_abs;
      image = {float(o.X + (double(ray.Behind.X) - o.X) * m), float(o.Y + (double(ray.Behind.Y) - o.Y) * m)};
    }
    // A focal length of 0 puts the image on the lens itself, where neither
    // side tells a real image from a virtual one: the ray runs through it at
    // the hit point, or along the lens towards it (converging) or away from
    // it (diverging).
    if (PointDistance(image, x) < 1e-3) return r;
    const double image_side = (double(image.X) - o.X) * nx + (double(image.Y) - o.Y) * ny;
    if (std::fabs(image_side) < 1e-3) return s.Orientation == 1 ? LineAngleF(x, image) : LineAngleF(image, x);
    if (SideOfLine(s, image) == k) return LineAngleF(image, x);
    return LineAngleF(x, image);
  }

  void find_hits(const DrawBaseRayDataStruct& probe, const CrossingLine& line, HitList& hits) {
    hits.clear();
    for (std::size_t i = 0; i < surfaces_.size(); ++i) {
      FloatPoint p;
      const int side = IntersectRaySurface(probe, line, surfaces_[i], lines_[i], &p);
      if (side) hits.push_back({p, &surfaces_[i], side});
    }
  }

  // A source's ray runs from its source point (Behind) through the end the
  // user aims it with (Start), and the trace of it starts at that end. A
  // surface lying between the two meets the light first: the ray is then
  // traced from the source point itself.
  FloatPoint trace_start(const DrawBaseRayDataStruct& ray, const CrossingLine& line, HitList& hits) {
    DrawBaseRayDataStruct probe = ray;
    probe.Start = ray.Behind;
    probe.Behind = {2 * ray.Behind.X - ray.Start.X, 2 * ray.Behind.Y - ray.Start.Y};
    find_hits(probe, line, hits);
    const TLinkIntersection* h = NearestHit(hits, ray.Behind);
    if (h && PointDistance(h->Point, ray.Behind) < PointDistance(ray.Start, ray.Behind)) return ray.Behind;
    find_hits(ray, line, hits);
    return ray.Start;
  }

  void trace_ray(DrawBaseRayDataStruct& ray, HitList& hits, RayList& next, bool emitted) {
    const CrossingLine line = CrossingLineOf(ray.Behind, ray.Start);
    FloatPoint from = ray.Start;
    if (emitted) from = trace_start(ray, line, hits);
    else find_hits(ray, line, hits);
    if (hits.empty()) {
      const FloatPoint e = PointAtAngle(from, ray.Direction, 1000);
      ray_line_mark(TraceMark::FreeRay, from, e, ray);
      const float d = LineAngleF(from, e);
      arrowhead(PointAtAngle(from, d, 50), ray.Direction, ray);
      return;
    }
    const TLinkIntersection& h = *NearestHit(hits, from);
    const DrawObjectLineDataStruct& S = *h.Surface;
    const FloatPoint x = h.Point;
    float A;
    if (S.Shape == SS_ARC) {
      const float c = LineAngleF(S.Centre, x);
      if (S.Orientation == 1) {
        A = c - 90;
        if (A < 0) A += 360;
      } else {
        A = c + 90;
        if (A > 360) A -= 360;
      }
    } else {
      A = LineAngleF(S.Point1, S.Point2);
    }
    const float r = LineAngleF(ray.Behind, ray.Start);
    float m = 2 * A - r;
    if (m < 0) m += 360;
    if (m > 360) m -= 360;

    ray_line_mark(TraceMark::RaySegment, from, x, ray);
    arrowhead(MidPoint(from, x), r, ray);

    FloatPoint e1, e2;
    if (S.Shape == SS_ARC) {
      const float u = LineAngleF(x, S.Centre);
      e1 = PointAtAngle(x, u, 70);
      e2 = PointAtAngle(x, u, -70);
    } else {
      e1 = PointAtAngle(x, A + 90, 70);
      e2 = PointAtAngle(x, A + 90, -70);
    }
    if (page_.DrawNormals) sink_.Line({TraceMark::Normal, e1, e2, page_.NormalColor, page_.RayWidth, false, hq(ray)});
    if (w_.ShowAngles) angle_text(x, LineAngleF(x, from), e1, e2, clWhite);

    bool go = false;
    float F = 0;
    switch (S.Kind) {
      case SK_REFLECTING:
        F = m;
        if (S.Orientation == 3) {
          ray.ImageMode = 0;
          go = true;
        } else {
          go = h.Side == 1;
        }
        break;
      case SK_REFRACTING: {
        const double n = double(S.Index) * ray.IndexFactor;
        double d = double(r) - A;
        if (d < 0) d += 360;
        go = true;
        if (h.Side == 1) {
          const double j = d - 90;
          const double ratio = std::sin(std::fabs(j) * PI / 180) / n;
          if (!(ratio <= 1.0)) {
            // No refracted ray exists (a medium thinner than its
            // surroundings): the light is totally reflected.
            F = m;
          } else {
            const double theta = std::asin(ratio) * 180 / PI;
            F = float(j <= 0 ? A + 90 - theta : A + 90 + theta);
          }
        } else {
          const double j = d - 270;
          const double sn = std::sin(std::fabs(j) * PI / 180) * n;
          if (!(sn <= 1.0)) {
            F = float(A + 90 - j);
          } else {
            const double theta = std::asin(sn) * 180 / PI;
            F = float(j <= 0 ? A + 270 - theta : A + 270 + theta);
          }
        }
        break;
      }
      case SK_IDEAL_LENS:
        F = ideal_lens(S, ray, x, r);
        go = true;
        break;
      default: break;
    }
    if (!go) return;
    F = wrap360(F);
    if (page_.DrawReverseLines)
      sink_.Line({TraceMark::ReverseLine, x, PointAtAngle(x, F, -500), page_.ReverseLineColor, 1, false, false});
    DrawBaseRayDataStruct c = MakeContinuationRay(ray, x, F);
    if (ray.ImageMode > 0) c.LastSurfaceId = S.Id;
    next.push_back(std::move(c));
    if (w_.ShowAngles) angle_text(x, F, e1, e2, clYellow);
  }

  void image_points(const RayList& gen) {
    for (std::size_t qi = 0; qi < gen.size(); ++qi) {
      const DrawBaseRayDataStruct& q = gen[qi];
      if (q.ImageMode <= 0) continue;
      const std::size_t want = std::size_t(q.ImageMode) + 2;
      const DrawBaseRayDataStruct* group[4];
      std::size_t n = 0;
      for (std::size_t k = qi; k < gen.size() && n < want && n < 4; ++k) {
        const auto& g = gen[k];
        if (g.ImageMode > 0 && g.Group == q.Group && g.LastSurfaceId == q.LastSurfaceId) group[n++] = &g;
      }
      if (n < want) continue;
      if (q.ImageMode == 1) {
        const auto l0 = ray_line(*group[0]);
        FloatPoint x1, x2;
        if (!line_cross(l0, ray_line(*group[1]), x1) || !line_cross(l0, ray_line(*group[2]), x2)) continue;
        if (std::fabs(x1.X - x2.X) > 0.1f || std::fabs(x1.Y - x2.Y) > 0.1f) continue;
        const TColor c = real_on(l0, x1) ? IMAGE_REAL : IMAGE_VIRTUAL;
        sink_.ImagePoint(x1, c, 1);
        sink_.ImageLabel({x1.X + 8, x1.Y + 8}, q.SourceName + "'", c);
      } else if (q.ImageMode == 2) {
        const auto& first = *group[0];
        int j = -1;
        int other[2] = {-1, -1}, on = 0;
        for (std::size_t k = 1; k < n; ++k) {
          if (group[k]->SourceName == first.SourceName) {
            if (j < 0) j = int(k);
          } else if (on < 2) {
            other[on++] = int(k);
          }
        }
        if (j < 0 || on < 2) continue;
        const auto l0 = ray_line(first);
        const auto la = ray_line(*group[other[0]]), lb = ray_line(*group[other[1]]);
        FloatPoint x1, x2;
        if (!line_cross(l0, ray_line(*group[j]), x1) || !line_cross(la, lb, x2)) continue;
        const bool r1 = real_on(l0, x1), r2 = real_on(lb, x2);
        if (r1 != r2) continue;
        const TColor c = r1 ? IMAGE_REAL : IMAGE_VIRTUAL;
        sink_.ImagePoint(x1, c, 2);
        const int wdt = 3 * first.LineWidth;
        sink_.Line({TraceMark::ImageShaft, x1, x2, c, wdt, false, false});
        const float t = LineAngleF(x1, x2);
        sink_.Line({TraceMark::ImageHead, x2, PointAtAngle(x2, t + 150, 10), c, wdt, false, false});
        sink_.Line({TraceMark::ImageHead, x2, PointAtAngle(x2, t - 150, 10), c, wdt, false, false});
        sink_.ImageLabel({x1.X + 8, x1.Y + 8}, "A'", c);
        sink_.ImageLabel({x2.X + 8, x2.Y + 8}, "B'", c);
      }
    }
  }

private:
  World& w_;
  const SurfaceList& surfaces_;
  TraceSink& sink_;
  const TNewPage& page_;
  std::vector<CrossingLine>& lines_;
};

}  // namespace

AnsiString AngleValueText(double degrees) {
  // Cutting the decimal text would show a traced 29.99996 as 29.9, and a
  // rounding error of a few millionths as its digits before the exponent.
  const double scale = degrees < 9.995 ? 100 : degrees < 99.95 ? 10 : 1;
  return FloatToStr(std::round(degrees * scale) / scale);
}

void CollectSurfaces(World& w, SurfaceList& list) {
  list.clear();
  for (auto* n = w.SceneList.Head(); n; n = n->Next)
    if (n->Object) n->Object->GetSurfaces(list);
}

void CollectRays(World& w, RayList& list) {
  list.clear();
  for (auto* n = w.SceneList.Head(); n; n = n->Next)
    if (n->Object) n->Object->EmitRays(list);
}

const TLinkIntersection* NearestHit(const HitList& hits, FloatPoint p) {
  const TLinkIntersection* best = nullptr;
  double best_d = 0;
  for (const auto& h : hits) {
    const double d = PointDistance(h.Point, p);
    if (!best || d < best_d) {
      best = &h;
      best_d = d;
    }
  }
  return best;
}

void TraceRays(World& w, const RayList& rays, const SurfaceList& surfaces, int depth, TraceSink& sink,
               TraceScratch& scratch) {
  if (rays.empty() || depth <= 0) return;
  Tracer t(w, surfaces, sink, scratch.surface_lines);
  if (surfaces.empty()) {
    for (const auto& r : rays)
      t.ray_line_mark(TraceMark::FreeRay, r.Start, PointAtAngle(r.Start, r.Direction, 1000), r);
    return;
  }
  scratch.current.assign(rays.begin(), rays.end());
  // Generation by generation: the same order of marks as a recursion, and the
  // depth bounds the loop instead of the stack. The work of the whole trace
  // is bounded too: many rays caught between many mirrors (a trapped beam
  // pasted again and again) would otherwise take seconds for every frame of
  // the run. The first generation is always traced; a later one only while
  // the trace stays within its work.
  const double per_ray = double(surfaces.size()) + TRACE_DRAW_COST;
  double work = 0;
  for (bool first = true; depth > 0 && !scratch.current.empty(); --depth, first = false) {
    work += per_ray * double(scratch.current.size());
    if (!first && work > TRACE_WORK_LIMIT) break;
    scratch.next.clear();
    for (auto& ray : scratch.current) t.trace_ray(ray, scratch.hits, scratch.next, first);
    t.image_points(scratch.next);
    std::swap(scratch.current, scratch.next);
  }
  scratch.hits.clear();
}

void TraceRays(World& w, const RayList& rays, const SurfaceList& surfaces, int depth, TraceSink& sink) {
  TraceScratch scratch;
  TraceRays(w, rays, surfaces, depth, sink, scratch);
}

}  // namespace lenssim
