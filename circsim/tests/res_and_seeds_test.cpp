// The committed data files, and the fuzz seeds of the picture reader
// replayed through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "circsim/tests/circuit_fixture.h"
#include "fuzz/circsim_pictures_input.h"
#include "platform/win/sound.h"

namespace circsim::testing {
namespace {

// The repository root: above the tests' data folder when CTest runs them,
// else the first folder above the test program that holds circsim/res.
std::filesystem::path repo_root() {
  namespace fs = std::filesystem;
  if (const char* data = std::getenv("LAB_TEST_DATA")) return fs::path(data).parent_path().parent_path().parent_path();
  std::error_code ec;
  for (fs::path p = fs::read_symlink("/proc/self/exe", ec).parent_path(); !p.empty() && p != p.root_path();
       p = p.parent_path()) {
    if (fs::exists(p / "circsim" / "res" / "warning.bmp")) return p;
  }
  return fs::current_path();
}

using ResTest = CircuitTest;

TEST_F(ResTest, TheApparatusPicturesLoadWithTheirSizes) {
  const auto res = repo_root() / "circsim" / "res";
  load_apparatus_pictures(w, AnsiString(res.string()));
  struct Size {
    int slot, width, height;
  } sizes[] = {{BMP_COIL_1, 90, 88},   {BMP_COIL_2, 90, 88},    {BMP_MAGNET_1, 40, 75},
               {BMP_MAGNET_2, 40, 75}, {BMP_FIELD_IN, 270, 88}, {BMP_FIELD_OUT, 270, 88},
               {BMP_ROD, 6, 84},       {BMP_POLE_N, 65, 114},   {BMP_POLE_S, 65, 114}};
  for (const Size& s : sizes) {
    ASSERT_TRUE(w.obj_bmp[s.slot]) << s.slot;
    EXPECT_EQ(w.obj_bmp[s.slot]->Width(), s.width) << s.slot;
    EXPECT_EQ(w.obj_bmp[s.slot]->Height(), s.height) << s.slot;
    EXPECT_EQ(w.obj_bmp[s.slot]->Transparent(), s.slot != BMP_ROD) << s.slot;
  }
  EXPECT_TRUE(IsWaveFile(AnsiString((res / "obj" / "Bells.wav").string())));
  TBitmap warning;
  warning.LoadFromFile(AnsiString((res / "warning.bmp").string()));
  EXPECT_EQ(warning.Width(), 240);
  EXPECT_EQ(warning.Height(), 320);
}

TEST_F(ResTest, MissingPicturesLeaveTheSlotsEmpty) {
  load_apparatus_pictures(w, "/nonexistent-folder");
  EXPECT_TRUE(w.obj_bmp[BMP_POLE_N]->Empty());
  EXPECT_TRUE(messages.empty());
}

TEST(PictureSeeds, ReplayThroughTheReader) {
  const auto dir = repo_root() / "fuzz" / "corpus" / "circsim_pictures";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream f(entry.path(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fuzz_pictures_one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++seeds;
  }
  EXPECT_GE(seeds, 4);
}

}  // namespace
}  // namespace circsim::testing
