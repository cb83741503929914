#pragma once
// Colours, drawing tools, the canvas and the in-memory bitmap.
//
// Drawing follows GDI's pixel rules: integer pixels, no anti-aliasing,
// LineTo leaves out its last pixel, Rectangle/Ellipse leave out the right
// and bottom edge, Arc/Pie/Chord run counter-clockwise from the start radial
// to the end radial, pen modes and copy modes act on every pixel.
//
// API shape:
//  - owned sub-objects that live as long as their owner are public pointer
//    members: Bitmap->Canvas, Canvas->Pen, Canvas->Brush, Canvas->Font;
//  - plain values without side effects are public fields (Pen->Color ...);
//  - values whose change has side effects are methods (Bitmap->SetWidth()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"
#include "platform/win/large_block.h"

// ---------------------------------------------------------------- colours

inline constexpr TColor RGB(int r, int g, int b) { return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16)); }
inline constexpr int GetRValue(TColor c) { return c & 0xFF; }
inline constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

// System colours: the high byte is set and the low byte is the element.
inline constexpr TColor clSystemColor = TColor(0xFF000000u);
inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
// Not a colour: "no colour" and "the control's default".
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The plain 0x00BBGGRR value of a colour; system colours resolve to the fixed
// scheme of this platform, clNone to black and clDefault to the window colour.
TColor ColorToRGB(TColor c);

// ---------------------------------------------------------------- tools

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Binary raster operations of the pen (P = pen, D = destination).
enum TPenMode {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
enum TFontPitch { fpDefault, fpVariable, fpFixed };
enum TFillStyle { fsSurface, fsBorder };

// A set of font styles: TFontStyles() << fsBold << fsItalic.
class TFontStyles {
public:
  TFontStyles() = default;
  TFontStyles& operator<<(TFontStyle s) {
    bits_ |= 1u << s;
    return *this;
  }
  TFontStyles& operator>>(TFontStyle s) {
    bits_ &= ~(1u << s);
    return *this;
  }
  bool Contains(TFontStyle s) const { return (bits_ >> s) & 1u; }
  bool Empty() const { return bits_ == 0; }
  void Clear() { bits_ = 0; }
  friend bool operator==(const TFontStyles&, const TFontStyles&) = default;

private:
  unsigned bits_ = 0;
};

using TFontCharset = std::uint8_t;
inline constexpr TFontCharset ANSI_CHARSET = 0;
inline constexpr TFontCharset DEFAULT_CHARSET = 1;
inline constexpr TFontCharset SYMBOL_CHARSET = 2;
inline constexpr TFontCharset GB2312_CHARSET = 134;

class TPen {
public:
  TColor Color = clBlack;
  // Width > 1 with a dashed or dotted style draws solid, as GDI does.
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  void Assign(const TPen& o) { *this = o; }
};

class TBrush {
public:
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  void Assign(const TBrush& o) { *this = o; }
};

class TFont {
public:
  AnsiString Name = "MS Sans Serif";
  TColor Color = clWindowText;
  // Negative: character height in pixels (without internal leading);
  // positive: cell height in pixels. Size is in points at 96 pixels per inch.
  int Height = -11;
  TFontStyles Style;
  TFontCharset Charset = DEFAULT_CHARSET;
  TFontPitch Pitch = fpDefault;
  // Direction of the text line in tenths of a degree, counter-clockwise.
  int Orientation = 0;

