/*
 * Checks how names written in a document are turned into paths that stay inside the document's
 * folder. Two tests work on plain strings: cutting the folder out of a file name, telling web
 * addresses apart, and joining a relative target to the folder. The last one builds a real
 * directory tree, since links and execute permission exist only on disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "common/interp/doc_paths.h"

using namespace common;

namespace {

namespace fs = std::filesystem;

TEST(DocPaths, FolderAndWebAddresses) {
  EXPECT_EQ(cx_document_folder("/lab/docs/one.exp"), "/lab/docs/");
  EXPECT_EQ(cx_document_folder("D:\\lab\\one.exp"), "D:/lab/");
  EXPECT_EQ(cx_document_folder("one.exp"), "");
  EXPECT_TRUE(cx_is_web_address("HTTP://127.0.0.1"));
  EXPECT_TRUE(cx_is_web_address("https://127.0.0.1"));
  EXPECT_TRUE(cx_is_web_address("mailto:a@b"));
  EXPECT_FALSE(cx_is_web_address("file:///etc/passwd"));
  EXPECT_FALSE(cx_is_web_address("javascript:x"));
}

TEST(DocPaths, StayInsideTheFolder) {
  struct Case {
    const char* target;
    // Accepts a bare file name only: "sub/a.htm" gives "/d/sub/a.htm" without it and is refused
    // with it.
    bool plain;
    // Null stands for a refused target.
    const char* want;
  } cases[] = {
      {"a.htm", false, "/d/a.htm"},         {"sub\\a.htm", false, "/d/sub/a.htm"},
      {"sub/a.htm", false, "/d/sub/a.htm"}, {"sub/a.htm", true, nullptr},
      {"a.wav", true, "/d/a.wav"},          {"../a.htm", false, nullptr},
      {"sub\\..\\..\\a", false, nullptr},   {"/etc/passwd", false, nullptr},
      {"\\\\host\\share", false, nullptr},  {"C:\\a.doc", false, nullptr},
      {"file:a", false, nullptr},           {"", false, nullptr},
      {"sub//a", false, nullptr},           {"./a", false, nullptr},
  };
  for (const Case& c : cases) {
    std::string out;
    const bool ok = cx_resolve_in_folder("/d/", c.target, c.plain, out);
    EXPECT_EQ(ok, c.want != nullptr) << c.target;
    if (ok && c.want) { EXPECT_EQ(out, c.want) << c.target; }
  }
  std::string out;
  EXPECT_FALSE(cx_resolve_in_folder("", "a.htm", false, out));
}

TEST(DocPaths, LinksAndPrograms) {
  // The process id keeps test processes that run at the same time out of each other's tree.
  const fs::path root = fs::temp_directory_path() / ("cx_paths_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "doc");
  fs::create_directories(root / "outside");
  std::ofstream(root / "outside" / "secret.htm") << "x";
  std::ofstream(root / "doc" / "page.htm") << "x";
  std::ofstream(root / "doc" / "tool") << "x";
  fs::permissions(root / "doc" / "tool", fs::perms::owner_exec, fs::perm_options::add);
  fs::create_directory_symlink(root / "outside", root / "doc" / "link");

  const std::string folder = (root / "doc").string() + "/";
  std::string out;
  EXPECT_TRUE(cx_resolve_in_folder(folder, "page.htm", false, out));
  EXPECT_FALSE(cx_is_executable_file(out));
  // The text has no ".." and the file exists, so only following the link shows that it leads
  // outside.
  EXPECT_FALSE(cx_resolve_in_folder(folder, "link/secret.htm", false, out));
  EXPECT_TRUE(cx_resolve_in_folder(folder, "tool", false, out));
  EXPECT_TRUE(cx_is_executable_file(out));
  // Neither of these two files was created, so the ending alone decides, in either letter case.
  EXPECT_TRUE(cx_is_executable_file(folder + "x.EXE"));
  EXPECT_TRUE(cx_is_executable_file(folder + "run.desktop"));
  fs::remove_all(root);
}

}  // namespace
