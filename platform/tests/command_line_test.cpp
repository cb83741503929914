#include "platform/vcl/command_line.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/vcl/fileutils.h"

TEST(CommandLinePath, ARelativeDocumentIsTakenFromTheStartingFolder) {
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(CommandLinePath("a.ele"), here + "/a.ele");
  EXPECT_EQ(CommandLinePath("./examples/../b c.exp"), here + "/b c.exp");
  EXPECT_EQ(CommandLinePath("/abs/x.jvq"), "/abs/x.jvq");
  EXPECT_EQ(CommandLinePath(""), "");
  // What the program then opens is that file, not one beside the program.
  EXPECT_EQ(MapPath(AnsiString(CommandLinePath("a.ele").c_str())), here + "/a.ele");
}

TEST(CommandLinePath, AChineseFileNameOpensTheFileTheShellNamed) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("cmdline_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / std::filesystem::path(u8"三角形.jvq");
  { std::ofstream(file) << "x"; }
  // The shell hands over UTF-8 bytes (the literal is u8: this file is compiled to GBK).
  const std::string text = CommandLinePath(file.string());
  EXPECT_NE(text, file.string());  // converted to the programs' text
  EXPECT_TRUE(FileExists(AnsiString(text.c_str())));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  EXPECT_TRUE(FileExists(AnsiString(CommandLinePath(std::filesystem::path(u8"三角形.jvq").string()).c_str())));
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
}
