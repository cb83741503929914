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
  // Three steps up turn root/circsim/tests/data into root. The variable must hold the path without
  // a trailing slash, since the first parent_path() would then strip only the slash and the result
  // would be one folder too deep.
  if (const char* data = std::getenv("LAB_TEST_DATA")) return fs::path(data).parent_path().parent_path().parent_path();
  std::error_code ec;
  // With ec passed, a failed read_symlink returns an empty path instead of throwing, so the loop
  // is skipped and the current folder is used. The root_path() test is what ends the climb: the
  // parent of "/" is "/" again.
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
    // ASSERT rather than EXPECT, because the lines below dereference the slot.
    ASSERT_TRUE(w.obj_bmp[s.slot]) << s.slot;
    EXPECT_EQ(w.obj_bmp[s.slot]->Width(), s.width) << s.slot;
    EXPECT_EQ(w.obj_bmp[s.slot]->Height(), s.height) << s.slot;
    // The rod is the one picture in the table expected to be opaque.
    EXPECT_EQ(w.obj_bmp[s.slot]->Transparent(), s.slot != BMP_ROD) << s.slot;
  }
  EXPECT_TRUE(IsWaveFile(AnsiString((res / "obj" / "Bells.wav").string())));
  TBitmap warning;
  warning.LoadFromFile(AnsiString((res / "warning.bmp").string()));
  EXPECT_EQ(warning.Width(), 240);
  EXPECT_EQ(warning.Height(), 320);
}

TEST_F(ResTest, TheToolBarGlyphsAndTheHelpPageAreThere) {
  const auto res = repo_root() / "circsim" / "res";
  const char* names[] = {"new",       "open",      "save",       "print",      "undo",   "redo",
                         "copy",      "paste",     "delete",     "properties", "rotate", "repair",
                         "symbols",   "current",   "wire_style", "annotation", "curve",  "picture",
                         "black_box", "magnifier", "zoom_in",    "zoom_out",   "help"};
  std::vector<std::vector<TColor>> seen;
  for (const char* n : names) {
    TBitmap g;
    g.LoadFromFile(AnsiString((res / "glyphs" / (std::string(n) + ".bmp")).string()));
    // The size must hold before going on: the key pixel and the loops below use fixed coordinates
    // up to 19.
    ASSERT_EQ(g.Width(), 20) << n;
    ASSERT_EQ(g.Height(), 20) << n;
    // The bottom-left pixel is the colour the buttons leave out; the
    // drawing covers a good part of the square.
    const TColor key = g.Canvas->Pixel(0, 19);
    EXPECT_EQ(key, TColor(0xFF00FF)) << n;
    std::vector<TColor> pixels;
    int drawn = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        pixels.push_back(g.Canvas->Pixel(x, y));
        drawn += pixels.back() != key;
      }
    // More than 40 of the 400 pixels, that is over a tenth, must differ from the key colour.
    EXPECT_GT(drawn, 40) << n;
    if (std::string(n) != "zoom_in") seen.push_back(pixels);  // the magnifier's own glyph is zoom_in's
  }
  // Each pair is compared once, pixel by pixel. The numbers printed on a failure index seen, not
  // names: with zoom_in left out, 20 is zoom_out and 21 is help.
  for (std::size_t a = 0; a < seen.size(); ++a)
    for (std::size_t b = a + 1; b < seen.size(); ++b) EXPECT_NE(seen[a], seen[b]) << a << " " << b;

  std::ifstream page(res / "Electrical Help" / "index.htm", std::ios::binary);
  ASSERT_TRUE(page);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("charset=\"gbk\""), std::string::npos);
  EXPECT_NE(text.find("</html>"), std::string::npos);
  // The page speaks of the commands the tool bar offers.
  for (const char* word : {"器件箱", "导线", "属性", "曲线", "黑盒子", "保存"})
    EXPECT_NE(text.find(word), std::string::npos) << word;
}

TEST_F(ResTest, MissingPicturesLeaveTheSlotsEmpty) {
  load_apparatus_pictures(w, "/nonexistent-folder");
  // The slot still has to hold a bitmap object, only one without an image, as it is dereferenced
  // here unchecked.
  EXPECT_TRUE(w.obj_bmp[BMP_POLE_N]->Empty());
  EXPECT_TRUE(messages.empty());
}

TEST(PictureSeeds, ReplayThroughTheReader) {
  const auto dir = repo_root() / "fuzz" / "corpus" / "circsim_pictures";
  int seeds = 0;
  // A missing folder makes the iterator throw, which fails the test.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream f(entry.path(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The reader's outcome is not compared with anything; a seed passes when the call returns
    // normally.
    fuzz_pictures_one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++seeds;
  }
  // Keeps the test from passing on an empty or thinned-out corpus, where the loop would check
  // little or nothing.
  EXPECT_GE(seeds, 4);
}

}  // namespace
}  // namespace circsim::testing
