// Text on a canvas: glyphs come from the toolkit's font engine without
// anti-aliasing; the pixels are then set by hand so that the result is
// plain two-colour GDI text.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/vcl/application.h"
#include "platform/vcl/canvas_record.h"
#include "platform/vcl/font_family_p.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/graphics_text_p.h"

namespace {

// The tallest font drawn (em size in pixels); a taller one is drawn at this size.
constexpr std::int64_t kLargestFontPixels = 4096;

QFont BuildFont(const TFont& f) {
  QFont q(FontFamilyOnThisSystem(f.Name));
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setBold(f.Style.Contains(fsBold));
  q.setItalic(f.Style.Contains(fsItalic));
  q.setUnderline(f.Style.Contains(fsUnderline));
  q.setStrikeOut(f.Style.Contains(fsStrikeOut));
  // Sizes are worked in 64 bits: a height read from a file may be any int.
  std::int64_t px = 13;
  if (f.Height < 0) {
    px = -std::int64_t(f.Height);
  } else if (f.Height > 0) {
    // A positive height is the whole cell: scale the em size to fit it.
    q.setPixelSize(int(std::min<std::int64_t>(f.Height, kLargestFontPixels)));
    const std::int64_t cell = QFontMetrics(q).height();
    px = cell > 0 ? std::int64_t(f.Height) * f.Height / cell : f.Height;
  }
  q.setPixelSize(int(std::clamp<std::int64_t>(px, 1, kLargestFontPixels)));
  return q;
}

// What one font needs again and again: the font, its metrics, and the
// advance widths and pictures of the texts drawn in it.
struct RenderedText {
  int left = 0, top = 0, width = 0, height = 0;  // relative to the text's origin
  std::vector<std::uint8_t> codes;               // 0 untouched, 1 text, 2 background
};

struct FontEntry {
  QFont font;
  int height = 0, ascent = 0;
  std::unordered_map<QString, int> advances;
  std::unordered_map<QString, RenderedText> pictures[2];  // without, with background
  std::size_t picture_bytes = 0;
  std::uint64_t last_use = 0;
};

constexpr std::size_t kTextsPerFont = 4096;
// Fonts kept at once; past it the one used longest ago goes. A document's
// notes and labels may use some hundreds of name, height and style choices,
// each drawn at every repaint.
constexpr std::size_t kFontsKept = 1024;
// Pictures are kept up to this many bytes in all; larger texts are not kept.
constexpr std::size_t kPictureBytes = std::size_t(16) << 20;
constexpr std::size_t kLargestPicture = std::size_t(256) << 10;

bool g_text_cache = true;
std::size_t g_picture_bytes = 0;

using FontKey = std::tuple<std::string, int, bool, bool, bool, bool>;
std::map<FontKey, std::unique_ptr<FontEntry>>& Fonts() {
  static std::map<FontKey, std::unique_ptr<FontEntry>> fonts;
  return fonts;
}

void ForgetPictures() {
  for (auto& [key, e] : Fonts()) {
    for (auto& p : e->pictures) p.clear();
    e->picture_bytes = 0;
  }
  g_picture_bytes = 0;
}

// Fonts are made once per name, height and style.
FontEntry& FontFor(const TFont& f) {
  EnsureApplication();  // text needs the toolkit application (fonts)
  using Key = FontKey;
  auto& cache = Fonts();
  const Key key = std::make_tuple(f.Name.str(), f.Height, f.Style.Contains(fsBold), f.Style.Contains(fsItalic),
                                  f.Style.Contains(fsUnderline), f.Style.Contains(fsStrikeOut));
  static std::uint64_t uses = 0;
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (cache.size() >= kFontsKept) {
      auto oldest = cache.begin();
      for (auto c = cache.begin(); c != cache.end(); ++c)
        if (c->second->last_use < oldest->second->last_use) oldest = c;
      g_picture_bytes -= oldest->second->picture_bytes;
      cache.erase(oldest);
    }
    auto e = std::make_unique<FontEntry>();
    e->font = BuildFont(f);
    const QFontMetrics fm(e->font);
    e->height = fm.height();
    e->ascent = fm.ascent();
    it = cache.emplace(key, std::move(e)).first;
  }
  it->second->last_use = ++uses;
  return *it->second;
}

int Advance(FontEntry& e, const QString& qs) {
  if (!g_text_cache) return QFontMetrics(e.font).horizontalAdvance(qs);
  auto it = e.advances.find(qs);
  if (it != e.advances.end()) return it->second;
  if (e.advances.size() >= kTextsPerFont) e.advances.clear();
  const int w = QFontMetrics(e.font).horizontalAdvance(qs);
  e.advances.emplace(qs, w);
  return w;
}

QString ToQt(const AnsiString& s) {
  if (!g_text_cache) return QString::fromStdString(GbkToUtf8(s));
  static std::unordered_map<std::string, QString> cache;
  auto it = cache.find(s.str());
  if (it != cache.end()) return it->second;
  if (cache.size() >= 8192) cache.clear();
  return cache.emplace(s.str(), QString::fromStdString(GbkToUtf8(s))).first->second;
}

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// Draws the text with its origin at (ox, oy) of an image covering area (in
// the same coordinates) and classifies each pixel.
void PaintCodes(const FontEntry& e, const QTransform& t, const TRect& area, int tw, const QString& qs, bool bk,
                std::vector<std::uint8_t>& codes) {
  QImage img(area.Width(), area.Height(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(-area.Left, -area.Top);
    p.setTransform(t, true);
    if (bk) p.fillRect(QRect(0, 0, tw, e.height), QColor(0, 0, 255));
    p.setFont(e.font);
    p.setPen(QColor(255, 0, 0));
    p.drawText(0, e.ascent, qs);
  }
  codes.assign(std::size_t(area.Width()) * std::size_t(area.Height()), 0);
  for (int j = 0; j < area.Height(); ++j) {
    const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(j));
    std::uint8_t* out = codes.data() + std::size_t(j) * std::size_t(area.Width());
    for (int i = 0; i < area.Width(); ++i) {
      const QRgb v = src[i];
      if (qAlpha(v) < 128) continue;
      out[i] = qRed(v) >= 128 ? 1 : (bk ? 2 : 0);
    }
  }
}

