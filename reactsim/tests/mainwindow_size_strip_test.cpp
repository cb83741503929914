// Pressing a parts-box button with sizes opens that family's strip beside
// the button, on its left side when the button lies in the window's right
// half; a button without sizes opens none.
#include <vector>

#include "platform/testing/input.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

struct StripRequests : FormsPort {
  struct Request {
    int family, x, y;
  };
  std::vector<Request> asked;
  void vessel_sizes(World&, int family, int x, int y) override { asked.push_back({family, x, y}); }
};

class MainWindowSizeStrip : public MainWindowTest {
protected:
  StripRequests strips;
};

TEST_F(MainWindowSizeStrip, AFamilyButtonOpensItsStripBesideIt) {
  w->ports.forms = &strips;
  const auto& families = size_families();
  struct Case {
    const char* hint;
    bool strip;
  };
  const Case cases[] = {{"烧杯", true}, {"圆底烧瓶 100ml", false}, {"量筒", true}};
  for (const Case& c : cases) {
    strips.asked.clear();
    TSpeedButton* b = part_button(c.hint);
    ASSERT_NE(b, nullptr);
    seam::MousePress(b, 5, 5);
    seam::MouseRelease(b, 5, 5);
    ASSERT_EQ(strips.asked.size(), c.strip ? 1u : 0u) << c.hint;
    if (!c.strip) continue;
    const StripRequests::Request& r = strips.asked[0];
    ASSERT_GE(r.family, 0);
    ASSERT_LT(r.family, static_cast<int>(families.size()));
    EXPECT_STREQ(families[static_cast<std::size_t>(r.family)]->hint, c.hint);
    const TPoint at = b->ClientToScreen(TPoint(0, 0));
    EXPECT_EQ(r.x, at.x + 40) << "the parts box lies in the window's left half";
    // Level with the button (the parts box's own offsets place it).
    EXPECT_GE(r.y, at.y) << c.hint;
    EXPECT_LT(r.y, at.y + b->Height) << c.hint;
  }
  // With the window's middle left of the button, the strip opens to its left.
  TSpeedButton* b = part_button("烧杯");
  const TPoint at = b->ClientToScreen(TPoint(0, 0));
  f->Width = 2 * (at.x + 40 - f->Left) - 20;
  strips.asked.clear();
  seam::MousePress(b, 5, 5);
  seam::MouseRelease(b, 5, 5);
  ASSERT_EQ(strips.asked.size(), 1u);
  int width = 0, height = 0;
  size_palette_extent(*families[static_cast<std::size_t>(strips.asked[0].family)], width, height);
  EXPECT_EQ(width, 90);
  EXPECT_EQ(strips.asked[0].x, b->ClientToScreen(TPoint(0, 0)).x + 40 - (width + 28));
}

}  // namespace
}  // namespace reactsim::test
