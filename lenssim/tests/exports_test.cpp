// Executables with the document appended, pictures of the drawing, the
// printed rectangle.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "lenssim/documents/exports.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

using testing::Bench;

std::string temp(const char* name) { return std::string(TempFolder().c_str()) + "lenssim_exports_" + name; }

std::string read_all(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::int32_t i32_at(const std::string& s, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

TEST(Exports, ExecutableIsTheStubWithTheDocumentAppended) {
  Bench a;
  auto& m = a.make<FlatMirror>();
  m.Points = {FloatPoint{100, 100}, {300, 100}};
  const std::string stub = temp("stub.pef"), exe = temp("out.exe");
  std::string stub_bytes(1000, '\0');
  for (int i = 0; i < 1000; ++i) stub_bytes[std::size_t(i)] = char(i * 7);
  std::ofstream(stub, std::ios::binary).write(stub_bytes.data(), 1000);
  AnsiString message;
  ASSERT_TRUE(WriteExecutable(a.world, stub.c_str(), exe.c_str(), message)) << message.c_str();
  const std::string out = read_all(exe);
  EXPECT_EQ(read_all(stub), stub_bytes);
  EXPECT_EQ(out.substr(0, 1000), stub_bytes);
  EXPECT_EQ(i32_at(out, out.size() - 14), 1000);
  EXPECT_EQ(i32_at(out, 1004), int(out.size()));
  TMemoryStream plain;
  SaveDocument(a.world, plain);
  const std::string doc(plain.Bytes().begin(), plain.Bytes().end());
  // Equal to a plain document but for the date, the total and the start.
  ASSERT_EQ(out.size() - 1000, doc.size());
  EXPECT_EQ(out.substr(1000 + 58, doc.size() - 58 - 14), doc.substr(58, doc.size() - 58 - 14));

  // The program started as that executable opens the document, unnamed.
  Bench b;
  b.world.Page.FileName = "x";
  ASSERT_TRUE(ReadAppendedDocument(b.world, b.image.Canvas, exe.c_str()));
  EXPECT_EQ(b.world.SceneList.Count(), 1);
  EXPECT_TRUE(b.world.Page.FileName.IsEmpty());
  // The stub alone holds no document.
  Bench c;
  EXPECT_FALSE(ReadAppendedDocument(c.world, c.image.Canvas, stub.c_str()));

  std::remove(exe.c_str());
  std::remove(stub.c_str());
  EXPECT_FALSE(WriteExecutable(a.world, stub.c_str(), exe.c_str(), message));
  EXPECT_EQ(message, AnsiString("不能生成EXE,文件丢失."));
  EXPECT_FALSE(FileExists(exe.c_str()));
}

TEST(Exports, PictureByExtension) {
  TBitmap picture(40, 30);
  const struct {
    const char* name;
    const char* magic;
  } cases[] = {{"a.JPG", "\xFF\xD8\xFF"}, {"a.bmp", "BM"}, {"a.gif", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = temp(c.name);
    AnsiString message;
    const bool ok = SaveDrawingPicture(picture, path.c_str(), message);
    if (c.magic) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(read_all(path).substr(0, std::strlen(c.magic)), c.magic);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_FALSE(message.IsEmpty());
      EXPECT_FALSE(FileExists(path.c_str()));
    }
    std::remove(path.c_str());
  }
}

TEST(Exports, PrintRectangleKeepsTheImageProportions) {
  const TRect r = PrintRectangle(2400, 3400, 800, 600);
  EXPECT_EQ(r.Left, 100);
  EXPECT_EQ(r.Top, 100);
  EXPECT_EQ(r.Right, 2300);
  EXPECT_EQ(r.Bottom, 1750);
  // A page on its side, too short for the image at its width: 100 from the
  // foot, as wide as the proportions make it.
  const TRect side = PrintRectangle(3400, 2400, 800, 700);
  EXPECT_EQ(side, TRect(100, 100, 100 + 2514, 2300));  // 800 x 2200 / 700, truncated
}

}  // namespace
}  // namespace lenssim
