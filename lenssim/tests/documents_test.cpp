// The optics document: writing, reading into a fresh world, and the Open
// command's refusals, which keep the open document.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

using testing::Bench;

std::string bytes_of(TMemoryStream& s) { return std::string(s.Bytes().begin(), s.Bytes().end()); }

std::string save(World& w) {
  TMemoryStream s;
  SaveDocument(w, s);
  return bytes_of(s);
}

// Other tests rely on what is built here: three objects in the order frame, mirror, text, and a
// ray width of 3 that differs from the 7 set in the refusal test.
void fill_scene(Bench& b) {
  b.make<ReferenceFrame>().Visible = false;
  auto& m = b.make<FlatMirror>();
  m.Points = {FloatPoint{100, 100}, {300, 100}};
  auto& t = b.make<DrawString>();
  t.TextLines = {"折射", "abc"};
  b.world.ShowAngles = true;
  b.world.Page.RayWidth = 3;
}

std::string temp_path(const char* name) { return std::string(TempFolder().c_str()) + "lenssim_doc_" + name; }

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before a test opens it.
void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Copies the bytes instead of casting the pointer, because an offset counted from the end of a
// document need not be aligned for an integer.
std::int32_t i32_at(const std::string& s, std::size_t at) {
  std::int32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

// Pins the fixed offsets of the format: version at 0, total size at 4, program text at 58, and a
// trailer whose start offset is at 228 and whose mark is at 232. With no objects the whole
// document is 242 bytes.
TEST(Documents, EmptySceneIsHeaderPageAndTrailer) {
  Bench b;
  const std::string d = save(b.world);
  ASSERT_EQ(d.size(), std::size_t(EMPTY_DOCUMENT_SIZE));
  EXPECT_EQ(i32_at(d, 4), 242);
  EXPECT_EQ(i32_at(d, 228), 0);
  EXPECT_EQ(d.substr(232, 6), "VQMEXE");
  // These bytes are 6.0 as a little-endian float. The explicit length 4 is needed, since a string
  // built from the bare literal would stop at the first zero byte.
  EXPECT_EQ(d.substr(0, 4), std::string("\x00\x00\xC0\x40", 4));
  EXPECT_EQ(d.substr(8, 4), std::string("vqm\0", 4));
  EXPECT_EQ(std::string(d.data() + 58), PROGRAM_TEXT);
}

// Saves, loads into an empty world and saves again. Comparing the two byte strings also catches
// differences in fields that the checks by name do not look at.
TEST(Documents, SavedSceneLoadsIntoAFreshWorldInOrder) {
  Bench a;
  fill_scene(a);
  const std::string first = save(a.world);
  // The header's total size is known only after everything is written, so it is compared with the
  // real length.
  EXPECT_EQ(i32_at(first, 4), int(first.size()));

  Bench b;
  TMemoryStream in;
  in.WriteBuffer(first.data(), int(first.size()));
  // Writing leaves the position at the end, and loading starts from the current position, so the
  // stream is rewound first.
  in.SetPosition(0);
  AnsiString error;
  ASSERT_TRUE(LoadDocument(b.world, b.image.Canvas, in, error)) << error.c_str();
  std::vector<AnsiString> names;
  for (auto* n = b.world.SceneList.Head(); n; n = n->Next) names.push_back(n->Object->TypeName);
  EXPECT_EQ(names, (std::vector<AnsiString>{"ReferenceFrame", "FlatMirror", "DrawString"}));
  EXPECT_TRUE(b.world.ShowAngles);
  EXPECT_EQ(b.world.Page.RayWidth, 3);
  auto* text = dynamic_cast<DrawString*>(b.world.SceneList.Tail()->Object);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->TextLines, (std::vector<AnsiString>{"折射", "abc"}));

  // A second save differs from the first only in the date text.
  const std::string second = save(b.world);
  // Equal lengths are asserted first because the loop indexes both strings by the size of the
  // first. It skips bytes 28 to 57, the 30 bytes of date text.
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    if (i < 28 || i >= 58) { EXPECT_EQ(first[i], second[i]) << "byte " << i; }
}

// A document may follow other bytes in the same stream. Saving appends at the current position and
// leaves the 1000 stub bytes as they were.
TEST(Documents, DocumentAfterAStubReadsBackFromItsStart) {
  Bench a;
  fill_scene(a);
  TMemoryStream s;
  const std::string stub(1000, 'M');
  s.WriteBuffer(stub.data(), 1000);
  SaveDocument(a.world, s);
  const std::string all = bytes_of(s);
  EXPECT_EQ(all.substr(0, 1000), stub);
  // The start offset sits 14 bytes before the end, which is 228 in the empty document of 242
  // bytes. Here it holds the length of the stub.
  EXPECT_EQ(i32_at(all, all.size() - 14), 1000);
  // The size field is at 1000 + 4, and its value counts the stub as well as the document.
  EXPECT_EQ(i32_at(all, 1004), int(all.size()));
  Bench b;
  s.SetPosition(1000);
  AnsiString error;
  ASSERT_TRUE(LoadDocument(b.world, b.image.Canvas, s, error)) << error.c_str();
  EXPECT_EQ(b.world.SceneList.Count(), 3);
}

TEST(Documents, HeaderTextsAreCutOnACharacter) {
  std::array<std::uint8_t, 6> f{};
  // Five bytes are free before the NUL, but the fifth would be half of 射, so the text ends after
  // four.
  SetFieldText(f.data(), 6, "ab折射");  // 2 + 2 + 2 bytes: only "ab折" fits before the NUL
  EXPECT_EQ(FieldText(f.data(), 6), AnsiString("ab折"));
  EXPECT_EQ(f[4], 0);
}

