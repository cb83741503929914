#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gif/gif_image.h"
#include "platform/testing/image_compare.h"
#include "platform/tests/canvas_test_util.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/picture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path TempFile(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / "picture_tests";
  std::filesystem::create_directories(dir);
  return dir / name;
}

void WriteFile(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// A picture JPEG can keep well: smooth gradients, optionally a flat disc
// (whose sharp edge JPEG blurs).
std::unique_ptr<TBitmap> Scene(int w, int h, bool disc = true) {
  auto b = std::make_unique<TBitmap>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Canvas->Pixels[x][y] = RGB(x * 255 / w, y * 255 / h, 128);
  if (!disc) return b;
  b->Canvas->Brush->Color = clNavy;
  b->Canvas->Pen->Style = psClear;
  b->Canvas->Ellipse(w / 4, h / 4, w * 3 / 4, h * 3 / 4);
  return b;
}

// A GIF written by hand: 4-colour palette, every frame full size with a
// graphic control block (delay in hundredths, optional transparent index).
// The pixel codes are sent as literals with a clear code before every
// second one, so the code width stays at 3 bits.
struct GifFrame {
  std::vector<int> pixels;  // indices, row by row
  int delay;                // hundredths of a second
  int transparent;          // index or -1
};
Bytes MakeGif(int w, int h, const std::vector<TColor>& palette, const std::vector<GifFrame>& frames) {
  Bytes b{'G', 'I', 'F', '8', '9', 'a'};
  auto le16 = [&](int v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
  };
  le16(w);
  le16(h);
  b.push_back(0xF1);  // global colour table of 4 entries
  b.push_back(0);
  b.push_back(0);
  for (int i = 0; i < 4; ++i) {
    const TColor c = palette[std::size_t(i)];
    b.push_back(std::uint8_t(GetRValue(c)));
    b.push_back(std::uint8_t(GetGValue(c)));
    b.push_back(std::uint8_t(GetBValue(c)));
  }
  for (const GifFrame& f : frames) {
    b.insert(b.end(), {0x21, 0xF9, 4, std::uint8_t(f.transparent >= 0 ? 0x05 : 0x04)});  // keep the frame
    le16(f.delay);
    b.push_back(std::uint8_t(f.transparent >= 0 ? f.transparent : 0));
    b.push_back(0);
    b.push_back(0x2C);
    le16(0);
    le16(0);
    le16(w);
    le16(h);
    b.push_back(0);
    b.push_back(2);  // minimum code size
    Bytes data;
    std::uint32_t acc = 0;
    int nbits = 0;
    auto code = [&](int c) {
      acc |= std::uint32_t(c) << nbits;
      nbits += 3;
      while (nbits >= 8) {
        data.push_back(std::uint8_t(acc));
        acc >>= 8;
        nbits -= 8;
      }
    };
    for (std::size_t i = 0; i < f.pixels.size(); ++i) {
      if (i % 2 == 0) code(4);  // clear
      code(f.pixels[i]);
    }
    code(5);  // end
    if (nbits > 0) data.push_back(std::uint8_t(acc));
    for (std::size_t i = 0; i < data.size(); i += 255) {
      const std::size_t n = std::min<std::size_t>(255, data.size() - i);
      b.push_back(std::uint8_t(n));
      b.insert(b.end(), data.begin() + std::ptrdiff_t(i), data.begin() + std::ptrdiff_t(i + n));
    }
    b.push_back(0);
  }
  b.push_back(0x3B);
  return b;
}

// A GIF of a large screen and many one-pixel frames: a small file whose
// frames, each a picture of the screen, would take screen x frames pixels.
Bytes ScreenOfSmallFrames(int screen, int frames) {
  Bytes b{'G',
          'I',
          'F',
          '8',
          '9',
          'a',
          std::uint8_t(screen),
          std::uint8_t(screen >> 8),
          std::uint8_t(screen),
          std::uint8_t(screen >> 8),
          0xF1,
          0,
          0};
  for (int i = 0; i < 4; ++i) b.insert(b.end(), {std::uint8_t(i * 60), 0, 0});
  for (int i = 0; i < frames; ++i) {
    b.insert(b.end(), {0x21, 0xF9, 4, 0x04, 1, 0, 0, 0});                // keep, 10 ms
    b.insert(b.end(), {0x2C, std::uint8_t(i), 0, 0, 0, 1, 0, 1, 0, 0});  // 1 x 1 at (i, 0)
    b.insert(b.end(), {2, 2, 0x44, 0x01, 0});                            // clear, pixel 0, end
  }
  b.push_back(0x3B);
  return b;
}

// A BMP file header and info header for a 24-bit picture, followed by only
// `pixelBytes` bytes of its pixels.
Bytes TruncatedBmp(int w, int h, std::size_t pixelBytes) {
  Bytes b{'B', 'M'};
  auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  };
  le32(std::uint32_t(54 + pixelBytes));
  le32(0);
  le32(54);
  le32(40);
  le32(std::uint32_t(w));
  le32(std::uint32_t(h));
  b.insert(b.end(), {1, 0, 24, 0});
  for (int i = 0; i < 6; ++i) le32(0);
  b.resize(b.size() + pixelBytes, 0x7F);
  return b;
}

}  // namespace

