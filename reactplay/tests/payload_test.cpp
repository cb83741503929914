/*
 * Checks the byte layout of a packed player and its unpacking into a folder. The layout is stub,
 * archive length, archive, experiment length, experiment, stub length, and the lengths are 4-byte
 * little-endian integers. One test writes with player_payload_bytes and reads back; others join
 * the pieces by hand with stub and int32, so the layout is also held against bytes that the writer
 * did not make. The extraction tests put such files on disk and compare the folder's contents and
 * the result code.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/vcl/fileutils.h"
#include "platform/zip/zip_archive.h"
#include "reactplay/payload/extract.h"
#include "reactplay/tests/player_fixture.h"
#include "reactsim/documents/player_payload.h"

namespace reactplay {
namespace {

// Low byte first, as in the payload: 1000 becomes E8 03 00 00. Going through the unsigned type
// gives -1 the bytes FF FF FF FF without shifting a negative number.
std::string int32(std::int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i)
    s[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
  return s;
}

// The factor 31 is odd, so each run of 256 bytes holds all byte values once, zero included. Bytes
// cut from the wrong offset therefore do not pass for the archive or the experiment.
std::string stub(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 31 + 7);
  return s;
}

TEST(PlayerPayload, WrittenAndReadBackByteForByteAtEveryStubSize) {
  std::string archive;
  for (int i = 0; i < 5000; ++i) archive += static_cast<char>(i * 13);
  const std::string experiment = "化学实验\r\n1\r\n";
  // An empty stub, a small one and one whose size does not fit in 16 bits.
  for (std::size_t s : {std::size_t{0}, std::size_t{1000}, std::size_t{70000}}) {
    const std::string file = reactsim::player_payload_bytes(stub(s), archive, experiment);
    // The 12 bytes are the three lengths: a 1000-byte stub with the 5000-byte archive gives 6012
    // plus the experiment.
    ASSERT_EQ(file.size(), s + 12 + archive.size() + experiment.size());
    reactsim::PlayerPayload p;
    ASSERT_TRUE(reactsim::read_player_payload(file, p)) << s;
    EXPECT_EQ(p.stub_size, static_cast<std::int32_t>(s));
    EXPECT_EQ(p.archive, archive);
    EXPECT_EQ(p.experiment, experiment);
  }
}

TEST(PlayerPayload, TheTrailerMustAccountForTheWholeFile) {
  const std::string good = stub(1000) + int32(5) + "ZIPAB" + int32(3) + "xyz" + int32(1000);
  // This file has 1000+4+5+4+3+4 = 1020 bytes. A stub size of 999 puts the archive length one byte
  // early, on 00 05 00 00, which reads as 1280 and overruns the file. An experiment length of 4
  // would reach into the trailer. The last entries have a trailer cut to one byte, a file shorter
  // than one length, and a stub with nothing behind it.
  const std::string bad[] = {
      stub(1000) + int32(5) + "ZIPAB" + int32(3) + "xyz" + int32(999),
      stub(1000) + int32(5) + "ZIPAB" + int32(3) + "xyz" + int32(1001),
      stub(1000) + int32(-1) + "ZIPAB" + int32(3) + "xyz" + int32(1000),
      stub(1000) + int32(5) + "ZIPAB" + int32(-3) + "xyz" + int32(1000),
      stub(1000) + int32(5) + "ZIPAB" + int32(4) + "xyz" + int32(1000),
      stub(1000) + int32(5) + "ZIPAB" + int32(3) + "xyz" + int32(-1),
      stub(1000) + int32(5) + "ZIPAB" + int32(3) + "xyz" + "\x01",
      std::string("\0\0\0", 3),
      stub(1000),
  };
  reactsim::PlayerPayload p;
  EXPECT_TRUE(reactsim::read_player_payload(good, p));
  for (const std::string& b : bad) {
    // A fresh record for each file, so an empty archive shows that this refused read left nothing
    // in it.
    reactsim::PlayerPayload q;
    EXPECT_FALSE(reactsim::read_player_payload(b, q)) << b.size();
    EXPECT_TRUE(q.archive.empty());
  }
}

TEST(ExtractPayload, WritesTheArchiveAndTheExperimentFromEitherStubSize) {
  for (std::size_t s : {std::size_t{1000}, std::size_t{70000}}) {
    PlayerDir dir;
    const std::string exe = dir.native("player");
    write_native(exe, stub(s) + int32(5) + "ZIPAB" + int32(3) + "xyz" + int32(static_cast<std::int32_t>(s)));
    const std::string out = dir.native("temp");
    std::filesystem::create_directories(out);
    ASSERT_EQ(extract_payload(AnsiString(exe), AnsiString(out)), Extracted::done);
    EXPECT_EQ(read_native(out + "/res.obj"), "ZIPAB");
    EXPECT_EQ(read_native(out + "/chem_data.tmp"), "xyz");
    // The full listing is compared, so a stray third file would fail too.
    EXPECT_EQ(entries_under(out), (std::vector<std::string>{"chem_data.tmp", "res.obj"}));
  }
}

// Tells two failures apart: a file that can be read but has a bad trailer gives no_payload, and
// one that is not there gives unreadable. The output folder is shared by all of them and must stay
// empty throughout.
TEST(ExtractPayload, ABadTrailerOrAnUnreadableProgramWritesNothing) {
  PlayerDir dir;
  const std::string out = dir.native("temp");
  std::filesystem::create_directories(out);
  for (const std::string& file : {stub(1000) + int32(5) + "ZIPAB" + int32(3) + "xyz" + int32(999),
                                  stub(1000) + int32(5) + "ZIPAB" + int32(3) + "xyz" + int32(1001),
                                  stub(1000) + int32(-1) + "ZIPAB" + int32(3) + "xyz" + int32(1000)}) {
    write_native(dir.native("player"), file);
    EXPECT_EQ(extract_payload(AnsiString(dir.native("player")), AnsiString(out)), Extracted::no_payload);
    EXPECT_TRUE(entries_under(out).empty());
  }
  EXPECT_STREQ(extract_message(Extracted::no_payload).text, "播放器中没有打包的实验。");
  EXPECT_EQ(extract_payload(AnsiString(dir.native("missing")), AnsiString(out)), Extracted::unreadable);
  EXPECT_STREQ(extract_message(Extracted::unreadable).text, "错误的消息");
  EXPECT_STREQ(extract_message(Extracted::unreadable).caption, "错误");
  EXPECT_TRUE(entries_under(out).empty());
}

// Uses a real zip archive, so extraction and unpacking run one after the other as two steps:
// res.obj is written first and then unpacked beside itself. The entry named with a backslash must
// end up as a file inside the folder res.
TEST(ExtractPayload, UnpackedFilesEqualTheirEntries) {
  PlayerDir dir;
  const std::vector<zip::Entry> entries = {{"res\\allyp.txt", "yp"}, {"sound/pop.wav", std::string(3000, 'w')}};
  ASSERT_TRUE(zip::write_archive(dir.native("a.zip"), entries));
  write_native(dir.native("player"), reactsim::player_payload_bytes(stub(777), read_native(dir.native("a.zip")), "x"));
  const std::string out = dir.native("temp");
  std::filesystem::create_directories(out);
  ASSERT_EQ(extract_payload(AnsiString(dir.native("player")), AnsiString(out)), Extracted::done);
  ASSERT_TRUE(zip::unpack_file(out + "/res.obj", out).ok);
  EXPECT_EQ(read_native(out + "/res/allyp.txt"), "yp");
  EXPECT_EQ(read_native(out + "/sound/pop.wav"), std::string(3000, 'w'));
}

}  // namespace
}  // namespace reactplay
