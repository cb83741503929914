// The main window's document commands: an experiment saved with the tool
// bar opens again from the command line with its objects, and closing or
// replacing an experiment with unsaved changes asks first.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/dialogs/drawing_board.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/dialogs/data/snapshot_output.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/printer.h"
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

  // The program started again with the document on its command line: its
  // forms freed as at the program's end (closing the main window here would
  // end the run of every test after this one in the same process).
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

// 另存为 onto a file that is there asks first; No leaves the file byte for
// byte and the experiment as it was (unsaved, no name); Yes replaces it.
TEST_F(MainWindowDocuments, SaveAsOntoAnExistingFileAsksFirst) {
  TempFolder folder;
  const AnsiString path = folder.file("lesson.exp");
  const std::string old_bytes = "a colleague's lesson\r\n\x01\x02";
  std::ofstream(path.c_str(), std::ios::binary) << old_bytes;
  auto bytes_of = [&] {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  tool(2);
  click(300, 200);
  ASSERT_TRUE(f->documents().commands.modified());

  seam::DialogResponder files;
  files.FileName(path);
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->N5);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "lesson.exp 已存在。\n要替换它吗？");
  EXPECT_EQ(boxes.Last().caption, "保存实验");
  EXPECT_EQ(boxes.Last().flags & 0xF, MB_YESNO);
  EXPECT_EQ(bytes_of(), old_bytes);
  EXPECT_EQ(w->file_name, "");
  EXPECT_TRUE(f->documents().commands.modified());

  files.FileName(path);
  boxes.Answer(IDYES);
  seam::ChooseMenuItem(f->N5);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_NE(bytes_of(), old_bytes);
  EXPECT_EQ(w->file_name, path);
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

// Two lessons: next.exp with one charge, and first.exp, left open, with
// two and a clock program that opens next.exp once the run has begun.
class LinkedLessons : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    tool(2);
    click(200, 200);
    save_as(next);
    tool(2);
    click(400, 300);
    const char* program[] = {"if1(t>0.001)", "open(next.exp)", "endif1"};
    for (int i = 0; i < 3; ++i) w->cx_tab.items[0].lines[i] = program[i];
    w->cx_tab.items[0].line_count = 3;
    save_as(first);
  }
  void run_until_opened() {
    f->SpeedButton1->Click();  // 运行
    for (int i = 0; i < 20 && w->run_state != 0; ++i) Timing(*w);
  }
  TempFolder folder;
  const AnsiString first = folder.file("first.exp");
  const AnsiString next = folder.file("next.exp");
};

TEST_F(LinkedLessons, TheClockProgramOpensTheNextLessonBesideIt) {
  ASSERT_EQ(w->file_name, first);
  run_until_opened();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(w->file_name, next) << w->file_name.str();
  EXPECT_EQ(w->e_names[0], "点电荷1");
  EXPECT_TRUE(w->e_names[1].IsEmpty());
  EXPECT_EQ(w->run_state, 0);
}

// A change made before the run is asked about before the next lesson
// replaces it: Cancel keeps the lesson with the change, Yes saves it and
// then opens the next one.
TEST_F(LinkedLessons, AChangeMadeBeforeTheRunIsAskedAboutFirst) {
  drag(400, 300, 500, 350);  // the teacher moves the second charge
  const double moved_x = w->e_tab[1].cx;
  ASSERT_TRUE(f->documents().commands.modified());

  boxes.Answer(IDCANCEL);
  run_until_opened();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "当前的实验已经修改,是否保存?");
  EXPECT_EQ(w->file_name, first);
  EXPECT_EQ(w->e_tab[1].cx, moved_x);
  EXPECT_EQ(w->run_state, 0);

  boxes.Answer(IDYES);
  run_until_opened();
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(w->file_name, next);
  auto saved = new_document_world();
  ASSERT_EQ(read_by_signature(*saved, first).outcome, OpenOutcome::opened);
  EXPECT_EQ(saved->e_tab[1].cx, moved_x);
}

