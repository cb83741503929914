// The optics laboratory's entry point.
#include "lenssim/mainwindow/main_form.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  if (argc > 1) lenssim::command_line_document = CommandLinePath(argv[1]);
  try {
    Application->CreateForm(lenssim::LensdeskNetworkFrm);
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
