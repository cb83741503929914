// What the main window hands to people who do not run the laboratory: the
// packed executable, the courseware page and its document, and the printout,
// each from its menu command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/dialogs/courseware_page.h"
#include "lenssim/dialogs/net_info.h"
#include "lenssim/documents/courseware.h"
#include "lenssim/documents/exports.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"
#include "platform/win/keys.h"

namespace lenssim {
namespace {

namespace fs = std::filesystem;

using LessonExports = LensWindowTest;

std::string native(const AnsiString& path) { return NativePath(path); }

// 生成可执行文件 on a stub that can be started gives a copy that can be
// started, holding the experiment.
TEST_F(LessonExports, TheExecutableKeepsTheStubsModeAndHoldsTheExperiment) {
  const AnsiString folder = TempFolder() + "lenssim_stub_home\\";
  ForceDirectories(folder + "NewEXE");
  const AnsiString stub = folder + "NewEXE\\lenssim.pef";
  WriteFileAtomically(stub, std::string(4096, '\x7f'));
  fs::permissions(native(stub), fs::perms(0755));
  const AnsiString saved_folder = ::ProgramFolder();
  SetProgramFolder(folder);
  place_mirror(100, 100, 300, 140);
  const std::string content = DocumentContent(*f->world);
  const AnsiString exe = folder + "lesson.exe";
  DeleteFile(exe);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(exe);
    seam::ChooseMenuItem(f->FileExecutable);
  }
  SetProgramFolder(saved_folder);
  ASSERT_EQ(messages, std::vector<AnsiString>{"生成完成"});
  ASSERT_TRUE(FileExists(exe));
  const fs::perms mode = fs::status(native(exe)).permissions();
  EXPECT_NE(mode & fs::perms::owner_exec, fs::perms::none);
  EXPECT_EQ(mode, fs::perms(0755));
  // Started, the copy opens the experiment without a name.
  testing::Bench started;
  started.world.Page.FileName = "x";
  ASSERT_TRUE(ReadAppendedDocument(started.world, started.image.Canvas, exe));
  EXPECT_TRUE(started.world.Page.FileName.IsEmpty());
  EXPECT_EQ(DocumentContent(started.world), content);
}

// The packed lesson copied to another folder and started: the window opens
// with the experiment, unnamed and unchanged; F9 traces it and 保存 asks for
// a name.
TEST_F(LessonExports, ThePackedLessonStartedElsewhereShowsItsExperiment) {
  const AnsiString folder = TempFolder() + "lenssim_stub_home2\\";
  ForceDirectories(folder + "NewEXE");
  const AnsiString stub = folder + "NewEXE\\lenssim.pef";
  WriteFileAtomically(stub, std::string(4096, '\x7f'));
  fs::permissions(native(stub), fs::perms(0755));
  const AnsiString saved_folder = ::ProgramFolder();
  SetProgramFolder(folder);
  tool("平行光源")->Click();
  drag(100, 100, 200, 200);
  place_mirror(400, 450, 150, 450);
  const std::string content = DocumentContent(*f->world);
  const AnsiString exe = folder + "lesson.exe";
  DeleteFile(exe);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(exe);
    seam::ChooseMenuItem(f->FileExecutable);
  }
  SetProgramFolder(saved_folder);
  ASSERT_EQ(messages, std::vector<AnsiString>{"生成完成"});
  const AnsiString elsewhere = TempFolder() + "lenssim_lesson_copy\\";
  ForceDirectories(elsewhere);
  const AnsiString copy = elsewhere + "lesson.exe";
  fs::copy_file(native(exe), native(copy), fs::copy_options::overwrite_existing);
  EXPECT_NE(fs::status(native(copy)).permissions() & fs::perms::owner_exec, fs::perms::none);

  started_program = copy;
  restart("");
  started_program = "";
  EXPECT_EQ(scene_count(), 3);  // the axes, the beam, the mirror
  EXPECT_EQ(DocumentContent(*f->world), content);
  EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
  EXPECT_FALSE(f->Unsaved());
  seam::PressKey(f, VK_F9);
  EXPECT_TRUE(f->editor->RunMode);
  seam::DialogResponder dialogs;
  dialogs.Cancel();
  seam::ChooseMenuItem(f->FileSave);
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::Save);
  EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
}

