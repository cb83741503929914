#pragma once
// The main window brought up headless as at start-up without a document,
// driven through the platform's input simulation.
#include <gtest/gtest.h>

#include <cstdlib>

#include "mechsim/dialogs/data/component_box.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"

namespace mechsim {

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    set_command_line("");
    Application->Initialize();
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
    if (!f->activated_once) f->FormActivate(f);
    w = f->world.get();
    // The editor on its own: kinds are created with their defaults as if
    // confirmed. The tests with the real dialogs keep them registered.
    if (!with_dialogs) f->object_dialogs = ObjectDialogRegistry{};
  }
  void TearDown() override {
    // Closing the main window would end the application's message loop for
    // every later test of the program; the window is destroyed instead.
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }

  // A note placed at (100, 100) showing the variable k, which holds 1.
  ZHU_SHI& note_showing_k() {
    w->bl_tab.items[1].name = "k";
    w->bl_tab.items[1].value = "1";
    w->bl_tab.count = 2;
    tool(62);
    click(100, 100);
    ZHU_SHI& z = w->zhu_shi_tab[0];
    z.text = "k={k}";
    return z;
  }

  // Picks a tool as the component box's button does.
  void tool(int code, int body_kind = 1) {
    TSpeedButton* b = f->ComponentBox->button_of(code, body_kind);
    ASSERT_NE(b, nullptr) << code;
    b->Click();
  }
  void press(int x, int y, TMouseButton b = mbLeft) { seam::MousePress(f->Image1, x, y, b); }
  void release(int x, int y, TMouseButton b = mbLeft) { seam::MouseRelease(f->Image1, x, y, b); }
  void click(int x, int y, TMouseButton b = mbLeft) {
    press(x, y, b);
    release(x, y, b);
  }
  void drag(int x0, int y0, int x1, int y1) {
    press(x0, y0);
    seam::MouseMove(f->Image1, (x0 + x1) / 2, (y0 + y1) / 2);
    seam::MouseMove(f->Image1, x1, y1);
    release(x1, y1);
  }
  // Places a body with its centre at pixel (x, y).
  int place_ball(int x, int y) {
    tool(1, 1);
    click(x, y);
    return used_s_obj_count(*w) - 1;
  }

  // A distance named "距离" measured with 度量 > 距离 between the objects at
  // the two places clicked, its dialog answered.
  void measure_distance(int x1, int y1, int x2, int y2) {
    seam::ModalDriver distance([](TForm& form) {
      auto& d = dynamic_cast<TF_duliangjl&>(form);
      d.Edit2->Text = "距离";
      d.BitBtn1->Click();
    });
    seam::ChooseMenuItem(f->N70);
    seam::ChooseMenuItem(f->N72);
    click(x1, y1);
    click(x2, y2);
    ASSERT_EQ(distance.Count(), 1);
  }

  // 另存为 and 打开 through the menu, the file dialog answered with `path`.
  void save_as(const AnsiString& path) {
    seam::DialogResponder files;
    files.FileName(path);
    seam::ChooseMenuItem(f->N5);
  }
  // 文件 > 保存为图片 under `path`.
  void save_picture(const AnsiString& path) {
    seam::DialogResponder files;
    files.FileName(path);
    seam::ChooseMenuItem(f->N1);
    seam::ChooseMenuItem(f->N86);
  }
  void open_document(const AnsiString& path) {
    seam::DialogResponder files;
    files.FileName(path);
    seam::ChooseMenuItem(f->N3);
  }
  // 编译成可执行文件 through the menu: 编译设置 answered with its OK, the
  // lesson written as `program`. Returns how many times 编译设置 opened.
  int pack_lesson(const AnsiString& program) {
    seam::ModalDriver pack([](TForm& form) { seam::MouseClick(dynamic_cast<Tbianyi_set&>(form).BitBtn1, 5, 5); });
    seam::DialogResponder files;
    files.FileName(program);
    seam::MessageBoxResponder done;
    seam::ChooseMenuItem(f->N46);
    return pack.Count();
  }

  bool with_dialogs = false;
  seam::MessageBoxResponder boxes;
  TForm1* f = nullptr;
  World* w = nullptr;
};

}  // namespace mechsim
