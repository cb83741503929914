// The matrix calculator opened from the main window (数学工具 > 矩阵的计算):
// 值 of the largest matrix it takes, 30 x 30 (I + J, whose determinant is
// 31), typed in as the teacher types it, each click of 计算 answered in its
// message box.
// Goal (one clock tick is 15.625 ms): within a quarter of a tick.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "bench/tick_share.h"
#include "geomsim/dialogs/calc/matrix_calculator.h"
#include "geomsim/mainwindow/main_form.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/menus.h"

namespace {

using namespace geomsim;

TMenuItem* menu_item(TMenuItem* parent, const char* name) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    TMenuItem* it = parent->Items(i);
    if (it->Name == AnsiString(name)) return it;
    if (TMenuItem* deeper = menu_item(it, name)) return deeper;
  }
  return nullptr;
}

void BM_Determinant30(benchmark::State& state) {
  setenv("XDG_CONFIG_HOME", ("/tmp/geomsim_calculators_bench_" + std::to_string(getpid())).c_str(), 1);
  set_command_line("");
  Application->Initialize();
  Application->CreateForm(Form1);
  TForm1* f = Form1;
  f->SetBounds(0, 0, 1024, 768);
  f->Show();
  seam::ProcessEvents();
  seam::MessageBoxResponder boxes;
  bool ran = false;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm31*>(&form);
    if (!d) return;
    // As the teacher gives it: 值 clicked, the sizes typed over the 3 offered,
    // every element typed into its cell.
    seam::MouseClick(d->RadioButton6, 5, 5);  // 值
    for (TEdit* e : {d->Edit1, d->Edit3}) {
      seam::PressKey(e, 'A', ssCtrl);
      seam::TypeText(e, "30");
    }
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 30; ++c)
        if (!seam::TypeIntoCell(d->StringGrid1, c, r, r == c ? "2" : "1")) {
          state.SkipWithError("a cell of the matrix took no text");
          form.ModalResult = mrCancel;
          return;
        }
    for (auto _ : state) {
      seam::MouseClick(d->BitBtn1, 5, 5);  // 计算
      benchmark::DoNotOptimize(boxes.Count());
    }
    ran = boxes.Count() > 0 && boxes.Last().text == "矩阵A的值|A|=31";
    form.ModalResult = mrCancel;
  });
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N282"));
  if (!ran) state.SkipWithError("the determinant was not answered as 31");
  f->Hide();
  Application->DestroyForms();
  Form1 = nullptr;
}
BENCHMARK(BM_Determinant30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
