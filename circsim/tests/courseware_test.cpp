// The network courseware package and its page.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "circsim/documents/courseware.h"
#include "circsim/documents/ele_document.h"
#include "circsim/model/placement.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/vcl/graphics.h"

namespace circsim::testing {
namespace {

namespace fs = std::filesystem;

// Builds a courseware package from a small circuit, splits it back into its length-prefixed blocks
// and checks each against its source, then saves a package with its page to disk. The resource
// folder both tests need is found from LAB_TEST_DATA, three levels up, or else by climbing from
// the running executable until circsim/res/warning.bmp appears, with the current directory as the
// last resort. blocks_of() depends on the block order: document, sound, pictures, page size.
fs::path repo_root() {
  if (const char* data = std::getenv("LAB_TEST_DATA")) return fs::path(data).parent_path().parent_path().parent_path();
  std::error_code ec;
  for (fs::path p = fs::read_symlink("/proc/self/exe", ec).parent_path(); !p.empty() && p != p.root_path();
       p = p.parent_path())
    if (fs::exists(p / "circsim" / "res" / "warning.bmp")) return p;
  return fs::current_path();
}

// The blocks of a package: each an int32 little-endian length and its bytes.
std::vector<std::vector<std::uint8_t>> blocks_of(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::vector<std::uint8_t>> out;
  std::size_t at = 0;
  while (at + 4 <= bytes.size()) {
    // The lowest byte comes first, so 5, 1, 0, 0 gives 5 + 256 = 261. The top byte is made
    // unsigned before its shift, since 128 or more shifted by 24 does not fit an int.
    const std::uint32_t n =
        bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    at += 4;
    EXPECT_LE(at + n, bytes.size());
    out.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + n));
    at += n;
  }
  // The loop ends once fewer than four bytes remain, so leftover bytes after the last block are
  // caught here.
  EXPECT_EQ(at, bytes.size());
  return out;
}

class CoursewareTest : public CircuitTest {
protected:
  AnsiString res = AnsiString((repo_root() / "circsim" / "res").string());
};

TEST_F(CoursewareTest, ThePackageHoldsTheDocumentSoundsPicturesOnceAndThePageSize) {
  add_part(T_BELL, 20);
  add_part(T_DC_MOTOR, 1);
  add_part(T_AC_GENERATOR, 1);
  add_part(T_RESISTOR, 1);
  add_part(T_RESISTOR, 2);
  add_part(T_LAMP, 10);  // the lamp brings no picture
  const std::vector<AnsiString> pictures = courseware_pictures(w);
  std::vector<std::string> names;
  for (const AnsiString& p : pictures) names.push_back(p.str());
  // The order is part of the check, and no name comes twice although two resistors are placed.
  EXPECT_EQ(names, (std::vector<std::string>{"General Resistance1.obj", "dl_bz.obj", "dl_bz1.obj", "djct_n.obj",
                                             "djct_s.obj"}));
  std::vector<std::uint8_t> bytes;
  AnsiString error;
  ASSERT_TRUE(courseware_package(w, res, "800", "600", bytes, &error)) << error.str();
  const auto blocks = blocks_of(bytes);
  // One document, one sound, five pictures and the page size make eight blocks.
  ASSERT_EQ(blocks.size(), 1u + 1u + pictures.size() + 1u);
  TStringList doc;
  write_ele(w, doc);
  EXPECT_EQ(std::string(blocks[0].begin(), blocks[0].end()), doc.Text().str());
  std::ifstream bell((repo_root() / "circsim" / "res" / "obj" / "Bells.wav").string(), std::ios::binary);
  const std::vector<std::uint8_t> wav((std::istreambuf_iterator<char>(bell)), std::istreambuf_iterator<char>());
  EXPECT_EQ(blocks[1], wav);
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    TBitmap b;
    // Pictures start at block 2, behind the document and the sound. Their names end in .obj, yet
    // the bytes must load as a bitmap and begin with "BM".
    EXPECT_NO_THROW(b.LoadFromBytes(blocks[2 + k])) << names[k];
    EXPECT_EQ(blocks[2 + k][0], 'B');
    EXPECT_EQ(blocks[2 + k][1], 'M');
  }
  EXPECT_EQ(std::string(blocks.back().begin(), blocks.back().end()), "800\r\n600\r\n");
}

TEST_F(CoursewareTest, PackageAndPageAreWrittenTogetherOrAMissingFileIsNamed) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("circsim_courseware_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  add_part(T_FUSE, 0);
  common::CoursewarePage page{"电路", "简介", "作者", "800", "600"};
  const AnsiString package((dir / "course.nle").string());
  AnsiString error;
  ASSERT_TRUE(save_courseware(w, res, package, page, &error)) << error.str();
  EXPECT_TRUE(fs::exists(dir / "course.nle"));
  // The page takes its name from the package, course.nle giving course.htm; no path for it is
  // passed in.
  EXPECT_TRUE(fs::exists(dir / "course.htm"));
  // A folder without the pictures: the file is named and nothing is written.
  const AnsiString bare((dir / "bare").string());
  // The obj folder exists but is empty, so the failure comes from a missing file and the error can
  // name it.
  fs::create_directories(dir / "bare" / "obj");
  const AnsiString other((dir / "other.nle").string());
  EXPECT_FALSE(save_courseware(w, bare, other, page, &error));
  EXPECT_NE(error.str().find("Rupturing.wav"), std::string::npos);
  // Neither half may be left behind, since a page without its package would have nothing to show.
  EXPECT_FALSE(fs::exists(dir / "other.nle"));
  EXPECT_FALSE(fs::exists(dir / "other.htm"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace circsim::testing