TEST(PictureJpeg, RoundTripStaysCloseAndQualityMatters) {
  auto src = Scene(48, 32, false);
  TJPEGImage jpg;
  jpg.Assign(src.get());
  jpg.CompressionQuality = 95;
  const std::filesystem::path file = TempFile("scene.jpg");
  jpg.SaveToFile(file.string().c_str());
  const auto bestSize = std::filesystem::file_size(file);
  TJPEGImage back;
  back.LoadFromFile(file.string().c_str());
  TBitmap pixels;
  back.AssignTo(&pixels);
  const ImageCompareResult r = CompareBitmaps(*src, pixels, {8, 0, "jpeg_round_trip"});
  EXPECT_TRUE(r) << r.message;
  EXPECT_FALSE(CompareBitmaps(*src, pixels)) << "lossy coding left every pixel as it was";

  jpg.CompressionQuality = 10;
  jpg.SaveToFile(file.string().c_str());
  EXPECT_LT(std::filesystem::file_size(file), bestSize);
}

TEST(PictureJpeg, DamagedDataRaisesAndLeavesTheImageAlone) {
  auto src = Scene(16, 16);
  TJPEGImage jpg;
  jpg.Assign(src.get());
  const Bytes good = jpg.SaveToBytes();
  struct Case {
    const char* what;
    Bytes data;
  };
  Bytes flipped = good;
  for (std::size_t i = 2; i < 40 && i < flipped.size(); ++i) flipped[i] = 0xFF;
  const Case cases[] = {
      {"empty", {}},
      {"not a JPEG", {'B', 'M', 1, 2, 3, 4, 5, 6}},
      {"start marker only", {0xFF, 0xD8, 0xFF, 0xD9}},
      {"cut in half", Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2))},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20)},
      {"header overwritten", flipped},
  };
  for (const Case& c : cases) {
    TJPEGImage img;
    img.Assign(src.get());
    EXPECT_THROW(img.LoadFromBytes(c.data.data(), c.data.size()), EInvalidGraphic) << c.what;
    EXPECT_EQ(img.Width(), 16) << c.what;
  }
  TJPEGImage img;
  EXPECT_THROW(img.LoadFromFile("/nonexistent/picture.jpg"), EFOpenError);
  EXPECT_THROW(img.SaveToBytes(), EInvalidGraphic);  // nothing to save
}

