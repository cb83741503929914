#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "reactplay/mainwindow/player_form.h"
#include "reactplay/tests/player_fixture.h"
#include "reactsim/db/databases.h"
#include "reactsim/documents/player_payload.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/palette.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/model/lookups.h"
#include "reactsim/run/tick.h"

namespace reactplay {
namespace {

namespace fs = std::filesystem;
using namespace reactsim;

const std::string kLab = REACTSIM_PROGRAM_DIR;

// An experiment made on the laboratory's bench: a 200 ml beaker with water
// and an alcohol lamp, and the clock program given.
std::string sample_experiment(const std::vector<std::string>& clock_program = {}) {
  auto w = std::make_unique<World>();
  EXPECT_TRUE(load_yp_db(*w, AnsiString(kLab + "/res/allyp.txt")).loaded);
  EXPECT_TRUE(load_fcs_db(*w, AnsiString(kLab + "/res/allfcs.txt")).loaded);
  w->picture_folder = AnsiString(kLab + "/res");
  w->program_folder = AnsiString(kLab);
  EditingState e;
  CreationServices s;
  s.load_picture = load_bmp_file;
  choose_part(*w, 102, 200);
  EXPECT_TRUE(mousedown_left_create(*w, e, 200, 250, s));
  choose_part(*w, 302, 0);
  EXPECT_TRUE(mousedown_left_create(*w, e, 420, 300, s));
  const int water = find_yp_index(*w, "H2O(液体)");
  EXPECT_GE(water, 0);
  const int k = add_yp_slot(*w, 0, water);
  w->rq[0].mol[k] = 5.0;
  // The water's amount is published as the variable w1.
  set_variable(*w, "w1", "0");
  w->rq[0].mol_bl[k] = "w1";
  calc_all_rq_amounts(*w);
  set_program(*w, 0, clock_program);
  TextDocument doc;
  EXPECT_TRUE(doc.save_file(*w, "", 0));
  return doc.doc_list;
}

class PlayerStart : public ::testing::Test {
protected:
  void SetUp() override { Application->Initialize(); }
  void TearDown() override {
    delete f;
    f = nullptr;
  }
  // Packs a player with the archive and experiment and shows its window.
  void start(const std::string& archive, const std::string& experiment) {
    write_native(dir.native("player"), player_payload_bytes("stub", archive, experiment));
    start_file(dir.native("player"));
  }
  void start_file(const std::string& path) {
    f = new TForm1(nullptr, AnsiString(path));
    f->show_message = [this](const AnsiString& text, const AnsiString& caption) {
      messages.push_back(caption.IsEmpty() ? text.str() : caption.str() + ": " + text.str());
    };
    f->Show();
    seam::ProcessEvents();
    w = f->world.get();
  }
  std::string shipped_archive() const { return read_native(kLab + "/res/res001.obj"); }

