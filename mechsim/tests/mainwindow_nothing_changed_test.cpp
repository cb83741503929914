// A saved experiment that the teacher only looked at, confirmed unchanged
// or ran and stopped is still the saved one: 退出 asks nothing. Saved again
// in the middle of a run, it is the same experiment, not the run.
#include <fstream>
#include <iterator>
#include <string>

#include "mechsim/dialogs/objects/link_dialogs.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class NothingChangedTest : public ObjectDialogsTest {
protected:
  // A ball placed with OK in its dialog, the fields given typed first.
  void ball_typed(int x, int y, const char* x0 = nullptr, const char* vx0 = nullptr) {
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      if (x0) retype(d.Edit4, x0);
      if (vx0) retype(d.Edit6, vx0);
      press_ok(d);
    });
    place_ball(x, y);
    ASSERT_EQ(dialog.Count(), 1);
  }
  // The saved experiment; 退出 asks nothing after it.
  void save() {
    save_as(folder.file("lesson" + std::to_string(++saved) + ".exp"));
    ASSERT_FALSE(asks_to_save());
  }
  bool asks_to_save() {
    boxes.Clear();
    boxes.Answer(IDCANCEL);
    f->CloseQuery();
    return boxes.Count() > 0;
  }
  // 新建, its scale taken as offered.
  void new_experiment() {
    seam::ModalDriver scale([](TForm& form) { seam::MouseClick(dynamic_cast<TForm3&>(form).BitBtn1, 5, 5); });
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->N2);
    ASSERT_EQ(scale.Count(), 1);
  }
  void run_and_stop(int frames) {
    f->SpeedButton1->Click();
    for (int i = 0; i < frames && w->run_state != 0; ++i) f->Timer1->OnTimer(f->Timer1);
    f->SpeedButton2->Click();
  }
  static std::string bytes_of(const AnsiString& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  TempFolder folder;
  int saved = 0;
};

TEST_F(NothingChangedTest, AVariableEditorClosedUnchangedLeavesNothingToSave) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    tool(2);
    click(300, 200);
  }
  save();
  seam::ModalDriver editor([](TForm& form) { seam::PressKeyWhereFocused(&form, VK_ESCAPE); });
  seam::ChooseMenuItem(f->N76);
  seam::ChooseMenuItem(f->N77);
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_FALSE(asks_to_save());
}

// OK on the dialog of a hanging string or rod, nothing typed, leaves the
// ball where it hangs.
TEST_F(NothingChangedTest, OkOnAnUnchangedHangingLinkLeavesTheBallWhereItHangs) {
  for (int kind : {16, 18}) {
    SCOPED_TRACE(kind);
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    const int slot = place_ball(300, 300);
    tool(kind);
    click(300, 300);
    click(300, 100);
    ASSERT_EQ(ok.Count(), 2);
    const S_OBJ& ball = w->s_obj_tab[slot];
    save();
    const double x0 = ball.x0, y0 = ball.y0;
    click(300, 200);  // selects the link
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N69);
    ASSERT_EQ(ok.Count(), 3);
    EXPECT_EQ(ball.x0, x0);
    EXPECT_EQ(ball.y0, y0);
    EXPECT_FALSE(asks_to_save());
    new_experiment();
  }
}

// The lesson of a slider on a slope, each body's dialog confirmed as it
// opens: the slider keeps the picture it was saved with, and the file
// written again is the one that was opened.
TEST_F(NothingChangedTest, OkOnAnUnchangedSlopeOrItsSliderLeavesTheLessonAsSaved) {
  open_document(ProgramFolder() + "主模块例子/斜面上的滑块.exp");
  ASSERT_EQ(w->s_obj_tab[0].sub_kind, SK_SLOPE);
  ASSERT_EQ(w->s_obj_tab[1].support, 0) << "the slider rests on the slope";
  save();
  const AnsiString saved_file = w->file_name;
  const std::string saved_bytes = bytes_of(saved_file);
  seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
  for (int slot : {0, 1, 0}) {
    SCOPED_TRACE(slot);
    const S_OBJ& o = w->s_obj_tab[slot];
    seam::MouseDoubleClick(f->Image1, o.sx, o.sy);
    ASSERT_EQ(w->cur_index, slot);
    EXPECT_FALSE(asks_to_save());
  }
  ASSERT_EQ(ok.Count(), 3);
  seam::ChooseMenuItem(f->N4);  // 保存
  EXPECT_TRUE(bytes_of(saved_file) == saved_bytes) << "the file as it was opened";
}

// A run ended by a ball leaving the range, or of a ball typed with a
// velocity of -0, is given back whole by 停止.
TEST_F(NothingChangedTest, AStoppedRunLeavesNothingToSave) {
  struct Case {
    const char* x0;
    const char* vx0;
  };
  for (const Case& c : {Case{"1e6", nullptr}, Case{nullptr, "-0"}}) {
    SCOPED_TRACE(c.x0 ? c.x0 : c.vx0);
    ball_typed(300, 300, c.x0, c.vx0);
    save();
    run_and_stop(5);
    EXPECT_FALSE(asks_to_save());
    new_experiment();
  }
}

TEST_F(NothingChangedTest, SavedMidRunTheExperimentIsTheOneBeforeTheRunAndTheRunGoesOn) {
  struct Case {
    const char* scene;
    bool pendulum, paused;
  };
  int n = 0;
  for (const Case& c : {Case{"a moving ball, running", false, false}, Case{"a moving ball, paused", false, true},
                        Case{"the pendulum, its string swinging", true, false}}) {
    SCOPED_TRACE(c.scene);
    if (c.pendulum) {
      seam::DialogResponder files;
      files.FileName(ProgramFolder() + "主模块例子/单摆.exp");
      seam::ChooseMenuItem(f->N3);
    } else {
      ball_typed(300, 300, nullptr, "3");
    }
    const std::string run = std::to_string(++n);
    const AnsiString before = folder.file(run + "-before.exp"), during = folder.file(run + "-during.exp");
    save_as(before);
    const S_OBJ& o = w->s_obj_tab[0];
    f->SpeedButton1->Click();  // 运行
    for (int i = 0; i < 20; ++i) f->Timer1->OnTimer(f->Timer1);
    if (c.paused) f->SpeedButton3->Click();  // 暂停
    const double x = o.x, vx = o.vx;
    ASSERT_NE(x, o.x0);
    save_as(during);  // 另存为, still offered during the run
    EXPECT_EQ(bytes_of(during), bytes_of(before));
    EXPECT_EQ(o.x, x);
    EXPECT_EQ(o.vx, vx);
    if (c.paused) f->SpeedButton3->Click();  // 继续
    f->Timer1->OnTimer(f->Timer1);
    EXPECT_NE(o.x, x) << "the run goes on from where it was";
    f->SpeedButton2->Click();  // 停止
    EXPECT_FALSE(asks_to_save());
    new_experiment();
  }
}

}  // namespace
}  // namespace mechsim
