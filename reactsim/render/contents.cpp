#include "reactsim/render/contents.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "reactsim/engine/colours.h"
#include "reactsim/render/blit.h"

namespace reactsim {

namespace {

bool finite_positive(double v) { return std::isfinite(v) && v > 0; }

// The shapes a vessel's solid heap is drawn with in its picture, in the
// order they are painted: a black ellipse, a black rectangle, a white
// rectangle over both; the arc outlines the ellipse.
struct HeapShape {
  std::array<int, 4> ellipse{}, box{}, white{};
  bool has_ellipse = false, has_box = false, has_white = false, arc = false;
  auto tie() const { return std::tie(ellipse, box, white, has_ellipse, has_box, has_white, arc); }
};

// What a heap is drawn from: its picture's size, its shapes, its colour, the
// flame's colour and the texture (compared pixel for pixel, since a reloaded
// texture may take the place of the old one). An amount eaten away by less
// than a pixel draws the same shapes, and so the same heap.
struct SolidsKey {
  int w, h;
  HeapShape shape;
  std::uint32_t colour;
  bool hot;
  const TBitmap* texture;
  auto tie() const { return std::tie(w, h, colour, hot, texture); }
  bool operator==(const SolidsKey& o) const { return tie() == o.tie() && shape.tie() == o.shape.tie(); }
};
struct KeptHeap {
  SolidsKey key{};
  // The rows the black shapes cover (the only ones where the texture's
  // pixels show), the texture's pixels there row by row, and the rows the
  // finished heap covers (the layer is white on all others).
  int shape_top = 0, shape_bottom = 0;
  int texture_width = 0;
  std::vector<std::uint32_t> texture;
  int top = 0, bottom = 0;
  TBitmap layer;
};
struct SizeHeaps {
  std::deque<KeptHeap> heaps;  // TBitmap does not move: a deque never moves its items
  std::size_t next = 0;        // the one the next new heap replaces, once all places are taken
};

// The rows [top, bottom) of b that hold a pixel other than white.
void coloured_rows(const TBitmap& b, int& top, int& bottom) {
  top = bottom = 0;
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint32_t* row = b.Row(y);
    if (std::all_of(row, row + b.Width(), [](std::uint32_t p) { return (p & 0x00ffffff) == 0x00ffffff; })) continue;
    if (bottom == 0) top = y;
    bottom = y + 1;
  }
}

// The texture's pixels under the shapes of k, as they are now.
void texture_part(const KeptHeap& k, const TBitmap* t, int W, int& width, int& rows_end) {
  width = rows_end = 0;
  if (!t || t->Empty()) return;
  width = std::max(0, std::min(W, t->Width()));
  rows_end = std::min(k.shape_bottom, t->Height());
}
bool texture_matches(const KeptHeap& k, const TBitmap* t, int W) {
  int width, end;
  texture_part(k, t, W, width, end);
  const int rows = std::max(0, end - k.shape_top);
  if (width != k.texture_width || k.texture.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(rows))
    return false;
  const std::uint32_t* kept = k.texture.data();
  for (int y = k.shape_top; y < end; ++y, kept += width)
    if (!std::equal(kept, kept + width, t->Row(y))) return false;
  return true;
}
void keep_texture(KeptHeap& k, const TBitmap* t, int W) {
  int end;
  texture_part(k, t, W, k.texture_width, end);
  k.texture.clear();
  for (int y = k.shape_top; y < end; ++y) k.texture.insert(k.texture.end(), t->Row(y), t->Row(y) + k.texture_width);
}

// How many heaps of one picture size are kept: one for each vessel of a
// full bench where the pictures are small, fewer for large ones.
std::size_t kept_per_size(int W, int H) {
  const long pixels = std::max(1L, static_cast<long>(W) * H);
  return static_cast<std::size_t>(std::clamp((1L << 20) / pixels, 8L, static_cast<long>(MAX_RQ)));
}

void fill_rect(TCanvas& c, int l, int t, int r, int b, TColor col) {
  c.Pen->Color = col;
  c.Brush->Color = col;
  c.Brush->Style = bsSolid;
  c.Rectangle(l, t, r, b);
}

struct Wedge {
  int type, variant;  // variant -1: any
  int x0, x1, y0;
  double f;
};

constexpr Wedge kWedges[] = {
    {101, 0, 1, 87, 15, 26 * 0.01},     {101, 45, 1, 87, 15, 26 * 0.01},    {102, 100, 1, 45, 35, 70 * 0.01},
    {102, 200, 1, 57, 46, 90 * 0.005},  {102, 500, 1, 81, 68, 136 * 0.002}, {103, 100, 12, 62, 41, 37 * 0.01},
    {103, 250, 16, 81, 55, 51 * 0.004}, {104, 100, 9, 84, 46, 40 * 0.01},   {105, 100, 9, 84, 46, 39 * 0.01},
    {106, -1, 2, 16, 96, 93 * 0.01},    {107, -1, 5, 54, 35, 70 * 0.01},    {121, 50, 1, 15, 39, 78 * 0.01},
    {201, -1, 3, 48, 29, 60 * 0.01},    {202, -1, 3, 51, 29, 60 * 0.01},    {213, 50, 2, 115, 20, 30 * 0.02},
    {213, 100, 2, 163, 24, 34 * 0.01},  {213, 250, 3, 216, 25, 42 * 0.004},
};

void wedge(TCanvas& c, const Wedge& g, double volume, TColor fill, TColor edge) {
  if (!std::isfinite(volume) || volume <= 0) return;
  const int yc = static_cast<int>(std::max(g.y0 - volume * g.f, -10000.0));
  const TPoint p[3] = {{g.x0, g.y0}, {g.x1, g.y0}, {g.x1, yc}};
  c.Brush->Style = bsSolid;
  c.Brush->Color = fill;
  c.Polygon(p, 3);
  c.Pen->Color = edge;
  c.MoveTo(g.x0, g.y0);
  c.LineTo(g.x1, yc);
}

// The wedge laid into the tilted picture as it is drawn: its base on the
// lowest row of the inside (the mask) and its upright side at the last
// inside column (the bottom), so that, clipped by the mask, the liquid lies
// on the lower glass up to the bottom whatever the picture's shape and
// proportions. Without a mask of the picture's size the table's corner
// stays.
Wedge fitted(const Wedge& g, const TBitmap* mask, int W, int H) {
  if (!mask || mask->Width() != W || mask->Height() != H || W < 4 || H < 4) return g;
  int low = -1, right = -1;
  for (int y = 0; y < H; ++y) {
    const std::uint32_t* row = mask->Row(y);
    for (int x = 0; x < W; ++x)
      if ((row[x] & 0xffffff) != 0xffffff) low = y, right = std::max(right, x);
  }
  if (low < 1 || right < 1) return g;
  Wedge f = g;
  f.y0 = low - 1;
  f.x1 = right - 1;
  f.x0 = std::min(g.x0, f.x1);
  return f;
}

}  // namespace

