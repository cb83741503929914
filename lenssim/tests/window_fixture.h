#pragma once
// The main window as the program makes it, shown headless. Every box it
// shows is read and answered by `boxes`, as a user would (a test may install
// a responder of its own for one step).
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"

namespace lenssim {

class LensWindowTest : public ::testing::Test {
protected:
  static constexpr const char* kSaveQuestion = "当前实验已经修改，是否保存?";
  void SetUp() override {
    command_line_document = "";
    start();
  }
  // The program as started with this document on its command line.
  void restart(const AnsiString& document) {
    TearDown();
    boxes.Clear();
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
  // 新建, the open changes given up (否) if the program asks about them.
  void new_page() {
    seam::MessageBoxResponder discard;
    discard.Answer(IDNO);
    seam::ChooseMenuItem(f->FileNew);
    for (const seam::ShownMessage& m : discard.Shown()) EXPECT_EQ(m.text, AnsiString(kSaveQuestion));
  }
  int scene_count() const { return f->world->SceneList.Count(); }
  // The lesson saved with 另存为 as `path` (replacing what an earlier run
  // left there), a new page, then `path` opened again with 打开.
  void save_as_and_open_again(const AnsiString& path) {
    {
      seam::DialogResponder dialogs;
      seam::MessageBoxResponder overwrite;
      overwrite.Answer(IDYES);
      dialogs.FileName(path);
      seam::ChooseMenuItem(f->FileSaveAs);
    }
    new_page();
    seam::DialogResponder dialogs;
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
  }

  // The texts of the plain messages (a box with 确定 alone) shown so far.
  std::vector<AnsiString> messages() const {
    std::vector<AnsiString> texts;
    for (const seam::ShownMessage& m : boxes.Shown())
      if ((m.flags & 0xF) == MB_OK) texts.push_back(m.text);
    return texts;
  }
  // How often the unsaved-changes question was put, each time captioned
  // 提示 with 是, 否 and 取消 (answer it with boxes.Answer before the step).
  int questions() const {
    int asked = 0;
    for (const seam::ShownMessage& m : boxes.Shown()) {
      if (m.text != AnsiString(kSaveQuestion)) continue;
      ++asked;
      EXPECT_EQ(m.caption, AnsiString("提示"));
      EXPECT_EQ(m.flags & 0xF, MB_YESNOCANCEL);
    }
    return asked;
  }

  seam::MessageBoxResponder boxes;
  TLensdeskNetworkFrm* f = nullptr;
};

}  // namespace lenssim
