// What a pupil reads off the measuring parts and the parts' read-only rows:
// lengths and angles worked out from the points placed with the mouse, shown
// in six characters rounded to their last digit.
#include <string>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/modal.h"

namespace lenssim {
namespace {

using Readings = LensWindowTest;

TEST_F(Readings, LengthsAndAnglesAreRoundedToTheirLastDigit) {
  struct Case {
    const char* tool;
    int x0, y0, x1, y1;
    const char* row;
    const char* shown;
  };
  const Case cases[] = {
      // sqrt(200^2 + 100^2) = 223.6068
      {"直尺", 100, 100, 300, 200, "长度", "223.61"},
      // sqrt(300^2 + 200^2) = 360.5551
      {"普通线", 100, 300, 400, 100, "长度", "360.56"},
      // rising 200 over 100: arctan 2 = 63.4349 degrees
      {"平行光源", 100, 400, 200, 200, "角度", "63.435"},
      // rising 100 over 300: arctan (1/3) = 18.4349 degrees
      {"平面镜", 500, 300, 800, 200, "角度", "18.435"},
  };
  for (const Case& c : cases) {
    tool(c.tool)->Click();
    drag(c.x0, c.y0, c.x1, c.y1);
    AnsiString shown;
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      shown = g->Cells(1, g->FindRow(c.row));
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);  // the part just placed
    EXPECT_EQ(std::string(shown.c_str()), c.shown) << c.tool;
  }
}

}  // namespace
}  // namespace lenssim
