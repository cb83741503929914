/*
 * Opens player windows on packed files made here and drives them by mouse, menu and a clock moved
 * by hand. Experiments are put together in a separate world with the laboratory's creation and
 * saving code, packed behind a short stub and written to a temporary folder; TForm1 unpacks the
 * file and fills its own world, which the tests inspect. A test calls start or start_file first,
 * because the form and world pointers are null until then. Tests of running time set up a
 * ManualClock before pressing run and call Timer1Timer themselves, so simulated time follows that
 * clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/testing/commands.h"
#include "platform/testing/control_picture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "reactplay/mainwindow/player_form.h"
#include "reactplay/tests/player_fixture.h"
#include "reactsim/db/databases.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/title_box.h"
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
  // The databases come before the objects, since water is looked up in them by name further down.
  EXPECT_TRUE(load_yp_db(*w, AnsiString(kLab + "/res/allyp.txt")).loaded);
  EXPECT_TRUE(load_fcs_db(*w, AnsiString(kLab + "/res/allfcs.txt")).loaded);
  w->picture_folder = AnsiString(kLab + "/res");
  w->program_folder = AnsiString(kLab);
  EditingState e;
  CreationServices s;
  s.load_picture = load_bmp_file;
  // The order of creation fixes the slots that the tests use: the beaker (type 102) is rq[0] and
  // the lamp is rq[1].
  choose_part(*w, 102, 200);
  EXPECT_TRUE(mousedown_left_create(*w, e, 200, 250, s));
  choose_part(*w, 302, 0);
  EXPECT_TRUE(mousedown_left_create(*w, e, 420, 300, s));
  const int water = find_yp_index(*w, "H2O(液体)");
  EXPECT_GE(water, 0);
  // The returned slot index ties the amount and its variable together: mol and mol_bl must be set
  // at the same k.
  const int k = add_yp_slot(*w, 0, water);
  w->rq[0].mol[k] = 5.0;
  // The water's amount is published as the variable w1.
  set_variable(*w, "w1", "0");
  w->rq[0].mol_bl[k] = "w1";
  // Done after the amount and its variable name are set, so the saved experiment holds values
  // worked out from the 5.0 of water.
  calc_all_rq_amounts(*w);
  // Program 0 is the clock program; with no lines given it is stored empty.
  set_program(*w, 0, clock_program);
  TextDocument doc;
  EXPECT_TRUE(doc.save_file(*w, "", 0));
  return doc.doc_list;
}

// The sample experiment with two bench buttons: "加水" at (500, 100), whose
// program (1) adds to w1, and "出错" at (500, 200), whose program (2) fails.
std::string experiment_with_buttons() {
  auto w = std::make_unique<World>();
  TextDocument doc;
  ClearingBench bench;
  // This world has no window, so it is given a bench of its own before the document is opened.
  w->ports.bench = &bench;
  EXPECT_TRUE(load_yp_db(*w, AnsiString(kLab + "/res/allyp.txt")).loaded);
  doc.doc_list = sample_experiment();
  EXPECT_TRUE(doc.open_file(*w, "", 0));
  const char* captions[] = {"加水", "出错"};
  // The buttons lie at y 100 and 200, centred on x 500, clear of the beaker and the lamp, so a
  // click there meets nothing else.
  for (int k = 0; k < 2; ++k) {
    BUTTON& b = w->button_tab[static_cast<std::size_t>(k)];
    b.in_use = 1;
    b.caption = captions[k];
    b.x = 500;
    b.y = 100 + 100 * k;
    b.button_width = 80;
    b.button_height = 30;
  }
  set_variable(*w, "n", "0");
  // Program 0 stays with the clock, so button 0 has program 1 and button 1 has program 2. Both
  // work on n, which starts at 0.
  set_program(*w, 1, {"n=n+1"});
  set_program(*w, 2, {"n=n+10", "no_such_statement"});
  EXPECT_TRUE(doc.save_file(*w, "", 0));
  return doc.doc_list;
}

// The sample experiment with a Kipp generator's third part (its valve) at
// (600, 300) and a condenser at (600, 150), packed as the laboratory packs.
std::string experiment_with_valve_and_condenser() {
  auto w = std::make_unique<World>();
  TextDocument doc;
  ClearingBench bench;
  w->ports.bench = &bench;
  EXPECT_TRUE(load_yp_db(*w, AnsiString(kLab + "/res/allyp.txt")).loaded);
  doc.doc_list = sample_experiment();
  EXPECT_TRUE(doc.open_file(*w, "", 0));
  // Creating parts loads their pictures through load_bmp_file, so this fresh world needs the
  // folders before the first mousedown_left_create.
  w->picture_folder = AnsiString(kLab + "/res");
  w->program_folder = AnsiString(kLab);
  EditingState e;
  CreationServices s;
  s.load_picture = load_bmp_file;
  // The sample's beaker and lamp keep slots 0 and 1, so the valve becomes rq[2] and the condenser
  // rq[3]; the tests select them by these numbers.
  choose_part(*w, 289, 2);
  EXPECT_TRUE(mousedown_left_create(*w, e, 600, 300, s));
  choose_part(*w, 203, 10);
  EXPECT_TRUE(mousedown_left_create(*w, e, 600, 150, s));
  EXPECT_TRUE(doc.save_file(*w, "", 0));
  return doc.doc_list;
}

// An experiment saved at zoom 1.1 with a 200 ml beaker low on the bench, at
// (600, 850) in bench pixels of that zoom, below a bench of the scroll box's
// size at zoom 1.
std::string zoomed_experiment_with_a_low_beaker() {
  auto w = std::make_unique<World>();
  TextDocument doc;
  ClearingBench bench;
  w->ports.bench = &bench;
  EXPECT_TRUE(load_yp_db(*w, AnsiString(kLab + "/res/allyp.txt")).loaded);
  doc.doc_list = sample_experiment();
  EXPECT_TRUE(doc.open_file(*w, "", 0));
  w->picture_folder = AnsiString(kLab + "/res");
  w->program_folder = AnsiString(kLab);
  // Positions are kept in pixels of the current zoom, so raising the zoom by hand means scaling
  // the objects too: an x of 200 becomes 220. The new beaker's (600, 850) is already meant at zoom
  // 1.1 and is therefore created after the loop.
  w->zoom = 1.1;
  for (int k = 0; k < w->rq_count; ++k) {
    w->rq[static_cast<std::size_t>(k)].x = static_cast<int>(w->rq[static_cast<std::size_t>(k)].x * 1.1);
    w->rq[static_cast<std::size_t>(k)].y = static_cast<int>(w->rq[static_cast<std::size_t>(k)].y * 1.1);
  }
  EditingState e;
  CreationServices s;
  s.load_picture = load_bmp_file;
  choose_part(*w, 102, 200);
  EXPECT_TRUE(mousedown_left_create(*w, e, 600, 850, s));
  EXPECT_TRUE(doc.save_file(*w, "", 0));
  return doc.doc_list;
}

// Holds one player window and catches its message boxes. The form is owned through f and deleted
// in TearDown; w only borrows the form's world and must not be used after that.
class PlayerStart : public ::testing::Test {
protected:
  void SetUp() override {
    // The title is shared by the whole process and may be changed by the set-up call, so it is
    // kept here and put back in TearDown.
    title = Application->Title;
    set_up_player_application();
    // Each box is looked at while it is up: the player's window is to be on
    // the screen behind it, its bench painted.
    boxes.WhileShown([this](const seam::ShownMessage&) {
      // f is still null while the TForm1 constructor runs, so a box shown from inside the
      // constructor is counted as well.
      said_before_window += !f || !seam::IsOnScreen(f) || f->bench_waits_for_paint;
    });
  }
  void TearDown() override {
    // Deleted here and not later because the message responder and the folder with the player file
    // are members, which still exist at this point.
    delete f;
    f = nullptr;
    Application->Title = title;
  }
  // Packs a player with the archive and experiment and shows its window.
  void start(const std::string& archive, const std::string& experiment) {
    // Four bytes serve as the stub: the file is only read for its payload and is not started as a
    // program.
    write_native(dir.native("player"), player_payload_bytes("stub", archive, experiment));
    start_file(dir.native("player"));
  }
  void start_file(const std::string& path) {
    f = new TForm1(nullptr, AnsiString(path));
    f->Show();
    // The start's messages are said once the window has painted.
    for (int i = 0; i < 10; ++i) seam::ProcessEvents();
    w = f->world.get();
  }
  std::string shipped_archive() const { return read_native(kLab + "/res/res001.obj"); }
  // A right click on the centre of object `slot`: it is selected and the
  // context menu pops up.
  void right_click(int slot) {
    // The popup count is taken before the click, so the check holds however many menus the test
    // has already opened.
    const int shown = f->PopupMenu1->PopupCount();
    const int x = w->rq[static_cast<std::size_t>(slot)].x, y = w->rq[static_cast<std::size_t>(slot)].y;
    seam::MousePress(f->Image1, x, y, mbRight);
    seam::MouseRelease(f->Image1, x, y, mbRight);
    EXPECT_EQ(w->sel_index, slot);
    EXPECT_EQ(w->sel_type, w->rq[static_cast<std::size_t>(slot)].type);
    EXPECT_EQ(f->PopupMenu1->PopupCount(), shown + 1);
  }

  // The boxes shown so far, each as "caption: text".
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const seam::ShownMessage& m : boxes.Shown()) out.push_back(m.caption.str() + ": " + m.text.str());
    return out;
  }

  AnsiString title;
  seam::MessageBoxResponder boxes;
  PlayerDir dir;
  TForm1* f = nullptr;
  World* w = nullptr;
  int said_before_window = 0;  // boxes up while the window was not yet on the screen and painted
};

// Follows one player through its life: unpacked and stopped, one simulated second of running, then
// closed with its folder gone.
TEST_F(PlayerStart, AShippedArchiveAndAnExperimentOpenPreparedAndStopped) {
  start(shipped_archive(), sample_experiment());
  // The streamed front() is evaluated only when the check fails, that is, when there is a message;
  // on an empty list it is not touched.
  EXPECT_TRUE(messages().empty()) << messages().front();
  // Copied because the name is needed after the window has closed.
  const std::string temp = NativePath(f->temp_folder);
  // rfind with position 0 tests whether the path starts with this prefix.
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
  seam::MouseClick(f->SpeedButton19, 5, 5);
  EXPECT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_TRUE(f->SpeedButton20->Enabled);
  EXPECT_TRUE(f->SpeedButton21->Enabled);
  EXPECT_FALSE(f->SpeedButton19->Enabled);
  // One hundred steps of 10 ms make the 1.0 s checked below. The clock moves before each timer
  // call, as a call without elapsed time would add nothing.
  for (int i = 0; i < 100; ++i) {
    clock.Advance(10);
    f->Timer1Timer(nullptr);
  }
  EXPECT_NEAR(w->sim_total, 1.0, 1e-9);
  EXPECT_TRUE(messages().empty());

  // The exit button closes the window without a word and removes the folder.
  seam::MouseClick(f->SpeedButton_exit, 5, 5);
  seam::ProcessEvents();
  EXPECT_FALSE(seam::IsOnScreen(f));
  EXPECT_TRUE(messages().empty());
  EXPECT_FALSE(fs::exists(temp));
}

TEST_F(PlayerStart, ThePackedBenchHasItsSetsAndStaysDrawnWhileDragged) {
  start(shipped_archive(), sample_experiment());
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[0].type, 102);
  // The reading gave the beaker its bubble and precipitate sets.
  EXPECT_TRUE(w->buble_tab[0]);
  EXPECT_TRUE(w->deposit_tab[0]);
  // Counts the pixels that are not white in a 60 by 80 area around the point, as a rough measure
  // of how much of an object is drawn there.
  auto drawn = [&](int x, int y) {
    TBitmap* b = f->Image1->Picture->Bitmap;
    int n = 0;
    for (int j = y - 40; j < y + 40; ++j)
      for (int i = x - 30; i < x + 30; ++i)
        if (b->Canvas->Pixel(i, j) != clWhite) ++n;
    return n;
  };
  const int beaker = drawn(200, 250), lamp = drawn(420, 300);
  ASSERT_GT(beaker, 100);
  ASSERT_GT(lamp, 100);
  // Press, two moves and release drag the beaker 60 pixels to the right. The counts are taken
  // while the button is still down and once more after it is let go, and may differ by a fifth
  // from those before the drag.
  seam::MousePress(f->Image1, 200, 250);
  seam::MouseMove(f->Image1, 230, 250);
  seam::MouseMove(f->Image1, 260, 250);
  // The area follows the beaker's own position, while the lamp is measured where it stood. Around
  // x 260 it covers 230 to 289 and around the lamp 390 to 449, so neither count takes in the other
  // object.
  EXPECT_NEAR(drawn(w->rq[0].x, w->rq[0].y), beaker, beaker / 5);
  EXPECT_NEAR(drawn(420, 300), lamp, lamp / 5);
  seam::MouseRelease(f->Image1, 260, 250);
  EXPECT_NEAR(drawn(w->rq[0].x, w->rq[0].y), beaker, beaker / 5);
}

TEST_F(PlayerStart, ABandPulledOverTheBenchIsFramedUntilTheNextPress) {
  start(shipped_archive(), sample_experiment());
  auto band_pixels = [&] {
    TBitmap* b = f->Image1->Picture->Bitmap;
    int n = 0;
    for (int j = 0; j < b->Height(); ++j)
      for (int i = 0; i < b->Width(); ++i)
        if (b->Canvas->Pixel(i, j) == static_cast<TColor>(200)) ++n;
    return n;
  };
  // None before the pull, so what is counted later belongs to the band alone.
  ASSERT_EQ(band_pixels(), 0);
  seam::MousePress(f->Image1, 100, 400);
  seam::MouseMove(f->Image1, 200, 450);
  seam::MouseMove(f->Image1, 300, 500);
  // The band from (100, 400) to (300, 500) has an outline of about 600 pixels; asking for more
  // than 100 leaves room for a broken line.
  EXPECT_GT(band_pixels(), 100) << "pulled";
  seam::MouseRelease(f->Image1, 300, 500);
  EXPECT_GT(band_pixels(), 100) << "let go";
  // Another empty spot: releasing the mouse leaves the band in place, and it is this new press
  // that takes it away.
  seam::MousePress(f->Image1, 600, 600);
  seam::MouseRelease(f->Image1, 600, 600);
  EXPECT_EQ(band_pixels(), 0);
}

// A button or menu item added to the form without a handler fails here, with its name in the
// message.
TEST_F(PlayerStart, EveryCommandOfThePlayerDoesSomething) {
  start(shipped_archive(), sample_experiment());
  const std::vector<AnsiString> found = seam::CommandsWithoutHandler(f);
  std::string listed;
  for (const AnsiString& s : found) listed += s.str() + " ";
  EXPECT_TRUE(found.empty()) << listed;
}

TEST_F(PlayerStart, TwoPlayersUnpackIntoTwoFolders) {
  start(shipped_archive(), sample_experiment());
  PlayerDir other_dir;
  write_native(other_dir.native("player"), player_payload_bytes("s", shipped_archive(), sample_experiment()));
  // Opened while the first player is still up, since a start also clears folders left by earlier
  // players and must spare one in use. As a local it is destroyed before TearDown and before its
  // own folder.
  TForm1 other(nullptr, AnsiString(other_dir.native("player")));
  other.Show();
  seam::ProcessEvents();
  EXPECT_TRUE(messages().empty()) << messages().front();
  EXPECT_NE(NativePath(f->temp_folder), NativePath(other.temp_folder));
  EXPECT_TRUE(fs::exists(NativePath(f->temp_folder) + "/res/allyp.txt"));
}

TEST_F(PlayerStart, NoZipMeansOneRefusalThenTheDatabasesMessageAndAnEmptyBench) {
  // "ZIPAB" is well-formed as a payload, so the extraction succeeds and it is the unpacking of the
  // archive that fails. Nothing is unpacked, which is why the second message is about allyp.txt.
  start("ZIPAB", sample_experiment());
  ASSERT_GE(messages().size(), 2u);
  EXPECT_EQ(messages()[0], "Melkaron: 打开失败！");
  EXPECT_EQ(messages()[1].rfind("Melkaron: ", 0), 0u) << messages()[1];
  EXPECT_NE(messages()[1].find("allyp.txt"), std::string::npos) << messages()[1];
  EXPECT_EQ(said_before_window, 0);
  EXPECT_EQ(w->yp_count, 0);
  EXPECT_EQ(w->water_yp, -1);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  // The start is only required to give at least two messages, so the number is kept to show that
  // the run adds none.
  const std::size_t shown = messages().size();
  // The experiment read without the pictures it needs is refused or bare;
  // running it ticks without boxes.
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  for (int i = 0; i < 10; ++i) {
    clock.Advance(10);
    f->Timer1Timer(nullptr);
  }
  EXPECT_EQ(messages().size(), shown);
}

TEST_F(PlayerStart, ABadTrailerWritesNothingAndSaysSo) {
  std::string file = player_payload_bytes(std::string(1000, 's'), "ZIPAB", "xyz");
  // The last four bytes are the stub size, low byte first: 1000 is E8 03 00 00, and changing the
  // two low bytes to E7 03 makes it 999.
  file[file.size() - 4] = static_cast<char>(0xe7);  // 999
  file[file.size() - 3] = 0x03;
  write_native(dir.native("player"), file);
  start_file(dir.native("player"));
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages()[0], "Melkaron: 播放器中没有打包的实验。");
  EXPECT_EQ(entries_under(NativePath(f->temp_folder)), std::vector<std::string>{});
  EXPECT_EQ(w->rq_count, 0);
  // Even without an experiment slot 0 of the variable table holds the time variable, so it comes
  // from the start-up and not from a document.
  EXPECT_EQ(w->bl_tab.items[0].name.str(), "t");
  EXPECT_EQ(w->bl_tab.items[0].explain.str(), "时间变量");
}

TEST_F(PlayerStart, TheBarePlayerSaysOnceThatItCarriesNoExperiment) {
  // The player program as the build makes it: no payload behind it.
  start_file(kLab + "/res/reactplay.tm");
  // The whole list is compared: without a payload there must be no second message about the
  // databases, unlike the case of a payload whose archive is not a zip.
  EXPECT_EQ(messages(), std::vector<std::string>{"Melkaron: 播放器中没有打包的实验。"});
  // Said over the player's window, not in a box standing alone before it.
  EXPECT_EQ(said_before_window, 0);
  EXPECT_EQ(entries_under(NativePath(f->temp_folder)), std::vector<std::string>{});
  EXPECT_EQ(w->rq_count, 0);
  EXPECT_EQ(w->yp_count, 0);
  EXPECT_EQ(w->water_yp, -1);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  // Running the empty bench shows nothing more.
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  for (int i = 0; i < 10; ++i) {
    clock.Advance(10);
    f->Timer1Timer(nullptr);
  }
  seam::MouseClick(f->SpeedButton20, 5, 5);
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(PlayerStart, ABenchButtonRunsItsProgramAndAFailingOneStopsSilently) {
  start(shipped_archive(), experiment_with_buttons());
  ASSERT_TRUE(messages().empty()) << messages().front();
  ASSERT_TRUE(w->button_tab[1].in_use);
  // The clock is not moved in this test, so what changes n or ends the run comes from the clicks.
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  // A bench button answers to a press and release on the bench image, at the button's centre,
  // since it is drawn there and is not a control of its own.
  auto click = [&](int x, int y) {
    seam::MousePress(f->Image1, x, y);
    seam::MouseRelease(f->Image1, x, y);
  };
  click(500, 100);
  EXPECT_EQ(variable(*w, "n"), "1");
  EXPECT_EQ(w->run_state, RUN_RUNNING);
  // Program 2 fails on its second line. The run must end as if stopped, with panel and timer back
  // to their resting state and the reason kept only in cx_error, not in a box.
  click(500, 200);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_EQ(w->cx_error.code, 5);
  EXPECT_EQ(w->cx_error.program, 2);
  EXPECT_EQ(w->cx_error.line, 1);
  EXPECT_TRUE(f->SpeedButton19->Enabled);
  EXPECT_FALSE(f->SpeedButton20->Enabled);
  EXPECT_FALSE(f->Timer1->Enabled);
  EXPECT_TRUE(messages().empty());
}

// During a run the button under the pointer shows its hover face.
TEST_F(PlayerStart, ABenchButtonUnderThePointerShowsItsHoverFace) {
  start(shipped_archive(), experiment_with_buttons());
  ASSERT_TRUE(messages().empty()) << messages().front();
  const BUTTON& b = w->button_tab[0];
  ASSERT_TRUE(b.in_use);
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  // Button 0 is centred on 500 and 80 wide, so this is 500 - 40 + 5 = 465, just inside its left
  // edge.
  const int fx = b.x - b.button_width / 2 + 5;  // on the face, left of the caption
  // First the pointer is on the button, then 300 pixels to its right. The second pass shows that
  // the hover face is taken back as well.
  for (const int away : {0, 300}) {
    seam::MouseMove(f->Image1, b.x + away, b.y);
    // The face is read after a timer call with 20 ms gone by, more than the 5 ms within which a
    // call does nothing.
    clock.Advance(20);
    f->Timer1Timer(nullptr);
    const auto shown = static_cast<std::uint32_t>(f->Image1->Picture->Bitmap->Canvas->Pixel(fx, b.y)) & 0xffffff;
    EXPECT_EQ(shown, static_cast<std::uint32_t>(away == 0 ? b.hover_colour : b.face_colour)) << away;
  }
}

// The file does not exist, so the result is the general error box under its own caption and not
// the message about a player without an experiment.
TEST_F(PlayerStart, AnUnreadableProgramFileShowsTheErrorBox) {
  start_file(dir.native("no-such-player"));
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages()[0], "错误: 错误的消息");
  EXPECT_EQ(w->rq_count, 0);
}

TEST_F(PlayerStart, AFailingClockProgramStopsSilentlyWithThePreRunAmounts) {
  // The first line sets w1, the variable tied to the beaker's water, and succeeds; the second
  // fails because there is no variable q. So the run is stopped after a change has been made, and
  // that change must not remain.
  start(shipped_archive(), sample_experiment({"w1=9", "q=1"}));
  ASSERT_TRUE(messages().empty()) << messages().front();
  ASSERT_EQ(w->rq_count, 2);
  // All amounts are copied before the run, object by object, and compared exactly afterwards: they
  // have to be the earlier values, not close ones.
  std::vector<double> before;
  for (int i = 0; i < w->rq_count; ++i)
    for (int k = 0; k < w->rq[i].yp_count; ++k) before.push_back(w->rq[i].mol[k]);
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  clock.Advance(10);
  f->Timer1Timer(nullptr);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_TRUE(f->SpeedButton19->Enabled);
  EXPECT_FALSE(f->SpeedButton20->Enabled);
  EXPECT_FALSE(f->Timer1->Enabled);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(w->cx_error.code, 5);
  EXPECT_EQ(w->cx_error.line, 1);
  std::vector<double> after;
  for (int i = 0; i < w->rq_count; ++i)
    for (int k = 0; k < w->rq[i].yp_count; ++k) after.push_back(w->rq[i].mol[k]);
  EXPECT_EQ(after, before);
  EXPECT_EQ(w->sim_total, 0.0);
}

// The panel's pause holds the clock however long it stays paused; run goes
// on from there, and a timer call within 5 ms of the last one does nothing.
TEST_F(PlayerStart, PauseHoldsTheClockAndRunGoesOnWithoutThePausedTime) {
  start(shipped_archive(), sample_experiment());
  ASSERT_TRUE(messages().empty()) << messages().front();
  seam::ManualClock clock(1000);
  // Moves the clock by ms and then calls the timer, n times over; the enabled state of Timer1
  // plays no part, so calls also arrive during the pause.
  auto ticks = [&](int n, int ms) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(ms);
      f->Timer1Timer(nullptr);
    }
  };
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  ticks(10, 10);
  EXPECT_NEAR(w->sim_total, 0.1, 1e-9);
  seam::MouseClick(f->SpeedButton21, 5, 5);  // 暂停
  EXPECT_EQ(w->run_state, RUN_PAUSED);
  EXPECT_TRUE(f->SpeedButton19->Enabled);
  // Five seconds pass on the clock in timer calls that must add nothing.
  ticks(50, 100);
  EXPECT_NEAR(w->sim_total, 0.1, 1e-9) << "paused for five seconds";
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行 again
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  // Only these 10 ms count. If running on still measured from the last step before the pause, the
  // five seconds would be added here.
  ticks(1, 10);
  EXPECT_NEAR(w->sim_total, 0.11, 1e-9) << "the paused time is not simulated";
  ticks(1, 5);
  EXPECT_NEAR(w->sim_total, 0.11, 1e-9) << "5 ms after the last step";
  // The call after 5 ms did nothing but did not lose the time either: one more millisecond makes 6
  // since the last step, and 0.110 becomes 0.116.
  ticks(1, 1);
  EXPECT_NEAR(w->sim_total, 0.116, 1e-9);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
  EXPECT_EQ(w->run_state, RUN_STOPPED);
}

// Counts the bench's prepar calls, forwarding none of them.
struct CountingBench : ClearingBench {
  int prepared = 0;
  void prepar(World&) override { ++prepared; }
};

TEST_F(PlayerStart, PropertyOpensTheValveOnlyOnAKippThirdPartAndPreparesOnlyWhenStopped) {
  start(shipped_archive(), experiment_with_valve_and_condenser());
  ASSERT_EQ(w->rq_count, 4);
  ASSERT_EQ(w->rq[2].type, 289);
  CountingBench bench;
  // The counting bench takes the window's place only around the menu choice, because clicks and
  // runs need the real one. It is a local, so the port must be put back before the test returns;
  // an ASSERT between swap and return could leave the window with a dead bench.
  BenchPort* own = w->ports.bench;
  int position = 10;
  // The dialog is modal, so it is handled by this callback while ChooseMenuItem is still waiting.
  // position is captured by reference, which lets the later 40 reach the same driver. Both
  // expected valves equal position / 50: 10 gives 0.2 and 40 gives 0.8.
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm14&>(form);
    d.TrackBar1->Position = position;
    d.BitBtn1Click(nullptr);
  });
  right_click(0);  // a beaker: the item is greyed and does nothing
  EXPECT_FALSE(f->menu_named("Pop_property")->Enabled);
  // Choosing the greyed item must open no dialog; the driver's count of 0 shows it.
  seam::ChooseMenuItem(f->menu_named("Pop_property"));
  EXPECT_EQ(user.Count(), 0);
  right_click(2);
  w->ports.bench = &bench;
  seam::ChooseMenuItem(f->menu_named("Pop_property"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_DOUBLE_EQ(w->rq[2].valve, 0.2);
  EXPECT_EQ(bench.prepared, 1) << "stopped: prepared after the dialog";
  w->ports.bench = own;
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  right_click(2);
  w->ports.bench = &bench;
  position = 40;
  seam::ChooseMenuItem(f->menu_named("Pop_property"));
  EXPECT_EQ(user.Count(), 2);
  EXPECT_DOUBLE_EQ(w->rq[2].valve, 0.8);
  EXPECT_EQ(bench.prepared, 1) << "running: no prepar after the dialog";
  w->ports.bench = own;
  seam::MouseClick(f->SpeedButton20, 5, 5);
}

TEST_F(PlayerStart, AboutAndSetTemperatureOpenTheirForms) {
  start(shipped_archive(), experiment_with_valve_and_condenser());
  ASSERT_EQ(w->rq_count, 4);
  ASSERT_EQ(w->rq[3].type, 203);
  std::string caption;
  seam::ModalDriver about([&](TForm& form) {
    auto& b = dynamic_cast<TForm9&>(form);
    // Copied while the form is up; the mouse-up call after it is what ends the dialog.
    caption = b.Caption().str();
    b.Image1MouseUp(nullptr);
  });
  seam::ChooseMenuItem(f->menu_named("Pop_about"));
  EXPECT_EQ(about.Count(), 1);
  EXPECT_EQ(caption, "Melkaron播放器");
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm13&>(form);
    // A negative temperature typed as text must reach the condenser as -10.0, without a message.
    d.Edit1->Text = "-10";
    d.BitBtn1Click(nullptr);
  });
  right_click(1);  // the lamp is no condenser
  EXPECT_FALSE(f->menu_named("N46")->Visible);
  seam::ChooseMenuItem(f->menu_named("N46"));
  EXPECT_EQ(user.Count(), 0);
  right_click(3);
  seam::ChooseMenuItem(f->menu_named("N46"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_DOUBLE_EQ(w->rq[3].temperature, -10.0);
  EXPECT_TRUE(messages().empty());
}

// Selects the lamp, the beaker and the valve in turn and then starts and stops a run from the
// menu. Captions, visibility and greying are read after a new right click, as the menu is brought
// up to date when it pops up.
TEST_F(PlayerStart, ThePopupsSixteenItemsFollowTheSelectionAndTheRunState) {
  start(shipped_archive(), experiment_with_valve_and_condenser());
  ASSERT_EQ(w->rq_count, 4);
  const char* const names[] = {"N18",      "N45",       "N11",       "N12",          "N14", "N40",
                               "N9",       "N2",        "N44",       "Pop_property", "N46", "Pop_run",
                               "Pop_stop", "Pop_pause", "Pop_about", "Pop_quit"};
  // An ASSERT, since the item helper's results are used without a null check from here on.
  for (const char* n : names) ASSERT_NE(f->menu_named(n), nullptr) << n;
  auto item = [&](const char* n) { return f->menu_named(n); };
  // The lamp: lit and put out through its item; no stand, stopper or property.
  right_click(1);
  EXPECT_TRUE(item("N9")->Visible);
  // This is the stopper value as found and not a yes or no: 0 means the lamp is alight, because
  // the item then offers to put it out.
  const int burning = w->rq[1].stopper;
  EXPECT_EQ(item("N9")->Caption, AnsiString(burning == 0 ? "熄灭酒精灯" : "点燃酒精灯"));
  EXPECT_FALSE(item("N11")->Visible);
  EXPECT_FALSE(item("N2")->Visible);
  EXPECT_FALSE(item("N46")->Visible);
  EXPECT_FALSE(item("Pop_property")->Enabled);
  seam::ChooseMenuItem(item("N9"));
  EXPECT_NE(w->rq[1].stopper, burning);
  right_click(1);
  EXPECT_EQ(item("N9")->Caption, AnsiString(burning == 0 ? "点燃酒精灯" : "熄灭酒精灯"));
  // The beaker: no lamp item; run offered, stop and pause not.
  right_click(0);
  EXPECT_FALSE(item("N9")->Visible);
  EXPECT_TRUE(item("Pop_run")->Enabled);
  EXPECT_FALSE(item("Pop_stop")->Enabled);
  EXPECT_FALSE(item("Pop_pause")->Enabled);
  EXPECT_TRUE(item("Pop_about")->Enabled && item("Pop_quit")->Enabled);
  EXPECT_FALSE(item("Pop_property")->Enabled) << "a beaker has no dialog in the player";
  // The Kipp generator's third part: the property item is offered.
  right_click(2);
  EXPECT_TRUE(item("Pop_property")->Enabled);
  // Running (chosen from the menu): stop and pause offered, run not.
  right_click(0);
  seam::ChooseMenuItem(item("Pop_run"));
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  right_click(0);
  EXPECT_FALSE(item("Pop_run")->Enabled);
  EXPECT_TRUE(item("Pop_stop")->Enabled);
  EXPECT_TRUE(item("Pop_pause")->Enabled);
  seam::ChooseMenuItem(item("Pop_stop"));
  EXPECT_EQ(w->run_state, RUN_STOPPED);
}

// Strongly blue pixels of what the button shows (the pause glyph's bars).
int blue_pixels(TSpeedButton* b) {
  TBitmap pic;
  seam::ControlPicture(b, pic);
  int n = 0;
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) {
      // Row holds red in bits 16 to 23 and blue in the lowest byte, the reverse of what
      // Canvas->Pixel returns.
      const std::uint32_t p = pic.Row(y)[x];
      const int r = (p >> 16) & 255, bl = p & 255;
      // Asking for 80 more blue than red leaves out white and grey, where the two are equal: red
      // 40 with blue 200 counts, 200 with 200 does not.
      if (bl > 150 && bl - r > 80) ++n;
    }
  return n;
}

TEST_F(PlayerStart, ThePanelButtonsShowTheirGlyphsAndPauseLooksGreyedWhilePaused) {
  start(shipped_archive(), sample_experiment());
  for (TSpeedButton* b :
       {f->SpeedButton19, f->SpeedButton20, f->SpeedButton21, f->SpeedButton28, f->SpeedButton29, f->SpeedButton_exit})
    EXPECT_FALSE(b->Glyph->Empty()) << b->GetName().c_str();
  // Pause is disabled while stopped and while paused, and enabled only while running. Its blue
  // pixels are counted in the three states, and both disabled ones must show less than a tenth of
  // the running count.
  const int stopped = blue_pixels(f->SpeedButton21);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_TRUE(f->SpeedButton21->Enabled);
  const int running = blue_pixels(f->SpeedButton21);
  // Without this the comparison with a tenth would mean little, and with a count of 0 it could not
  // hold at all.
  EXPECT_GT(running, 20);
  EXPECT_LT(stopped, running / 10) << "disabled while stopped";
  seam::MouseClick(f->SpeedButton21, 5, 5);
  ASSERT_EQ(w->run_state, RUN_PAUSED);
  ASSERT_FALSE(f->SpeedButton21->Enabled);
  EXPECT_LT(blue_pixels(f->SpeedButton21), running / 10) << "paused";
  seam::MouseClick(f->SpeedButton20, 5, 5);
}

// Pause stays pressed while paused and only then, whichever way the run
// went on or ended.
TEST_F(PlayerStart, PauseLooksPressedOnlyWhilePaused) {
  start(shipped_archive(), sample_experiment());
  // Each step uses either a panel button or a menu item and starts from the state the step before
  // it left, so the order matters. The last two show that Pop_pause works both ways: it pauses a
  // run and, chosen again, lets it go on.
  struct Step {
    TSpeedButton* button;
    const char* menu;
    int state;
    bool down;
  } steps[] = {
      {f->SpeedButton19, nullptr, RUN_RUNNING, false}, {f->SpeedButton21, nullptr, RUN_PAUSED, true},
      {f->SpeedButton19, nullptr, RUN_RUNNING, false}, {f->SpeedButton21, nullptr, RUN_PAUSED, true},
      {f->SpeedButton20, nullptr, RUN_STOPPED, false}, {f->SpeedButton19, nullptr, RUN_RUNNING, false},
      {nullptr, "Pop_pause", RUN_PAUSED, true},        {nullptr, "Pop_pause", RUN_RUNNING, false},
  };
  int n = 0;
  for (const Step& s : steps) {
    ++n;
    if (s.button) seam::MouseClick(s.button, 5, 5);
    else seam::ChooseMenuItem(f->menu_named(s.menu));
    // An ASSERT because the later steps mean nothing from a wrong state; the check of Down below
    // can fail without ending the sequence.
    ASSERT_EQ(w->run_state, s.state) << "step " << n;
    EXPECT_EQ(f->SpeedButton21->Down, s.down) << "step " << n;
  }
  seam::MouseClick(f->SpeedButton20, 5, 5);
}

// The bench is drawn once, at its first paint, at the size shown: the
// picture a redraw gives; asked for by the run before that paint, it is
// drawn then.
TEST_F(PlayerStart, TheBenchDrawnAtTheFirstPaintIsTheOneARedrawGives) {
  start(shipped_archive(), sample_experiment());
  ASSERT_FALSE(f->bench_waits_for_paint);
  TBitmap first;
  // A copy, since the redraw paints over the bitmap that the image holds.
  first.Assign(f->Image1->Picture->Bitmap);
  EXPECT_EQ(first.Width(), f->Image1->Width);
  f->redraw();
  EXPECT_TRUE(CompareBitmaps(first, *f->Image1->Picture->Bitmap));
  // Setting the flag by hand puts the window back before its first paint, where a redraw is put
  // off.
  f->bench_waits_for_paint = true;
  f->redraw();
  // Shrinking the bitmap throws the old drawing away, so a match below can only come from a bench
  // drawn anew when image1() asks for it.
  f->Image1->Picture->Bitmap->SetSize(8, 8);
  TBitmap asked;
  asked.Assign(w->ports.bench->image1());
  EXPECT_FALSE(f->bench_waits_for_paint);
  EXPECT_TRUE(CompareBitmaps(asked, first));
}

TEST_F(PlayerStart, AtZoomOneTheBenchFillsItsScrollBoxWithoutScrollBars) {
  start(shipped_archive(), sample_experiment());
  seam::ProcessEvents();
  EXPECT_DOUBLE_EQ(w->zoom, 1.0);
  EXPECT_EQ(f->Image1->Width, f->ScrollBox1->GetClientWidth());
  EXPECT_EQ(f->Image1->Height, f->ScrollBox1->GetClientHeight());
  EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), f->Image1->Width);
  EXPECT_EQ(f->Image1->Picture->Bitmap->Height(), f->Image1->Height);
  // No scroll bar eats into the box: its client area is the box inside its
  // frame, and there is nothing to scroll.
  EXPECT_GE(f->ScrollBox1->GetClientWidth(), f->ScrollBox1->Width - 4);
  // Four pixels leave room for a frame of two on either side, but not for a scroll bar.
  EXPECT_GE(f->ScrollBox1->GetClientHeight(), f->ScrollBox1->Height - 4);
  // With nothing to scroll, positions of 50 are brought back to 0.
  f->ScrollBox1->SetHorzPosition(50);
  f->ScrollBox1->SetVertPosition(50);
  EXPECT_EQ(f->ScrollBox1->GetHorzPosition(), 0);
  EXPECT_EQ(f->ScrollBox1->GetVertPosition(), 0);
}

TEST_F(PlayerStart, ZoomScalesTheBenchAndTheButtonsFollow) {
  start(shipped_archive(), sample_experiment());
  ASSERT_EQ(w->rq_count, 2);
  const int x0 = w->rq[0].x, y0 = w->rq[0].y;
  const int box_w = f->ScrollBox1->GetClientWidth();
  EXPECT_TRUE(f->SpeedButton28->Enabled);
  EXPECT_FALSE(f->SpeedButton29->Enabled);
  seam::MouseClick(f->SpeedButton28, 5, 5);
  EXPECT_NEAR(w->zoom, 1.1, 1e-9);
  EXPECT_NEAR(w->rq[0].x, x0 * 1.1, 1.0);
  EXPECT_NEAR(w->rq[0].y, y0 * 1.1, 1.0);
  // Above zoom 1 the bench is the scroll box's outer size times the zoom. At zoom 1 it is the
  // client area instead, as the last check of this test shows.
  EXPECT_EQ(f->Image1->GetWidth(), static_cast<int>(f->ScrollBox1->Width * w->zoom));
  EXPECT_TRUE(f->SpeedButton29->Enabled);
  // At most twelve clicks, so a button that never greys ends the loop and fails the checks below
  // instead of hanging the test.
  for (int i = 0; i < 12 && f->SpeedButton28->Enabled; ++i) seam::MouseClick(f->SpeedButton28, 5, 5);
  EXPECT_NEAR(w->zoom, 2.0, 0.051);
  EXPECT_FALSE(f->SpeedButton28->Enabled);
  for (int i = 0; i < 12 && f->SpeedButton29->Enabled; ++i) seam::MouseClick(f->SpeedButton29, 5, 5);
  EXPECT_NEAR(w->zoom, 1.0, 0.051);
  // Positions are whole pixels, so the rounding of each zoom step adds up on the way to 2.0 and
  // back; hence the ten pixels allowed.
  EXPECT_NEAR(w->rq[0].x, x0, 10.0);
  EXPECT_FALSE(f->SpeedButton29->Enabled);
  EXPECT_EQ(f->Image1->GetWidth(), std::max(box_w, 1));
}

TEST_F(PlayerStart, AnExperimentPackedZoomedIsDrawnWholeAtItsZoomAndScrollsToItsLowestVessel) {
  start(shipped_archive(), zoomed_experiment_with_a_low_beaker());
  // The window takes the screen after its start-up, as on the desktop.
  f->SetBounds(0, 0, 1400, 1000);
  seam::ProcessEvents();
  ASSERT_NEAR(w->zoom, 1.1, 1e-9);
  ASSERT_EQ(w->rq_count, 3);
  // The sample's beaker and lamp are slots 0 and 1, so the low beaker is the third object.
  const RONGQI& low = w->rq[2];
  ASSERT_EQ(low.type, 102);
  EXPECT_NEAR(low.y, 850, 1);
  // The bench is the scroll box's size times the zoom, its picture too.
  const int bw = static_cast<int>(f->ScrollBox1->Width * 1.1), bh = static_cast<int>(f->ScrollBox1->Height * 1.1);
  // A tall box is needed for the beaker to fit: more than 900 at zoom 1.1 makes a bench of over
  // 990 pixels, with the beaker's centre at 850.
  EXPECT_GT(f->ScrollBox1->Height, 900);
  EXPECT_EQ(f->Image1->GetWidth(), bw);
  EXPECT_EQ(f->Image1->GetHeight(), bh);
  const TBitmap& bench = *f->Image1->Picture->Bitmap;
  EXPECT_EQ(bench.Width(), bw);
  EXPECT_EQ(bench.Height(), bh);
  // The low beaker is drawn at its place, its picture scaled by the zoom.
  const auto& pic = w->bitmap[static_cast<std::size_t>(BMP_RQ_WORK + 2)];
  // The slot number is also the offset from BMP_RQ_WORK: the picture at + 2 belongs to rq[2]. It
  // is kept unscaled, so the sizes below are multiplied by 1.1.
  ASSERT_TRUE(pic);
  const int half_w = static_cast<int>(pic->Width() * 1.1 / 2), half_h = static_cast<int>(pic->Height() * 1.1 / 2);
  ASSERT_LT(low.y + half_h, bench.Height());
  // left starts at the bench's far edge and right at 0, so the first drawn pixel sets both. The
  // area searched reaches 8 pixels past the expected sides, so a picture drawn too wide is noticed
  // and not cut to the right width.
  int drawn = 0, left = bench.Width(), right = 0;
  for (int y = low.y - half_h - 4; y <= low.y + half_h + 4; ++y)
    for (int x = low.x - half_w - 8; x <= low.x + half_w + 8; ++x)
      if ((bench.Row(y)[x] & 0xffffff) != 0xffffff) {
        ++drawn;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_GT(drawn, 100);
  EXPECT_NEAR(right - left + 1, pic->Width() * 1.1, 3.0);
  // The vertical scroll bar reaches the beaker's foot.
  f->ScrollBox1->SetVertPosition(100000);
  // The position asked for, 100000, is far past the end and is held at the largest one possible.
  // Adding the client height gives the lowest bench row that can be seen, which must not lie above
  // the beaker's foot.
  EXPECT_GT(f->ScrollBox1->GetVertPosition(), 0);
  EXPECT_GE(f->ScrollBox1->GetVertPosition() + f->ScrollBox1->GetClientHeight(), low.y + half_h);
  // Zoomed out to 1.0 the bench fills the box again.
  seam::MouseClick(f->SpeedButton29, 5, 5);
  // A single step down from 1.1 must land on 1.0, where the bench again takes its width from the
  // client area.
  EXPECT_NEAR(w->zoom, 1.0, 1e-9);
  EXPECT_EQ(f->Image1->GetWidth(), f->ScrollBox1->GetClientWidth());
}

}  // namespace
}  // namespace reactplay
