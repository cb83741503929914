/*
 * Checks small helpers of the laboratory: splitting dotted names, the picture type of a file name,
 * sensor voltages turned into readings, the shading of a ball and the driver mode read from a
 * settings file. Tables of inputs and wanted results drive much of it. The sensor tests work on a
 * world whose offsets are zeroed before and after each test, the shading test on a plain pixel
 * array, and one settings test writes a real file, so it needs a writable temporary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include <cstdio>
#include <fstream>
#include <vector>

#include "mechsim/drawing/ball_shading.h"
#include "mechsim/model/names.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/sensors/sensors.h"

namespace mechsim {

// The first dot is the one that splits: "a.b.c" gives "a" and "b.c". A name without a dot gives an
// empty string even for part 0, not the whole name.
TEST(SplitDottedName, Parts) {
  struct Case {
    const char* text;
    int part;
    const char* want;
  } cases[] = {
      {"运动对象1.vx", 0, "运动对象1"},
      {"运动对象1.vx", 1, "vx"},
      {"运动对象1.vx", 2, ""},
      {"novalue", 0, ""},
      {"novalue", 1, ""},
      {"a.b.c", 0, "a"},
      {"a.b.c", 1, "b.c"},
      {".x", 0, ""},
      {".x", 1, "x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(split_dotted_name(c.part, c.text), AnsiString(c.want)) << c.text << " " << c.part;
  // Names longer than any fixed buffer are split whole.
  const std::string long_name(5000, 'n');
  EXPECT_EQ(split_dotted_name(1, AnsiString(long_name + ".y")), AnsiString("y"));
  EXPECT_EQ(split_dotted_name(0, AnsiString(long_name + ".y")).Length(), 5000);
}

// The letter p gives bmp, g gives jpg and f gives gif, in either case. That is why a.png counts as
// jpg and the bare name "f" as gif.
TEST(PicTypeOfFile, ByLastLetter) {
  struct Case {
    const char* name;
    const char* want;
  } cases[] = {{"ball.bmp", "bmp"}, {"BALL.BMP", "bmp"}, {"a.jpg", "jpg"}, {"a.png", "jpg"},
               {"cat.GIF", "gif"},  {"x.txt", ""},       {"", ""},         {"f", "gif"}};
  for (const Case& c : cases) EXPECT_EQ(pic_type_of_file(c.name), AnsiString(c.want)) << c.name;
}

class SensorTest : public ::testing::Test {
protected:
  // A fresh world for every test, on the heap: it is large.
  const std::unique_ptr<World> world = std::make_unique<World>();
  // Must stay declared after world: members are initialised in order of declaration, and this one
  // dereferences the pointer.
  World& w = *world;
  void SetUp() override { std::fill(std::begin(w.sensor_offsets), std::end(w.sensor_offsets), 0.0); }
  void TearDown() override { SetUp(); }
};

// Force follows (volts - 2.5) * 8, so 3 V gives 4 and the ends give -20 and 20. The light gate is
// a step at 2.5 V. Quotes around a name are dropped when both are present; with one quote the name
// is unknown and reads 0.
TEST_F(SensorTest, LinearSensorsAndLimits) {
  struct Case {
    const char* name;
    double volts;
    double want;
  } cases[] = {
      {"力", 5.0, 20},
      {"力", 0.0, -20},
      {"力", 3.0, 4},
      {"水平加速度", 5.0, 9.82},
      {"竖直加速度", 2.5, -9.82},
      {"竖直加速度", 0.0, -19.64},
      {"电压", 4.0, 7.2},
      {"电压", 5.0, 10},
      {"电流", 5.0, 3},
      {"微电流", 3.0, 20},
      {"磁", 3.0, 3},
      {"光电门", 2.5, 1},
      {"光电门", 2.49, 0},
      {"位移传感器", 1.0, 0.3071},
      {"声波传感器", 2.72, 20},
      {"\"力\"", 3.0, 4},
      {"未知", 3.0, 0},
      {"\"力", 3.0, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(static_cast<double>(convert_sensor_data(w, c.volts, c.name)), c.want, 1e-5) << c.name << " " << c.volts;
}

TEST_F(SensorTest, OffsetsAddBeforeTheLimit) {
  w.sensor_offsets[sensor_force] = 0.75;
  EXPECT_NEAR(static_cast<double>(convert_sensor_data(w, 2.5, "力")), 0.75, 1e-6);
  // 5 V converts to 20, the offset makes it 20.75 and the limit cuts it back to 20. Limiting first
  // would let 20.75 through.
  EXPECT_NEAR(static_cast<double>(convert_sensor_data(w, 5.0, "力")), 20, 1e-6);
  w.sensor_offsets[sensor_force] = -3;
  EXPECT_NEAR(static_cast<double>(convert_sensor_data(w, 5.0, "力")), 17, 1e-6);
  // Without an offset 0.2 V reads -20, the value for voltages outside the temperature nodes, and
  // the offset is added to that value too.
  w.sensor_offsets[sensor_temperature] = 2;
  EXPECT_NEAR(static_cast<double>(convert_sensor_data(w, 0.2, "温度")), -18, 1e-6);
}

// Readings between two nodes lie on a straight line: for pressure 2.75 V is halfway from 0.8 V to
// 4.7 V, so it gives 400, halfway from 100 to 700.
TEST_F(SensorTest, LinesThroughNodes) {
  struct Case {
    const char* name;
    double volts;
    double want;
    double tol;
  } cases[] = {
      {"温度", 1.5040, 15, 0.01},     {"温度", 0.9859, 0, 0.01},  {"温度", 4.9, 115, 0.1},  {"温度", 5.07, -20, 0},
      {"温度", 0.2, -20, 0},          {"气压", 0.8, 100, 1e-3},   {"气压", 4.7, 700, 1e-2}, {"气压", 2.75, 400, 1e-2},
      {"光强传感器", 4.95, 20, 1e-4}, {"光强传感器", 0, 0, 1e-5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(static_cast<double>(convert_sensor_data(w, c.volts, c.name)), c.want, c.tol)
        << c.name << " " << c.volts;
}

TEST(BallShading, HighlightAndFallOff) {
  EXPECT_EQ(ball_pixel_radius(0.05, 0.1), 3);  // pixel radius below 2 gives a 6 x 6 ball
  EXPECT_EQ(ball_pixel_radius(0.9, 0.1), 10);

  const int b = 10;
  std::vector<std::uint32_t> px(4 * b * b, 0xFFFFFFu);
  px[0] = 0;  // a corner outside the ball
  shade_ball(px.data(), b, 255, 0, 0);
  // With b = 10 the highlight is at row and column 8 of the 20 x 20 picture. Red sits in the
  // lowest byte, then green, then blue.
  const int h = b - b / 5;
  EXPECT_EQ(px[h * 2 * b + h], 255u + 48u * 256 + 48u * 65536);
  EXPECT_EQ(px[0], 0u);
  // Darker red further out, green and blue held at 48.
  const std::uint32_t edge = px[(2 * b - 1) * 2 * b + (2 * b - 1)];
  EXPECT_LT(edge & 0xFF, 255u);
  EXPECT_GE(edge & 0xFF, 48u);
  EXPECT_EQ((edge >> 8) & 0xFF, 48u);
  EXPECT_EQ(edge >> 16, 48u);
  // Brightness never rises away from the highlight along a row.
  for (int x = h + 1; x < 2 * b; ++x) EXPECT_LE(px[h * 2 * b + x] & 0xFF, px[h * 2 * b + x - 1] & 0xFF);
}

TEST(FrameDriver, FirstLineOfSettings) {
  struct Case {
    const char* content;
    int want;
  } cases[] = {{"1\r\nmore\r\n", 1}, {"0\n", 0}, {"2", 2}, {" 1 \r\n", 1}, {"abc\n", 0}, {"", 0}, {"1x\n", 0}};
  // Named for this process: another run of the tests may be writing its own.
  const std::string path = ::testing::TempDir() + "set_driver_test_" + std::to_string(::getpid()) + ".txt";
  for (const Case& c : cases) {
    // Binary mode keeps the line ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary) << c.content;
    EXPECT_EQ(read_driver_mode(AnsiString(path)), c.want) << c.content;
  }
  std::remove(path.c_str());
  // Without the file, the timer keeps the pace the program was written for.
  EXPECT_EQ(read_driver_mode(AnsiString(path)), driver_timer);
}

// The set.txt shipped beside the program selects the timer.
TEST(FrameDriver, ShippedSettingsChooseTheTimer) {
  EXPECT_EQ(read_driver_mode(AnsiString(LAB_TEST_DATA "/../../res/set.txt")), driver_timer);
}

}  // namespace mechsim
