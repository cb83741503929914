// Each part as the user places it with its tool and then edits it in the
// property editor opened from the Edit menu.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/modal.h"

namespace lenssim {
namespace {

using ElementProperties = LensWindowTest;

// OK without an edit leaves the part as it was drawn, whichever way the
// creating drag went.
TEST_F(ElementProperties, OkWithoutEditsKeepsAPartDrawnInAnyDirection) {
  const char* const tools[] = {"平行光源", "复合光源", "方形介质", "三角介质", "真实凸透镜", "真实凹透镜",
                               "理想凸透镜", "理想凹透镜", "凹面镜",   "凸面镜",   "平面镜",     "不规则物体",
                               "光导纤维", "点光源",     "物体",       "直尺",     "普通线",     "注释"};
  const struct {
    int x0, y0, x1, y1;
  } drags[] = {{300, 250, 500, 400}, {500, 400, 300, 250}, {500, 250, 300, 400}};
  for (const char* t : tools)
    for (const auto& d : drags) {
      SCOPED_TRACE(std::string(t) + " from " + std::to_string(d.x0) + "," + std::to_string(d.y0));
      f->NewPageClick(nullptr);
      tool(t)->Click();
      drag(d.x0, d.y0, d.x1, d.y1);
      ASSERT_EQ(scene_count(), 2);
      const std::string before = DocumentContent(*f->world);
      seam::ModalDriver driver([&](TForm&) { f->properties().OkButton()->Click(); });
      seam::ChooseMenuItem(f->EditProperties);
      EXPECT_EQ(driver.Count(), 1);
      EXPECT_EQ(DocumentContent(*f->world), before);
      EXPECT_EQ(messages, std::vector<AnsiString>{});
    }
}

}  // namespace
}  // namespace lenssim
