/*
 * Checks the lens bench from the computed image through to the pixels drawn. Expected positions
 * follow the thin lens rule with the lens at x = 400, the axis at y = 220 and a focal length of
 * 100. The bench tests build an ImagingBench and let system() make the object; the optical ones
 * then move it with place_object where needed and call ComputeImage or Draw before asking about
 * the image. The last two tests look at the candle pictures alone.
 */
#include "lenssim/objects/pictures.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tools/pictures.h"

namespace lenssim {
namespace {

class Folder : public ProgramFolder {
public:
  explicit Folder(AnsiString p) : p_(std::move(p)) {}
  AnsiString Path() const override { return p_; }

private:
  AnsiString p_;
};

// The world keeps a pointer to this struct's own folder member, so a bench must not be copied or
// moved while in use. The folder is set before system() makes the object, since the pictures are
// looked for during the making: with a bad folder the message is there as soon as system()
// returns.
struct ImagingBench : testing::Bench {
  explicit ImagingBench(const char* folder = LAB_RES_DIR "/") : folder(folder) { world.ports.Folder = &this->folder; }
  ImagingSystem& system() { return make<ImagingSystem>(); }
  Folder folder;
};

void place_object(ImagingSystem& s, float x) {
  s.BenchPoints[4] = {x, 150};
  s.BenchPoints[5] = {x, 290};
}

TEST(ImagingSystem, DefaultBenchGivesARealReducedImage) {
  ImagingBench b;
  auto& s = b.system();
  EXPECT_TRUE(b.messages.shown.empty());
  ASSERT_NE(s.PanelPicture.get(), nullptr);
  s.ComputeImage();
  // The object stands 250 before the lens: 1 / (1/100 - 1/250) = 166.67 behind it, hence x =
  // 566.67. The size shrinks by 166.67/250, so ends 70 from the axis land 46.67 from it, on the
  // other side.
  EXPECT_POINT_NEAR(s.ImageA, 566.67, 266.67, 0.01);
  EXPECT_POINT_NEAR(s.ImageB, 566.67, 173.33, 0.01);
  EXPECT_EQ(s.BlurLevel(), 4);
  EXPECT_EQ(s.ScreenPictureRect(), Rect(654, 143, 684, 284));
}

TEST(ImagingSystem, ObjectAtTwiceTheFocalLengthIsSharpOnTheScreen) {
  ImagingBench b;
  auto& s = b.system();
  place_object(s, 200);
  s.ComputeImage();
  EXPECT_POINT_NEAR(s.ImageA, 600, 290, 0.01);
  EXPECT_POINT_NEAR(s.ImageB, 600, 150, 0.01);
  EXPECT_EQ(s.BlurLevel(), 0);
  EXPECT_EQ(s.ScreenPictureRect(), Rect(647, 120, 693, 332));
  // Drawn: the screen panel shows the candle's red body at full size.
  s.Draw(2);
  const TColor body = b.image.Canvas->Pixels[647 + 23][120 + 120];
  EXPECT_GT(GetRValue(body), 150);
  EXPECT_LT(GetGValue(body), 100);
}

TEST(ImagingSystem, ObjectInsideTheFocalLengthGivesAVirtualImageAndAWhiteScreen) {
  ImagingBench b;
  auto& s = b.system();
  place_object(s, 350);
  s.Draw(2);
  EXPECT_TRUE(s.HasImage());
  EXPECT_FALSE(s.ImageIsReal());
  // At 50 from the lens the rule gives -100, an image at x = 300 on the object's own side, so
  // nothing can fall on the screen and the blur level is -1.
  EXPECT_LT(s.ImageA.X, 350);
  EXPECT_EQ(s.BlurLevel(), -1);
  EXPECT_EQ(b.image.Canvas->Pixels[670][200], clWhite);
}

TEST(ImagingSystem, ObjectInTheFocalPlaneHasNoImage) {
  ImagingBench b;
  auto& s = b.system();
  place_object(s, 300);
  s.Draw(2);
  EXPECT_FALSE(s.HasImage());
  EXPECT_EQ(s.BlurLevel(), -1);
}

TEST(ImagingSystem, MissingPicturesGiveOneMessageAndAWhitePanel) {
  ImagingBench b("/nonexistent/");
  auto& s = b.system();
  EXPECT_EQ(b.messages.shown.size(), 1u);
  EXPECT_EQ(s.PanelPicture.get(), nullptr);
  place_object(s, 200);
  s.Draw(2);
  EXPECT_EQ(b.image.Canvas->Pixels[670][240], clWhite);
  EXPECT_EQ(b.messages.shown.size(), 1u);
}

TEST(ImagingSystem, TheBenchIsDrawnInsideItsFrameOnly) {
  ImagingBench b;
  auto& s = b.system();
  s.ShowPanels = 0;
  place_object(s, 290);  // the image lies far beyond the right side
  s.Draw(2);
  ASSERT_TRUE(s.ImageIsReal());
  // The ray from the lens towards A' leaves the frame near (800, 430).
  for (int dy = -3; dy <= 3; ++dy) EXPECT_EQ(b.image.Canvas->Pixels[800][430 + dy], clBlack) << dy;
  // Inside the frame it is drawn.
  bool drawn = false;
  // The ray parallel to the axis meets the lens at (400, 150) and heads for A' at (1500, 920). It
  // falls 0.7 per pixel, so it is at y = 255 here and would be at 430 for x = 800.
  for (int dy = -3; dy <= 3; ++dy) drawn |= b.image.Canvas->Pixels[550][255 + dy] != clBlack;
  EXPECT_TRUE(drawn);
  EXPECT_EQ(b.image.Canvas->ClipRect(), Rect(0, 0, 1024, 768));
}

TEST(ImagingSystem, FocalLengthBelowOneIsRefused) {
  ImagingBench b;
  auto& s = b.system();
  s.ShowProperties();
  auto& g = b.world.PropertiesForm().ShowProperTiesList;
  for (const char* bad : {"0.5", "abc", "-3"}) {
    g.SetValue(Translate(159, "凸透镜焦距"), bad);
    EXPECT_FALSE(s.ApplyProperties()) << bad;
    EXPECT_EQ(s.FocalLength, 100);
  }
  g.SetValue(Translate(159, "凸透镜焦距"), "150");
  EXPECT_TRUE(s.ApplyProperties());
  EXPECT_EQ(s.FocalLength, 150);
}

TEST(ImagingSystem, GeneratedLevelsGetBlurrier) {
  TBitmap sharp, blurred;
  tools::DrawCandle(sharp, 0);
  tools::DrawCandle(blurred, 6);
  ASSERT_EQ(sharp.Width(), tools::CANDLE_WIDTH);
  // At the edge of the body the sharp picture changes in one step, the
  // blurred one gradually.
  const TColor outside = sharp.Canvas->Pixels[8][120], inside = sharp.Canvas->Pixels[16][120];
  EXPECT_EQ(outside, clWhite);
  EXPECT_NE(inside, clWhite);
  EXPECT_NE(blurred.Canvas->Pixels[8][120], clWhite);
}

// The object panel ("0.dat") stands upright; every level picture is the
// real image on the screen, upside down: the flame at the bottom.
TEST(ImagingSystem, TheScreensPicturesShowTheImageInverted) {
  auto flame_row = [](const TBitmap& b) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) {
        const TColor c = b.Canvas->Pixels[x][y];
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, bl = (c >> 16) & 0xFF;
        if (r > 180 && g > 90 && bl < g - 40) sum += y, ++n;  // flame, not the red body
      }
    return n ? sum / n : -1.0;
  };
  const struct {
    const char* file;
    bool flame_on_top;
  } cases[] = {{"0.dat", true},   {"00.dat", false}, {"11.dat", false}, {"22.dat", false},
               {"33.dat", false}, {"44.dat", false}, {"55.dat", false}, {"66.dat", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TBitmap b;
    b.LoadFromFile(AnsiString(LAB_RES_DIR "/dat/") + c.file);
    const double row = flame_row(b);
    // flame_row gives -1 when no pixel has the flame's colour. That is less than half the height
    // and would pass as a flame on top, so it has to stop the test first.
    ASSERT_GE(row, 0);
    EXPECT_EQ(row < b.Height() / 2.0, c.flame_on_top) << row;
  }
}

}  // namespace
}  // namespace lenssim
