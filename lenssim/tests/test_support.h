#pragma once
// A world on a 1024 x 768 drawing image, with recorders for messages.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/engine/tracer.h"
#include "lenssim/model/draw_object_unit.h"
#include "platform/vcl/graphics.h"

namespace lenssim::testing {

class MessageRecorder : public MessageBox {
public:
  std::vector<AnsiString> shown;
  void Show(const AnsiString& text) override { shown.push_back(text); }
};

struct Bench {
  Bench() : image(1024, 768) {
    world.ports.Messages = &messages;
    image.Canvas->Brush->Color = clBlack;
    image.Canvas->FillRect(Rect(0, 0, 1024, 768));
  }
  // Adds an object to the scene; the scene owns it.
  template <class T>
  T& add(std::unique_ptr<T> obj) {
    T& ref = *obj;
    world.SceneList.Append(obj.release());
    return ref;
  }
  template <class T>
  T& make() {
    return add(std::make_unique<T>(image.Canvas, world));
  }
  // Collects and traces the scene into the recorder.
  TraceRecorder trace(int depth = TRACE_DEPTH) {
    SurfaceList surfaces;
    RayList rays;
    CollectSurfaces(world, surfaces);
    CollectRays(world, rays);
    TraceRecorder rec;
    TraceRays(world, rays, surfaces, depth, rec);
    return rec;
  }

  World world;
  MessageRecorder messages;
  TBitmap image;
};

inline double angle_between(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// Distance of a point from the infinite line through a and b.
inline double line_distance(FloatPoint p, FloatPoint a, FloatPoint b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  return std::fabs((double(p.X) - a.X) * dy - (double(p.Y) - a.Y) * dx) / std::sqrt(dx * dx + dy * dy);
}

#define EXPECT_POINT_NEAR(p, x, y, tol) \
  do {                                  \
    EXPECT_NEAR((p).X, (x), (tol));     \
    EXPECT_NEAR((p).Y, (y), (tol));     \
  } while (0)

}  // namespace lenssim::testing
