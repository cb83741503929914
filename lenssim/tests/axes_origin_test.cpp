// The coordinates every object's dialog shows count from the axes the page
// shows, also after the scene was replaced as a whole: an undo or redo, a
// new page, an opened document.
#include <cstdio>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/mainwindow/main_form.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

class AxesOrigin : public LensWindowTest {
protected:
  // The page's properties with 是否显示坐标轴 set to 是.
  void show_axes() {
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否显示坐标轴"), "是"));
      f->properties().OkButton()->Click();
    });
    seam::MouseClick(image(), 900, 650);  // nothing selected: the page's properties
    seam::ChooseMenuItem(f->EditProperties);
  }
  // X1 and Y1 as the dialog of the object under (x, y) shows them.
  using Rows = std::pair<std::string, std::string>;
  Rows rows_at(int x, int y) {
    seam::MouseClick(image(), x, y);
    Rows out;
    seam::ModalDriver driver([&](TForm&) {
      out = {f->properties().Grid()->Values("X1").c_str(), f->properties().Grid()->Values("Y1").c_str()};
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    return out;
  }
};

TEST_F(AxesOrigin, DialogsCountFromTheAxesShownAfterUndoRedoNewAndOpen) {
  show_axes();
  place_mirror(100, 100, 200, 120);
  // A look at a dialog takes an undo entry of its own: each undo below comes
  // straight after the drag it takes back. The axes' origin is dragged by
  // its handle.
  drag(20, 300, 120, 200);
  seam::ChooseMenuItem(f->EditUndo);  // the axes go back to (20, 300)
  EXPECT_EQ(rows_at(150, 110), (Rows{"80", "200"}));
  drag(20, 300, 120, 200);
  seam::ChooseMenuItem(f->EditUndo);
  seam::ChooseMenuItem(f->EditRedo);  // and come again to (120, 200)
  EXPECT_EQ(rows_at(150, 110), (Rows{"-20", "100"}));

  const std::string path = std::string(TempFolder().c_str()) + "lens_axes_origin.exo";
  ASSERT_TRUE(f->SaveTo(path.c_str()));
  seam::ChooseMenuItem(f->FileNew);  // a new page's axes stand at (20, 300)
  show_axes();
  place_mirror(100, 100, 200, 120);
  EXPECT_EQ(rows_at(150, 110), (Rows{"80", "200"}));

  drag(20, 300, 220, 250);  // away from where the document keeps them
  answer = IDNO;
  ASSERT_TRUE(f->OpenFile(path.c_str()));  // the document's axes at (120, 200)
  EXPECT_EQ(rows_at(150, 110), (Rows{"-20", "100"}));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace lenssim
