// Shows the main window with a few molecules and one of its windows, for
// looking at them on a display without a user:
// `LAB_WINDOW_PICTURE=out.png molecule_window_picture <what>` saves the
// screen and ends. <what>: ball, frame, characters (the main window in that
// model), settings (TForm2), progress (TForm7), library (TForm8), palette
// (TForm6), precision (TForm9), about, splash.
#include <string>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/engine/templates.h"
#include "molecule/mainwindow/main_form.h"
#include "platform/vcl/application.h"
#include "platform/vcl/timer.h"

int main(int argc, char** argv) {
  using namespace molecule;
  Application->SetArgs(argc, argv);
  Application->Initialize();
  const std::string what = argc > 1 ? argv[1] : "ball";
  Application->CreateForm(Form1);
  TForm1* f = Form1;
  f->splash_shown = what != "splash";
  PlaceMethane(*f->world, -22, 8);
  PlaceBenzene(*f->world, 14, -6);
  if (what == "frame") f->set_model_style(5);
  if (what == "characters") f->set_model_style(3);
  f->RebuildScene();
  auto* later = new TTimer(f);
  later->Interval = 300;
  later->OnTimer = [f, later, what](TObject*) {
    later->Enabled = false;
    if (what == "settings") {
      f->N15Click(nullptr);
    } else if (what == "progress") {
      auto* p = new TForm7(f);
      p->Label1->Caption = "正在创建对象，请稍侯....";
      p->Show();
      p->Advance(6);
      // Beside the main window: without a window manager the display keeps
      // the stacking of the windows' creation.
      p->Left = 930;
      p->Top = 100;
    } else if (what == "library") {
      f->N20Click(nullptr);
    } else if (what == "palette") {
      f->SpeedButton24->Click();
    } else if (what == "precision") {
      f->N94Click(nullptr);
    } else if (what == "about") {
      (new TAbout(f))->Present(false);
    }
  };
  later->Enabled = true;
  Application->Run();
  Application->DestroyForms();
  return 0;
}
