// The chemistry player's entry point: runs the experiment packed into its
// own program file.
#include "platform/vcl/application.h"
#include "reactplay/mainwindow/player_form.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  reactplay::set_up_player_application();
  try {
    Application->CreateForm(reactplay::Form1);
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
