/*
 * Builds GL display lists from Qt fonts. For outlines, MakeGlyph turns a character code into
 * scaled contours, side normals and tessellated triangles, and EmitGlyph issues them while
 * UseFontOutlines has a list open; UseFontBitmaps rasterises through QPainter instead. Both of
 * those fill list numbers the caller already owns. OutlineGlyphList and BitmapGlyphLists reserve
 * the numbers themselves and remember them per context, so a repeated request costs only a map
 * lookup.
 */
#include "platform/gl/gl_fonts.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>

#include "platform/vcl/controls_p.h"

namespace {

// Outlines are taken at this pixel size and scaled down to the em.
constexpr double kOutlinePixels = 256;

// Codes below 0x100 become the character of the same number; larger ones are split into two bytes,
// so 0xB0A1 becomes B0 A1 and is converted as text.
QString CodeText(unsigned code) {
  if (code < 0x100) return QString(QChar(char16_t(code)));
  const char bytes[3] = {char((code >> 8) & 0xFF), char(code & 0xFF), 0};
  return ToQ(AnsiString(bytes));
}

QFont OutlineFont(const TFont& f) {
  QFont q = ToQFont(f);
  // Replaces the size taken from the font, so dividing by the same constant later gives em units
  // whatever its Height.
  q.setPixelSize(int(kOutlinePixels));
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setStyleStrategy(QFont::ForceOutline);
  return q;
}

// The triangles the tessellator makes of a glyph's face.
struct Tess {
  // A deque because the tessellator holds the pointers from on_combine until the polygon ends, and
  // push_back must not move earlier elements.
  std::deque<std::array<double, 3>> extra;  // vertices made where contours cross
  std::vector<std::array<double, 2>> triangles;
};

void GLAPIENTRY on_vertex(void* v, void* data) {
  const double* p = static_cast<const double*>(v);
  static_cast<Tess*>(data)->triangles.push_back({p[0], p[1]});
}
// Supplies the new vertex where edges cross; without this callback the tessellator fails on such
// contours. Only the position matters here, so the neighbours and weights are ignored.
void GLAPIENTRY on_combine(GLdouble c[3], void* [4], GLfloat[4], void** out, void* data) {
  Tess* t = static_cast<Tess*>(data);
  t->extra.push_back({c[0], c[1], c[2]});
  *out = t->extra.back().data();
}
// With an edge-flag callback the tessellator gives plain triangles only.
void GLAPIENTRY on_edge(GLboolean, void*) {}
void GLAPIENTRY on_begin(GLenum, void*) {}
void GLAPIENTRY on_end(void*) {}

// The outline of one glyph, in em units, y up.
struct Glyph {
  std::vector<std::vector<std::array<double, 2>>> contours;
  std::vector<std::array<double, 2>> face;     // triangles
  // One flat run over all contours, in contour order.
  std::vector<std::array<double, 2>> outward;  // per contour point: the normal of the edge from it
  double advance = 0;
  QRectF ink;
};

Glyph MakeGlyph(const TFont& font, unsigned code) {
  Glyph g;
  const QFont q = OutlineFont(font);
  const QString text = CodeText(code);
  QPainterPath path;
  path.addText(0, 0, q, text);
  const double s = 1.0 / kOutlinePixels;
  g.advance = QFontMetricsF(q).horizontalAdvance(text) * s;
  const QRectF r = path.boundingRect();
  // Qt's y points down, so a path top of -192 becomes 0.75 above the baseline; top() is then the
  // upper edge and the height stays positive.
  g.ink = QRectF(r.left() * s, -r.top() * s, r.width() * s, r.height() * s);
  for (const QPolygonF& poly : path.toSubpathPolygons()) {
    std::vector<std::array<double, 2>> c;
    for (const QPointF& p : poly) {
      const std::array<double, 2> v{p.x() * s, -p.y() * s};
      if (!c.empty() && std::fabs(c.back()[0] - v[0]) < 1e-7 && std::fabs(c.back()[1] - v[1]) < 1e-7) continue;
      c.push_back(v);
    }
    // Closed subpaths repeat their first point at the end. The edge loops wrap round by modulo, so
    // the repeat would add a zero-length side.
    while (c.size() > 1 && std::fabs(c.front()[0] - c.back()[0]) < 1e-7 && std::fabs(c.front()[1] - c.back()[1]) < 1e-7)
      c.pop_back();
    if (c.size() >= 3) g.contours.push_back(std::move(c));
  }
  // Each side faces away from the filled shape: a point just beside the
  // edge's middle tells which way that is.
  for (const auto& c : g.contours) {
    for (std::size_t i = 0; i < c.size(); ++i) {
      const auto& a = c[i];
      const auto& b = c[(i + 1) % c.size()];
      // The edge direction turned a quarter clockwise: an edge along (1, 0) gives (0, -1). Which
      // side that is depends on the contour's direction, hence the test below.
      double nx = b[1] - a[1], ny = -(b[0] - a[0]);
      const double len = std::hypot(nx, ny);
      if (len <= 0) {
        // Keeps one entry per point, since EmitGlyph steps through the normals with a single
        // running index.
        g.outward.push_back({0, 0});
        continue;
      }
      nx /= len, ny /= len;
      const double mx = (a[0] + b[0]) / 2 + nx * 0.004, my = (a[1] + b[1]) / 2 + ny * 0.004;
      // The probe lies 0.004 em, about one outline pixel, off the edge; it is converted back to
      // the path's scale and downward y before the test.
      if (path.contains(QPointF(mx / s, -my / s))) nx = -nx, ny = -ny;
      g.outward.push_back({nx, ny});
    }
  }
  Tess t;
  std::vector<std::array<double, 3>> coords;
  std::size_t n = 0;
  for (const auto& c : g.contours) n += c.size();
  // The tessellator keeps pointers into coords until gluTessEndPolygon, so the vector must not
  // reallocate while points are added.
  coords.reserve(n);
  GLUtesselator* tess = gluNewTess();
  using Fn = void(GLAPIENTRY*)();
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Fn>(&on_begin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Fn>(&on_vertex));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<Fn>(&on_end));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Fn>(&on_combine));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Fn>(&on_edge));
  // The path's own fill rule keeps holes open and agrees with path.contains, which chose the
  // normals.
  gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                  path.fillRule() == Qt::OddEvenFill ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
  gluTessNormal(tess, 0, 0, 1);
  gluTessBeginPolygon(tess, &t);
  for (const auto& c : g.contours) {
    gluTessBeginContour(tess);
    for (const auto& p : c) {
      coords.push_back({p[0], p[1], 0});
      // The first pointer is the position to read, the second is what on_vertex gets back.
      gluTessVertex(tess, coords.back().data(), coords.back().data());
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
  g.face = std::move(t.triangles);
  return g;
}

void EmitGlyph(const Glyph& g, float extrusion) {
  glBegin(GL_TRIANGLES);
  glNormal3f(0, 0, 1);
  for (const auto& p : g.face) glVertex3d(p[0], p[1], 0);
  glNormal3f(0, 0, -1);
  // Swapping the last two corners reverses the winding, so the back face is counter-clockwise when
  // seen from behind.
  for (std::size_t i = 0; i + 2 < g.face.size(); i += 3)
    for (int k : {0, 2, 1}) glVertex3d(g.face[i + std::size_t(k)][0], g.face[i + std::size_t(k)][1], -extrusion);
  glEnd();
  if (extrusion != 0) {
    std::size_t e = 0;
    glBegin(GL_QUADS);
    for (const auto& c : g.contours)
      for (std::size_t i = 0; i < c.size(); ++i, ++e) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        glNormal3d(g.outward[e][0], g.outward[e][1], 0);
        glVertex3d(a[0], a[1], 0);
        glVertex3d(a[0], a[1], -extrusion);
        glVertex3d(b[0], b[1], -extrusion);
        glVertex3d(b[0], b[1], 0);
      }
    glEnd();
  }
  // Changes the current matrix whenever the list is called; a caller that needs the old origin
  // must save the matrix.
  glTranslated(g.advance, 0, 0);
}

