// A bitmap as large as a window takes its pixels from a 2 MiB boundary, in
// room it can grow into, and may have them made ahead.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/tests/memory_mappings.h"
#include "platform/vcl/graphics.h"

namespace {

constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t(2) << 20;

TEST(BitmapMemory, AWindowSizedBitmapStartsOnA2MiBBoundary) {
  struct Case {
    int w, h;
  };
  // A screen, a full window, ones of 1.2 and just under 2 MiB (2 MiB, rounded
  // up), one just over 4 MiB (4 MiB, then ordinary pages) and one with 430
  // KiB past its last whole 2 MiB (6 MiB).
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
      // Not asked for huge pages (see large_block.h).
      EXPECT_EQ(memory_mappings::flags_at(pixels).find(" hg"), std::string::npos)
          << c.w << " x " << c.h << ": " << memory_mappings::flags_at(pixels);
      // Every row there, the last pixel white and drawable.
      EXPECT_EQ(b->Canvas->Pixel(c.w - 1, c.h - 1), clWhite);
      b->Canvas->Pixels[c.w - 1][c.h - 1] = clBlue;
      EXPECT_EQ(b->Canvas->Pixel(c.w - 1, c.h - 1), clBlue);
    }
  }
}

TEST(BitmapMemory, ABitmapGrowingWithinTheMemoryItTookGrowsInPlace) {
  // 640 x 480 takes 2 MiB; shown larger (a window maximised) it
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

// Whether the page holding `address` is in memory.
bool page_present(const void* address) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto at = reinterpret_cast<std::uintptr_t>(address) / page * page;
  unsigned char present = 0;
  return mincore(reinterpret_cast<void*>(at), page, &present) == 0 && (present & 1) != 0;
}

TEST(BitmapMemory, APictureSizePreparedAheadIsTakenWithItsPagesThere) {
  {
    // A system that cannot bring pages in on request takes them as written.
    void* probe = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(probe, MAP_FAILED);
    const bool can = madvise(probe, 4096, MADV_POPULATE_WRITE) == 0;
    munmap(probe, 4096);
    if (!can) GTEST_SKIP() << "no MADV_POPULATE_WRITE here";
  }
  struct Case {
    int prepared_w, prepared_h;  // asked for ahead, first
    int w, h;                    // then, the size the bitmap is prepared and set to
  };
  // The size asked for last is the one there: an earlier one (a window
  // shown, then maximised) is given back.
  const Case cases[] = {{0, 0, 1144, 924}, {640, 480, 1280, 1005}, {1280, 1005, 1146, 926}};
  for (const Case& c : cases) {
    TBitmap b(64, 64);
    if (c.prepared_w > 0) b.PrepareSize(c.prepared_w, c.prepared_h);
    b.PrepareSize(c.w, c.h);
    b.SetSize(c.w, c.h);
    // Row 0 written brings in its own pages only: the last row's page is
    // there because it was brought in ahead.
    const auto* first = reinterpret_cast<const std::uint32_t*>(b.ScanLine(0));
    EXPECT_TRUE(page_present(first + std::size_t(c.w) * std::size_t(c.h) - 1)) << c.w << " x " << c.h;
    // Still a bitmap as any other: white where nothing was drawn, drawable.
    EXPECT_EQ(b.Canvas->Pixel(c.w - 1, c.h - 1), clWhite);
    b.Canvas->Pixels[c.w - 1][c.h - 1] = clBlue;
    EXPECT_EQ(b.Canvas->Pixel(c.w - 1, c.h - 1), clBlue);
  }
  // One asked for and never set is given back at the end (the sanitizers'
  // run would report it), and sizes below 512 KiB ask for none.
  TBitmap small(8, 8);
  small.PrepareSize(1000, 800);
  small.PrepareSize(100, 100);
  small.SetSize(100, 100);
  EXPECT_EQ(small.Canvas->Pixel(99, 99), clWhite);
}

}  // namespace
