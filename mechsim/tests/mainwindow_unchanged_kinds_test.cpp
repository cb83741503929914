// Every kind of the parts box beyond the bodies and the hanging links,
// placed in a fresh window and saved: its own dialog opened with a
// double-click on the object and confirmed as it opens leaves the saved
// experiment as it was, with nothing to save at 退出.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

class UnchangedKindsTest : public ObjectDialogsTest {
public:
  using MainWindowTest::click;
  using MainWindowTest::place_ball;
  using MainWindowTest::tool;

protected:
  bool asks_to_save() {
    boxes.Clear();
    boxes.Answer(IDCANCEL);
    f->CloseQuery();
    return boxes.Count() > 0;
  }
  static std::string bytes_of(const AnsiString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  TempFolder folder;
};

struct KindCase {
  const char* kind;
  std::function<void(UnchangedKindsTest&)> place;  // with the tools, each dialog confirmed
  int x, y;                                        // a pixel on the object
};

TEST_F(UnchangedKindsTest, OkOnAnUnchangedObjectOfAnyKindLeavesTheSavedExperimentAsItWas) {
  using T = UnchangedKindsTest;
  const KindCase cases[] = {
      {"point charge", [](T& t) { t.tool(2), t.click(300, 200); }, 300, 200},
      {"gravitation centre", [](T& t) { t.tool(6), t.click(300, 200); }, 300, 200},
      {"electric field", [](T& t) { t.tool(3), t.click(100, 100), t.click(500, 400); }, 300, 250},
      {"magnetic field", [](T& t) { t.tool(5), t.click(100, 100), t.click(500, 400); }, 300, 250},
      {"damping medium", [](T& t) { t.tool(7), t.click(100, 100), t.click(500, 400); }, 300, 250},
      {"hanging spring", [](T& t) { t.place_ball(400, 400), t.tool(12), t.click(400, 400), t.click(400, 150); }, 400,
       250},
      {"connecting spring",
       [](T& t) {
         t.place_ball(200, 300), t.place_ball(500, 300);
         t.tool(13), t.click(200, 300), t.click(500, 300);
       },
       350, 300},
      {"straight track", [](T& t) { t.tool(14), t.click(200, 200), t.click(600, 400); }, 400, 300},
      {"arc track", [](T& t) { t.tool(15), t.click(200, 300), t.click(300, 300); }, 271, 229},
      {"nail", [](T& t) { t.tool(20), t.click(300, 200); }, 300, 200},
      {"pulley", [](T& t) { t.tool(21), t.click(300, 200); }, 300, 200},
      {"rope over a pulley",
       [](T& t) {
         t.place_ball(300, 400), t.place_ball(500, 400);
         t.tool(21), t.click(400, 150);
         t.tool(17), t.click(300, 400), t.click(400, 150), t.click(500, 400);
       },
       350, 275},
  };
  int n = 0;
  // At the scales given at 新建 (100 pixels of the canvas for so many metres).
  for (const char* scale : {"10", "3", "7"}) {
    for (const KindCase& c : cases) {
      SCOPED_TRACE(c.kind);
      SCOPED_TRACE(scale);
      {
        seam::ModalDriver given([&](TForm& form) {
          auto& d = dynamic_cast<TForm3&>(form);
          d.Edit1->Text = scale;
          seam::MouseClick(d.BitBtn1, 5, 5);
        });
        boxes.Answer(IDNO);
        seam::ChooseMenuItem(f->N2);  // 新建
        ASSERT_EQ(given.Count(), 1);
      }
      seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
      c.place(*this);
      const int placed = ok.Count();
      const AnsiString path = folder.file("lesson" + std::to_string(++n) + ".exp");
      save_as(path);
      ASSERT_FALSE(asks_to_save());
      const std::string saved = bytes_of(path);
      seam::MouseDoubleClick(f->Image1, c.x, c.y);
      EXPECT_EQ(ok.Count(), placed + 1) << "its dialog opened";
      EXPECT_FALSE(asks_to_save());
      seam::ChooseMenuItem(f->N4);  // 保存
      EXPECT_TRUE(bytes_of(path) == saved) << "the file as it was";
    }
  }
}

}  // namespace
}  // namespace mechsim
