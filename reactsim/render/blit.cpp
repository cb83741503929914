#include "reactsim/render/blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace reactsim {

namespace {

constexpr std::uint32_t kWhite = 0x00ffffff;

inline bool is_white(std::uint32_t p) { return (p & 0x00ffffff) == kWhite; }
inline int byte_of(std::uint32_t p, int k) { return static_cast<int>((p >> (8 * k)) & 0xff); }
inline std::uint32_t pack(int b, int g, int r) {
  return static_cast<std::uint32_t>(b) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(r) << 16;
}

// White where the mask is white (outside the glass).
void or_mask(TBitmap& work, const TBitmap& mask) {
  const int h = std::min(work.Height(), mask.Height()), wd = std::min(work.Width(), mask.Width());
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = work.Row(y);
    const std::uint32_t* m = mask.Row(y);
    for (int x = 0; x < wd; ++x) d[x] |= m[x] & 0x00ffffff;
  }
}

void fill_white(TBitmap& b) {
  for (int y = 0; y < b.Height(); ++y) std::fill_n(b.Row(y), b.Width(), kWhite);
}

// The bilinear scaling both scalers share, in fixed point: each column's and
// row's weights are 256ths worked out once per call, so a pixel
// costs integer multiplies only; where the four source pixels agree the
// pixel is copied. scale_plain (below) is the floating-point form it is held
// to (within one step per channel). One destination row reads source rows
// y0 and y0 + 1 only, so a picture whose rows changed in part can have just
// the rows under them worked out again.
class Scaler {
public:
  Scaler(const TBitmap& src, int dw, float fx, float fy) : src_(src), fy_(fy) {
    const int sw = src.Width();
    cols_.resize(static_cast<std::size_t>(std::max(dw, 0)));
    for (int x = 0; x < dw; ++x) {
      const float sx = static_cast<float>(x) / fx;
      Column& k = cols_[static_cast<std::size_t>(x)];
      k.x0 = std::min(static_cast<int>(sx), sw - 1);
      k.x1 = static_cast<int>(sx + 1);
      k.edge = k.x1 > sw - 1;
      k.c = static_cast<std::uint32_t>(
          std::clamp(static_cast<int>((sx - static_cast<float>(k.x0)) * 256.0f + 0.5f), 0, 256));
      k.b = 256 - k.c;
    }
  }
  // The source rows destination row y reads.
  void sources(int y, int& y0, int& y1) const {
    const float sy = static_cast<float>(y) / fy_;
    y0 = std::min(static_cast<int>(sy), src_.Height() - 1);
    y1 = static_cast<int>(sy + 1);
  }
  void row(int y, std::uint32_t* out) const {
    const int sh = src_.Height();
    const float sy = static_cast<float>(y) / fy_;
    int y0, y1;
    sources(y, y0, y1);
    const std::uint32_t* r0 = src_.Row(y0);
    const std::uint32_t* r1 = y1 <= sh - 1 ? src_.Row(y1) : nullptr;
    const std::uint32_t d =
        static_cast<std::uint32_t>(std::clamp(static_cast<int>((sy - static_cast<float>(y0)) * 256.0f + 0.5f), 0, 256));
    const std::uint32_t a = 256 - d;
    constexpr std::uint32_t RB = 0x00ff00ff, G = 0x0000ff00;
    const std::size_t n = cols_.size();
    for (std::size_t x = 0; x < n; ++x) {
      const Column& k = cols_[x];
      const std::uint32_t p00 = r0[k.x0] & 0x00ffffff;
      if (!r1 || k.edge) {
        out[x] = p00;
        continue;
      }
      const std::uint32_t p10 = r0[k.x1] & 0x00ffffff, p01 = r1[k.x0] & 0x00ffffff, p11 = r1[k.x1] & 0x00ffffff;
      if (p00 == p10 && p00 == p01 && p00 == p11) {
        out[x] = p00;
        continue;
      }
      // Red and blue side by side in one word, green in another: each
      // channel times a weight of at most 256 stays inside its 16 bits.
      const std::uint32_t top_rb = ((p00 & RB) * k.b + (p10 & RB) * k.c) >> 8 & RB;
      const std::uint32_t top_g = ((p00 & G) * k.b + (p10 & G) * k.c) >> 8 & G;
      const std::uint32_t bot_rb = ((p01 & RB) * k.b + (p11 & RB) * k.c) >> 8 & RB;
      const std::uint32_t bot_g = ((p01 & G) * k.b + (p11 & G) * k.c) >> 8 & G;
      out[x] = ((top_rb * a + bot_rb * d) >> 8 & RB) | ((top_g * a + bot_g * d) >> 8 & G);
    }
  }

private:
  struct Column {
    int x0, x1;
    std::uint32_t b, c;  // weights of x0 and x1, summing to 256
    bool edge;
  };
  const TBitmap& src_;
  float fy_;
  std::vector<Column> cols_;
};

