// Keys typed into the formula editor as the teacher types them: the editor
// opened from the main window (the 公式 tool, a click on the canvas; its
// input focused), a 308-character formula with fractions, a root, a 3 x 3
// matrix and a limit typed into it key by key; then each key (a digit typed
// at the end, then a backspace) runs the live typesetting (check, convert,
// parse, measure, paint the preview).
// Goal (one clock tick is 15.625 ms): a key within a quarter of a tick.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "bench/tick_share.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/win/keys.h"

namespace {

using namespace geomsim;

std::string formula() {
  std::string t = "lim(x;∞;1/(x+1))+sqrt(x*x+1)/(x+2)+matrix(3;3;a:b:c:d:e:f:g:h:k)";
  for (int i = 1; t.size() < 300; ++i) t += "+" + std::to_string(i) + "/(x+" + std::to_string(i + 1) + ")";
  return t;
}

void BM_FormulaKeystroke(benchmark::State& state) {
  setenv("XDG_CONFIG_HOME", ("/tmp/geomsim_formula_bench_" + std::to_string(getpid())).c_str(), 1);
  set_command_line("");
  Application->Initialize();
  Application->CreateForm(Form1);
  TForm1* f = Form1;
  f->SetBounds(0, 0, 1024, 768);
  f->Show();
  seam::ProcessEvents();
  f->ToolButtons[kFormulaTool]->Click();
  bool typed = false;
  seam::ModalDriver driver([&](TForm& form) {
    auto* editor = dynamic_cast<Tformularymain*>(&form);
    if (!editor) return;
    editor->Memo1->SetFocus();
    seam::TypeText(editor->Memo1, formula().c_str());  // typed in, key by key
    if (editor->formula_error != 0 || editor->formula_text() != AnsiString(formula().c_str())) {
      state.SkipWithError("the formula does not typeset");
      editor->BitBtn4->Click();
      return;
    }
    int key = 0;
    for (auto _ : state) {
      if (key++ % 2 == 0) seam::TypeText(editor->Memo1, "7");
      else seam::PressKey(editor->Memo1, VK_BACK);
      benchmark::DoNotOptimize(editor->formula_error);
    }
    typed = true;
    state.counters["chars"] = static_cast<double>(editor->formula_text().Length());
    state.counters["preview_w"] = editor->Image1->Picture->Bitmap->Width();
    editor->BitBtn4->Click();  // 取消
  });
  seam::MouseClick(f->Image1, 300, 300);
  if (!typed) state.SkipWithError("the formula editor did not open");
  f->Hide();
  Application->DestroyForms();
  Form1 = nullptr;
}
BENCHMARK(BM_FormulaKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TickShareReporter reporter;
  return run_benchmarks_with_tick_share(argc, argv, reporter);
}
