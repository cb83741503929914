#pragma once
// What the scene classes share: property rows in and out, handle drawing,
// and point-list moves.
#include <memory>

#include "lenssim/model/draw_object_unit.h"
#include "lenssim/model/gdi_plus.h"
#include "lenssim/ports/ports.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {

// Filling the property grid: every row goes on top, so callers add rows
// bottom first.
class RowWriter {
public:
  explicit RowWriter(World& w, const AnsiString& caption);
  void text(const AnsiString& key, const AnsiString& value);
  void read_only(const AnsiString& key, const AnsiString& value);
  void colour(const AnsiString& key, TColor value);
  // A row only its ellipsis fills (a colour, a font), shown with this text.
  void picked(const AnsiString& key, const AnsiString& value);
  void yes_no(const AnsiString& key, bool value);
  void ellipsis_text(const AnsiString& key, const AnsiString& value);
  int show();

private:
  World& w_;
  PropertyList& g_;
};

// Reading the grid back, with the messages of failed rows.
class RowReader {
public:
  explicit RowReader(World& w) : w_(w), g_(w.PropertiesForm().ShowProperTiesList) {}
  AnsiString value(const AnsiString& key) const { return g_.Value(key); }
  // Whether the row still holds the text it was shown with.
  bool unchanged(const AnsiString& key) const;
  bool integer(const AnsiString& key, int& out) const;
  bool real(const AnsiString& key, double& out) const;
  // A position row in axis units (which: 1 for x, 2 for y). A row still as
  // shown keeps the part where it is: after 放大 or 缩小 it stands between
  // whole pixels, which the row shows rounded. False for a text that is no
  // integer, with `out` kept.
  bool coordinate(const AnsiString& key, int which, float& out) const;
  // A colour cell (filled by the colour editor): refused with a message when
  // it is not an integer, instead of raising a conversion error.
  bool colour(const AnsiString& key, std::int32_t& out) const;
  void message(const AnsiString& text) const { w_.Message(text); }
  World& world() const { return w_; }

private:
  World& w_;
  const PropertyList& g_;
};

// Texts of the grid.
AnsiString AxisX(const World& w, float x);
AnsiString AxisY(const World& w, float y);
// General text of the single-precision value, cut to six characters where
// that drops decimals only, else rounded to what the room allows.
AnsiString Cut6(float v);
// A measured value (a length, an angle, a focal length the program works
// out) in six characters, rounded to the last digit shown.
AnsiString Reading6(float v);
AnsiString General(double v);

inline void MovePoints(FloatPoint* p, int n, float dx, float dy) {
  for (int i = 0; i < n; ++i) p[i] = p[i].Plus(dx, dy);
}
// The largest width or height a scene object may span when a scene is read:
// beyond any canvas the program draws on (and the platform's region window),
// so that no stored object asks for an enormous drawing.
inline constexpr float MAX_OBJECT_EXTENT = 32768;
// Empty when the n points lie within MAX_OBJECT_EXTENT of each other both
// ways; otherwise the message.
AnsiString check_extent(const FloatPoint* p, int n);

inline void ScalePoints(FloatPoint* p, int n, float cx, float cy, float f) {
  for (int i = 0; i < n; ++i) p[i] = ScalePointAbout(p[i], {cx, cy}, f, f);
}

// A pixel line on the plain canvas (coordinates cut toward zero).
void plain_line(TCanvas* c, FloatPoint a, FloatPoint b);
// The same line on the smoothed canvas g, or on the plain one without it.
void line_via(TCanvas* c, TGDIPlusCanvas* g, FloatPoint a, FloatPoint b);

// Whether the rectangle holds a corner of the closed outline p[0..n-1] or
// crosses one of its sides.
bool closed_outline_meets_rect(const FloatPoint* p, int n, int x1, int y1, int x2, int y2);

// The offset of a whole-object move: a drag (mode 2) goes by the pointer's
// step since the last call and gives false when there is none; an offset
// move (mode 3) goes by (x, y).
bool whole_move_offset(DrawObjectUnit& o, int mode, int x, int y, int& dx, int& dy);

// A smoothed-drawing canvas set up as the classes use it.
TGDIPlusCanvas MakeGdiCanvas(TCanvas* canvas, int width, TColor color);

// Clone through the copy constructor of the class.
template <class T>
std::unique_ptr<DrawObjectUnit> CloneOf(const T& o) {
  return std::make_unique<T>(o);
}

}  // namespace lenssim

namespace lenssim {

// A bitmap owned by an object. Copies share the pixels, which are never
// changed in place: make() hands out a bitmap of this object's own, to be
// filled whole (a fresh one while a copy still shares the old). So the undo
// list's snapshots of a scene holding a photograph hold it once, not once per
// edit.
class OwnedPicture {
public:
  TBitmap* get() const { return bmp_.get(); }
  TBitmap& make() {
    if (!bmp_ || bmp_.use_count() > 1) bmp_ = std::make_shared<TBitmap>();
    return *bmp_;
  }
  void reset() { bmp_.reset(); }
  explicit operator bool() const { return bmp_ != nullptr; }

private:
  std::shared_ptr<TBitmap> bmp_;
};

}  // namespace lenssim
