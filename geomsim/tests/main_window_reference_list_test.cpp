// 数学工具 > 常数表 from the main window: its last entry deleted twice in a
// row; each 删除 takes the entry the list shows chosen, and closing without
// saving leaves the list file as it was. A saved list is the user's own and
// leaves the program's folder as it was installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "geomsim/dialogs/reference/reference_dialog.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program installed in a folder of its own, the window made from there.
class InstalledReferenceListTest : public MainWindowFixture {
protected:
  void SetUp() override {
    program = fs::temp_directory_path() / ("geomsim_installed_" + std::to_string(getpid()));
    fs::remove_all(program);
    fs::create_directories(program);
    fs::copy(MapPath(ProgramFolder() + "help"), program / "help", fs::copy_options::recursive);
    shipped = read_bytes(program / "help" / "qvrconstant.ocx");
    SetProgramFolder(AnsiString((program.string() + "/").c_str()));
    MainWindowFixture::SetUp();
    fs::remove_all(settings());
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    SetProgramFolder("");
    fs::remove_all(program);
    fs::remove_all(settings());
  }
  static fs::path settings() { return fs::path(std::getenv("XDG_CONFIG_HOME")) / "geomsim"; }
  // Opens 常数表 and hands the window to `act`.
  void with_constants(const std::function<void(TForm30&)>& act) {
    seam::ModalDriver driver([&](TForm& form) { act(dynamic_cast<TForm30&>(form)); });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N283"));
    ASSERT_EQ(driver.Count(), 1);
  }
  fs::path program;
  std::string shipped;
};

TEST_F(InstalledReferenceListTest, ASavedListIsTheUsersOwnAndTheInstalledOneStays) {
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);  // the close question after the save
  with_constants([&](TForm30& d) {
    seam::TypeText(d.Edit1, "tau");
    seam::TypeText(d.Edit2, "6.2831853");
    seam::MouseClick(d.BitBtn2, 5, 5);  // 添加
    seam::MouseClick(d.BitBtn5, 5, 5);  // 保存
    seam::MouseClick(d.BitBtn1, 5, 5);  // 关闭, answered below
  });
  ASSERT_GE(boxes.Count(), 1);
  EXPECT_EQ(boxes.Count(), 1) << "only the close question, no failure: " << boxes.Shown()[0].text.str();
  EXPECT_TRUE(read_bytes(program / "help" / "qvrconstant.ocx") == shipped) << "nothing written beside the program";
  const std::string own = read_bytes(settings() / "qvrconstant.ocx");
  EXPECT_GT(own.size(), shipped.size() / 2) << "the shipped entries were kept";
  EXPECT_TRUE(own.ends_with("tau\r\n6.2831853\r\n")) << own;
  // Opened again, the list shows the entry saved.
  std::string last;
  with_constants([&](TForm30& d) {
    last = d.StringGrid1->Cells(0, d.StringGrid1->RowCount - 1).get().str();
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  EXPECT_EQ(last, "tau");
}

TEST_F(MainWindowFixture, TheConstantsListsLastEntriesAreDeletedOneAfterTheOther) {
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);  // not saved on closing
  int rows = 0;
  std::string last_before, after_one, after_two, chosen_after_one;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm30&>(form);
      TStringGrid* g = d.StringGrid1;
      rows = g->RowCount;
      ASSERT_GE(rows, 4);
      const TRect first = g->CellRect(0, 1);
      seam::MouseClick(g, (first.Left + first.Right) / 2, (first.Top + first.Bottom) / 2);
      seam::PressKey(g, VK_END, ssCtrl);  // the last entry
      last_before = g->Cells(0, rows - 1).get().str();
      seam::MouseClick(d.BitBtn4, 5, 5);  // 删除
      after_one = g->Cells(0, g->RowCount - 1).get().str();
      chosen_after_one = d.Edit1->Text().str();
      seam::MouseClick(d.BitBtn4, 5, 5);  // 删除 again
      after_two = g->Cells(0, g->RowCount - 1).get().str();
      EXPECT_EQ(g->RowCount, rows - 2);
      seam::MouseClick(d.BitBtn1, 5, 5);  // 关闭
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N283"));
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_NE(after_one, last_before);
  EXPECT_EQ(chosen_after_one, after_one) << "the fields show the entry now chosen";
  EXPECT_NE(after_two, after_one) << "the second 删除 took the entry that had become last";
}

}  // namespace
}  // namespace geomsim