void scale(const TBitmap& src, TBitmap& dst, float fx, float fy) {
  const int sw = src.Width(), sh = src.Height();
  const int dh = static_cast<int>(static_cast<float>(sh) * fy), dw = static_cast<int>(static_cast<float>(sw) * fx);
  dst.SetPixelFormat(pf32bit);
  dst.SetSize(std::max(dw, 0), std::max(dh, 0));
  if (sw == 0 || sh == 0) {
    fill_white(dst);
    return;
  }
  const Scaler scaler(src, dst.Width(), fx, fy);
  for (int y = 0; y < dst.Height(); ++y) scaler.row(y, dst.Row(y));
  dst.Changed();
}

void scale_plain_impl(const TBitmap& src, TBitmap& dst, float fx, float fy) {
  const int sw = src.Width(), sh = src.Height();
  const int dh = static_cast<int>(static_cast<float>(sh) * fy), dw = static_cast<int>(static_cast<float>(sw) * fx);
  dst.SetPixelFormat(pf32bit);
  dst.SetSize(std::max(dw, 0), std::max(dh, 0));
  if (sw == 0 || sh == 0) {
    fill_white(dst);
    return;
  }
  struct Column {
    int x0, x1;
    float b, c;
    bool edge;
  };
  thread_local std::vector<Column> cols;
  cols.resize(static_cast<std::size_t>(dst.Width()));
  for (int x = 0; x < dst.Width(); ++x) {
    const float sx = static_cast<float>(x) / fx;
    Column& k = cols[static_cast<std::size_t>(x)];
    k.x0 = std::min(static_cast<int>(sx), sw - 1);
    k.x1 = static_cast<int>(sx + 1);
    k.edge = k.x1 > sw - 1;
    k.b = static_cast<float>(k.x1) - sx;
    k.c = sx - static_cast<float>(k.x0);
  }
  for (int y = 0; y < dst.Height(); ++y) {
    std::uint32_t* out = dst.Row(y);
    const float sy = static_cast<float>(y) / fy;
    const int y0 = std::min(static_cast<int>(sy), sh - 1), y1 = static_cast<int>(sy + 1);
    const std::uint32_t* r0 = src.Row(y0);
    const std::uint32_t* r1 = y1 <= sh - 1 ? src.Row(y1) : nullptr;
    const float a = static_cast<float>(y1) - sy, d = sy - static_cast<float>(y0);
    for (int x = 0; x < dst.Width(); ++x) {
      const Column& k = cols[static_cast<std::size_t>(x)];
      const std::uint32_t p00 = r0[k.x0] & 0x00ffffff;
      if (!r1 || k.edge) {
        out[x] = p00;
        continue;
      }
      const std::uint32_t p10 = r0[k.x1] & 0x00ffffff, p01 = r1[k.x0] & 0x00ffffff, p11 = r1[k.x1] & 0x00ffffff;
      if (p00 == p10 && p00 == p01 && p00 == p11) {
        out[x] = p00;
        continue;
      }
      const float w00 = a * k.b, w10 = a * k.c, w01 = d * k.b, w11 = d * k.c;
      int v[3];
      for (int ch = 0; ch < 3; ++ch)
        v[ch] = static_cast<int>(byte_of(p00, ch) * w00 + byte_of(p10, ch) * w10 + byte_of(p01, ch) * w01 +
                                 byte_of(p11, ch) * w11);
      out[x] = pack(std::clamp(v[0], 0, 255), std::clamp(v[1], 0, 255), std::clamp(v[2], 0, 255));
    }
  }
  dst.Changed();
}

