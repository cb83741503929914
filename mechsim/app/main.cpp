// The mechanics laboratory's entry point.
#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/documents/packing.h"
#include "mechsim/mainwindow/main_form.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/timer.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  Application->Title = "Kestavon";
  Application->SetIconFile(ProgramFolder() + "res/icon.bmp");
  try {
    Application->CreateForm(mechsim::Form1);
    // A packed experiment (this program with a payload appended) opens its
    // own experiment as a command-line document.
    AnsiString packed;
    mechsim::PackedExperiment payload;
    const bool is_packed = mechsim::unpack_own_payload(packed, &payload);
    if (is_packed) {
      mechsim::set_command_line(packed.c_str());
      mechsim::Form1->enter_player_mode(payload.settings, payload.frame_driver_mode);
    } else if (argc > 1 && !mechsim::set_command_line(CommandLinePath(argv[1]).c_str()))
      ShowMessageBox("Can not open this file ,please check you system.", "warning", MB_OKCANCEL);
    // The editor greets with the about box as a two-second splash, shown once
    // the main window is up so that it stands above it.
    TTimer* greet = nullptr;
    if (!is_packed) {
      auto* splash = new mechsim::TForm28(mechsim::Form1);
      splash->splash_mode = 1;
      splash->Position = poMainFormCenter;
      greet = new TTimer(mechsim::Form1);
      greet->Interval = 1;
      greet->OnTimer = [greet, splash](TObject*) {
        greet->Enabled = false;
        splash->Show();
      };
      greet->Enabled = true;
    }
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
