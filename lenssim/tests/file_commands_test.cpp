// The document commands from the main window: Save As onto an existing file,
// Chinese file and folder names from the menu and the command line, and a
// document that counts as unchanged right after it opens, writing into a
// folder that is not there, the picture's type chosen in its dialog, the
// page's high-quality pictures and angles kept in the document, the header's
// version read by 打开, changes still asked about after an open that did
// not happen, and a reopened scene drawn as it was saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "lenssim/dialogs/net_info.h"
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/lenses.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/shell.h"

namespace lenssim {
namespace {

using FileCommands = LensWindowTest;

// A fresh folder under the temporary one (its name may be Chinese, with a blank).
AnsiString fresh_folder(const AnsiString& name) {
  const AnsiString dir = TempFolder() + name + "\\";
  for (const char* leaf : {"光路 实验.exo", "old.exo"}) DeleteFile(dir + leaf);
  ForceDirectories(dir);
  return dir;
}

TEST_F(FileCommands, SaveAsOntoAnExistingFileAsksFirst) {
  const AnsiString dir = fresh_folder("lenssim_overwrite");
  const AnsiString target = dir + "old.exo";
  const std::string old_bytes = "bytes a colleague left here";
  WriteFileAtomically(target, old_bytes);
  place_mirror(100, 100, 300, 120);
  const std::string content = DocumentContent(*f->world);

  seam::DialogResponder dialogs;
  boxes.Clear();
  dialogs.FileName(target);
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->FileSaveAs);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.Pos("已存在"), 0) << boxes.Last().text.c_str();
  EXPECT_NE(boxes.Last().text.Pos("old.exo"), 0);
  EXPECT_EQ(ReadFileBytes(target), old_bytes);
  EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
  EXPECT_EQ(DocumentContent(*f->world), content);
  EXPECT_TRUE(f->Unsaved());

  dialogs.FileName(target);
  boxes.Answer(IDYES);
  seam::ChooseMenuItem(f->FileSaveAs);
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_NE(ReadFileBytes(target), old_bytes);
  EXPECT_FALSE(f->Unsaved());
  EXPECT_TRUE(messages().empty());
}

// Saved as "光路 实验.exo" in a folder named "光学 文件夹": the document opens
// again from 打开 and from the command line.
TEST_F(FileCommands, ChineseNamesReopenFromTheMenuAndTheCommandLine) {
  const AnsiString dir = fresh_folder("光学 文件夹");
  const AnsiString path = dir + "光路 实验.exo";
  place_mirror(100, 100, 300, 120);
  place_mirror(100, 300, 300, 320);
  const std::string content = DocumentContent(*f->world);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(dir + "光路 实验");  // the extension is added
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  ASSERT_TRUE(FileExists(path));
  EXPECT_TRUE(messages().empty());

  new_page();
  ASSERT_EQ(scene_count(), 1);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(scene_count(), 3);
  EXPECT_EQ(DocumentContent(*f->world), content);

  restart(path);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(scene_count(), 3);
  EXPECT_EQ(DocumentContent(*f->world), content);
  EXPECT_EQ(f->world->Page.FileName, path);
}

// Opened and closed at once, no document asks to be saved: the values the
// first drawing works out (the imaging system's image, the ideal lenses'
// points) need not be those the file holds, as in one written by a program
// that never drew it.
TEST_F(FileCommands, AnOpenedDocumentIsUnchangedUntilEdited) {
  const AnsiString path = fresh_folder("lenssim_unchanged") + "old.exo";
  {
    testing::Bench never_drawn;
    never_drawn.make<ImagingSystem>();
    for (IdealLens* lens : {static_cast<IdealLens*>(&never_drawn.make<IdealConcave>()),
                            static_cast<IdealLens*>(&never_drawn.make<IdealMagnifier>())}) {
      const float x = dynamic_cast<IdealConcave*>(lens) ? 500 : 700;
      lens->LensPoints[0] = FloatPoint{x, 150};
      lens->LensPoints[1] = FloatPoint{x, 350};
    }
    AnsiString error;
    ASSERT_TRUE(SaveDocumentFile(never_drawn.world, path, error)) << error.c_str();
  }
  seam::DialogResponder dialogs;
  dialogs.FileName(path);
  seam::ChooseMenuItem(f->FileOpen);
  ASSERT_TRUE(messages().empty());
  ASSERT_EQ(scene_count(), 3);
  EXPECT_FALSE(f->Unsaved());
  bool can_close = true;
  f->FormCloseQuery(nullptr, can_close);
  EXPECT_TRUE(can_close);
  EXPECT_EQ(questions(), 0);
  // An edit still counts.
  place_mirror(100, 500, 300, 520);
  EXPECT_TRUE(f->Unsaved());
}

