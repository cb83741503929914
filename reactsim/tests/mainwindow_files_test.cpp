// Files as the user meets them: a save dialog asked for an existing file asks
// before it replaces it, and documents and the program itself live in folders
// with Chinese names and blanks.
#include <filesystem>
#include <string>

#include "platform/vcl/command_line.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

// A name as the file system and the shell spell it.
std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class MainWindowFiles : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    root =
        own_temp_path("reactsim_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The folder "化学 实验" (program text is GBK, the file system UTF-8).
    folder = AnsiString(root.string()) + "/化学 实验";
    ASSERT_TRUE(ForceDirectories(folder));
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    SetProgramFolder("");
    fs::remove_all(root);
  }
  fs::path root;
  AnsiString folder;
};

TEST_F(MainWindowFiles, ASaveDialogAsksBeforeItReplacesAFileAndNoLeavesTheFile) {
  struct Case {
    const char* item;  // the menu command
    const char* name;  // the existing file chosen in its dialog
  } cases[] = {
      {"Menu_save_as", "旧的 实验.cem"},
      {"Menu_save_to_picture", "旧的 图片.bmp"},
      {"N27", "旧的 程序.exe"},
  };
  place_flask(300, 300);
  const std::string old_bytes = "an older file that must stay as it was\r\n";
  for (const Case& c : cases) {
    const AnsiString path = folder + "/" + c.name;
    WriteFileAtomically(path, old_bytes);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    boxes.Answer(IDNO);
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->menu_named(c.item));
    ASSERT_EQ(boxes.Count(), 1) << c.item;
    EXPECT_NE(boxes.Last().text.Pos("已存在"), 0) << c.item;
    EXPECT_NE(boxes.Last().text.Pos("要替换它吗"), 0) << c.item;
    EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNO) << c.item;
    EXPECT_EQ(ReadFileBytes(path), old_bytes) << c.item;
    // The open experiment is unchanged: unnamed, still to be saved.
    EXPECT_TRUE(w->file_name.IsEmpty()) << c.item;
    EXPECT_EQ(w->document_modified, 1) << c.item;
    EXPECT_EQ(w->rq_count, 1) << c.item;
  }
  // Yes replaces the file with the experiment.
  const AnsiString path = folder + "/" + cases[0].name;
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  boxes.Answer(IDYES);
  dialogs.FileName(path);
  seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_NE(ReadFileBytes(path), old_bytes);
  EXPECT_EQ(w->file_name, path);
  EXPECT_EQ(w->document_modified, 0);
  // A new name is not asked about.
  boxes.Clear();
  dialogs.FileName(folder + "/新的.cem");
  seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(FileExists(folder + "/新的.cem"));
}

// 保存 by its key, its menu item and its tool button: a new experiment asks
// for its name once (a cancelled dialog writes nothing and keeps it to be
// saved), then each save writes the present bench there without asking.
TEST_F(MainWindowFiles, SaveAsksANewExperimentForItsNameOnceThenWritesThere) {
  place_flask(300, 300);
  const AnsiString path = folder + "/第一个.cem";
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.Cancel();
  seam::PressKey(f, 'S', ssCtrl);
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::Save);
  EXPECT_TRUE(w->file_name.IsEmpty());
  EXPECT_EQ(w->document_modified, 1);
  dialogs.FileName(path);
  seam::PressKey(f, 'S', ssCtrl);
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(w->file_name, path);
  EXPECT_EQ(w->document_modified, 0);
  const std::string one = ReadFileBytes(path);
  EXPECT_FALSE(one.empty());
  place_flask(500, 300);
  ASSERT_EQ(w->document_modified, 1);
  seam::ChooseMenuItem(f->menu_named("Menu_save"));
  EXPECT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(w->document_modified, 0);
  const std::string two = ReadFileBytes(path);
  EXPECT_NE(two, one);
  place_flask(700, 300);
  seam::MouseClick(f->SpeedButton_save, 5, 5);
  EXPECT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_NE(ReadFileBytes(path), two);
  EXPECT_EQ(boxes.Count(), 0);
  // What was written opens again as it was.
  seam::ChooseMenuItem(f->menu_named("Menu_new"));
  ASSERT_EQ(w->rq_count, 0);
  dialogs.FileName(path);
  seam::ChooseMenuItem(f->menu_named("Menu_open"));
  EXPECT_EQ(w->rq_count, 3);
}