// The rectangle of upper (shifted by dx, dy) that lower covers.
bool overlap(int dx, int dy, const TBitmap& lower, const TBitmap& upper, int& x0, int& x1, int& y0, int& y1) {
  x0 = std::max(0, -dx);
  y0 = std::max(0, -dy);
  x1 = std::min(upper.Width(), lower.Width() - dx);
  y1 = std::min(upper.Height(), lower.Height() - dy);
  return x0 < x1 && y0 < y1;
}

}  // namespace

int zoom_bmp(const TBitmap& src, TBitmap& dst, float factor) {
  if (!(factor > 0.1f) || factor > 4.0f || src.Height() > 300) return 1;
  scale(src, dst, factor, factor);
  return 0;
}

void scale_plain(const TBitmap& src, TBitmap& dst, float fx, float fy) { scale_plain_impl(src, dst, fx, fy); }

void zoom_bmp_unlimited(const TBitmap& src, TBitmap& dst, float factor) {
  if (!(factor > 0.0f) || !std::isfinite(factor)) return;
  scale(src, dst, factor, factor);
}

void rezoom_rows(const TBitmap& src, TBitmap& dst, float factor, const std::vector<unsigned char>& changed) {
  const int sw = src.Width(), sh = src.Height();
  const int dh = static_cast<int>(static_cast<float>(sh) * factor),
            dw = static_cast<int>(static_cast<float>(sw) * factor);
  if (sw == 0 || sh == 0 || dst.Width() != std::max(dw, 0) || dst.Height() != std::max(dh, 0) ||
      changed.size() != static_cast<std::size_t>(sh)) {
    zoom_bmp_unlimited(src, dst, factor);
    return;
  }
  const Scaler scaler(src, dw, factor, factor);
  bool any = false;
  for (int y = 0; y < dh; ++y) {
    int y0, y1;
    scaler.sources(y, y0, y1);
    if (!changed[static_cast<std::size_t>(y0)] && (y1 > sh - 1 || !changed[static_cast<std::size_t>(y1)])) continue;
    scaler.row(y, dst.Row(y));
    any = true;
  }
  if (any) dst.Changed();
}

int stretch_bmp(const TBitmap& src, TBitmap& dst, float fx, float fy) {
  if (!(fx > 0.0f) || !(fy > 0.0f) || !std::isfinite(fx) || !std::isfinite(fy)) {
    dst.SetSize(0, 0);
    return 0;
  }
  scale(src, dst, fx, fy);
  return 0;
}

namespace {

void blend_rows(int dx, int dy, const TBitmap& lower, TBitmap& upper, double weight, int x0, int x1, int y0, int y1) {
  for (int r = y0; r < y1; ++r) {
    std::uint32_t* p = upper.Row(r);
    const std::uint32_t* c = lower.Row(r + dy) + dx;
    for (int i = x0; i < x1; ++i) {
      if (is_white(c[i])) continue;
      if (is_white(p[i])) {
        p[i] = c[i] & 0x00ffffff;
        continue;
      }
      int v[3];
      for (int k = 0; k < 3; ++k) v[k] = static_cast<int>(byte_of(c[i], k) * (1 - weight) + byte_of(p[i], k) * weight);
      p[i] = pack(v[0], v[1], v[2]);
    }
  }
  upper.Changed();
}

}  // namespace

int blend_bmp(int dx, int dy, const TBitmap& lower, TBitmap& upper, double weight) {
  int x0, x1, y0, y1;
  if (!overlap(dx, dy, lower, upper, x0, x1, y0, y1)) return 0;
  blend_rows(dx, dy, lower, upper, weight, x0, x1, y0, y1);
  return 0;
}

void blend_bmp_rows(const TBitmap& lower, TBitmap& upper, double weight, int y0, int y1) {
  int x0, x1, oy0, oy1;
  if (!overlap(0, 0, lower, upper, x0, x1, oy0, oy1)) return;
  y0 = std::max(y0, oy0), y1 = std::min(y1, oy1);
  if (y0 >= y1) return;
  blend_rows(0, 0, lower, upper, weight, x0, x1, y0, y1);
}

