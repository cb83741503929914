#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/image_compare.h"
#include "platform/tests/canvas_test_util.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Le(Bytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

// A palette BMP's file and information headers and its palette, for pixel
// data of `image` bytes after them; a negative height stores the rows top down.
Bytes PaletteBmpHead(int bpp, int w, int h, int compression, const std::vector<TColor>& palette, int image) {
  const int off = 14 + 40 + 4 * int(palette.size());
  Bytes b{'B', 'M'};
  Le(b, std::uint32_t(off + image), 4);
  Le(b, 0, 4);
  Le(b, std::uint32_t(off), 4);
  Le(b, 40, 4);
  Le(b, std::uint32_t(w), 4);
  Le(b, std::uint32_t(h), 4);
  Le(b, 1, 2);
  Le(b, std::uint32_t(bpp), 2);
  Le(b, std::uint32_t(compression), 4);
  Le(b, std::uint32_t(image), 4);
  Le(b, 2835, 4);
  Le(b, 2835, 4);
  Le(b, std::uint32_t(palette.size()), 4);
  Le(b, 0, 4);
  for (TColor c : palette) {
    b.push_back(std::uint8_t(GetBValue(c)));
    b.push_back(std::uint8_t(GetGValue(c)));
    b.push_back(std::uint8_t(GetRValue(c)));
    b.push_back(0);
  }
  return b;
}

// A palette BMP written field by field: indices[y][x] top row first.
Bytes PaletteBmp(int bpp, const std::vector<TColor>& palette, const std::vector<std::vector<int>>& indices,
                 bool topDown = false) {
  const int h = int(indices.size()), w = int(indices[0].size());
  const int rowBytes = ((w * bpp + 31) / 32) * 4;
  Bytes b = PaletteBmpHead(bpp, w, topDown ? -h : h, 0, palette, rowBytes * h);
  for (int r = 0; r < h; ++r) {
    const auto& row = indices[std::size_t(topDown ? r : h - 1 - r)];
    Bytes packed(std::size_t(rowBytes), 0);
    for (int x = 0; x < w; ++x) {
      const int bit = x * bpp;
      packed[std::size_t(bit / 8)] |= std::uint8_t(row[std::size_t(x)] << (8 - bpp - bit % 8));
    }
    b.insert(b.end(), packed.begin(), packed.end());
  }
  return b;
}

// A run-length coded BMP (compression 1 at 8 bits, 2 at 4 bits) of w x h,
// `stream` as stored after the palette.
Bytes RunLengthBmp(int bpp, int w, int h, const std::vector<TColor>& palette, const Bytes& stream) {
  Bytes b = PaletteBmpHead(bpp, w, h, bpp == 8 ? 1 : 2, palette, int(stream.size()));
  b.insert(b.end(), stream.begin(), stream.end());
  return b;
}

// A one-row BMP of 16 or 32 bits, with bit-field masks when `masks` is not
// empty (compression 3), pixels as stored.
Bytes FieldBmp(int bpp, const std::vector<std::uint32_t>& masks, const std::vector<std::uint32_t>& pixels) {
  const int w = int(pixels.size());
  const int rowBytes = ((w * bpp + 31) / 32) * 4;
  const int off = 14 + 40 + 4 * int(masks.size());
  Bytes b{'B', 'M'};
  Le(b, std::uint32_t(off + rowBytes), 4);
  Le(b, 0, 4);
  Le(b, std::uint32_t(off), 4);
  Le(b, 40, 4);
  Le(b, std::uint32_t(w), 4);
  Le(b, 1, 4);
  Le(b, 1, 2);
  Le(b, std::uint32_t(bpp), 2);
  Le(b, masks.empty() ? 0 : 3, 4);
  Le(b, std::uint32_t(rowBytes), 4);
  Le(b, 2835, 4);
  Le(b, 2835, 4);
  Le(b, 0, 4);
  Le(b, 0, 4);
  for (std::uint32_t m : masks) Le(b, m, 4);
  Bytes row;
  for (std::uint32_t p : pixels) Le(row, p, bpp / 8);
  row.resize(std::size_t(rowBytes), 0);
  b.insert(b.end(), row.begin(), row.end());
  return b;
}

