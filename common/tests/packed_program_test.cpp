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
