// The mechanics laboratory's entry point.
#include "mechsim/documents/packing.h"
#include "mechsim/mainwindow/main_form.h"
#include "platform/vcl/application.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  Application->Title = "Kestavon";
  try {
    Application->CreateForm(mechsim::Form1);
    // A packed experiment (this program with a payload appended) opens its
    // own experiment as a command-line document.
    AnsiString packed;
    if (mechsim::unpack_own_payload(packed)) {
      mechsim::set_command_line(packed.c_str());
    } else if (argc > 1 && !mechsim::set_command_line(argv[1]))
      ShowMessageBox("Can not open this file ,please check you system.", "warning", MB_OKCANCEL);
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
