#include "reactsim/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/win/clock.h"

namespace reactsim {

namespace {

TColor to_tcolor(Colour c) { return static_cast<TColor>(c & 0xffffff); }

Colour raised_red(Colour c) {
  const int r = std::min(255, (c & 0xff) + 30);
  return (c & 0xffff00) | r;
}

}  // namespace

TBuble::TBuble(const TRect& rect, int, int, Colour particle, Colour fill)
    : rect_(rect), level_(rect.Bottom), particle_(particle), fill_(fill) {
  p_.reserve(ROOM);
}

void TBuble::set_colour(Colour fill, Colour particle) {
  fill_ = fill;
  particle_ = particle;
}

void TBuble::add_bubbles(int left, int width, int flag, int sy, int sx, int shape, int size, int count,
                         int bottom_offset) {
  if (++calls_ % 3 != 0 || alive() > CAP) return;
  (void)width;
  count = std::max(count, 1);
  shape = std::clamp(shape, 1, 4);
  for (int k = 0; k < count && alive() < CAP; ++k) {
    P p{};
    if (sx != 0 || sy != 0) {
      p.x = sx + random(3) - 1;
      p.y = sy + random(3) - 1;
      p.dy = flag == 0 ? 1.5 : -1.0;
      p.life = flag == 0 ? 12 : 400;  // sinking steps before the bubble rises
    } else {
      const int span = std::max(1, rect_.Width() - 10 - left);
      p.x = left + random(span);
      p.y = rect_.Bottom - bottom_offset;
      p.dy = -1.0;
      p.life = 400;
    }
    p.size = std::max(1, random(shape) + size);
    p.kind = 0;
    p.colour = particle_;
    p_.push_back(p);
  }
}

void TBuble::add_burst(int count, int x, int kind, int y) {
  if (alive() > CAP) return;
  count = std::max(count, 1);
  for (int k = 0; k < count && alive() < CAP; ++k) {
    P p{};
    p.x = x + random(3) - 1;
    p.y = y + random(3) - 1;
    if (kind == 1) p.dx = (random(21) - 10) * 0.1, p.dy = -1.0 - random(20) * 0.1;
    else if (kind == 2) {
      const double a = random(360) * M_PI / 180;
      p.dx = 2 * std::cos(a), p.dy = 2 * std::sin(a);
    } else p.dx = (random(11) - 5) * 0.05, p.dy = (random(11) - 5) * 0.05;
    p.size = 1 + random(2);
    p.kind = kind;
    p.life = 20 + random(20);
    p.colour = fill_ == 0xffffff ? particle_ : fill_;
    p_.push_back(p);
  }
}

void TBuble::update(int now_ms) {
  bool bubbling = false;
  for (P& p : p_) {
    --p.life;
    if (p.kind == 0) {
      if (p.dy > 0 && p.life <= 0) p.dy = -1.0, p.life = 400;  // a dipped outlet: now it rises
      p.x += random(3) - 1;
      p.y += p.dy;
      if (p.x < rect_.Left + p.size) p.x = rect_.Left + p.size;
      if (p.x > rect_.Right - p.size - 1) p.x = rect_.Right - p.size - 1;
      if (p.dy < 0 && p.y <= level_ + 5) p.life = 0;
      bubbling = true;
    } else {
      p.x += p.dx;
      p.y += p.dy;
      if (p.kind == 1) p.dy += 0.15;
    }
  }
  std::erase_if(p_, [](const P& p) { return p.life <= 0; });
  if (bubbling && play && now_ms - last_sound_ >= 800) {
    last_sound_ = now_ms;
    play();
  }
}

void TBuble::draw(TCanvas& c) const {
  for (const P& p : p_) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (p.size <= 1) {
      c.SetPixel(x, y, to_tcolor(p.colour));
      continue;
    }
    c.Pen->Color = to_tcolor(p.size <= 3 ? raised_red(p.colour) : p.colour);
    c.Brush->Style = bsSolid;
    c.Brush->Color = to_tcolor(p.kind == 0 ? 0xffffff : p.colour);
    c.Ellipse(x - p.size, y - p.size, x + p.size + 1, y + p.size + 1);
  }
}

