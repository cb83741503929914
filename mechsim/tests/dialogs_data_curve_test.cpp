// The experiment data curve window, the curve object chooser and the
// snapshot log: the empty graph, the settings fields, Run's refusals, the
// points of a live run, saving, and closing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "mechsim/dialogs/data/data_curve.h"
#include "mechsim/dialogs/data/snapshot_output.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/run_control.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/tests/dialogs_data_fixture.h"
#include "platform/testing/modal.h"

namespace mechsim {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test that writes files, removed afterwards;
// named for the process as well, as another run of the tests may be beside it.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("mechsim_dialogs_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // Only builds the path; the file exists once the code under test has written it.
  AnsiString file(const char* name) const { return AnsiString((path / name).string().c_str()); }
};

// Opened in binary so that line ends reach the comparison unchanged. A file that cannot be opened
// also reads as an empty string, so a test expecting no content must check that the file exists.
std::string read_all(const AnsiString& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class CurveWindow : public DialogsTest {
protected:
  TForm29 win{nullptr, w};
  // Reads the bitmap behind Image1, which is the graph as drawn.
  TColor at(int x, int y) { return win.Image1->Picture->Bitmap->Canvas->Pixel(x, y); }
  void SetUp() override {
    DialogsTest::SetUp();
    // Activation loads the fields from the world's settings, so it must come after the base SetUp
    // has cleared them.
    win.FormActivate(nullptr);
  }
};

TEST_F(CurveWindow, OpensOnTheStoredSettingsAndBecomesThePort) {
  EXPECT_EQ(w.ports.data_curve, &win);
  EXPECT_EQ(w.curve_recording, 1);
  // This flag makes activation load the fields only once; closing resets it. Without it a message
  // box closing over the window would wipe a half-typed entry, which the end of this test checks.
  EXPECT_EQ(win.graph_settings_loaded, 1);
  EXPECT_EQ(win.Edit1->Text, "未命名曲线");
  EXPECT_EQ(win.Edit3->Text, "10");
  EXPECT_EQ(win.ComboBox1->ItemIndex, 0);
  EXPECT_EQ(win.ComboBox2->ItemIndex, 1);
  EXPECT_EQ(win.HUnit1->Caption, "(秒)");
  EXPECT_EQ(win.VUnit2->Caption, "(米/格)");
  EXPECT_FALSE(win.VSquare1->Visible);
  EXPECT_FALSE(win.SpeedButton3->Enabled);
  // Later activations (a dialog of the window closing) keep the fields.
  win.Edit4->Text = "";
  win.FormActivate(nullptr);
  EXPECT_EQ(win.Edit4->Text, "");
}

TEST_F(CurveWindow, EmptyGraph) {
  EXPECT_EQ(at(250, 5), RGB(240, 240, 240));
  EXPECT_EQ(at(28, 223), RGB(40, 40, 200));    // origin mark
  EXPECT_EQ(at(38, 100), RGB(190, 190, 190));  // fine grid
  EXPECT_EQ(at(70, 100), RGB(100, 100, 100));  // coarse grid
  EXPECT_EQ(at(240, 225), RGB(255, 0, 0));     // zero line over the horizontal axis
  // Negative scale and an origin off the plot move the vertical zero line.
  win.Edit4->Text = "-2";
  EXPECT_EQ(w.graph_set.h_origin, -2);
  EXPECT_EQ(at(110, 100), RGB(255, 0, 0));
  // Now zero falls at 30 + 2 / -1 * 40 = -50, left of the plot, so no line may appear at 110.
  win.Edit5->Text = "-1";
  EXPECT_NE(at(110, 100), RGB(255, 0, 0));
  // A zero scale: grid, axes and labels, no zero lines.
  win.Edit5->Text = "0";
  // The pixel that was red above shows the axis colour again, as a zero scale gives no position
  // for a zero line.
  EXPECT_EQ(at(240, 225), RGB(100, 100, 100));
  EXPECT_EQ(at(28, 223), RGB(40, 40, 200));
}

TEST_F(CurveWindow, NumberFields) {
  // A lone minus sign is a number still being typed: the stored value stays as it was, and so it
  // does for the empty field below.
  win.Edit6->Text = "-";
  EXPECT_EQ(w.graph_set.v_origin, 0);
  win.Edit6->Text = "-4.5";
  EXPECT_EQ(w.graph_set.v_origin, -4.5);
  win.Edit6->Text = "";
  EXPECT_EQ(w.graph_set.v_origin, -4.5);
  win.Edit6->Text = "-4.5x";
  // Text that can never become a number brings up a message, but the last good value is kept.
  EXPECT_EQ(last_box(), "-4.5x  不是一个有效的实数!");
  EXPECT_EQ(boxes.Last().caption, "提示");
  EXPECT_EQ(w.graph_set.v_origin, -4.5);
  win.Edit1->Text = "摆球的位移";
  EXPECT_EQ(w.graph_set.title, "摆球的位移");
  win.ComboBox1->ItemIndex = 8;
  // The handler is called by hand after the index is set; it stores the quantity and renews the
  // unit labels.
  win.ComboBox1Change(nullptr);
  EXPECT_EQ(w.graph_set.h_quantity, 8);
  EXPECT_EQ(win.HUnit2->Caption, "(米/秒/格)");
  EXPECT_TRUE(win.HSquare2->Visible);
  EXPECT_EQ(win.x_quantity(), 8);
}

TEST_F(CurveWindow, RunRefusals) {
  add_body(0, "球1");
  struct Case {
    const char* start;
    const char* end;
    const char* h_scale;
    const char* v_scale;
    bool plotted;
    const char* message;
  };
  const Case cases[] = {
      {"-1", "10", "1", "1", true, "起始时刻不能小于零。"},
      {"0", "-1", "1", "1", true, "终止时刻不能小于零,而且必须大于起始时刻。"},
      {"5", "5", "1", "1", true, "终止时刻必须大于起始时刻。"},
      {"0", "10", "0", "1", true, "坐标比例不能为零。"},
      {"0", "10", "1", "0", true, "坐标比例不能为零。"},
      {"0", "10", "1", "1", false, "请用对象设置选择绘制对象."},
      {"0", "1o", "1", "1", true, "1o  不是一个有效的实数!"},
  };
  for (const Case& c : cases) {
    // Each case has one fault, so the message shows which check refused. Equal start and end count
    // as a fault too, and "1o" ends in a letter.
    win.Edit2->Text = c.start;
    win.Edit3->Text = c.end;
    win.Edit5->Text = c.h_scale;
    win.Edit7->Text = c.v_scale;
    w.s_obj_tab[0].in_data_curve = c.plotted ? 1 : 0;
    // Bad text can raise a box as soon as it is put into a field, so the boxes are cleared here to
    // leave only what Run itself says.
    boxes.Clear();
    win.SpeedButton1Click(nullptr);
    EXPECT_EQ(last_box(), c.message) << c.message;
    EXPECT_EQ(w.run_state, 0) << c.message;
    EXPECT_TRUE(win.Edit1->Enabled);
  }
}

TEST_F(CurveWindow, PlotsTheSamplesOfALiveRun) {
  const int last = 49;
  // Fills slots 0 to 48 with objects that are not plotted, so the samples must come from the
  // flagged slot and not from the first one.
  for (int i = 0; i < last; ++i) demo::add_body(w, -5 + 0.2 * i, 0, 0, 0, 1, 0.05);
  // The only plotted object in the last slot.
  S_OBJ& o = w.s_obj_tab[last];
  // Copying a finished object gives every field a usable value; only what the plot depends on is
  // then changed.
  o = w.s_obj_tab[0];
  o.name = "球";
  o.x0 = 1;
  o.y0 = 2;
  o.vx0 = 1;
  o.red = 200;
  o.green = 100;
  o.blue = 51;
  o.in_data_curve = 1;
  win.Edit7->Text = "2";  // 2 m of X per 40 pixels
  win.SpeedButton1Click(nullptr);
  // The last box is printed on failure, as a refused Run gives its reason there.
  ASSERT_EQ(w.run_state, 1) << last_box();
  EXPECT_FALSE(win.Edit1->Enabled);
  EXPECT_FALSE(win.BitBtn4->Enabled);
  EXPECT_TRUE(win.SpeedButton3->Enabled);
  // Points are drawn at half the object's colour in whole numbers: 200, 100, 51 becomes 100, 50,
  // 25, the odd blue rounding down.
  const TColor half = RGB(100, 50, 25);
  for (int frame = 0; frame < 3; ++frame) {
    // One frame steps the run and plots a sample, so the time and position read just after it
    // belong to the newest point.
    Timing(w);
    const int px = static_cast<int>((w.sim_time - 0) / 1 * 40 + 30);
    const int py = static_cast<int>(226 - (o.x - 0) / 2 * 40);
    EXPECT_EQ(at(px, py), half) << frame;
    // A point covers more than one pixel, reaching up and to the left of its position.
    EXPECT_EQ(at(px - 1, py - 1), half) << frame;
  }
  // Stop keeps the points and returns to the editing state.
  win.SpeedButton2Click(nullptr);
  EXPECT_EQ(w.run_state, 0);
  EXPECT_TRUE(win.Edit1->Enabled);
  EXPECT_TRUE(win.SpeedButton3->Enabled);
  EXPECT_FALSE(win.SpeedButton3->Down);
  // The object starts at x = 1 with speed 1, so at t = 0.05 it is at 1.05. That puts the point
  // near (32, 205), and it must still be there after Stop.
  EXPECT_EQ(at(static_cast<int>(0.05 * 40 + 30), static_cast<int>(226 - 1.05 / 2 * 40)), half);
}

TEST_F(CurveWindow, ClosingRepairsTheTimeRangeAndStopsPlotting) {
  struct Case {
    const char* start;
    const char* end;
    double t_start, t_end;
  };
  // A negative start becomes 0, and an end not after the start becomes start + 10: 5 and 3 give 5
  // to 15, 2 and 2 give 2 to 12. Unreadable text gives 0 to 10, not the end of 4 left by the case
  // before.
  const Case cases[] = {{"5", "3", 5, 15}, {"-1", "4", 0, 4}, {"x", "y", 0, 10}, {"2", "2", 2, 12}};
  for (const Case& c : cases) {
    // Closing ended recording and dropped the loaded flag, so each round has to activate again to
    // start from an open window.
    win.FormActivate(nullptr);
    win.Edit2->Text = c.start;
    win.Edit3->Text = c.end;
    TCloseAction a = caHide;
    win.FormClose(nullptr, a);
    EXPECT_EQ(w.graph_set.t_start, c.t_start) << c.start;
    EXPECT_EQ(w.graph_set.t_end, c.t_end) << c.end;
    EXPECT_EQ(w.curve_recording, 0);
    EXPECT_EQ(win.graph_settings_loaded, 0);
  }
}

TEST_F(CurveWindow, CloseButtonStopsTheRunTheCloseBoxDoesNot) {
  add_body(0, "球1").in_data_curve = 1;
  win.SpeedButton1Click(nullptr);
  ASSERT_EQ(w.run_state, 1);
  TCloseAction a = caHide;
  win.FormClose(nullptr, a);  // the title-bar close box
  EXPECT_EQ(w.run_state, 1);
  // Closing did not destroy the form; it is activated again, with the run still going, to try the
  // button.
  win.FormActivate(nullptr);
  win.BitBtn5Click(nullptr);
  EXPECT_EQ(w.run_state, 0);
  EXPECT_EQ(win.ModalResult, mrCancel);
}

TEST_F(CurveWindow, SettingsHideAndShow) {
  win.Button1Click(nullptr);
  EXPECT_EQ(win.Panel2->Top, 0);
  // The window shrinks by as much as the panel moves up: 532 - 348 = 184. The second click must
  // restore both.
  EXPECT_EQ(win.Height, 348);
  win.Button1Click(nullptr);
  EXPECT_EQ(win.Panel2->Top, 184);
  EXPECT_EQ(win.Height, 532);
}

TEST_F(CurveWindow, SavesThePictureAsABitmap) {
  TempDir dir;
  const AnsiString path = dir.file("curve.bmp");
  // The answer has to be queued before the click, because the save dialog is asked for inside the
  // handler.
  dialogs.FileName(path);
  win.BitBtn4Click(nullptr);
  TBitmap back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.Width(), 252);
  EXPECT_EQ(back.Height(), 252);
  // The origin mark at its usual place shows that the graph was saved and not just a blank bitmap
  // of the right size.
  EXPECT_EQ(back.Canvas->Pixel(28, 223), RGB(40, 40, 200));
  ASSERT_FALSE(dialogs.Requests().empty());
  EXPECT_EQ(dialogs.Requests().back().title, "生成实验曲线图象");
}