  PlayerDir dir;
  TForm1* f = nullptr;
  World* w = nullptr;
  std::vector<std::string> messages;
};

TEST_F(PlayerStart, AShippedArchiveAndAnExperimentOpenPreparedAndStopped) {
  start(shipped_archive(), sample_experiment());
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::string temp = NativePath(f->temp_folder);
  EXPECT_EQ(temp.rfind(player_temp_parent() + "/reactplay-", 0), 0u) << temp;
  EXPECT_TRUE(fs::exists(temp + "/res/allyp.txt"));
  EXPECT_TRUE(fs::exists(temp + "/sound"));
  EXPECT_EQ(NativePath(f->current_document), temp + "/chem_data.tmp");
  EXPECT_GT(w->yp_count, 0);
  EXPECT_GT(w->fcs_count, 0);
  EXPECT_GE(w->water_yp, 0);
  EXPECT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_TRUE(f->SpeedButton19->Enabled);
  EXPECT_FALSE(f->SpeedButton20->Enabled);
  EXPECT_FALSE(f->SpeedButton21->Enabled);
  EXPECT_EQ(f->BorderStyle, bsNone);
  EXPECT_EQ(f->Panel1->Height, 33);

  seam::ManualClock clock(1000);
  f->SpeedButton19Click(nullptr);
  EXPECT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_TRUE(f->SpeedButton20->Enabled);
  EXPECT_TRUE(f->SpeedButton21->Enabled);
  EXPECT_FALSE(f->SpeedButton19->Enabled);
  for (int i = 0; i < 100; ++i) {
    clock.Advance(10);
    f->Timer1Timer(nullptr);
  }
  EXPECT_NEAR(w->sim_total, 1.0, 1e-9);
  EXPECT_TRUE(messages.empty());

  bool can_close = false;
  f->FormCloseQuery(nullptr, can_close);
  EXPECT_TRUE(can_close);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(fs::exists(temp));
}

TEST_F(PlayerStart, TwoPlayersUnpackIntoTwoFolders) {
  start(shipped_archive(), sample_experiment());
  PlayerDir other_dir;
  write_native(other_dir.native("player"), player_payload_bytes("s", shipped_archive(), sample_experiment()));
  TForm1 other(nullptr, AnsiString(other_dir.native("player")));
  other.show_message = [](const AnsiString&, const AnsiString&) {};
  other.Show();
  seam::ProcessEvents();
  EXPECT_NE(NativePath(f->temp_folder), NativePath(other.temp_folder));
  EXPECT_TRUE(fs::exists(NativePath(f->temp_folder) + "/res/allyp.txt"));
}

TEST_F(PlayerStart, NoZipMeansOneRefusalThenTheDatabasesMessageAndAnEmptyBench) {
  start("ZIPAB", sample_experiment());
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0], "打开失败！");
  EXPECT_NE(messages[1].find("allyp.txt"), std::string::npos) << messages[1];
  EXPECT_EQ(w->yp_count, 0);
  EXPECT_EQ(w->water_yp, -1);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  const std::size_t shown = messages.size();
  // The experiment read without the pictures it needs is refused or bare;
  // running it ticks without boxes.
  seam::ManualClock clock(1000);
  f->SpeedButton19Click(nullptr);
  for (int i = 0; i < 10; ++i) {
    clock.Advance(10);
    f->Timer1Timer(nullptr);
  }
  EXPECT_EQ(messages.size(), shown);
}

TEST_F(PlayerStart, ABadTrailerWritesNothingAndSaysSo) {
  std::string file = player_payload_bytes(std::string(1000, 's'), "ZIPAB", "xyz");
  file[file.size() - 4] = static_cast<char>(0xe7);  // 999
  file[file.size() - 3] = 0x03;
  write_native(dir.native("player"), file);
  start_file(dir.native("player"));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "播放器中没有打包的实验。");
  EXPECT_EQ(entries_under(NativePath(f->temp_folder)), std::vector<std::string>{});
  EXPECT_EQ(w->rq_count, 0);
  EXPECT_EQ(w->bl_tab.items[0].name.str(), "t");
  EXPECT_EQ(w->bl_tab.items[0].explain.str(), "时间变量");
}

TEST_F(PlayerStart, AnUnreadableProgramFileShowsTheErrorBox) {
  start_file(dir.native("no-such-player"));
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "错误: 错误的消息");
  EXPECT_EQ(w->rq_count, 0);
}

TEST_F(PlayerStart, AFailingClockProgramStopsSilentlyWithThePreRunAmounts) {
  start(shipped_archive(), sample_experiment({"w1=9", "q=1"}));
  ASSERT_TRUE(messages.empty()) << messages.front();
  ASSERT_EQ(w->rq_count, 2);
  std::vector<double> before;
  for (int i = 0; i < w->rq_count; ++i)
    for (int k = 0; k < w->rq[i].yp_count; ++k) before.push_back(w->rq[i].mol[k]);
  seam::ManualClock clock(1000);
  f->SpeedButton19Click(nullptr);
  clock.Advance(10);
  f->Timer1Timer(nullptr);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_TRUE(f->SpeedButton19->Enabled);
  EXPECT_FALSE(f->SpeedButton20->Enabled);
  EXPECT_FALSE(f->Timer1->Enabled);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w->cx_error.code, 5);
  EXPECT_EQ(w->cx_error.line, 1);
  std::vector<double> after;
  for (int i = 0; i < w->rq_count; ++i)
    for (int k = 0; k < w->rq[i].yp_count; ++k) after.push_back(w->rq[i].mol[k]);
  EXPECT_EQ(after, before);
  EXPECT_EQ(w->sim_total, 0.0);
}

TEST_F(PlayerStart, PropertyActsOnlyOnAKippThirdPart) {
  start(shipped_archive(), sample_experiment());
  int shown = 0;
  f->show_valve_dialog = [&] { ++shown; };
  w->sel_index = 0;
  f->PopupMenu_propertyClick(nullptr);
  EXPECT_EQ(shown, 0);
  w->rq[0].type = 289;
  f->PopupMenu_propertyClick(nullptr);
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace reactplay
