/*
 * Animates two particle sets inside a vessel's picture: rising bubbles with bursts of sparks, and
 * falling grains that build up a precipitate. Both work in steps: adding appends particles, update
 * first removes those that died earlier and then moves the rest, and draw skips the newly dead.
 * Bubbles are painted straight onto the given canvas. Grains are painted into a scratch picture,
 * whose pixels are blended into a settled picture, and that one is shown. Positions are relative
 * to the picture, not to the window.
 */
#include "reactsim/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/win/clock.h"

namespace reactsim {

namespace {

constexpr double kPi = 3.14159266;

// The top byte of a TColor can select system or palette colours, so only the three colour bytes
// are passed on.
TColor to_tcolor(Colour c) { return static_cast<TColor>(c & 0xffffff); }
std::uint32_t to_pixel(Colour c) { return ColorToPixel(to_tcolor(c)) & 0xffffff; }

// 30 lighter in each of red, green and blue.
Colour lighter(Colour c) {
  int v[3];
  for (int i = 0; i < 3; ++i) v[i] = std::min(255, ((c >> (8 * i)) & 0xff) + 30);
  return v[0] | v[1] << 8 | v[2] << 16;
}

// Pen and brush take the same colour as the pixels, so later drawing on this canvas must set its
// own.
void fill(TBitmap& b, Colour c) {
  const std::uint32_t p = to_pixel(c);
  for (int y = 0; y < b.Height(); ++y) std::fill_n(b.Row(y), b.Width(), p);
  b.Canvas->Pen->Color = to_tcolor(c);
  b.Canvas->Brush->Color = to_tcolor(c);
  b.Changed();
}

int byte_of(std::uint32_t p, int k) { return static_cast<int>((p >> (8 * k)) & 0xff); }

}  // namespace

// Until set_level is called the surface is at rect.Bottom, so the owner has to give the real level
// before bubbles can rise through the liquid. The two unnamed integers are ignored.
TBuble::TBuble(const TRect& rect, int, int, Colour particle, Colour fill)
    : rect_(rect), level_(rect.Bottom), particle_(particle), fill_(fill) {
  p_.reserve(ROOM);
}

void TBuble::set_colour(Colour fill, Colour particle) {
  fill_ = fill;
  particle_ = particle;
}

void TBuble::add_bubbles(int x_margin, int, int no_sinking, int sy, int sx, int kinds, int base_speed, int count,
                         int y_margin) {
  // Stored even on calls that emit nothing, because update uses the source row to decide how far
  // bubbles sink.
  source_x_ = sx, source_y_ = sy;
  kinds = std::clamp(kinds, 1, 4);
  if (count < 0) count = 1;
  // Counted before the checks, so calls with a count of 0 or a full set also move the one-in-three
  // rhythm on.
  ++calls_;
  if (alive() > CAP || calls_ % 3 != 0 || count == 0) return;
  const int W = rect_.Width(), H = rect_.Height();
  for (int k = 0; k < count && alive() < ROOM; ++k) {
    P p{};
    if (sx == 0 && sy == 0) {
      p.sinking = 0;
      // Leaves 10 pixels free at the right: W 100 with a margin of 20 gives x from 20 to 89. The
      // max keeps a narrow vessel from passing a negative range.
      p.x = random(std::max(0, W - x_margin - 10)) + x_margin;
      p.y = H - y_margin;
    } else {
      p.sinking = 1;
      p.x = random(2) + sx - random(2);
      p.y = random(2) + sy - random(2);
    }
    if (no_sinking == 1) p.sinking = 0;
    // In degrees, headings are 80, 90 or 100, so a bubble starts nearly straight up. The turn is
    // 358, 0 or 2 degrees, the first acting as -2.
    p.heading = random(3) * (1.0 / 18) * kPi + 1.3962634044444444;
    p.turn = random(3) * (1.0 / 90) * kPi + 6.248278734888889;
    p.life = 1;
    p.colour = particle_;
    p.kind = 0;
    p.size = random(kinds <= 3 ? 2 : 4) + 1;  // kinds 1 to 3 act as 2
    // From size 3 on the division is between integers: a base speed of 8 gives 8, 4, 2 and 2 for
    // sizes 1 to 4. A result of 0 becomes 1 so that the bubble still reaches the surface.
    p.speed = p.size == 1 ? base_speed : p.size == 2 ? base_speed * 0.5 : static_cast<double>(base_speed / p.size);
    if (p.speed == 0) p.speed = 1;
    p_.push_back(p);
  }
}

// Adds nothing for an unknown mode or a set already above CAP. Sparks share the list with bubbles,
// so they use up the same room.
void TBuble::add_burst(int count, int x, int mode, int y) {
  if (count < 0) count = 1;
  if (alive() > CAP || mode < 1 || mode > 3) return;
  // Larger bursts throw drops higher: a count of 50 gives q 5, hence upward speeds of 5, 2.5 and 1
  // for sizes 1 to 3. Below 10, q is 0 and the speed falls back to 1.
  const int q = count / 10;
  // Drawn once per burst, so its drops share one upper limit of size.
  const int r = mode == 1 ? random(4) : 0;
  for (int k = 0; k < count && alive() < ROOM; ++k) {
    P p{};
    p.x = random(2) + x - random(2);
    p.y = random(2) + y - random(2);
    p.life = 1;
    p.colour = particle_;
    if (mode == 1) {
      p.kind = 1;
      p.size = random(r) + 1;
      p.up = p.size == 1 ? q : p.size == 2 ? q * 0.5 : static_cast<double>(q / p.size);
      if (p.up == 0) p.up = 1;
      const int s = static_cast<int>(p.up);
      p.dx = random(s) - random(s) + random(2) - random(2);
      // Gravity: update adds this negative amount, -0.2, -0.4 or -0.6, to the upward speed at each
      // step.
      p.change = random(3) * -0.2 - 0.2;
    } else if (mode == 2) {
      p.kind = 2;
      p.size = 1;
      const double a = random(360) * M_PI / 180;
      // Sine and cosine of one angle give the same speed of 2 in whatever direction, which spreads
      // the sparks as a ring.
      p.up = 2 * std::sin(a), p.dx = 2 * std::cos(a);
    } else {
      p.kind = 2;
      // Life drops by 0.1 a step, so embers last about three times as long as the ring sparks.
      p.life = 3;
      p.size = random(3) + 2;
      const double a = random(360) * M_PI / 180;
      p.up = random(100) * 0.01 + 0.5, p.dx = 0.5 * std::cos(a);
    }
    p_.push_back(p);
  }
}

void TBuble::update(int now_ms) {
  // Particles that die during a step stay in the list, and count in alive(), until the next
  // update.
  std::erase_if(p_, [](const P& p) { return !(p.life > 0); });
  const int W = rect_.Width();
  for (P& p : p_) {
    if (p.kind != 0) {
      p.x += p.dx;
      p.y -= p.up;
      p.up += p.change;
      if (p.kind == 2) p.life -= 0.1;
      // Thrown drops do not age; falling to 6 pixels below the surface is what ends them.
      if (p.y >= level_ + 6) p.life = -1;
      continue;
    }
    // The heading sways the bubble sideways only; the vertical step is its full speed.
    p.x += std::cos(p.heading) * p.speed;
    if (p.sinking == 0) {
      p.y -= p.speed;
    } else if (source_y_ - 1 < p.y && p.y < source_y_ + 12) {
      p.y += p.speed;
    } else {
      p.y -= p.speed;
      p.sinking = 0;
    }
    p.heading += random(2) * p.turn;
    if (p.y - 5 <= level_) p.life = -1;
    // Mirroring the heading reverses its cosine, which sends the bubble back from the side wall.
    if (p.x - p.size / 2 < 0 || p.x + p.size > W) p.heading = kPi - p.heading;
    // One timer serves the whole set, and a bubble that has just burst does not trigger the sound.
    // An unset play is skipped.
    if (p.life > 0 && play && now_ms - last_sound_ > 800) {
      last_sound_ = now_ms;
      play();
    }
  }
}

void TBuble::draw(TCanvas& c) const {
  const int W = rect_.Width(), H = rect_.Height();
  for (const P& p : p_) {
    if (!(p.life > 0)) continue;
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    if (x - 3 >= W || y - 3 >= H || x + 3 <= 0 || y + 3 <= 0) continue;
    const Colour work = p.size <= 3 ? lighter(p.colour) : p.colour;
    c.Pen->Color = to_tcolor(work);
    // One pixel is set directly, as the ellipse below would come out larger.
    if (p.size == 1) {
      c.SetPixel(x, y, to_tcolor(work));
      continue;
    }
    c.Brush->Style = bsSolid;
    // Bubbles are white inside with a coloured rim, while sparks are filled in their own colour.
    c.Brush->Color = p.kind == 0 ? static_cast<TColor>(0xffffff) : to_tcolor(work);
    c.Ellipse(static_cast<int>(p.x - p.size * 0.5), static_cast<int>(p.y - p.size * 0.5),
              static_cast<int>(p.x + p.size + 1), static_cast<int>(p.y + p.size));
  }
}

TDeposit::TDeposit(const TRect& rect) : rect_(rect) {
  g_.reserve(ROOM);
  resize(false);
}

// Brings both pictures to the rectangle's size. During a run the pictures keep their contents if
// the settled size is unchanged; otherwise both are filled with the liquid's colour.
void TDeposit::resize(bool running) {
  const int W = std::abs(rect_.Width()), H = std::abs(rect_.Height());
  if (scratch_.Width() != W || scratch_.Height() != H) scratch_.SetSize(W, H);
  if (settled_.Width() != W || settled_.Height() != H) {
    settled_.SetSize(W, H);
    running = false;  // a new picture has nothing to keep
  }
  if (!running) {
    fill(scratch_, colour_);
    fill(settled_, colour_);
  }
}

void TDeposit::set_colour(Colour c, bool running) {
  colour_ = c & 0xffffff;
  // Wipes the grains painted so far. Neither update nor draw clears the scratch picture, so
  // without this call earlier ellipses stay and keep feeding the precipitate.
  fill(scratch_, colour_);
  // During a run the precipitate must survive a colour change; draw then recolours just the pixels
  // still showing the old liquid.
  if (!running) fill(settled_, colour_);
}

void TDeposit::set_rect(const TRect& r, bool running) {
  rect_ = r;
  resize(running);
}

void TDeposit::clear_bitmaps() {
  fill(scratch_, colour_);
  fill(settled_, colour_);
}

void TDeposit::add_grains(const Colour* colours, const double* weights, int y, int x, int n) {
  if (falling() >= CAP || n <= 0) return;
  double t = 0, sum = 0;
  for (int i = 0; i < n; ++i) {
    const float a = std::isfinite(weights[i]) ? static_cast<float>(std::clamp(weights[i], 0.0, 1e7)) : 0.0f;
    // Fractions are dropped at each addition: amounts 1.5 and 1.5 give 1, then 2 grains, while sum
    // keeps the full 3 for the colour shares.
    t = std::trunc(t + a);
    sum += a;
  }
  if (!(sum > 0)) return;
  // A hundred places shared out by the amounts.
  Colour table[100];
  int place = 0;
  for (int i = 0; i < n && place < 100; ++i) {
    const int share = static_cast<int>(100 * std::max(0.0, weights[i]) / sum);
    for (int k = 0; k < share && place < 100; ++k) table[place++] = colours[i];
  }
  // Rounding leftovers go to the last colour: weights 1 and 2 take 33 and 66 places, and the
  // hundredth falls to the second.
  for (; place < 100; ++place) table[place] = colours[n - 1];
  for (int k = 0; k < static_cast<int>(t) && falling() < ROOM; ++k) {
    G g{};
    g.x = x, g.y = y;
    g.speed = (random(2) * 0.25 + 1.1) / 3;
    // Directions run from -70 to -190 degrees in steps of 30. Since update subtracts the sine, a
    // negative sine moves the grain down.
    g.direction = -1.2217304706573486 - random(5) * (1.0 / 6) * kPi;
    g.turn = -0.025 - random(3) * 0.025;
    g.life = 0.35;
    const int r1 = random(2), r2 = random(2), r3 = random(2), r4 = random(2);
    // The decay lies between 0.0084375 and 0.0146875, so a grain with life 0.35 lasts 24 to 42
    // steps.
    g.decay = 0.01 + 0.0015625 * (r1 + r2 - r3 + r4);
    g.colour = table[random(100)];
    g.size = 6;
    g_.push_back(g);
  }
}

// Grains in flight vanish, but what they have already left in the settled picture stays.
void TDeposit::discard_grains() {
  g_.clear();
  marked_ = true;
}

// Blends the precipitate towards the liquid's colour, keeping a share f of it. The one-pixel
// border is not touched, and a non-finite f is ignored.
void TDeposit::fade(double f) {
  if (!std::isfinite(f)) return;
  const int W = settled_.Width(), H = settled_.Height();
  for (int y = 1; y < H - 1; ++y) {
    std::uint32_t* row = settled_.Row(y);
    for (int x = 1; x < W - 1; ++x) {
      const std::uint32_t s = to_pixel(colour_);
      int v[3];
      for (int k = 0; k < 3; ++k)
        v[k] = std::min(255, static_cast<int>(byte_of(row[x], k) * f + 0.5 + byte_of(s, k) * (1 - f) + 0.5));
      row[x] = (row[x] & 0xff000000u) | static_cast<std::uint32_t>(v[0] | v[1] << 8 | v[2] << 16);
    }
  }
  settled_.Changed();
}

void TDeposit::update() {
  std::erase_if(g_, [](const G& g) { return !(g.life > 0); });
  const int W = scratch_.Width(), H = scratch_.Height();
  for (G& g : g_) {
    g.x += std::cos(g.direction) * g.speed;
    g.y -= std::sin(g.direction) * g.speed;
    g.direction += g.turn;
    g.life -= g.decay;
    // The random turn, from 0 to 4/13 radian, works against the negative g.turn, so the grain
    // wanders instead of circling.
    g.direction += random(5) * (1.0 / 13);
    if (g.x - 1 < 0 || g.x + 1 > W) g.direction = kPi - g.direction;
    if (g.y > H - 1 || g.y < 1) g.direction += 1.57079633;
    // The grain's colour drifts towards the liquid's.
    int v[3];
    for (int k = 0; k < 3; ++k) {
      const int c = (g.colour >> (8 * k)) & 0xff, s = (colour_ >> (8 * k)) & 0xff;
      v[k] = static_cast<int>(c + (s - c) / 255.0);
    }
    g.colour = v[0] | v[1] << 8 | v[2] << 16;
    g.size += 0.2;
  }
}

void TDeposit::draw(TCanvas& c, bool running) {
  const int W = scratch_.Width(), H = scratch_.Height();
  TCanvas& sc = *scratch_.Canvas;
  auto inside = [&](const G& g) { return !(g.x - 7 >= W || g.y - 4 >= H || g.x + 7 <= 0 || g.y - 4 <= 0); };
  sc.Brush->Style = bsSolid;
  for (const G& g : g_) {
    if (!(g.life > 0) || !inside(g)) continue;
    sc.Brush->Color = to_tcolor(g.colour);
    sc.Pen->Color = to_tcolor(g.colour);
    sc.Ellipse(static_cast<int>(g.x - g.size), static_cast<int>(g.y - g.size * 0.5), static_cast<int>(g.x + g.size),
               static_cast<int>(g.y + g.size * 0.5));
  }
  // A second pass, so that no ellipse covers the short strokes. LineTo leaves out its end point,
  // which makes them two pixels high.
  for (const G& g : g_) {
    if (!(g.life > 0) || !inside(g)) continue;
    const int x = static_cast<int>(g.x), y = static_cast<int>(g.y);
    sc.MoveTo(x, y);
    sc.LineTo(x, y + 2);
  }
  // Where grains pass, the precipitate picture takes the average of their
  // neighbourhood, a little every frame while the run goes.
  const std::uint32_t set = to_pixel(colour_), before = to_pixel(previous_);
  for (int r = 1; r < H; ++r) {
    const std::uint32_t* mid = scratch_.Row(r);
    // A row without a grain in it, while the liquid keeps its colour, leaves
    // the precipitate as it is (most rows: the grains are few).
    if (set == before) {
      std::uint32_t other = 0;
      // Differing bits from the whole row gather in one word, so 0 means that the inner pixels
      // match the liquid's colour.
      for (int x = 1; x < W - 1; ++x) other |= (mid[x] ^ set) & 0xffffff;
      if (other == 0) continue;
    }
    const std::uint32_t* up = scratch_.Row(r - 1);
    // The last row has none below it and stands in for its own lower neighbour.
    const std::uint32_t* down = scratch_.Row(r + 1 < H ? r + 1 : r);
    std::uint32_t* out = settled_.Row(r);
    for (int x = 1; x < W - 1; ++x) {
      if ((mid[x] & 0xffffff) != set) {
        std::uint32_t avg = 0;
        for (int k = 0; k < 3; ++k) {
          // The eight neighbours are averaged without the pixel itself.
          const int sum = byte_of(up[x - 1], k) + byte_of(up[x], k) + byte_of(up[x + 1], k) + byte_of(mid[x - 1], k) +
                          byte_of(mid[x + 1], k) + byte_of(down[x - 1], k) + byte_of(down[x], k) +
                          byte_of(down[x + 1], k);
          avg |= static_cast<std::uint32_t>(sum / 8) << (8 * k);
        }
        std::uint32_t v = 0;
        for (int k = 0; k < 3; ++k) {
          const int b =
              running ? static_cast<int>(byte_of(out[x], k) * 0.98 + byte_of(avg, k) * 0.02) : byte_of(avg, k);
          v |= static_cast<std::uint32_t>(b) << (8 * k);
        }
        out[x] = (out[x] & 0xff000000u) | v;
      } else if (set != before && (out[x] & 0xffffff) == before) {
        out[x] = (out[x] & 0xff000000u) | set;
      }
    }
  }
  scratch_.Changed();
  settled_.Changed();
  // Records the colour last drawn, not last set, so several set_colour calls between two draws
  // still recolour the right pixels.
  previous_ = colour_;
  c.Draw(rect_.Left, rect_.Top, &settled_);
}

}  // namespace reactsim
