// The classroom experiments that come with the program ("主模块例子"): 打开
// and 浏览打开 start in their folder, and each one opens from there and runs
// as the hand calculation says.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/interp/vars.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {
namespace {

const AnsiString& examples() {
  static const AnsiString folder = ProgramFolder() + "主模块例子";
  return folder;
}

struct Example {
  const char* file;
  double run_to;  // seconds of the experiment
  // What the hand calculation gives at time t, checked against the world
  // run from its start `s` (the objects as they were opened).
  void (*check)(const World& w, const S_OBJ* s, double t);
};

const S_OBJ& body(const World& w, int i) { return w.s_obj_tab[i]; }

void projectile(const World& w, const S_OBJ* s, double t) {
  // 20 m/s at 60 degrees.
  EXPECT_NEAR(body(w, 0).x - s[0].x0, 10 * t, 0.02);
  EXPECT_NEAR(body(w, 0).y - s[0].y0, 20 * std::sin(std::numbers::pi / 3) * t - 4.9 * t * t, 0.05);
}

void spring(const World& w, const S_OBJ* s, double t) {
  // m 2 kg, k 50 N/m, let go at rest length: about the equilibrium mg/k
  // lower, with ω = 5 rad/s (T = 1.2566 s).
  const double drop = 2 * 9.8 / 50;
  EXPECT_NEAR(body(w, 0).y, s[0].y0 - drop + drop * std::cos(5 * t), 0.01);
}

void atwood(const World& w, const S_OBJ* s, double t) {
  // 3 kg and 1 kg: a = g (3 - 1) / (3 + 1) = 4.9 m/s².
  EXPECT_NEAR(body(w, 0).y - s[0].y0, -0.5 * 4.9 * t * t, 0.02);
  EXPECT_NEAR(body(w, 1).y - s[1].y0, 0.5 * 4.9 * t * t, 0.02);
}

void slope(const World& w, const S_OBJ*, double t) {
  // 30 degrees, μ 0.2: a = g (sin 30° - 0.2 cos 30°) = 3.2026 m/s².
  const S_OBJ& slider = body(w, 1);
  EXPECT_NEAR(std::hypot(slider.vx, slider.vy), 3.2026 * t, 0.01 * t + 0.005);
}

void charge_in_field(const World& w, const S_OBJ* s, double t) {
  // m 1 kg, q 1 C, v 15 m/s, B 3 T: a circle of r = 5 m at ω = 3 rad/s.
  const S_OBJ& o = body(w, 0);
  EXPECT_NEAR(std::hypot(o.vx, o.vy), 15, 0.05);
  EXPECT_NEAR(std::hypot(o.x - s[0].x0, o.y - s[0].y0), 10 * std::fabs(std::sin(1.5 * t)), 0.05);
}

void pendulum(const World& w, const S_OBJ* s, double t) {
  // 2.45 m let go at 10 degrees: the other side after half a period, 1.5738 s.
  EXPECT_NEAR(t, 1.5738, 0.03);
  EXPECT_NEAR(body(w, 0).x, -s[0].x0, 0.02);
  EXPECT_NEAR(body(w, 0).vx, 0, 0.05);
}

const Example EXAMPLES[] = {
    {"斜抛运动.exp", 1.75, projectile},
    {"弹簧振子.exp", 1.0, spring},
    {"阿特伍德机.exp", 0.5, atwood},
    {"斜面上的滑块.exp", 0.5, slope},
    {"带电粒子在磁场中.exp", 0.8, charge_in_field},
    {"单摆.exp", 1.5738, pendulum},
};

class ExampleTest : public MainWindowTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ExampleTest, OpensFromTheExamplesFolderAndRunsAsTheHandCalculationSays) {
  const Example& e = GetParam();
  const AnsiString path = examples() + "/" + e.file;
  ASSERT_TRUE(FileExists(path)) << path.str();
  {
    seam::DialogResponder files;
    files.FileName(path);
    seam::ChooseMenuItem(f->N3);
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(MapPath(files.Requests()[0].initial_dir), MapPath(examples()));
  }
  ASSERT_EQ(w->file_name, path);
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Last().text.str();
  // Its objects have their variables, as when a teacher places them: a
  // program or a curve of the lesson can use them.
  for (int i = 0; i < S_OBJ_CAP && w->s_obj_tab[i].sub_kind != 0; ++i)
    for (const char* p : {".x", ".y", ".m"})
      EXPECT_NE(find_bl_index(w->bl_tab, w->s_obj_tab[i].name + p), -1) << (w->s_obj_tab[i].name + p).str();
  // A click on the bare canvas changes nothing of the lesson.
  seam::MousePress(f->Image1, 3, 3, mbLeft);
  seam::MouseRelease(f->Image1, 3, 3, mbLeft);
  const std::vector<S_OBJ> start(w->s_obj_tab, w->s_obj_tab + S_OBJ_CAP);
  f->SpeedButton1->Click();
  ASSERT_EQ(w->run_state, 1);
  for (int i = 0; i < 100000 && w->run_state == 1 && w->sim_time < e.run_to - 1e-9; ++i) Timing(*w);
  ASSERT_EQ(w->run_state, 1) << "still running";
  e.check(*w, start.data(), w->sim_time);
  f->SpeedButton2->Click();
  // Opened, clicked on and run, the lesson is as it came: closing asks nothing.
  EXPECT_TRUE(f->CloseQuery());
  EXPECT_TRUE(boxes.Shown().empty()) << boxes.Last().text.str();
}