// The program copied into a folder with a Chinese name and a blank finds
// what lies beside it: the imaging system's pictures, the examples, the help.
TEST_F(FileCommands, AProgramFolderWithAChineseNameFindsItsFiles) {
  const AnsiString from = ::ProgramFolder();
  const AnsiString to = TempFolder() + "光学 程序\\";
  for (const char* sub : {"dat", "Optics example", "Optics help"}) ForceDirectories(to + sub);
  std::vector<AnsiString> files = {"tool0.bmp", "Optics example\\plane_mirror.exo", "Optics help\\Optics help.htm"};
  for (const char* level : {"0", "00", "11", "22", "33", "44", "55", "66"})
    files.push_back(AnsiString("dat\\") + level + ".dat");
  for (const AnsiString& file : files) ASSERT_TRUE(CopyFile(from + file, to + file, false)) << file.c_str();
  SetProgramFolder(to);
  // Started from its own folder, as a double click on the program does
  // (the open dialog looks in the current folder's examples first).
  struct BackWhenDone {
    AnsiString folder = GetCurrentDir();
    ~BackWhenDone() { SetCurrentDir(folder); }
  } started_in;
  SetCurrentDir(to);
  restart("");
  tool("成像系统")->Click();
  f->RefreshScene();
  EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0].c_str());
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(to + "Optics example\\plane_mirror.exo");
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->FileOpen);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(NativePath(dialogs.Requests()[0].initial_dir), NativePath(to + "Optics example"));
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f->world->Page.FileName, to + "Optics example\\plane_mirror.exo");
  boxes.Clear();
  seam::ShellOpened().clear();
  seam::ChooseMenuItem(f->HelpItem);
  SetProgramFolder(from);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(seam::ShellOpened().size(), 1u);
}

// A document damaged inside a record: message 9 and where the reader
// stopped, in Chinese, and the open scene stays.
TEST_F(FileCommands, ADamagedRecordIsReportedInChinese) {
  const AnsiString path = fresh_folder("lenssim_damaged") + "old.exo";
  place_mirror(100, 100, 300, 140);
  ASSERT_TRUE(f->SaveTo(path));
  std::string bytes = ReadFileBytes(path);
  const float x = 300;  // the mirror's second end
  const std::string want(reinterpret_cast<const char*>(&x), 4);
  const std::size_t at = bytes.rfind(want);
  ASSERT_NE(at, std::string::npos);
  const float absurd = 1e30f;
  bytes.replace(at, 4, reinterpret_cast<const char*>(&absurd), 4);
  WriteFileAtomically(path, bytes);
  place_mirror(100, 300, 300, 340);
  const std::string content = DocumentContent(*f->world);
  seam::DialogResponder dialogs;
  dialogs.FileName(path);
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->FileOpen);
  ASSERT_EQ(messages().size(), 1u);
  const std::string text = messages()[0].str();
  EXPECT_EQ(text.rfind("文件格已经损,不能打开.\n出错位置: 第", 0), 0u) << text;
  for (const char c : text) EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << text;
  EXPECT_EQ(DocumentContent(*f->world), content);
}

// A file that is no optics document at all (plain text, empty) opened with
// 打开: only "格式不对,不能打开.", never the damaged-installation message, and
// the open scene stays.
TEST_F(FileCommands, AForeignFileIsOnlyInTheWrongFormat) {
  const AnsiString folder = fresh_folder("lenssim_foreign");
  place_mirror(100, 100, 300, 140);
  const std::string content = DocumentContent(*f->world);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"notes.exo", "光路图的说明\r\n第二行\r\n"}, {"empty.exo", ""}, {"short.exo", "VQM"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Clear();
    WriteFileAtomically(folder + c.name, c.bytes);
    seam::DialogResponder dialogs;
    dialogs.FileName(folder + c.name);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->FileOpen);
    EXPECT_EQ(messages(), std::vector<AnsiString>{"格式不对,不能打开."});
    EXPECT_EQ(DocumentContent(*f->world), content);
    EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
  }
}

