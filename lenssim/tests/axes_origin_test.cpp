// The coordinates every object's dialog shows count from the axes the page
// shows, also after the scene was replaced as a whole: an undo or redo, a
// new page, an opened document. The axes shown are picked by their origin
// only, and cannot be copied, cut or deleted.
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
#include "platform/win/keys.h"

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
  new_page();  // a new page's axes stand at (20, 300)
  show_axes();
  place_mirror(100, 100, 200, 120);
  EXPECT_EQ(rows_at(150, 110), (Rows{"80", "200"}));

  drag(20, 300, 220, 250);  // away from where the document keeps them
  seam::DialogResponder dialogs;
  dialogs.FileName(path.c_str());
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->FileOpen);  // the document's axes at (120, 200)
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(f->world->Page.FileName, AnsiString(path.c_str()));
  EXPECT_EQ(rows_at(150, 110), (Rows{"-20", "100"}));
  std::remove(path.c_str());
}

TEST_F(AxesOrigin, TheAxesArePickedByTheirOriginAndCannotBeCopiedOrDeleted) {
  show_axes();
  place_mirror(300, 100, 400, 120);
  DrawObjectUnit* mirror = f->world->SceneList.Tail()->Object;
  // A band over the whole page takes the mirror and leaves the axes out.
  drag(5, 5, 790, 790);
  ASSERT_EQ(f->editor->selection.size(), 1u);
  EXPECT_EQ(f->editor->selection[0], mirror);
  EXPECT_TRUE(f->CopyBtn->Enabled);
  EXPECT_TRUE(f->DeleteBtn->Enabled);

  seam::MouseClick(image(), 20, 300);  // the origin of the axes
  ASSERT_EQ(f->editor->selection.size(), 1u);
  EXPECT_EQ(f->editor->selection[0]->TypeName, AnsiString("ReferenceFrame"));
  for (TControl* b :
       {static_cast<TControl*>(f->CopyBtn), static_cast<TControl*>(f->CutBtn), static_cast<TControl*>(f->DeleteBtn)})
    EXPECT_FALSE(b->Enabled) << AnsiString(b->Name).c_str();
  EXPECT_FALSE(f->EditCopy->Enabled);
  EXPECT_FALSE(f->EditCut->Enabled);
  EXPECT_FALSE(f->EditDelete->Enabled);
  seam::PressKeyWhereFocused(f, VK_DELETE);
  seam::PressKeyWhereFocused(f, 'X', ssCtrl);
  EXPECT_EQ(scene_count(), 2);
  EXPECT_EQ(f->world->SceneList.Head()->Object->TypeName, AnsiString("ReferenceFrame"));
  EXPECT_TRUE(f->world->SceneList.Head()->Object->Visible);
}

}  // namespace
}  // namespace lenssim