namespace {

// One pixel of contents laid into its glass, worked out row by row with what
// a call needs once: the table of results under white glass by weight.
class ContentsMix {
public:
  explicit ContentsMix(double weight) : weight_(weight), by_table_(weight >= 0 && weight <= 1) {
    if (!by_table_) return;
    double e = 1 - 255 * 0.00392 + 0.65;
    if (e > 1) e = 1;
    for (int v = 0; v < 256; ++v) {
      const auto b = static_cast<std::uint32_t>(
          static_cast<std::uint8_t>(static_cast<int>((1 - weight * e) * 255 + weight * e * v)));
      under_white_[0][v] = b, under_white_[1][v] = b << 8, under_white_[2][v] = b << 16;
    }
  }
  // Pixels x0 to x1 (excluded) of contents row p over glass row c, the mask
  // row m (null: none) laid on as they blend.
  void row(std::uint32_t* p, const std::uint32_t* c, const std::uint32_t* m, int x0, int x1) {
    for (int i = x0; i < x1; ++i) {
      const std::uint32_t pv = (m ? p[i] | m[i] : p[i]) & 0x00ffffff, cv = c[i] & 0x00ffffff;
      if (pv != kWhite && (cv != kWhite || !by_table_)) {
        p[i] = mixed(pv, cv);
        continue;
      }
      // White contents take the glass; under white glass, the table (the
      // contents come in runs of one colour: the last result is kept).
      if (pv == kWhite) {
        p[i] = cv;
        continue;
      }
      if (pv != last_in_) {
        last_in_ = pv;
        last_out_ = under_white_[0][pv & 0xff] | under_white_[1][(pv >> 8) & 0xff] | under_white_[2][pv >> 16];
      }
      p[i] = last_out_;
    }
  }

  // The same for contents under white glass inside the mask: row() with a
  // white glass row and a black mask row.
  void under_white_glass(std::uint32_t* p, int x0, int x1) {
    if (!by_table_) {
      for (int i = x0; i < x1; ++i) {
        const std::uint32_t pv = p[i] & 0x00ffffff;
        p[i] = pv == kWhite ? kWhite : mixed(pv, kWhite);
      }
      return;
    }
    for (int i = x0; i < x1; ++i) {
      const std::uint32_t pv = p[i] & 0x00ffffff;
      if (pv == kWhite) {
        p[i] = kWhite;
        continue;
      }
      if (pv != last_in_) {
        last_in_ = pv;
        last_out_ = under_white_[0][pv & 0xff] | under_white_[1][(pv >> 8) & 0xff] | under_white_[2][pv >> 16];
      }
      p[i] = last_out_;
    }
  }

private:
  std::uint32_t mixed(std::uint32_t pv, std::uint32_t cv) const {
    double e = 1 - byte_of(cv, 2) * 0.00392 + 0.65;
    if (e > 1) e = 1;
    const double keep = 1 - weight_ * e, take = weight_ * e;
    const int b = static_cast<int>(keep * byte_of(cv, 0) + take * byte_of(pv, 0));
    const int g = static_cast<int>(keep * byte_of(cv, 1) + take * byte_of(pv, 1));
    const int r = static_cast<int>(keep * byte_of(cv, 2) + take * byte_of(pv, 2));
    return pack(b, g, r);
  }

  double weight_;
  bool by_table_;
  std::uint32_t under_white_[3][256];
  std::uint32_t last_in_ = kWhite, last_out_ = kWhite;
};

}  // namespace

int blend_rq_contents(int dx, int dy, const TBitmap& lower, TBitmap& upper, double weight, const TBitmap* mask) {
  int x0, x1, y0, y1;
  if (!overlap(dx, dy, lower, upper, x0, x1, y0, y1)) {
    if (mask) or_mask(upper, *mask);
    return 0;
  }
  // A mask that does not cover the whole contents is laid on first, by
  // itself; one that does is laid on pixel by pixel as they blend.
  if (mask && (mask->Width() < upper.Width() || mask->Height() < upper.Height())) {
    or_mask(upper, *mask);
    mask = nullptr;
  } else if (mask && (x0 > 0 || y0 > 0 || x1 < upper.Width() || y1 < upper.Height())) {
    or_mask(upper, *mask);
    mask = nullptr;
  }
  ContentsMix mix(weight);
  for (int r = y0; r < y1; ++r) mix.row(upper.Row(r), lower.Row(r + dy) + dx, mask ? mask->Row(r) : nullptr, x0, x1);
  upper.Changed();
  return 0;
}

