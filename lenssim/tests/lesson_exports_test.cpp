// What the main window hands to people who do not run the laboratory: the
// packed executable, the courseware page and its document, and the printout,
// each from its menu command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "common/dialogs/courseware_page.h"
#include "lenssim/dialogs/net_info.h"
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/courseware.h"
#include "lenssim/documents/exports.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/lang/translate.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/picture.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/printer_setup.h"
#include "platform/win/keys.h"

namespace lenssim {
namespace {

namespace fs = std::filesystem;

class LessonExports : public LensWindowTest {
protected:
  // 生成可执行文件 through the menu, answered with `exe` (made anew).
  void make_executable(const AnsiString& exe) {
    DeleteFile(exe);
    seam::DialogResponder dialogs;
    dialogs.FileName(exe);
    seam::ChooseMenuItem(f->FileExecutable);
  }
};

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
  make_executable(exe);
  SetProgramFolder(saved_folder);
  ASSERT_EQ(messages(), std::vector<AnsiString>{"生成完成"});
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

// An installation nobody may write into: the lesson packed from its
// read-only stub can still be started, and its owner can pack it again over
// the same name.
TEST_F(LessonExports, ALessonPackedFromAReadOnlyInstallationCanBePackedAgain) {
  const AnsiString folder = TempFolder() + "lenssim_stub_readonly\\";
  ForceDirectories(folder + "NewEXE");
  const AnsiString stub = folder + "NewEXE\\lenssim.pef";
  fs::remove(native(stub));
  WriteFileAtomically(stub, std::string(4096, '\x7f'));
  fs::permissions(native(stub), fs::perms(0555));
  const AnsiString saved_folder = ::ProgramFolder();
  SetProgramFolder(folder);
  place_mirror(100, 100, 300, 140);
  const AnsiString exe = TempFolder() + "lenssim_readonly_lesson.exe";
  make_executable(exe);
  place_mirror(100, 300, 300, 340);
  const std::string content = DocumentContent(*f->world);
  seam::DialogResponder dialogs;
  dialogs.FileName(exe);
  boxes.Answer(IDYES);  // 替换 the lesson packed before
  seam::ChooseMenuItem(f->FileExecutable);
  SetProgramFolder(saved_folder);
  fs::permissions(native(stub), fs::perms(0755));
  EXPECT_EQ(messages(), (std::vector<AnsiString>{"生成完成", "生成完成"}));
  EXPECT_EQ(fs::status(native(exe)).permissions(), fs::perms(0755));
  testing::Bench started;
  ASSERT_TRUE(ReadAppendedDocument(started.world, started.image.Canvas, exe));
  EXPECT_EQ(DocumentContent(started.world), content);
}

// A lesson that cannot be written says why, as a failed save does, and
// leaves nothing behind.
TEST_F(LessonExports, ALessonThatCannotBeWrittenSaysWhy) {
  const AnsiString folder = TempFolder() + "lenssim_stub_unwritten\\";
  ForceDirectories(folder + "NewEXE");
  WriteFileAtomically(folder + "NewEXE\\lenssim.pef", std::string(4096, '\x7f'));
  ForceDirectories(folder + "a folder.exe");
  const AnsiString saved_folder = ::ProgramFolder();
  SetProgramFolder(folder);
  place_mirror(100, 100, 300, 140);
  const struct {
    AnsiString target, reason;
  } cases[] = {
      {folder + "none\\lesson.exe", "保存失败。文件夹“" + folder + "none”不存在。"},
      {folder + "a folder.exe", "保存失败。“" + folder + "a folder.exe”是一个文件夹，请另取一个文件名。"},
  };
  for (const auto& c : cases) {
    boxes.Clear();
    seam::DialogResponder dialogs;
    dialogs.FileName(c.target);
    seam::ChooseMenuItem(f->FileExecutable);
    EXPECT_EQ(messages(), std::vector<AnsiString>{"不能生成EXE\n" + c.target + "\n" + c.reason}) << c.target.c_str();
  }
  SetProgramFolder(saved_folder);
  EXPECT_TRUE(DirectoryExists(folder + "a folder.exe"));
  EXPECT_FALSE(DirectoryExists(folder + "none"));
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
  make_executable(exe);
  SetProgramFolder(saved_folder);
  ASSERT_EQ(messages(), std::vector<AnsiString>{"生成完成"});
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

// A page set to show its axes shows them when the packed lesson starts, as
// when its document is opened.
TEST_F(LessonExports, ThePackedLessonShowsTheAxesItsPageShows) {
  const AnsiString folder = TempFolder() + "lenssim_stub_axes\\";
  ForceDirectories(folder + "NewEXE");
  WriteFileAtomically(folder + "NewEXE\\lenssim.pef", std::string(4096, '\x7f'));
  const AnsiString saved_folder = ::ProgramFolder();
  SetProgramFolder(folder);
  place_mirror(100, 100, 300, 140);
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow(Translate(102, "是否显示坐标轴")), Translate(55, "是")));
    f->properties().OkButton()->Click();
  });
  seam::MouseClick(image(), 600, 600);  // nothing selected: the page's properties
  seam::ChooseMenuItem(f->EditProperties);
  ASSERT_TRUE(f->world->SceneList.Head()->Object->Visible);
  const AnsiString exe = folder + "lesson.exe";
  make_executable(exe);
  SetProgramFolder(saved_folder);
  ASSERT_EQ(messages(), std::vector<AnsiString>{"生成完成"});

  started_program = exe;
  restart("");
  started_program = "";
  ASSERT_EQ(scene_count(), 2);
  EXPECT_EQ(f->world->Page.ShowAxes, 1);
  EXPECT_TRUE(f->world->SceneList.Head()->Object->Visible) << "the axes";
}

