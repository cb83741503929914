#pragma once
// The high-quality drawing wrappers: a canvas made on a TCanvas for one
// drawing call, drawing smoothed float geometry onto the canvas's bitmap
// with a pen (width, colour, alpha) and a set of five fill brushes.
#include <cstdint>
#include <vector>

#include "lenssim/model/geometry.h"
#include "platform/gdiplus/smooth_draw.h"
#include "platform/vcl/graphics.h"

namespace lenssim {

class TGDIPen {
public:
  void SetWidth(float w) { width_ = w; }
  // Stored; it takes effect while the default-colour mode is off.
  void SetColor(TColor c) { color_ = c; }
  // On: draw in the default colour (opaque black) instead of the set one.
  void SetDefaultColor(bool on) { default_ = on; }
  void SetAlpha(std::uint8_t a) { alpha_ = a; }
  float Width() const { return width_; }
  std::uint8_t Alpha() const { return alpha_; }
  TColor Color() const { return default_ ? clBlack : color_; }
  // The pen's colour as the drawing takes it (0xAARRGGBB).
  std::uint32_t Argb() const;

private:
  float width_ = 1;
  TColor color_ = clBlack;
  std::uint8_t alpha_ = 255;
  std::uint32_t default_argb_ = 0xFF000000;
  bool default_ = true;
};

// The five brushes, one of them current: 0 solid, 1 hatch, 2 texture, 3
// linear gradient, 4 path gradient; any other type but 5 selects the solid
// one, and 5 (a slot no brush fills) fills nothing.
class TGDIBrush {
public:
  gdiplus::Brush SolidBrush{gdiplus::Brush::Solid};
  gdiplus::Brush HatchBrush{gdiplus::Brush::Hatch};
  gdiplus::Brush TextureBrush{gdiplus::Brush::Texture};
  gdiplus::Brush LinearGradientBrush{gdiplus::Brush::LinearGradient};
  gdiplus::Brush PathGradientBrush{gdiplus::Brush::PathGradient};

  void SetType(std::uint8_t type) { type_ = type; }
  std::uint8_t Type() const { return type_; }
  // The current brush, or null for type 5.
  const gdiplus::Brush* Current() const;
  // On: shapes are stroked only, never filled.
  void SetOutlineOnly(bool on) { outline_only_ = on; }
  bool OutlineOnly() const { return outline_only_; }

private:
  std::uint8_t type_ = 0;
  bool outline_only_ = false;
};

// The canvas's font (no drawing operation uses it).
struct TGDIPlusFont {
  AnsiString Family = "Times New Roman";
  float Size = 20;
};

class TGDIPlusCanvas {
public:
  explicit TGDIPlusCanvas(TCanvas* canvas) : canvas_(canvas) {}
  TGDIPen Pen;
  TGDIBrush Brush;
  TGDIPlusFont Font;

  void MoveTo(float x, float y) { pos_ = {x, y}; }
  void LineTo(float x, float y);
  void Line(float x1, float y1, float x2, float y2);
  // Filled with the current brush (alternate rule) unless outline-only,
  // then outlined with the pen.
  void Polygon(const FloatPoint* pts, int n);
  void FillPolygon(const FloatPoint* pts, int n, gdiplus::FillMode mode);
  // The pie of the ellipse in the box (corners in any order), angles
  // clockwise on screen (as the 2-D library counts them): filled unless
  // outline-only, then its arc with the pen (the radii are not drawn).
  void Pie(float x1, float y1, float x2, float y2, float start, float sweep);

private:
  TCanvas* canvas_;
  FloatPoint pos_;
};

}  // namespace lenssim
