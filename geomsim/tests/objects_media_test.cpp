// The media block of embedded files and the picture object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include "geomsim/model/media_pack.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/responders.h"
#include "platform/vcl/exceptions.h"

namespace geomsim {
namespace {

using testing::lines_of;
using testing::Page;
using testing::record_of;
using testing::to_list;

Bytes counting(std::size_t n) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(i * 7 + 3);
  return b;
}

TEST(ObjectsMedia, BlockLayout) {
  struct Case {
    std::size_t size;
    const char* n;
    const char* m;
    std::size_t lines;
    std::size_t last_digits;
  };
  const Case cases[] = {
      {0, "0", "0", 5, 0}, {1024, "1", "0", 6, 0}, {1025, "1", "1", 6, 2}, {3000, "2", "952", 7, 1904}};
  for (const Case& c : cases) {
    TStringList l;
    const Bytes b = counting(c.size);
    pack_media_bytes(b, "图片", &l);
    const auto lines = lines_of(l);
    ASSERT_EQ(lines.size(), c.lines) << c.size;
    EXPECT_EQ(int(lines.size()), media_block_lines(c.size));
    EXPECT_EQ(lines[0], "res file");
    EXPECT_EQ(lines[1], "图片.res");
    EXPECT_EQ(lines[2], c.n);
    EXPECT_EQ(lines[3], c.m);
    for (std::size_t k = 4; k + 1 < lines.size(); ++k) EXPECT_EQ(lines[k].size(), 2048u);
    EXPECT_EQ(lines.back().size(), c.last_digits);
    l.Add("after");
    Bytes back;
    ASSERT_TRUE(unpack_media_bytes(&l, back));
    EXPECT_EQ(back, b);
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Strings(0), "after");
  }
  TStringList l;
  pack_media_bytes({0x3C, 0xFF, 0x00}, "k", &l);
  EXPECT_EQ(l.Strings(4), "3CFF00");
}

TEST(ObjectsMedia, DamagedBlocks) {
  TStringList good;
  pack_media_bytes(counting(1500), "图片", &good);
  const auto lines = lines_of(good);
  // Counts beyond the lines left, bad counts, a missing header: refused,
  // and the list is left as it was.
  struct Case {
    std::size_t line;
    const char* text;
  };
  for (const Case& c : {Case{2, "9"}, Case{2, "x"}, Case{3, "2000"}, Case{3, "-1"}}) {
    auto bad = lines;
    bad[c.line] = c.text;
    TStringList l;
    Bytes out;
    EXPECT_FALSE(unpack_media_bytes(to_list(l, bad), out)) << c.text;
    EXPECT_EQ(l.Count(), int(bad.size()));
  }
  TStringList two;
  two.Add("res file");
  two.Add("x.res");
  Bytes out;
  EXPECT_FALSE(unpack_media_bytes(&two, out));

  // Lower-case or foreign digits: one message for the block, decoding goes on.
  seam::MessageBoxResponder boxes;
  auto lower = lines;
  lower[4][0] = 'a';
  lower[4][7] = 'g';
  lower[5] = lower[5].substr(0, 10);  // too short as well
  TStringList l;
  ASSERT_TRUE(unpack_media_bytes(to_list(l, lower), out));
  EXPECT_EQ(out.size(), 1500u);
  EXPECT_EQ(l.Count(), 0);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "释放资源文件时数据错误.");
}

TEST(ObjectsMedia, UnreadableFileStillGivesAReadableBlock) {
  seam::MessageBoxResponder boxes;
  TStringList l;
  pack_media_file("/nonexistent/picture.bmp", "图片", &l);
  EXPECT_EQ(lines_of(l), (std::vector<std::string>{"res file", "图片.res", "0", "0", ""}));
  EXPECT_EQ(boxes.Count(), 1);
}

Bytes test_bitmap_bytes(int w, int h, TColor fill) {
  TBitmap b(w, h);
  b.Canvas->Brush->Color = fill;
  b.Canvas->FillRect(TRect{0, 0, w, h});
  b.Canvas->SetPixel(0, h - 1, clWhite);
  return b.SaveToBytes();
}

// A file of this copy of the test program alone: a plain and a sanitizer
// build may run side by side.
std::string write_temp(const char* name, const Bytes& bytes) {
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  return path;
}

