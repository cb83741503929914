// A click picks an object out without moving it: what the teacher typed in
// its dialog, and the lengths of the links, stay as they were; only a drag
// moves it.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "mechsim/dialogs/objects/point_dialogs.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class ClickToSelect : public ObjectDialogsTest {
public:
  using MainWindowTest::click;
  using MainWindowTest::place_ball;
  using MainWindowTest::tool;
};

// The shown coordinate with a few millimetres more: no pixel of the canvas
// stands for it.
void type_off_the_pixels(TEdit* e) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", std::stod(e->Text().str()) + 0.013);
  e->SetFocus();
  e->Text = "";
  seam::TypeText(e, text);
}

struct Case {
  const char* what;
  std::function<void(ClickToSelect&)> place;
  int x, y;  // on the object
  int sel_kind;
};

TEST_F(ClickToSelect, AClickLeavesTheExperimentAsItWas) {
  const std::vector<Case> cases = {
      {"point charge typed off the pixels",
       [](ClickToSelect& t) {
         seam::ModalDriver typed([](TForm& form) {
           auto& d = dynamic_cast<TForm7&>(form);
           type_off_the_pixels(d.Edit2);
           type_off_the_pixels(d.Edit3);
           press_ok(d);
         });
         t.tool(2);
         t.click(300, 200);
       },
       300, 200, 2},
      {"rope between two balls",
       [](ClickToSelect& t) {
         seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
         t.place_ball(200, 200);
         t.place_ball(400, 200);
         t.tool(17);
         t.click(200, 200);
         t.click(400, 200);
       },
       300, 200, 17},
      {"rod between two balls",
       [](ClickToSelect& t) {
         seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
         t.place_ball(200, 200);
         t.place_ball(400, 200);
         t.tool(19);
         t.click(200, 200);
         t.click(400, 200);
       },
       300, 200, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_all_obj(*w);
    c.place(*this);
    tool(0);
    const std::string before = document_bytes(*w);
    click(c.x, c.y);
    EXPECT_EQ(w->sel_kind, c.sel_kind);
    EXPECT_TRUE(document_bytes(*w) == before);
    // Its dialog opened and closed with 取消 changes nothing either.
    {
      seam::ModalDriver cancel(
          [](TForm& form) { seam::MouseClick(dynamic_cast<PropertyDialog&>(form).CancelButton, 5, 5); });
      seam::MouseDoubleClick(f->Image1, c.x, c.y);
      EXPECT_EQ(cancel.Count(), 1);
    }
    EXPECT_TRUE(document_bytes(*w) == before);
  }
}

// A drag still moves what it holds, to the pixel it is let go at.
TEST_F(ClickToSelect, ADragMovesTheObject) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    tool(2);
    click(300, 200);
  }
  tool(0);
  const double x = w->e_tab[0].cx;
  drag(300, 200, 340, 200);
  EXPECT_NEAR(w->e_tab[0].cx - x, 40 * w->metres_per_pixel, 1e-9);
}

}  // namespace
}  // namespace mechsim
