// 实验设置 opened from the main window as the user opens it: what is typed
// and ticked survives the dialog's own 矢量显示设置 and is stored by OK.
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

using MainWindowSettingsTest = MainWindowTest;

void replace_text(TEdit* edit, const AnsiString& text) {
  seam::PressKey(edit, 'A', ssCtrl);
  seam::TypeText(edit, text);
}

TEST_F(MainWindowSettingsTest, EditsSurviveTheVectorDialogAndOkStoresThem) {
  for (const bool vector_ok : {true, false}) {
    SCOPED_TRACE(vector_ok ? "矢量显示设置 closed by OK" : "矢量显示设置 cancelled");
    w->use_gravity = 0;
    w->show_fine_grid = 0;
    w->const_g = 9.8;
    bool after_vector = false;
    AnsiString g_after_vector;
    seam::ModalDriver user([&](TForm& form) {
      if (auto* vector = dynamic_cast<TForm6_sl_set*>(&form)) {
        seam::MouseClick(vector_ok ? vector->BitBtn1 : vector->BitBtn2, 5, 5);
        return;
      }
      auto& settings = dynamic_cast<TForm6&>(form);
      seam::ActivateWindow(&settings);
      seam::MouseClick(settings.CheckBox2, 5, 5);  // 考虑重力作用
      seam::MouseClick(settings.CheckBox9, 5, 5);  // 显示细网格
      replace_text(settings.Edit6, "10");
      ASSERT_TRUE(settings.CheckBox2->Checked);
      ASSERT_TRUE(settings.CheckBox9->Checked);
      seam::MouseClick(settings.BitBtn3, 5, 5);  // 矢量显示设置
      seam::ActivateWindow(&settings);           // the settings are active again
      seam::ProcessEvents();
      after_vector = settings.CheckBox2->Checked && settings.CheckBox9->Checked;
      g_after_vector = settings.Edit6->Text;
      seam::MouseClick(settings.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 2);
    EXPECT_TRUE(after_vector);
    EXPECT_EQ(g_after_vector, "10");
    EXPECT_EQ(w->use_gravity, 1);
    EXPECT_EQ(w->show_fine_grid, 1);
    EXPECT_EQ(w->const_g, 10.0);
  }
}

}  // namespace
}  // namespace mechsim
