// Text on a canvas: glyphs come from the toolkit's font engine without
// anti-aliasing; the pixels are then set by hand so that the result is
// plain two-colour GDI text.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/vcl/gbk.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/canvas_record.h"
#include "platform/vcl/application.h"

namespace {

// Font names of the documents that this system lacks fall back to the CJK
// font, so that metrics stay the same whatever the name.
QString ResolveFamily(const AnsiString& name) {
  static std::map<std::string, QString> cache;
  auto it = cache.find(name.str());
  if (it != cache.end()) return it->second;
  QString family = QString::fromStdString(GbkToUtf8(name));
  if (family.isEmpty() || !QFontDatabase::hasFamily(family)) {
    const QString cjk = QStringLiteral("WenQuanYi Micro Hei");
    family = QFontDatabase::hasFamily(cjk) ? cjk : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }
  cache.emplace(name.str(), family);
  return family;
}

QFont BuildFont(const TFont& f) {
  QFont q(ResolveFamily(f.Name));
  q.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setBold(f.Style.Contains(fsBold));
  q.setItalic(f.Style.Contains(fsItalic));
  q.setUnderline(f.Style.Contains(fsUnderline));
  q.setStrikeOut(f.Style.Contains(fsStrikeOut));
  int px = 13;
  if (f.Height < 0) {
    px = -f.Height;
  } else if (f.Height > 0) {
    // A positive height is the whole cell: scale the em size to fit it.
    q.setPixelSize(f.Height);
    const int cell = QFontMetrics(q).height();
    px = cell > 0 ? std::max(1, f.Height * f.Height / cell) : f.Height;
  }
  q.setPixelSize(std::max(1, px));
  return q;
}

// Fonts are made once per name, height and style.
QFont MakeFont(const TFont& f) {
  EnsureApplication();  // text needs the toolkit application (fonts)
  static std::map<std::tuple<std::string, int, bool, bool, bool, bool>, QFont> cache;
  const auto key = std::make_tuple(f.Name.str(), f.Height, f.Style.Contains(fsBold), f.Style.Contains(fsItalic),
                                   f.Style.Contains(fsUnderline), f.Style.Contains(fsStrikeOut));
  auto it = cache.find(key);
  if (it == cache.end()) {
    if (cache.size() > 256) cache.clear();
    it = cache.emplace(key, BuildFont(f)).first;
  }
  return it->second;
}

QString ToQt(const AnsiString& s) { return QString::fromStdString(GbkToUtf8(s)); }

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// Renders text at (x, y) into bmp inside clip; background is painted with
// bk when given.
// Returns the advance width of the text.
int RenderText(TBitmap& bmp, const TFont& font, int x, int y, const QString& qs, const TRect& clip,
               std::optional<std::uint32_t> bk) {
  if (qs.isEmpty()) return 0;
  const QFont qf = MakeFont(font);
  const QFontMetrics fm(qf);
  const int tw = fm.horizontalAdvance(qs), th = fm.height();
  const double angle = font.Orientation / 10.0;
  QTransform t;
  t.translate(x, y);
  t.rotate(-angle);  // counter-clockwise on screen
  const QRect mapped = t.mapRect(QRect(0, 0, std::max(tw, 1), std::max(th, 1))).adjusted(-2, -2, 2, 2);
  const TRect area = Intersect(TRect{mapped.left(), mapped.top(), mapped.left() + mapped.width(), mapped.top() + mapped.height()},
                               Intersect(clip, TRect{0, 0, bmp.Width(), bmp.Height()}));
  if (area.Width() <= 0 || area.Height() <= 0) return tw;
  QImage img(area.Width(), area.Height(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.translate(-area.Left, -area.Top);
    p.setTransform(t, true);
    if (bk) p.fillRect(QRect(0, 0, tw, th), QColor(0, 0, 255));
    p.setFont(qf);
    p.setPen(QColor(255, 0, 0));
    p.drawText(0, fm.ascent(), qs);
  }
  const std::uint32_t fg = ColorToPixel(ColorToRGB(font.Color));
  for (int j = 0; j < area.Height(); ++j) {
    const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(j));
    std::uint32_t* dst = bmp.Row(area.Top + j) + area.Left;
    for (int i = 0; i < area.Width(); ++i) {
      const QRgb v = src[i];
      if (qAlpha(v) < 128) continue;
      if (qRed(v) >= 128) dst[i] = fg;
      else if (bk) dst[i] = *bk;
    }
  }
  return tw;
}

}  // namespace

TPoint TCanvas::TextExtent(const AnsiString& text) const {
  const QFontMetrics fm(MakeFont(*Font));
  return TPoint{fm.horizontalAdvance(ToQt(text)), fm.height()};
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
