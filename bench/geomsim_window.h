#pragma once
// The geometry main window for the benchmarks: shown at 1024 x 768 as the
// program makes it, a page built in code saved once as a document, and that
// document opened through 文件 > 打开 and its dialog, as the teacher opens it;
// and a point dragged on its canvas.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "geomsim/documents/document_files.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/model/base_transfer.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/menus.h"

namespace geomsim_bench {

using namespace geomsim;

inline std::string bench_temp_path(const char* bench, const std::string& leaf) {
  return "/tmp/" + std::string(bench) + "_" + std::to_string(getpid()) + leaf;
}

// The page written as a document at the path; the program ends when it
// cannot be.
inline AnsiString saved_document(World& w, const std::string& path) {
  const AnsiString p(path);
  AnsiString message;
  if (!save_document_file(w, p, message)) {
    std::fprintf(stderr, "the page could not be saved: %s\n", message.c_str());
    std::exit(1);
  }
  return p;
}

inline TMenuItem* find_menu_item(TMenuItem* parent, const char* name) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    TMenuItem* it = parent->Items(i);
    if (it->Name == AnsiString(name)) return it;
    if (TMenuItem* deeper = find_menu_item(it, name)) return deeper;
  }
  return nullptr;
}

struct GeomWindow {
  TForm1* f = nullptr;
  explicit GeomWindow(const char* bench) {
    setenv("XDG_CONFIG_HOME", bench_temp_path(bench, "_settings").c_str(), 1);
    set_command_line("");
    Application->Initialize();
    Application->CreateForm(Form1);
    f = Form1;
    f->SetBounds(0, 0, 1024, 768);
    f->Show();
    seam::ProcessEvents();
  }
  ~GeomWindow() {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }
  GeomWindow(const GeomWindow&) = delete;
  GeomWindow& operator=(const GeomWindow&) = delete;

  // 打开, the document named in its dialog; whether it is the window's now.
  bool open(const AnsiString& path) {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(find_menu_item(f->MainMenu1->Items, "O1"));
    seam::ProcessEvents();
    return f->world->page_list.current_file_name == path;
  }
  // The canvas pixel of a world point.
  int px(double x) const { return int(std::lround(f->world->origin_x + x * f->world->scale_x)); }
  int py(double y) const { return int(std::lround(f->world->origin_y - y * f->world->scale_y)); }
};

// Presses on the object's place and steps the pointer to and fro; the first
// step makes the picture of what does not move. Whether what `moved` looks
// at moved, asked before the release puts the point back.
inline bool drag_steps(benchmark::State& state, GeomWindow& win, Base_Transfer* target,
                       const std::function<bool()>& moved) {
  const int x = win.px(target->values[0]), y = win.py(target->values[1]);
  seam::MousePress(win.f->Image1, x, y, mbLeft);
  if (win.f->world->selected_list.size() != 1 || win.f->world->selected_list.front() != target) {
    state.SkipWithError("the press did not take the point");
    return false;
  }
  seam::MouseMove(win.f->Image1, x + 1, y, ssLeft);
  seam::ProcessEvents();
  int step = 0;
  for (auto _ : state) {
    seam::MouseMove(win.f->Image1, x + (step++ % 2 == 0 ? 2 : 1), y, ssLeft);
    seam::ProcessEvents();
  }
  const bool did = moved();
  seam::MouseRelease(win.f->Image1, x, y, mbLeft);
  return did;
}

}  // namespace geomsim_bench
