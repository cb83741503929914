/*
 * Checks writing a packed program to disk and reading back a payload appended to one. The writing
 * tests replace an old target, compare bytes and permissions, and count the files left in a
 * temporary folder of their own. For reading, read_appended_payload passes the last bytes of a
 * file to a locator, which names an offset and a length; the reader then checks that place and
 * fetches the bytes. The locators here decode an eight-byte trailer, and one of them also peeks at
 * a header first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/io/packed_program.h"

namespace {

namespace fs = std::filesystem;

class PackedProgram : public ::testing::Test {
protected:
  PackedProgram() {
    std::string tmpl = (fs::temp_directory_path() / "packed_program_XXXXXX").string();
    // mkdtemp fills in the X characters of the string in place and creates the folder.
    dir = mkdtemp(tmpl.data());
  }
  ~PackedProgram() override { fs::remove_all(dir); }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  fs::path dir;
};

TEST_F(PackedProgram, ReplacesTheTargetWithAnExecutableFileOfExactlyTheBytes) {
  const fs::path target = dir / "lesson.exe";
  { std::ofstream(target) << "an older and much longer program than the new one"; }
  // The explicit length keeps the zero byte inside the literal from ending the string. The literal
  // has 14 characters, so 15 takes in its closing zero as well and the data also ends in a zero
  // byte. The old target is longer than this, so any leftover tail would show.
  const std::string bytes("stub\0\x01\x02payload", 15);
  AnsiString error;
  ASSERT_TRUE(common::write_packed_program(target.string().c_str(), bytes, &error)) << error.str();
  EXPECT_EQ(read(target), bytes);
  const fs::perms p = fs::status(target).permissions();
  EXPECT_NE(p & fs::perms::owner_exec, fs::perms::none);
  // Only the program is left in the folder: no temporary file beside it.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST_F(PackedProgram, AnUnwritableTargetIsNamedAndNothingIsLeft) {
  const fs::path target = dir / "gone" / "lesson.exe";
  AnsiString error;
  EXPECT_FALSE(common::write_packed_program(target.string().c_str(), "bytes", &error));
  EXPECT_NE(error.str().find("lesson.exe"), std::string::npos) << error.str();
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace

namespace {

// A trailer of 8 bytes: the payload's offset and length as two 4-byte
// little-endian numbers, the rest of the file being the program.
bool locate_by_trailer(std::string_view trailer, std::uint64_t, const common::PayloadPeek&, common::PayloadPlace& p) {
  auto get = [&](std::size_t at) {
    std::uint32_t v = 0;
    // The cast to unsigned char comes first because a negative char would be widened with ones and
    // spoil the higher bytes. For 1000 the bytes are E8 03 00 00, giving 232 + 3 * 256.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(static_cast<unsigned char>(trailer[at + std::size_t(i)])) << (8 * i);
    return v;
  };
  p = {get(0), get(4)};
  // Zero length means that there is no payload. A place beyond the end of the file is not refused
  // here; that is left to the reader, as the case with length 1000 shows.
  return p.length > 0;
}

std::string le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

TEST_F(PackedProgram, AnAppendedPayloadIsReadWhereItsTrailerSaysAndNowhereElse) {
  // These are 23 bytes, hence the offset 23 in the trailers below.
  const std::string program = "the program's own bytes";
  const struct {
    const char* what;
    std::string file;
    bool found;
    const char* payload;
  } cases[] = {
      {"a payload", program + "lesson" + le32(23) + le32(6), true, "lesson"},
      {"a trailer that names none", program + le32(0) + le32(0), false, ""},
      {"a place past the end", program + le32(23) + le32(1000), false, ""},
      {"a file shorter than the trailer", "short", false, ""},
  };
  for (const auto& c : cases) {
    const fs::path file = dir / "viewer.exe";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.file;
    std::string payload = "untouched";
    EXPECT_EQ(common::read_appended_payload(file.string().c_str(), 8, locate_by_trailer, payload), c.found) << c.what;
    // The payload is compared on success alone; what it holds after a refusal is left open.
    if (c.found) { EXPECT_EQ(payload, c.payload) << c.what; }
  }
  std::string payload;
  EXPECT_FALSE(common::read_appended_payload((dir / "missing.exe").string().c_str(), 8, locate_by_trailer, payload));
  // The locator may peek at a header before it names the place.
  std::ofstream(dir / "viewer.exe", std::ios::binary | std::ios::trunc) << program + "HDRlesson" + le32(23) + le32(9);
  const auto peeking = [](std::string_view t, std::uint64_t size, const common::PayloadPeek& peek,
                          common::PayloadPlace& p) {
    std::string head;
    // The order matters: locate_by_trailer fills in p, and the peek then reads at p.offset.
    if (!locate_by_trailer(t, size, peek, p) || !peek(p.offset, 3, head) || head != "HDR") return false;
    // Steps over the three header bytes: offset 23 and length 9 become 26 and 6, which is just
    // "lesson".
    p.offset += 3, p.length -= 3;
    return true;
  };
  ASSERT_TRUE(common::read_appended_payload((dir / "viewer.exe").string().c_str(), 8, peeking, payload));
  EXPECT_EQ(payload, "lesson");
}

}  // namespace
