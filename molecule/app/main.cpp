// The molecule builder's entry point.
#include "molecule/mainwindow/main_form.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  try {
    Application->CreateForm(molecule::Form1);
    // A packed viewer opens its own document; otherwise the document is the
    // first argument as it stands.
    const bool packed = molecule::open_own_payload();
    if (!packed && argc > 1 && !molecule::set_command_line(CommandLinePath(argv[1]).c_str()))
      ShowMessage(Translate(molecule::MSG_PATH_TOO_LONG, "文档的路径太长，不能打开。"));
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
