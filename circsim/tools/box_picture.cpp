// Shows one of the main window's box dialogs on a fresh experiment, for
// looking at it on a display without a user:
// `LAB_WINDOW_PICTURE=out.png circsim_box_picture 30|31|6` saves the screen
// and ends.
#include <cstdlib>
#include <functional>
#include <memory>

#include "circsim/editing/boxes.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/model/maintenance.h"
#include "platform/vcl/application.h"
#include "platform/vcl/timer.h"

int main(int argc, char** argv) {
  using namespace circsim;
  Application->SetArgs(argc, argv);
  Application->Initialize();
  const int form = argc > 1 ? std::atoi(argv[1]) : 30;
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  create_black_box(*w, 10, 10, 100, 80);
  w->heihezi_tab[0].password = "pw";
  start_annotation(*w, 20, 20);
  std::function<void()> show;
  if (form == 31) show = [&] { TForm31(nullptr, *w).ShowModal(); };
  else if (form == 6) show = [&] { TForm6(nullptr, *w).ShowModal(); };
  else show = [&] { TForm30(nullptr, *w).ShowModal(); };
  TTimer timer(nullptr);
  timer.Interval = 10;
  timer.OnTimer = [&](TObject*) {
    timer.Enabled = false;
    show();
    Application->Terminate();
  };
  timer.Enabled = true;
  Application->Run();
  return 0;
}
