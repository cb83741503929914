// The mathematics laboratory's entry point.
#include "geomsim/mainwindow/main_form.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"

// Creates the main form, hands it the first argument as a document path and runs the application.
// A standard exception on the way is shown, and the forms are destroyed after it too.
int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  Application->Title = "Tovalin";
  try {
    Application->CreateForm(geomsim::Form1);
    if (argc > 1 && !geomsim::set_command_line(CommandLinePath(argv[1]).c_str()))
      ShowMessage(Translate(907, "文档的路径太长，不能打开。"));
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
