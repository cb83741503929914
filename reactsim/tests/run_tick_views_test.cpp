/*
 * Checks what a run leaves on view: the open vessel dialog, the recorded frames and the bench
 * picture. The fixture plugs a bitmap-backed bench and a recording dialog port into the world, and
 * both count their calls. Two tests start a run and then tick it by hand; the falling-drop test
 * does neither and calls the transfer directly.
 */
#include <filesystem>
#include <fstream>

#include "platform/testing/clock.h"
#include "reactsim/run/droppers.h"
#include "reactsim/run/run_control.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/bench_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

struct ImageBench : BenchPort {
  TBitmap image{200, 300};
  int updates = 0;
  TBitmap* image1() override { return &image; }
  void update_image1() override { ++updates; }
};

struct DialogView : RecordingDialogs {
  VesselDialogView last;
  int refreshes = 0;
  void refresh_vessel_dialog(const VesselDialogView& v) override {
    last = v;
    ++refreshes;
  }
};

class TickViews : public BenchTest {
protected:
  TickViews() : clock(1000) {
    w.ports.bench = &bench;
    w.ports.dialogs = &view;
  }
  void tick() {
    // The clock moves before the timer step, so the step finds time elapsed.
    clock.Advance(10);
    timer_tick(w);
  }
  seam::ManualClock clock;
  ImageBench bench;
  DialogView view;
};

TEST_F(TickViews, TheOpenVesselDialogShowsTheLiveVessel) {
  const int v = add(103, 250, 250);
  put(v, "Zn(固体)", 0.1);
  put(v, "HCl(溶解)", 0.1);
  put(v, "H2O(液体)", 5);
  w.sel_type = 103;
  w.sel_index = v;
  w.rq_dialog_open = 1;
  run_experiment(w);
  tick();
  ASSERT_EQ(view.refreshes, 1);
  const RONGQI& r = w.rq[v];
  // Row 0 holds no reagent, hence the extra row: the reagent at index 0 appears in row 1.
  EXPECT_EQ(view.last.reagent_rows.size(), static_cast<std::size_t>(r.yp_count) + 1);
  EXPECT_EQ(view.last.reagent_rows[1][1].str(), "Zn(固体)");
  // The running reaction can change the moles, so the expected text is formatted from the live
  // value, not from the 0.1 put in.
  EXPECT_EQ(view.last.reagent_rows[1][2].str(), dialog_number(r.mol[0]).str());
  ASSERT_GE(r.fcs_count, 1);
  EXPECT_EQ(view.last.equation_rows[1].str(), "1 Zn(固体) + 2 HCl(溶解) == 1 ZnCl2(溶解) + 1 H2(气体)");
  EXPECT_EQ(view.last.mode_index, 0);
  EXPECT_EQ(dialog_number(1.0 / 3).str(), "0.3333");
}

TEST_F(TickViews, RecordingWritesOneFramePerStepAndEndsAtAnUnwritableFolder) {
  const auto dir = own_temp_path("reactsim_frames_test");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  w.program_folder = dir.string().c_str();
  add(102, 100, 100);
  run_experiment(w);
  w.recording = 1;
  tick();
  tick();
  EXPECT_TRUE(std::filesystem::exists(dir / "picture" / "0.bmp"));
  EXPECT_TRUE(std::filesystem::exists(dir / "picture" / "1.bmp"));
  // Frames are numbered from 0, so after two of them this is the next number.
  EXPECT_EQ(w.frame_no, 2);
  // A file where the folder should be: the folder cannot be made.
  std::filesystem::remove_all(dir / "picture");
  { std::ofstream(dir / "picture") << "x"; }
  // Two ticks but one message: the failure ends the recording, so the second tick does not report
  // it again.
  tick();
  tick();
  EXPECT_EQ(w.recording, 0);
  EXPECT_EQ(view.messages.size(), 1u);
  std::filesystem::remove_all(dir);
}

TEST_F(TickViews, AFallingDropLeavesTheBenchPictureAsItWas) {
  const int dropper = add(204, 4, 2, 100, 100, 10, 60);
  put(dropper, "H2O(液体)", 1.0 / 18);
  calc_rq_amounts(w, dropper);
  const int beaker = add(102, 100, 100, 100, 200, 60, 80);
  bench.image.Canvas->Brush->Color = 0x123456;
  bench.image.Canvas->FillRect(TRect{0, 0, 200, 300});
  w.sel_type = 204;
  w.sel_index = dropper;
  w.sel_part = 2;
  mouseup_transfer(w);
  // Repeated updates show the picture was in use, so the pixel check below cannot pass merely
  // because nothing happened.
  EXPECT_GT(bench.updates, 5);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(PixelToColor(bench.image.Row(y)[x]) & 0xFFFFFF, 0x123456) << x << "," << y;
  EXPECT_NEAR(w.rq[beaker].liquid_volume, 0.2, 1e-12);
}

}  // namespace
}  // namespace reactsim::test