// 生成网络课件, 确定 with the path the dialog offers: the page and its
// document are written and the document opens.
TEST_F(LessonExports, CoursewareWithTheOfferedPath) {
  const AnsiString home = TempFolder() + "lenssim_home";
  ForceDirectories(home);
  const char* saved = std::getenv("HOME");
  const std::string saved_home = saved ? saved : "";
  setenv("HOME", native(home).c_str(), 1);
  restart("");  // the dialog is made with the window
  place_mirror(100, 100, 300, 140);
  const std::string content = DocumentContent(*f->world);
  AnsiString offered;
  {
    seam::ModalDriver driver([&](TForm& form) {
      offered = f->NetInfo->FileName->Text;
      f->NetInfo->Edit1->Text = "平面镜";
      f->NetInfo->Button1->Click();
      if (form.ModalResult == mrNone) form.ModalResult = mrOk;
    });
    seam::ChooseMenuItem(f->FileCourseware);
  }
  if (saved) setenv("HOME", saved_home.c_str(), 1);
  else unsetenv("HOME");
  EXPECT_EQ(offered, home + "/test.htm");
  ASSERT_EQ(messages, std::vector<AnsiString>{"生成网络课件成功"});
  ASSERT_TRUE(FileExists(home + "/test.htm"));
  ASSERT_TRUE(FileExists(home + "/test.exo"));
  seam::ChooseMenuItem(f->FileNew);
  ASSERT_TRUE(f->OpenFile(home + "/test.exo"));
  EXPECT_EQ(DocumentContent(*f->world), content);
}

// The page holds the lines in their order, with the viewer this laboratory
// names and the screen's size less the margins.
TEST(CoursewarePage, TheWholePageLineByLine) {
  const CoursewareSettings s{"光学课件", "第一行\r\n第二行\r\n第三行", "教师", "c:\\kurs\\page"};
  const common::CoursewareViewer viewer{"ABC-123", "http://127.0.0.1/"};
  const std::string page = CoursewarePageText(s, "page.exo", 1280, 800, viewer).str();
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < page.size();) {
    const std::size_t end = page.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
    lines.push_back(page.substr(at, end - at));
    at = end + 2;
  }
  const std::vector<std::string> want = {
      "<HTML>",
      "<H1 align=center>光学课件</H1>",
      "<p>课件简介:",
      "第一行",
      "第二行",
      "第三行",
      "",
      "<P>",
      "<OBJECT",
      "  id=\"vorpgx\"",
      "    classid=\"clsid:ABC-123\"",
      "    width=1200",
      "    height=700",
      "    align=center",
      "    hspace=0",
      "    vspace=0",
      "></OBJECT>",
      "<script>",
      "    vorpgx.caption=location.href",
      "    vorpgx.filename=\"page.exo\"",
      "</script>",
      "<p>制作:",
      "教师",
      "<P>",
  };
  ASSERT_EQ(lines.size(), want.size() + 2);
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << "line " << i + 1;
  // One centred paragraph with one link, then the end.
  const std::string& link = lines[want.size()];
  EXPECT_NE(link.find("align=center"), std::string::npos) << link;
  EXPECT_EQ(link.find("<a "), link.rfind("<a ")) << link;
  EXPECT_NE(link.find("<a "), std::string::npos) << link;
  EXPECT_EQ(lines.back(), "</HTML>");
}

// 打印 into a PDF file: one page.
TEST_F(LessonExports, PrintingGoesToThePrinterTheDialogSetUp) {
  const AnsiString pdf = TempFolder() + "lenssim_print.pdf";
  DeleteFile(pdf);
  place_mirror(100, 100, 300, 140);
  Printer()->SetOutputFile(pdf);
  {
    seam::DialogResponder dialogs;
    dialogs.Confirm();
    seam::ChooseMenuItem(f->FilePrint);
  }
  Printer()->SetOutputFile("");
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].c_str());
  ASSERT_TRUE(FileExists(pdf));
  const std::string bytes = ReadFileBytes(pdf);
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
    pages += bytes.compare(at, 12, "/Type /Pages") != 0;
  EXPECT_EQ(pages, 1);
  const TRect r = PrintRectangle(2400, 800, 600);
  EXPECT_EQ(r, TRect(100, 100, 2300, 1750));
}

}  // namespace
}  // namespace lenssim
