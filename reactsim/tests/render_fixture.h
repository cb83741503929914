#pragma once
// The renderer over a bench of its own: the shipped databases and pictures,
// objects made as the parts box makes them, a 640 x 480 picture drawn on.
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/picture.h"
#include "reactsim/editing/creation.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim::test {

inline std::uint32_t px(const TBitmap& b, int x, int y) { return b.Row(y)[x] & 0xffffff; }

class RenderBench : public BenchTest {
protected:
  RenderBench() {
    w.program_folder = REACTSIM_PROGRAM_DIR;
    w.picture_folder = w.program_folder + "/res";
    s.load_picture = load_bmp_file;
    s.show_text = [this](const AnsiString& t) { texts.push_back(t.str()); };
    target = std::make_unique<TBitmap>(640, 480);
    state.target = target.get();
  }
  int create(int type, int variant, int x, int y) {
    w.palette_type = type;
    w.palette_variant = variant;
    const int before = w.rq_count;
    mousedown_left_create(w, e, x, y, s);
    w.sel_type = 0;
    return w.rq_count > before ? w.rq_count - 1 : -1;
  }
  // The gap between the lamp's wick and the target's lower edge made `gap`.
  void place_above(int lamp, int target_slot, double gap) {
    const RONGQI& l = w.rq[lamp];
    const double wy = l.y - (l.type == 315 ? 45 : 12) * w.zoom;
    w.rq[target_slot].x = l.x;
    w.rq[target_slot].y = static_cast<int>(wy - gap - work_height(w, target_slot) * w.zoom / 2);
  }
  void save_png(const char* stem) { target->SaveToFile(AnsiString(REACTSIM_PROGRAM_DIR) + "/" + stem + ".bmp"); }
  EditingState e;
  CreationServices s;
  std::vector<std::string> texts;
  std::unique_ptr<TBitmap> target;
  DrawState state;
  BenchRenderer renderer{state};
};

}  // namespace reactsim::test
