// Copy and paste of every kind of part, as a teacher does it: the pasted
// part lies where the same drag made farther down would have drawn it.
#include <string>

#include <gtest/gtest.h>

#include "lenssim/mainwindow/tool_rows.h"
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
    f->NewPageClick(nullptr);
    tool(row.hint)->Click();
    drag(100, 100, 200, 160);
    seam::PressKeyWhereFocused(f, 'C', ssCtrl);
    seam::MouseClick(image(), 100, 400);
    seam::PressKeyWhereFocused(f, 'V', ssCtrl);
    ASSERT_EQ(scene_count(), 3);
    f->RefreshScene();
    TBitmap actual;
    actual.Assign(image()->Picture->Bitmap);

    f->NewPageClick(nullptr);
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

}  // namespace
}  // namespace lenssim