INSTANTIATE_TEST_SUITE_P(Classroom, ExampleTest, ::testing::ValuesIn(EXAMPLES));

// 浏览打开 starts in the same folder, also when the program was started from
// a folder without examples.
TEST_F(MainWindowTest, BrowseOpenStartsInTheExamplesFolderWhereverTheProgramStarted) {
  const AnsiString was = GetCurrentDir();
  TempFolder elsewhere;
  ASSERT_TRUE(SetCurrentDir(AnsiString(elsewhere.path().string())));
  seam::DialogResponder files;
  files.FileName(examples() + "/单摆.exp");
  seam::ChooseMenuItem(f->N10);
  SetCurrentDir(was);
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(MapPath(files.Requests()[0].initial_dir), MapPath(examples()));
  EXPECT_EQ(w->file_name, examples() + "/单摆.exp");
}

// The caption names the opened document by its file name, and keeps that
// name when the window is drawn again.
TEST_F(MainWindowTest, TheCaptionNamesTheOpenedDocumentTheSameWayAfterARepaint) {
  seam::DialogResponder files;
  files.FileName(examples() + "/单摆.exp");
  seam::ChooseMenuItem(f->N3);
  EXPECT_EQ(f->Caption, "Kestavon - 单摆.exp");
  seam::ChooseMenuItem(f->N32);  // 清除底图 draws the scene again
  EXPECT_EQ(f->Caption, "Kestavon - 单摆.exp");
}

// 浏览打开 cancelled after previewing an example, with nothing open before:
// nothing is open, and the window says so; neither its caption nor its
// canvas shows the example that was only previewed.
TEST_F(MainWindowTest, ACancelledBrowseWithNothingOpenBeforeShowsNoExperiment) {
  {
    seam::DialogResponder files;
    files.Highlight(examples() + "/带电粒子在磁场中.exp");
    seam::ChooseMenuItem(f->N10);
  }
  EXPECT_TRUE(w->file_name.IsEmpty());
  EXPECT_FALSE(f->editing.world_open);
  EXPECT_EQ(f->Caption, "Kestavon");
  // The left edge of the canvas, beside the bench's picture in the middle,
  // is the bare canvas: no grid, axis or field of the preview is left on it.
  TCanvas& c = *f->Image1->Canvas;
  const TColor bare = c.Pixels[0][0];
  int other = 0;
  for (int y = 0; y < f->Image1->Height; ++y)
    for (int x = 0; x < 60; ++x) other += c.Pixels[x][y] != bare;
  EXPECT_EQ(other, 0);
}

// A run stopped because its projectile left the range says so in the status
// bar; the next experiment, opened by 打开 or 浏览打开 or begun by 新建,
// starts with nothing said of the last one.
TEST_F(MainWindowTest, TheOutOfRangeStopIsNotShownOverTheNextExperiment) {
  const AnsiString stopped = "有运动对象已经超越了显示的范围，当前实验已被停止。";
  auto run_out_of_range = [&] {
    open_document(examples() + "/斜抛运动.exp");
    f->SpeedButton1->Click();
    for (int i = 0; i < 20000 && w->run_state == 1; ++i) Timing(*w);
    ASSERT_EQ(w->run_state, 0) << "the projectile never left the range";
    ASSERT_EQ(f->StatusBar1->Panels->Items[1]->Text, stopped);
  };
  const struct {
    const char* how;
    std::function<void()> open_next;
  } ways[] = {
      {"打开",
       [&] {
         seam::DialogResponder files;
         files.FileName(examples() + "/单摆.exp");
         seam::ChooseMenuItem(f->N3);
       }},
      {"浏览打开",
       [&] {
         seam::DialogResponder files;
         files.FileName(examples() + "/弹簧振子.exp");
         seam::ChooseMenuItem(f->N10);
       }},
      {"新建",
       [&] {
         seam::ModalDriver scale([](TForm& form) { form.ModalResult = mrOk; });
         seam::ChooseMenuItem(f->N2);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    run_out_of_range();
    way.open_next();
    EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "");
  }
}

}  // namespace
}  // namespace mechsim
