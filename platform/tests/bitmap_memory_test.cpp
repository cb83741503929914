// A bitmap as large as a window takes its pixels in huge pages, so that
// filling it costs a few page faults instead of one for every 4 KiB.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/tests/memory_mappings.h"
#include "platform/vcl/graphics.h"

namespace {

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t(2) << 20;

TEST(BitmapMemory, AWindowSizedBitmapIsAdvisedHugePagesFromAHugePageBoundary) {
  struct Case {
    int w, h;
  };
  // A screen, a full window, ones of 1.2 and just under 2 MiB (one huge
  // page, rounded up), one just over 4 MiB (two huge pages, then ordinary
  // pages) and one with 430 KiB past its last whole huge page (three).
  const Case cases[] = {{1280, 1024}, {1144, 922}, {640, 480}, {1024, 469}, {900, 559}, {1148, 919}, {1074, 1076}};
  for (const Case& c : cases) {
    TBitmap made(c.w, c.h);
    // Grown from a small bitmap into fresh memory, its pixels kept.
    TBitmap grown(c.w / 2, c.h / 2);
    grown.Canvas->Pixels[1][1] = clRed;
    grown.SetSize(c.w, c.h);
    EXPECT_EQ(grown.Canvas->Pixel(1, 1), clRed);
    for (TBitmap* b : {&made, &grown}) {
      const void* pixels = b->ScanLine(0);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels) % HUGE_PAGE, 0u) << c.w << " x " << c.h;
      EXPECT_NE(memory_mappings::flags_at(pixels).find(" hg"), std::string::npos)
          << c.w << " x " << c.h << ": " << memory_mappings::flags_at(pixels);
      // Every row there, the last pixel white and drawable.
      EXPECT_EQ(b->Canvas->Pixel(c.w - 1, c.h - 1), clWhite);
      b->Canvas->Pixels[c.w - 1][c.h - 1] = clBlue;
      EXPECT_EQ(b->Canvas->Pixel(c.w - 1, c.h - 1), clBlue);
    }
  }
}

TEST(BitmapMemory, ABitmapGrowingWithinTheHugePagesItTookGrowsInPlace) {
  // 640 x 480 takes one huge page; shown larger (a window maximised) it
  // still fits there, then it moves to fresh memory. Each time its pixels
  // stay where they were and the new ones are white.
  TBitmap b(640, 480);
  b.Canvas->Pixels[0][0] = clBlue;
  b.Canvas->Pixels[639][479] = clRed;
  const void* first = b.ScanLine(0);
  struct Step {
    int w, h;
    bool in_place;
  };
  for (const Step& s : {Step{700, 520, true}, Step{720, 700, true}, Step{1280, 1024, false}}) {
    b.SetSize(s.w, s.h);
    EXPECT_EQ(b.ScanLine(0) == first, s.in_place) << s.w << " x " << s.h;
    EXPECT_EQ(b.Canvas->Pixel(0, 0), clBlue) << s.w << " x " << s.h;
    EXPECT_EQ(b.Canvas->Pixel(639, 479), clRed) << s.w << " x " << s.h;
    for (TPoint p : {TPoint{640, 0}, TPoint{s.w - 1, 479}, TPoint{0, 480}, TPoint{s.w - 1, s.h - 1}})
      EXPECT_EQ(b.Canvas->Pixel(p.x, p.y), clWhite) << s.w << " x " << s.h << " at " << p.x << ", " << p.y;
  }
}

}  // namespace
