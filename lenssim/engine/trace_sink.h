#pragma once
// Where a trace draws: the drawing image's canvas in the program, a recorder
// in tests, a counter in the benchmark.
#include <vector>

#include "lenssim/model/geometry.h"
#include "platform/vcl/ansistring.h"

namespace lenssim {

enum class TraceMark {
  RaySegment,   // a ray up to its hit
  FreeRay,      // a ray that met nothing (or had no surfaces at all)
  ArrowStroke,  // one stroke of a ray's arrowhead
  Normal,       // the normal at a hit
  ReverseLine,  // dotted backward extension
  ImageShaft,   // shaft of an image arrow
  ImageHead,    // one stroke of an image arrow's head
};

struct TraceLine {
  TraceMark kind;
  FloatPoint a, b;
  TColor color;
  int width;
  bool merge;         // merge pen mode
  bool high_quality;  // drawn smoothed
};

class TraceSink {
public:
  virtual ~TraceSink() = default;
  virtual void Line(const TraceLine& line) = 0;
  // Angle text centred on the point (font size 10, bold, transparent).
  virtual void AngleText(FloatPoint centre, const AnsiString& text, TColor color) = 0;
  // Filled image circle of radius 5 about the point.
  virtual void ImagePoint(FloatPoint at, TColor color, int pen_width) = 0;
  // Image label with its top-left at the point ("Arial", 8, transparent).
  virtual void ImageLabel(FloatPoint top_left, const AnsiString& text, TColor color) = 0;
};

// Keeps every mark, for tests.
class TraceRecorder : public TraceSink {
public:
  struct Text {
    FloatPoint at;
    AnsiString text;
    TColor color;
  };
  struct Point {
    FloatPoint at;
    TColor color;
    int pen_width;
  };
  std::vector<TraceLine> lines;
  std::vector<Text> angle_texts;
  std::vector<Point> image_points;
  std::vector<Text> labels;

  void Line(const TraceLine& l) override { lines.push_back(l); }
  void AngleText(FloatPoint c, const AnsiString& t, TColor col) override { angle_texts.push_back({c, t, col}); }
  void ImagePoint(FloatPoint at, TColor c, int w) override { image_points.push_back({at, c, w}); }
  void ImageLabel(FloatPoint at, const AnsiString& t, TColor c) override { labels.push_back({at, t, c}); }

  std::vector<TraceLine> Of(TraceMark kind) const {
    std::vector<TraceLine> out;
    for (const auto& l : lines)
      if (l.kind == kind) out.push_back(l);
    return out;
  }
};

// Counts the marks only.
class CountingSink : public TraceSink {
public:
  long lines = 0, texts = 0, points = 0;
  void Line(const TraceLine&) override { ++lines; }
  void AngleText(FloatPoint, const AnsiString&, TColor) override { ++texts; }
  void ImagePoint(FloatPoint, TColor, int) override { ++points; }
  void ImageLabel(FloatPoint, const AnsiString&, TColor) override { ++texts; }
};

// Draws on a canvas: plain pixels, or smoothed lines for high quality.
class CanvasSink : public TraceSink {
public:
  explicit CanvasSink(TCanvas* canvas) : canvas_(canvas) {}
  void Line(const TraceLine& l) override;
  void AngleText(FloatPoint centre, const AnsiString& text, TColor color) override;
  void ImagePoint(FloatPoint at, TColor color, int pen_width) override;
  void ImageLabel(FloatPoint top_left, const AnsiString& text, TColor color) override;

private:
  TCanvas* canvas_;
};

}  // namespace lenssim
