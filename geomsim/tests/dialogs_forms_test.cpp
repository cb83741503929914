// The dialogs port: the default opens nothing, the dialogs' own shows each
// form modally after the opener's preparations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/reference/reference_dialog.h"
#include "geomsim/model/world.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

TEST(DialogFormsTest, EachRequestShowsItsForm) {
  std::vector<std::string> shown;
  seam::MessageBoxResponder boxes;
  seam::ModalDriver driver([&](TForm& f) { shown.push_back(f.Name().str() + ":" + f.Caption().str()); });
  World w;
  w.ports.dialogs->open_counting();  // the default: nothing
  EXPECT_TRUE(shown.empty());

  DialogForms forms;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("geomsim_dialog_forms_test_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  forms.reference().program_folder = AnsiString((folder.string() + "/").c_str());
  forms.reference().user_folder = AnsiString((folder.string() + "/user/").c_str());
  forms.sequences().RadioButton2->Checked = true;
  forms.sequences().RadioButton2Click(nullptr);
  forms.sequences().Memo1->Lines->Add("1");
  DialogsPort& port = forms;
  port.open_matrix_calculator();
  port.open_linear_system();
  port.open_counting();
  port.open_sequences();
  port.open_reference_list(true);
  EXPECT_EQ(shown, (std::vector<std::string>{"Form31:矩阵运算", "Form32:线性方程组", "Form33:排列组合阶乘计算",
                                             "Form34:数列", "Form30:中学定理定律"}));
  // The sequences open in the arithmetic mode with an empty list.
  EXPECT_EQ(forms.sequences().Label2->Caption().str(), "公差d");
  EXPECT_EQ(forms.sequences().Memo1->Lines->Count(), 0);
  EXPECT_TRUE(forms.reference().theorems);
  EXPECT_EQ(boxes.Count(), 1);  // the missing list was made empty
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace geomsim