TEST(PictureJpeg, DataThatStopsAtAMarkerIsDamage) {
  // A small picture whose header is made to declare a larger one: its
  // compressed data runs into the end marker long before the picture is
  // complete. libjpeg would invent the rest; it is refused instead. At
  // 15107 x 10220 the data is too short for even one bit per block; at
  // 256 x 256 the decoder meets the marker.
  auto src = Scene(8, 8, false);
  TJPEGImage jpg;
  jpg.Assign(src.get());
  const Bytes good = jpg.SaveToBytes();
  std::size_t sof = 2;
  while (sof + 9 < good.size() && !(good[sof] == 0xFF && good[sof + 1] == 0xC0)) ++sof;
  ASSERT_LT(sof + 9, good.size());
  struct Case {
    int w, h;
    const char* message;
  };
  for (const Case& c : {Case{15107, 10220, "文件不完整"}, Case{256, 256, "压缩数据提前结束"}}) {
    Bytes data = good;
    data[sof + 5] = std::uint8_t(c.h >> 8);
    data[sof + 6] = std::uint8_t(c.h);
    data[sof + 7] = std::uint8_t(c.w >> 8);
    data[sof + 8] = std::uint8_t(c.w);
    TJPEGImage img;
    img.Assign(src.get());
    try {
      img.LoadFromBytes(data.data(), data.size());
      ADD_FAILURE() << c.w << " x " << c.h << ": no exception";
    } catch (const EInvalidGraphic& e) { EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message(); }
    EXPECT_EQ(img.Width(), 8);
    // The same through the picture loader, which shares the codec.
    TBitmap pic(3, 3);
    EXPECT_THROW(LoadPictureBytes(data.data(), data.size(), ".jpg", &pic), EInvalidGraphic);
    EXPECT_EQ(pic.Width(), 3);
  }
}

TEST(PictureJpeg, ArithmeticCodingIsRefused) {
  // An 8 x 8 grey picture, arithmetic-coded: a few bytes can declare a huge
  // flat picture this way, and the decoder makes up data that ends early.
  const Bytes data{
      0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
      0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x08, 0x06, 0x06, 0x07, 0x06, 0x05, 0x08, 0x07, 0x07, 0x07, 0x09, 0x09, 0x08,
      0x0A, 0x0C, 0x14, 0x0D, 0x0C, 0x0B, 0x0B, 0x0C, 0x19, 0x12, 0x13, 0x0F, 0x14, 0x1D, 0x1A, 0x1F, 0x1E, 0x1D, 0x1A,
      0x1C, 0x1C, 0x20, 0x24, 0x2E, 0x27, 0x20, 0x22, 0x2C, 0x23, 0x1C, 0x1C, 0x28, 0x37, 0x29, 0x2C, 0x30, 0x31, 0x34,
      0x34, 0x34, 0x1F, 0x27, 0x39, 0x3D, 0x38, 0x32, 0x3C, 0x2E, 0x33, 0x34, 0x32, 0xFF, 0xC9, 0x00, 0x0B, 0x08, 0x00,
      0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00, 0xFF, 0xCC, 0x00, 0x06, 0x00, 0x10, 0x10, 0x05, 0xFF, 0xDA, 0x00, 0x08,
      0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, 0xFE, 0xAF, 0x52, 0x07, 0xDD, 0xE7, 0xD0, 0xFF, 0xD9,
  };
  TJPEGImage img;
  try {
    img.LoadFromBytes(data.data(), data.size());
    FAIL() << "no exception";
  } catch (const EInvalidGraphic& e) { EXPECT_NE(e.Message().find("算术编码"), std::string::npos) << e.Message(); }
  EXPECT_EQ(img.Width(), 0);
}