// Renders text at (x, y) into bmp inside clip; background is painted with
// bk when given.
// Returns the advance width of the text.
int RenderText(TBitmap& bmp, const TFont& font, int x, int y, const QString& qs, const TRect& clip,
               std::optional<std::uint32_t> bk) {
  if (qs.isEmpty()) return 0;
  FontEntry& e = FontFor(font);
  const int tw = Advance(e, qs), th = e.height;
  const double angle = font.Orientation / 10.0;
  QTransform t;
  t.translate(x, y);
  t.rotate(-angle);  // counter-clockwise on screen
  const QRect mapped = t.mapRect(QRect(0, 0, std::max(tw, 1), std::max(th, 1))).adjusted(-2, -2, 2, 2);
  const TRect whole{mapped.left(), mapped.top(), mapped.left() + mapped.width(), mapped.top() + mapped.height()};
  const TRect area = Intersect(whole, Intersect(clip, TRect{0, 0, bmp.Width(), bmp.Height()}));
  if (area.Width() <= 0 || area.Height() <= 0) return tw;
  const std::uint32_t fg = ColorToPixel(ColorToRGB(font.Color));
  auto put = [&](const std::uint8_t* codes, int stride, int ox, int oy) {
    // codes[(j - oy) * stride + (i - ox)] is the code of bitmap pixel (i, j).
    for (int j = area.Top; j < area.Bottom; ++j) {
      const std::uint8_t* src = codes + std::size_t(j - oy) * std::size_t(stride) + std::size_t(area.Left - ox);
      std::uint32_t* dst = bmp.Row(j) + area.Left;
      for (int i = 0; i < area.Width(); ++i) {
        if (src[i] == 1) dst[i] = fg;
        else if (src[i] == 2) dst[i] = *bk;
      }
    }
  };
  const std::size_t bytes = std::size_t(whole.Width()) * std::size_t(whole.Height());
  if (!g_text_cache || font.Orientation != 0 || bytes > kLargestPicture) {
    std::vector<std::uint8_t> codes;
    PaintCodes(e, t, area, tw, qs, bk.has_value(), codes);
    put(codes.data(), area.Width(), area.Left, area.Top);
    return tw;
  }
  // Upright text looks the same wherever it is put: its picture is drawn once
  // about the origin and copied.
  auto& pictures = e.pictures[bk ? 1 : 0];
  auto it = pictures.find(qs);
  if (it == pictures.end()) {
    if (pictures.size() >= kTextsPerFont || g_picture_bytes + bytes > kPictureBytes) ForgetPictures();
    g_picture_bytes += bytes;
    e.picture_bytes += bytes;
    RenderedText r;
    r.left = whole.Left - x;
    r.top = whole.Top - y;
    r.width = whole.Width();
    r.height = whole.Height();
    PaintCodes(e, QTransform(), TRect{r.left, r.top, r.left + r.width, r.top + r.height}, tw, qs, bk.has_value(),
               r.codes);
    it = pictures.emplace(qs, std::move(r)).first;
  }
  const RenderedText& r = it->second;
  put(r.codes.data(), r.width, x + r.left, y + r.top);
  return tw;
}

}  // namespace

void SetTextCaches(bool on) { g_text_cache = on; }

TPoint TCanvas::TextExtent(const AnsiString& text) const {
  FontEntry& e = FontFor(*Font);
  return TPoint{Advance(e, ToQt(text)), e.height};
}

int TCanvas::TextWidth(const AnsiString& text) const { return TextExtent(text).x; }

int TCanvas::TextHeight(const AnsiString& text) const { return TextExtent(text).y; }

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  if (Recorder) Recorder->Record(*this, CanvasCall{CanvasCall::Text, {TPoint{x, y}}, {}, text});
  std::optional<std::uint32_t> bk;
  if (Brush->Style == bsSolid && bkMode_ != TRANSPARENT) bk = ColorToPixel(ColorToRGB(Brush->Color));
  const int width = RenderText(*target_, *Font, x, y, ToQt(text), ClipRect(), bk);
  penPos_ = TPoint{x + width, y};
  Changed();
}

void TCanvas::TextOutW(int x, int y, const std::u16string& text) {
  std::optional<std::uint32_t> bk;
  if (Brush->Style == bsSolid && bkMode_ != TRANSPARENT) bk = ColorToPixel(ColorToRGB(Brush->Color));
  const QString qs = QString::fromUtf16(text.data(), qsizetype(text.size()));
  const int width = RenderText(*target_, *Font, x, y, qs, ClipRect(), bk);
  penPos_ = TPoint{x + width, y};
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const AnsiString& text) {
  if (Brush->Style == bsSolid && bkMode_ != TRANSPARENT) {
    const TRect f = Intersect(r, ClipRect());
    const std::uint32_t bk = ColorToPixel(ColorToRGB(Brush->Color));
    for (int yy = f.Top; yy < f.Bottom; ++yy)
      for (int xx = f.Left; xx < f.Right; ++xx) target_->Row(yy)[xx] = bk;
  }
  RenderText(*target_, *Font, x, y, ToQt(text), r, std::nullopt);
  Changed();
}
