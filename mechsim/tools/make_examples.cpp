// Writes the classroom experiments of the examples folder ("主模块例子")
// with the program itself: each one is placed with the object box's tools
// on the main window, as a teacher places it, its dialogs confirmed, given
// its values and saved.
//   QT_QPA_PLATFORM=offscreen mechsim_make_examples mechsim/examples/主模块例子
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>

#include "mechsim/dialogs/data/component_box.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/mainwindow/main_form.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/run/preparation.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {
namespace {

// One experiment on a fresh main window, at `metres_per_pixel`.
class Bench {
public:
  explicit Bench(double metres_per_pixel) {
    set_command_line("");
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
    if (!f->activated_once) f->FormActivate(f);
    w = f->world.get();
    w->metres_per_pixel = metres_per_pixel;
  }
  ~Bench() {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }
  int px(double x) const { return int(std::lround(w->origin_x + x / w->metres_per_pixel)); }
  int py(double y) const { return int(std::lround(w->origin_y - y / w->metres_per_pixel)); }
  void tool(int code, int body_kind = 1) { f->ComponentBox->button_of(code, body_kind)->Click(); }
  void click(double x, double y) {
    seam::MousePress(f->Image1, px(x), py(y), mbLeft);
    seam::MouseRelease(f->Image1, px(x), py(y), mbLeft);
  }
  // A body of the object box at world point (x, y), exactly there.
  S_OBJ& body(int sub_kind, double x, double y) {
    tool(1, sub_kind);
    click(x, y);
    int i = 0;
    while (i + 1 < S_OBJ_CAP && w->s_obj_tab[i + 1].sub_kind != 0) ++i;
    S_OBJ& o = w->s_obj_tab[i];
    o.x0 = o.x = x;
    o.y0 = o.y = y;
    return o;
  }
  bool save(const std::string& path) {
    w->cur_tool = 0;
    prepar_obj(*w);
    AnsiString error;
    if (Save_Write(*w, AnsiString(path.c_str()), &error)) return true;
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return false;
  }

  TForm1* f = nullptr;
  World* w = nullptr;
  // Each object's dialog is confirmed with the values it offers, so the
  // object has its variables as when a teacher places it; the values follow.
  seam::ModalDriver confirm{[](TForm& form) {
    if (auto* d = dynamic_cast<ObjectDialog*>(&form)) d->ok_click();
  }};
};

constexpr double PI = std::numbers::pi;

// 20 m/s at 60 degrees: X 17.5 m, Y 15.3 m at 1.75 s.
void projectile(Bench& b) {
  S_OBJ& ball = b.body(1, -18, -6);
  ball.vx0 = ball.vx = 20 * std::cos(PI / 3);
  ball.vy0 = ball.vy = 20 * std::sin(PI / 3);
  ball.trail = 1;
  b.w->use_gravity = 1;
}

// m 2 kg on k 50 N/m, let go at the spring's rest length: T = 1.2566 s.
void spring(Bench& b) {
  S_OBJ& ball = b.body(1, 0, 0.5);
  ball.m0 = ball.m = 2;
  b.tool(12);
  b.click(0, 0.5);
  b.click(0, 1.5);
  TH_OBJ& s = b.w->th_tab[0];
  s.hang_x = 0;
  s.hang_y = 1.5;
  s.rest_length = 1.0;
  s.stiffness = 50;
  b.w->use_gravity = 1;
}

// 3 kg and 1 kg on a rope over two pulleys, each hanging straight below
// one: a = 4.9 m/s².
void atwood(Bench& b) {
  S_OBJ& heavy = b.body(1, -0.6, 0.2);
  heavy.m0 = heavy.m = 3;
  S_OBJ& light = b.body(1, 0.6, 0.2);
  light.m0 = light.m = 1;
  b.tool(21);
  b.click(-0.6, 1.6);
  b.tool(21);
  b.click(0.6, 1.6);
  b.tool(17);
  b.click(-0.6, 0.2);
  b.click(-0.6, 1.6);
  b.click(0.6, 1.6);
  b.click(0.6, 0.2);
  b.w->use_gravity = 1;
}

// A slider on a fixed 30-degree slope, μ 0.2: a = 3.2026 m/s².
void slope(Bench& b) {
  S_OBJ& base = b.body(4, 0, -1.0);
  base.m0 = base.m = 1e6;
  base.mu_slider = 0.2;
  b.tool(1, 2);
  b.click(0, -0.8);
  b.w->use_gravity = 1;
}

// m 1 kg, q 1 C at 15 m/s across B = 3 T: r = 5 m, T = 2.094 s.
void charge_in_field(Bench& b) {
  b.tool(5);
  b.click(-12, 9);
  b.click(12, -9);
  BA_OBJ& field = b.w->ba_tab[0];
  field.strength = 3;
  // The force turns it down: round a centre 5 m below, inside the field.
  S_OBJ& ball = b.body(1, 0, 5);
  ball.q = 1;
  ball.vx0 = ball.vx = 15;
  ball.trail = 1;
  b.w->use_gravity = 0;
}

// 2.45 m let go at 10 degrees: half a period 1.5738 s.
void pendulum(Bench& b) {
  const double l = 2.45, a = 10 * PI / 180;
  S_OBJ& ball = b.body(1, l * std::sin(a), 2 - l * std::cos(a));
  b.tool(16);
  b.click(ball.x0, ball.y0);
  b.click(0, 2);
  SH_OBJ& s = b.w->sh_tab[0];
  s.hang_x = 0;
  s.hang_y = 2;
  s.length = l;
  ball.trail = 1;
  b.w->use_gravity = 1;
}

}  // namespace
}  // namespace mechsim

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  Application->SetArgs(argc, argv);
  Application->Initialize();
  const std::string folder = CommandLinePath(argv[1]);
  ForceDirectories(AnsiString(folder.c_str()));
  struct Example {
    const char* name;
    double metres_per_pixel;
    void (*build)(mechsim::Bench&);
  };
  const Example examples[] = {
      {"斜抛运动.exp", 0.1, mechsim::projectile},
      {"弹簧振子.exp", 0.01, mechsim::spring},
      {"阿特伍德机.exp", 0.01, mechsim::atwood},
      {"斜面上的滑块.exp", 0.01, mechsim::slope},
      {"带电粒子在磁场中.exp", 0.05, mechsim::charge_in_field},
      {"单摆.exp", 0.01, mechsim::pendulum},
  };
  int failed = 0;
  for (const Example& e : examples) {
    mechsim::Bench bench(e.metres_per_pixel);
    e.build(bench);
    failed += !bench.save(folder + "/" + e.name);
  }
  return failed == 0 ? 0 : 1;
}
