/*
 * Keeps a picture as a list of canvas calls, each with its own copy of the pen, brush, font and
 * modes it was drawn with. TMetafileCanvas fills the list: it sets itself as the recorder of its
 * own canvas and appends each call reported to it. PlayOn replays the list on another canvas, and
 * PixelSource uses that to make a bitmap, from which ToPng is written. ToSvg and the enhanced
 * metafile writer work without that bitmap being made here. The bitmap is cached, and whatever
 * changes the records or the size must drop it.
 */
#include "platform/vcl/metafile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/vcl/controls_p.h"
#include "platform/vcl/emf_writer.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"

// ---------------------------------------------------------------- metafile

TMetafile::TMetafile() = default;
TMetafile::~TMetafile() = default;

// A negative width counts as 0. The cached bitmap has the old size, so it goes.
void TMetafile::SetWidth(int w) {
  width_ = std::max(0, w);
  cache_.reset();
}

void TMetafile::SetHeight(int h) {
  height_ = std::max(0, h);
  cache_.reset();
}

// The size stays; only the drawing is dropped.
void TMetafile::Clear() {
  records_.clear();
  cache_.reset();
}

void TMetafile::Append(Record r) {
  records_.push_back(std::move(r));
  cache_.reset();
}

// Draws the records in order, shifted by x and y: a point (10, 20) played at (100, 50) lands on
// (110, 70). The canvas is left with the pen, brush, font and modes of the last record.
void TMetafile::PlayOn(TCanvas& c, int x, int y) const {
  for (const Record& r : records_) {
    c.Pen->Assign(r.pen);
    c.Brush->Assign(r.brush);
    c.Font->Assign(r.font);
    c.SetBkMode(r.bk_mode);
    c.SetPolyFillMode(r.poly_fill_mode);
    // A copy, so that the shift does not change the record itself.
    std::vector<TPoint> pts = r.call.points;
    for (TPoint& p : pts) {
      p.x += x;
      p.y += y;
    }
    const TRect b{r.call.box.Left + x, r.call.box.Top + y, r.call.box.Right + x, r.call.box.Bottom + y};
    switch (r.call.kind) {
      case CanvasCall::Line:
        if (pts.size() == 2) {
          c.MoveTo(pts[0].x, pts[0].y);
          c.LineTo(pts[1].x, pts[1].y);
        }
        break;
      case CanvasCall::Polyline: c.Polyline(pts); break;
      case CanvasCall::Polygon: c.Polygon(pts); break;
      case CanvasCall::Rectangle: c.Rectangle(b); break;
      case CanvasCall::Ellipse: c.Ellipse(b); break;
      case CanvasCall::FillRect: c.FillRect(b); break;
      case CanvasCall::Text:
        if (!pts.empty()) c.TextOut(pts[0].x, pts[0].y, r.call.text);
        break;
    }
  }
}

// The bitmap belongs to the metafile and lasts until its next change; an empty metafile gives
// null.
const TBitmap* TMetafile::PixelSource() const {
  if (Empty()) return nullptr;
  if (!cache_) {
    auto bmp = std::make_unique<TBitmap>(width_, height_);
    // The records need not cover the whole area, so it starts out white.
    bmp->Canvas->Brush->Color = clWhite;
    bmp->Canvas->FillRect(TRect{0, 0, width_, height_});
    PlayOn(*bmp->Canvas);
    // Stored only once it is fully drawn: if a replay throws, no half-drawn picture stays in the
    // cache.
    cache_ = std::move(bmp);
  }
  return cache_.get();
}

namespace {

std::string colour(TColor c) {
  const TColor rgb = ColorToRGB(c);
  // "#", six hex digits and the final zero fill it exactly: red 255, green 128, blue 0 gives
  // "#ff8000".
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  return buf;
}

// Bytes are tested as unsigned, since those of a UTF-8 character may be negative as char and would
// be dropped as control characters. A line break is dropped as well.
std::string escape(const std::string& s) {
  std::string out;
  for (char ch : s) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default:
        // Control characters are not allowed in XML text.
        if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out += ch;
    }
  }
  return out;
}

// A width of 0 is drawn as 1. Styles other than clear, dot and dash come out as a solid line.
std::string stroke_of(const TPen& pen) {
  if (pen.Style == psClear) return "stroke=\"none\"";
  std::string s =
      "stroke=\"" + colour(pen.Color) + "\" stroke-width=\"" + std::to_string(std::max(1, pen.Width)) + "\"";
  if (pen.Style == psDot) s += " stroke-dasharray=\"1,2\"";
  else if (pen.Style == psDash) s += " stroke-dasharray=\"6,2\"";
  return s;
}

// Every style but bsClear becomes a plain fill in the brush colour.
std::string fill_of(const TBrush& brush) {
  if (brush.Style == bsClear) return "fill=\"none\"";
  return "fill=\"" + colour(brush.Color) + "\"";
}

// The half moves a point such as (3, 4) to "3.5,4.5", the middle of its pixel, so that a stroke 1
// wide covers that pixel rather than half of two.
std::string points_of(const std::vector<TPoint>& pts) {
  std::string s;
  for (const TPoint& p : pts) {
    if (!s.empty()) s += ' ';
    s += std::to_string(p.x) + ".5," + std::to_string(p.y) + ".5";
  }
  return s;
}

}  // namespace