// Where a row of the work picture lies against its glass and mask.
enum class GlassBlend::Kind : unsigned char {
  outside_white,  // the mask white, the glass white: white
  outside,        // the mask white: the glass's pixel (kept)
  under_white,    // the mask black, the glass white: the contents by the table
  under_glass,    // the mask black: the contents mixed with the glass's pixel (kept)
  other,          // a mask of another shade: as blend_rq_contents works it out (both kept)
};

GlassBlend::Plan::Plan(const std::shared_ptr<TBitmap>& g, const std::shared_ptr<TBitmap>& m)
    : glass(g), mask(m), width(g->Width()), height(g->Height()) {
  const int W = width, H = height;
  row_runs.assign(static_cast<std::size_t>(H) + 1, 0);
  for (int y = 0; y < H; ++y) {
    row_runs[static_cast<std::size_t>(y)] = runs.size();
    const std::uint32_t* c = glass->Row(y);
    const std::uint32_t* mr = mask ? mask->Row(y) : nullptr;
    auto kind_at = [&](int x) {
      const std::uint32_t mv = mr ? mr[x] & 0x00ffffff : 0, cv = c[x] & 0x00ffffff;
      if (mv == kWhite) return cv == kWhite ? Kind::outside_white : Kind::outside;
      if (mv == 0) return cv == kWhite ? Kind::under_white : Kind::under_glass;
      return Kind::other;
    };
    for (int x = 0; x < W;) {
      const Kind k = kind_at(x);
      int end = x + 1;
      while (end < W && kind_at(end) == k) ++end;
      runs.push_back({x, end, k, glass_px.size(), mask_px.size()});
      for (int i = x; i < end; ++i) {
        if (k == Kind::outside || k == Kind::under_glass || k == Kind::other) glass_px.push_back(c[i] & 0x00ffffff);
        if (k == Kind::other) mask_px.push_back(mr[i] & 0x00ffffff);
      }
      x = end;
    }
  }
  row_runs[static_cast<std::size_t>(H)] = runs.size();
  // A row whose runs and kept pixels are those of the row above blends as
  // that row does.
  like_above.assign(static_cast<std::size_t>(H), 0);
  for (int y = 1; y < H; ++y) {
    const std::size_t a0 = row_runs[static_cast<std::size_t>(y) - 1], b0 = row_runs[static_cast<std::size_t>(y)],
                      b1 = row_runs[static_cast<std::size_t>(y) + 1];
    if (b1 - b0 != b0 - a0) continue;
    bool same = true;
    for (std::size_t i = 0; same && i < b1 - b0; ++i) {
      const Run &a = runs[a0 + i], &b = runs[b0 + i];
      same = a.x0 == b.x0 && a.x1 == b.x1 && a.kind == b.kind;
      const std::size_t n = static_cast<std::size_t>(a.x1 - a.x0);
      // Only these runs keep their glass's pixels; a white run has none.
      const bool kept_glass = b.kind == Kind::outside || b.kind == Kind::under_glass || b.kind == Kind::other;
      if (same && kept_glass && b.glass_at != a.glass_at)
        same = std::equal(glass_px.begin() + static_cast<std::ptrdiff_t>(a.glass_at),
                          glass_px.begin() + static_cast<std::ptrdiff_t>(a.glass_at + n),
                          glass_px.begin() + static_cast<std::ptrdiff_t>(b.glass_at));
      if (same && b.kind == Kind::other)
        same = std::equal(mask_px.begin() + static_cast<std::ptrdiff_t>(a.mask_at),
                          mask_px.begin() + static_cast<std::ptrdiff_t>(a.mask_at + n),
                          mask_px.begin() + static_cast<std::ptrdiff_t>(b.mask_at));
    }
    like_above[static_cast<std::size_t>(y)] = same;
  }
}