// A lesson whose program opens the next one as soon as it is read has
// nothing of the user's in it: nothing is asked.
TEST_F(LinkedLessons, ALessonPassedOnAtOnceAsksNothing) {
  w->cx_tab.items[0].lines[0] = "open(next.exp)";
  w->cx_tab.items[0].line_count = 1;
  const AnsiString hop = folder.file("hop.exp");
  save_as(hop);
  open_document(next);
  open_document(hop);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(w->file_name, next);
}

// Help opens the manual beside the program, else the program's own page;
// without either it says so. The page on sensors is the program's own.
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

  // The hidden page on sensors opens from the program's own folder the same way.
  std::filesystem::copy_file(LAB_TEST_DATA "/../../res/sensors.html", folder.path() / "res" / "sensors.html");
  f->N35->Click();
  ASSERT_EQ(seam::ShellOpened().size(), 3u);
  EXPECT_TRUE(seam::ShellOpened().back().str().ends_with(folder.file("res/sensors.html").str()))
      << seam::ShellOpened().back().str();
  EXPECT_EQ(boxes.Count(), 1);
}

// New asks about unsaved changes; Cancel keeps the experiment, No empties
// it, forgets its file and asks for the scale of the new one.
TEST_F(MainWindowDocuments, NewAsksThenEmptiesTheExperimentAndAsksItsScale) {
  TempFolder folder;
  tool(2);
  click(300, 200);
  save_as(folder.file("charges.exp"));
  ASSERT_EQ(w->file_name, folder.file("charges.exp"));
  tool(2);
  click(380, 200);  // changed since it was saved
  ASSERT_EQ(w->e_names[1], "点电荷2");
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

// The chosen picture is drawn behind the scene in each of the three ways, and
// the experiment saved with it shows it again when it is opened.
TEST_F(MainWindowDocuments, TheBackgroundPictureIsSeenOnTheCanvasAndAfterReopening) {
  TempFolder folder;
  const AnsiString picture = folder.file("back.bmp"), document = folder.file("back.exp");
  {
    TBitmap b;
    b.SetSize(40, 30);
    b.Canvas->Brush->Color = clRed;
    b.Canvas->FillRect(TRect{0, 0, 40, 30});
    b.SaveToFile(picture);
  }
  const TCanvas& shown = *f->Image1->Picture->Bitmap->Canvas;
  const int W = f->Image1->Width, H = f->Image1->Height;
  // Points off the axes and the grid lines of the empty experiment; the
  // document keeps the picture as a JPEG, near the colour it had.
  auto red = [&](int x, int y) {
    const TColor p = shown.Pixel(x, y);
    return GetRValue(p) > 200 && GetGValue(p) < 60 && GetBValue(p) < 60;
  };
  struct Case {
    int button;  // 1 左上对齐, 2 居中, 3 拉伸
    bool top_left, centre, far_corner;
  } cases[] = {{1, true, false, false}, {2, false, true, false}, {3, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    seam::DialogResponder files;
    files.FileName(picture);
    seam::ModalDriver choose([&](TForm& form) {
      auto& d = dynamic_cast<TForm36&>(form);
      TRadioButton* b[] = {d.RadioButton1, d.RadioButton2, d.RadioButton3};
      seam::MouseClick(b[c.button - 1], 5, 5);
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    seam::ChooseMenuItem(f->N31);
    ASSERT_EQ(choose.Count(), 1);
    EXPECT_EQ(w->back_pic_mode, c.button);
    EXPECT_EQ(red(5, 7), c.top_left);
    EXPECT_EQ(red(W / 2 + 7, H / 2 + 9), c.centre);
    EXPECT_EQ(red(W - 5, H - 7), c.far_corner);
  }
  save_as(document);
  seam::ChooseMenuItem(f->N32);  // 清除底图 before the document is opened again
  ASSERT_FALSE(red(W / 2 + 7, H / 2 + 9));
  {
    seam::DialogResponder files;
    files.FileName(document);
    boxes.Answer(IDNO);  // the cleared picture is not saved
    seam::ChooseMenuItem(f->N3);
  }
  EXPECT_EQ(w->file_name, document);
  EXPECT_EQ(w->back_pic_mode, 3);
  EXPECT_TRUE(red(5, 7));
  EXPECT_TRUE(red(W - 5, H - 7));
}

// 编辑 > 画布 opens the drawing board; what was drawn over one experiment is
// gone once another is opened, a browse has previewed others or New starts one.
TEST_F(MainWindowDocuments, TheDrawingBoardFromTheEditMenuIsWipedByOpenBrowseAndNew) {
  TempFolder folder;
  const AnsiString document = folder.file("board.exp");
  save_as(document);
  common::TForm43& board = f->data_windows().drawing_board();
  enum { open, browse_cancelled, fresh } const ways[] = {open, browse_cancelled, fresh};
  for (const auto way : ways) {
    SCOPED_TRACE(way);
    seam::ChooseMenuItem(f->N97);
    ASSERT_TRUE(board.Visible);
    const TColor ink = board.pen_colour;
    drag(100, 400, 200, 400);
    ASSERT_EQ(board.overlay()->Canvas->Pixel(175, 400), ink);
    seam::DialogResponder files;
    boxes.Answer(IDNO);  // nothing to save
    if (way == open) {
      files.FileName(document);
      seam::ChooseMenuItem(f->N3);
    } else if (way == browse_cancelled) {
      files.Highlight(document);  // previewed, then the browse is cancelled
      seam::ChooseMenuItem(f->N10);
    } else {
      seam::ModalDriver scale([](TForm& form) { form.ModalResult = mrOk; });
      seam::ChooseMenuItem(f->N2);
    }
    EXPECT_FALSE(board.Visible);
    EXPECT_NE(board.overlay()->Canvas->Pixel(175, 400), ink);
    EXPECT_NE(f->Image1->Canvas->Pixel(175, 400), ink);
  }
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

namespace mechsim {
namespace {

// 保存为图片 saves the experiment as it looks, without the selection frame
// the editor draws round the selected object; the object stays selected.
TEST_F(MainWindowDocuments, ASavedPictureLeavesTheSelectionFrameOut) {
  TempFolder folder;
  place_ball(300, 200);
  click(300, 200);
  ASSERT_EQ(w->sel_kind, 1);
  TBitmap selected;
  selected.Assign(f->Image1->Picture->Bitmap);
  save_picture(folder.file("scene.bmp"));
  EXPECT_EQ(w->sel_kind, 1);
  EXPECT_TRUE(CompareBitmaps(selected, *f->Image1->Picture->Bitmap).match) << "the canvas shows it selected again";
  TBitmap saved;
  saved.LoadFromFile(folder.file("scene.bmp"));
  click(700, 450);  // the empty canvas: nothing selected
  ASSERT_EQ(w->sel_kind, -1);
  EXPECT_TRUE(CompareBitmaps(*f->Image1->Picture->Bitmap, saved).match);
  EXPECT_FALSE(CompareBitmaps(selected, saved).match);
}

// 保存为图片 onto a picture that exists asks first, also for a name typed
// without its extension: 否 leaves the picture as it was, 是 replaces it.
TEST_F(MainWindowDocuments, SavingAPictureOntoAnExistingOneAsksFirst) {
  TempFolder folder;
  place_ball(300, 200);
  const struct {
    const char* typed;
    int file_type;
    const char* file;
  } cases[] = {{"画面.png", 1, "画面.png"}, {"画面", 3, "画面.png"}, {"画面", 2, "画面.jpg"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const AnsiString file = folder.file(c.file);
    WriteFileAtomically(file, "a colleague's picture");
    seam::DialogResponder files;
    for (const int answer : {IDNO, IDYES}) {
      files.FileName(folder.file(c.typed), c.file_type);
      boxes.Answer(answer);
      const int shown = boxes.Count();
      seam::ChooseMenuItem(f->N1);
      seam::ChooseMenuItem(f->N86);
      ASSERT_EQ(boxes.Count(), shown + 1);
      EXPECT_EQ(boxes.Last().text, AnsiString(c.file) + " 已存在。\n要替换它吗？");
      const bool kept = ReadFileBytes(file) == "a colleague's picture";
      EXPECT_EQ(kept, answer == IDNO);
    }
  }
}

// 另存为 of the snapshot data (查看闪照时刻实验数据) onto a text file that
// exists asks first: 否 leaves the file as it was, 是 replaces it.
TEST_F(MainWindowDocuments, SavingTheSnapshotDataOntoAnExistingFileAsksFirst) {
  TempFolder folder;
  const AnsiString file = folder.file("闪照.txt");
  WriteFileAtomically(file, "a colleague's notes");
  seam::DialogResponder files;
  for (const int answer : {IDNO, IDYES}) {
    files.FileName(file);
    boxes.Answer(answer);
    const int shown = boxes.Count();
    seam::ModalDriver user([](TForm& form) {
      auto& log = dynamic_cast<TDatatxt&>(form);
      seam::MouseClick(log.BitBtn1, 5, 5);
      seam::MouseClick(log.BitBtn2, 5, 5);
    });
    seam::ChooseMenuItem(f->N23);
    ASSERT_EQ(boxes.Count(), shown + 1);
    EXPECT_EQ(boxes.Last().text, "闪照.txt 已存在。\n要替换它吗？");
    EXPECT_EQ(ReadFileBytes(file) == "a colleague's notes", answer == IDNO);
  }
}

// 打印 from the tool bar and from the 文件 menu prints the canvas when the
// print dialog is confirmed and prints nothing when it is cancelled; 打印设置
// shows the printer set-up.
TEST_F(MainWindowDocuments, PrintingFromTheToolBarAndTheMenuFollowsThePrintDialog) {
  TempFolder folder;
  place_ball(300, 200);
  const struct {
    const char* what;
    std::function<void()> print;
  } ways[] = {
      {"tool bar", [&] { seam::MouseClick(f->SpeedButton9, 5, 5); }},
      {"menu",
       [&] {
         seam::ChooseMenuItem(f->N1);
         seam::ChooseMenuItem(f->N89);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    const AnsiString pdf = folder.file(AnsiString(way.what) == "menu" ? "menu.pdf" : "bar.pdf");
    Printer()->SetOutputFile(pdf);
    {
      seam::DialogResponder print;
      print.Cancel();
      way.print();
      EXPECT_EQ(print.Requests().size(), 1u);
    }
    EXPECT_FALSE(FileExists(pdf));
    {
      seam::DialogResponder print;
      print.Confirm();
      way.print();
    }
    Printer()->SetOutputFile(AnsiString());
    ASSERT_TRUE(FileExists(pdf));
    EXPECT_EQ(ReadFileBytes(pdf).substr(0, 4), "%PDF");
  }
  seam::DialogResponder setup;
  setup.Confirm();
  seam::ChooseMenuItem(f->N1);
  seam::ChooseMenuItem(f->N88);
  EXPECT_EQ(setup.Requests().size(), 1u);
  EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// 另存为 into a folder that is not there says so, instead of blaming a
// read-only file; the experiment keeps no name and stays unsaved.
TEST_F(MainWindowDocuments, AFailedSaveNamesTheRealReason) {
  TempFolder folder;
  const AnsiString path = folder.file("不在这里/lesson.exp");
  tool(2);
  click(300, 200);
  seam::MessageBoxResponder boxes;
  save_as(path);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("保存失败。文件夹“") + folder.file("不在这里") + "”不存在。");
  EXPECT_TRUE(w->file_name.IsEmpty());
  EXPECT_TRUE(f->documents().commands.modified());
}

// 另存为 onto a lesson marked read-only, answered 是: refused with the
// read-only words, and the lesson keeps its bytes.
TEST_F(MainWindowDocuments, ALessonMarkedReadOnlyIsNotSavedOver) {
  TempFolder folder;
  const AnsiString path = folder.file("lesson.exp");
  WriteFileAtomically(path, "the teacher's lesson");
  std::filesystem::permissions(NativePath(path), std::filesystem::perms(0444));
  tool(2);
  click(300, 200);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDYES);  // replace it?
  save_as(path);
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text, AnsiString("保存失败。请检查文件是否为只读属性。"));
  EXPECT_EQ(ReadFileBytes(path), "the teacher's lesson");
}

// An experiment saved while the view is zoomed opens at the zoomed scale, so
// its slope and slider are drawn at that scale: the slider rests on the slope
// as drawn, as it did before the save.
TEST_F(MainWindowDocuments, AnExperimentSavedZoomedInOpensWithItsSlopeAtItsScale) {
  TempFolder folder;
  const AnsiString saved = folder.file("zoomed.exp");
  open_document(ProgramFolder() + "主模块例子/斜面上的滑块.exp");
  int slope = -1;
  for (int i = 0; i < S_OBJ_CAP && w->s_obj_tab[i].sub_kind != 0; ++i)
    if (w->s_obj_tab[i].sub_kind == SK_SLOPE) slope = i;
  ASSERT_GE(slope, 0);
  auto drawn_width = [&] { return w->obj_bitmaps[slope]->Width() / w->view_zoom; };
  auto world_width = [&] { return w->s_obj_tab[slope].length / w->metres_per_pixel; };
  EXPECT_NEAR(drawn_width(), world_width(), 1.5);
  f->SpeedButton10->Click();  // 放大
  EXPECT_NEAR(drawn_width(), world_width(), 1.5);
  save_as(saved);
  open_document(saved);
  ASSERT_EQ(w->file_name, saved);
  ASSERT_EQ(w->s_obj_tab[slope].sub_kind, SK_SLOPE);
  EXPECT_NEAR(drawn_width(), world_width(), 1.5);
  EXPECT_NEAR(w->obj_bitmaps[slope]->Height(), w->s_obj_tab[slope].height / w->metres_per_pixel, 1.5);
}

// A ball zoomed in is drawn at its radius at the new scale, as the canvas
// shows it again once its experiment is saved and opened: not the zoom's
// factor larger than that.
TEST_F(MainWindowDocuments, AZoomedBallIsDrawnAtItsSizeBeforeAndAfterTheSave) {
  TempFolder folder;
  const AnsiString saved = folder.file("zoomed_ball.exp");
  const int ball = place_ball(300, 200);
  ASSERT_GE(ball, 0);
  // The width the canvas draws the ball's picture at, and the ball's diameter in pixels.
  auto drawn_width = [&] { return w->obj_bitmaps[ball]->Width() / w->view_zoom; };
  auto world_width = [&] { return 2 * w->s_obj_tab[ball].r / w->metres_per_pixel; };
  f->SpeedButton10->Click();  // 放大
  f->SpeedButton10->Click();
  EXPECT_NEAR(drawn_width(), world_width(), 3.5);
  const double before = drawn_width();
  save_as(saved);
  open_document(saved);
  ASSERT_EQ(w->file_name, saved);
  EXPECT_NEAR(drawn_width(), world_width(), 3.5);
  EXPECT_NEAR(drawn_width(), before, 3.5);
}

// A ball shown as a picture of its own, with its background not made
// see-through, is drawn with that picture when its experiment opens again,
// as before the save. A picture in one colour shows it best: a see-through
// background would take all of it away.
class MainWindowPictureDocuments : public MainWindowTest {
protected:
  MainWindowPictureDocuments() { with_dialogs = true; }
};

TEST_F(MainWindowPictureDocuments, ABallsOpaquePictureIsDrawnWhenItsExperimentOpensAgain) {
  TempFolder folder;
  const AnsiString picture = folder.file("red.bmp");
  {
    TBitmap red(20, 20);
    red.Canvas->Brush->Color = clRed;
    red.Canvas->FillRect(Rect(0, 0, 20, 20));
    red.SaveToFile(picture);
  }
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      d.PageControl1->SetActivePage(d.TabSheet2);
      seam::DialogResponder files;
      files.FileName(picture);
      d.Button1Click();               // 加载贴图
      d.CheckBox11->Checked = false;  // 背景透明 off
      d.ok_click();
    });
    ASSERT_EQ(place_ball(400, 200), 0);
    ASSERT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(w->s_obj_tab[0].pic_mode, 1);
  auto drawn = [&] { return f->Image1->Canvas->Pixel(w->s_obj_tab[0].sx, w->s_obj_tab[0].sy); };
  EXPECT_EQ(drawn(), clRed);
  const AnsiString saved = folder.file("picture.exp");
  save_as(saved);
  open_document(saved);
  ASSERT_EQ(w->file_name, saved);
  ASSERT_EQ(w->s_obj_tab[0].pic_mode, 1);
  EXPECT_EQ(drawn(), clRed);
}

}  // namespace
}  // namespace mechsim