// A gigabyte file that cannot be a document, a film given the extension or a
// document with a gigabyte of zeros added, is refused from its first and last
// bytes, in the words for each, while the program may take no more than 256 MB
// beside what it holds; the open scene stays.
TEST_F(FileCommands, AHugeFileThatCannotBeADocumentIsRefusedUnread) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer reserves address space of its own";
#endif
  const AnsiString folder = fresh_folder("lenssim_huge");
  place_mirror(100, 100, 300, 140);
  const std::string content = DocumentContent(*f->world);
  DeleteFile(folder + "lesson.exo");
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder + "lesson.exo");
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  ASSERT_EQ(f->world->Page.FileName, folder + "lesson.exo");
  const std::string lesson = ReadFileBytes(folder + "lesson.exo");
  const struct {
    const char* name;
    std::string head;
    AnsiString message;
  } cases[] = {{"film.exo", "", "格式不对,不能打开."}, {"grown.exo", lesson, "文件格已经损,不能打开."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.Clear();
    const std::string native = NativePath(folder + c.name);
    std::ofstream(native, std::ios::binary).write(c.head.data(), std::streamsize(c.head.size()));
    std::filesystem::resize_file(native, std::uintmax_t(1) << 30);  // sparse: no disk taken
    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlimit tight{rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20), before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder + c.name);
      seam::ChooseMenuItem(f->FileOpen);
    }
    setrlimit(RLIMIT_AS, &before);
    DeleteFile(folder + c.name);
    EXPECT_EQ(messages(), std::vector<AnsiString>{c.message});
    EXPECT_EQ(DocumentContent(*f->world), content);
    EXPECT_EQ(f->world->Page.FileName, folder + "lesson.exo");
  }
}

// 打开 reads the version in a document's header: one written by a newer
// program (6.01) is refused in its words and the open scene stays; 6.009 and
// an older 5.0 of this program open.
TEST_F(FileCommands, TheVersionInTheHeaderDecidesWhetherADocumentOpens) {
  const AnsiString folder = fresh_folder("lenssim_versions");
  place_mirror(100, 100, 300, 140);
  const AnsiString saved = folder + "版本.exo";
  ASSERT_TRUE(f->SaveTo(saved));
  const std::string good = ReadFileBytes(saved);
  place_mirror(100, 300, 300, 340);
  const std::string content = DocumentContent(*f->world);
  const struct {
    float version;
    bool opens;
  } cases[] = {{6.01f, false}, {7.0f, false}, {6.009f, true}, {5.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    boxes.Clear();
    std::string bytes = good;
    std::memcpy(bytes.data(), &c.version, 4);
    const AnsiString path = folder + "版本 " + FloatToStr(c.version) + ".exo";
    WriteFileAtomically(path, bytes);
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
    if (c.opens) {
      EXPECT_EQ(messages(), std::vector<AnsiString>{});
      EXPECT_EQ(scene_count(), 2);
      EXPECT_EQ(f->world->Page.FileName, path);
      new_page();
    } else {
      EXPECT_EQ(messages(), std::vector<AnsiString>{"不能打开此版本，应在一个高版本中打开"});
      EXPECT_EQ(DocumentContent(*f->world), content);
      EXPECT_EQ(f->world->Page.FileName, saved);
    }
    DeleteFile(path);
  }
}

// 否 to the question before 打开 gives the changes up only for the document
// that opens: when the open dialog is left with 取消, or the file chosen is
// refused, the scene keeps its changes and closing the window asks again.
TEST_F(FileCommands, ChangesKeptAfterAnOpenThatDidNotHappenAreAskedAboutAgain) {
  const AnsiString folder = fresh_folder("lenssim_open_not_done");
  const AnsiString damaged = folder + "坏的.exo";
  WriteFileAtomically(damaged, "VQM");
  place_mirror(100, 100, 300, 140);
  const std::string content = DocumentContent(*f->world);
  for (const bool cancelled : {true, false}) {
    SCOPED_TRACE(cancelled ? "open dialog cancelled" : "file refused");
    const int asked = questions();
    boxes.Answer(IDNO);
    {
      seam::DialogResponder dialogs;
      if (cancelled) dialogs.Cancel();
      else dialogs.FileName(damaged);
      seam::ChooseMenuItem(f->FileOpen);
    }
    EXPECT_EQ(questions(), asked + 1);
    EXPECT_EQ(DocumentContent(*f->world), content);
    EXPECT_TRUE(f->Unsaved());
    boxes.Answer(IDCANCEL);
    bool can_close = true;
    f->FormCloseQuery(nullptr, can_close);
    EXPECT_EQ(questions(), asked + 2);
    EXPECT_FALSE(can_close);
  }
  // A 是 that saved the changes first leaves nothing to ask about.
  const AnsiString path = folder + "已存.exo";
  DeleteFile(path);
  boxes.Answer(IDYES);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);  // 另存为 for the unnamed document
    dialogs.Cancel();        // then the open dialog
    seam::ChooseMenuItem(f->FileOpen);
  }
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(f->Unsaved());
}

