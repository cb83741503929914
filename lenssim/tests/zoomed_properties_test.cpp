// The property form on a bench that was enlarged or reduced: the parts then
// stand between whole pixels, and the form shows their coordinates rounded.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/modal.h"

namespace lenssim {
namespace {

using ZoomedProperties = LensWindowTest;

// 确定 on rows left as shown changes nothing after 放大 or 缩小: the part
// keeps where the zoom put it, so the lesson is byte for byte as it was and
// the history takes no step.
TEST_F(ZoomedProperties, OkWithoutEditsKeepsAZoomedPartWhereItIs) {
  const char* const tools[] = {"平行光源",   "复合光源",   "方形介质", "三角介质", "真实凸透镜", "真实凹透镜",
                               "理想凸透镜", "理想凹透镜", "凹面镜",   "凸面镜",   "平面镜",     "不规则物体",
                               "光导纤维",   "点光源",     "物体",     "直尺",     "普通线",     "注释"};
  for (const char* t : tools)
    for (TSpeedButton* zoom : {f->SpeedButton5, f->SpeedButton6}) {
      SCOPED_TRACE(std::string(t) + (zoom == f->SpeedButton5 ? " enlarged" : " reduced"));
      new_page();
      tool(t)->Click();
      drag(303, 251, 507, 397);
      ASSERT_EQ(scene_count(), 2);
      zoom->Click();
      ASSERT_EQ(f->editor->selection.size(), 1u);
      const std::string before = DocumentContent(*f->world);
      seam::ModalDriver driver([&](TForm&) { f->properties().OkButton()->Click(); });
      seam::ChooseMenuItem(f->EditProperties);
      EXPECT_EQ(driver.Count(), 1);
      EXPECT_EQ(DocumentContent(*f->world), before);
      EXPECT_EQ(messages(), std::vector<AnsiString>{});
      // The zoom is no step either: 撤销 takes back the drawing of the part.
      f->UndoBtn->Click();
      EXPECT_EQ(scene_count(), 1);
    }
}

}  // namespace
}  // namespace lenssim