void draw_rq_gas(const World& w, TBitmap& b, int k) {
  const RONGQI& r = w.rq[k];
  const double free = r.capacity - r.liquid_volume;
  if (!(free > 0) || !std::isfinite(free)) return;
  double vg = 0, sum[3] = {0, 0, 0};
  for (int i = 0; i < r.yp_count; ++i) {
    const YAOPIN& y = slot_yp(w, k, i);
    if (y.state != ST_GAS || !std::isfinite(r.mol[i]) || r.mol[i] <= 0) continue;
    const double v = r.mol[i] * 22.4 * 1000;
    vg += v;
    sum[0] += red_of(y.colour) * v, sum[1] += green_of(y.colour) * v, sum[2] += blue_of(y.colour) * v;
  }
  if (vg < 0.1 || !std::isfinite(vg)) return;
  int c[3];
  for (int j = 0; j < 3; ++j) {
    const int mean = static_cast<int>(sum[j] / vg);
    c[j] = vg >= free ? mean : static_cast<int>((free - vg) * 255 / free + vg * mean / free);
    c[j] = std::clamp(c[j], 0, 255);
  }
  TColor col = static_cast<TColor>(rgb(c[0], c[1], c[2]));
  if (c[0] > 252 && c[1] > 252 && c[2] > 252) col = static_cast<TColor>(0xffffff);
  const double top = b.Height() - r.liquid_height;
  if (!std::isfinite(top)) return;
  fill_rect(*b.Canvas, 0, 0, b.Width(), static_cast<int>(top), col);
}

