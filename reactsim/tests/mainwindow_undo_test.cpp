// 撤销 and 重做 as the user takes them: each step saves again exactly as the
// bench saved before it (and after it, redone), the history keeps its last
// fifteen steps, and a step taken back after a save is not lost on closing.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/testing/modal.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

class MainWindowUndo : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dir =
        own_temp_path("reactsim_undo_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    click(700, 500);  // the start picture gives way to the empty bench
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowTest::TearDown();
  }
  // The bench saved through 另存为 under a new name; the file's bytes.
  std::string saved() {
    const std::filesystem::path p = dir / ("step" + std::to_string(++files) + ".cem");
    seam::DialogResponder dialogs;
    dialogs.FileName(AnsiString(p.string()));
    seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << p;
    return s.str();
  }
  void undo() { seam::ChooseMenuItem(f->menu_named("Menu_undo")); }
  void redo() { seam::ChooseMenuItem(f->menu_named("Menu_redo")); }
  // 撤销 and 重做 as the Edit menu and the tool bar show them.
  void expect_enabled(bool can_undo, bool can_redo, const std::string& when) {
    f->Menu_editClick(nullptr);
    EXPECT_EQ(f->menu_named("Menu_undo")->Enabled, can_undo) << when;
    EXPECT_EQ(f->SpeedButton34->Enabled, can_undo) << when;
    EXPECT_EQ(f->menu_named("Menu_redo")->Enabled, can_redo) << when;
    EXPECT_EQ(f->SpeedButton35->Enabled, can_redo) << when;
  }

  seam::MessageBoxResponder boxes;
  std::filesystem::path dir;
  int files = 0;
};

// Twenty flasks placed one by one: fifteen undos go back through the last
// fifteen benches, each saved exactly as it was saved then; the oldest steps
// are gone, and fifteen redos come back to the twenty.
TEST_F(MainWindowUndo, TwentyPlacingsGoBackFifteenAndComeAgainByteForByte) {
  std::vector<std::string> benches{saved()};
  expect_enabled(false, false, "at start");
  for (int k = 0; k < 20; ++k) {
    place_flask(60 + (k % 10) * 80, 150 + (k / 10) * 200);
    benches.push_back(saved());
    expect_enabled(true, false, "placed " + std::to_string(k + 1));
  }
  for (int k = 1; k <= 15; ++k) {
    undo();
    EXPECT_EQ(w->rq_count, 20 - k);
    EXPECT_TRUE(saved() == benches[20 - k]) << "undo " << k;
    expect_enabled(k < 15, true, "undo " + std::to_string(k));
  }
  undo();  // at the oldest step kept, nothing changes
  EXPECT_EQ(w->rq_count, 5);
  for (int k = 6; k <= 20; ++k) {
    redo();
    EXPECT_TRUE(saved() == benches[k]) << "redo to " << k;
    expect_enabled(true, k < 20, "redo to " + std::to_string(k));
  }
}

// Each editing command of the bench, taken back, saves as before it;
// done again, as after it.
TEST_F(MainWindowUndo, EachEditUndoneSavesAsBeforeAndRedoneAsAfter) {
  place_flask(200, 300);
  place_flask(400, 300);
  const struct {
    const char* what;
    std::function<void()> act;
  } kEdits[] = {
      {"drag", [&] { drag(200, 300, 260, 340); }},
      {"copy and paste",
       [&] {
         click(260, 340);
         seam::ChooseMenuItem(f->menu_named("Menu_copy"));
         seam::ChooseMenuItem(f->menu_named("Menu_paste"));
       }},
      {"cut",
       [&] {
         click(400, 300);
         seam::ChooseMenuItem(f->menu_named("Menu_cut"));
       }},
      {"delete",
       [&] {
         click(260, 340);
         seam::ChooseMenuItem(f->menu_named("Menu_delete"));
       }},
      {"place", [&] { place_flask(400, 300); }},
      {"move a group",
       [&] {
         drag(100, 100, 700, 700);
         drag(260, 340, 300, 400);
       }},
      {"delete a group",
       [&] {
         drag(100, 100, 760, 760);
         seam::ChooseMenuItem(f->menu_named("Menu_delete"));
       }},
  };
  for (const auto& e : kEdits) {
    const std::string before = saved();
    e.act();
    const std::string after = saved();
    ASSERT_NE(before, after) << e.what;
    undo();
    EXPECT_TRUE(saved() == before) << e.what << " undone";
    redo();
    EXPECT_TRUE(saved() == after) << e.what << " redone";
  }
}

// Saved, then a step taken back: New asks to save, and 是 writes the bench
// as it now is into the document.
TEST_F(MainWindowUndo, AStepTakenBackAfterASaveIsAskedForAndSaved) {
  place_flask(200, 300);
  place_flask(400, 300);
  const std::filesystem::path doc = dir / "lesson.cem";
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(AnsiString(doc.string()));
    seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
  }
  undo();
  ASSERT_EQ(w->rq_count, 1);
  const int asked = boxes.Count();
  boxes.Answer(IDYES);
  seam::ChooseMenuItem(f->menu_named("Menu_new"));
  ASSERT_EQ(boxes.Count(), asked + 1) << "New asks to save";
  EXPECT_EQ(boxes.Last().text, AnsiString("您是否保存当前的实验？"));
  EXPECT_EQ(w->rq_count, 0);
  restart(AnsiString(doc.string()));
  EXPECT_EQ(w->rq_count, 1) << "the document holds the bench as undone";
}

// Each command of a vessel's context menu that changes it, taken after a
// save, is kept: New asks to save it, and it is one step of 撤销 and 重做.
TEST_F(MainWindowUndo, AContextMenuEditAfterASaveIsAskedForAtNewAndUndone) {
  const struct {
    const char* what;
    std::function<void()> act;
  } kEdits[] = {
      {"添加药品", [&] { add_water(300, 300, "20"); }},
      {"倾倒", [&] { seam::ChooseMenuItem(f->menu_named("N18")); }},
      {"橡皮塞", [&] { seam::ChooseMenuItem(f->menu_named("N2")); }},
  };
  for (const auto& e : kEdits) {
    seam::ChooseMenuItem(f->menu_named("Menu_new"));  // the last case ended saved
    place_flask(300, 300);
    const std::string before = saved();
    click(300, 300, mbRight);
    e.act();
    const int asked = boxes.Count();
    boxes.Answer(IDCANCEL);
    seam::ChooseMenuItem(f->menu_named("Menu_new"));
    EXPECT_EQ(boxes.Count(), asked + 1) << e.what << ": New asks to save";
    ASSERT_EQ(w->rq_count, 1) << e.what << ": Cancel keeps the bench";
    const std::string after = saved();
    ASSERT_NE(after, before) << e.what;
    undo();
    EXPECT_TRUE(saved() == before) << e.what << " undone";
    redo();
    EXPECT_TRUE(saved() == after) << e.what << " redone";
  }
}

}  // namespace
}  // namespace reactsim::test
