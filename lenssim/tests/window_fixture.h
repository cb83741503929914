#pragma once
// The main window as the program makes it, shown headless, with its
// messages and the unsaved-changes question recorded.
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"

namespace lenssim {

class LensWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    command_line_document = "";
    start();
  }
  // The program as started with this document on its command line.
  void restart(const AnsiString& document) {
    TearDown();
    messages.clear();
    command_line_document = document;
    start();
    command_line_document = "";
  }
  void start() {
    Application->Initialize();
    Application->CreateForm(LensdeskNetworkFrm);
    f = LensdeskNetworkFrm;
    f->show_splash = false;
    f->Show();
    seam::ProcessEvents();
    f->show_message = [this](const AnsiString& t) { messages.push_back(t); };
    f->ask_unsaved = [this] {
      ++questions;
      return answer;
    };
  }
  void TearDown() override {
    f->Hide();
    Application->DestroyForms();
    LensdeskNetworkFrm = nullptr;
  }
  TImage* image() const { return f->DrawUintWorkAroundImage; }
  void drag(int x0, int y0, int x1, int y1) {
    seam::MousePress(image(), x0, y0);
    seam::MouseMove(image(), (x0 + x1) / 2, (y0 + y1) / 2, ssLeft);
    seam::MouseMove(image(), x1, y1, ssLeft);
    seam::MouseRelease(image(), x1, y1);
  }
  TSpeedButton* tool(const char* hint) {
    for (TSpeedButton* b : f->ToolButtons)
      if (b->Hint == hint) return b;
    ADD_FAILURE() << "no tool " << hint;
    return nullptr;
  }
  void place_mirror(int x0, int y0, int x1, int y1) {
    tool("平面镜")->Click();
    drag(x0, y0, x1, y1);
  }
  int scene_count() const { return f->world->SceneList.Count(); }
  // The lesson saved with 另存为 as `path` (replacing what an earlier run
  // left there), a new page, then `path` opened again with 打开.
  void save_as_and_open_again(const AnsiString& path) {
    {
      seam::DialogResponder dialogs;
      seam::MessageBoxResponder boxes;
      boxes.Answer(IDYES);
      dialogs.FileName(path);
      seam::ChooseMenuItem(f->FileSaveAs);
    }
    f->NewPageClick(nullptr);
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
  }

  TLensdeskNetworkFrm* f = nullptr;
  std::vector<AnsiString> messages;
  int questions = 0;
  int answer = IDNO;
};

}  // namespace lenssim
