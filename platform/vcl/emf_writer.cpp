/*
 * Turns a recorded picture into the bytes of an enhanced metafile and can save them to disk.
 * Writer goes through the recorded calls in order; for each it first emits the modes, pen, brush
 * or font that differ from what the output already has in force, then the drawing record itself.
 * It therefore mirrors the state a player would have at that point, and that mirror must change
 * together with each state record written. The header goes out first as a placeholder and is
 * overwritten at the end, when the byte and record counts are known.
 */
#include "platform/vcl/emf_writer.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/metafile.h"

namespace {

// ---- record layouts: byte offsets of the fields, from the record's start.
// Every record starts with its type and its size in bytes.
constexpr std::size_t TYPE = 0, SIZE = 4, BODY = 8;
// Offsets are built as chains, each from the field before it, and the asserts pin them to absolute
// numbers. A field added or resized by mistake then stops the build instead of shifting the rest
// of the record.
static_assert(SIZE == TYPE + 4 && BODY == SIZE + 4);

namespace header {
constexpr std::size_t BOUNDS = BODY, FRAME = BOUNDS + 16, SIGNATURE = FRAME + 16, VERSION = SIGNATURE + 4,
                      BYTES = VERSION + 4, RECORDS = BYTES + 4, HANDLES = RECORDS + 4, RESERVED = HANDLES + 2,
                      N_DESCRIPTION = RESERVED + 2, OFF_DESCRIPTION = N_DESCRIPTION + 4,
                      N_PAL_ENTRIES = OFF_DESCRIPTION + 4, DEVICE = N_PAL_ENTRIES + 4, MILLIMETERS = DEVICE + 8,
                      CB_PIXEL_FORMAT = MILLIMETERS + 8, OFF_PIXEL_FORMAT = CB_PIXEL_FORMAT + 4,
                      OPENGL = OFF_PIXEL_FORMAT + 4, MICROMETERS = OPENGL + 4, END = MICROMETERS + 8;
static_assert(BOUNDS == 8 && FRAME == 24 && SIGNATURE == 40 && VERSION == 44 && BYTES == 48 && RECORDS == 52);
static_assert(HANDLES == 56 && RESERVED == 58 && N_DESCRIPTION == 60 && OFF_DESCRIPTION == 64);
static_assert(N_PAL_ENTRIES == 68 && DEVICE == 72 && MILLIMETERS == 80 && CB_PIXEL_FORMAT == 88);
static_assert(OFF_PIXEL_FORMAT == 92 && OPENGL == 96 && MICROMETERS == 100 && END == emf::HEADER_SIZE);
}  // namespace header

namespace eof {
constexpr std::size_t N_PAL_ENTRIES = BODY, OFF_PAL_ENTRIES = N_PAL_ENTRIES + 4, SIZE_LAST = OFF_PAL_ENTRIES + 4,
                      END = SIZE_LAST + 4;
static_assert(N_PAL_ENTRIES == 8 && OFF_PAL_ENTRIES == 12 && SIZE_LAST == 16 && END == emf::EOF_SIZE);
}  // namespace eof

// SETBKMODE, SETPOLYFILLMODE, SETTEXTALIGN, SETTEXTCOLOR, SETBKCOLOR,
// SELECTOBJECT, DELETEOBJECT: one 32-bit value.
namespace one_value {
constexpr std::size_t VALUE = BODY, END = VALUE + 4;
static_assert(VALUE == 8 && END == 12);
}  // namespace one_value

// MOVETOEX, LINETO: a point.
namespace point {
constexpr std::size_t X = BODY, Y = X + 4, END = Y + 4;
static_assert(X == 8 && Y == 12 && END == 16);
}  // namespace point

// RECTANGLE, ELLIPSE: a box.
namespace box {
constexpr std::size_t BOX = BODY, END = BOX + 16;
static_assert(BOX == 8 && END == 24);
}  // namespace box

// POLYLINE, POLYGON: bounds, count, then count 32-bit points.
namespace poly {
// The record has no fixed end: its size is 28 + 8 * count, so three points take 52 bytes.
constexpr std::size_t BOUNDS = BODY, COUNT = BOUNDS + 16, POINTS = COUNT + 4, POINT_SIZE = 8;
static_assert(BOUNDS == 8 && COUNT == 24 && POINTS == 28 && POINT_SIZE == 8);
}  // namespace poly

namespace pen {
constexpr std::size_t HANDLE = BODY, STYLE = HANDLE + 4, WIDTH_X = STYLE + 4, WIDTH_Y = WIDTH_X + 4,
                      COLOUR = WIDTH_Y + 4, END = COLOUR + 4;
static_assert(HANDLE == 8 && STYLE == 12 && WIDTH_X == 16 && WIDTH_Y == 20 && COLOUR == 24 && END == 28);
}  // namespace pen

namespace brush {
constexpr std::size_t HANDLE = BODY, STYLE = HANDLE + 4, COLOUR = STYLE + 4, HATCH = COLOUR + 4, END = HATCH + 4;
static_assert(HANDLE == 8 && STYLE == 12 && COLOUR == 16 && HATCH == 20 && END == 24);
}  // namespace brush

// EXTCREATEFONTINDIRECTW with a plain 92-byte logical font.
namespace font {
constexpr std::size_t HANDLE = BODY, HEIGHT = HANDLE + 4, WIDTH = HEIGHT + 4, ESCAPEMENT = WIDTH + 4,
                      ORIENTATION = ESCAPEMENT + 4, WEIGHT = ORIENTATION + 4, ITALIC = WEIGHT + 4,
                      UNDERLINE = ITALIC + 1, STRIKE_OUT = UNDERLINE + 1, CHARSET = STRIKE_OUT + 1,
                      OUT_PRECISION = CHARSET + 1, CLIP_PRECISION = OUT_PRECISION + 1, QUALITY = CLIP_PRECISION + 1,
                      PITCH_AND_FAMILY = QUALITY + 1, FACE_NAME = PITCH_AND_FAMILY + 1, FACE_CHARS = 32,
                      END = FACE_NAME + 2 * FACE_CHARS;
static_assert(HANDLE == 8 && HEIGHT == 12 && WIDTH == 16 && ESCAPEMENT == 20 && ORIENTATION == 24);
static_assert(WEIGHT == 28 && ITALIC == 32 && UNDERLINE == 33 && STRIKE_OUT == 34 && CHARSET == 35);
static_assert(OUT_PRECISION == 36 && CLIP_PRECISION == 37 && QUALITY == 38 && PITCH_AND_FAMILY == 39);
static_assert(FACE_NAME == 40 && END == 104 && END - HEIGHT == 92);
}  // namespace font

// EXTTEXTOUTW: bounds, graphics mode, scales, then the text object; the
// UTF-16 characters and their advances follow.
namespace text {
constexpr std::size_t BOUNDS = BODY, GRAPHICS_MODE = BOUNDS + 16, X_SCALE = GRAPHICS_MODE + 4, Y_SCALE = X_SCALE + 4,
                      REFERENCE = Y_SCALE + 4, CHARS = REFERENCE + 8, OFF_STRING = CHARS + 4, OPTIONS = OFF_STRING + 4,
                      RECTANGLE = OPTIONS + 4, OFF_DX = RECTANGLE + 16, END = OFF_DX + 4;
static_assert(BOUNDS == 8 && GRAPHICS_MODE == 24 && X_SCALE == 28 && Y_SCALE == 32 && REFERENCE == 36);
static_assert(CHARS == 44 && OFF_STRING == 48 && OPTIONS == 52 && RECTANGLE == 56 && OFF_DX == 72 && END == 76);
}  // namespace text

// Stock objects, selected while an own object is deleted.
constexpr std::uint32_t STOCK = 0x80000000u, NULL_BRUSH = STOCK | 5, BLACK_PEN = STOCK | 7, NULL_PEN = STOCK | 8,
                        SYSTEM_FONT = STOCK | 13;
// Object table slots of the pen, the brush and the font (0 is reserved).
constexpr std::uint32_t PEN_SLOT = 1, BRUSH_SLOT = 2, FONT_SLOT = 3, HANDLE_COUNT = 4;

// Reference device: 96 pixels per inch.
constexpr int DEVICE_W = 1920, DEVICE_H = 1080;
// The size in micrometres that goes with the pixels above: 1920 / 96 = 20 inches * 25.4 mm = 508
// mm, and 1080 / 96 = 11.25 inches = 285.75 mm. Change both lines together, or the scale of the
// header's device fields no longer is 96 pixels per inch.
constexpr int MICRONS_W = 508000, MICRONS_H = 285750;

// One record being filled at fixed offsets.
class Record {
public:
  // All bytes start at zero, so fields a caller leaves out, and padding, are written as zero. The
  // size is taken as given; callers must pass a multiple of four.
  Record(std::uint32_t type, std::size_t size) : bytes_(size, 0) {
    u32(TYPE, type);
    u32(SIZE, static_cast<std::uint32_t>(size));
  }
  // The other setters end up here, and at() throws on an offset outside the record, so a wrong
  // layout cannot write past the buffer.
  void u8(std::size_t at, std::uint8_t v) { bytes_.at(at) = v; }
  void u16(std::size_t at, std::uint16_t v) {
    u8(at, static_cast<std::uint8_t>(v & 0xFF));
    u8(at + 1, static_cast<std::uint8_t>(v >> 8));
  }
  // Splits the value by shifts, lowest byte first, which gives little-endian output whatever the
  // host's byte order.
  void u32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(at + static_cast<std::size_t>(i), static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::size_t at, int v) { u32(at, static_cast<std::uint32_t>(v)); }
  void rect(std::size_t at, int l, int t, int r, int b) {
    i32(at, l);
    i32(at + 4, t);
    i32(at + 8, r);
    i32(at + 12, b);
  }
  // Stores the bit pattern of the float, not its value converted to an integer.
  void f32(std::size_t at, float v) {
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    u32(at, bits);
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
  std::vector<std::uint8_t> bytes_;
};

// The mask clears the top byte, leaving the three colour bytes that the file's colour fields hold.
std::uint32_t colour_ref(TColor c) { return static_cast<std::uint32_t>(ColorToRGB(c)) & 0xFFFFFFu; }

// The numbers are the file format's pen styles. They are spelled out so that the order of the enum
// does not matter; a value outside the enum is written as solid.
std::uint32_t pen_style(TPenStyle s) {
  switch (s) {
    case psSolid: return 0;
    case psDash: return 1;
    case psDot: return 2;
    case psDashDot: return 3;
    case psDashDotDot: return 4;
    case psClear: return 5;
    case psInsideFrame: return 6;
  }
  return 0;
}

// Style and hatch of a logical brush.
void brush_style(TBrushStyle s, std::uint32_t& style, std::uint32_t& hatch) {
  hatch = 0;
  switch (s) {
    // Solid and clear return at once with their own style. The hatched styles leave the switch by
    // break and share style 2 below, differing only in the hatch number.
    case bsSolid: style = 0; return;
    case bsClear: style = 1; return;
    case bsHorizontal: hatch = 0; break;
    case bsVertical: hatch = 1; break;
    case bsFDiagonal: hatch = 2; break;
    case bsBDiagonal: hatch = 3; break;
    case bsCross: hatch = 4; break;
    case bsDiagCross: hatch = 5; break;
  }
  style = 2;
}

bool same_pen(const TPen& a, const TPen& b) { return a.Color == b.Color && a.Width == b.Width && a.Style == b.Style; }
bool same_brush(const TBrush& a, const TBrush& b) { return a.Color == b.Color && a.Style == b.Style; }
// The colour is left out on purpose: it is not part of the font record but goes out as
// SETTEXTCOLOR with each text call. A change of colour alone thus creates no new font.
bool same_font(const TFont& a, const TFont& b) {
  return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Charset == b.Charset &&
         a.Orientation == b.Orientation;
}

// Builds one file in out_. The members after the buffer mirror the player's object table and
// modes, so an instance serves one picture: write once, then take.
class Writer {
public:
  // At least one pixel each way, so that an empty picture still gets header bounds of 0 to 0 and
  // not 0 to -1.
  Writer(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

  void write(const TMetafile& m) {
    // Goes through add so that the space is reserved and the header is counted among the records;
    // finish_header later replaces the bytes without counting again.
    add(Record(emf::HEADER, emf::HEADER_SIZE));  // filled in at the end
    Record align(emf::SETTEXTALIGN, one_value::END);
    align.u32(one_value::VALUE, 0);  // top left, no current position
    add(align);
    for (const TMetafile::Record& r : m.Records()) draw(r);
    Record end(emf::EOF_RECORD, eof::END);
    end.u32(eof::SIZE_LAST, static_cast<std::uint32_t>(eof::END));
    add(end);
    finish_header();
  }

  // Moves the buffer out, so it is called once, after write.
  std::vector<std::uint8_t> take() { return std::move(out_); }

private:
  // The one place that appends records. Bytes put into out_ by another way would make the header's
  // record count wrong.
  void add(const Record& r) {
    out_.insert(out_.end(), r.bytes().begin(), r.bytes().end());
    ++records_;
  }

  void value(std::uint32_t type, std::uint32_t v) {
    Record r(type, one_value::END);
    r.u32(one_value::VALUE, v);
    add(r);
  }

  // Replaces the object in `slot`: the stock object goes in while the old one
  // is deleted, then the new one is selected.
  void replace(std::uint32_t slot, std::uint32_t stock, bool had, const Record& create) {
    // On first use the slot is empty and there is nothing to delete. Later the stock object must
    // be selected first, since GDI does not delete an object that is still selected.
    if (had) {
      value(emf::SELECTOBJECT, stock);
      value(emf::DELETEOBJECT, slot);
    }
    add(create);
    value(emf::SELECTOBJECT, slot);
  }

  void use_pen(const TPen& p) {
    // The slot already holds this pen. If a fill has put the null pen in its place, selecting the
    // slot again is enough; otherwise nothing is written.
    if (pen_made_ && same_pen(p, pen_)) {
      if (null_pen_) value(emf::SELECTOBJECT, PEN_SLOT);
      null_pen_ = false;
      return;
    }
    Record r(emf::CREATEPEN, pen::END);
    r.u32(pen::HANDLE, PEN_SLOT);
    r.u32(pen::STYLE, pen_style(p.Style));
    // Widths of zero or less are written as one. WIDTH_Y stays zero because only the x part of a
    // logical pen's width counts.
    r.i32(pen::WIDTH_X, std::max(1, p.Width));
    r.u32(pen::COLOUR, colour_ref(p.Color));
    replace(PEN_SLOT, BLACK_PEN, pen_made_, r);
    pen_ = p;
    pen_made_ = true;
    null_pen_ = false;
  }

  // A fill without an outline (FillRect) draws with the stock null pen.
  void use_null_pen() {
    // The pen in PEN_SLOT is kept, only deselected, and pen_made_ stays true. A run of fills
    // writes one selection, and use_pen can return to the old pen without creating it anew.
    if (null_pen_) return;
    value(emf::SELECTOBJECT, NULL_PEN);
    null_pen_ = true;
  }

  void use_brush(const TBrush& b) {
    // Unlike the pen, the brush is not swapped for a stock one between calls, so an equal brush is
    // known to be still selected. A clear brush is also created in the slot, as style 1.
    if (has_brush_ && same_brush(b, brush_)) return;
    std::uint32_t style = 0, hatch = 0;
    brush_style(b.Style, style, hatch);
    Record r(emf::CREATEBRUSHINDIRECT, brush::END);
    r.u32(brush::HANDLE, BRUSH_SLOT);
    r.u32(brush::STYLE, style);
    r.u32(brush::COLOUR, colour_ref(b.Color));
    r.u32(brush::HATCH, hatch);
    replace(BRUSH_SLOT, NULL_BRUSH, has_brush_, r);
    brush_ = b;
    has_brush_ = true;
  }

  void use_font(const TFont& f) {
    if (has_font_ && same_font(f, font_)) return;
    Record r(emf::EXTCREATEFONTINDIRECTW, font::END);
    r.u32(font::HANDLE, FONT_SLOT);
    r.i32(font::HEIGHT, f.Height);
    // Both angles get the same value because the text is written in compatible graphics mode,
    // where they may not differ.
    r.i32(font::ESCAPEMENT, f.Orientation);
    r.i32(font::ORIENTATION, f.Orientation);
    r.i32(font::WEIGHT, f.Style.Contains(fsBold) ? 700 : 400);
    r.u8(font::ITALIC, f.Style.Contains(fsItalic) ? 1 : 0);
    r.u8(font::UNDERLINE, f.Style.Contains(fsUnderline) ? 1 : 0);
    r.u8(font::STRIKE_OUT, f.Style.Contains(fsStrikeOut) ? 1 : 0);
    r.u8(font::CHARSET, f.Charset);
    const QString face = QString::fromStdString(GbkToUtf8(f.Name));
    // At most 31 UTF-16 units are copied into the 32-unit field, so the zeros of the fresh record
    // end the name even when it is cut.
    const int n = std::min<int>(static_cast<int>(face.size()), static_cast<int>(font::FACE_CHARS) - 1);
    for (int i = 0; i < n; ++i) r.u16(font::FACE_NAME + 2 * static_cast<std::size_t>(i), face.at(i).unicode());
    replace(FONT_SLOT, SYSTEM_FONT, has_font_, r);
    font_ = f;
    has_font_ = true;
  }

  void use_modes(const TMetafile::Record& r) {
    // Runs ahead of every call, and writes a mode only when it differs from the one in force. It
    // also undoes the transparent mode a text call may have set: a following call recorded as
    // opaque writes SETBKMODE again.
    if (bk_mode_ != r.bk_mode) {
      value(emf::SETBKMODE, r.bk_mode == TRANSPARENT ? 1 : 2);
      bk_mode_ = r.bk_mode;
    }
    if (fill_mode_ != r.poly_fill_mode) {
      value(emf::SETPOLYFILLMODE, r.poly_fill_mode == WINDING ? 2 : 1);
      fill_mode_ = r.poly_fill_mode;
    }
  }

  void points_record(std::uint32_t type, const std::vector<TPoint>& pts) {
    // Needed before pts[0] is read below; an empty list writes no record.
    if (pts.empty()) return;
    Record r(type, poly::POINTS + poly::POINT_SIZE * pts.size());
    // The bounds start from the first point and grow to take in the others, with both ends
    // included. Points (3,5) and (10,2) give 3, 2, 10, 5.
    int l = pts[0].x, t = pts[0].y, rt = l, b = t;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      l = std::min(l, pts[i].x);
      t = std::min(t, pts[i].y);
      rt = std::max(rt, pts[i].x);
      b = std::max(b, pts[i].y);
      r.i32(poly::POINTS + poly::POINT_SIZE * i, pts[i].x);
      r.i32(poly::POINTS + poly::POINT_SIZE * i + 4, pts[i].y);
    }
    r.rect(poly::BOUNDS, l, t, rt, b);
    r.u32(poly::COUNT, static_cast<std::uint32_t>(pts.size()));
    add(r);
  }

