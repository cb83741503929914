// The circuit laboratory's entry point.
#include <string>

#include "circsim/mainwindow/main_form.h"
#include "circsim/mainwindow/start_ahead.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/dialogs.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  circsim::start_making_ahead();
  Application->Initialize();
  Application->Title = "Kestavolt";
  // The whole command line after the program name is one document path.
  std::string path;
  for (int k = 1; k < argc; ++k) {
    if (k > 1) path += ' ';
    path += argv[k];
  }
  try {
    Application->CreateForm(circsim::Form1);
    if (!circsim::set_command_line(CommandLinePath(path).c_str()))
      ShowMessage(Translate(257, "文件路径太长（最多 1023 个字节），没有打开。"));
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
