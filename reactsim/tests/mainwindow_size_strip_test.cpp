// Pressing a parts-box button with sizes opens that family's strip beside
// the button, on its left side when the button lies in the window's right
// half; a button without sizes opens none. A strip button chosen places
// that size on the next bench click.
#include <vector>

#include "platform/testing/input.h"
#include "reactsim/dialogs/forms_service.h"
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

// The strip the window itself opens: its button chosen hides it, and the next
// click on the bench places that size or tube shape.
TEST_F(MainWindowTest, AStripButtonChosenPlacesThatSizeOnTheNextBenchClick) {
  auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
  ASSERT_NE(forms, nullptr);
  click(700, 500);  // the start picture gives way to the empty bench
  struct Case {
    const char* family;
    int button;  // left to right in the strip
    int type, variant;
  };
  const Case cases[] = {{"烧杯", 2, 102, 500}, {"量筒", 1, 213, 100}, {"容量瓶", 2, 214, 250}, {"导管", 4, 1001, 3}};
  int y = 200;
  for (const Case& c : cases) {
    TSpeedButton* b = part_button(c.family);
    ASSERT_NE(b, nullptr);
    seam::MousePress(b, 5, 5);
    seam::MouseRelease(b, 5, 5);
    TSub_Vessel_Form* strip = forms->size_strip();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->Visible) << c.family;
    const auto& row = strip->buttons.at(static_cast<std::size_t>(strip->family_shown()));
    seam::MouseClick(row.at(static_cast<std::size_t>(c.button)), 5, 5);
    EXPECT_FALSE(strip->Visible) << c.family;
    const int pieces = w->rq_count, tubes = w->dg_count;
    click(400, y);
    if (c.type == 1001) {
      click(600, y + 100);  // a tube is drawn from end to end
      ASSERT_EQ(w->dg_count, tubes + 1);
      EXPECT_EQ(w->dg[tubes].shape, c.variant);
      continue;
    }
    ASSERT_EQ(w->rq_count, pieces + 1) << c.family;
    EXPECT_EQ(w->rq[pieces].type, c.type) << c.family;
    EXPECT_EQ(w->rq[pieces].variant, c.variant) << c.family;
    y += 150;
  }
}

}  // namespace
}  // namespace reactsim::test