TEST_F(CurveWindow, ClosingTheWindowGivesThePortBack) {
  DataCurveWindow* before = nullptr;
  {
    DialogsTest::SetUp();
    before = w.ports.data_curve;
    // The constructor takes the port without any activation, and the destructor at the end of this
    // block hands it back to the earlier holder.
    TForm29 second(nullptr, w);
    EXPECT_EQ(w.ports.data_curve, &second);
  }
  EXPECT_EQ(w.ports.data_curve, before);
}

using CurveChooser = DialogsTest;

TEST_F(CurveChooser, TicksArePlottingFlags) {
  add_body(0, "球1").in_data_curve = 1;
  add_body(1, "球2");
  TForm30 dlg(nullptr, w);
  dlg.FormActivate(nullptr);
  ASSERT_EQ(dlg.items.size(), 2u);
  EXPECT_EQ(dlg.items[1]->Caption, "球2");
  EXPECT_TRUE(dlg.items[0]->Checked);
  // Ticks live in the check boxes alone until BitBtn1 copies them to the objects.
  dlg.items[0]->Checked = false;
  dlg.items[1]->Checked = true;
  // Cancel: nothing changes.
  EXPECT_EQ(w.s_obj_tab[0].in_data_curve, 1);
  dlg.BitBtn1Click(nullptr);
  EXPECT_EQ(w.s_obj_tab[0].in_data_curve, 0);
  EXPECT_EQ(w.s_obj_tab[1].in_data_curve, 1);
  TForm30 none(nullptr, *std::make_unique<World>());
}

