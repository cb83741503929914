// Chinese file and folder names with blanks: a document saved under one
// reopens from the menu and from the command line, and the program standing
// in such a folder finds what lies beside it.
#include <filesystem>
#include <fstream>

#include "mechsim/run/frame_driver.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/win/shell.h"

namespace mechsim {
namespace {

class MainWindowNames : public MainWindowTest {
protected:
  // The program started again, with `command_line` as its argument.
  void restart(const char* command_line) {
    f->Hide();
    Application->DestroyForms();
    ASSERT_TRUE(set_command_line(command_line));
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
    if (!f->activated_once) f->FormActivate(f);
    w = f->world.get();
    f->object_dialogs = ObjectDialogRegistry{};  // as the fixture has it
  }
};

TEST_F(MainWindowNames, AChineseDocumentInAChineseFolderReopensFromTheMenuAndTheCommandLine) {
  TempFolder folder;
  const AnsiString dir = AnsiString(folder.path().string()) + "/物理 实验";
  ASSERT_TRUE(ForceDirectories(dir));
  const AnsiString path = dir + "/斜面 小车.exp";
  tool(2);
  click(300, 200);
  tool(2);
  click(420, 260);
  save_as(path);
  ASSERT_TRUE(FileExists(path));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(NativePath(path))));  // named in UTF-8 on the disk

  {
    seam::ModalDriver scale([](TForm& form) { form.ModalResult = mrOk; });
    seam::ChooseMenuItem(f->N2);  // 新建: nothing left of the experiment
  }
  ASSERT_TRUE(w->e_names[0].IsEmpty());
  open_document(path);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(w->file_name, path);
  EXPECT_EQ(w->e_names[1], "点电荷2");

  restart(path.c_str());
  EXPECT_EQ(w->file_name, path);
  EXPECT_EQ(w->e_names[0], "点电荷1");
  EXPECT_EQ(w->e_names[1], "点电荷2");
}

TEST_F(MainWindowNames, TheProgramInAChineseFolderFindsWhatLiesBesideIt) {
  TempFolder folder;
  const AnsiString dir = AnsiString(folder.path().string()) + "/物理 课件";
  ASSERT_TRUE(ForceDirectories(dir));
  std::filesystem::copy(LAB_RES_DIR, std::filesystem::path(NativePath(dir + "/res")),
                        std::filesystem::copy_options::recursive);
  std::ofstream(std::filesystem::path(NativePath(dir + "/set.txt"))) << "0\r\n";  // not the driver a missing file gives
  SetProgramFolder(dir);
  struct Restore {
    ~Restore() { SetProgramFolder(""); }
  } restore;
  restart("");

  EXPECT_EQ(w->exe_dir, dir);
  EXPECT_EQ(w->driver_mode, driver_idle);
  // The plate takes the wood picture from res: not the plain colour it has without it.
  tool(1, 3);
  click(300, 420);
  const TBitmap& plate = *w->obj_bitmaps[used_s_obj_count(*w) - 1];
  ASSERT_GT(plate.Width(), 4);
  int plain = 0;
  for (int x = 0; x < plate.Width(); ++x) plain += plate.Canvas->Pixel(x, plate.Height() / 2) == TColor(0x3A78B0);
  EXPECT_LT(plain, plate.Width() / 2);
  // 帮助 opens the page beside the program.
  seam::ShellOpened().clear();
  seam::ChooseMenuItem(f->N54);
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_TRUE(seam::ShellOpened().back().str().ends_with("/物理 课件/res/help.html"))
      << seam::ShellOpened().back().str();
}

}  // namespace
}  // namespace mechsim