void draw_rq_solids(const World& w, TBitmap& b, int k, const TBitmap* texture) {
  const RONGQI& r = w.rq[k];
  double V = 0, sum[3] = {0, 0, 0}, weight = 0;
  for (int i = 0; i < r.yp_count; ++i) {
    const YAOPIN& y = slot_yp(w, k, i);
    if (y.state != ST_SOLID) continue;
    const double dep = y.density > 0 ? r.deposit_amount[i] * y.mol_weight / y.density : 0;
    const double part = r.volume[i] - dep;
    if (!std::isfinite(part)) continue;
    V += dep >= r.liquid_volume ? r.volume[i] : part;
    sum[0] += red_of(y.colour) * part, sum[1] += green_of(y.colour) * part, sum[2] += blue_of(y.colour) * part;
    weight += part;
  }
  if (!(V >= 1e-10) || !std::isfinite(V)) return;
  int m[3];
  for (int j = 0; j < 3; ++j) m[j] = std::clamp(static_cast<int>(sum[j] / V), 0, 255);
  (void)weight;
  const TColor M = static_cast<TColor>(rgb(m[0], m[1], m[2]));
  const TColor O = static_cast<TColor>(
      rgb(static_cast<int>(m[0] * 0.25 * 3), static_cast<int>(m[1] * 0.25 * 3), static_cast<int>(m[2] * 0.25 * 3)));
  const int W = b.Width(), H = b.Height();
  const double C = r.capacity;
  if (W <= 0 || H <= 0) return;
  if (C > 0 && V > C) V = C;
  // The shapes, as the kind of vessel lays them.
  HeapShape shape;
  auto ellipse = [&](int l, int t, int rr, int bb) {
    shape.ellipse = {l, t, rr, bb};
    shape.has_ellipse = true;
  };
  auto box = [&](int l, int t, int rr, int bb) {
    shape.box = {l, t, rr, bb};
    shape.has_box = true;
  };
  auto heap = [&](double h, int m2) {
    ellipse(0, static_cast<int>(m2 - 2 - h), W, static_cast<int>(m2 - h + W / 2));
    box(0, static_cast<int>(m2 - h + W / 4), W, m2);
    shape.arc = true;
  };
  const double lin = finite_positive(C) ? H * V / C : 0;
  const double cube = finite_positive(C) ? H - H * std::cbrt(std::max(0.0, (C - V) / C)) : 0;
  switch (r.type) {
    case 101:
      if (r.variant == 0) heap(lin, H);
      else if (r.variant == 45) {
        ellipse(static_cast<int>(lin - 8), static_cast<int>(H - 5 - lin), static_cast<int>(lin + 8),
                static_cast<int>(H + 8 - lin));
        box(0, static_cast<int>(H - lin), W, H);
        shape.arc = true;
      } else if (r.variant == 97) {
        const double h = finite_positive(C) ? W * V / C : 0;
        ellipse(static_cast<int>(5 - 0.1 * h), static_cast<int>(11 - 0.2 * h), static_cast<int>(2 * h + 5),
                static_cast<int>(H + 2 * (12 - 0.2 * h)));
        shape.arc = true;
      }
      break;
    case 102:
    case 107:
    case 121:
    case 201:
    case 202:
    case 290: heap(lin, H); break;
    case 103:
    case 104:
    case 105:
    case 214: heap(cube, H); break;
    case 209: heap(cube, H - H / 2); break;
    case 106: {
      const double h = finite_positive(C) ? W * V / C : 0;
      ellipse(static_cast<int>(W / 2 - h), static_cast<int>(H - 4 - 0.5 * h), static_cast<int>(W / 2 + h),
              static_cast<int>(H - 3 + 1.5 * h));
      shape.arc = true;
      break;
    }
    case 108: box(0, 3, W, H); break;
    case 286: {
      const double h = finite_positive(C) ? 6 * V / C : 0;
      ellipse(2, static_cast<int>(121 - h), 12, static_cast<int>(122 + 2 * h));
      shape.white = {2, 122, 12, 127};
      shape.has_white = true;
      break;
    }
    case 287: {
      const double m2 = H - 36;
      const double h = C > 100 ? V / (C - 100) * m2 : 0;
      ellipse(10, static_cast<int>(m2 - 2 - h), W, static_cast<int>(m2 - h + W / 2));
      box(0, static_cast<int>(m2 - h + W / 4), W, static_cast<int>(m2));
      shape.white = {10, static_cast<int>(m2), W, H};
      shape.has_white = true;
      break;
    }
    default: break;
  }
  // The tinted heap depends on its shapes, colours and texture alone: a heap
  // drawn before from the same ones is laid in as it was kept.
  const bool hot = r.type == 286 && r.state[3] == 1;
  const SolidsKey key{W, H, shape, static_cast<std::uint32_t>(M), hot, texture};
  // Heaps are kept per picture size; a heap that changes from one repaint to
  // the next (a reaction eating the solid) takes the place of the oldest,
  // whose picture already has the size.
  thread_local std::map<std::pair<int, int>, SizeHeaps> by_size;
  if (by_size.size() > 64) by_size.clear();
  SizeHeaps& same_size = by_size[{W, H}];
  KeptHeap* same = nullptr;
  for (KeptHeap& h : same_size.heaps)
    if (h.key == key) same = &h;
  if (same && texture_matches(*same, texture, W)) {
    blend_bmp_rows(same->layer, b, 0.15, same->top, same->bottom);
    return;
  }
  // The heap of a texture that changed is drawn again in its place; a new
  // one takes a free place or the oldest.
  KeptHeap* found = same;
  if (!found && same_size.heaps.size() < kept_per_size(W, H)) {
    found = &same_size.heaps.emplace_back();
  } else if (!found) {
    found = &same_size.heaps[same_size.next];
    same_size.next = (same_size.next + 1) % same_size.heaps.size();
  }
  KeptHeap& kept = *found;
  kept.key = key;
  TBitmap& layer = kept.layer;
  layer.SetSize(W, H);
  TCanvas& c = *layer.Canvas;
  c.Brush->Color = static_cast<TColor>(0xffffff);
  c.FillRect(TRect(0, 0, W, H));
  c.Brush->Color = static_cast<TColor>(0);
  c.Pen->Color = static_cast<TColor>(0);
  c.Brush->Style = bsSolid;
  const auto& e = shape.ellipse;
  if (shape.has_ellipse) c.Ellipse(e[0], e[1], e[2], e[3]);
  if (shape.has_box) c.Rectangle(shape.box[0], shape.box[1], shape.box[2], shape.box[3]);
  if (shape.has_white) {
    c.Brush->Color = static_cast<TColor>(0xffffff);
    c.Pen->Color = static_cast<TColor>(0xffffff);
    c.Rectangle(shape.white[0], shape.white[1], shape.white[2], shape.white[3]);
  }
  coloured_rows(layer, kept.shape_top, kept.shape_bottom);
  keep_texture(kept, texture, W);
  if (texture && !texture->Empty()) {
    // Source OR destination: the black heap takes the texture, white stays.
    const int tw = std::min(W, texture->Width());
    for (int y = 0; y < H && y < texture->Height(); ++y) {
      std::uint32_t* d = layer.Row(y);
      const std::uint32_t* t = texture->Row(y);
      for (int x = 0; x < tw; ++x) d[x] |= t[x] & 0x00ffffff;
    }
  }
  tint_bmp(layer, hot ? static_cast<TColor>(0x2D2DFF) : M, 0.15);
  if (shape.arc) {
    c.Pen->Color = O;
    const int my = (e[1] + e[3]) / 2;
    c.Arc(e[0], e[1], e[2], e[3], e[2], my, e[0], my);
  }
  coloured_rows(layer, kept.top, kept.bottom);
  blend_bmp_rows(layer, b, 0.15, kept.top, kept.bottom);
}

