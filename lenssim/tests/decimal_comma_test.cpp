// Numbers on a computer whose regional settings write a decimal comma: what
// the pupil types into the property editor means the same as on any other
// computer.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/objects/media.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/locale.h"

namespace lenssim {
namespace {

using DecimalComma = LensWindowTest;

// A fibre drawn with its tool, its refractive index typed and OK pressed:
// a point is a decimal point everywhere, a comma only where the computer
// writes decimals with one; anything else is refused and said.
TEST_F(DecimalComma, TypedIndicesMeanTheSameUnderEitherSeparator) {
  const struct {
    char separator;
    const char* typed;
    float index;  // 0: refused
  } cases[] = {{',', "1.5", 1.5f}, {',', "1,5", 1.5f}, {',', "1.25e0", 1.25f}, {',', "1,5.2", 0},
               {'.', "1.5", 1.5f}, {'.', "1,5", 0},    {'.', "2e0", 2.0f},     {',', "abc", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.separator) + " " + c.typed);
    DecimalSeparatorScope machine(c.separator);
    f->NewPageClick(nullptr);
    messages.clear();
    tool("光导纤维")->Click();
    drag(400, 300, 500, 301);
    auto* fibre = dynamic_cast<RayFibre*>(f->world->SceneList.Tail()->Object);
    ASSERT_NE(fibre, nullptr);
    const float before = fibre->Index;
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(g->TypeValue(g->FindRow("折射率"), c.typed));
      f->properties().OkButton()->Click();
      if (c.index == 0) f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    if (c.index == 0) {
      EXPECT_EQ(messages.size(), 1u);
      EXPECT_FLOAT_EQ(fibre->Index, before);
    } else {
      EXPECT_EQ(messages, std::vector<AnsiString>{});
      EXPECT_FLOAT_EQ(fibre->Index, c.index);
    }
  }
}

}  // namespace
}  // namespace lenssim
