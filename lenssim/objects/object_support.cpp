#include "lenssim/objects/object_support.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/win/locale.h"

namespace lenssim {

RowWriter::RowWriter(World& w, const AnsiString& caption) : w_(w), g_(w.PropertiesForm().ShowProperTiesList) {
  g_.Clear();
  w.PropertiesForm().Caption = caption;
}

void RowWriter::text(const AnsiString& key, const AnsiString& value) { g_.InsertRow(key, value); }

void RowWriter::read_only(const AnsiString& key, const AnsiString& value) {
  g_.InsertRow(key, value);
  g_.ItemProps(key)->ReadOnly = true;
}

void RowWriter::colour(const AnsiString& key, TColor value) { picked(key, IntToStr(int(value))); }

void RowWriter::picked(const AnsiString& key, const AnsiString& value) {
  g_.InsertRow(key, value);
  ItemProp* p = g_.ItemProps(key);
  p->Style = EditStyle::Ellipsis;
  p->ReadOnly = true;
}

void RowWriter::yes_no(const AnsiString& key, bool value) {
  g_.InsertRow(key, YesNoText(value));
  ItemProp* p = g_.ItemProps(key);
  p->Style = EditStyle::PickList;
  p->ReadOnly = true;
  p->PickList = {Translate(55, "是"), Translate(56, "否")};
}

void RowWriter::ellipsis_text(const AnsiString& key, const AnsiString& value) {
  g_.InsertRow(key, value);
  g_.ItemProps(key)->Style = EditStyle::Ellipsis;
}

int RowWriter::show() { return w_.PropertiesForm().ShowModal(); }

bool RowReader::unchanged(const AnsiString& key) const {
  const PropertyRow* r = g_.Find(key);
  return r && r->Value == r->Shown;
}

namespace {
// What a row may hold: well inside what a document stores and reads back
// (the reader refuses stored numbers beyond MAX_STORED_FLOAT), so a value
// the dialog takes, moved to the page's axes or scaled by a zoom, still
// opens again. A float holds every such number.
constexpr double MAX_ROW_VALUE = MAX_STORED_FLOAT / 10;
}  // namespace

bool RowReader::integer(const AnsiString& key, int& out) const {
  int v = 0;
  if (!TryStrToInt(g_.Value(key), v) || std::abs(double(v)) > MAX_ROW_VALUE) return false;
  out = v;
  return true;
}

bool RowReader::coordinate(const AnsiString& key, int which, float& out) const {
  if (unchanged(key)) return true;
  int v = 0;
  if (!integer(key, v)) return false;
  out = float(AxisToScreen(w_, v, which));
  return true;
}

namespace {
// A number as the pupil types it: with the computer's decimal separator, or
// with a point wherever that separator is something else (the point is what
// the lessons and the pupils write).
bool typed_real(const AnsiString& text, double& v) {
  if (TryStrToFloat(text, v)) return true;
  if (DecimalSeparator() == '.') return false;
  DecimalSeparatorScope point('.');
  return TryStrToFloat(text, v);
}
}  // namespace

bool RowReader::real(const AnsiString& key, double& out) const {
  double v = 0;
  if (!typed_real(g_.Value(key), v) || !std::isfinite(v) || std::abs(v) > MAX_ROW_VALUE) return false;
  out = v;
  return true;
}

bool RowReader::colour(const AnsiString& key, std::int32_t& out) const {
  int v;
  if (!TryStrToInt(g_.Value(key), v)) {
    w_.Message(key + "=" + g_.Value(key) + Translate(115, ",不是有用的整数,请输入一个整数."));
    return false;
  }
  out = v;
  return true;
}

AnsiString AxisX(const World& w, float x) { return IntToStr(ScreenToAxis(w, int(x), 1)); }
AnsiString AxisY(const World& w, float y) { return IntToStr(ScreenToAxis(w, int(y), 2)); }
AnsiString Cut6(float v) {
  // Six characters of the decimal text, as long as the cut drops decimals
  // only. Cutting a whole number of seven digits (a ruler of 1999998 pixels
  // read 199999) or an exponent (0.0000123 read "1.23E-") would show another
  // value, so those show the value rounded to what the room allows instead.
  const AnsiString s = FloatToStr(double(v));
  if (s.Length() <= 6) return s;
  const std::string& t = s.str();
  if (t.find_first_of("Ee") != std::string::npos) return FloatToStrF(double(v), ffGeneral, 2, 0);
  const std::size_t point = t.find(DecimalSeparator());
  if (point != std::string::npos && point <= 6) return s.SubString(1, 6);
  return FloatToStrF(double(v), ffGeneral, 7, 0);
}
AnsiString Reading6(float v) {
  // Cutting a reading shows a wrong last digit: a ruler over 200 by 100
  // pixels (223.607) read 223.60, a ray rising at arctan 2 (63.435 degrees)
  // read 63.434.
  const AnsiString s = FloatToStr(double(v));
  if (s.Length() <= 6) return s;
  const std::string& t = s.str();
  if (t.find_first_of("Ee") != std::string::npos) return Cut6(v);
  const std::size_t point = t.find(DecimalSeparator());
  if (point == std::string::npos || point > 5) return Cut6(v);
  const double scale = std::pow(10.0, double(5 - point));
  return FloatToStr(std::round(double(v) * scale) / scale);
}
AnsiString General(double v) { return FloatToStr(v); }

void plain_line(TCanvas* c, FloatPoint a, FloatPoint b) {
  c->MoveTo(int(a.X), int(a.Y));
  c->LineTo(int(b.X), int(b.Y));
}

void line_via(TCanvas* c, TGDIPlusCanvas* g, FloatPoint a, FloatPoint b) {
  if (g) {
    g->MoveTo(a.X, a.Y);
    g->LineTo(b.X, b.Y);
  } else {
    plain_line(c, a, b);
  }
}

bool closed_outline_meets_rect(const FloatPoint* p, int n, int x1, int y1, int x2, int y2) {
  for (int i = 0; i < n; ++i)
    if (PointInBox(p[i], x1, y1, x2, y2)) return true;
  for (int i = 0; i < n; ++i)
    if (SegmentCrossesRect(p[i], p[(i + 1) % n], x1, y1, x2, y2)) return true;
  return false;
}

bool whole_move_offset(DrawObjectUnit& o, int mode, int x, int y, int& dx, int& dy) {
  if (mode == 2) return o.DragDelta(x, y, dx, dy);
  dx = x;
  dy = y;
  return true;
}

TGDIPlusCanvas MakeGdiCanvas(TCanvas* canvas, int width, TColor color) {
  TGDIPlusCanvas g(canvas);
  g.Pen.SetWidth(float(width));
  g.Pen.SetDefaultColor(false);
  g.Pen.SetColor(color);
  g.Brush.SetOutlineOnly(true);
  return g;
}

AnsiString check_extent(const FloatPoint* p, int n) {
  if (n <= 0) return AnsiString();
  float x0 = p[0].X, x1 = p[0].X, y0 = p[0].Y, y1 = p[0].Y;
  for (int i = 1; i < n; ++i) {
    x0 = std::min(x0, p[i].X);
    x1 = std::max(x1, p[i].X);
    y0 = std::min(y0, p[i].Y);
    y1 = std::max(y1, p[i].Y);
  }
  if (double(x1) - x0 > MAX_OBJECT_EXTENT || double(y1) - y0 > MAX_OBJECT_EXTENT) return "object too large";
  return AnsiString();
}

}  // namespace lenssim
