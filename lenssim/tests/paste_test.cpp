// Copy and paste, and 放大, of every kind of part as a teacher does them: the
// part lies where the same drag made between the moved points draws it.
#include <string>

#include <gtest/gtest.h>

#include "lenssim/mainwindow/tool_rows.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/input.h"

namespace lenssim {
namespace {

using Paste = LensWindowTest;

TEST_F(Paste, EveryPartIsPastedWhereTheSameDragBelowWouldPutIt) {
  for (const ToolRow& row : TOOL_ROWS) {
    if (row.immediate) continue;
    SCOPED_TRACE(row.hint);
    // Copied at the creating press (100, 100), pasted after a click 300 px
    // lower on empty canvas.
    new_page();
    tool(row.hint)->Click();
    drag(100, 100, 200, 160);
    seam::PressKeyWhereFocused(f, 'C', ssCtrl);
    seam::MouseClick(image(), 100, 400);
    seam::PressKeyWhereFocused(f, 'V', ssCtrl);
    ASSERT_EQ(scene_count(), 3);
    f->RefreshScene();
    TBitmap actual;
    actual.Assign(image()->Picture->Bitmap);

    new_page();
    tool(row.hint)->Click();
    drag(100, 100, 200, 160);
    tool(row.hint)->Click();
    drag(100, 400, 200, 460);
    ASSERT_EQ(scene_count(), 3);
    f->RefreshScene();
    // An arc's end worked out afresh may land one pixel off the moved one.
    ImageCompareOptions o;
    o.allowedDiffering = 200;
    o.dumpName = std::string("lenssim_paste_") + row.type_name;
    const ImageCompareResult r = CompareBitmaps(*image()->Picture->Bitmap, actual, o);
    EXPECT_TRUE(r) << r.message;
  }
}

// A pasted imaging system follows the last click with its bench; its two
// panels stay where those of the copied system are.
TEST_F(Paste, APastedImagingBenchMovesWithoutItsPanels) {
  tool("成像系统")->Click();
  seam::PressKeyWhereFocused(f, 'C', ssCtrl);
  seam::MouseClick(image(), 500, 300);
  seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  seam::MouseClick(image(), 530, 350);
  seam::PressKeyWhereFocused(f, 'V', ssCtrl);
  ASSERT_EQ(scene_count(), 4);
  auto* a = dynamic_cast<ImagingSystem*>(f->world->SceneList.Tail()->Prev->Object);
  auto* b = dynamic_cast<ImagingSystem*>(f->world->SceneList.Tail()->Object);
  ASSERT_TRUE(a && b);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(b->BenchPoints[i], a->BenchPoints[i].Plus(30, 50)) << i;
  EXPECT_EQ(b->ObjectPanelPos, FloatPoint(20, 150));
  EXPECT_EQ(b->ScreenPanelPos, FloatPoint(620, 20));
  ASSERT_EQ(f->editor->selection.size(), 1u);
  EXPECT_EQ(f->editor->selection[0], b);
}

// 放大 moves every point of a part away from the axis origin (20, 300) by a
// tenth: the part looks as the drag between the moved points draws it. Not
// so for the concave lens, which keeps its thickness, nor for the light
// sources, whose ray handles stand a fixed length from a new source.
TEST_F(Paste, EnlargingIsTheSameAsDrawingBetweenTheMovedPoints) {
  for (const ToolRow& row : TOOL_ROWS) {
    const std::string type = row.type_name;
    if (row.immediate || type == "Concave" || type == "PointLampHouse" || type == "RealObject") continue;
    SCOPED_TRACE(row.hint);
    new_page();
    tool(row.hint)->Click();
    drag(120, 200, 220, 260);
    f->SpeedButton5->Click();
    TBitmap actual;
    actual.Assign(image()->Picture->Bitmap);

    new_page();
    tool(row.hint)->Click();
    drag(130, 190, 240, 256);
    f->RefreshScene();
    ImageCompareOptions o;
    o.allowedDiffering = 200;
    o.dumpName = std::string("lenssim_enlarge_") + row.type_name;
    const ImageCompareResult r = CompareBitmaps(*image()->Picture->Bitmap, actual, o);
    EXPECT_TRUE(r) << r.message;
  }
}

}  // namespace
}  // namespace lenssim
