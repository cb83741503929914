// The main window's document commands: an experiment saved with the tool
// bar opens again from the command line with its objects, and closing or
// replacing an experiment with unsaved changes asks first.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/graphics.h"
#include "platform/win/shell.h"

namespace mechsim {
namespace {

using MainWindowDocuments = MainWindowTest;

TEST_F(MainWindowDocuments, ASavedExperimentOpensAgainFromTheCommandLine) {
  TempFolder folder;
  const AnsiString path = folder.file("charges.exp");
  tool(2);
  click(300, 200);
  tool(2);
  click(420, 260);
  ASSERT_EQ(w->e_names[1], "点电荷2");
  const double q_x = w->e_tab[1].cx;
  {
    seam::DialogResponder files;
    files.FileName(path);
    f->SpeedButton6->Click();  // no path yet: saves as
  }
  ASSERT_TRUE(std::filesystem::exists(path.c_str()));
  EXPECT_FALSE(f->documents().commands.modified());

  // The program started again with the document on its command line.
  f->Close();
  Application->DestroyForms();
  ASSERT_TRUE(set_command_line(path.c_str()));
  Application->CreateForm(Form1);
  f = Form1;
  f->Show();
  seam::ProcessEvents();
  if (!f->activated_once) f->FormActivate(f);
  w = f->world.get();
  EXPECT_EQ(w->file_name, path);
  EXPECT_EQ(w->e_names[0], "点电荷1");
  EXPECT_EQ(w->e_names[1], "点电荷2");
  EXPECT_EQ(w->e_tab[1].cx, q_x);
  EXPECT_TRUE(f->N4->Enabled);  // the document commands are on
  EXPECT_FALSE(f->documents().commands.modified());
}

TEST_F(MainWindowDocuments, ClosingWithUnsavedChangesAsksFirst) {
  EXPECT_TRUE(f->CloseQuery());  // nothing placed: nothing to ask
  EXPECT_EQ(boxes.Count(), 0);
  tool(2);
  click(300, 200);
  boxes.Answer(IDCANCEL);
  EXPECT_FALSE(f->CloseQuery());  // Cancel keeps the experiment open
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "当前的实验已经修改,是否保存?");
  boxes.Answer(IDNO);
  EXPECT_TRUE(f->CloseQuery());  // No lets it go unsaved
  EXPECT_EQ(w->e_names[0], "点电荷1");
}

// Help opens the manual beside the program, else the program's own page;
// without either it says so.
TEST_F(MainWindowDocuments, HelpOpensTheManualOrTheOwnPageOrSaysThereIsNone) {
  TempFolder folder;
  w->exe_dir = AnsiString(folder.path().string());
  seam::ShellOpened().clear();
  f->N54->Click();
  EXPECT_TRUE(seam::ShellOpened().empty());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.Pos("找不到帮助文件"), 0);

  std::filesystem::create_directories(folder.path() / "res");
  std::filesystem::copy_file(LAB_TEST_DATA "/../../res/help.html", folder.path() / "res" / "help.html");
  f->N54->Click();
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_TRUE(seam::ShellOpened().back().str().ends_with(folder.file("res/help.html").str()))
      << seam::ShellOpened().back().str();

  std::ofstream(folder.path() / "phyhelp.chm") << "manual";
  f->N54->Click();
  ASSERT_EQ(seam::ShellOpened().size(), 2u);
  EXPECT_TRUE(seam::ShellOpened().back().str().ends_with(folder.file("phyhelp.chm").str()))
      << seam::ShellOpened().back().str();
  EXPECT_EQ(boxes.Count(), 1);
}

// New asks about unsaved changes; Cancel keeps the experiment, No empties
// it, forgets its file and asks for the scale of the new one.
TEST_F(MainWindowDocuments, NewAsksThenEmptiesTheExperimentAndAsksItsScale) {
  tool(2);
  click(300, 200);
  w->file_name = "/tmp/charges.exp";
  boxes.Answer(IDCANCEL);
  {
    seam::ModalDriver scale([](TForm&) {});
    f->N2->Click();
    EXPECT_EQ(scale.Count(), 0);
  }
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "当前的实验已经修改,是否保存?");
  EXPECT_EQ(w->e_names[0], "点电荷1");

  boxes.Answer(IDNO);
  {
    seam::ModalDriver scale([](TForm& form) {
      auto* d = dynamic_cast<TForm3*>(&form);
      ASSERT_NE(d, nullptr);
      d->Edit1->Text = "20";
      d->BitBtn1Click(nullptr);
    });
    f->N2->Click();
    EXPECT_EQ(scale.Count(), 1);
  }
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_TRUE(w->e_names[0].IsEmpty());
  EXPECT_TRUE(w->file_name.IsEmpty());
  EXPECT_EQ(f->Caption, "Kestavon");
  EXPECT_DOUBLE_EQ(w->metres_per_pixel, 0.2);
  EXPECT_FALSE(f->documents().commands.modified());
  EXPECT_TRUE(f->CloseQuery());  // the empty experiment asks nothing
  EXPECT_EQ(boxes.Count(), 2);
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

TEST_F(MainWindowDocuments, ABackgroundPictureIsPlacedAsChosenAndABadOneChangesNothing) {
  TempFolder folder;
  const AnsiString good = folder.file("back.bmp"), bad = folder.file("bad.bmp");
  {
    TBitmap b;
    b.SetSize(8, 6);
    b.SaveToFile(good);
    FILE* f = std::fopen(bad.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  {
    seam::DialogResponder files;
    files.FileName(good);
    seam::ModalDriver choose([](TForm& form) {
      auto& d = dynamic_cast<TForm36&>(form);
      d.RadioButton3->Checked = true;  // "拉伸"
      d.ModalResult = mrOk;
    });
    f->N31Click(nullptr);
    EXPECT_EQ(choose.Count(), 1);
  }
  EXPECT_EQ(w->back_pic_file, good);
  EXPECT_EQ(w->back_pic_mode, 3);
  ASSERT_NE(w->back_pic_bitmap, nullptr);
  EXPECT_EQ(w->back_pic_bitmap->Width(), 8);
  {
    seam::DialogResponder files;
    files.FileName(bad);
    f->N31Click(nullptr);
  }
  EXPECT_EQ(w->back_pic_file, good);
  EXPECT_EQ(w->back_pic_mode, 3);
  EXPECT_EQ(w->back_pic_bitmap->Width(), 8);
  EXPECT_GE(boxes.Count() + static_cast<int>(seam::UnansweredMessages().size()), 1);  // the reason was shown
}

}  // namespace
}  // namespace mechsim
