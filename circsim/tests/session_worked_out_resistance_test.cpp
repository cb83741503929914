// A part whose dialog works its resistance out of the boxes (a resistance
// wire's, a lamp's filament) refuses positive boxes whose result is none at
// all, as it refuses a box of nought itself.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/session_fixture.h"
#include "platform/vcl/fileutils.h"

namespace circsim::testing {
namespace {

struct DerivedCase {
  const char* part;     // its hint in the parts box
  const char* what;     // the case
  const char* message;  // the start of the message the user gets
  // Types the values into the dialog; returns the box that should get the focus.
  std::function<TWinControl*(TForm&)> type;
};

TEST_F(Session, BoxesWhoseResistanceWorksOutToNoneAreRefusedAndTheDocumentKept) {
  const DerivedCase cases[] = {
      {"电阻丝", "a resistance below every number", "电阻丝的阻值太小",
       [](TForm& f) -> TWinControl* {
         auto& d = dynamic_cast<TForm11&>(f);
         d.Edit1->Text = "1e-300";
         d.Edit2->Text = "1e-300";
         d.Edit3->Text = "1";
         return d.Edit1;
       }},
      {"灯泡", "a rated voltage whose square is lost", "额定电压和额定功率算出的灯丝电阻太小",
       [](TForm& f) -> TWinControl* {
         auto& d = dynamic_cast<TForm10&>(f);
         d.Edit1->Text = "1e-200";
         return d.Edit1;
       }},
  };
  int k = 0;
  for (const DerivedCase& c : cases) {
    SCOPED_TRACE(std::string(c.part) + ": " + c.what);
    boxes.Answer(IDNO);
    choose({"文件(&F)", "新建 (&N)"});
    {
      seam::ModalDriver picker([](TForm&) {});  // the lamp's bulb picker left as it stands
      place_from_box(c.part, 300, 300);
    }
    const AnsiString path = dir + "算出" + AnsiString(std::to_string(++k).c_str()) + ".ele";
    dialogs.FileName(path);
    choose({"文件(&F)", "另存为 ...(&A)"});
    const std::string before = WithoutTheTime(ReadFileBytes(path));
    const FACT_TWO_OBJ kept = w().fact_two_obj_tab[0];
    boxes.Clear();

    bool refused = false;
    TWinControl *focus = nullptr, *expected = nullptr;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TPartForm&>(form);
      expected = c.type(form);
      d.BitBtn1->Click();
      refused = form.ModalResult != mrOk;
      focus = d.refused_field;
      d.BitBtn3->Click();
    });
    click(300, 300);
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_TRUE(refused);
    EXPECT_EQ(focus, expected);
    EXPECT_EQ(boxes.Count(), 1) << shown_texts();
    EXPECT_EQ(shown_texts().rfind(c.message, 0), 0u) << shown_texts();
    // The part is as it was: its values, the run, the saved experiment.
    const FACT_TWO_OBJ& now = w().fact_two_obj_tab[0];
    EXPECT_EQ(now.r, kept.r);
    EXPECT_EQ(now.emf, kept.emf);
    EXPECT_EQ(now.p2, kept.p2);
    EXPECT_EQ(now.p3, kept.p3);
    EXPECT_EQ(now.p4, kept.p4);
    tick(3);
    boxes.Answer(IDCANCEL);
    choose({"文件(&F)", "新建 (&N)"});
    EXPECT_EQ(boxes.Count(), 1) << shown_texts();  // only the refusal: nothing to save
    choose({"文件(&F)", "保存 (&S)"});
    EXPECT_EQ(WithoutTheTime(ReadFileBytes(path)), before);
  }
}

}  // namespace
}  // namespace circsim::testing
