#pragma once
// The main window brought up headless as at start-up without a document,
// driven through the platform's input simulation.
#include <gtest/gtest.h>

#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "reactsim/mainwindow/main_form.h"

namespace reactsim::test {

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    command_line_path = "";
    splash_at_first_show = false;
    Application->Initialize();
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
    w = f->world.get();
  }
  void TearDown() override {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }
  // The main window started again, as a fresh start of the program opening
  // `document` from its command line.
  void restart(const AnsiString& document) {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
    command_line_path = document;
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
    w = f->world.get();
    command_line_path = "";
  }
  void press(int x, int y, TMouseButton b = mbLeft) { seam::MousePress(f->Image1, x, y, b); }
  void release(int x, int y, TMouseButton b = mbLeft) { seam::MouseRelease(f->Image1, x, y, b); }
  void move(int x, int y) { seam::MouseMove(f->Image1, x, y); }
  void click(int x, int y, TMouseButton b = mbLeft) {
    press(x, y, b);
    release(x, y, b);
  }
  void drag(int x0, int y0, int x1, int y1) {
    press(x0, y0);
    move((x0 + x1) / 2, (y0 + y1) / 2);
    move(x1, y1);
    release(x1, y1);
  }
  TSpeedButton* part_button(const char* hint) {
    for (TSpeedButton* b : f->part_buttons())
      if (b->Hint == hint) return b;
    ADD_FAILURE() << "no part button";
    return nullptr;
  }
  // A 100 ml round-bottom flask (64 wide) placed from the parts box at (x, y).
  void place_flask(int x, int y) {
    seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
    click(x, y);
  }

  TForm1* f = nullptr;
  World* w = nullptr;
};

}  // namespace reactsim::test
