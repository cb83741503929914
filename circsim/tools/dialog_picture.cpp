// Shows one part dialog on a fresh experiment, for looking at it on a
// display without a user: `LAB_WINDOW_PICTURE=out.png circsim_dialog_picture
// <type code>` (scripts/window-picture's variable) saves the screen and ends.
#include <cstdlib>
#include <memory>
#include <string>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/model/maintenance.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/timer.h"

int main(int argc, char** argv) {
  using namespace circsim;
  Application->SetArgs(argc, argv);
  Application->Initialize();
  // "bulbs": the common-bulb picker of a new lamp.
  // "picker": the terminal-arrangement picker of a dual-range voltmeter;
  // "viewer": the dial viewer of a galvanometer.
  const std::string arg = argc > 1 ? argv[1] : "";
  const bool bulbs = arg == "bulbs", picker39 = arg == "picker", viewer = arg == "viewer";
  const int type = bulbs      ? T_LAMP
                   : picker39 ? T_DUAL_VOLTMETER
                   : viewer   ? T_GALVANOMETER
                   : argc > 1 ? std::atoi(argv[1])
                              : T_RESISTOR;
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  FACT_TWO_OBJ& p = w->fact_two_obj_tab[0];
  p.type = type;
  p.state = 1;
  p.name = "R1";
  p.r = 1;
  p.emf = 1;
  p.p1 = 1;
  p.p2 = type == T_RES_WIRE ? 1e-6 : type == T_GALVANOMETER ? 10 : 4;
  p.p3 = 1;
  p.p4 = 1e-6;
  p.show_label = 1;
  p.r = type == T_RES_BOX ? 9999.99 : p.r;
  FACT_HDBZQ& h = w->hdbzq_tab[0];
  h.state = 1;
  h.name = "R1";
  h.r_total = 20;
  h.slider = 0.29;
  h.show_label = 1;
  FACT_dcjdq& relay = w->dcjdq_tab[0];
  relay.state = 1;
  relay.name = "K1";
  relay.coil_r = 100;
  relay.pull_in = 0.02;
  relay.show_label = 1;
  for (auto* tab : {&w->fact_3_15vbiao_tab, &w->fact_06_3abiao_tab}) {
    FACT_3_15VBIAO& m = (*tab)[0];
    m.state = 1;
    m.name = tab == &w->fact_3_15vbiao_tab ? "V1" : "A1";
    m.r1 = tab == &w->fact_3_15vbiao_tab ? 990 : 0.025;
    m.r2 = 4 * m.r1;
    m.range = 4;
  }
  AnsiString dir = ExtractFilePath(Application->ExeName);
  while (dir.Length() > 1 && (dir[dir.Length()] == '/' || dir[dir.Length()] == '\\'))
    dir = dir.SubString(1, dir.Length() - 1);
  w->editor.exe_dir = dir;
  if (viewer) p.p2 = 1, p.i = 100e-6;
  if (type == T_MILLIAMMETER) p.p2 = 1, p.r = 100;
  if (type == T_LAMP) p.p1 = 1.5, p.p2 = 10, p.p3 = 8, p.p4 = 10;
  if (type == T_SIGNAL_LAMP) p.p2 = 0.1, p.p3 = 6;
  for (int n = 0; n < 11; ++n) {
    const AnsiString path = dir + "/obj/Bulb" + IntToStr(n + 1) + ".bmp";
    if (FileExists(path)) w->bulb_bmp[static_cast<std::size_t>(n)].make()->LoadFromFile(path);
  }
  dingyibl(*w, 0, type);
  w->editor.sel_type = type;
  w->editor.sel_index = 0;
  PartDialogRegistry dialogs;
  register_part_dialogs(dialogs);
  std::unique_ptr<PartDialog> d = dialogs.create(type, *w);
  std::unique_ptr<TForm32> picker;
  if (bulbs) picker = std::make_unique<TForm32>(nullptr, *w);
  std::unique_ptr<TForm39> arrangement;
  if (picker39) {
    arrangement = std::make_unique<TForm39>(nullptr, *w);
    arrangement->meter_type = T_DUAL_VOLTMETER;
  }
  // "curve" and "curve-short": the curve object's dialog, with and without
  // its settings group.
  std::unique_ptr<TForm_fungraph> curve;
  if (arg == "curve" || arg == "curve-short") {
    FUN_GRAPH& g = w->fun_graph_tab[0];
    g.in_use = 1;
    g.x_name[0] = "t";
    g.y_name[0] = "R1.u";
    curve = std::make_unique<TForm_fungraph>(nullptr, *w);
  }
  TTimer fold(nullptr);
  fold.Interval = 300;
  fold.OnTimer = [&](TObject*) {
    fold.Enabled = false;
    if (curve && arg == "curve-short") curve->BitBtn1Click(nullptr);
  };
  // "brightness": the lamp's brightness picker.
  std::unique_ptr<TBrightnessForm> brightness;
  if (arg == "brightness") brightness = std::make_unique<TBrightnessForm>(nullptr, *w);
  std::unique_ptr<TForm42> dial;
  if (viewer) dial = std::make_unique<TForm42>(nullptr);
  if (!d && !picker && !arrangement && !dial && !curve && !brightness) return 1;
  // Shown modally from inside the program's message loop, where the
  // picture is taken.
  TTimer timer(nullptr);
  timer.Interval = 10;
  timer.OnTimer = [&](TObject*) {
    timer.Enabled = false;
    if (dial) {
      dial->open_for_selection(*w);
      return;  // the picture ends the program
    }
    if (brightness) {
      brightness->ShowModal();
    } else if (curve) {
      fold.Enabled = true;
      curve->ShowModal();
    } else if (arrangement) {
      arrangement->ShowModal();
    } else if (picker) {
      picker->ShowModal();
    } else {
      d->show_modal();
    }
    Application->Terminate();
  };
  timer.Enabled = true;
  Application->Run();
  return 0;
}
