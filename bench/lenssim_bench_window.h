#pragma once
// The optics main window as the program makes it, for the benchmarks. The
// lessons are document files written beforehand and opened with 打开 as a
// teacher opens them; everything timed goes through the window's menus,
// buttons and drawing image.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "lenssim/documents/optics_document.h"
#include "lenssim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"

namespace lenssim_bench {

using namespace lenssim;

inline std::string temp_path(const char* leaf) { return "/tmp/lenssim_bench_" + std::to_string(getpid()) + leaf; }

// A lesson file: the scene that `build` makes, written as the program writes
// a document.
inline AnsiString write_lesson(const std::string& path, const std::function<void(World&, TCanvas*)>& build) {
  // The imaging system's pictures and the rest of the data files.
  SetProgramFolder(LENSSIM_RES_DIR);
  World w;
  TBitmap image(1280, 1024);
  build(w, image.Canvas);
  TMemoryStream s;
  SaveDocument(w, s);
  const std::vector<char>& bytes = s.Bytes();
  WriteFileAtomically(AnsiString(path), std::string_view(bytes.data(), bytes.size()));
  return AnsiString(path);
}

struct Window {
  // Every box the window shows is written out; the save question before an
  // open over changes is answered 否.
  seam::MessageBoxResponder boxes;
  TLensdeskNetworkFrm* f = nullptr;
  explicit Window(int width = 1280, int height = 1024) {
    boxes.WhileShown([](const seam::ShownMessage& m) { std::fprintf(stderr, "message: %s\n", m.text.c_str()); });
    command_line_document = "";
    SetProgramFolder(LENSSIM_RES_DIR);
    Application->Initialize();
    Application->CreateForm(LensdeskNetworkFrm);
    f = LensdeskNetworkFrm;
    f->show_splash = false;
    f->SetBounds(0, 0, width, height);
    f->Show();
    seam::ProcessEvents();
  }
  ~Window() {
    f->Hide();
    Application->DestroyForms();
    LensdeskNetworkFrm = nullptr;
  }
  TImage* image() const { return f->DrawUintWorkAroundImage; }
  // 文件 > 打开 with the file chosen in the open dialog.
  bool open(const AnsiString& path) {
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    if (f->Unsaved()) boxes.Answer(IDNO);
    seam::ChooseMenuItem(f->FileOpen);
    seam::ProcessEvents();
    return f->world->Page.FileName == path;
  }
  void drag(int x0, int y0, int x1, int y1) const {
    seam::MousePress(image(), x0, y0);
    seam::MouseMove(image(), x1, y1, ssLeft);
    seam::MouseRelease(image(), x1, y1);
  }
  TSpeedButton* tool(const char* hint) const {
    for (TSpeedButton* b : f->ToolButtons)
      if (b->Hint == hint) return b;
    std::fprintf(stderr, "no tool %s\n", hint);
    std::exit(1);
  }
  // Where a press lands on the body of the first object of that class (or,
  // with no class, on no object at all), as the user sees it on the screen.
  bool find_point(const char* type, int& px, int& py) const {
    for (int y = 8; y < 1000; y += 4)
      for (int x = 8; x < 1260; x += 4) {
        bool empty = true;
        for (TLinkObjectUnit* n = f->world->SceneList.Head(); n; n = n->Next) {
          DrawObjectUnit* o = n->Object;
          if (!o || !o->Visible) continue;
          const int hit = o->HitTest(x, y);
          if (type && o->TypeName == type && hit == 2) {
            px = x, py = y;
            return true;
          }
          if (hit) empty = false;
        }
        if (!type && empty) {
          px = x, py = y;
          return true;
        }
      }
    return false;
  }
  // Move mode (移动) on, and a press on empty canvas: every move of the held
  // mouse then pans the scene one pixel to and fro and redraws it whole.
  bool begin_pan() const {
    int px = 0, py = 0;
    if (!find_point(nullptr, px, py)) return false;
    f->SpeedButton7->Click();
    seam::MousePress(image(), px, py);
    pan_x_ = px, pan_y_ = py;
    return true;
  }
  void pan_step() const {
    pan_x_ += (pan_step_++ % 2) ? -1 : 1;
    seam::MouseMove(image(), pan_x_, pan_y_, ssLeft);
    seam::ProcessEvents();  // the image's repaint
  }
  void end_pan() const { seam::MouseRelease(image(), pan_x_, pan_y_); }

private:
  mutable int pan_x_ = 0, pan_y_ = 0, pan_step_ = 0;
};

}  // namespace lenssim_bench
