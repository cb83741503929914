// The main window's documents as the user reaches them: Chinese file and
// folder names, the question before a file is replaced, undo that keeps the
// question on closing, the document's light and the packed viewer.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "molecule/documents/mzd_document.h"
#include "molecule/documents/packing.h"
#include "molecule/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"

namespace molecule::test {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void put(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// A copy of the program's folder under a Chinese name with a blank: the
// examples beside it, and the program folder pointed there while it lives.
struct ProgramCopy {
  fs::path native;  // UTF-8, as on the disk
  AnsiString gbk;   // as the program names it
  explicit ProgramCopy(const char* tag) {
    // The literals are GBK, as the program's texts; the disk's names UTF-8.
    native =
        fs::temp_directory_path() / (GbkToUtf8(AnsiString("mol-化学 软件-") + tag) + "-" + std::to_string(::getpid()));
    fs::remove_all(native);
    fs::create_directories(native / "res");
    gbk = Utf8ToGbk(native.string());
    fs::copy(fs::path(LAB_RES_DIR) / "3d example", native / "res" / "3d example", fs::copy_options::recursive);
    SetProgramFolder(gbk);
  }
  ~ProgramCopy() {
    SetProgramFolder("");
    std::error_code ec;
    fs::remove_all(native, ec);
  }
  // A program path beside the program, in GBK.
  AnsiString at(const char* gbk_relative) const { return gbk + "/" + gbk_relative; }
  fs::path on_disk(const char* gbk_relative) const { return fs::path(NativePath(at(gbk_relative))); }
};

// The main window as the program makes it, sized so that clicks land.
std::unique_ptr<TForm1> main_window() {
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->View->Align = alNone;
  w->View->SetBounds(0, 0, 400, 300);
  w->fit_view();
  w->context_reported = true;  // a missing GL context is told elsewhere
  return w;
}

TMenuItem* menu(TForm1& w, const char* name) {
  auto* item = dynamic_cast<TMenuItem*>(w.FindComponent(name));
  EXPECT_NE(item, nullptr) << name;
  return item;
}

void idle(TForm1& w) {
  bool done = true;
  w.RedrawPending = true;
  w.AppIdle(nullptr, done);
}

// CH4, then a click in the middle of the view: one methane.
void place_methane(TForm1& w) {
  seam::MouseClick(w.SpeedButton2, 5, 5);
  seam::MouseClick(w.View, 200, 150);
}

int molecules(const TForm1& w) { return w.world->MoleculeCount; }

TEST(MainWindowFiles, ChineseNamesInAChineseFolderOpenFromTheMenuAndTheCommandLine) {
  ProgramCopy folder("names");
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  EXPECT_EQ(w->ProgramFolder.str(), (folder.gbk + "/").str());

  // The edits write their undo steps beside the program: no message, and
  // 撤消 takes the second methane back.
  place_methane(*w);
  seam::MouseClick(w->SpeedButton2, 5, 5);
  seam::MouseClick(w->View, 100, 100);
  ASSERT_EQ(molecules(*w), 2);
  idle(*w);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
  EXPECT_TRUE(fs::exists(fs::path(NativePath(w->snapshots->PathOf(2)))));
  ASSERT_TRUE(w->N109->Enabled);
  seam::ChooseMenuItem(w->N109);
  ASSERT_EQ(molecules(*w), 1);

  // Saved under a Chinese name...
  const AnsiString doc = folder.at("乙醇.mzd");
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(doc);
    seam::ChooseMenuItem(menu(*w, "N5"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
  }
  ASSERT_TRUE(fs::exists(folder.on_disk("乙醇.mzd")));
  EXPECT_EQ(w->DocumentPath.str(), doc.str());
  EXPECT_NE(std::string(AnsiString(w->Caption).c_str()).find("乙醇.mzd"), std::string::npos);

  // ...opens again from the menu after 新建,
  seam::ChooseMenuItem(menu(*w, "N2"));
  ASSERT_EQ(molecules(*w), 0);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(doc);
    seam::ChooseMenuItem(menu(*w, "N3"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    // The examples beside the program are where the dialog starts.
    EXPECT_EQ(dialogs.Requests()[0].initial_dir.str(), folder.at("res/3d example").str());
    EXPECT_TRUE(fs::is_directory(NativePath(dialogs.Requests()[0].initial_dir)));
  }
  EXPECT_EQ(molecules(*w), 1);
  EXPECT_EQ(w->DocumentPath.str(), doc.str());

  // ...and from the command line of a new start.
  w.reset();
  ASSERT_TRUE(set_command_line(doc.c_str()));
  auto again = main_window();
  again->FormShow(nullptr);
  EXPECT_EQ(molecules(*again), 1);
  EXPECT_EQ(again->DocumentPath.str(), doc.str());

  // An example beside the program opens too.
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("res/3d example/benzene.mzd"));
    seam::ChooseMenuItem(menu(*again, "N3"));
  }
  EXPECT_EQ(molecules(*again), 1);
  EXPECT_EQ(again->world->Molecules[0].RowCount, 6);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
}

TEST(MainWindowFiles, EveryExportAsksBeforeReplacingAFile) {
  ProgramCopy folder("replace");
  const struct {
    const char* item;
    const char* file;
  } cases[] = {{"N5", "旧文档.mzd"}, {"N6", "旧图片.bmp"}, {"VRML1", "旧网页.wrl"}, {"C1", "旧程序.exe"}};
  for (const auto& c : cases) {
    auto w = main_window();
    place_methane(*w);
    const std::string before = "the user's own file";
    put(folder.on_disk(c.file), before);
    const int changes = w->ChangeCount;
    const std::string rows = document_text(*w->world, w->settings, w->scene, w->structures);
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at(c.file));
    seam::ChooseMenuItem(menu(*w, c.item));
    ASSERT_EQ(boxes.Count(), 1) << c.item;
    EXPECT_NE(std::string(boxes.Last().text.c_str()).find("已经存在"), std::string::npos) << c.item;
    EXPECT_EQ(boxes.Last().flags & MB_YESNO, MB_YESNO) << c.item;
    EXPECT_EQ(bytes_of(folder.on_disk(c.file)), before) << c.item;
    EXPECT_TRUE(w->DocumentPath.IsEmpty()) << c.item;
    EXPECT_EQ(w->ChangeCount, changes) << c.item;
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), rows) << c.item;
  }
  // Yes replaces the document.
  auto w = main_window();
  place_methane(*w);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDYES);
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("旧文档.mzd"));
  seam::ChooseMenuItem(menu(*w, "N5"));
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(bytes_of(folder.on_disk("旧文档.mzd")), document_text(*w->world, w->settings, w->scene, w->structures));
  EXPECT_EQ(w->ChangeCount, 0);
}

TEST(MainWindowFiles, SaveAsStartsInTheProgramsOwnFolderAndANewFileAsksNothing) {
  ProgramCopy folder("saveas");
  auto w = main_window();
  place_methane(*w);
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("3dmode/甲烷.mzd"));
  seam::ChooseMenuItem(menu(*w, "N5"));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].initial_dir.str(), folder.at("3dmode").str());
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(fs::exists(folder.on_disk("3dmode/甲烷.mzd")));
}

}  // namespace
}  // namespace molecule::test
