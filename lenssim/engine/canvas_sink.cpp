#include "lenssim/engine/trace_sink.h"

#include "lenssim/model/gdi_plus.h"

namespace lenssim {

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
  canvas_->MoveTo(int(l.a.X), int(l.a.Y));
  canvas_->LineTo(int(l.b.X), int(l.b.Y));
  pen->Mode = pmCopy;
  pen->Style = psSolid;
}

void CanvasSink::AngleText(FloatPoint centre, const AnsiString& text, TColor color) {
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
  canvas_->Pen->Color = color;
  canvas_->Pen->Width = pen_width;
  canvas_->Pen->Style = psSolid;
  canvas_->Pen->Mode = pmCopy;
  canvas_->Brush->Style = bsSolid;
  canvas_->Brush->Color = color;
  canvas_->Ellipse(int(at.X - 5), int(at.Y - 5), int(at.X + 5), int(at.Y + 5));
}

void CanvasSink::ImageLabel(FloatPoint top_left, const AnsiString& text, TColor color) {
  TFont* f = canvas_->Font;
  f->Name = "Arial";
  f->SetSize(8);
  f->Color = color;
  f->Style = TFontStyles();
  canvas_->Brush->Style = bsClear;
  canvas_->TextOut(int(top_left.X), int(top_left.Y), text);
}

}  // namespace lenssim
