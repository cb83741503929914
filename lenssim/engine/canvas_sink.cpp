#include "lenssim/engine/trace_sink.h"

#include <cmath>

#include "lenssim/model/gdi_plus.h"

namespace lenssim {

namespace {

// Clips the segment a-b to the rectangle (Liang-Barsky); false when nothing
// of it lies inside.
bool clip_segment(FloatPoint& a, FloatPoint& b, float l, float t, float r, float btm) {
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  float t0 = 0, t1 = 1;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {a.X - l, r - a.X, a.Y - t, btm - a.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const float u = q[i] / p[i];
    if (p[i] < 0) {
      if (u > t1) return false;
      if (u > t0) t0 = u;
    } else {
      if (u < t0) return false;
      if (u < t1) t1 = u;
    }
  }
  const FloatPoint a0 = a;
  a = {a0.X + t0 * dx, a0.Y + t0 * dy};
  b = {a0.X + t1 * dx, a0.Y + t1 * dy};
  return true;
}

// The canvas paints a line through its bounding box, so a long slanted line
// is drawn as a chain of short pieces; the pixels stay within a pixel of
// the single line.
void chain_line(TCanvas* c, FloatPoint a, FloatPoint b) {
  const double len = PointDistance(a, b);
  const int pieces = len > 64 ? int(len / 48) + 1 : 1;
  c->MoveTo(int(a.X), int(a.Y));
  for (int i = 1; i <= pieces; ++i) {
    const float t = float(i) / pieces;
    c->LineTo(int(a.X + (b.X - a.X) * t), int(a.Y + (b.Y - a.Y) * t));
  }
}

}  // namespace

void CanvasSink::Line(const TraceLine& l) {
  if (l.high_quality) {
    TGDIPlusCanvas g(canvas_);
    g.Pen.SetWidth(float(l.width));
    g.Pen.SetDefaultColor(false);
    g.Pen.SetColor(l.color);
    g.Brush.SetOutlineOnly(true);
    g.MoveTo(l.a.X, l.a.Y);
    g.LineTo(l.b.X, l.b.Y);
    return;
  }
  TPen* pen = canvas_->Pen;
  pen->Color = l.color;
  if (l.kind == TraceMark::ReverseLine) {
    pen->Width = 1;
    pen->Style = psDot;
    pen->Mode = pmCopy;
    canvas_->Brush->Style = bsClear;
  } else {
    pen->Width = l.width;
    pen->Style = psSolid;
    pen->Mode = l.merge ? pmMerge : pmCopy;
  }
  FloatPoint a = l.a, b = l.b;
  if (!std::isfinite(a.X) || !std::isfinite(a.Y) || !std::isfinite(b.X) || !std::isfinite(b.Y)) return;
  const TRect clip = canvas_->ClipRect();
  const float m = float(pen->Width + 2);
  if (!clip_segment(a, b, clip.Left - m, clip.Top - m, clip.Right + m, clip.Bottom + m)) return;
  chain_line(canvas_, a, b);
  pen->Mode = pmCopy;
  pen->Style = psSolid;
}

namespace {
// Marks far off the image are not drawn (their pixel positions would not
// even fit an int).
bool drawable(FloatPoint p) { return std::fabs(p.X) < 1e6f && std::fabs(p.Y) < 1e6f; }
}  // namespace

void CanvasSink::AngleText(FloatPoint centre, const AnsiString& text, TColor color) {
  if (!drawable(centre)) return;
  TFont* f = canvas_->Font;
  f->SetSize(10);
  f->Style = TFontStyles() << fsBold;
  f->Color = color;
  canvas_->Brush->Style = bsClear;
  const int w = canvas_->TextWidth(text), h = canvas_->TextHeight(text);
  canvas_->TextOut(int(centre.X) - w / 2, int(centre.Y) - h / 2, text);
  f->Style = TFontStyles();
}

void CanvasSink::ImagePoint(FloatPoint at, TColor color, int pen_width) {
  if (!drawable(at)) return;
  canvas_->Pen->Color = color;
  canvas_->Pen->Width = pen_width;
  canvas_->Pen->Style = psSolid;
  canvas_->Pen->Mode = pmCopy;
  canvas_->Brush->Style = bsSolid;
  canvas_->Brush->Color = color;
  canvas_->Ellipse(int(at.X - 5), int(at.Y - 5), int(at.X + 5), int(at.Y + 5));
}

void CanvasSink::ImageLabel(FloatPoint top_left, const AnsiString& text, TColor color) {
  if (!drawable(top_left)) return;
  TFont* f = canvas_->Font;
  f->Name = "Arial";
  f->SetSize(8);
  f->Color = color;
  f->Style = TFontStyles();
  canvas_->Brush->Style = bsClear;
  canvas_->TextOut(int(top_left.X), int(top_left.Y), text);
}

}  // namespace lenssim