  int Size() const;
  void SetSize(int points);
  void Assign(const TFont& o) { *this = o; }
};

// ---------------------------------------------------------------- raster operations

// Ternary raster operations (source, pattern = brush, destination), as GDI
// numbers them; used by TCanvas::CopyMode, BitBlt and StretchBlt.
using TCopyMode = std::uint32_t;
inline constexpr TCopyMode cmBlackness = 0x00000042;
inline constexpr TCopyMode cmDstInvert = 0x00550009;
inline constexpr TCopyMode cmMergeCopy = 0x00C000CA;
inline constexpr TCopyMode cmMergePaint = 0x00BB0226;
inline constexpr TCopyMode cmNotSrcCopy = 0x00330008;
inline constexpr TCopyMode cmNotSrcErase = 0x001100A6;
inline constexpr TCopyMode cmPatCopy = 0x00F00021;
inline constexpr TCopyMode cmPatInvert = 0x005A0049;
inline constexpr TCopyMode cmPatPaint = 0x00FB0A09;
inline constexpr TCopyMode cmSrcAnd = 0x008800C6;
inline constexpr TCopyMode cmSrcCopy = 0x00CC0020;
inline constexpr TCopyMode cmSrcErase = 0x00440328;
inline constexpr TCopyMode cmSrcInvert = 0x00660046;
inline constexpr TCopyMode cmSrcPaint = 0x00EE0086;
inline constexpr TCopyMode cmWhiteness = 0x00FF0062;

// Background mode of text, dashed pens and hatched brushes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
// Polygon fill modes.
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

class TCanvas;
class TBitmap;
class TStream;
class CanvasRecorder;  // vcl/canvas_record.h
namespace bmp_codec {
struct Decoded;
}
// A bitmap's pixels, top-down rows of 0xAARRGGBB (the memory is taken as
// platform/win/large_block.h says).
using PixelBuffer = std::vector<std::uint32_t, FilledBufferAllocator<std::uint32_t>>;
// A device context is the canvas itself.
using HDC = TCanvas*;

// ---------------------------------------------------------------- graphics

// Anything that can be drawn on a canvas: bitmaps, JPEG and GIF images.
class TGraphic : public TObject {
public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // The pixels to draw; null when empty.
  virtual const TBitmap* PixelSource() const = 0;
  virtual void LoadFromFile(const AnsiString& path) = 0;
  virtual void SaveToFile(const AnsiString& path) const = 0;
};

// ---------------------------------------------------------------- canvas

// Drawing surface on a TBitmap. Created by the bitmap it draws on
// (Bitmap->Canvas); never owns the bitmap.
class TCanvas : public TObject {
public:
  explicit TCanvas(TBitmap* target);
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen* const Pen;
  TBrush* const Brush;
  TFont* const Font;
  // The device context for the GDI calls (BitBlt(Canvas->Handle, ...)).
  HDC const Handle;
  // Raster operation of Draw, StretchDraw and CopyRect.
  TCopyMode CopyMode = cmSrcCopy;
  // Called after every drawing operation, so that a control can repaint.
  TNotifyEvent OnChange;
  // Told of every drawing call before it paints (a metafile canvas records
  // through it); null for a plain canvas.
  CanvasRecorder* Recorder = nullptr;

  TBitmap* Target() const { return target_; }
  // The drawable area: the whole bitmap, or the part of it the selected
  // clip rectangle leaves (SelectClipRgn). Every drawing call stays inside.
  TRect ClipRect() const;
  void SetClipRect(const TRect& r);
  void ClearClipRect() { clipped_ = false; }

  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }
  void MoveTo(int x, int y);
  // From PenPos to (x, y), leaving out (x, y); PenPos becomes (x, y).
  void LineTo(int x, int y);
  // Lines through the points; PenPos is left unchanged.
  void Polyline(const TPoint* pts, int count);
  void Polyline(const std::vector<TPoint>& pts) { Polyline(pts.data(), int(pts.size())); }
  // Cubic Bezier segments: 1 + 3n points.
  void PolyBezier(const TPoint* pts, int count);
  void PolyBezier(const std::vector<TPoint>& pts) { PolyBezier(pts.data(), int(pts.size())); }
  // Closed polygon filled with the brush (alternate rule unless the fill
  // mode was set to WINDING) and outlined with the pen.
  void Polygon(const TPoint* pts, int count);
  void Polygon(const std::vector<TPoint>& pts) { Polygon(pts.data(), int(pts.size())); }

