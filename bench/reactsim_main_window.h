#pragma once
// What the chemistry benchmarks share: a bench written as the program's own
// document, and the main window as the program makes it, shown.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/testing/input.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim {

// The bench written at the path as 保存 writes it; the program ends when it
// cannot be.
inline void write_bench_document(World& w, const std::string& path) {
  TextDocument doc;
  w.ports.documents = &doc;
  if (!doc.save_file(w, path.c_str(), 1)) {
    std::fprintf(stderr, "the bench document was not written\n");
    std::exit(1);
  }
}

// The main window of the program in `folder`, started without a document or
// its splash, shown at the size given (none: as it is made).
inline TForm1* show_main_window(const char* folder, int width = 0, int height = 0) {
  command_line_path = "";
  splash_at_first_show = false;
  SetProgramFolder(folder);
  Application->Initialize();
  Application->CreateForm(Form1);
  if (width > 0) Form1->SetBounds(0, 0, width, height);
  Form1->Show();
  seam::ProcessEvents();
  return Form1;
}

}  // namespace reactsim