  void box_record(std::uint32_t type, const TRect& b) {
    Record r(type, box::END);
    r.rect(box::BOX, b.Left, b.Top, b.Right, b.Bottom);
    add(r);
  }

  void text_record(const TMetafile::Record& m) {
    const CanvasCall& k = m.call;
    // The first point is the text's anchor, so a call without one cannot be placed and is skipped.
    if (k.points.empty() || k.text.IsEmpty()) return;
    const QString s = QString::fromStdString(GbkToUtf8(k.text));
    // Counts UTF-16 units, not GBK bytes; the character count, the string and the advances in the
    // record all go by this number.
    const std::size_t n = static_cast<std::size_t>(s.size());
    // The advances come from the platform's own text engine, in the font.
    TBitmap scratch(1, 1);
    scratch.Canvas->Font->Assign(m.font);
    std::vector<int> dx(n, 0);
    int before = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // Measures the growing prefix instead of single characters, so the advances add up to the
      // width of the whole run. Prefix widths of 7 and 15 give advances 7 and 8. If a prefix comes
      // out narrower than the one before, its advance is held at zero.
      const int upto = scratch.Canvas->TextWidth(Utf8ToGbk(s.left(static_cast<int>(i + 1)).toStdString()));
      dx[i] = std::max(0, upto - before);
      before = upto;
    }
    const int w = before, h = scratch.Canvas->TextHeight(k.text);
    // The string is padded to a multiple of four so that the advances after it are aligned. Three
    // characters take 6 bytes, padded to 8: the advances start at 76 + 8 = 84 and the record is 84
    // + 12 = 96 bytes long.
    const std::size_t string_at = text::END, string_bytes = (2 * n + 3) / 4 * 4;
    const std::size_t dx_at = string_at + string_bytes;
    Record r(emf::EXTTEXTOUTW, dx_at + 4 * n);
    const int x = k.points[0].x, y = k.points[0].y;
    r.rect(text::BOUNDS, x, y, x + w, y + h);
    r.u32(text::GRAPHICS_MODE, 1);  // compatible
    r.f32(text::X_SCALE, 0.0f);
    r.f32(text::Y_SCALE, 0.0f);
    r.i32(text::REFERENCE, x);
    r.i32(text::REFERENCE + 4, y);
    r.u32(text::CHARS, static_cast<std::uint32_t>(n));
    r.u32(text::OFF_STRING, static_cast<std::uint32_t>(string_at));
    r.u32(text::OPTIONS, 0);
    // An empty rectangle, right and bottom lying before left and top; with options 0 the text is
    // neither clipped to it nor backed by it.
    r.rect(text::RECTANGLE, 0, 0, -1, -1);
    r.u32(text::OFF_DX, static_cast<std::uint32_t>(dx_at));
    for (std::size_t i = 0; i < n; ++i) r.u16(string_at + 2 * i, s.at(static_cast<int>(i)).unicode());
    for (std::size_t i = 0; i < n; ++i) r.i32(dx_at + 4 * i, dx[i]);
    add(r);
  }