// A picture with every channel value varied, deterministic.
std::unique_ptr<TBitmap> Noise(int w, int h, std::uint32_t seed) {
  auto b = std::make_unique<TBitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      b->Row(y)[x] = seed;
    }
  return b;
}

std::filesystem::path TempFile(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / "canvas_tests";
  std::filesystem::create_directories(dir);
  return dir / name;
}

}  // namespace

TEST(BitmapBmp, RoundTripsAreExact) {
  for (int bits : {24, 32}) {
    for (auto [w, h] : {std::pair{13, 7}, std::pair{1, 1}, std::pair{64, 3}}) {
      auto src = Noise(w, h, std::uint32_t(w * 31 + h + bits));
      src->SetPixelFormat(bits == 32 ? pf32bit : pf24bit);
      const std::filesystem::path file = TempFile("round" + std::to_string(bits) + ".bmp");
      src->SaveToFile(file.string().c_str());
      EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp~"));
      TBitmap back;
      back.LoadFromFile(file.string().c_str());
      const ImageCompareResult r = CompareBitmaps(*src, back);
      EXPECT_TRUE(r) << bits << " bits: " << r.message;
      EXPECT_EQ(back.PixelFormat(), bits == 32 ? pf32bit : pf24bit);
      if (bits == 32) {  // the fourth byte survives too
        for (int y = 0; y < h; ++y) ASSERT_EQ(0, std::memcmp(src->ScanLine(y), back.ScanLine(y), std::size_t(w) * 4));
      }
      EXPECT_EQ(std::filesystem::file_size(file), 54u + std::uint64_t(((w * bits + 31) / 32) * 4 * h));
    }
  }
}

