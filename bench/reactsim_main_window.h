#pragma once
// What the chemistry benchmarks share: a bench written as the program's own
// document, and the main window as the program makes it, shown.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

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
  // The program maximises its window, and the window manager does so in its
  // own time; the bench's picture takes its size from the window's as it is
  // laid out. A benchmark that began before either had timed, in some
  // repetitions, a window of another size or a bench of no pixels at all. So
  // the window is measured once it is maximised and its bench has its size
  // (at most two seconds are waited for the window manager).
  auto settled = [&] {
    if (width > 0 && Form1->WindowState == wsMaximized && Form1->Width == width) return false;
    return !Form1->Image1->Picture->Bitmap->Empty();
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!settled() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    seam::ProcessEvents();
  }
  if (!settled()) {
    std::fprintf(stderr, "the main window was not laid out within two seconds\n");
    std::exit(1);
  }
  return Form1;
}

}  // namespace reactsim
