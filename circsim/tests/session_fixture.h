#pragma once
// The main window as the program makes it: created, shown and activated,
// with its message boxes and dialogs answered by the test's responders.
// Tests act through the seams (clicks on the canvas, menu choices, keys) and
// look at what the window shows or what the experiment holds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "circsim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace circsim::testing {

// A saved experiment's bytes with the circuit's running time left out: the
// clock goes on while the window waits, whatever the user does.
std::string WithoutTheTime(std::string bytes);

class Session : public ::testing::Test {
protected:
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  std::unique_ptr<TForm1> f;
  // A folder of the test's own with a Chinese name and a blank (a program
  // path, GBK, with a trailing separator).
  AnsiString dir;

  void SetUp() override;
  void TearDown() override;
  World& w() { return *f->world; }
  // Closes the window and starts the program afresh (the command line as
  // set_command_line left it).
  void restart();

  // What the splash showed at the last start.
  struct Splash {
    int shows = 0;
    bool splash_mode = false, borderless = false, tick_running = false, timer_armed = false;
    int timer_ms = 0, picture_width = 0, picture_height = 0;
    bool closed_by_click = false, closed_by_timer = false;
    bool over_window = false;  // the main window was on the screen beneath it
  } splash;

  // The item of a menu reached by its captions ("文件(&F)", "另存为 ...(&A)").
  static TMenuItem* item_of(TMenuItem* root, std::initializer_list<const char*> captions);
  TMenuItem* menu_item(std::initializer_list<const char*> captions) const {
    return item_of(f->MainMenu1->Items, captions);
  }
  void choose(std::initializer_list<const char*> captions) { seam::ChooseMenuItem(menu_item(captions)); }
  // Chooses the part in the component menu ("电源", "1.5 V 干电池"), then
  // clicks the canvas there.
  void place(const char* group, const char* part, int x, int y);
  // Presses the parts box's button of that hint ("万用表"), then clicks the
  // canvas there.
  void place_from_box(const char* hint, int x, int y);
  // Presses 图片 with the file dialog answered by a 40 x 30 picture saved in
  // the test's folder, then clicks the canvas there.
  void place_picture(int x, int y);
  void click(int x, int y, TMouseButton b = mbLeft) { seam::MouseClick(f->Image1, x, y, b); }
  // Wires from one terminal to another by two clicks.
  void wire(int from, int to);
  // Runs the window's timer n times.
  void tick(int n = 2) {
    for (int k = 0; k < n; ++k) f->Timer1->OnTimer(f->Timer1);
  }
  TColor pixel(int x, int y) const { return f->Image1->Picture->Bitmap->Canvas->Pixel(x, y); }
  // A left drag on the canvas from (x0, y0) through `moves` even steps to
  // (x1, y1), released there.
  void drag(int x0, int y0, int x1, int y1, int moves = 4);
  // Wires the part's two terminals to each other through a bend 60 px below
  // the first, by clicks, then runs three ticks: the one that solves, then
  // the one that warns of a short circuit.
  void short_with_a_wire(const FACT_TWO_OBJ& part);
  // The texts of the message boxes shown so far.
  std::string shown_texts() const;
  // The captions of the form's visible labels level with the control, left
  // of it and right of it: "name|unit".
  static std::string labels_beside(TForm& form, const TControl& c);
};

}  // namespace circsim::testing
