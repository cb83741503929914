// The chemistry laboratory's entry point.
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/mainwindow/start_ahead.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  reactsim::start_reading_ahead();
  Application->Initialize();
  Application->Title = "Melkaron";
  try {
    // Only the first argument is looked at, and without one the path becomes an empty string. It
    // is set before Form1 is created, so the form's own start-up code can already read it.
    reactsim::command_line_path = argc > 1 ? CommandLinePath(argv[1]) : std::string();
    Application->CreateForm(reactsim::Form1);
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