TDeposit::TDeposit(const TRect& rect) : rect_(rect) {
  g_.reserve(ROOM);
  settled_.SetSize(std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void TDeposit::set_colour(Colour c, bool running) {
  if (c == colour_) return;
  const Colour old = colour_;
  colour_ = c;
  // The settled layer's background follows the liquid; the grains stay.
  for (int y = 0; y < settled_.Height(); ++y) {
    std::uint32_t* row = settled_.Row(y);
    for (int x = 0; x < settled_.Width(); ++x)
      if (!running || (row[x] & 0xffffff) == ColorToPixel(to_tcolor(old))) row[x] = ColorToPixel(to_tcolor(c));
  }
}

void TDeposit::set_rect(const TRect& r, bool running) {
  const bool same = r.Width() == rect_.Width() && r.Height() == rect_.Height();
  rect_ = r;
  if (same) return;
  (void)running;
  settled_.SetSize(std::max(0, r.Width()), std::max(0, r.Height()));
  settled_.Canvas->Brush->Color = to_tcolor(colour_);
  settled_.Canvas->FillRect(TRect(0, 0, settled_.Width(), settled_.Height()));
}

void TDeposit::add_grains(const Colour* colours, const double* weights, int y, int x, int n) {
  if (falling() >= CAP || n <= 0) return;
  double total = 0;
  for (int i = 0; i < n; ++i)
    if (std::isfinite(weights[i]) && weights[i] > 0) total += weights[i];
  const int count = static_cast<int>(std::min(total, double(CAP)));
  for (int k = 0; k < count && falling() < CAP; ++k) {
    // Colour i takes the share weight i / total of the grains.
    double pick = (k + 0.5) / count * total;
    int i = 0;
    while (i < n - 1 && pick > weights[i]) pick -= std::max(0.0, weights[i++]);
    G g{};
    g.x = x + random(5) - 2;
    g.y = y;
    g.dx = (random(11) - 5) * 0.1;
    g.dy = 0.3 + random(10) * 0.1;
    g.size = 1 + random(2);
    g.life = 400;
    g.colour = colours[i];
    g_.push_back(g);
  }
}

void TDeposit::discard_grains() {
  g_.clear();
  marked_ = true;
}

void TDeposit::fade(double f) {
  if (!std::isfinite(f)) return;
  f = std::clamp(f, 0.0, 1.0);
  const int c[3] = {(colour_ >> 16) & 0xff, (colour_ >> 8) & 0xff, colour_ & 0xff};
  for (int y = 1; y + 1 < settled_.Height(); ++y) {
    std::uint32_t* row = settled_.Row(y);
    for (int x = 1; x + 1 < settled_.Width(); ++x) {
      int v[3];
      for (int k = 0; k < 3; ++k)
        v[k] = std::min(255, static_cast<int>(f * ((row[x] >> (8 * k)) & 0xff) + (1 - f) * c[k] + 0.5));
      row[x] = static_cast<std::uint32_t>(v[0] | v[1] << 8 | v[2] << 16);
    }
  }
}

void TDeposit::update() {
  if (marked_) return;
  const int H = rect_.Height(), W = rect_.Width();
  for (G& g : g_) {
    --g.life;
    g.x += g.dx + (random(3) - 1) * 0.3;
    g.y += g.dy;
    if (g.x < 0) g.x = 0, g.dx = -g.dx;
    if (g.x > W - 1) g.x = W - 1, g.dx = -g.dx;
    if (g.y >= H - 2) g.life = 0;
  }
  // A grain that reaches the bottom settles into the layer.
  for (const G& g : g_)
    if (g.life <= 0 && g.y >= H - 2) {
      const int x = static_cast<int>(g.x);
      int y = H - 1;
      while (y > 0 && (settled_.Row(y)[x] & 0xffffff) != ColorToPixel(to_tcolor(colour_))) --y;
      if (y >= 0 && x >= 0 && x < settled_.Width()) settled_.Row(y)[x] = ColorToPixel(to_tcolor(g.colour));
    }
  std::erase_if(g_, [](const G& g) { return g.life <= 0; });
}

void TDeposit::draw(TCanvas& c, bool) {
  c.Draw(rect_.Left, rect_.Top, &settled_);
  for (const G& g : g_) {
    const int x = rect_.Left + static_cast<int>(g.x), y = rect_.Top + static_cast<int>(g.y);
    c.SetPixel(x, y, to_tcolor(g.colour));
    if (g.size > 1) c.SetPixel(x + 1, y, to_tcolor(g.colour));
  }
}

}  // namespace reactsim
