// Shows one part dialog on a fresh experiment, for looking at it on a
// display without a user: `LAB_WINDOW_PICTURE=out.png circsim_dialog_picture
// <type code>` (scripts/window-picture's variable) saves the screen and ends.
#include <cstdlib>
#include <memory>

#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/model/maintenance.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/timer.h"

int main(int argc, char** argv) {
  using namespace circsim;
  Application->SetArgs(argc, argv);
  Application->Initialize();
  const int type = argc > 1 ? std::atoi(argv[1]) : T_RESISTOR;
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  FACT_TWO_OBJ& p = w->fact_two_obj_tab[0];
  p.type = type;
  p.state = 1;
  p.name = "R1";
  p.r = 1;
  p.emf = 1;
  p.p1 = 1;
  p.p2 = type == T_RES_WIRE ? 1e-6 : 4;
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
  AnsiString dir = ExtractFilePath(Application->ExeName);
  while (dir.Length() > 1 && (dir[dir.Length()] == '/' || dir[dir.Length()] == '\\'))
    dir = dir.SubString(1, dir.Length() - 1);
  w->editor.exe_dir = dir;
  dingyibl(*w, 0, type);
  w->editor.sel_type = type;
  w->editor.sel_index = 0;
  PartDialogRegistry dialogs;
  register_part_dialogs(dialogs);
  std::unique_ptr<PartDialog> d = dialogs.create(type, *w);
  if (!d) return 1;
  // Shown modally from inside the program's message loop, where the
  // picture is taken.
  TTimer timer(nullptr);
  timer.Interval = 10;
  timer.OnTimer = [&](TObject*) {
    timer.Enabled = false;
    d->show_modal();
    Application->Terminate();
  };
  timer.Enabled = true;
  Application->Run();
  return 0;
}
