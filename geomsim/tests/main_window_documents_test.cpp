// Documents as a teacher handles them from the main window: 另存为 onto a
// file that exists asks first, documents and the program itself under
// Chinese names with blanks, the questions and messages of opening, New
// during a run, and the canvas saved as a picture and printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

namespace geomsim {
namespace {

bool contains(const AnsiString& text, const AnsiString& part) {
  return text.str().find(part.str()) != std::string::npos;
}

class MainWindowDocumentsTest : public MainWindowFixture {
protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    folder = TempFolder() + "几何 课件 " + IntToStr(int(getpid())) + "/";
    ASSERT_TRUE(ForceDirectories(folder));
  }
  void TearDown() override {
    SetProgramFolder("");
    MainWindowFixture::TearDown();
    std::filesystem::remove_all(NativePath(folder));
  }
  TMenuItem* item(const char* name) { return menu_item(f->MainMenu1->Items, name); }
  int objects() const { return int(f->world->object_list.size()); }
  // The program started again with `command_line`, its window shown and
  // activated as at a user's start.
  void restart_with(const std::string& command_line) {
    f->Hide();
    Application->DestroyForms();
    ASSERT_TRUE(set_command_line(command_line.c_str()));
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ActivateWindow(f);
  }
  // A circle drawn with the circle tool: its centre, its point, the circle.
  void draw_circle() {
    f->ToolButtons[TOOL_CIRCLE]->Click();
    seam::MousePress(f->Image1, 150, 150, mbLeft);
    seam::MouseRelease(f->Image1, 200, 150, mbLeft);
    ASSERT_EQ(objects(), 8);
  }
  // 另存为 answered with `name`.
  void save_as(const AnsiString& name) {
    seam::DialogResponder dialogs;
    dialogs.FileName(name);
    open_and_choose(item("A1"));
  }
  AnsiString folder;
};

TEST_F(MainWindowDocumentsTest, SaveAsOntoAnExistingFileAsksAndNoLeavesItByteForByte) {
  draw_circle();
  const AnsiString existing = folder + "circum.jvq";
  const std::string before = "Tovalin2\r\nsome other document\r\n";
  WriteFileAtomically(existing, before);

  {
    // Typed without its extension: the question names the file with it.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    save_as(folder + "circum");
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(contains(boxes.Last().text, "circum.jvq")) << boxes.Last().text.str();
    EXPECT_TRUE(contains(boxes.Last().text, "已存在")) << boxes.Last().text.str();
    EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNO);
  }
  EXPECT_EQ(ReadFileBytes(existing), before);
  EXPECT_TRUE(f->world->document_modified) << "nothing was saved";
  EXPECT_TRUE(f->world->page_list.current_file_name.IsEmpty());

  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDYES);
    save_as(folder + "circum");
    EXPECT_EQ(boxes.Count(), 1);
  }
  EXPECT_NE(ReadFileBytes(existing), before);
  EXPECT_FALSE(f->world->document_modified);
  EXPECT_EQ(f->world->page_list.current_file_name, existing);

  // A name that does not exist yet is saved without a question; the next
  // 另存为 starts in the folder of the document.
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(folder + "second.jvq");
  open_and_choose(item("A1"));
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(FileExists(folder + "second.jvq"));
  dialogs.Cancel();
  open_and_choose(item("A1"));
  ASSERT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(dialogs.Requests()[1].initial_dir, folder);
}

TEST_F(MainWindowDocumentsTest, AChineseNameWithBlanksReopensFromTheMenuAndTheCommandLine) {
  draw_circle();
  const AnsiString path = folder + "圆 和 半径.jvq";
  save_as(path);
  ASSERT_TRUE(FileExists(path));

  open_and_choose(item("N1"));  // 新建
  ASSERT_EQ(objects(), 5);
  open_and_choose(f->RecentItems[0]);  // 重新打开 > the newest
  EXPECT_EQ(objects(), 8);
  EXPECT_EQ(f->world->page_list.current_file_name, path);
  EXPECT_TRUE(contains(f->Caption, path));

  // Started again with the document on the command line.
  ASSERT_NO_FATAL_FAILURE(restart_with(path.str()));
  EXPECT_EQ(objects(), 8);
  EXPECT_EQ(f->world->page_list.current_file_name, path);
}

