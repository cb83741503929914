// 环境设置 confirmed with nothing set: the saved document stays saved, so
// leaving it asks nothing, and saving again writes the same bytes.
#include "molecule/dialogs/settings_form.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

TEST(MainWindowSettingsUnchanged, ConfirmingTheSettingsWithoutAChangeLeavesTheDocumentSaved) {
  enum class Leave { Confirm, Enter, MoveAndBack };
  for (Leave how : {Leave::Confirm, Leave::Enter, Leave::MoveAndBack}) {
    SCOPED_TRACE(int(how));
    ProgramCopy folder("settings-unchanged");
    auto w = main_window();
    place_methane(*w);
    save_as(*w, folder.at("methane.mzd"));
    ASSERT_EQ(w->ChangeCount, 0);
    const std::string saved = bytes_of(folder.on_disk("methane.mzd"));
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto* d = dynamic_cast<TForm2*>(&form);
        ASSERT_NE(d, nullptr);
        switch (how) {
          case Leave::Confirm: seam::MouseClick(d->SpeedButton1, 5, 5); break;
          case Leave::Enter: seam::PressKeyWhereFocused(d, VK_RETURN); break;
          case Leave::MoveAndBack:
            // The background's red one step up and back down, then 确定.
            seam::PressKeyWhereFocused(d, VK_RIGHT);
            seam::PressKeyWhereFocused(d, VK_LEFT);
            seam::MouseClick(d->SpeedButton1, 5, 5);
            break;
        }
      });
      seam::ChooseMenuItem(menu(*w, "N15"));  // 环境设置
      ASSERT_EQ(driver.Count(), 1);
    }
    EXPECT_EQ(w->ChangeCount, 0);
    {
      // 新建 drops nothing unsaved: no question.
      seam::MessageBoxResponder boxes;
      boxes.Answer(IDCANCEL);
      seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
      EXPECT_EQ(boxes.Count(), 0) << "新建 asks to save a document nothing changed";
    }
    EXPECT_EQ(bytes_of(folder.on_disk("methane.mzd")), saved);
  }
}

}  // namespace
}  // namespace molecule::test
