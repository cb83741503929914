// 捆绑到点 as a teacher uses it: a picture placed with the picture tool, a
// point placed after it, both picked on the canvas and the command chosen
// from 作图. The picture then follows the point: it comes after the point in
// the page and moves when the point is dragged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "geomsim/dialogs/settings/picture_dialog.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

class MainWindowBindPictureTest : public MainWindowFixture {};

TEST_F(MainWindowBindPictureTest, APictureBoundToAPointFollowsItsDrag) {
  const std::string bmp = "/tmp/geomsim_bind_picture_" + std::to_string(getpid()) + ".bmp";
  {
    TBitmap b;
    b.SetSize(30, 20);
    b.Canvas->Brush->Color = clBlue;
    b.Canvas->FillRect(TRect{0, 0, 30, 20});
    b.SaveToFile(bmp);
  }
  f->ToolButtons[kPictureTool]->Click();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      d.Edit5->Text = bmp.c_str();
      d.BitBtn1Click(nullptr);
    });
    seam::MouseClick(f->Image1, 100, 100);
  }
  std::remove(bmp.c_str());
  Base_Transfer* picture = f->world->object_list.back();
  ASSERT_EQ(picture->type_code, TYPE_PHOTOGRAPH);
  choose_tool(TOOL_POINT);
  seam::MouseClick(f->Image1, 300, 200);
  choose_tool(TOOL_SELECT);
  Base_Transfer* point = f->world->object_list.back();
  seam::MouseClick(f->Image1, 5, 300);  // empty canvas
  seam::MouseClick(f->Image1, 300, 200);
  seam::MouseClick(f->Image1, 110, 108, mbLeft, ssShift);
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{point, picture}));
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N276"));
  EXPECT_EQ(picture->parents, (BASE_Transfer_LIST{point}));
  EXPECT_EQ(f->world->object_list.back(), picture);  // after the point now
  // Dragged 40 pixels right and 20 down, the point takes the picture along.
  const double x0 = picture->values[0], y0 = picture->values[1];
  seam::MouseClick(f->Image1, 5, 300);
  seam::MousePress(f->Image1, 300, 200);
  seam::MouseMove(f->Image1, 320, 210, ssLeft);
  seam::MouseMove(f->Image1, 340, 220, ssLeft);
  seam::MouseRelease(f->Image1, 340, 220);
  EXPECT_NEAR(point->values[0] * f->world->scale_x + f->world->origin_x, 340, 1e-6);
  EXPECT_NEAR(picture->values[0], x0 + 40, 1e-6);
  EXPECT_NEAR(picture->values[1], y0 + 20, 1e-6);
}

}  // namespace
}  // namespace geomsim
