// Every reading of an experiment ends alike: Open, Stop (the pre-run text),
// Undo and Redo give every vessel its bubble and precipitate sets and every
// object the pictures of its pose.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/vcl/fileutils.h"
#include "platform/win/misc.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

class MainWindowReading : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The cases of this fixture run in several shards at once: each process its own folder.
    dir = fs::temp_directory_path() / ("reactsim_reading_" + std::to_string(GetCurrentProcessId()));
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
      {"设置底色 grey and back",
       [&] {
         dialogs.Color(static_cast<TColor>(0xc0c0c0));
         seam::ChooseMenuItem(f->menu_named("Menu_set_ground_color"));
         ASSERT_EQ(w->background_mode, 0);
         ASSERT_TRUE(shows(1, "dzjqp")) << "the black-and-white set";
         dialogs.Color(static_cast<TColor>(0xffffff));
         seam::ChooseMenuItem(f->menu_named("Menu_set_ground_color"));
         ASSERT_EQ(w->background_mode, 1);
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

TEST_F(MainWindowReading, ADeletedObjectsFollowersKeepTheirOwnSets) {
  place("圆底烧瓶 100ml", 200, 300);
  place("圆底烧瓶 100ml", 400, 300);
  place("集气瓶", 600, 300);
  ASSERT_EQ(w->rq_count, 3);
  const auto second = w->buble_tab[1], third = w->buble_tab[2];
  const auto third_grains = w->deposit_tab[2];
  ASSERT_TRUE(second && third && third_grains);
  click(w->rq[0].x, w->rq[0].y);
  ASSERT_EQ(w->sel_index, 0);
  boxes.Answer(IDOK);
  seam::ChooseMenuItem(f->menu_named("Menu_delete"));
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->buble_tab[0], second);
  EXPECT_EQ(w->buble_tab[1], third);
  EXPECT_EQ(w->deposit_tab[1], third_grains);
  EXPECT_FALSE(w->buble_tab[2]);
  EXPECT_FALSE(w->deposit_tab[2]);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowReading, AWeightIsTakenFromItsBoxOntoAPanAndTheRiderMovesAlone) {
  place("天平", 500, 400);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[0].type, 306);
  ASSERT_EQ(w->rq[1].type, 305);
  // The start-up put the weights' pictures in the bench's slots.
  for (int s = 10; s < 20; ++s) ASSERT_TRUE(w->bitmap[static_cast<std::size_t>(s)]) << s;
  const RONGQI &box = w->rq[0], &bal = w->rq[1];
  const int box_x = box.x, box_y = box.y, bal_x = bal.x, bal_y = bal.y;
  // The 10 g weight, the second in the box.
  const int wx = box.mouth_x2, wy = box.mouth_y2;
  press(wx, wy);
  EXPECT_EQ(w->sel_type, 306);
  EXPECT_EQ(w->sel_part, 2);
  // Onto the left pan.
  const auto& pan = w->bitmap[static_cast<std::size_t>(BMP_RQ_MASK + 1)];
  ASSERT_TRUE(pan);
  const int wh = w->bitmap[16]->Height();
  const int tx = bal.mouth2_x1, ty = bal.mouth2_y1 - pan->Height() / 2 + 9 - wh / 2 - 3;
  move((wx + tx) / 2, (wy + ty) / 2);
  move(tx, ty);
  release(tx, ty);
  EXPECT_EQ(box.state[1], 3051);
  EXPECT_EQ(box.x, box_x);
  EXPECT_EQ(box.y, box_y);
  EXPECT_EQ(bal.x, bal_x);
  // Taken off the pan again and let go far from both pans: it goes back to
  // its place in the box.
  const int px = box.mouth_x2, py = box.mouth_y2;
  press(px, py);
  EXPECT_EQ(w->sel_type, 306);
  EXPECT_EQ(w->sel_part, 2);
  move(px - 100, py + 100);
  move(px - 200, py + 200);
  release(px - 200, py + 200);
  EXPECT_EQ(box.state[1], 306);
  EXPECT_EQ(box.mouth_x2, wx);
  EXPECT_EQ(box.mouth_y2, wy);
  EXPECT_EQ(box.x, box_x);
  // The rider moves along its bar; the balance stays.
  const int rider = bal.outlet_closed;
  drag(bal.aux1, bal.aux2, bal.aux1 + 20, bal.aux2);
  EXPECT_EQ(w->sel_type, 305);
  EXPECT_EQ(w->sel_part, 1);
  EXPECT_EQ(bal.x, bal_x);
  EXPECT_EQ(bal.y, bal_y);
  EXPECT_NE(bal.outlet_closed, rider);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowReading, ATubeLaidByTwoPressesIsOneUndoStep) {
  // The tube from the parts box's strip of tube shapes.
  auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
  ASSERT_TRUE(forms);
  seam::MouseClick(part_button("导管"), 5, 5);
  ASSERT_TRUE(forms->size_strip());
  const auto& families = size_families();
  std::size_t family = 0;
  while (family < families.size() && std::string(families[family]->hint) != AnsiString("导管").str()) ++family;
  ASSERT_LT(family, forms->size_strip()->buttons.size());
  TSpeedButton* straight = forms->size_strip()->buttons[family].at(0);
  seam::MouseClick(straight, 5, 5);
  ASSERT_EQ(w->palette_type, 1001);
  const int before = f->undo_list.count();
  click(365, 218);
  click(500, 218);
  ASSERT_EQ(w->dg_count, 1);
  EXPECT_EQ(f->undo_list.count(), before + 1);
  seam::MouseClick(f->SpeedButton34, 5, 5);
  EXPECT_EQ(w->dg_count, 0);
  // What is saved then holds no tube.
  seam::DialogResponder dialogs;
  const AnsiString path = AnsiString(dir.string()) + "/none.cem";
  dialogs.FileName(path);
  seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  EXPECT_EQ(ReadFileBytes(path).find(AnsiString("导管").str()), std::string::npos);
  // Redo gives the whole tube back.
  seam::MouseClick(f->SpeedButton35, 5, 5);
  ASSERT_EQ(w->dg_count, 1);
  EXPECT_EQ(w->dg[0].x2, 500);
}

}  // namespace
}  // namespace reactsim::test