// Started with a document named on the command line in double quotes, its
// name holding blanks and its extension in capitals: the document opens at
// the first activation of the window, and a later one leaves the page as the
// teacher has made it since.
TEST_F(MainWindowDocumentsTest, AQuotedDocumentInCapitalsOnTheCommandLineOpensOnce) {
  draw_circle();
  save_as(folder + "圆 和 半径.jvq");
  const AnsiString path = folder + "圆 和 半径.JVQ";
  std::filesystem::rename(NativePath(folder + "圆 和 半径.jvq"), NativePath(path));
  ASSERT_NO_FATAL_FAILURE(restart_with("\"" + path.str() + "\""));
  EXPECT_EQ(objects(), 8);
  EXPECT_EQ(f->world->page_list.current_file_name, path);
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MouseClick(f->Image1, 300, 300);
  ASSERT_EQ(objects(), 9);
  f->FormActivate(nullptr);  // back from another window
  EXPECT_EQ(objects(), 9);
}

// A name typed in the open dialog without ".jvq" opens that document, as the
// save dialog saved it under that name; typed whole it opens as well.
TEST_F(MainWindowDocumentsTest, OpeningANameTypedWithoutItsExtensionOpensTheDocument) {
  draw_circle();
  save_as(folder + "圆 和 半径");
  const AnsiString path = folder + "圆 和 半径.jvq";
  ASSERT_TRUE(FileExists(path));
  for (const AnsiString& typed : {folder + "圆 和 半径", path}) {
    SCOPED_TRACE(typed.str());
    open_and_choose(item("N1"));  // 新建
    ASSERT_EQ(objects(), 5);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(typed);
    open_and_choose(item("O1"));  // 打开
    EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().text.str() : "");
    EXPECT_EQ(objects(), 8);
    EXPECT_EQ(f->world->page_list.current_file_name, path);
  }
}

// A file manager or a memory stick may change the extension's case: the
// document opens all the same, with no message.
TEST_F(MainWindowDocumentsTest, ADocumentWhoseExtensionIsInMixedCaseOpensFromTheCommandLine) {
  draw_circle();
  save_as(folder + "圆.jvq");
  for (const char* name : {"圆.Jvq", "圆.jvQ"}) {
    SCOPED_TRACE(name);
    const AnsiString path = folder + name;
    std::filesystem::copy_file(NativePath(folder + "圆.jvq"), NativePath(path));
    seam::MessageBoxResponder boxes;
    ASSERT_NO_FATAL_FAILURE(restart_with(path.str()));
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(objects(), 8);
    EXPECT_EQ(f->world->page_list.current_file_name, path);
  }
}

TEST_F(MainWindowDocumentsTest, AProgramCopiedIntoAChineseFolderFindsWhatLiesBesideIt) {
  // The examples and the help page beside the program, copied with it.
  const AnsiString program = folder + "数学 实验室/";
  namespace fs = std::filesystem;
  ASSERT_TRUE(ForceDirectories(program));
  fs::copy(MapPath(ProgramFolder() + "例子"), NativePath(program + "例子"), fs::copy_options::recursive);
  fs::copy(MapPath(ProgramFolder() + "help"), NativePath(program + "help"), fs::copy_options::recursive);
  SetProgramFolder(program);

  seam::DialogResponder dialogs;
  dialogs.FileName(program + "例子/勾股定理.jvq");
  open_and_choose(item("O1"));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].initial_dir, program + "例子");
  EXPECT_GT(objects(), 5) << "the example opened";

  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  open_and_choose(item("H2"));
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_TRUE(contains(seam::ShellOpened()[0], program + "help/index.htm")) << seam::ShellOpened()[0].str();
}

