// Regions whose edges a teacher types far beyond the canvas: what is in sight
// is drawn, in the editing view and in every frame of a run, without the
// window waiting for the parts nobody sees.
#include <array>

#include "mechsim/dialogs/objects/field_dialogs.h"
#include "mechsim/dialogs/objects/medium_spring_dialogs.h"
#include "mechsim/model/display_list.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/graphics.h"

namespace mechsim {
namespace {

using FarRegionsTest = ObjectDialogsTest;

// Pixels of `colour` in each quarter of the canvas.
std::array<int, 4> quarters_in(const TBitmap& shown, TColor colour) {
  std::array<int, 4> n{};
  const TCanvas& c = *shown.Canvas;
  const int W = shown.Width(), H = shown.Height();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if ((c.Pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n[(y < H / 2 ? 0 : 2) + (x < W / 2 ? 0 : 1)];
  return n;
}

// A uniform electric field drawn with its tool and given, in its dialog,
// edges 1e308 metres away: its field lines cover the canvas, in the editing
// view and in a frame of the run, in every direction they can take.
TEST_F(FarRegionsTest, AFieldReachingFarBeyondTheCanvasShowsItsLinesInSight) {
  for (const char* direction : {"0", "90", "-90", "30", "135"}) {
    SCOPED_TRACE(direction);
    clear_all_obj(*w);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm11&>(form);
      retype(d.Edit2, "1e308");
      retype(d.Edit3, "-1e308");
      retype(d.Edit4, "-1e308");
      retype(d.Edit5, "1e308");
      retype(d.Edit7, direction);
      press_ok(d);
    });
    tool(3);
    click(200, 200);
    click(300, 300);
    ASSERT_EQ(user.Count(), 1);
    ASSERT_FALSE(w->ea_names[0].IsEmpty());
    EXPECT_EQ(w->ea_tab[0].top, 1e308);
    const SUB_STRUCT& look = *sub_struct_of(*w, w->ea_names[0]);
    const TBitmap& shown = *f->Image1->Picture->Bitmap;
    for (int n : quarters_in(shown, look.colour2)) EXPECT_GT(n, 100) << "the lines cross the whole canvas";

    f->SpeedButton1->Click();
    ASSERT_EQ(w->run_state, 1);
    Timing(*w);
    EXPECT_GT(w->sim_time, 0);
    for (int n : quarters_in(shown, look.colour2)) EXPECT_GT(n, 100) << "and in a frame of the run";
    f->SpeedButton2->Click();
    EXPECT_EQ(w->run_state, 0);
  }
}

// A damping medium strewn with specks, its edges typed 1e308 metres away: the
// part in sight is strewn as densely as a medium that fits the canvas, where
// its million specks had been spread over the whole region, out of sight.
TEST_F(FarRegionsTest, AMediumReachingFarBeyondTheCanvasIsStrewnWhereItIsSeen) {
  auto place_medium = [&](const char* top, const char* bottom, const char* left, const char* right) {
    clear_all_obj(*w);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm23&>(form);
      retype(d.Edit2, top);
      retype(d.Edit3, bottom);
      retype(d.Edit4, left);
      retype(d.Edit5, right);
      press_ok(d);
    });
    tool(7);
    click(200, 200);
    click(300, 300);
    ASSERT_EQ(user.Count(), 1);
    ASSERT_FALSE(w->z_names[0].IsEmpty());
  };
  const TBitmap& shown = *f->Image1->Picture->Bitmap;
  // A medium from corner to corner of the canvas first, then one far larger.
  const double mpp = w->metres_per_pixel;
  const std::string top = std::to_string(w->origin_y * mpp),
                    bottom = std::to_string(-(shown.Height() - w->origin_y) * mpp);
  const std::string left = std::to_string(-w->origin_x * mpp),
                    right = std::to_string((shown.Width() - w->origin_x) * mpp);
  place_medium(top.c_str(), bottom.c_str(), left.c_str(), right.c_str());
  const SUB_STRUCT& look = *sub_struct_of(*w, w->z_names[0]);
  ASSERT_EQ(look.style3, 1) << "strewn with specks";
  int fitting = 0;
  for (int n : quarters_in(shown, look.colour3)) fitting += n;
  ASSERT_GT(fitting, 100);

  place_medium("1e308", "-1e308", "-1e308", "1e308");
  EXPECT_EQ(w->z_tab[0].right, 1e308);
  const SUB_STRUCT& far = *sub_struct_of(*w, w->z_names[0]);
  for (int n : quarters_in(shown, far.colour3)) EXPECT_GT(n, fitting / 8) << "specks in every quarter of the canvas";
}

}  // namespace
}  // namespace mechsim
