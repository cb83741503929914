// The reagent database edited from the 工具 menu: what the editor saves, the
// next start reads back whole and in order.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

class MainWindowDatabases : public MainWindowTest {
protected:
  // A program folder of its own, so that the saved database lands there.
  void SetUp() override {
    MainWindowTest::SetUp();
    dir = fs::temp_directory_path() / ("reactsim_db_window_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(REACTSIM_PROGRAM_DIR) / "res", dir / "res", fs::copy_options::recursive);
    SetProgramFolder(dir.string());
    restart();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    SetProgramFolder("");
    fs::remove_all(dir);
  }
  void restart() {
    f->Hide();
    Application->DestroyForms();
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
    w = f->world.get();
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (int i = 0; i < w->yp_count; ++i) out.push_back(w->yp[static_cast<std::size_t>(i)].yp_name.str());
    return out;
  }
  fs::path dir;
};

TEST_F(MainWindowDatabases, WhatTheReagentEditorSavesTheNextStartReadsBackInOrder) {
  const int before = w->yp_count;
  ASSERT_GT(before, 10);
  seam::MessageBoxResponder boxes;
  int added = 0;
  seam::ModalDriver user([&](TForm& form) {
    auto& e = dynamic_cast<TForm_yp_edit&>(form);
    // A full name, and a formula without its state (the editor's own rule
    // decides whether and how it is taken).
    for (const char* name : {"Xq(固体)", "Xr"}) {
      e.Edit1->Text = name;
      e.Edit2->Text = "77";
      e.Edit3->Text = "2";
      e.Edit4->Text = "0.1";
      e.BitBtn4Click(nullptr);  // 添加
    }
    added = w->yp_count - before;
    e.BitBtn3Click(nullptr);  // 确定: saves and closes
  });
  seam::ChooseMenuItem(f->menu_named("Menu_tool"));
  seam::ChooseMenuItem(f->menu_named("N31"));
  ASSERT_EQ(user.Count(), 1);
  ASSERT_GE(added, 1);
  const std::vector<std::string> edited = names();
  EXPECT_EQ(edited[static_cast<std::size_t>(before)], "Xq(固体)");
  restart();
  EXPECT_EQ(names(), edited) << "every record back, in order";
}

}  // namespace
}  // namespace reactsim::test