  void draw(const TMetafile::Record& m) {
    const CanvasCall& k = m.call;
    // Comes before the switch because the text case compares bk_mode_ with the state this leaves
    // behind.
    use_modes(m);
    switch (k.kind) {
      case CanvasCall::Line:
        // Both ends are read by index below, so any other number of points writes no line.
        if (k.points.size() != 2) return;
        use_pen(m.pen);
        {
          // A line takes two records: the first sets the current position, the second draws from
          // there. Nothing may come between them that moves the position.
          Record a(emf::MOVETOEX, point::END);
          a.i32(point::X, k.points[0].x);
          a.i32(point::Y, k.points[0].y);
          add(a);
          Record b(emf::LINETO, point::END);
          b.i32(point::X, k.points[1].x);
          b.i32(point::Y, k.points[1].y);
          add(b);
        }
        return;
      case CanvasCall::Polyline:
        use_pen(m.pen);
        points_record(emf::POLYLINE, k.points);
        return;
      case CanvasCall::Polygon:
        use_pen(m.pen);
        use_brush(m.brush);
        points_record(emf::POLYGON, k.points);
        return;
      case CanvasCall::Rectangle:
        use_pen(m.pen);
        use_brush(m.brush);
        box_record(emf::RECTANGLE, k.box);
        return;
      case CanvasCall::Ellipse:
        use_pen(m.pen);
        use_brush(m.brush);
        box_record(emf::ELLIPSE, k.box);
        return;
      case CanvasCall::FillRect: {
        // Without a pen a rectangle's fill stops one short on the right and
        // at the bottom, so the box grows by one there.
        use_null_pen();
        use_brush(m.brush);
        const TRect& b = k.box;
        // A box from 0 to 10 is written as 0 to 11, and the fill then covers pixels 0 to 9.
        box_record(emf::RECTANGLE, TRect{b.Left, b.Top, b.Right + 1, b.Bottom + 1});
        return;
      }
      case CanvasCall::Text:
        use_font(m.font);
        // Both colours are written for every text call, with no check for a change. The brush's
        // colour serves as the text background, which shows in opaque mode only.
        value(emf::SETTEXTCOLOR, colour_ref(m.font.Color));
        value(emf::SETBKCOLOR, colour_ref(m.brush.Color));
        // A clear brush means no background behind the text, even if the call was recorded as
        // opaque. bk_mode_ is set along with the record so that use_modes sees the difference at
        // the next call.
        if (m.brush.Style == bsClear && bk_mode_ != TRANSPARENT) {
          value(emf::SETBKMODE, 1);
          bk_mode_ = TRANSPARENT;
        }
        text_record(m);
        return;
    }
  }