  // Shapes in the box (x1, y1)-(x2, y2), right and bottom edge excluded.
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cornerW, int cornerH);
  // Elliptic arc of the box, counter-clockwise from the radial through
  // (x3, y3) to the radial through (x4, y4); equal radials give the whole
  // ellipse. Pie adds the two radii and fills; Chord closes with the chord.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  // Brush only (no pen), right and bottom edge excluded.
  void FillRect(const TRect& r);
  // One-pixel frame in the brush colour.
  void FrameRect(const TRect& r);
  // Fills with the brush from (x, y): fsBorder fills up to the colour,
  // fsSurface fills the connected area of that colour.
  void FloodFill(int x, int y, TColor color, TFillStyle style);

  // Pixels outside the bitmap read as -1 (CLR_INVALID) and ignore writes.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  // Canvas->Pixels[x][y] = c; TColor c = Canvas->Pixels[x][y].
  class PixelRef {
  public:
    PixelRef(TCanvas* c, int x, int y) : c_(c), x_(x), y_(y) {}
    operator TColor() const { return c_->Pixel(x_, y_); }
    PixelRef& operator=(TColor v) {
      c_->SetPixel(x_, y_, v);
      return *this;
    }
    PixelRef& operator=(const PixelRef& o) { return *this = TColor(o); }

  private:
    TCanvas* c_;
    int x_, y_;
  };
  class PixelColumn {
  public:
    PixelColumn(TCanvas* c, int x) : c_(c), x_(x) {}
    PixelRef operator[](int y) const { return PixelRef(c_, x_, y); }

  private:
    TCanvas* c_;
    int x_;
  };
  class PixelGrid {
  public:
    explicit PixelGrid(TCanvas* c) : c_(c) {}
    PixelColumn operator[](int x) const { return PixelColumn(c_, x); }

  private:
    TCanvas* c_;
  };
  const PixelGrid Pixels;

  // Text in Font with its top-left at (x, y) (rotated by Font->Orientation
  // about that point). The background is painted in the brush colour unless
  // the brush is bsClear or the background mode is TRANSPARENT.
  // PenPos moves to the end of the text, as with a GDI text cursor. As in
  // GDI, text ignores Pen->Mode.
  void TextOut(int x, int y, const AnsiString& text);
  // Text at (x, y), clipped to r; r is filled first when opaque.
  void TextRect(const TRect& r, int x, int y, const AnsiString& text);
  // The same for UTF-16 text (the wide-character GDI calls).
  void TextOutW(int x, int y, const std::u16string& text);
  int TextWidth(const AnsiString& text) const;
  int TextHeight(const AnsiString& text) const;
  TPoint TextExtent(const AnsiString& text) const;

  // Draws a graphic at (x, y); a bitmap with Transparent set leaves out its
  // transparent colour. Uses CopyMode for opaque graphics.
  void Draw(int x, int y, const TGraphic* g);
  void StretchDraw(const TRect& r, const TGraphic* g);
  // Only the part `part` of what Draw(x, y, g) paints (part in g's own
  // pixels), its transparent colour kept out as Draw keeps it out.
  void DrawPart(int x, int y, const TGraphic* g, const TRect& part);
  // Copies (and scales) source rectangle s of canvas src to d, with CopyMode.
  void CopyRect(const TRect& d, const TCanvas* src, const TRect& s);

  int BkMode() const { return bkMode_; }
  void SetBkMode(int mode) { bkMode_ = mode; }
  int PolyFillMode() const { return polyFillMode_; }
  void SetPolyFillMode(int mode) { polyFillMode_ = mode; }

  // Tells the listeners that the pixels changed (drawing calls do it).
  void Changed();

private:
  void DrawShape(int kind, int x1, int y1, int x2, int y2, int a, int b, TPoint p3, TPoint p4);
  static int R2Copy();

  TBitmap* target_;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  std::unique_ptr<TFont> font_;
  TPoint penPos_;
  int bkMode_ = OPAQUE;
  TRect clip_;
  bool clipped_ = false;
  int polyFillMode_ = ALTERNATE;
};

// ---------------------------------------------------------------- bitmap

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

