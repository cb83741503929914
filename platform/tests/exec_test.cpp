// Starting programs: how a command line splits, which program it names, and
// that nothing of the line reaches a command shell.
#include "platform/win/exec.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "platform/tests/text_tempdir.h"

namespace {

// Checks command lines at two levels: SplitCommandLine alone against a table of lines and words,
// then WinExec on real files in a temporary folder. ExecTest empties the list of started programs
// before each test and lays out a script that may be executed and a text file that may not, so the
// list holds just what the test's own calls started. Result codes and that list are checked
// together: a start must leave an entry, a refusal none.
std::vector<AnsiString> Words(std::initializer_list<const char*> w) {
  std::vector<AnsiString> out;
  for (const char* s : w) out.emplace_back(s);
  return out;
}

TEST(CommandLine, SplitsOnBlanksWithQuotesAndBackslashes) {
  struct Case {
    const char* line;
    std::vector<AnsiString> words;
  } cases[] = {
      {"calc", Words({"calc"})},
      {"  a \t b  ", Words({"a", "b"})},
      {"\"C:\\Program Files\\x.exe\" -f", Words({"C:\\Program Files\\x.exe", "-f"})},
      {"a\"b c\"d", Words({"ab cd"})},
      {"a\\\\\"b c\"", Words({"a\\b c"})},  // 2 backslashes and a quote: one backslash, grouping
      {"a\\\"b c", Words({"a\"b", "c"})},   // 1 and a quote: a literal quote
      {"C:\\WINDOWS\\CALC.EXE", Words({"C:\\WINDOWS\\CALC.EXE"})},
      {"calc; rm -rf / | cat", Words({"calc;", "rm", "-rf", "/", "|", "cat"})},
      {"x \"\"", Words({"x", ""})},
      {"", Words({})},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

struct ExecTest : ::testing::Test {
  TempDir dir;
  void SetUp() override {
    seam::ProgramsStarted().clear();
    WriteRaw(dir.native("tool"), "#!/bin/sh\nexit 0\n");
    // The mode bits make the difference between the two files: the text file below is found but,
    // without execute permission, must be refused as WINEXEC_BAD_FORMAT.
    chmod(dir.native("tool").c_str(), 0755);
    WriteRaw(dir.native("notes.txt"), "not a program\n");
    chmod(dir.native("notes.txt").c_str(), 0644);
  }
};

TEST_F(ExecTest, StartsTheNamedProgramWithTheArgumentsAsTheyStand) {
  // Windows spelling: other case, backslashes, ".exe"; the shell's signs are
  // plain arguments.
  const AnsiString line =
      AnsiString("\"") + dir.path("TOOL.EXE") + "\" \"two words\" ;x $(touch " + dir.path("pwned") + ")";
  // The folder holds only "tool", so TOOL.EXE is found only if case is ignored and the extension
  // dropped.
  EXPECT_EQ(WinExec(line.c_str(), 1), WINEXEC_STARTED);
  ASSERT_EQ(seam::ProgramsStarted().size(), 1u);
  const seam::Started& s = seam::ProgramsStarted().front();
  EXPECT_EQ(std::filesystem::path(s.program.c_str()), std::filesystem::path(dir.native("tool")));
  // Blanks alone split here, so "$(touch" and the path with its closing bracket arrive as two
  // plain words; a shell would have run them and made the file.
  EXPECT_EQ(s.arguments, Words({"two words", ";x", "$(touch", (dir.path("pwned") + ")").c_str()}));
  EXPECT_FALSE(std::filesystem::exists(dir.native("pwned")));
}

TEST_F(ExecTest, ABareNameIsLookedUpOnTheSearchPath) {
  EXPECT_EQ(WinExec("sh -c true", 1), WINEXEC_STARTED);
  ASSERT_EQ(seam::ProgramsStarted().size(), 1u);
  // Only the last part is compared, as the folder holding sh differs between systems.
  EXPECT_EQ(std::filesystem::path(seam::ProgramsStarted().front().program.c_str()).filename(), "sh");
  EXPECT_TRUE(std::filesystem::path(seam::ProgramsStarted().front().program.c_str()).is_absolute());
}

TEST_F(ExecTest, WhatCannotStartIsRefusedWithItsError) {
  struct Case {
    AnsiString line;
    unsigned result;
  } cases[] = {
      {"", WINEXEC_FILE_NOT_FOUND},
      {"   ", WINEXEC_FILE_NOT_FOUND},
      {"\"\" x", WINEXEC_FILE_NOT_FOUND},
      {"no-such-program-of-this-lab", WINEXEC_FILE_NOT_FOUND},
      {dir.path("missing.exe"), WINEXEC_FILE_NOT_FOUND},
      {dir.path("no-folder/tool"), WINEXEC_PATH_NOT_FOUND},
      {dir.path("notes.txt"), WINEXEC_BAD_FORMAT},
      {AnsiString(dir.folder().c_str()), WINEXEC_FILE_NOT_FOUND},  // a folder is no program
  };
  for (const Case& c : cases) EXPECT_EQ(WinExec(c.line.c_str(), 1), c.result) << c.line.c_str();
  EXPECT_EQ(WinExec(nullptr, 1), WINEXEC_FILE_NOT_FOUND);
  // Checked once after all nine calls, so a single entry from any refused line fails it.
  EXPECT_TRUE(seam::ProgramsStarted().empty());
}

}  // namespace