  // Must run after the end record is added, because it takes the final size of out_ and the final
  // record count.
  void finish_header() {
    Record h(emf::HEADER, emf::HEADER_SIZE);
    // The bounds include their last pixel, hence the minus one. The frame below them is a size,
    // rounded to nearest by adding 48, half of 96: 96 pixels give 2540, which is 25.4 mm.
    h.rect(header::BOUNDS, 0, 0, width_ - 1, height_ - 1);
    // The frame in hundredths of a millimetre, at 96 pixels per inch.
    h.rect(header::FRAME, 0, 0, (width_ * 2540 + 48) / 96, (height_ * 2540 + 48) / 96);
    h.u32(header::SIGNATURE, emf::SIGNATURE);
    h.u32(header::VERSION, 0x00010000);
    h.u32(header::BYTES, static_cast<std::uint32_t>(out_.size()));
    h.u32(header::RECORDS, records_);
    // Four handles for three objects, as the reserved slot 0 counts too.
    h.u16(header::HANDLES, static_cast<std::uint16_t>(HANDLE_COUNT));
    h.i32(header::DEVICE, DEVICE_W);
    h.i32(header::DEVICE + 4, DEVICE_H);
    h.i32(header::MILLIMETERS, MICRONS_W / 1000);
    // Rounded to the nearest whole millimetre: 285750 + 500 = 286250, giving 286. The exact value
    // follows in the micrometre fields.
    h.i32(header::MILLIMETERS + 4, (MICRONS_H + 500) / 1000);
    h.i32(header::MICROMETERS, MICRONS_W);
    h.i32(header::MICROMETERS + 4, MICRONS_H);
    // Overwrites the placeholder at the front of out_. Both are HEADER_SIZE bytes long, so the
    // records behind it stay put.
    std::copy(h.bytes().begin(), h.bytes().end(), out_.begin());
  }

