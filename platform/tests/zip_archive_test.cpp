/*
 * Checks that zip archives are written repeatably and unpacked only inside the folder asked for.
 * The unpacking cases build an archive in a temporary folder, unpack it from memory or from the
 * file and compare the resulting tree with the expected one. Names that leave the folder, links,
 * damaged data and exceeded limits must all be refused without leaving an unpacked file behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/tests/text_tempdir.h"
#include "platform/zip/zip_archive.h"

namespace {

namespace fs = std::filesystem;

// Every regular file and folder under `root`, as sorted relative paths.
std::vector<std::string> tree(const std::string& root) {
  std::vector<std::string> out;
  std::error_code ec;
  // A missing root gives the same empty list as an empty folder, so tests that must tell them
  // apart use fs::exists or list the parent.
  if (!fs::exists(root, ec)) return out;
  for (auto& e : fs::recursive_directory_iterator(root)) out.push_back(fs::relative(e.path(), root).string());
  // Directory iteration has no fixed order, so the list is sorted before it is compared.
  std::sort(out.begin(), out.end());
  return out;
}

// Writes to the same a.zip on each call, so a second archive in one folder replaces the first;
// callers keep the returned bytes.
std::string archive_of(const TempDir& dir, std::vector<zip::Entry> entries) {
  const std::string path = dir.native("a.zip");
  EXPECT_TRUE(zip::write_archive(path, std::move(entries)));
  return ReadRaw(path);
}

TEST(ZipEntryPath, NamesInsideTheFolderOnly) {
  struct Case {
    const char* name;
    bool ok;
    const char* relative;
    bool folder;
  };
  // Both slashes separate parts, and "." and empty parts drop out. A part that is exactly ".." is
  // refused even where the path would stay inside, as in res\..\x, while "..b" and "c.." are
  // ordinary names. A name with nothing left, such as "./", is refused too.
  const Case cases[] = {
      {"res/allyp.txt", true, "res/allyp.txt", false},
      {"res\\allyp.txt", true, "res/allyp.txt", false},
      {"res\\balance\\", true, "res/balance", true},
      {"./a//b", true, "a/b", false},
      {"a/..b/c..", true, "a/..b/c..", false},
      {"../x", false, "", false},
      {"res/../../x", false, "", false},
      {"res\\..\\x", false, "", false},
      {"/abs/x", false, "", false},
      {"\\abs\\x", false, "", false},
      {"C:\\x", false, "", false},
      {"C:x", false, "", false},
      {"", false, "", false},
      {"./", false, "", false},
  };
  for (const Case& c : cases) {
    std::string rel;
    bool folder = false;
    EXPECT_EQ(zip::entry_path(c.name, rel, &folder), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(rel, c.relative) << c.name;
      EXPECT_EQ(folder, c.folder) << c.name;
    }
  }
}

TEST(ZipUnpack, WrittenEntriesComeBackByteForByteFromFileAndMemory) {
  TempDir dir;
  std::string big;
  // The product stays within int: 199999 * 7919 is about 1.58e9. A count above roughly 271000
  // would overflow.
  for (int i = 0; i < 200000; ++i) big += static_cast<char>((i * 7919) >> 3);
  const std::vector<zip::Entry> entries = {
      {"res/allyp.txt", "H2O(液体)\r\n"}, {"sound/x.wav", big}, {"res/balance/b_weight_5.bmp", "BM"}, {"empty", ""}};
  const std::string bytes = archive_of(dir, entries);
  for (bool memory : {false, true}) {
    const std::string out = dir.native(memory ? "mem" : "file");
    const zip::UnpackResult r = memory ? zip::unpack_bytes(bytes, out) : zip::unpack_file(dir.native("a.zip"), out);
    ASSERT_TRUE(r.ok) << r.error;
    // Counts files only; the tree below also lists the three folders made for them.
    EXPECT_EQ(r.files, 4u);
    for (const zip::Entry& e : entries) EXPECT_EQ(ReadRaw(out + "/" + e.name), e.bytes) << e.name;
    EXPECT_EQ(tree(out), (std::vector<std::string>{"empty", "res", "res/allyp.txt", "res/balance",
                                                   "res/balance/b_weight_5.bmp", "sound", "sound/x.wav"}));
  }
}

TEST(ZipUnpack, BackslashNamesLandInFoldersAndExistingFilesAreOverwritten) {
  TempDir dir;
  const std::string out = dir.native("out");
  fs::create_directories(out + "/res");
  // Longer than the new content, so an overwrite that did not truncate would leave a tail.
  WriteRaw(out + "/res/allyp.txt", "old and longer text");
  const zip::UnpackResult r = zip::unpack_bytes(archive_of(dir, {{"res\\allyp.txt", "new"}}), out);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(ReadRaw(out + "/res/allyp.txt"), "new");
  EXPECT_EQ(tree(out), (std::vector<std::string>{"res", "res/allyp.txt"}));
}

TEST(ZipUnpack, AnArchiveWithOneEscapingEntryWritesNothingAnywhere) {
  for (const char* bad : {"../x", "/abs/x", "C:\\x", "res/../../x"}) {
    TempDir dir;
    const std::string out = dir.native("a/b/out");
    // The writer sorts by name, so only res/../../x comes after good.txt in the archive. That
    // round shows that every name is checked before the first file is written.
    const std::string bytes = archive_of(dir, {{"good.txt", "g"}, {bad, "evil"}, {"zz/last.txt", "l"}});
    // Removed so that the whole temporary folder must be empty afterwards.
    fs::remove(dir.native("a.zip"));
    const zip::UnpackResult r = zip::unpack_bytes(bytes, out);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_EQ(tree(dir.folder()), std::vector<std::string>{}) << bad;  // not even the folder
  }
}

TEST(ZipUnpack, LinksNoZipAndLimitsAreRefused) {
  TempDir dir;
  const std::string out = dir.native("out");
  // The third field is a Unix mode: it makes "l" a symbolic link whose bytes are its target.
  const std::string link = archive_of(dir, {{"a.txt", "a"}, {"l", "/etc", S_IFLNK | 0777}});
  EXPECT_FALSE(zip::unpack_bytes(link, out).ok);
  EXPECT_FALSE(zip::unpack_bytes("ZIPAB", out).ok);
  EXPECT_FALSE(zip::unpack_bytes("", out).ok);
  EXPECT_FALSE(zip::unpack_file(dir.native("missing.zip"), out).ok);
  EXPECT_FALSE(fs::exists(out));

  const std::string three = archive_of(dir, {{"a", "12345"}, {"b", "12345"}, {"c", "12345"}});
  // Three entries of five bytes make 15. The limits are inclusive: 2 entries or 14 bytes refuse,
  // exactly 3 and 15 pass.
  EXPECT_FALSE(zip::unpack_bytes(three, out, {.max_entries = 2}).ok);
  EXPECT_FALSE(zip::unpack_bytes(three, out, {.max_bytes = 14}).ok);
  EXPECT_FALSE(fs::exists(out));
  EXPECT_TRUE(zip::unpack_bytes(three, out, {.max_entries = 3, .max_bytes = 15}).ok);
}

TEST(ZipUnpack, ALinkAlreadyInTheFolderIsNotFollowed) {
  TempDir dir;
  const std::string out = dir.native("out");
  fs::create_directories(out);
  fs::create_directories(dir.native("elsewhere"));
  // The entry's name is harmless by itself; the link already on disk would carry the write out of
  // the folder.
  fs::create_directory_symlink(dir.native("elsewhere"), out + "/res");
  EXPECT_FALSE(zip::unpack_bytes(archive_of(dir, {{"res/x.txt", "x"}}), out).ok);
  EXPECT_TRUE(fs::is_empty(dir.native("elsewhere")));
}

TEST(ZipUnpack, DamagedDataRefusesAndLeavesNoHalfFile) {
  TempDir dir;
  std::string text(5000, 'q');
  std::string bytes = archive_of(dir, {{"t.txt", text}});
  // A local header takes 30 bytes and the name t.txt 5, so without an extra field the data starts
  // at offset 35.
  bytes[40] ^= 0x55;  // inside the deflated data of the only entry
  const std::string out = dir.native("out");
  EXPECT_FALSE(zip::unpack_bytes(bytes, out).ok);
  EXPECT_EQ(tree(out), std::vector<std::string>{});
}

TEST(ZipWrite, SameEntriesSameBytesWhateverTheirOrder) {
  TempDir dir;
  const std::string a = archive_of(dir, {{"b", "2"}, {"a", "1"}});
  const std::string b = archive_of(dir, {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(a, b);
  EXPECT_LT(a.find("a"), a.find("b"));  // sorted names
  // A missing parent folder makes the write fail.
  EXPECT_FALSE(zip::write_archive(dir.native("no/such/folder/x.zip"), {{"a", "1"}}));
}

TEST(ZipPrivateFolder, EachCallAFreshFolderRemovedWithItsFiles) {
  TempDir dir;
  // The folder temp does not exist yet, so the first call has to create it.
  const std::string a = zip::make_private_folder(dir.native("temp"), "chem-");
  const std::string b = zip::make_private_folder(dir.native("temp"), "chem-");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  struct stat st {};
  ASSERT_EQ(stat(a.c_str(), &st), 0);
  // Only the owner may list, enter or change the folder.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  WriteRaw(a + "/f", "x");
  // Removes the folder although it holds a file, and leaves its sibling alone.
  zip::remove_folder(a);
  EXPECT_FALSE(fs::exists(a));
  EXPECT_TRUE(fs::exists(b));
}

}  // namespace