// A packed lesson damaged after it was made (bytes changed in its experiment,
// bytes lost from it) starts with the bare page and says in Chinese that its
// experiment cannot be opened; one whose trailer is gone is a program like
// any other and starts without a word.
TEST_F(LessonExports, ADamagedPackedLessonSaysSoWhenStarted) {
  const AnsiString folder = TempFolder() + "lenssim_stub_damaged\\";
  ForceDirectories(folder + "NewEXE");
  WriteFileAtomically(folder + "NewEXE\\lenssim.pef", std::string(4096, '\x7f'));
  const AnsiString saved_folder = ::ProgramFolder();
  SetProgramFolder(folder);
  place_mirror(100, 100, 300, 140);
  place_mirror(100, 300, 300, 340);
  const AnsiString exe = folder + "lesson.exe";
  make_executable(exe);
  SetProgramFolder(saved_folder);
  ASSERT_EQ(messages(), std::vector<AnsiString>{"生成完成"});
  const std::string whole = ReadFileBytes(exe);
  const std::size_t document = 4096;
  std::string changed = whole, shortened = whole;
  for (std::size_t i = document + 300; i < document + 320; ++i) changed[i] = char(changed[i] ^ 0x5a);
  shortened.erase(document + 300, 10);
  const struct {
    const char* name;
    std::string bytes;
    bool told;
  } cases[] = {{"changed", changed, true},
               {"shortened", shortened, true},
               {"no trailer", whole.substr(0, whole.size() - 1), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnsiString copy = folder + "damaged.exe";
    WriteFileAtomically(copy, c.bytes);
    started_program = copy;
    restart("");
    started_program = "";
    if (c.told) {
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text.Pos(Translate(9, "文件格已经损,不能打开.")), 1) << boxes.Last().text.c_str();
    } else {
      EXPECT_EQ(boxes.Count(), 0);
    }
    EXPECT_EQ(scene_count(), 1);  // the bare page's axes
    EXPECT_FALSE(f->Unsaved());
    EXPECT_EQ(ReadFileBytes(copy), c.bytes);
  }
}