// 另存为, 保存为图片 and 生成网络课件 into a folder that is not there: each says
// so in Chinese, names the folder, and leaves the document as it was.
TEST_F(FileCommands, WritingIntoAMissingFolderSaysWhyInChinese) {
  const AnsiString missing = TempFolder() + "lenssim_gone\\缺少的文件夹";
  RemoveDir(missing);
  ASSERT_FALSE(DirectoryExists(missing));
  place_mirror(100, 100, 300, 140);
  const std::string content = DocumentContent(*f->world);
  const AnsiString why = AnsiString("保存失败。文件夹“") + missing + "”不存在。";
  const struct {
    const char* command;
    TMenuItem* item;
    const char* leaf;
    const char* first_line;
  } cases[] = {{"另存为", f->FileSaveAs, "光路.exo", "不能保存文件: "},
               {"保存为图片", f->FilePicture, "光路.bmp", "不能保存图片: "},
               // the page's document is written first
               {"生成网络课件", f->FileCourseware, "光路.htm", "不能写入文件: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    boxes.Clear();
    seam::DialogResponder dialogs;
    dialogs.FileName(missing + "\\" + c.leaf);
    seam::ModalDriver courseware([&](TForm& form) {
      f->NetInfo->Button3->Click();  // "...": the page's path from a save dialog
      f->NetInfo->Button1->Click();
      if (form.ModalResult == mrNone) form.ModalResult = mrOk;
    });
    seam::ChooseMenuItem(c.item);
    const AnsiString written = missing + "\\" + (c.item == f->FileCourseware ? "光路.exo" : c.leaf);
    EXPECT_EQ(messages(), std::vector<AnsiString>{c.first_line + written + "\n" + why});
    EXPECT_FALSE(DirectoryExists(missing));
    EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
    EXPECT_EQ(DocumentContent(*f->world), content);
    EXPECT_TRUE(f->Unsaved());
  }
}

// 保存为图片 with a name typed without its extension: the file type chosen in
// the dialog decides the format; an extension the user typed wins.
TEST_F(FileCommands, APictureTakesTheTypeChosenInItsDialog) {
  const AnsiString dir = fresh_folder("lenssim_picture_type");
  DeleteFile(dir + "光路图.bmp");
  place_mirror(100, 100, 300, 140);
  const struct {
    const char* typed;
    int filter_index;  // 1 "*.bmp", 2 "*.jpg"
    const char* written;
    std::string magic;
  } cases[] = {{"光路", 1, "光路.bmp", "BM"},
               {"光路图", 2, "光路图.jpg", "\xFF\xD8"},
               {"已写.bmp", 2, "已写.bmp", "BM"},
               {"大写.JPG", 1, "大写.JPG", "\xFF\xD8"},
               {"长名.jpeg", 1, "长名.jpeg", "\xFF\xD8"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    DeleteFile(dir + c.written);
    seam::DialogResponder dialogs;
    dialogs.FileName(dir + c.typed, c.filter_index);
    seam::ChooseMenuItem(f->FilePicture);
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(FileExists(dir + c.written));
    EXPECT_EQ(ReadFileBytes(dir + c.written).substr(0, c.magic.size()), c.magic);
  }
  EXPECT_FALSE(FileExists(dir + "光路图.bmp"));
  // Another type is refused in so many words, and nothing is written.
  DeleteFile(dir + "别的.png");
  seam::DialogResponder dialogs;
  dialogs.FileName(dir + "别的.png", 1);
  seam::ChooseMenuItem(f->FilePicture);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].Pos("图片只能保存为 bmp 或 jpg 文件"), 0) << messages()[0].c_str();
  EXPECT_FALSE(FileExists(dir + "别的.png"));
}

