// The temporary folder is one the program can write in: TMPDIR naming a
// folder that is not there (a locked-down account's setting) leaves the
// system's own, so temporary files, undo steps and packing still work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/vcl/fileutils.h"

TEST(TempFolder, ATmpdirThatIsNotThereGivesTheSystemsFolder) {
  const char* was = std::getenv("TMPDIR");
  const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
  const std::filesystem::path own = std::filesystem::temp_directory_path() / "lab-temp-folder-test";
  std::filesystem::create_directories(own);

  setenv("TMPDIR", own.c_str(), 1);
  EXPECT_EQ(TempFolder().str(), own.string() + "/");
  setenv("TMPDIR", (own / "not-there").c_str(), 1);
  EXPECT_EQ(TempFolder().str(), "/tmp/");
  setenv("TMPDIR", "", 1);
  EXPECT_EQ(TempFolder().str(), "/tmp/");

  if (saved) setenv("TMPDIR", saved->c_str(), 1);
  else unsetenv("TMPDIR");
  std::filesystem::remove_all(own);
}
