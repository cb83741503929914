// Every reading of an experiment ends alike: Open, Stop (the pre-run text),
// Undo and Redo give every vessel its bubble and precipitate sets and every
// object the pictures of its pose.
#include <filesystem>
#include <functional>
#include <string>

#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

class MainWindowReading : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dir = fs::temp_directory_path() / "reactsim_reading";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    fs::remove_all(dir);
  }
  void place(const char* part, int x, int y) {
    seam::MouseClick(part_button(part), 5, 5);
    click(x, y);
  }
  // Slot n's sets are there, and new (not those of before the reading).
  bool has_sets(int n) const {
    return w->buble_tab[static_cast<std::size_t>(n)] && w->deposit_tab[static_cast<std::size_t>(n)];
  }
  // The object's picture is the picture file's.
  bool shows(int n, const char* stem) const {
    TBitmap file;
    file.LoadFromFile(w->picture_folder + "/" + stem + ".bmp");
    const auto& b = w->bitmap[static_cast<std::size_t>(BMP_RQ + n)];
    if (!b || b->Width() != file.Width() || b->Height() != file.Height()) return false;
    for (int y = 0; y < file.Height(); y += 3)
      for (int x = 0; x < file.Width(); x += 3)
        if (b->Canvas->Pixel(x, y) != file.Canvas->Pixel(x, y)) return false;
    return true;
  }
  fs::path dir;
  seam::MessageBoxResponder boxes;
};

TEST_F(MainWindowReading, OpenStopUndoAndRedoGiveVesselsTheirSetsAndPosePictures) {
  place("圆底烧瓶 100ml", 300, 300);
  place("集气瓶", 500, 300);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[1].type, 107);
  // The gas jar turned upside down from its context menu.
  click(w->rq[1].x, w->rq[1].y, mbRight);
  ASSERT_EQ(w->sel_index, 1);
  seam::ChooseMenuItem(f->menu_named("N45"));
  ASSERT_TRUE(shows(1, "dzjqp"));
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  const AnsiString path = AnsiString(dir.string()) + "/two.cem";
  seam::DialogResponder dialogs;
  const Step steps[] = {
      {"save and open",
       [&] {
         dialogs.FileName(path);
         seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
         dialogs.FileName(path);
         seam::ChooseMenuItem(f->menu_named("Menu_open"));
       }},
      {"run and stop",
       [&] {
         seam::MouseClick(f->SpeedButton19, 5, 5);
         seam::MouseClick(f->SpeedButton20, 5, 5);
       }},
      {"undo and redo",
       [&] {
         place("圆底烧瓶 100ml", 700, 300);
         seam::MouseClick(f->SpeedButton34, 5, 5);
         ASSERT_EQ(w->rq_count, 2);
         seam::MouseClick(f->SpeedButton35, 5, 5);
         ASSERT_EQ(w->rq_count, 3);
       }},
  };
  for (const Step& s : steps) {
    const auto flask_sets = w->buble_tab[0];
    s.act();
    ASSERT_GE(w->rq_count, 2) << s.what;
    EXPECT_TRUE(has_sets(0)) << s.what;
    EXPECT_TRUE(has_sets(1)) << s.what;
    EXPECT_NE(w->buble_tab[0], flask_sets) << s.what << ": the sets are made again";
    EXPECT_TRUE(shows(1, "dzjqp")) << s.what;
  }
  EXPECT_TRUE(has_sets(2));
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.str();
}

}  // namespace
}  // namespace reactsim::test
