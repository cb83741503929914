// The mechanics laboratory's entry point.
#include "mechsim/mainwindow/main_form.h"
#include "platform/vcl/application.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  Application->Title = "Kestavon";
  try {
    Application->CreateForm(mechsim::Form1);
    if (argc > 1 && !mechsim::set_command_line(argv[1]))
      ShowMessageBox("Can not open this file ,please check you system.", "warning", MB_OKCANCEL);
    Application->Run();
  } catch (const std::exception& e) {
    Application->ShowException(e);
  }
  Application->DestroyForms();
  return 0;
}
