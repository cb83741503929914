/*
 * Turns a radius into a pixel size and shades the marked pixels by their distance from the
 * highlight.
 */
#include "mechsim/drawing/ball_shading.h"

#include <algorithm>
#include <cmath>

namespace mechsim {

int ball_pixel_radius(double r, double metres_per_pixel) {
  const double b = r / metres_per_pixel + 1;
  if (!(b >= 3)) return 3;  // also a radius that is not a number
  if (b > 1e6) return 1000000;
  return static_cast<int>(b);
}

namespace {

std::uint32_t shade_channel(int c, int step, double d) {
  double v = std::trunc(c - step * d);
  if (!(v > 0)) v = 0;
  return static_cast<std::uint32_t>(std::min(v + 48, 255.0));
}

}  // namespace

void shade_ball(std::uint32_t* pixels, int b, int red, int green, int blue) {
  const int side = 2 * b;
  const int h = b - b / 5;
  const int k = b + b / 5;
  // With b = 10 the highlight is at (8, 8) and k is 12. A red of 200 then drops 16 per pixel: 248
  // at the highlight and 168 five pixels away, the added 48 included.
  const int sr = red / k, sg = green / k, sb = blue / k;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      std::uint32_t& p = pixels[y * side + x];
      if ((p & 0xFFFFFFu) == 0) continue;
      const double d = std::hypot(double(x - h), double(y - h));
      p = shade_channel(red, sr, d) + shade_channel(green, sg, d) * 256u + shade_channel(blue, sb, d) * 65536u;
    }
  }
}

}  // namespace mechsim