// The packed lesson made from the program itself, copied to another folder
// and started there as its own process: its window shows the experiment.
// What differs between its picture and the picture of the bare program
// started the same way is the beam and the mirror, placed as the document
// has them, at the scene's place in the window.
TEST_F(LessonExports, TheRealPackedProgramStartedElsewhereShowsTheExperiment) {
  const AnsiString folder = TempFolder() + "lenssim_real_stub\\";
  ForceDirectories(folder + "NewEXE");
  const AnsiString stub = folder + "NewEXE\\lenssim.pef";
  fs::copy_file(LENSSIM_PROGRAM, native(stub), fs::copy_options::overwrite_existing);
  fs::permissions(native(stub), fs::perms(0755));
  const AnsiString saved_folder = ::ProgramFolder();
  SetProgramFolder(folder);
  tool("平行光源")->Click();
  drag(100, 100, 200, 200);
  place_mirror(400, 450, 150, 450);
  const AnsiString exe = folder + "lesson.exe";
  make_executable(exe);
  SetProgramFolder(saved_folder);
  ASSERT_EQ(messages(), std::vector<AnsiString>{"生成完成"});
  ASSERT_NE(fs::status(native(exe)).permissions() & fs::perms::owner_exec, fs::perms::none);
  const TPoint at = image()->ClientToScreen(TPoint(0, 0)), window = f->ClientToScreen(TPoint(0, 0));
  const TPoint scene(at.x - window.x, at.y - window.y);

  // Each program alone in a folder of its own, started from there.
  auto started = [&](const std::string& program, const char* name) {
    const fs::path place = fs::path(native(TempFolder())) / (std::string("lenssim_started_") + name);
    fs::remove_all(place);
    fs::create_directories(place);
    const fs::path copy = place / "lesson.exe";
    fs::copy_file(program, copy);
    const fs::path picture = place / "shown.png";
    const std::string cmd = "cd '" + place.string() + "' && LAB_WINDOW_PICTURE='" + picture.string() +
                            "' LAB_WINDOW_PICTURE_MS=4500 timeout 120 ./lesson.exe > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto shown = std::make_unique<TBitmap>();
    if (fs::exists(picture)) LoadPictureFile(picture.string().c_str(), shown.get());
    return shown;
  };
  const auto lesson = started(native(exe), "lesson");
  const auto bare = started(LENSSIM_PROGRAM, "bare");
  ASSERT_GT(lesson->Width(), 0) << "the lesson came up and ended";
  ASSERT_EQ(lesson->Width(), bare->Width());
  ASSERT_EQ(lesson->Height(), bare->Height());
  TRect changed(lesson->Width(), lesson->Height(), -1, -1);
  for (int y = 0; y < lesson->Height(); ++y)
    for (int x = 0; x < lesson->Width(); ++x)
      if (lesson->Canvas->Pixel(x, y) != bare->Canvas->Pixel(x, y)) {
        changed.Left = std::min<int>(changed.Left, x);
        changed.Top = std::min<int>(changed.Top, y);
        changed.Right = std::max<int>(changed.Right, x + 1);
        changed.Bottom = std::max<int>(changed.Bottom, y + 1);
      }
  ASSERT_LT(changed.Left, changed.Right) << "the lesson's window shows what the bare program shows";
  // The scene's corner on the screen: where this window (made by the same
  // program on the same screen) has its scene, within a window the
  // picture shows at the window's place.
  const TPoint o(f->Left + scene.x, f->Top + scene.y);
  EXPECT_NEAR(changed.Left, o.x + 100, 3) << "the beam starts where it was drawn";
  EXPECT_NEAR(changed.Top, o.y + 100, 3);
  EXPECT_NEAR(changed.Right, o.x + 400, 12) << "the mirror ends where it was drawn, its hatching beyond";
  EXPECT_NEAR(changed.Bottom, o.y + 450, 12);
  // The beam's arrow half way along, and the mirror's face its whole length.
  const int y_mirror = o.y + 450;
  int on_mirror = 0;
  for (int x = o.x + 152; x < o.x + 398; ++x) {
    bool drawn = false;
    for (int y = y_mirror - 1; y <= y_mirror + 1; ++y)
      drawn = drawn || lesson->Canvas->Pixel(x, y) != bare->Canvas->Pixel(x, y);
    on_mirror += drawn;
  }
  EXPECT_EQ(on_mirror, 246) << "the mirror lies at y = " << y_mirror << " of the picture";
  int on_beam = 0;
  for (int d = -1; d <= 1; ++d)
    on_beam += lesson->Canvas->Pixel(o.x + 150, o.y + 150 + d) != bare->Canvas->Pixel(o.x + 150, o.y + 150 + d);
  EXPECT_GT(on_beam, 0);
  // The bare program's scene is empty where the lesson's experiment lies.
  EXPECT_EQ(bare->Canvas->Pixel(o.x + 275, y_mirror), bare->Canvas->Pixel(o.x + 275, o.y + 300));
}

