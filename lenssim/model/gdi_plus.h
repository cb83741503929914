#pragma once
// The high-quality drawing wrappers: a canvas made on a TCanvas for one
// drawing call, drawing smoothed float geometry onto the canvas's bitmap.
#include <vector>

#include "lenssim/model/geometry.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

class TGDIPen {
public:
  void SetWidth(float w) { width_ = w; }
  void SetColor(TColor c) { color_ = c; }
  // On: draw in the default colour (black) instead of the set one.
  void SetDefaultColor(bool on) { default_ = on; }
  float Width() const { return width_; }
  TColor Color() const { return default_ ? clBlack : color_; }

private:
  float width_ = 1;
  TColor color_ = clBlack;
  bool default_ = true;
};

class TGDIBrush {
public:
  // On: shapes are stroked only, never filled.
  void SetOutlineOnly(bool on) { outline_only_ = on; }
  bool OutlineOnly() const { return outline_only_; }

private:
  bool outline_only_ = false;
};

class TGDIPlusCanvas {
public:
  explicit TGDIPlusCanvas(TCanvas* canvas) : canvas_(canvas) {}
  TGDIPen Pen;
  TGDIBrush Brush;

  void MoveTo(float x, float y) { pos_ = {x, y}; }
  void LineTo(float x, float y);
  void Line(float x1, float y1, float x2, float y2);
  void Polygon(const FloatPoint* pts, int n);
  // Outline of the pie's arc in the box, angles clockwise on screen (as the
  // 2-D library counts them).
  void Pie(float x1, float y1, float x2, float y2, float start, float sweep);

private:
  TCanvas* canvas_;
  FloatPoint pos_;
};

}  // namespace lenssim
