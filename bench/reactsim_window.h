#pragma once
// The chemistry main window brought up for a benchmark with a bench opened
// from a document as 打开 does: a stand at (300, 400) clamping a 100 ml
// flask, three tubes from the flask's mouth, then rows of apparatus and the
// other tubes, notes and curves. Messages are answered and counted.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/reactsim_main_window.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/hit_test.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim::bench {

struct Size {
  int objects, tubes, notes, curves;
};
inline constexpr Size kClass{12, 9, 4, 1};
inline constexpr Size kFull{MAX_RQ, MAX_DG, 100, 8};

// The bench written as a document: a stand at (300, 400) clamping a 100 ml
// flask, three tubes from the flask's mouth, then rows of apparatus and the
// other tubes, notes and curves.
inline std::string write_bench(const Size& s) {
  auto world = std::make_unique<World>();
  World& w = *world;
  EditingState e;
  w.program_folder = REACTSIM_PROGRAM_DIR;
  w.picture_folder = w.program_folder + "/res";
  CreationServices cs;
  cs.load_picture = load_bmp_file;
  auto create = [&](int type, int variant, int x, int y) {
    w.palette_type = type;
    w.palette_variant = variant;
    mousedown_left_create(w, e, x, y, cs);
    w.sel_type = 0;
  };
  create(301, 0, 300, 400);
  create(104, 100, 307, 390);  // in the clamp
  const int kinds[5][2] = {{102, 200}, {101, 0}, {103, 100}, {107, 100}, {302, 0}};
  while (w.rq_count < s.objects) {
    const int i = w.rq_count;
    const int before = w.rq_count;
    create(kinds[i % 5][0], kinds[i % 5][1], 450 + (i % 14) * 60, 100 + (i / 14) * 100);
    if (w.rq_count == before) break;
  }
  for (int k = 0; k < s.tubes; ++k) {
    DAOGUAN& d = w.dg[static_cast<std::size_t>(k)];
    d = DAOGUAN{};
    d.in_use = 1;
    d.name = AnsiString("导管") + IntToStr(k);
    d.shape = 1 + k % 5;
    if (k < 3) d.x1 = 307, d.y1 = 350, d.x2 = 420 + 30 * k, d.y2 = 250;
    else d.x1 = 450 + (k % 20) * 40, d.y1 = 700, d.x2 = 470 + (k % 20) * 40, d.y2 = 760 + k % 3;
  }
  w.dg_count = s.tubes;
  for (int k = 0; k < s.notes; ++k) {
    ZHU_SHI_S& n = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
    n.in_use = 1, n.x = 20 + (k % 10) * 120, n.y = 20 + (k / 10) * 16, n.font_name = "Arial";
    n.lines = {"2H2O"};
  }
  for (int k = 0; k < s.curves; ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    g.in_use = 1, g.x = 40 + 260 * (k % 4), g.y = 760 + 10 * (k / 4);
  }
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("reactsim_drag_" + std::to_string(getpid()) + "_" + std::to_string(s.objects) + ".cem"))
                               .string();
  write_bench_document(w, path);
  return path;
}

struct Window {
  TForm1* f = nullptr;
  World* w = nullptr;
  seam::MessageBoxResponder boxes;
  int px = 0, py = 0;  // a point of the stand not covered by what it holds
  std::string path;    // the document the bench was opened from
  explicit Window(const Size& s) {
    f = show_main_window(REACTSIM_PROGRAM_DIR, 1280 + 134, 800 + 120);
    w = f->world.get();
    path = write_bench(s);
    if (!f->open_experiment(path.c_str())) {
      std::fprintf(stderr, "the bench document was refused\n");
      std::exit(1);
    }
    if (boxes.Count() > 0) std::fprintf(stderr, "message on opening: %s\n", boxes.Last().text.c_str());
    // The press point: the first of the stand's picture that takes the stand.
    const TRect r = object_rect(*w, 0);
    for (int y = r.Bottom - 3; y > r.Top && !px; y -= 4)
      for (int x = r.Left + 3; x < r.Right && !px; x += 4) {
        seam::MousePress(f->Image1, x, y);
        const bool stand = w->sel_type == 301 && w->sel_index == 0 && w->sel_part == 0;
        seam::MouseRelease(f->Image1, x, y);
        if (stand) px = x, py = y;
      }
    if (!px || w->rq[1].holder_type != 3011) {
      std::fprintf(stderr, "the bench was not set up as described (press point %d,%d; flask held %d; %d objects)\n", px,
                   py, w->rq[1].holder_type, w->rq_count);
      std::exit(1);
    }
  }
  ~Window() {
    std::filesystem::remove(path);
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }
  void press() { seam::MousePress(f->Image1, px, py); }
  void move(int dx) { seam::MouseMove(f->Image1, px + dx, py, ssLeft); }
  void release(int dx) { seam::MouseRelease(f->Image1, px + dx, py); }
};

}  // namespace reactsim::bench