TEST(ObjectsMedia, PictureRecordsCarryTheirBytes) {
  Page page;
  const std::string bmp_path = write_temp("geomsim_pic.bmp", test_bitmap_bytes(20, 10, clBlue));
  TBitmap src(16, 16);
  src.Canvas->Brush->Color = clGreen;
  src.Canvas->FillRect(TRect{0, 0, 16, 16});
  TJPEGImage jpeg;
  jpeg.Assign(&src);
  const std::string jpg_path = write_temp("geomsim_pic.jpg", jpeg.SaveToBytes());

  for (auto [path, kind] : {std::pair{bmp_path, 0}, std::pair{jpg_path, 1}}) {
    auto* p = page.add(new Photograph(*page.w, AnsiString(path), kind, 0), "图片1");
    p->values = {100, 80};
    p->load_picture();
    EXPECT_EQ(p->width, kind ? 16 : 20);
    const auto rec = record_of(*p);
    std::remove(path.c_str());  // the document opens without the file
    Photograph back(*page.w);
    TStringList l;
    ASSERT_TRUE(back.read_record(to_list(l, rec), false));
    EXPECT_EQ(l.Count(), 0);
    EXPECT_EQ(record_of(back), rec);
    EXPECT_EQ(back.picture_bytes(), p->picture_bytes());
    EXPECT_FALSE(kind ? back.jpeg_image->Empty() : back.bitmap->Empty());
    // The copy carries the picture in memory.
    Photograph copy(*page.w, *p);
    EXPECT_EQ(copy.picture_bytes(), p->picture_bytes());
  }
}

TEST(ObjectsMedia, PictureLoadingAndPlacement) {
  Page page;
  const std::string path = write_temp("geomsim_place.bmp", test_bitmap_bytes(20, 10, clBlue));
  auto* p = page.add(new Photograph(*page.w, AnsiString(path), 0, 1), "图片1");
  p->values = {100, 80};
  p->load_picture();
  // A failed load changes nothing.
  p->connect_file_name = "/nonexistent.bmp";
  EXPECT_THROW(p->load_picture(), EFOpenError);
  EXPECT_FALSE(p->bitmap->Empty());
  p->type = 1;  // the bitmap's bytes are no JPEG
  p->connect_file_name = AnsiString(path);
  EXPECT_THROW(p->load_picture(), EInvalidGraphic);
  EXPECT_FALSE(p->bitmap->Empty());
  p->type = 0;

  // Stays at its pixel when the origin moves; a drag of one unit is 50 pixels.
  page.w->origin_x = 250;
  TBitmap canvas(300, 200);
  p->draw(canvas.Canvas);
  EXPECT_EQ(canvas.Canvas->Pixel(101, 81), clBlue);
  EXPECT_EQ(p->hit_test(nullptr, screen_to_world(*page.w, {100, 85})), 0);
  EXPECT_EQ(p->hit_test(nullptr, screen_to_world(*page.w, {101, 85})), 1);
  p->drag_by({1, 0}, false);
  EXPECT_DOUBLE_EQ(p->values[0], 150);
  // Transparent drawing leaves out the transparent colour (the bottom-left pixel's).
  p->style = 0;
  TBitmap canvas2(300, 200);
  canvas2.Canvas->Brush->Color = clRed;
  canvas2.Canvas->FillRect(TRect{0, 0, 300, 200});
  p->values = {10, 10};
  p->draw(canvas2.Canvas);
  EXPECT_EQ(canvas2.Canvas->Pixel(12, 12), clBlue);
  // Pinned to a point it follows the point.
  Dot* a = page.point("A", 1, 1);
  p->parents = {a};
  p->moving = false;  // as the update pass after its own drag left it
  page.drag(a, 1, 0);
  EXPECT_EQ(p->values, world_to_screen(*page.w, a->values));

  // An undecodable embedded picture stays empty, the record still reads,
  // and its bytes are kept for the next save.
  auto rec = record_of(*p);
  Photograph back(*page.w);
  TStringList l;
  page.w->batch_list = page.w->object_list;
  auto broken = rec;
  broken[COMMON_RECORD_LINES + 5 + 2] = "0";
  broken[COMMON_RECORD_LINES + 5 + 3] = "3";
  broken[COMMON_RECORD_LINES + 5 + 4] = "414243";
  ASSERT_TRUE(back.read_record(to_list(l, broken), false));
  EXPECT_TRUE(back.bitmap->Empty());
  EXPECT_EQ(back.picture_bytes(), (Bytes{0x41, 0x42, 0x43}));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace geomsim