// A picture of 32-bit pixels in memory, rows top-down. Each pixel is four
// bytes B, G, R, A (a little-endian 0xAARRGGBB word); the alpha byte is kept
// but ignored by drawing, which writes 0 there as GDI does. PixelFormat is
// only remembered (it selects the depth SaveToFile writes).
class TBitmap : public TGraphic {
public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  TCanvas* const Canvas;
  // Called after the size or the whole picture changed and after drawing.
  TNotifyEvent OnChange;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Resizing keeps the pixels that stay inside; new pixels are white.
  void SetWidth(int w) { SetSize(w, height_); }
  void SetHeight(int h) { SetSize(width_, h); }
  void SetSize(int w, int h);
  // The memory of the pixels this bitmap will take at that size, taken and
  // brought in on a thread of its own while the program does other work (a
  // window's picture sized and drawn in its first paint, whose memory the
  // system would zero page by page as the paint first wrote it). Only a
  // head start: the size is set by SetSize, and a size never set costs the
  // memory until another is asked for.
  void PrepareSize(int w, int h) const;

  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat f) { pixelFormat_ = f; }

  // Row y (0 = top): Width() pixels of 4 bytes B, G, R, A. Rows are not
  // guaranteed to be adjacent; ask for each row. Out of range: ERangeError.
  std::uint8_t* ScanLine(int y);
  const std::uint8_t* ScanLine(int y) const;
  // The same rows as 32-bit words 0xAARRGGBB.
  std::uint32_t* Row(int y) { return reinterpret_cast<std::uint32_t*>(ScanLine(y)); }
  const std::uint32_t* Row(int y) const { return reinterpret_cast<const std::uint32_t*>(ScanLine(y)); }

  // When Transparent is on, Draw leaves out the pixels of TransparentColor:
  // the bottom-left pixel in tmAuto mode, the colour set in tmFixed mode
  // (setting a colour switches to tmFixed).
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool on) { transparent_ = on; }
  TColor TransparentColor() const;
  void SetTransparentColor(TColor c);
  TTransparentMode TransparentMode() const { return transparentMode_; }
  void SetTransparentMode(TTransparentMode m) { transparentMode_ = m; }

  // Copies size, pixels, pixel format and transparency; null empties.
  void Assign(const TBitmap* src);
  void Assign(const TGraphic* src);
  // Empty (0 x 0).
  void Clear() { SetSize(0, 0); }

  // BMP files: reads 1, 4, 8, 24 and 32-bit pictures (bottom-up or top-down,
  // uncompressed or with bit-field masks); writes 24 bits, 32 when
  // PixelFormat is pf32bit. Damaged data raises EInvalidGraphic, a missing
  // file EFOpenError; the bitmap is unchanged after a failure.
  void LoadFromFile(const AnsiString& path) override;
  void SaveToFile(const AnsiString& path) const override;
  void LoadFromBytes(const std::uint8_t* data, std::size_t size);
  void LoadFromBytes(const std::vector<std::uint8_t>& data) { LoadFromBytes(data.data(), data.size()); }
  std::vector<std::uint8_t> SaveToBytes() const;
  // A BMP file image at the stream's position (as embedded in documents).
  // Exactly the picture's bytes are read: file header, info header, colour
  // table (and bit-field masks), then the pixel bytes the info header
  // sizes, so that what follows the picture can be read next. Damage or an
  // early end raises EInvalidGraphic.
  void LoadFromStream(TStream& s);
  void LoadFromStream(TStream* s) { LoadFromStream(*s); }
  // Writes the BMP file image (as SaveToFile) at the stream's position.
  void SaveToStream(TStream& s) const;
  void SaveToStream(TStream* s) const { SaveToStream(*s); }

  const TBitmap* PixelSource() const override { return Empty() ? nullptr : this; }
  void Changed();
  // Every pixel `pixel`, as a solid brush filling the whole bitmap in copy
  // mode leaves it (the caller tells of the change).
  void FillWhole(std::uint32_t pixel);
  // A bitmap sized afresh (white) or then filled whole keeps its colour
  // without writing it; each row is written when it is first asked for, even
  // to be read. So a picture that is filled and then drawn on is written
  // once, and only where it is drawn on; the rest is shown as its colour.
  // Uniform: no row written yet, the whole bitmap that colour.
  bool Uniform(std::uint32_t* pixel = nullptr) const;
  // Row y not written yet: every pixel of it is the colour.
  bool RowUnwritten(int y, std::uint32_t* pixel = nullptr) const;
  // Takes the pixels a codec decoded, without copying them.
  void TakeDecoded(bmp_codec::Decoded&& d);

private:
  // Every row unwritten, of the colour.
  void StartUnwritten(std::uint32_t pixel);
  bool Unwritten() const { return !written_.empty(); }
  void WriteOutRow(int y) const;
  void WriteOutAll() const;
  // Every row holds its pixels.
  void AllWritten() const;
  // Size and pixels of `src`, its unwritten rows' colour kept while none is written.
  void CopyPixels(const TBitmap& src);

  int width_ = 0;
  int height_ = 0;
  // While `written_` has a flag for each row, the rows not written are
  // `unwritten_pixel_` throughout; the memory of the pixels, once taken, is
  // not touched there. Empty once every row holds its pixels.
  mutable PixelBuffer pixels_;
  mutable std::vector<bool> written_;
  mutable int written_count_ = 0;
  std::uint32_t unwritten_pixel_ = 0;
  TPixelFormat pixelFormat_ = pfDevice;
  bool transparent_ = false;
  TTransparentMode transparentMode_ = tmAuto;
  TColor transparentColor_ = clDefault;
  std::unique_ptr<TCanvas> canvas_;
};

// Pixel word <-> colour.
inline constexpr std::uint32_t ColorToPixel(TColor c) {
  return std::uint32_t(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}
inline constexpr TColor PixelToColor(std::uint32_t p) {
  return TColor(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}
