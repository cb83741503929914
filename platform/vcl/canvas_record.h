#pragma once
// One drawing call of a canvas as a recorder sees it, and the recorder
// interface (TCanvas::Recorder). The canvas's pen, brush, font and modes at
// the time of the call are read from the canvas itself.
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

class TCanvas;

struct CanvasCall {
  enum Kind { Line, Polyline, Polygon, Rectangle, Ellipse, FillRect, Text };
  Kind kind;
  std::vector<TPoint> points;  // Line: from, to; Text: the top-left corner
  TRect box;                   // Rectangle, Ellipse, FillRect
  AnsiString text;             // Text (GBK)
};

class CanvasRecorder {
public:
  virtual ~CanvasRecorder() = default;
  virtual void Record(const TCanvas& canvas, const CanvasCall& call) = 0;
};