bool HasContext() { return QOpenGLContext::currentContext() != nullptr; }

// Per context: the lists made, freed with the context.
struct ContextLists {
  std::map<std::tuple<std::string, int, unsigned, unsigned, float>, unsigned> outlines;
  std::map<std::tuple<std::string, int, unsigned>, unsigned> bitmaps;
};

// Needs a current context. Erasing the entry on destruction keeps a later context at the same
// address from inheriting dead list numbers.
ContextLists& ListsOfCurrentContext() {
  // Never freed: a context may end after the program's statics have.
  static auto* all = new std::map<QOpenGLContext*, ContextLists>;
  QOpenGLContext* c = QOpenGLContext::currentContext();
  auto it = all->find(c);
  if (it == all->end()) {
    it = all->emplace(c, ContextLists{}).first;
    QObject::connect(c, &QOpenGLContext::aboutToBeDestroyed, [c] { all->erase(c); });
  }
  return it->second;
}

// Bold is 1, italic 2, both 3.
unsigned StyleBits(const TFont& f) {
  return unsigned(f.Style.Contains(fsBold)) | unsigned(f.Style.Contains(fsItalic)) << 1;
}

}  // namespace

// Overwrites lists listBase to listBase + count - 1. Without a context it returns before touching
// metrics.
bool UseFontOutlines(const TFont& font, unsigned first, unsigned count, unsigned listBase, float extrusion,
                     std::vector<GlyphMetricsFloat>* metrics) {
  if (!HasContext()) return false;
  if (metrics) metrics->clear();
  for (unsigned i = 0; i < count; ++i) {
    const Glyph g = MakeGlyph(font, first + i);
    glNewList(listBase + i, GL_COMPILE);
    EmitGlyph(g, extrusion);
    glEndList();
    if (metrics)
      metrics->push_back(
          {float(g.ink.width()), float(g.ink.height()), float(g.ink.left()), float(g.ink.top()), float(g.advance)});
  }
  return true;
}

