// A bitmap as large as a window takes its pixels in huge pages, so that
// filling it costs a few page faults instead of one for every 4 KiB.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/vcl/graphics.h"

namespace {

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t(2) << 20;

// The VmFlags of the mapping holding `address` (from /proc/self/smaps).
std::string mapping_flags(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t begin = 0, end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = begin <= at && at < end;
      continue;
    }
    if (inside && line.rfind("VmFlags:", 0) == 0) return line;
  }
  return "";
}

TEST(BitmapMemory, AWindowSizedBitmapIsAdvisedHugePagesFromAHugePageBoundary) {
  struct Case {
    int w, h;
  };
  // A screen, a full window, one just under 2 MiB (one huge page, rounded
  // up) and one just over (one huge page, then ordinary pages).
  const Case cases[] = {{1280, 1024}, {1144, 922}, {1024, 469}, {900, 559}};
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
      EXPECT_NE(mapping_flags(pixels).find(" hg"), std::string::npos)
          << c.w << " x " << c.h << ": " << mapping_flags(pixels);
      // Every row there, the last pixel white and drawable.
      EXPECT_EQ(b->Canvas->Pixel(c.w - 1, c.h - 1), clWhite);
      b->Canvas->Pixels[c.w - 1][c.h - 1] = clBlue;
      EXPECT_EQ(b->Canvas->Pixel(c.w - 1, c.h - 1), clBlue);
    }
  }
}

}  // namespace