TEST_F(CurveChooser, WithoutObjectsTheListIsEmpty) {
  TForm30 dlg(nullptr, w);
  dlg.FormActivate(nullptr);
  EXPECT_TRUE(dlg.items.empty());
  dlg.BitBtn1Click(nullptr);
}

TEST(SnapshotLog, KeepsClearsAndSavesItsLines) {
  seam::DialogResponder files;
  TempDir dir;
  TDatatxt log(nullptr);
  const AnsiString empty = dir.file("empty.txt");
  files.FileName(empty);
  log.BitBtn1Click(nullptr);
  // Needed beside the content check, since read_all returns an empty string for a missing file
  // too.
  EXPECT_TRUE(fs::exists(empty.c_str()));
  EXPECT_EQ(read_all(empty), "");
  // Lines are added and cleared through the SnapshotMemo interface, while the count is read from
  // the form's own memo.
  SnapshotMemo& memo = log;
  for (const char* line : {" ", "球1", "T = 0.5", "x = 1   y = 2"}) memo.add_line(line);
  const AnsiString path = dir.file("snap.txt");
  files.FileName(path);
  log.BitBtn1Click(nullptr);
  // Every line ends in CR LF, the last one too, and the line holding a single space is kept.
  EXPECT_EQ(read_all(path), " \r\n球1\r\nT = 0.5\r\nx = 1   y = 2\r\n");
  EXPECT_EQ(log.Memo1->Lines->Count(), 4);  // saving keeps the log
  memo.clear();
  EXPECT_EQ(log.Memo1->Lines->Count(), 0);
}

}  // namespace
}  // namespace mechsim
