// A picture handed to the toolkit: its pixels opaque, the key colour
// see-through, and a conversion into a picture of the same size reusing its
// pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/vcl/controls_p.h"
#include "platform/vcl/graphics.h"

TEST(ImageConvert, PixelsOpaqueKeySeeThroughAndStorageReused) {
  TBitmap b(3, 2);
  b.Row(0)[0] = 0x00112233u, b.Row(0)[1] = 0x00000002u, b.Row(0)[2] = 0xAAFFFFFFu;
  b.Row(1)[0] = 0x00000000u, b.Row(1)[1] = 0x00000002u, b.Row(1)[2] = 0x00808080u;
  const QImage plain = ToQImage(b);
  ASSERT_EQ(plain.format(), QImage::Format_RGB32);
  EXPECT_EQ(plain.pixel(0, 0), 0xFF112233u);
  EXPECT_EQ(plain.pixel(1, 0), 0xFF000002u);
  EXPECT_EQ(plain.pixel(2, 0), 0xFFFFFFFFu);  // the unused top byte is not carried
  const std::uint32_t key = 0x00000002u;
  const QImage keyed = ToQImage(b, &key);
  ASSERT_EQ(keyed.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(keyed.pixel(1, 0), 0u);
  EXPECT_EQ(keyed.pixel(1, 1), 0u);
  EXPECT_EQ(keyed.pixel(0, 1), 0xFF000000u);
  EXPECT_EQ(keyed.pixel(2, 1), 0xFF808080u);

  // Into a picture: of another size it is made anew; of the same size and
  // format its pixels are written over in place.
  QImage into(10, 10, QImage::Format_RGB32);
  ToQImage(b, into, nullptr);
  ASSERT_EQ(into.size(), QSize(3, 2));
  const uchar* storage = into.constBits();
  b.Row(1)[2] = 0x00FF0000u;
  ToQImage(b, into, nullptr);
  EXPECT_EQ(into.constBits(), storage);
  EXPECT_EQ(into.pixel(2, 1), 0xFFFF0000u);
  EXPECT_EQ(into.pixel(0, 0), 0xFF112233u);
  ToQImage(b, into, &key);
  EXPECT_EQ(into.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(into.pixel(1, 0), 0u);
}