// 生成网络课件, 确定 with the path the dialog offers: the page and its
// document are written and the document opens.
TEST_F(LessonExports, CoursewareWithTheOfferedPath) {
  const AnsiString home = TempFolder() + "lenssim_home";
  ForceDirectories(home);
  const char* saved = std::getenv("HOME");
  const std::string saved_home = saved ? saved : "";
  setenv("HOME", native(home).c_str(), 1);
  restart("");  // a fresh window, whose dialog is made when first opened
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
  ASSERT_EQ(messages(), std::vector<AnsiString>{"生成网络课件成功"});
  ASSERT_TRUE(FileExists(home + "/test.htm"));
  ASSERT_TRUE(FileExists(home + "/test.exo"));
  new_page();
  ASSERT_TRUE(f->OpenFile(home + "/test.exo"));
  EXPECT_EQ(DocumentContent(*f->world), content);
}

// 生成网络课件 whose page cannot be written (a folder holds its name): the
// message names the page, and its document is not left behind, nor is one
// that was there before changed (replaced with the user's agreement).
TEST_F(LessonExports, APageThatCannotBeWrittenLeavesNoCoursewareHalfMade) {
  const AnsiString folder = TempFolder() + "lenssim_page_refused\\";
  const AnsiString page = folder + "课件.htm", document = folder + "课件.exo";
  place_mirror(100, 100, 300, 140);
  for (const bool document_there : {false, true}) {
    SCOPED_TRACE(document_there ? "a document there before" : "no document before");
    fs::remove_all(native(folder));
    ForceDirectories(page);  // the page's name is a folder's
    if (document_there) WriteFileAtomically(document, "earlier lesson");
    boxes.Clear();
    boxes.Answer(IDYES);  // replace the document that is there
    {
      seam::ModalDriver driver([&](TForm& form) {
        f->NetInfo->FileName->Text = page;  // as the "..." button leaves it
        f->NetInfo->Button1->Click();
        if (form.ModalResult == mrNone) form.ModalResult = mrOk;
      });
      seam::ChooseMenuItem(f->FileCourseware);
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].Pos("不能写入文件: " + page), 1);
    EXPECT_EQ(FileExists(document), document_there);
    if (document_there) { EXPECT_EQ(ReadFileBytes(document), "earlier lesson"); }
  }
  fs::remove_all(native(folder));
}

// The "..." of the courseware settings opens at the page's path; a page
// that exists is replaced only after 是, and 否 leaves the path as it was.
TEST_F(LessonExports, ThePagesDialogOpensAtThePathAndAsksBeforeAnExistingPage) {
  const AnsiString folder = TempFolder() + "lenssim_page_dialog\\";
  ForceDirectories(folder);
  const AnsiString page = folder + "课件.htm", existing = folder + "网站.htm";
  WriteFileAtomically(existing, "a web site's page");
  const struct {
    int answer;
    AnsiString path;
  } cases[] = {{IDNO, page}, {IDYES, existing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer == IDYES ? "是" : "否");
    seam::DialogResponder dialogs;
    boxes.Clear();
    dialogs.FileName(page).FileName(existing);
    boxes.Answer(c.answer);
    AnsiString chosen;
    seam::ModalDriver driver([&](TForm& form) {
      seam::MouseClick(f->NetInfo->Button3, 5, 5);
      seam::MouseClick(f->NetInfo->Button3, 5, 5);
      chosen = f->NetInfo->FileName->Text;
      f->NetInfo->Button2->Click();
      if (form.ModalResult == mrNone) form.ModalResult = mrCancel;
    });
    seam::ChooseMenuItem(f->FileCourseware);
    ASSERT_EQ(dialogs.Requests().size(), 2u);
    EXPECT_EQ(dialogs.Requests()[1].file_name, page) << "the second opens at the page the first chose";
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(chosen, c.path);
  }
  EXPECT_EQ(ReadFileBytes(existing), "a web site's page");
  fs::remove_all(native(folder));
}