std::string TMetafile::ToSvg() const {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) + "\" height=\"" +
         std::to_string(height_) + "\" viewBox=\"0 0 " + std::to_string(width_) + " " + std::to_string(height_) +
         "\">\n";
  for (const Record& r : records_) {
    const CanvasCall& k = r.call;
    const TRect& b = k.box;
    switch (k.kind) {
      case CanvasCall::Line:
      case CanvasCall::Polyline:
        svg += "<polyline points=\"" + points_of(k.points) + "\" fill=\"none\" " + stroke_of(r.pen) + "/>\n";
        break;
      case CanvasCall::Polygon:
        svg += "<polygon points=\"" + points_of(k.points) + "\" " + fill_of(r.brush) + " " + stroke_of(r.pen) +
               (r.poly_fill_mode == WINDING ? " fill-rule=\"nonzero\"" : " fill-rule=\"evenodd\"") + "/>\n";
        break;
      case CanvasCall::Rectangle:
        // The outline runs through pixel middles, hence the width one less: Left 0 and Right 10
        // give x 0.5 and width 9, and a stroke 1 wide then covers 0 to 10.
        svg += "<rect x=\"" + std::to_string(b.Left) + ".5\" y=\"" + std::to_string(b.Top) + ".5\" width=\"" +
               std::to_string(std::max(0, b.Right - b.Left - 1)) + "\" height=\"" +
               std::to_string(std::max(0, b.Bottom - b.Top - 1)) + "\" " + fill_of(r.brush) + " " + stroke_of(r.pen) +
               "/>\n";
        break;
      case CanvasCall::Ellipse:
        svg += "<ellipse cx=\"" + std::to_string((b.Left + b.Right) / 2.0) + "\" cy=\"" +
               std::to_string((b.Top + b.Bottom) / 2.0) + "\" rx=\"" + std::to_string((b.Right - b.Left) / 2.0) +
               "\" ry=\"" + std::to_string((b.Bottom - b.Top) / 2.0) + "\" " + fill_of(r.brush) + " " +
               stroke_of(r.pen) + "/>\n";
        break;
      case CanvasCall::FillRect:
        // No outline here, so the box is taken whole, without the half-pixel shift.
        svg += "<rect x=\"" + std::to_string(b.Left) + "\" y=\"" + std::to_string(b.Top) + "\" width=\"" +
               std::to_string(b.Right - b.Left) + "\" height=\"" + std::to_string(b.Bottom - b.Top) + "\" " +
               fill_of(r.brush) + " stroke=\"none\"/>\n";
        break;
      case CanvasCall::Text: {
        if (k.points.empty()) break;
        // The sign of the height is dropped and the result is at least 1: -12 gives 12, 0 gives 1.
        const int px = std::max(1, r.font.Height < 0 ? -r.font.Height : r.font.Height);
        // The y of the text is its top edge, while SVG would take it as the baseline;
        // text-before-edge makes up for that. Name and text are converted from GBK because the
        // header declares UTF-8.
        svg += "<text x=\"" + std::to_string(k.points[0].x) + "\" y=\"" + std::to_string(k.points[0].y) +
               "\" dominant-baseline=\"text-before-edge\" font-family=\"" + escape(GbkToUtf8(r.font.Name)) +
               "\" font-size=\"" + std::to_string(px) + "px\" fill=\"" + colour(r.font.Color) + "\"";
        if (r.font.Style.Contains(fsBold)) svg += " font-weight=\"bold\"";
        if (r.font.Style.Contains(fsItalic)) svg += " font-style=\"italic\"";
        // Without xml:space, leading and repeated spaces would be collapsed.
        svg += " xml:space=\"preserve\">" + escape(GbkToUtf8(k.text)) + "</text>\n";
        break;
      }
    }
  }
  svg += "</svg>\n";
  return svg;
}

// Gives no bytes at all when there is no picture to draw.
std::vector<std::uint8_t> TMetafile::ToPng() const {
  const TBitmap* pixels = PixelSource();
  if (!pixels) return {};
  const QImage img = ToQImage(*pixels);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// Raises EInvalidGraphic for every path without opening the file, so the records stay as they are.
void TMetafile::LoadFromFile(const AnsiString& path) {
  throw EInvalidGraphic("不能从“" + path.str() + "”读出图元文件");
}

// The extension alone decides: a name without an enhanced metafile's extension gets SVG text.
void TMetafile::SaveToFile(const AnsiString& path) const {
  if (HasEmfExtension(path)) SaveEnhancedMetafile(*this, path);
  else WriteFileAtomically(path, ToSvg());
}

// ---------------------------------------------------------------- recording canvas

metafile_detail::ScratchHolder::ScratchHolder(int w, int h)
    : scratch(std::make_unique<TBitmap>(std::max(1, w), std::max(1, h))) {}

// ScratchHolder has to be built before TCanvas, which is handed its bitmap. That bitmap takes the
// metafile's size at this moment, at least 1 x 1, so the size should be set beforehand. Opening a
// canvas discards what the metafile held.
TMetafileCanvas::TMetafileCanvas(TMetafile* metafile, HDC)
    : ScratchHolder(metafile ? metafile->Width() : 1, metafile ? metafile->Height() : 1),
      TCanvas(scratch.get()),
      metafile_(metafile) {
  if (metafile_) metafile_->Clear();
  Recorder = this;
}

// Done before the TCanvas part is destroyed, so that it cannot report to an object already half
// gone.
TMetafileCanvas::~TMetafileCanvas() { Recorder = nullptr; }

void TMetafileCanvas::Record(const TCanvas& c, const CanvasCall& call) {
  if (!metafile_) return;
  // The tools are copied by value, so a later change of pen or font does not reach calls already
  // recorded.
  TMetafile::Record r{call, *c.Pen, *c.Brush, *c.Font, c.BkMode(), c.PolyFillMode()};
  metafile_->Append(std::move(r));
}
