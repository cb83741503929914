// A run left going for a long lesson: what it keeps of every frame stays
// cheap to keep, and what the pupil opens afterwards holds all of it.
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/snapshot_output.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/gbk.h"

namespace mechsim {
namespace {

class LongRunTest : public ObjectDialogsTest {
protected:
  // A ball whose 闪照设置 takes a snapshot every `period` seconds.
  void ball_with_snapshots(int x, int y, const char* period) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      for (int i = 0; i < d.Pages->PageCount(); ++i)
        if (GbkToUtf8(d.Pages->Tab(i)->Caption) == "闪照设置") seam::MouseClick(d.Pages->Tab(i), 5, 5);
      if (!d.CheckBox2->Checked) seam::MouseClick(d.CheckBox2, 5, 5);  // 进行闪照处理
      retype(d.Edit15, period);
      press_ok(d);
    });
    place_ball(x, y);
    ASSERT_EQ(user.Count(), 1);
  }
  // 设置: frames of 5 s (10000 steps of 0.0005 s), a pause every `pause`
  // seconds (0: none).
  void set_frames(const char* pause) {
    seam::ModalDriver settings([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      retype(d.Edit1, "0.0005");  // 实验最小扫描时间
      retype(d.Edit2, "10000");   // 每脉扫描次数
      retype(d.Edit3, pause);     // 暂停时刻
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    seam::MouseClick(f->SpeedButton8, 5, 5);  // 设置
    ASSERT_EQ(settings.Count(), 1);
  }
  // 查看闪照时刻实验数据, read and closed with 确定: how many lines the log
  // holds and the time of its last snapshot.
  struct ShownLog {
    bool opened = false;
    int lines = 0;
    AnsiString last_time;
  };
  ShownLog open_snapshot_log() {
    ShownLog log;
    seam::ModalDriver look([&](TForm& form) {
      auto& shown = dynamic_cast<TDatatxt&>(form);
      log.lines = shown.Memo1->Lines->Count();
      log.last_time = shown.Memo1->Lines->Strings(log.lines - 4);
      seam::MouseClick(shown.BitBtn2, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(f->N23);
    log.opened = look.Count() == 1;
    return log;
  }
};

// Snapshots taken while the log's window is closed wait to be shown: the
// log's text is not laid out again for each of them, which made every frame
// of a long run slower than the one before. Opened, the log shows them all.
TEST_F(LongRunTest, SnapshotsOfALongRunGoIntoTheLogWhenItIsOpened) {
  ball_with_snapshots(300, 200, "0.05");
  TDatatxt& log = f->data_windows().snapshot_log();
  int relaid = 0;
  log.Memo1->OnChange = [&](TObject*) { ++relaid; };
  f->SpeedButton1->Click();  // 运行
  for (int i = 0; i < 200; ++i) f->Timer1->OnTimer(f->Timer1);
  f->SpeedButton2->Click();  // 停止
  EXPECT_LE(relaid, 2) << "laid out again while closed";
  const ShownLog shown = open_snapshot_log();
  ASSERT_TRUE(shown.opened);
  EXPECT_GE(shown.lines, 6 * 190);
  EXPECT_EQ(shown.lines % 6, 0);
  EXPECT_EQ(shown.last_time.SubString(1, 4), "T = ");
}

// A run with a pause and a snapshot every 50 s, left going for over an hour
// of experiment time: it still pauses at every period, at its time, and the
// log holds a snapshot of each. The clock added up 0.0005 s at a time had
// drifted past what such a time is met within after about an hour, and the
// run never paused nor took a snapshot again.
TEST_F(LongRunTest, PeriodicPausesAndSnapshotsStillComeAfterAnHourOfExperimentTime) {
  ball_with_snapshots(300, 200, "50");  // no gravity: it stays where it is
  set_frames("50");
  f->SpeedButton1->Click();  // 运行
  int pauses = 0;
  for (int frame = 0; frame < 2000 && w->sim_time < 3720; ++frame) {
    f->Timer1->OnTimer(f->Timer1);
    if (!f->SpeedButton3->Down) continue;
    ++pauses;
    EXPECT_NEAR(w->sim_time, 50.0 * pauses, 1e-6);
    f->SpeedButton3->Click();  // 继续
  }
  EXPECT_GE(w->sim_time, 3720);
  EXPECT_EQ(pauses, 74);
  f->SpeedButton2->Click();  // 停止
  const ShownLog shown = open_snapshot_log();
  ASSERT_TRUE(shown.opened);
  EXPECT_EQ(shown.lines, 6 * 74);
  EXPECT_EQ(shown.last_time, "T = 3.7E3") << GbkToUtf8(shown.last_time);
}

// The clock on the tool bar counts on in seconds past 1000 s, as before it:
// with its three digits it had gone over to 1.25E3 and moved only every ten
// seconds.
TEST_F(LongRunTest, TheClockShowsEverySecondOfALongRun) {
  seam::ModalDriver ball([&](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
  place_ball(300, 200);
  set_frames("0");
  f->SpeedButton1->Click();  // 运行
  const struct {
    int frames;  // of 5 s
    const char* shown;
  } times[] = {{1, "  t = 5"}, {19, "  t = 100"}, {180, "  t = 1000"}, {50, "  t = 1250"}, {1750, "  t = 10000"}};
  for (const auto& at : times) {
    for (int i = 0; i < at.frames; ++i) f->Timer1->OnTimer(f->Timer1);
    const AnsiString shown = f->Label4->Caption;
    EXPECT_EQ(shown, at.shown) << shown.str();
  }
  f->SpeedButton2->Click();  // 停止
}

}  // namespace
}  // namespace mechsim