TEST_F(MainWindowDocumentsTest, OpeningAsksWithTheWarningAndAGoneFileIsNamed) {
  draw_circle();
  const AnsiString path = folder + "gone.jvq";
  save_as(path);
  ASSERT_TRUE(FileExists(path));
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MouseClick(f->Image1, 300, 300);
  ASSERT_TRUE(f->world->document_modified);

  // Over unsaved work the open asks first; Cancel keeps the page.
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDCANCEL);
  seam::DialogResponder dialogs;
  open_and_choose(item("O1"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("打开文件前要保存当前的实验吗？"));
  EXPECT_EQ(boxes.Last().caption, AnsiString("警告"));
  EXPECT_EQ(boxes.Last().flags & 0xF0, MB_ICONEXCLAMATION);
  EXPECT_TRUE(dialogs.Requests().empty());
  EXPECT_EQ(objects(), 9);

  // A document of the recent list that was deleted: message 65 and the path.
  DeleteFile(path);
  boxes.Answer(IDNO);
  open_and_choose(f->RecentItems[0]);
  ASSERT_EQ(boxes.Count(), 3);
  EXPECT_TRUE(contains(boxes.Last().text, "该文件不存在，或者该文件不是Tovalin文件。"));
  EXPECT_TRUE(contains(boxes.Last().text, path));
  EXPECT_EQ(objects(), 9) << "the open page stays";
}

// Another laboratory's document (a circuit, an optics bench) or any other
// file given to this one: 打开 says the file is no document of this program
// and keeps the open page; on the command line, where a name without ".jvq"
// is tried as an input recording, it is told so too, not called an older
// recording, and nothing plays. A recording of another version is still
// refused as one.
TEST_F(MainWindowDocumentsTest, AnotherLaboratorysDocumentIsToldApartFromAnOlderRecording) {
  const AnsiString notes = folder + "notes.txt";
  const AnsiString old_recording = folder + "旧的录制.mdem";
  WriteFileAtomically(notes, "hello\r\n");
  WriteFileAtomically(old_recording, "Beta 0.12\r\n0\r\n0\r\n");
  const struct {
    AnsiString path;
    bool older_recording;
  } cases[] = {
      {AnsiString(LAB_TEST_DATA "/other_lab_circuit.ele"), false},
      {AnsiString(LAB_TEST_DATA "/other_lab_optics.exo"), false},
      {notes, false},
      {old_recording, true},
  };
  const AnsiString not_ours = "该文件不存在，或者该文件不是Tovalin文件。";
  const AnsiString older = "这个是低版本的录制文件";
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.str());
    ASSERT_NO_FATAL_FAILURE(restart_with(""));
    draw_circle();
    const AnsiString kept = folder + "圆" + IntToStr(++n) + ".jvq";
    save_as(kept);
    {
      seam::MessageBoxResponder boxes;
      seam::DialogResponder dialogs;
      dialogs.FileName(c.path);
      open_and_choose(item("O1"));  // 打开
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_TRUE(contains(boxes.Last().text, "所打开的文件不是Tovalin保存的文件，不能打开！"));
      EXPECT_TRUE(contains(boxes.Last().text, c.path));
      EXPECT_EQ(objects(), 8) << "the open page stays";
      EXPECT_EQ(f->world->page_list.current_file_name, kept);
      EXPECT_FALSE(f->world->document_modified);
    }
    seam::MessageBoxResponder boxes;
    ASSERT_NO_FATAL_FAILURE(restart_with(c.path.str()));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(contains(boxes.Last().text, older), c.older_recording) << boxes.Last().text.str();
    EXPECT_EQ(contains(boxes.Last().text, not_ours), !c.older_recording) << boxes.Last().text.str();
    EXPECT_TRUE(contains(boxes.Last().text, c.path));
    EXPECT_FALSE(f->input_playback->playing());
    EXPECT_EQ(objects(), 5) << "the blank page stays";
    EXPECT_FALSE(f->world->document_modified);
  }
}