// 保存为图片 onto a picture that is already there asks first, as Save As does:
// 否 leaves the earlier picture as it was, 是 replaces it whole.
TEST_F(FileCommands, APictureOntoAnExistingFileAsksFirst) {
  const AnsiString dir = fresh_folder("lenssim_picture_overwrite");
  const AnsiString target = dir + "上次的光路.bmp";
  const std::string old_bytes = "a picture from the last lesson";
  WriteFileAtomically(target, old_bytes);
  place_mirror(100, 100, 300, 140);

  seam::DialogResponder dialogs;
  boxes.Clear();
  dialogs.FileName(target, 1);
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->FilePicture);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.Pos("已存在"), 0) << boxes.Last().text.c_str();
  EXPECT_EQ(ReadFileBytes(target), old_bytes);

  dialogs.FileName(target, 1);
  boxes.Answer(IDYES);
  seam::ChooseMenuItem(f->FilePicture);
  EXPECT_EQ(boxes.Count(), 2);
  const std::vector<std::uint8_t> shown = image()->Picture->Bitmap->SaveToBytes();
  EXPECT_EQ(ReadFileBytes(target), std::string(shown.begin(), shown.end()));
  EXPECT_TRUE(messages().empty());
}

// 放大 pressed many times enlarges the scene only as far as a document can
// hold it: what is then saved opens again, as it was shown.
TEST_F(FileCommands, AnEnlargedSceneSavedOpensAgain) {
  const AnsiString dir = fresh_folder("lenssim_enlarged");
  const AnsiString path = dir + "放大.exo";
  const char* const tools[] = {"成像系统", "注释", "平面镜"};
  for (const char* t : tools) {
    SCOPED_TRACE(t);
    DeleteFile(path);
    new_page();
    tool(t)->Click();
    if (scene_count() == 1) drag(300, 200, 400, 260);
    const std::string unzoomed = DocumentContent(*f->world);
    for (int i = 0; i < 150; ++i) f->SpeedButton5->Click();
    const std::string shown = DocumentContent(*f->world);
    EXPECT_NE(shown, unzoomed);
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(path);
      seam::ChooseMenuItem(f->FileSaveAs);
    }
    new_page();
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(path);
      seam::ChooseMenuItem(f->FileOpen);
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(scene_count(), 2);
    EXPECT_EQ(DocumentContent(*f->world), shown);
    boxes.Clear();
  }
  DeleteFile(path);
}

// The window shows a reopened scene as it showed it when saved: the imaging
// system's labels drawn after an annotation take the same font, whatever
// font the canvas had when the annotation was made (here the picture's
// caption's, the last thing drawn before it) or read.
TEST_F(FileCommands, AReopenedSceneLooksAsItDidWhenSaved) {
  const AnsiString path = fresh_folder("lenssim_reopened") + "old.exo";
  tool("插入图片")->Click();
  drag(100, 600, 250, 700);
  tool("注释")->Click();
  drag(300, 600, 500, 680);
  tool("成像系统")->Click();
  seam::MouseClick(image(), 1000, 900);  // nothing selected: no handles
  const std::vector<std::uint8_t> saved = image()->Picture->Bitmap->SaveToBytes();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  restart(path);
  EXPECT_TRUE(messages().empty());
  seam::MouseClick(image(), 1000, 900);
  EXPECT_TRUE(image()->Picture->Bitmap->SaveToBytes() == saved);
  DeleteFile(path);
}

// 是否使用高质图画 chosen in the page's properties draws the scene smoothed;
// it and 是否显示角度 are saved with the document and come back when the
// program starts with it.
TEST_F(FileCommands, HighQualityPicturesAndAnglesChosenForThePageAreSaved) {
  const AnsiString path = fresh_folder("lenssim_high_quality") + "old.exo";
  // The colours of the drawing around a slanting mirror: smoothing blends
  // its line into the background in many shades.
  auto shades = [this] {
    TCanvas* c = image()->Picture->Bitmap->Canvas;
    std::set<TColor> seen;
    for (int x = 150; x < 250; ++x)
      for (int y = 110; y < 170; ++y) seen.insert(c->Pixels[x][y]);
    return seen.size();
  };
  place_mirror(100, 100, 300, 171);
  seam::MouseClick(image(), 900, 650);  // nothing selected
  EXPECT_LT(shades(), 6u);
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否使用高质图画(不推荐)"), "是"));
    EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否显示角度"), "是"));
    f->properties().OkButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_GT(shades(), 20u);
  EXPECT_TRUE(f->world->ShowAngles);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileSaveAs);
  }
  new_page();
  place_mirror(100, 100, 300, 171);
  seam::MouseClick(image(), 900, 650);
  EXPECT_LT(shades(), 6u);  // a new page draws plainly again
  // The angles outlast a new page; the program started afresh with the
  // document takes both from it.
  restart(path);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(f->world->Page.HighQuality, 1);
  EXPECT_TRUE(f->world->ShowAngles);
  EXPECT_GT(shades(), 20u);
  DeleteFile(path);
}

