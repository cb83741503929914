#include "platform/vcl/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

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