// A message box shown while a point is dragged (an expression of a damaged
// document that names nothing known) takes the button's release: the canvas
// never sees it. The point has moved all the same, and 退出 asks about it;
// the next move, with no button held, ends the drag where it was, as one
// undo step, instead of the point following the pointer.
TEST_F(MainWindowDocumentsTest, ADragWhoseReleaseNeverCameAsksBeforeExitAndEndsAtTheNextMove) {
  draw_circle();
  save_as(folder + "拖动.jvq");
  ASSERT_FALSE(f->world->document_modified);
  Base_Transfer* centre = f->world->object_list[5];
  const Values before = centre->values;
  f->ToolButtons[TOOL_SELECT]->Click();
  seam::MousePress(f->Image1, 150, 150, mbLeft);
  seam::MouseMove(f->Image1, 170, 160, ssLeft);
  seam::MouseMove(f->Image1, 190, 170, ssLeft);
  const Values dragged = centre->values;
  ASSERT_NE(dragged, before);

  seam::MessageBoxResponder boxes;
  boxes.Answer(IDCANCEL);
  open_and_choose(item("X1"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("当前文档已经修改，是否保存？"));
  EXPECT_TRUE(f->Visible);

  seam::MouseMove(f->Image1, 300, 260);
  seam::MouseMove(f->Image1, 320, 280);
  EXPECT_EQ(f->world->object_list[5]->values, dragged);
  seam::MouseClick(f->SpeedButton4, 5, 5);  // 撤消
  EXPECT_EQ(f->world->object_list[5]->values, before);
}

TEST_F(MainWindowDocumentsTest, NewDuringARunEndsTheRunAndRestoresNothing) {
  draw_circle();
  RunPanel& run = *f->run_panel;
  run.SpeedButton21->Click();  // 运行
  ASSERT_EQ(f->world->run_mode, 1);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);  // the question about the unsaved circle
  open_and_choose(item("N1"));
  EXPECT_EQ(f->world->run_mode, 0);
  EXPECT_TRUE(run.SpeedButton21->Enabled);
  EXPECT_FALSE(run.SpeedButton20->Enabled);
  EXPECT_FALSE(run.SpeedButton15->Enabled);
  EXPECT_FALSE(run.Timer1->Enabled);

  // A point on the new page; undo and redo work, and 停止 is not there to
  // bring back the circle.
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MouseClick(f->Image1, 300, 300);
  EXPECT_EQ(objects(), 6);
  EXPECT_EQ(boxes.Count(), 1);
  seam::MouseClick(run.SpeedButton20, 5, 5);  // greyed: nothing happens
  EXPECT_EQ(objects(), 6);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
}

// 保存 during a run writes the page as it runs; 停止 then shows the page
// of before the run, which the file no longer holds: 新建 asks before
// throwing it away.
TEST_F(MainWindowDocumentsTest, AfterASaveDuringARunStopLeavesThePageUnsaved) {
  draw_circle();
  save_as(folder + "moving.jvq");
  ASSERT_FALSE(f->world->document_modified);
  const std::string before_run = ReadFileBytes(folder + "moving.jvq");
  RunPanel& run = *f->run_panel;
  run.SpeedButton21->Click();  // 运行
  seam::MouseClick(f->Image1, 5, 5);
  seam::MousePress(f->Image1, 150, 150);
  for (int x : {170, 190, 210}) seam::MouseMove(f->Image1, x, 150, ssLeft);
  seam::MouseRelease(f->Image1, 210, 150);
  open_and_choose(item("S1"));  // 保存
  const std::string saved = ReadFileBytes(folder + "moving.jvq");
  ASSERT_NE(saved, before_run) << "the circle's centre was dragged";
  run.SpeedButton20->Click();  // 停止
  ASSERT_EQ(f->world->run_mode, 0);
  EXPECT_EQ(ReadFileBytes(folder + "moving.jvq"), saved);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDCANCEL);
  open_and_choose(item("N1"));  // 新建
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("当前文档已经修改，是否保存？"));
  EXPECT_EQ(objects(), 8) << "the page of before the run stays";
}