bool GlassBlend::Plan::made_from(const TBitmap& g, const TBitmap* m) const {
  auto same = [](const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
      if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    return true;
  };
  if ((m != nullptr) != (mask != nullptr)) return false;
  return same(g, *glass) && (!m || same(*m, *mask));
}

std::shared_ptr<const GlassBlend::Plan> GlassBlend::plan_for(const std::shared_ptr<TBitmap>& glass,
                                                             const std::shared_ptr<TBitmap>& mask) {
  const auto key = std::make_pair(glass.get(), mask.get());
  if (auto it = known_.find(key);
      it != known_.end() && it->second.plan->width == glass->Width() && it->second.plan->height == glass->Height())
    return it->second.plan;
  // Pictures gone from their slots since (held only here) are let go.
  for (auto it = known_.begin(); it != known_.end();) {
    const Known& k = it->second;
    const long own = (k.plan->glass == k.glass ? 1 : 0) + 1;
    it = k.glass.use_count() <= own ? known_.erase(it) : std::next(it);
  }
  std::erase_if(plans_, [](const std::shared_ptr<const Plan>& p) { return p.use_count() == 1; });
  std::shared_ptr<const Plan> plan;
  for (const auto& p : plans_)
    if (p->made_from(*glass, mask.get())) plan = p;
  if (!plan) plan = plans_.emplace_back(std::make_shared<const Plan>(glass, mask));
  known_[key] = {glass, mask, plan};
  return plan;
}

void GlassBlend::blend(const std::shared_ptr<TBitmap>& glass, const std::shared_ptr<TBitmap>& mask, TBitmap& work,
                       double weight) {
  const int W = work.Width(), H = work.Height();
  // Glass or a mask of another size than the contents, and weights the
  // table does not serve, blend as the plain blend does them.
  if (!glass) return;
  const bool masked = mask && !mask->Empty();  // an empty mask is none
  if (glass->Width() != W || glass->Height() != H || (masked && (mask->Width() != W || mask->Height() != H)) ||
      !(weight >= 0 && weight <= 1)) {
    blend_rq_contents(0, 0, *glass, work, weight, masked ? mask.get() : nullptr);
    return;
  }
  const Plan& plan = *plan_for(glass, masked ? mask : nullptr);
  ContentsMix mix(weight);
  // The contents come in rows alike (the liquid, the gas above it): a row
  // given as the one above it, under glass like that row's, takes its result.
  const std::size_t width = static_cast<std::size_t>(W);
  above_in_.resize(width), above_out_.resize(width);
  for (int y = 0; y < H; ++y) {
    std::uint32_t* p = work.Row(y);
    if (y > 0 && plan.like_above[static_cast<std::size_t>(y)] && std::equal(p, p + width, above_in_.begin())) {
      std::copy_n(above_out_.begin(), width, p);
      continue;
    }
    std::copy_n(p, width, above_in_.begin());
    for (std::size_t n = plan.row_runs[static_cast<std::size_t>(y)]; n < plan.row_runs[static_cast<std::size_t>(y) + 1];
         ++n) {
      const Run& r = plan.runs[n];
      // The run's pixels from its first column, its kept pixels from their start.
      std::uint32_t* at = p + r.x0;
      const int len = r.x1 - r.x0;
      const std::uint32_t* c = plan.glass_px.data() + r.glass_at;
      switch (r.kind) {
        case Kind::outside_white: std::fill_n(at, len, kWhite); break;
        case Kind::outside: std::copy_n(c, len, at); break;
        case Kind::under_white: mix.under_white_glass(at, 0, len); break;
        case Kind::under_glass: mix.row(at, c, nullptr, 0, len); break;
        case Kind::other: mix.row(at, c, plan.mask_px.data() + r.mask_at, 0, len); break;
      }
    }
    std::copy_n(p, width, above_out_.begin());
  }
  work.Changed();
}

int tint_bmp(TBitmap& b, TColor colour, double weight) {
  const int kc[3] = {(colour >> 16) & 0xff, (colour >> 8) & 0xff, colour & 0xff};  // blue, green, red
  for (int y = 0; y < b.Height(); ++y) {
    std::uint32_t* p = b.Row(y);
    for (int x = 0; x < b.Width(); ++x) {
      if (is_white(p[x])) continue;
      int v[3];
      for (int k = 0; k < 3; ++k) v[k] = static_cast<int>(kc[k] * (1 - weight) + byte_of(p[x], k) * weight);
      p[x] = pack(v[0], v[1], v[2]);
    }
  }
  b.Changed();
  return 0;
}