  int width_, height_;
  std::vector<std::uint8_t> out_;
  std::uint32_t records_ = 0;
  // What the object slots now hold; each is meaningful only once its flag below is set.
  TPen pen_;
  TBrush brush_;
  TFont font_;
  bool pen_made_ = false, null_pen_ = false, has_brush_ = false, has_font_ = false;
  // The modes a new device context starts with, so a picture that stays with them needs no mode
  // records.
  int bk_mode_ = OPAQUE, fill_mode_ = ALTERNATE;
};

}  // namespace

std::vector<std::uint8_t> EnhancedMetafileBytes(const TMetafile& picture) {
  Writer w(picture.Width(), picture.Height());
  w.write(picture);
  return w.take();
}

void SaveEnhancedMetafile(const TMetafile& picture, const AnsiString& path) {
  // The whole file is built in memory before the disk is touched. The vector must outlive the call
  // below, since the view only points into it.
  const std::vector<std::uint8_t> bytes = EnhancedMetafileBytes(picture);
  WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool HasEmfExtension(const AnsiString& path) {
  const std::string n = path.str();
  const std::size_t slash = n.find_last_of("/\\");
  const std::size_t dot = n.find_last_of('.');
  // A dot before the last separator belongs to a folder: "a.emf/picture" has no extension, while
  // "a.b/picture.EMF" has "EMF".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string ext = n.substr(dot + 1);
  // Folds ASCII letters by hand, so the result does not depend on the locale.
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext == "emf";
}
