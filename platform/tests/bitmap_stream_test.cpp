/*
 * Saves bitmaps and JPEGs to memory streams and loads them back to pin down where a load starts
 * and where it leaves the stream. Bitmaps must stop at their own last byte so that other data can
 * follow, while a JPEG runs to the end. Damaged bitmaps must throw.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/testing/image_compare.h"
#include "platform/tests/canvas_test_util.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/streams.h"

namespace {
std::unique_ptr<TBitmap> Pattern(int w, int h, TPixelFormat f) {
  auto b = std::make_unique<TBitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Canvas->Pixels[x][y] = RGB(x * 40, y * 50, (x + y) * 20);
  b->SetPixelFormat(f);
  return b;
}
}  // namespace

TEST(BitmapStream, EmbeddedPicturesAreReadToTheirLastByte) {
  auto a = Pattern(5, 3, pf24bit), b = Pattern(2, 4, pf32bit);
  TMemoryStream m;
  const std::int32_t marker = 0x12345678;
  a->SaveToStream(&m);
  // The marker sits right behind the picture, so it reads back intact only if the load consumed
  // neither a byte too many nor too few.
  m.WriteBuffer(&marker, 4);
  b->SaveToStream(m);
  m.WriteBuffer(&marker, 4);

  m.SetPosition(0);
  TBitmap ra, rb;
  ra.LoadFromStream(&m);
  std::int32_t got = 0;
  m.ReadBuffer(&got, 4);
  EXPECT_EQ(got, marker);
  rb.LoadFromStream(m);
  // Cleared so that the first marker's value cannot satisfy the second check.
  got = 0;
  m.ReadBuffer(&got, 4);
  EXPECT_EQ(got, marker);
  EXPECT_TRUE(CompareBitmaps(*a, ra));
  EXPECT_TRUE(CompareBitmaps(*b, rb));
}

TEST(BitmapStream, ZeroImageSizeAndDamage) {
  auto a = Pattern(3, 2, pf24bit);
  std::vector<std::uint8_t> bytes = a->SaveToBytes();
  std::memset(bytes.data() + 34, 0, 4);  // image size 0: the reader computes it
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), int(bytes.size()));
  m.WriteBuffer("tail", 4);
  m.SetPosition(0);
  TBitmap r;
  r.LoadFromStream(m);
  EXPECT_TRUE(CompareBitmaps(*a, r));
  EXPECT_EQ(m.ReadRest(), "tail");

  struct Case {
    const char* what;
    std::size_t keep;
  };
  // The cuts fall inside the 14-byte file header, inside the info header after it, and two bytes
  // short of the end.
  for (const Case& c : {Case{"file header", 10}, Case{"info header", 30}, Case{"pixels", bytes.size() - 2}}) {
    TMemoryStream t;
    t.WriteBuffer(bytes.data(), int(c.keep));
    t.SetPosition(0);
    TBitmap x(1, 1);
    EXPECT_THROW(x.LoadFromStream(t), EInvalidGraphic) << c.what;
    // A failed load must leave the bitmap at its earlier 1 x 1 size.
    EXPECT_EQ(x.Width(), 1) << c.what;
  }
  TMemoryStream j;
  j.WriteBuffer("JFIF-less text", 14);
  j.SetPosition(0);
  EXPECT_THROW(r.LoadFromStream(j), EInvalidGraphic);
}

TEST(BitmapStream, JpegTakesTheRestOfTheStream) {
  auto a = Pattern(8, 8, pf24bit);
  TJPEGImage jpg;
  jpg.Assign(a.get());
  TMemoryStream m;
  m.WriteBuffer("hdr", 3);
  jpg.SaveToStream(m);
  // Loading starts at the current position, here just past the three bytes of "hdr".
  m.SetPosition(3);
  TJPEGImage back;
  back.LoadFromStream(&m);
  EXPECT_EQ(back.Width(), 8);
  EXPECT_EQ(m.Position(), m.Size());
}