void rotate_bmp(const TBitmap& src, TBitmap& dst, double angle) {
  const double t = -angle * M_PI / 180.0, s = std::sin(t), c = std::cos(t);
  const int W = src.Width(), H = src.Height();
  dst.SetPixelFormat(pf32bit);
  if (W == 0 || H == 0 || !std::isfinite(angle)) {
    dst.SetSize(0, 0);
    return;
  }
  const double a = (W - 1) / 2.0, b = (H - 1) / 2.0;
  auto tx = [&](double x, double y) { return c * x + s * y; };
  auto ty = [&](double x, double y) { return -s * x + c * y; };
  const int nw = static_cast<int>(std::max(std::fabs(tx(a, -b) - tx(-a, b)), std::fabs(tx(-a, -b) - tx(a, b))) + 0.5);
  const int nh = static_cast<int>(std::max(std::fabs(ty(a, -b) - ty(-a, b)), std::fabs(ty(-a, -b) - ty(a, b))) + 0.5);
  const int offx = static_cast<int>(nw * 0.5) - static_cast<int>(W * 0.5);
  const int offy = static_cast<int>(nh * 0.5) - static_cast<int>(H * 0.5);
  dst.SetSize(nw, nh);
  fill_white(dst);
  const double A = (nw - 1) / 2.0, B = (nh - 1) / 2.0;
  for (int r = 0; r < nh; ++r) {
    std::uint32_t* out = dst.Row(r);
    for (int i = 0; i < nw; ++i) {
      const int sx = static_cast<int>(c * i + s * r + A - c * A - s * B + 0.5) - offx;
      const int sy = static_cast<int>(-s * i + c * r + B + s * A - c * B + 0.5) - offy;
      if (sx >= 0 && sx < W && sy >= 0 && sy < H) out[i] = src.Row(sy)[sx] & 0x00ffffff;
    }
  }
  dst.Changed();
}

void put_on_bench(TBitmap& bench, const TBitmap& pic, int left, int top, double weight) {
  const int w = pic.Width(), h = pic.Height();
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(bench.Width(), left + w), y1 = std::min(bench.Height(), top + h);
  if (x0 >= x1 || y0 >= y1) return;
  // The weight in 256ths: a half blends exactly as (b + q) / 2.
  const std::uint32_t wq =
      std::isfinite(weight) ? static_cast<std::uint32_t>(std::clamp(std::lround(weight * 256), 0L, 256L)) : 256;
  const std::uint32_t wb = 256 - wq;
  constexpr std::uint32_t RB = 0x00ff00ff, G = 0x0000ff00;
  // Each pixel worked out without a branch (white takes nothing, white under
  // takes the picture's pixel), so that the rows go as vector loops.
  auto lay = [&](auto mix) {
    for (int y = y0; y < y1; ++y) {
      std::uint32_t* __restrict b = bench.Row(y);
      const std::uint32_t* __restrict p = pic.Row(y - top) - left;
      for (int x = x0; x < x1; ++x) {
        const std::uint32_t q = p[x] & 0x00ffffff, under = b[x] & 0x00ffffff;
        const std::uint32_t over = under == kWhite ? q : mix(under, q);
        b[x] = q == kWhite ? b[x] : over;
      }
    }
  };
  if (wq == 256) {
    // Whole: the picture's pixel, as the 256ths give it.
    lay([](std::uint32_t, std::uint32_t q) { return q; });
  } else if (wq == 128) {
    // A half: (b + q) / 2 per channel, as the 256ths give it.
    lay([](std::uint32_t u, std::uint32_t q) {
      return (((u & RB) + (q & RB)) >> 1 & RB) | (((u & G) + (q & G)) >> 1 & G);
    });
  } else {
    lay([&](std::uint32_t u, std::uint32_t q) {
      return (((u & RB) * wb + (q & RB) * wq) >> 8 & RB) | (((u & G) * wb + (q & G) * wq) >> 8 & G);
    });
  }
  bench.Changed();
}

}  // namespace reactsim