TEST(BitmapBmp, ReadsPaletteBitmaps) {
  const std::vector<TColor> pal{clNavy, clYellow, RGB(10, 200, 30), clFuchsia, clWhite, clTeal};
  struct Case {
    int bpp;
    std::vector<std::vector<int>> idx;
    bool topDown;
  };
  const Case cases[] = {
      {1,
       {{0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
       false},
      {4, {{0, 1, 2, 3, 4}, {5, 4, 3, 2, 1}, {2, 2, 5, 5, 0}}, false},
      {8, {{5, 0, 3}, {1, 4, 2}}, false},
      {8, {{5, 0, 3}, {1, 4, 2}}, true},
  };
  for (const Case& c : cases) {
    const std::vector<TColor> palette(pal.begin(), pal.begin() + (c.bpp == 1 ? 2 : 6));
    TBitmap b;
    b.LoadFromBytes(PaletteBmp(c.bpp, palette, c.idx, c.topDown));
    ASSERT_EQ(b.Height(), int(c.idx.size()));
    ASSERT_EQ(b.Width(), int(c.idx[0].size()));
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        EXPECT_EQ(b.Canvas->Pixel(x, y), palette[std::size_t(c.idx[std::size_t(y)][std::size_t(x)])])
            << c.bpp << " bits, top-down " << c.topDown << " at " << x << "," << y;
  }
}

// Run-length coded pictures, as some painting programs save them: runs,
// indices written out, line ends, a jump ahead (what it passes over keeps
// the palette's first colour) and the picture's end, at 8 and at 4 bits.
TEST(BitmapBmp, ReadsRunLengthCodedPictures) {
  const std::vector<TColor> pal{clWhite, clRed, clBlue, clLime};
  const TColor W = clWhite, R = clRed, B = clBlue, L = clLime;
  struct Case {
    int bpp, w, h;
    Bytes stream;                           // the bottom row first
    std::vector<std::vector<TColor>> rows;  // the top row first
  };
  const Case cases[] = {
      {8,
       5,
       3,
       {2, 1, 0, 3, 2, 3, 1, 0, 0, 0,   // a run of two, three written out (padded), the line's end
        1, 2, 0, 2, 3, 1, 1, 3, 0, 1},  // one, a jump 3 right and 1 up, one, the end
       {{W, W, W, W, L}, {B, W, W, W, W}, {R, R, B, L, R}}},
      {4,
       5,
       2,
       {5, 0x12, 0, 0,            // five alternating between two, the line's end
        0, 3, 0x30, 0x20, 0, 1},  // three written out, the end
       {{L, W, B, W, W}, {R, B, R, B, R}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bpp);
    TBitmap b;
    b.LoadFromBytes(RunLengthBmp(c.bpp, c.w, c.h, pal, c.stream));
    ASSERT_EQ(b.Width(), c.w);
    ASSERT_EQ(b.Height(), c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        EXPECT_EQ(b.Canvas->Pixel(x, y), c.rows[std::size_t(y)][std::size_t(x)]) << "at " << x << "," << y;
    // Cut before its end, the picture is refused and the bitmap stays.
    TBitmap kept(3, 2);
    const Bytes whole = RunLengthBmp(c.bpp, c.w, c.h, pal, c.stream);
    EXPECT_THROW(kept.LoadFromBytes(Bytes(whole.begin(), whole.end() - 4)), EInvalidGraphic);
    EXPECT_EQ(kept.Width(), 3);
  }
}

TEST(BitmapBmp, ReadsSixteenBitAndBitFieldPixels) {
  struct Case {
    int bpp;
    std::vector<std::uint32_t> masks, stored, read;  // read: 0xAARRGGBB
  };
  const Case cases[] = {
      // 5-5-5 without masks: full red, full green, full blue, white, black.
      {16, {}, {0x7C00, 0x03E0, 0x001F, 0x7FFF, 0}, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0}},
      // 5-6-5 masks: a middle green.
      {16, {0xF800, 0x07E0, 0x001F}, {0xF800, 0x0400, 0x001F}, {0xFF0000, 0x008200, 0x0000FF}},
      // 32 bits, red and blue swapped by the masks; the fourth byte is not
      // kept without a mask of its own.
      {32, {0x000000FF, 0x0000FF00, 0x00FF0000}, {0x80123456, 0xFF0000FF}, {0x563412, 0xFF0000}},
      // 32 bits as stored, the fourth byte too.
      {32, {}, {0x80123456, 0x00ABCDEF}, {0x80123456, 0x00ABCDEF}},
  };
  for (const Case& c : cases) {
    TBitmap b;
    b.LoadFromBytes(FieldBmp(c.bpp, c.masks, c.stored));
    ASSERT_EQ(b.Width(), int(c.read.size()));
    for (int x = 0; x < b.Width(); ++x)
      EXPECT_EQ(b.Row(0)[x], c.read[std::size_t(x)]) << c.bpp << " bits, " << c.masks.size() << " masks, at " << x;
  }
}

TEST(BitmapBmp, DamagedDataRaisesAndLeavesTheBitmapAlone) {
  const Bytes good = PaletteBmp(8, {clRed, clBlue}, {{0, 1, 0}, {1, 0, 1}});
  auto patched = [&](std::size_t at, std::uint32_t v, int n) {
    Bytes b = good;
    for (int i = 0; i < n && at + std::size_t(i) < b.size(); ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    return b;
  };
  struct Case {
    const char* what;
    Bytes data;
  };
  const Case cases[] = {
      {"empty", {}},
      {"signature only", {'B', 'M'}},
      {"not a bitmap",
       {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"header cut", Bytes(good.begin(), good.begin() + 30)},
      {"palette cut", Bytes(good.begin(), good.begin() + 56)},
      {"pixels cut", Bytes(good.begin(), good.end() - 1)},
      {"odd depth", patched(28, 7, 2)},
      {"zero width", patched(18, 0, 4)},
      {"negative width", patched(18, 0xFFFFFFF0u, 4)},
      {"huge size", patched(18, 1u << 20, 4)},
      {"offset past the end", patched(10, 0x7FFFFFF0u, 4)},
      {"offset inside header", patched(10, 20, 4)},
      {"4-bit run lengths on 8 bits", patched(30, 2, 4)},
      {"an unknown compression", patched(30, 4, 4)},
      {"palette too long", patched(46, 100000, 4)},
      {"unknown header size", patched(14, 77, 4)},
      {"planes", patched(26, 3, 2)},
  };
  for (const Case& c : cases) {
    TBitmap b(3, 2);
    b.Canvas->Pixels[1][1] = clLime;
    EXPECT_THROW(b.LoadFromBytes(c.data), EInvalidGraphic) << c.what;
    EXPECT_EQ(b.Width(), 3) << c.what;
    EXPECT_EQ(b.Canvas->Pixel(1, 1), clLime) << c.what;
  }
}

TEST(BitmapBmp, FileErrorsNameTheFile) {
  TBitmap b;
  EXPECT_THROW(b.LoadFromFile("/nonexistent/folder/none.bmp"), EFOpenError);
  const std::filesystem::path junk = TempFile("junk.bmp");
  std::ofstream(junk, std::ios::binary) << "this is not a picture at all";
  try {
    b.LoadFromFile(junk.string().c_str());
    FAIL() << "no error";
  } catch (const EInvalidGraphic& e) { EXPECT_NE(e.Message().find("junk.bmp"), std::string::npos) << e.Message(); }
  // A Windows-style path works too.
  std::string windows = junk.string();
  for (char& ch : windows)
    if (ch == '/') ch = '\\';
  EXPECT_THROW(b.LoadFromFile(windows.c_str()), EInvalidGraphic);
}

TEST(BitmapBmp, ResizeKeepsPixelsAndTransparencyFollowsItsMode) {
  TBitmap b(2, 2);
  b.Canvas->Pixels[0][1] = clRed;
  b.Canvas->Pixels[1][0] = clBlue;
  b.SetSize(3, 3);
  EXPECT_EQ(b.Canvas->Pixel(0, 1), clRed);
  EXPECT_EQ(b.Canvas->Pixel(1, 0), clBlue);
  EXPECT_EQ(b.Canvas->Pixel(2, 2), clWhite);
  b.Canvas->Pixels[0][2] = clGreen;
  EXPECT_EQ(b.TransparentMode(), tmAuto);
  EXPECT_EQ(b.TransparentColor(), clGreen);  // bottom-left pixel
  b.SetTransparentColor(clBlack);
  EXPECT_EQ(b.TransparentMode(), tmFixed);
  EXPECT_EQ(b.TransparentColor(), clBlack);
  EXPECT_THROW(b.ScanLine(3), ERangeError);
}

// Every resize keeps the pixels the old and new sizes share and shows white
// elsewhere, whether the bitmap grows into fresh memory or is made smaller
// (or wider but shorter) within the memory it already has.
TEST(BitmapBmp, ResizesInEveryDirectionKeepTheSharedPixels) {
  auto colour_at = [](int x, int y) { return TColor((x * 37 + y * 101 + 1) & 0xFFFFFF); };
  struct Step {
    int w, h;
  };
  const std::vector<std::vector<Step>> walks = {
      {{8, 6}, {8, 4}, {8, 6}},           // shorter, then back within its memory
      {{8, 6}, {5, 6}, {8, 6}},           // narrower, then wider within its memory
      {{8, 6}, {12, 3}, {4, 9}, {9, 5}},  // wider and shorter, narrower and taller
      {{8, 6}, {0, 0}, {3, 2}},           // emptied, then a small one
      {{3, 2}, {8, 6}, {2, 7}},           // grown into fresh memory, then reshaped
  };
  for (std::size_t k = 0; k < walks.size(); ++k) {
    TBitmap b;
    // What the bitmap must show: the first size painted, later sizes keep
    // the pixels they share with the one before and add white.
    int kw = 0, kh = 0;
    std::vector<TColor> expected;
    for (std::size_t i = 0; i < walks[k].size(); ++i) {
      const Step s = walks[k][i];
      b.SetSize(s.w, s.h);
      std::vector<TColor> next(std::size_t(s.w) * std::size_t(s.h), clWhite);
      for (int y = 0; y < std::min(kh, s.h); ++y)
        for (int x = 0; x < std::min(kw, s.w); ++x) next[std::size_t(y * s.w + x)] = expected[std::size_t(y * kw + x)];
      expected.swap(next);
      kw = s.w;
      kh = s.h;
      if (i == 0)
        for (int y = 0; y < kh; ++y)
          for (int x = 0; x < kw; ++x) {
            b.Canvas->Pixels[x][y] = colour_at(x, y);
            expected[std::size_t(y * kw + x)] = colour_at(x, y);
          }
      ASSERT_EQ(b.Width(), kw);
      ASSERT_EQ(b.Height(), kh);
      for (int y = 0; y < kh; ++y)
        for (int x = 0; x < kw; ++x)
          ASSERT_EQ(b.Canvas->Pixel(x, y), expected[std::size_t(y * kw + x)])
              << "walk " << k << " step " << i << " at " << x << "," << y;
    }
  }
}