bool UseFontBitmaps(const TFont& font, unsigned first, unsigned count, unsigned listBase) {
  if (!HasContext()) return false;
  QFont q = ToQFont(font);
  q.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics fm(q);
  GLint align = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &align);
  // The rows below are packed to whole bytes: a width of 10 takes 2 bytes, where an alignment of 4
  // would make GL read 4. The caller's setting is put back at the end.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (unsigned i = 0; i < count; ++i) {
    const QString text = CodeText(first + i);
    const int advance = fm.horizontalAdvance(text);
    const QRect ink = fm.boundingRect(text);
    // Two extra columns leave a blank one on each side of the ink; the minimum of 1 keeps the
    // image valid for empty glyphs.
    const int w = std::max(1, ink.width() + 2), h = std::max(1, fm.ascent() + fm.descent());
    QImage img(w, h, QImage::Format_Grayscale8);
    img.fill(0);
    {
      QPainter p(&img);
      p.setFont(q);
      p.setPen(Qt::white);
      p.drawText(QPointF(1 - ink.left(), fm.ascent()), text);
    }
    // GL bitmaps: rows bottom-up, eight pixels a byte, first pixel highest.
    const int stride = (w + 7) / 8;
    std::vector<GLubyte> bits(std::size_t(stride) * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
      const uchar* row = img.constScanLine(h - 1 - y);
      // Pixel 10 of a row, for example, sets 0x20 in byte 1.
      for (int x = 0; x < w; ++x)
        if (row[x] >= 128) bits[std::size_t(y) * std::size_t(stride) + std::size_t(x / 8)] |= GLubyte(0x80 >> (x % 8));
    }
    glNewList(listBase + i, GL_COMPILE);
    // The bitmap's origin is the pen position used in drawText, counted from the bottom row. GL
    // copies the bits while compiling, so the buffer may go afterwards.
    glBitmap(w, h, GLfloat(1 - ink.left()), GLfloat(fm.descent()), GLfloat(advance), 0, bits.data());
    glEndList();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, align);
  return true;
}

unsigned OutlineGlyphList(const TFont& font, unsigned code, float extrusion) {
  if (!HasContext()) return 0;
  ContextLists& lists = ListsOfCurrentContext();
  const auto key =
      std::make_tuple(std::string(font.Name.c_str()), int(StyleBits(font)), unsigned(font.Height), code, extrusion);
  auto it = lists.outlines.find(key);
  if (it != lists.outlines.end()) return it->second;
  const unsigned list = glGenLists(1);
  // A failed reservation is not remembered, so the next call tries again.
  if (list == 0) return 0;
  UseFontOutlines(font, code, 1, list, extrusion);
  lists.outlines.emplace(key, list);
  return list;
}

unsigned BitmapGlyphLists(const TFont& font) {
  if (!HasContext()) return 0;
  ContextLists& lists = ListsOfCurrentContext();
  const auto key = std::make_tuple(std::string(font.Name.c_str()), int(StyleBits(font)), unsigned(font.Height));
  auto it = lists.bitmaps.find(key);
  if (it != lists.bitmaps.end()) return it->second;
  // One contiguous block, so the list of code c is base + c; codes from 127 up have no list here.
  const unsigned base = glGenLists(127);
  if (base == 0) return 0;
  UseFontBitmaps(font, 0, 127, base);
  lists.bitmaps.emplace(key, base);
  return base;
}

// The bytes 41 B0 A1 give 0x41 and 0xB0A1. A lead byte right before the terminator becomes a code
// of its own, which keeps the loop from stepping past the end.
std::vector<unsigned> GlyphCodes(const char* text) {
  std::vector<unsigned> codes;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p >= 0x81 && *p <= 0xFE && p[1]) {
      codes.push_back(unsigned(*p) << 8 | p[1]);
      ++p;
    } else {
      codes.push_back(*p);
    }
  }
  return codes;
}
