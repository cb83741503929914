#include <cmath>

#include "platform/vcl/graphics.h"

namespace {
// The fixed colour scheme system colours resolve to.
constexpr TColor kSystemColors[] = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application work space
    RGB(51, 153, 255),   // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(67, 78, 84),     // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3-D dark shadow
    RGB(227, 227, 227),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};
}  // namespace

TColor ColorToRGB(TColor c) {
  if (c == clNone) return clBlack;
  if (c == clDefault) return kSystemColors[5];
  if ((std::uint32_t(c) & 0xFF000000u) == 0xFF000000u) {
    const unsigned index = std::uint32_t(c) & 0xFFu;
    constexpr unsigned n = sizeof(kSystemColors) / sizeof(kSystemColors[0]);
    return index < n ? kSystemColors[index] : clBlack;
  }
  return c & 0x00FFFFFF;
}

int TFont::Size() const {
  const int h = Height < 0 ? -Height : Height;
  return int(std::lround(h * 72.0 / 96.0));
}

void TFont::SetSize(int points) { Height = -int(std::lround(points * 96.0 / 72.0)); }