// The courseware settings left from the keyboard: Enter does what 确定 does
// with the title just typed, Esc what 取消 does.
TEST_F(LessonExports, CoursewareSettingsLeftByEnterOrEsc) {
  const AnsiString folder = TempFolder() + "lenssim_keys_course\\";
  ForceDirectories(folder);
  place_mirror(100, 100, 300, 140);
  const struct {
    unsigned short key;
    bool written;
  } cases[] = {{VK_ESCAPE, false}, {VK_RETURN, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key == VK_RETURN ? "Enter" : "Esc");
    const AnsiString page = folder + "lesson.htm";
    DeleteFile(page);
    boxes.Clear();
    bool closed = false;
    {
      seam::ModalDriver driver([&](TForm& form) {
        f->NetInfo->FileName->Text = page;  // as the "..." button leaves it
        f->NetInfo->Edit1->SetFocus();
        f->NetInfo->Edit1->Text = "";
        seam::TypeText(f->NetInfo->Edit1, "Lens lesson");
        seam::PressKeyWhereFocused(&form, c.key);
        closed = form.ModalResult != mrNone;
      });
      seam::ChooseMenuItem(f->FileCourseware);
    }
    EXPECT_TRUE(closed) << "the key leaves the dialog";
    EXPECT_EQ(FileExists(page), c.written);
    if (c.written) {
      ASSERT_EQ(messages(), std::vector<AnsiString>{"生成网络课件成功"});
      std::ifstream in(native(page), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_NE(text.find("<H1 align=center>Lens lesson</H1>"), std::string::npos);
    } else {
      EXPECT_TRUE(messages().empty());
    }
  }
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
  EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0].c_str());
  ASSERT_TRUE(FileExists(pdf));
  const std::string bytes = ReadFileBytes(pdf);
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
    pages += bytes.compare(at, 12, "/Type /Pages") != 0;
  EXPECT_EQ(pages, 1);
  const TRect r = PrintRectangle(2400, 3400, 800, 600);
  EXPECT_EQ(r, TRect(100, 100, 2300, 1750));
}

// 打印设置 chooses the paper's side and the PDF file the next 打印 writes
// its one page to; a set-up left with 取消 keeps that choice.
TEST_F(LessonExports, ThePrinterSetUpIsWhatTheNextPrintUses) {
  struct RestorePrinter {
    ~RestorePrinter() {
      Printer()->SetOutputFile("");
      Printer()->SetOrientation(poPortrait);
    }
  } restore;
  const AnsiString pdf = TempFolder() + "光学 打印.pdf";
  DeleteFile(pdf);
  place_mirror(100, 100, 300, 140);
  seam::ModalDriver setup([&](TForm& form) {
    auto& s = dynamic_cast<TPrinterSetupForm&>(form);
    s.LandscapeButton->Checked = true;
    s.PrinterBox->ItemIndex = s.PdfItem();
    s.FileEdit->Text = pdf;
    s.OkButton->Click();
  });
  seam::ChooseMenuItem(f->FilePrinterSetup);
  ASSERT_EQ(setup.Count(), 1);
  bool shows_choice = false;
  {
    seam::ModalDriver cancelled([&](TForm& form) {
      auto& s = dynamic_cast<TPrinterSetupForm&>(form);
      shows_choice = s.LandscapeButton->Checked && s.PrinterBox->ItemIndex == s.PdfItem();
      s.PortraitButton->Checked = true;
      s.CancelButton->Click();
    });
    seam::ChooseMenuItem(f->FilePrinterSetup);
  }
  EXPECT_TRUE(shows_choice);
  EXPECT_FALSE(FileExists(pdf));
  {
    seam::DialogResponder dialogs;
    dialogs.Confirm();
    seam::ChooseMenuItem(f->FilePrint);
  }
  EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0].c_str());
  ASSERT_TRUE(FileExists(pdf));
  const std::string bytes = ReadFileBytes(pdf);
  std::smatch box;
  ASSERT_TRUE(std::regex_search(bytes, box, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])")));
  EXPECT_NEAR(std::stod(box[1]), 841.9, 1.5);  // A4 on its side
  EXPECT_NEAR(std::stod(box[2]), 595.3, 1.5);
  DeleteFile(pdf);
}

// 打印 with its dialog cancelled prints nothing and says nothing.
TEST_F(LessonExports, ACancelledPrintDialogPrintsNothing) {
  const AnsiString pdf = TempFolder() + "lenssim_print_cancelled.pdf";
  DeleteFile(pdf);
  place_mirror(100, 100, 300, 140);
  Printer()->SetOutputFile(pdf);
  {
    seam::DialogResponder dialogs;
    dialogs.Cancel();
    seam::ChooseMenuItem(f->FilePrint);
    EXPECT_EQ(dialogs.Requests().size(), 1u);
  }
  Printer()->SetOutputFile("");
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(FileExists(pdf));
  EXPECT_FALSE(Printer()->Printing());
}

}  // namespace
}  // namespace lenssim