TEST_F(MainWindowFiles, AChineseNameInAChineseFolderReopensFromTheMenuAndTheCommandLine) {
  place_flask(300, 300);
  place_flask(500, 300);
  const AnsiString path = folder + "/锌和 盐酸.cem";
  {
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
    EXPECT_EQ(boxes.Count(), 0);
  }
  // On the disk under its Chinese name (UTF-8), not under GBK bytes.
  ASSERT_TRUE(fs::exists(root / utf8(u8"化学 实验") / utf8(u8"锌和 盐酸.cem")));
  {
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    ASSERT_EQ(w->rq_count, 0);
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->menu_named("Menu_open"));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(w->rq_count, 2);
    EXPECT_EQ(w->file_name, path);
  }
  // The shell gives the program the UTF-8 name, relative to where it starts.
  const AnsiString here = GetCurrentDir();
  ASSERT_TRUE(SetCurrentDir(folder));
  const std::string typed = utf8(u8"锌和 盐酸.cem");
  restart(AnsiString(CommandLinePath(typed)));
  SetCurrentDir(here);
  EXPECT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->file_name, path);
  EXPECT_EQ(w->document_modified, 0);
}

TEST_F(MainWindowFiles, TheProgramInAChineseFolderFindsEverythingBesideIt) {
  // The program's folder copied to "化学 实验/程序 文件", as a teacher copies it.
  const AnsiString program = folder + "/程序 文件";
  const fs::path from = REACTSIM_PROGRAM_DIR;
  const fs::path to = NativePath(program);
  fs::create_directories(to);
  for (const char* sub : {"res", "help", "sound"}) fs::copy(from / sub, to / sub, fs::copy_options::recursive);
  SetProgramFolder(program);
  seam::MessageBoxResponder boxes;
  restart("");
  EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().text.c_str() : "");
  EXPECT_EQ(w->program_folder, program);
  EXPECT_GT(w->yp_count, 0);
  EXPECT_GT(w->fcs_count, 0);
  // A part gets its picture from the copied folder.
  place_flask(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_TRUE(w->bitmap[static_cast<std::size_t>(BMP_RQ_WORK)]);
  EXPECT_EQ(boxes.Count(), 0);
  // The databases really are read from there: without them start-up says so.
  fs::remove(to / "res" / "allyp.txt");
  restart("");
  ASSERT_GE(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.Pos("allyp.txt"), 0);
  EXPECT_EQ(w->yp_count, 0);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowFiles, ADamagedDocumentIsRefusedInChineseAndTheBenchStays) {
  place_flask(300, 300);
  const AnsiString good = folder + "/好的.cem";
  {
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(good);
    seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  }
  const std::string text = ReadFileBytes(good);
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"cut.cem", text.substr(0, text.size() / 2), "文本提前结束"},
      {"other.cem", "not an experiment\r\n", "不能打开这个版本的文件"},
  };
  for (const Case& c : cases) {
    const AnsiString path = folder + "/" + c.name;
    WriteFileAtomically(path, c.bytes);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->menu_named("Menu_open"));
    ASSERT_EQ(boxes.Count(), 1) << c.name;
    const std::string said = boxes.Last().text.str();
    EXPECT_NE(said.find(AnsiString(c.says).str()), std::string::npos) << c.name;
    for (const char* english : {"the ", "not ", "before"}) EXPECT_EQ(said.find(english), std::string::npos) << said;
    EXPECT_EQ(w->rq_count, 1) << c.name;
    EXPECT_EQ(w->file_name, good) << c.name;
  }
}

}  // namespace
}  // namespace reactsim::test
