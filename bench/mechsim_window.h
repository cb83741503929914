#pragma once
// The mechanics main window as the program makes it, for the benchmarks that
// time what it does when the user acts. A scene is written as Save writes it
// and opened with 文件 → 打开, the file dialog answered with its name; the
// window then makes the objects' pictures and prepares the scene itself.
// Run with QT_QPA_PLATFORM=offscreen or under Xvfb.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "mechsim/documents/document_writer.h"
#include "mechsim/mainwindow/main_form.h"
#include "mechsim/model/world.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/fileutils.h"

namespace mechsim::bench {

// The scene written as a document in the temporary folder; its path.
inline AnsiString write_scene(const World& scene, const char* name) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("mechsim_bench_" + std::to_string(getpid()) + "_" + name + ".exp"))
          .string();
  Save_Write(scene, AnsiString(path));
  return AnsiString(path);
}

struct MainWindow {
  MainWindow() {
    // The program's folder holds its pictures and settings (res/).
    SetProgramFolder(MECHSIM_PROGRAM_DIR "/");
    set_command_line("");
    Application->Initialize();
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
    if (!f->activated_once) f->FormActivate(f);
  }
  ~MainWindow() {
    if (f->world->run_state != 0 || f->world->snapshot_taken != 0) f->SpeedButton2->Click();
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
    SetProgramFolder("");
  }
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // 文件 → 打开 with the file dialog answered with `path`.
  void open(const AnsiString& path) {
    seam::DialogResponder files;
    files.FileName(path);
    seam::ChooseMenuItem(f->N3);
    seam::ProcessEvents();
  }
  World& world() { return *f->world; }

  TForm1* f = nullptr;
};

}  // namespace mechsim::bench