void draw_rq_liquid_edge(const World& w, TBitmap& b, int k) {
  const RONGQI& r = w.rq[k];
  const int t = r.type;
  const int W = b.Width(), H = b.Height();
  const TColor edge = static_cast<TColor>(
      rgb(red_of(r.liquid_colour) * 6 / 7, green_of(r.liquid_colour) * 6 / 7, blue_of(r.liquid_colour) * 6 / 7));
  TCanvas& c = *b.Canvas;
  c.Brush->Style = bsClear;
  c.Pen->Color = edge;
  if (!std::isfinite(r.liquid_height)) return;
  const bool common = (t >= 101 && t <= 108) || t == 121 || t == 201 || t == 202 || (t >= 209 && t <= 214) ||
                      t == 287 || t == 288 || (t == 204 && r.pose == 0);
  if (common) c.Rectangle(0, static_cast<int>(H - r.liquid_height), W, H);
  else if (t == 204) c.Rectangle(0, 0, W, static_cast<int>(r.liquid_height));
  else if (t == 207 || t == 208) c.Rectangle(0, static_cast<int>(H - r.liquid_height), 15, H);
  c.Brush->Style = bsSolid;
}

bool draw_tilted_contents(const World& w, TBitmap& b, int k) {
  const RONGQI& r = w.rq[k];
  TCanvas& c = *b.Canvas;
  auto clear = [&] {
    b.SetTransparent(true);
    fill_rect(c, 0, 0, b.Width(), b.Height(), static_cast<TColor>(0xffffff));
  };
  const TColor lf = static_cast<TColor>(get_rq_liquid_colour(w, k, 1)),
               le = static_cast<TColor>(get_rq_liquid_colour(w, k, 2));
  const TColor sf = static_cast<TColor>(get_rq_solid_colour(w, k, 1)),
               se = static_cast<TColor>(get_rq_solid_colour(w, k, 2));
  if (r.type == 214) {
    clear();
    const int W = b.Width(), H = b.Height();
    auto layer = [&](double volume, TColor fill, TColor edge) {
      if (!finite_positive(r.capacity) || !std::isfinite(volume) || volume <= 0) return;
      const double h = (H - 3) * std::cbrt(volume / r.capacity);
      const int top = static_cast<int>(H - h);
      fill_rect(c, 0, top, W, H, fill);
      c.Pen->Color = edge;
      c.MoveTo(0, top);
      c.LineTo(W, top);
    };
    layer(r.liquid_volume, lf, le);
    layer(r.solid_volume, sf, se);
    return true;
  }
  for (const Wedge& listed : kWedges) {
    if (listed.type != r.type || (listed.variant != -1 && listed.variant != r.variant)) continue;
    // The hard glass tube keeps its own geometry (its heap lies at its end).
    const Wedge g = r.type == 106 ? listed
                                  : fitted(listed, w.bitmap[static_cast<std::size_t>(BMP_RQ_MASK + k)].get(), b.Width(),
                                           b.Height());
    clear();
    c.Pen->Color = static_cast<TColor>(0xffffff);
    wedge(c, g, r.liquid_volume, lf, le);
    if (r.type == 106) {
      const int W = b.Width(), H = b.Height();
      if (finite_positive(r.capacity) && std::isfinite(r.solid_volume) && r.solid_volume > 0) {
        const double s = H * r.solid_volume / r.capacity;
        c.Brush->Color = sf;
        c.Pen->Color = se;
        c.Ellipse(static_cast<int>(W - 4 - 0.5 * s), static_cast<int>(H / 2 - s), static_cast<int>(W - 3 + 1.5 * s),
                  static_cast<int>(H / 2 + s));
      }
    } else {
      c.Pen->Color = le;
      wedge(c, g, r.solid_volume, sf, se);
    }
    return true;
  }
  return false;
}

}  // namespace reactsim