// 是否使用高质图画 chosen in the page's properties smooths the curved and
// slanting parts of the bench; the square medium is drawn as before.
TEST_F(FileCommands, HighQualityPicturesSmoothTheCurvedParts) {
  const char* const tools[] = {"三角介质",   "不规则物体", "凹面镜",     "凸面镜",  "真实凸透镜",
                               "真实凹透镜", "理想凸透镜", "理想凹透镜", "方形介质"};
  auto shades = [this] {
    std::set<TColor> seen;
    for (int y = 100; y < 450; ++y)
      for (int x = 150; x < 550; ++x) seen.insert(f->SceneCanvas()->Pixel(x, y));
    return seen.size();
  };
  for (const char* hint : tools) {
    SCOPED_TRACE(hint);
    new_page();
    tool(hint)->Click();
    drag(300, 200, 420, 330);
    seam::MouseClick(image(), 900, 700);  // nothing selected: the page's rows
    const std::size_t plain = shades();
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否使用高质图画(不推荐)"), "是"));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    if (AnsiString(hint) == "方形介质") EXPECT_EQ(shades(), plain);
    else EXPECT_GT(shades(), plain + 10);
  }
}

}  // namespace
}  // namespace lenssim

namespace lenssim {
namespace {

// A picture chosen anew for an inserted picture of an opened lesson is the
// one saved: the lesson opens again showing it, not the picture it held.
TEST_F(FileCommands, APictureChangedAfterOpeningIsTheOneSaved) {
  const AnsiString dir = fresh_folder("lenssim_pictures");
  const AnsiString lesson = dir + "图片.exo";
  for (const auto& [name, colour] : {std::pair{"red.bmp", clRed}, std::pair{"blue.bmp", clBlue}}) {
    TBitmap picture(20, 20);
    picture.Canvas->Brush->Color = colour;
    picture.Canvas->FillRect(Rect(0, 0, 20, 20));
    picture.SaveToFile(dir + name);
  }
  const auto choose = [&](const AnsiString& file) {
    seam::MouseClick(image(), 200, 150);
    seam::DialogResponder dialogs;
    dialogs.FileName(file);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("图片路径")));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  };
  const auto open = [&] {
    seam::DialogResponder dialogs;
    dialogs.FileName(lesson);
    seam::ChooseMenuItem(f->FileOpen);
  };
  const auto shown = [&] {
    seam::MouseClick(image(), 700, 700);  // the handles away
    return TColor(image()->Picture->Bitmap->Canvas->Pixels[200][150]);
  };
  tool("插入图片")->Click();
  drag(100, 100, 300, 200);
  choose(dir + "red.bmp");
  ASSERT_TRUE(f->SaveTo(lesson));
  new_page();
  open();
  EXPECT_EQ(shown(), clRed);
  choose(dir + "blue.bmp");
  EXPECT_EQ(shown(), clBlue);
  seam::ChooseMenuItem(f->FileSave);
  new_page();
  open();
  EXPECT_EQ(messages(), std::vector<AnsiString>{});
  EXPECT_EQ(shown(), clBlue);

  // Undo and Redo step between the two pictures and back over a drag of the
  // box, each step showing its own picture where it then stood.
  const auto at = [&](int x, int y) {
    seam::MouseClick(image(), 700, 700);
    return TColor(image()->Picture->Bitmap->Canvas->Pixels[x][y]);
  };
  const TColor bench = at(700, 600);
  choose(dir + "red.bmp");
  drag(200, 150, 260, 190);
  EXPECT_EQ(at(330, 230), clRed);
  EXPECT_EQ(at(120, 110), bench);
  seam::ChooseMenuItem(f->EditUndo);
  EXPECT_EQ(at(120, 110), clRed);
  EXPECT_EQ(at(330, 230), bench);
  seam::ChooseMenuItem(f->EditUndo);
  EXPECT_EQ(at(120, 110), clBlue);
  seam::ChooseMenuItem(f->EditRedo);
  EXPECT_EQ(at(120, 110), clRed);
  for (const char* leaf : {"图片.exo", "red.bmp", "blue.bmp"}) DeleteFile(dir + leaf);
}

}  // namespace
}  // namespace lenssim