// Every refusal leaves the open scene, page and file name as they were.
TEST(Documents, OpenRefusalsKeepTheOpenDocument) {
  Bench a;
  fill_scene(a);
  const std::string good = save(a.world);
  // Changes only the version, the float in the first four bytes, in a copy of the good document.
  auto with_version = [&](float v) {
    std::string d = good;
    std::memcpy(d.data(), &v, 4);
    return d;
  };
  std::string unknown = good;
  {
    // The mirror's class name, in a different case: not a known class.
    const std::size_t at = unknown.find("FlatMirror");
    ASSERT_NE(at, std::string::npos);
    // The replacement has the same ten letters, so every size and offset still holds and the class
    // name is the only thing wrong.
    unknown.replace(at, 10, "flatmirror");
  }
  std::string older = good;
  // Clears the 62 bytes of program text before writing the shorter one. The version stays as
  // saved, so this refusal comes from the text alone.
  std::memset(older.data() + 58, 0, 62);
  std::memcpy(older.data() + 58, "old", 3);
  // Each case spoils one thing in the good document: a missing last byte makes the file disagree
  // with its header's size, and the others change the version, a class name or the program text.
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<AnsiString> messages;
  } cases[] = {
      {"short", good.substr(0, good.size() - 1), {"文件格已经损,不能打开."}},
      {"newer", with_version(6.01f), {"不能打开此版本，应在一个高版本中打开"}},
      {"unknown", unknown, {"不能生成未知控件:flatmirror"}},
      {"older", older, {"格式不对,不能打开."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    // One object, a file name and a width of 7 mark the open document. The file holds three
    // objects and a width of 3, so any part of a refused load that got through would show.
    b.make<FlatMirror>();
    b.world.Page.FileName = "kept.exo";
    b.world.Page.RayWidth = 7;
    const std::string path = temp_path(c.name);
    write_file(path, c.bytes);
    OpenOutcome r = OpenDocumentFile(b.world, b.image.Canvas, path.c_str());
    EXPECT_FALSE(r.opened);
    EXPECT_EQ(r.messages, c.messages);
    EXPECT_EQ(b.world.SceneList.Count(), 1);
    EXPECT_EQ(b.world.Page.FileName, AnsiString("kept.exo"));
    EXPECT_EQ(b.world.Page.RayWidth, 7);
    std::remove(path.c_str());
  }
  Bench b;
  OpenOutcome missing = OpenDocumentFile(b.world, b.image.Canvas, temp_path("none").c_str());
  EXPECT_EQ(missing.messages, std::vector<AnsiString>{"打开文件失败."});
  // Versions a little above 6.0, and older ones of this program, open.
  for (float v : {6.009f, 5.0f}) {
    // 6.009 opens while 6.01 above is refused, so the limit lies between them. Version 5.0 opens
    // because its program text is still the current one.
    const std::string path = temp_path("version");
    write_file(path, with_version(v));
    Bench c;
    EXPECT_TRUE(OpenDocumentFile(c.world, c.image.Canvas, path.c_str()).opened) << v;
    EXPECT_EQ(c.world.SceneList.Count(), 3);
    EXPECT_EQ(c.world.Page.FileName, AnsiString(path.c_str()));
    std::remove(path.c_str());
  }
}

// A failed save must change neither the saved flag nor the file name; both are set beforehand so
// that a change would show. The same world then saves to a valid path.
TEST(Documents, UnwritableTargetIsNamedAndLeavesTheDocumentUnsaved) {
  Bench b;
  fill_scene(b);
  b.world.Page.Saved = false;
  b.world.Page.FileName = "";
  // The prefix becomes part of the folder name, giving a folder that does not exist, so the file
  // cannot be created.
  const std::string path = temp_path("no_such_folder/x.exo");
  AnsiString error;
  EXPECT_FALSE(SaveDocumentFile(b.world, path.c_str(), error));
  EXPECT_NE(error.Pos(path.c_str()), 0);
  EXPECT_FALSE(b.world.Page.Saved);
  EXPECT_TRUE(b.world.Page.FileName.IsEmpty());
  EXPECT_FALSE(FileExists(path.c_str()));

  const std::string ok = temp_path("ok.exo");
  ASSERT_TRUE(SaveDocumentFile(b.world, ok.c_str(), error));
  EXPECT_TRUE(b.world.Page.Saved);
  // Opened at its end, the file gives its size through tellg, which must match the total the save
  // left in the world's header.
  std::ifstream f(ok, std::ios::binary | std::ios::ate);
  EXPECT_EQ(std::int64_t(f.tellg()), std::int64_t(b.world.Header.TotalSize));
  std::remove(ok.c_str());
}

// The stored fuzz inputs of the document reader: each holds one object of
// its class and reads whole, plain and after a stub.
TEST(Documents, FuzzSeedsReadWhole) {
  // Counts the files read, so that an empty or incomplete folder cannot pass without checking
  // anything.
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LAB_FUZZ_CORPUS "/lenssim_document")) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream f(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Zero is the plain document. The odd length 37 puts every field behind the stub at a shifted
    // offset, which fails if a position is taken from the stream's beginning.
    for (int stub : {0, 37}) {
      Bench b;
      TMemoryStream s;
      s.WriteBuffer(std::string(std::size_t(stub), 'M').data(), stub);
      s.WriteBuffer(bytes.data(), int(bytes.size()));
      s.SetPosition(stub);
      AnsiString error;
      ASSERT_TRUE(LoadDocument(b.world, b.image.Canvas, s, error)) << error.c_str();
      EXPECT_EQ(b.world.SceneList.Count(), 1);
    }
    ++seen;
  }
  EXPECT_GE(seen, 22);
}

}  // namespace
}  // namespace lenssim