TEST(PictureGif, FramesBeyondThePixelBudgetAreRefused) {
  // 100 frames on a 1000 x 1000 screen are 100 million pixels: refused. A
  // still picture decodes only the first frame, which fits.
  const Bytes data = ScreenOfSmallFrames(1000, 100);
  ASSERT_LT(data.size(), 2500u);
  TGIFImage gif;
  EXPECT_THROW(gif.LoadFromBytes(data.data(), data.size()), EInvalidGraphic);
  EXPECT_EQ(gif.FrameCount(), 0);
  gif.LoadFromBytes(data.data(), data.size(), true);
  EXPECT_EQ(gif.FrameCount(), 1);
  TBitmap pic;
  LoadPictureBytes(data.data(), data.size(), ".gif", &pic);
  EXPECT_EQ(pic.Width(), 1000);
  EXPECT_EQ(pic.Height(), 1000);
  // Fewer frames of the same screen fit.
  const Bytes few = ScreenOfSmallFrames(1000, 2);
  gif.LoadFromBytes(few.data(), few.size());
  EXPECT_EQ(gif.FrameCount(), 2);
}

TEST(PictureFile, BmpDataUnderAnyNameGoesToTheCheckedCodec) {
  // A BMP header of 329730 x 78 with a few pixel bytes, under names the
  // layer does not know: refused, never filled with invented pixels.
  const Bytes data = TruncatedBmp(329730, 78, 64);
  for (const char* ext : {".dat", ".pic", ""}) {
    TBitmap pic(2, 2);
    EXPECT_THROW(LoadPictureBytes(data.data(), data.size(), ext, &pic), EInvalidGraphic) << ext;
    EXPECT_EQ(pic.Width(), 2) << ext;
  }
  // Whole, the same kind of file reads under any name.
  const Bytes whole = TruncatedBmp(3, 2, 2 * 12);
  TBitmap pic;
  LoadPictureBytes(whole.data(), whole.size(), ".pic", &pic);
  EXPECT_EQ(pic.Width(), 3);
  EXPECT_EQ(pic.Height(), 2);
}

TEST(PictureGif, LoadsEveryFrameWithItsDelay) {
  const std::vector<TColor> pal{clWhite, clRed, clBlue, clLime};
  const std::vector<GifFrame> frames{
      {{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 3, 3}, 10, -1},
      {{0, 2, 0, 2, 3, 0, 0, 1, 2, 2, 2, 2}, 25, -1},
      {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, 7, -1},
  };
  TGIFImage gif;
  const Bytes data = MakeGif(4, 3, pal, frames);
  gif.LoadFromBytes(data.data(), data.size());
  ASSERT_EQ(gif.FrameCount(), 3);
  EXPECT_EQ(gif.Width(), 4);
  EXPECT_EQ(gif.Height(), 3);
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(gif.FrameDelay(f), frames[std::size_t(f)].delay * 10);
    const TBitmap* frame = gif.Frame(f);
    ASSERT_NE(frame, nullptr);
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(PixelToColor(frame->Row(i / 4)[i % 4]) & 0xFFFFFF,
                pal[std::size_t(frames[std::size_t(f)].pixels[std::size_t(i)])])
          << "frame " << f << " pixel " << i;
  }
  EXPECT_EQ(gif.Frame(3), nullptr);
  EXPECT_EQ(gif.FrameDelay(-1), 0);
  gif.SetCurrentFrame(9);
  EXPECT_EQ(gif.CurrentFrame(), 2);
  EXPECT_EQ(gif.PixelSource(), gif.Frame(2));

  // A bitmap takes the current frame, as an animation step does.
  TBitmap slot;
  slot.Assign(gif.Frame(1));
  EXPECT_EQ(slot.Canvas->Pixel(1, 0), clBlue);

  TGIFImage copy;
  copy.Assign(&gif);
  EXPECT_EQ(copy.FrameCount(), 3);
  EXPECT_TRUE(CompareBitmaps(*gif.Frame(1), *copy.Frame(1)));
}

