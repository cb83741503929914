#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "mechsim/drawing/axes_grid.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/model/world.h"
#include "platform/testing/image_compare.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture.h"

namespace mechsim {

namespace {

// Whole scenes compared with the pictures kept in tests/data, tolerantly so
// that font rendering may move a few pixels. With MECHSIM_WRITE_REFERENCES
// set the pictures are written anew instead.
void check_against_reference(const TBitmap& actual, const std::string& name) {
  const std::string path = std::string(LAB_TEST_DATA) + "/" + name + ".png";
  if (std::getenv("MECHSIM_WRITE_REFERENCES")) {
    // The comparison writes the actual picture as PNG; keep that file.
    TBitmap none(actual.Width(), actual.Height());
    none.Canvas->Brush->Color = RGB(255, 0, 255);
    none.Canvas->FillRect(TRect{0, 0, actual.Width(), actual.Height()});
    ImageCompareOptions o;
    o.dumpName = "mechsim_ref_" + name;
    (void)CompareBitmaps(none, actual, o);
    const char* tmp = std::getenv("TEST_TMPDIR");
    const std::filesystem::path dir =
        tmp && *tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path() / "image_compare";
    std::filesystem::copy_file(dir / (o.dumpName + "_actual.png"), path,
                               std::filesystem::copy_options::overwrite_existing);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  TBitmap expected;
  LoadPictureFile(AnsiString(path.c_str()), &expected);
  ImageCompareOptions o;
  o.channelTolerance = 48;
  o.allowedDiffering = actual.Width() * actual.Height() / 200;
  o.dumpName = "mechsim_" + name;
  const ImageCompareResult r = CompareBitmaps(expected, actual, o);
  EXPECT_TRUE(r.match) << name << ": " << r.message;
}

TEST(RenderReference, FieldOverAxesAndGrid) {
  auto w = std::make_unique<World>();
  TBitmap canvas(320, 240), trail(320, 240);
  TFont font;
  font.Color = clNavy;
  font.Style = TFontStyles() << fsBold;
  font.Height = -11;
  CanvasRenderer r(*w, CanvasTargets{&canvas, &trail, nullptr, &font, 320, 240});
  w->origin_x = 60;
  w->origin_y = 180;
  w->metres_per_pixel = 0.01;
  w->show_fine_grid = 1;
  w->axes_colour = RGB(230, 230, 230);
  r.clear_canvas(RGB(0, 0, 40));
  r.Draw_Cross(0);
  _z_line(*canvas.Canvas, 120, 30, 290, 150, 0.7, ZLineStyle{clYellow, RGB(120, 200, 255), clRed, 1, 1, 1, 6});
  _z_line(*canvas.Canvas, 10, 200, 150, 235, 0, ZLineStyle{clLime, clLime, clLime, 3, 1, 2, 2});
  check_against_reference(canvas, "render_field_axes");
}

}  // namespace

}  // namespace mechsim
