// The laboratory on a machine set up for a language that writes a decimal
// comma: the user's separator is "," and the C library formats numbers the
// same way. The dialogs a pupil opens from the main window work with the
// texts they show, and the numbers they write read plainly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/tests/graph_drawing.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"
#include "platform/win/locale.h"

namespace geomsim {
namespace {

// The user's separator is a comma from before the window is made.
struct CommaSeparator {
  std::optional<DecimalSeparatorScope> comma{std::in_place, ','};
};

class CommaLocaleWindowTest : protected CommaSeparator, public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    saved_numeric_ = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"})
      if (std::setlocale(LC_NUMERIC, name)) return;
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  void TearDown() override {
    std::setlocale(LC_NUMERIC, saved_numeric_.c_str());
    MainWindowFixture::TearDown();
  }
  // The program started again on a machine that writes a decimal point.
  void restart_with_a_point() {
    f->Hide();
    Application->DestroyForms();
    comma.reset();
    std::setlocale(LC_NUMERIC, saved_numeric_.c_str());
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ActivateWindow(f);
  }
  // 文件 > `name` answered with `path`.
  void choose_file(const char* name, const AnsiString& path) {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name));
  }
  // 变量编辑器, `user` works it, then 取消 closes it.
  void variables(const std::function<void(TForm6&)>& user) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      user(d);
      seam::MouseClick(d.BitBtn5, 5, 5);  // 取消
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N89"));
    EXPECT_EQ(driver.Count(), 1);
  }
  static void retype(TWinControl* c, const AnsiString& text) { testing_graphs::retype(c, text); }
  // A graph drawn with the function tool: the formula typed, then 确定.
  void draw_graph(const AnsiString& formula) { testing_graphs::draw_graph(f, formula); }
  BASE_Transfer_LIST graphs() const { return testing_graphs::graphs(f); }

private:
  std::string saved_numeric_;
};

// 扫描交点 pressed at once scans with the steps the dialog shows, and each
// crossing reads as two coordinates, not four numbers run together.
TEST_F(CommaLocaleWindowTest, TheScanWorksWithTheSettingsItShowsAndListsPlainPoints) {
  for (const char* formula : {"x", "x*x-2"}) draw_graph(formula);
  ASSERT_EQ(graphs().size(), 2u);
  select_by_presses(f, graphs());
  seam::MessageBoxResponder boxes;
  std::vector<std::string> shown, found;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm21&>(form);
      for (TEdit* e : {d.Edit3, d.Edit4, d.Edit1, d.Edit2, d.Edit5}) shown.push_back(e->Text().str());
      seam::MouseClick(d.BitBtn1, 5, 5);  // 扫描
      retype(d.Edit1, "0,02");            // a step typed the user's way
      seam::MouseClick(d.BitBtn1, 5, 5);
      for (int i = 0; i < d.Memo1->Lines->Count(); ++i) found.push_back(d.Memo1->Lines->Strings(i).str());
      seam::MouseClick(d.BitBtn2, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N179"));
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().text.str() : "");
  EXPECT_EQ(shown, (std::vector<std::string>{"-10", "10", "0,01", "0,1", "0,00001"}));
  EXPECT_EQ(found,
            (std::vector<std::string>{"(-1.0000,-1.0000)", "(2.0000,2.0000)", "(-1.0000,-1.0000)", "(2.0000,2.0000)"}));
}

// 排列组合 answers with whole numbers, and a result too long for plain
// digits keeps one separator before its digits.
TEST_F(CommaLocaleWindowTest, CountingShowsWholeNumbersAndOneSeparator) {
  std::vector<std::string> results;
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<TForm33&>(form);
    for (const char* n : {"5", "17", "20"}) {
      retype(d.Edit1, n);
      seam::MouseClick(d.BitBtn1, 3, 3);  // n!
      results.push_back(d.Edit2->Text().str());
    }
    retype(d.Edit6, "2");  // C of 5 choose 2
    retype(d.Edit7, "5");
    seam::MouseClick(d.BitBtn3, 3, 3);
    results.push_back(d.Edit8->Text().str());
    form.ModalResult = mrCancel;
  });
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N280"));
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(results, (std::vector<std::string>{"120", "355687428096000", "2,43290200817664E18", "10"}));
}

// The keypad's separator key writes a comma here: a graph and a variable
// take a number written so, as they take one with a point.
TEST_F(CommaLocaleWindowTest, FormulasTakeNumbersWithTheCommaThisMachineWrites) {
  seam::MessageBoxResponder boxes;
  for (const char* formula : {"2,5*x", "0.5*x"}) draw_graph(formula);
  EXPECT_EQ(graphs().size(), 2u);
  variables([](TForm6& d) {
    retype(d.Edit3, "a");
    retype(d.Edit4, "2,5");
    seam::MouseClick(d.BitBtn1, 5, 5);  // 添加
  });
  EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().text.str() : "");
  const Base_Transfer* a = f->world->object_list.back();
  ASSERT_EQ(a->name, AnsiString("a"));
  ASSERT_EQ(a->values.size(), 1u);
  EXPECT_EQ(a->values[0], 2.5);
}

// A variable typed as 2,5 and saved here opens on a machine that writes a
// decimal point as 2.5, the number that machine's pupils type.
TEST_F(CommaLocaleWindowTest, AVariableSavedHereOpensWithAPointElsewhere) {
  variables([](TForm6& d) {
    retype(d.Edit3, "a");
    retype(d.Edit4, "2,5");
    seam::MouseClick(d.BitBtn1, 5, 5);  // 添加
  });
  const AnsiString path = TempFolder() + "comma_variable_" + IntToStr(int(getpid())) + ".jvq";
  choose_file("A1", path);  // 另存为
  ASSERT_TRUE(FileExists(path));
  restart_with_a_point();
  choose_file("O1", path);  // 打开
  DeleteFile(path);
  std::string shown;
  variables([&](TForm6& d) {
    for (int row = 0; row < d.StringGrid1->GetRowCount(); ++row) {
      if (d.StringGrid1->Cells(0, row) == AnsiString("a")) shown = AnsiString(d.StringGrid1->Cells(2, row)).str();
    }
  });
  EXPECT_EQ(shown, "2.5");
}

// 属性 on a free move made with an acceleration of 0,5 and an angle of
// 22,5 degrees shows them so, and
// 确定 with nothing changed keeps the button as it was.
TEST_F(CommaLocaleWindowTest, AFreeMovesPropertiesShowAndKeepItsFractions) {
  select_by_presses(f, {place(0, 2)});
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& d = dynamic_cast<TForm20&>(form);
      retype(d.Edit2, "0,5");
      retype(d.Edit3, "22,5");
      seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N137"));  // 自由运动
    ASSERT_EQ(driver.Count(), 1);
  }
  auto* b = dynamic_cast<Active_Button*>(f->world->object_list.back());
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->acc, 0.5);
  seam::MessageBoxResponder boxes;
  std::string shown;
  select_by_presses(f, {b});
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm20&>(form);
      shown = d.Edit2->Text().str() + " " + d.Edit3->Text().str();
      seam::MouseClick(d.BitBtn1, 5, 5);                    // 确定
      if (form.Visible) seam::MouseClick(d.BitBtn2, 5, 5);  // 取消 after a refusal
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));  // 属性
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(shown, "0,5 22,5");
  EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().text.str() : "");
  EXPECT_EQ(b->acc, 0.5);
  EXPECT_NEAR(b->angle, 3.1415926 / 8, 1e-7);
}

}  // namespace
}  // namespace geomsim