TEST(PictureGif, TransparentPixelsShowTheFrameBelow) {
  const std::vector<TColor> pal{clWhite, clRed, clBlue, clLime};
  const std::vector<GifFrame> frames{
      {{1, 1, 1, 1}, 10, -1}, {{2, 3, 3, 2}, 10, 3},  // index 3 transparent
  };
  TGIFImage gif;
  const Bytes data = MakeGif(2, 2, pal, frames);
  gif.LoadFromBytes(data.data(), data.size());
  ASSERT_EQ(gif.FrameCount(), 2);
  const TBitmap* f = gif.Frame(1);
  EXPECT_EQ(PixelToColor(f->Row(0)[0]) & 0xFFFFFF, clBlue);
  EXPECT_EQ(PixelToColor(f->Row(0)[1]) & 0xFFFFFF, clRed);
}

TEST(PictureGif, DamagedDataRaises) {
  const Bytes good = MakeGif(2, 2, {clWhite, clRed, clBlue, clLime}, {{{1, 2, 3, 0}, 5, -1}});
  const Bytes cases[] = {{}, {'G', 'I', 'F'}, {'B', 'M', 0, 0, 0, 0, 0}, Bytes(good.begin(), good.begin() + 13)};
  for (const Bytes& c : cases) {
    TGIFImage gif;
    EXPECT_THROW(gif.LoadFromBytes(c.data(), c.size()), EInvalidGraphic) << c.size() << " bytes";
    EXPECT_EQ(gif.FrameCount(), 0);
  }
  TGIFImage gif;
  EXPECT_THROW(gif.LoadFromFile("/nonexistent/anim.gif"), EFOpenError);
}

TEST(PictureFile, LoadsByExtensionIntoABitmap) {
  auto src = Scene(20, 10);
  const std::filesystem::path bmp = TempFile("p.bmp"), jpg = TempFile("p.JPG"), gif = TempFile("p.gif"),
                              other = TempFile("p.dat"), unknown = TempFile("p.xyz");
  src->SaveToFile(bmp.string().c_str());
  TJPEGImage j;
  j.Assign(src.get());
  j.SaveToFile(jpg.string().c_str());
  WriteFile(gif, MakeGif(2, 1, {clWhite, clRed, clBlue, clLime}, {{{2, 1}, 5, -1}, {{1, 2}, 5, -1}}));
  std::filesystem::copy_file(bmp, other, std::filesystem::copy_options::overwrite_existing);
  WriteFile(unknown, {'n', 'o', 'p', 'e'});

  TPicture p;
  int changes = 0;
  p.OnChange = [&](TObject*) { ++changes; };
  p.LoadFromFile(bmp.string().c_str());
  EXPECT_TRUE(CompareBitmaps(*src, *p.Bitmap));
  EXPECT_GT(changes, 0);
  p.LoadFromFile(jpg.string().c_str());
  EXPECT_TRUE(CompareBitmaps(*src, *p.Bitmap, {40, 20, ""}));
  p.LoadFromFile(gif.string().c_str());
  EXPECT_EQ(p.Width(), 2);
  EXPECT_EQ(p.Bitmap->Canvas->Pixel(0, 0), clBlue);  // the first frame
  p.LoadFromFile(other.string().c_str());            // read by content
  EXPECT_TRUE(CompareBitmaps(*src, *p.Bitmap));
  EXPECT_THROW(p.LoadFromFile(unknown.string().c_str()), EInvalidGraphic);
  EXPECT_THROW(p.LoadFromFile(TempFile("absent.bmp").string().c_str()), EFOpenError);
  EXPECT_TRUE(CompareBitmaps(*src, *p.Bitmap));  // unchanged by the failures
  // A JPEG named .bmp is refused: the name says what it must be.
  std::filesystem::copy_file(jpg, bmp, std::filesystem::copy_options::overwrite_existing);
  EXPECT_THROW(p.LoadFromFile(bmp.string().c_str()), EInvalidGraphic);

  const std::filesystem::path saved = TempFile("saved.jpeg");
  p.SaveToFile(saved.string().c_str());
  TJPEGImage check;
  check.LoadFromFile(saved.string().c_str());
  EXPECT_EQ(check.Width(), 20);
}
