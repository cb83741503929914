// The window over a program folder of its own: the reagent database edited
// from the 工具 menu (what the editor saves, the next start reads back whole
// and in order), a document reopened with pictures gone from res/, and a
// damaged texture.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/dialogs/equation_editor.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/reagent_editor.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

class OwnProgramFolder : public MainWindowTest {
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

TEST_F(OwnProgramFolder, WhatTheReagentEditorSavesTheNextStartReadsBackInOrder) {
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

// Two copies of the laboratory over one program folder: when the other copy
// has saved a database since this one read it, 确定 of the editor asks before
// writing over it. No keeps the other copy's file and the editor open; Yes
// writes this copy's table. Without the other copy's save nothing is asked.
TEST_F(OwnProgramFolder, SavingADatabaseAnotherCopySavedSinceAsksFirst) {
  struct Case {
    const char* item;
    const char* file;
    bool other_saved;
    int answer;
  } cases[] = {{"N31", "allyp.txt", true, IDNO},  {"N31", "allyp.txt", true, IDYES},  {"N31", "allyp.txt", false, 0},
               {"N32", "allfcs.txt", true, IDNO}, {"N32", "allfcs.txt", true, IDYES}, {"N32", "allfcs.txt", false, 0}};
  for (const Case& c : cases) {
    restart();
    const fs::path file = dir / "res" / c.file;
    const std::string ours = ReadFileBytes(file.string().c_str());
    // The other copy's save, as it lands in the shared folder.
    const std::string theirs = ours + "\r\n";
    if (c.other_saved) WriteFileAtomically(file.string().c_str(), theirs);
    seam::MessageBoxResponder boxes;
    if (c.answer) boxes.Answer(c.answer);
    bool stayed_open = false;
    seam::ModalDriver user([&](TForm& form) {
      TButton *ok = nullptr, *close = nullptr;
      if (auto* e = dynamic_cast<TForm_yp_edit*>(&form)) ok = e->BitBtn3, close = e->BitBtn2;
      if (auto* e = dynamic_cast<TForm_fcs_edit*>(&form)) ok = e->BitBtn3, close = e->BitBtn2;
      ASSERT_TRUE(ok);
      seam::MouseClick(ok, 5, 5);
      stayed_open = form.ModalResult == mrNone;
      if (stayed_open) seam::MouseClick(close, 5, 5);
    });
    seam::ChooseMenuItem(f->menu_named("Menu_tool"));
    seam::ChooseMenuItem(f->menu_named(c.item));
    ASSERT_EQ(user.Count(), 1) << c.item;
    const std::string now = ReadFileBytes(file.string().c_str());
    if (!c.other_saved) {
      EXPECT_EQ(boxes.Count(), 0) << c.item;
      EXPECT_FALSE(stayed_open) << c.item;
      continue;
    }
    ASSERT_EQ(boxes.Count(), 1) << c.item;
    EXPECT_NE(boxes.Last().text.Pos("另一个窗口"), 0) << c.item;
    EXPECT_EQ(stayed_open, c.answer == IDNO) << c.item;
    if (c.answer == IDNO) EXPECT_EQ(now, theirs) << c.item;
    else EXPECT_NE(now, theirs) << c.item;
  }
}

TEST_F(OwnProgramFolder, ReopenedTheBenchShowsEveryPoseAndNamesMissingPicturesOnce) {
  seam::MessageBoxResponder boxes;
  // Three 100 ml beakers from the beaker's sizes strip, the first tilted
  // from its context menu, and a balance with its weight box.
  auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
  ASSERT_TRUE(forms);
  const auto& families = size_families();
  std::size_t family = 0;
  while (family < families.size() && std::string(families[family]->hint) != AnsiString("烧杯").str()) ++family;
  for (int x : {200, 300, 400}) {
    seam::MouseClick(part_button("烧杯"), 5, 5);
    ASSERT_TRUE(forms->size_strip());
    seam::MouseClick(forms->size_strip()->buttons[family].at(0), 5, 5);
    click(x, 250);
  }
  ASSERT_EQ(w->rq_count, 3);
  click(200, 250, mbRight);
  ASSERT_EQ(w->sel_index, 0);
  seam::ChooseMenuItem(f->menu_named("N18"));
  ASSERT_EQ(w->rq[0].pose, 2);
  seam::MouseClick(part_button("天平"), 5, 5);
  click(600, 450);
  ASSERT_EQ(w->rq_count, 5);
  const int balance = 4;
  ASSERT_EQ(w->rq[balance].type, 305);
  seam::DialogResponder dialogs;
  const AnsiString path = AnsiString((dir / "poses.cem").string());
  dialogs.FileName(path);
  seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  ASSERT_EQ(boxes.Count(), 0);
  auto reopen = [&] {
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->menu_named("Menu_open"));
  };
  reopen();
  ASSERT_EQ(w->rq_count, 5);
  EXPECT_EQ(w->rq[0].pose, 2);
  TBitmap tilted;
  tilted.LoadFromFile(w->picture_folder + "/dsb100.bmp");
  ASSERT_TRUE(w->bitmap[BMP_RQ + 0]);
  EXPECT_EQ(w->bitmap[BMP_RQ + 0]->Width(), tilted.Width()) << "the tilted picture";
  EXPECT_EQ(w->bitmap[BMP_RQ + 0]->Height(), tilted.Height());
  for (const int base : {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA})
    EXPECT_TRUE(w->bitmap[static_cast<std::size_t>(base + balance)]) << "balance picture " << base;
  EXPECT_EQ(boxes.Count(), 0);
  // The upright beaker's pictures gone from res/: reopened, one message
  // names what is missing, and the bench is read whole.
  fs::remove(dir / "res" / "sb100.bmp");
  fs::remove(dir / "res" / "_sb100.bmp");
  reopen();
  EXPECT_EQ(w->rq_count, 5);
  ASSERT_EQ(boxes.Count(), 1);
  // Two upright beakers want each picture: each file is named once.
  const std::string text = boxes.Last().text.str();
  for (const char* file : {"/sb100.bmp", "/_sb100.bmp"}) {
    const std::size_t first = text.find(file);
    ASSERT_NE(first, std::string::npos) << file << " in " << text;
    EXPECT_EQ(text.find(file, first + 1), std::string::npos) << file << " in " << text;
  }
}

// The start picture stands in the bench's middle from the start, through the
// resizes of the window, until the first other repaint; it is read once.
TEST_F(OwnProgramFolder, TheStartPictureIsReadOnceAndStaysThroughResizes) {
  fs::create_directories(dir / "help");
  fs::copy_file(fs::path(REACTSIM_PROGRAM_DIR) / "help" / "index.bmp", dir / "help" / "index.bmp");
  restart();
  TBitmap file;
  file.LoadFromFile(AnsiString((dir / "help" / "index.bmp").string()));
  // A point of the picture that is not the bench's white.
  int px = -1, py = -1;
  for (int y = 0; y < file.Height() && px < 0; y += 3)
    for (int x = 0; x < file.Width() && px < 0; x += 3)
      if ((static_cast<std::uint32_t>(file.Canvas->Pixel(x, y)) & 0xffffff) != 0xffffff) px = x, py = y;
  ASSERT_GE(px, 0);
  const std::uint32_t shown = static_cast<std::uint32_t>(file.Canvas->Pixel(px, py)) & 0xffffff;
  auto middle = [&] {
    const TBitmap& bench = *f->Image1->Picture->Bitmap;
    const int x = (bench.Width() - file.Width()) / 2 + px, y = (bench.Height() - file.Height()) / 2 + py;
    return static_cast<std::uint32_t>(bench.Canvas->Pixel(x, y)) & 0xffffff;
  };
  ASSERT_TRUE(f->start_picture_shown);
  EXPECT_EQ(middle(), shown);
  // Another picture in the file now: a resize draws the one read at start.
  TBitmap other(file.Width(), file.Height());
  other.Canvas->Brush->Color = static_cast<TColor>(shown ^ 0xffffff);
  other.Canvas->FillRect(TRect(0, 0, file.Width(), file.Height()));
  other.SaveToFile(AnsiString((dir / "help" / "index.bmp").string()));
  f->Width = f->Width - 60;
  seam::ProcessEvents();
  EXPECT_TRUE(f->start_picture_shown);
  EXPECT_EQ(middle(), shown);
  // The first other repaint leaves the empty bench.
  f->redraw();
  EXPECT_FALSE(f->start_picture_shown);
  EXPECT_NE(middle(), shown);
}

// A wood texture that is there but cannot be read is named once, after the
// first block that wants it has been set on the bench; the blocks show
// their plain colour.
TEST_F(OwnProgramFolder, ADamagedWoodTextureIsNamedOnceAfterTheFirstBlockIsPlaced) {
  std::ofstream(dir / "res" / "muwen.bmp", std::ios::binary | std::ios::trunc) << "BM\x07\x01garbage";
  seam::MessageBoxResponder boxes;
  restart();
  auto settle = [] {
    for (int i = 0; i < 50; ++i) seam::ProcessEvents();
  };
  settle();
  ASSERT_EQ(boxes.Count(), 0) << "there at start-up: not named then";
  auto at = [&](int x, int y) {
    return static_cast<std::uint32_t>(f->Image1->Picture->Bitmap->Canvas->Pixel(x, y)) & 0xffffff;
  };
  constexpr std::uint32_t plain = 0x3c6ea0;
  int blocks_under_box = -1;
  std::uint32_t shown_under_box = 0;
  boxes.WhileShown([&](const seam::ShownMessage&) {
    blocks_under_box = w->rq_count;
    shown_under_box = at(300, 300);
  });
  auto place = [&](int x, int y) {
    seam::MouseClick(part_button("木块"), 5, 5);
    click(x, y);
    settle();
  };
  place(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(boxes.Count(), 1);
  const std::string text = boxes.Last().text.str();
  EXPECT_EQ(text.rfind(AnsiString("缺少图片：").str(), 0), 0u) << text;
  const std::string file = (dir / "res" / "muwen.bmp").string();
  EXPECT_NE(text.find(file), std::string::npos) << text;
  EXPECT_EQ(at(300, 300), plain);
  // Said over the bench that shows the placed block, not from within the
  // placing or its repaint.
  EXPECT_EQ(blocks_under_box, 1);
  EXPECT_EQ(shown_under_box, plain);
  place(450, 300);
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(boxes.Count(), 1) << "named once";
  EXPECT_EQ(at(450, 300), plain);
}

}  // namespace
}  // namespace reactsim::test