TEST_F(MainWindowDocumentsTest, UndoWhileRunningIsRefusedWithItsOwnMessage) {
  draw_circle();
  f->run_panel->SpeedButton21->Click();
  seam::MessageBoxResponder boxes;
  seam::PressKey(f, 'Z', ssCtrl);
  seam::ProcessEvents();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("运行过程中不能执行撤消和重做操作！"));
  EXPECT_EQ(objects(), 8);
}

// Each undo step holds the page as it was at that step, the live page written
// into it, and a save after the steps writes the page shown.
TEST_F(MainWindowDocumentsTest, UndoStepsAndTheSavedFileHoldThePageShown) {
  draw_circle();
  TMenuItem* arrows = item("N104");  // 显示起始箭头, nothing selected: a step of the same page
  open_and_choose(arrows);
  f->ToolButtons[TOOL_CIRCLE]->Click();
  seam::MousePress(f->Image1, 300, 150, mbLeft);
  seam::MouseRelease(f->Image1, 340, 150, mbLeft);
  ASSERT_EQ(objects(), 11);
  const struct {
    TControl* button;  // 撤消 or 重做
    int objects;
  } steps[] = {{f->SpeedButton4, 8},  {f->SpeedButton4, 8},  {f->SpeedButton4, 5},
               {f->SpeedButton24, 8}, {f->SpeedButton24, 8}, {f->SpeedButton24, 11}};
  for (const auto& s : steps) {
    seam::MouseClick(s.button, 5, 5);
    EXPECT_EQ(objects(), s.objects);
  }
  seam::MouseClick(f->SpeedButton4, 5, 5);
  ASSERT_EQ(objects(), 8);
  save_as(folder + "步骤.jvq");
  open_and_choose(item("N1"));  // 新建
  ASSERT_EQ(objects(), 5);
  seam::DialogResponder dialogs;
  dialogs.FileName(folder + "步骤.jvq");
  open_and_choose(item("O1"));
  EXPECT_EQ(objects(), 8);
}

// 保存为图片 into a folder that is there writes the picture silently; into
// one that is not, it is said in Chinese with the path, and no file is left.
TEST_F(MainWindowDocumentsTest, APictureThatCannotBeWrittenIsSaidInChinese) {
  draw_circle();
  const struct {
    AnsiString chosen, written;
    bool refused;
  } cases[] = {
      {folder + "图", folder + "图.jpg", false},
      {folder + "没有的文件夹/图.bmp", folder + "没有的文件夹/图.bmp", true},
  };
  for (const auto& c : cases) {
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(c.chosen);
    open_and_choose(item("N5"));
    EXPECT_EQ(FileExists(c.written), !c.refused) << c.chosen.str();
    if (!c.refused) {
      EXPECT_EQ(boxes.Count(), 0) << c.chosen.str();
      continue;
    }
    ASSERT_EQ(boxes.Count(), 1) << c.chosen.str();
    EXPECT_EQ(boxes.Last().text, "文件无法写入：" + c.written);
  }
}

// 打印设置 asks for the printer; 打印 from the menu cancelled prints nothing;
// from the tool bar confirmed it prints the canvas, one page.
TEST_F(MainWindowDocumentsTest, PrintingTheCanvasFromTheMenuAndTheToolBar) {
  draw_circle();
  {
    seam::DialogResponder dialogs;
    dialogs.Confirm();
    open_and_choose(item("N10"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::PrinterSetup);
  }
  const AnsiString pdf = folder + "页.pdf";
  Printer()->SetOutputFile(pdf);
  {
    seam::DialogResponder dialogs;
    dialogs.Cancel();
    open_and_choose(item("N12"));
    EXPECT_EQ(dialogs.Requests().size(), 1u);
  }
  EXPECT_FALSE(FileExists(pdf));
  {
    seam::DialogResponder dialogs;
    dialogs.Confirm();
    seam::MouseClick(dynamic_cast<TControl*>(f->FindComponent("SpeedButton10")), 5, 5);
    EXPECT_EQ(dialogs.Requests().size(), 1u);
  }
  Printer()->SetOutputFile("");
  EXPECT_TRUE(FileExists(pdf));
}

}  // namespace
}  // namespace geomsim
