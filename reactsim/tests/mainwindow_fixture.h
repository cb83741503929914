#pragma once
// The main window brought up headless as at start-up without a document,
// driven through the platform's input simulation.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "reactsim/dialogs/add_reagent.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/size_palette.h"
#include "reactsim/editing/palette.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/tests/own_temp_path.h"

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
    for (int n = 0; n < saves; ++n) std::filesystem::remove(saved_path(n));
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
  // 添加药品 from the context menu opened at (x, y): `ml` of water, 添加,
  // then 关闭.
  void add_water(int x, int y, const char* ml) {
    seam::ModalDriver user([&](TForm& form) {
      auto& a = dynamic_cast<TForm5&>(form);
      a.PageControl1->SetActivePageIndex(TForm5::LIQUID);
      a.name_field(TForm5::LIQUID)->Text = "H2O(液体)";
      seam::MouseClick(a.RadioButton[5], 3, 3);  // 体积
      a.Edit[5]->Text = ml;
      seam::MouseClick(a.BitBtn1, 5, 5);  // 添加
      seam::MouseClick(a.BitBtn2, 5, 5);  // 关闭
    });
    click(x, y, mbRight);
    seam::ChooseMenuItem(f->menu_named("N16"));
    ASSERT_EQ(user.Count(), 1);
  }
  TSpeedButton* part_button(const char* hint) {
    for (TSpeedButton* b : f->part_buttons())
      if (b->Hint == hint) return b;
    ADD_FAILURE() << "no part button";
    return nullptr;
  }
  // 另存为 of the file menu, its dialog answered with a new file of this
  // test's own: the experiment on the bench is then unchanged.
  void save_as_from_menu() {
    seam::DialogResponder dialogs;
    dialogs.FileName(saved_path(saves++).string());
    seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    ASSERT_EQ(w->document_modified, 0) << "saved";
  }
  static std::filesystem::path saved_path(int n) {
    return own_temp_path("reactsim_saved_" +
                             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                             std::to_string(n),
                         ".cem");
  }
  int saves = 0;
  // Chooses the part of kind `type` and size `variant` in the parts box as a
  // user does: its button, then its size in the strip the button opens.
  void pick_part(int type, int variant) {
    const auto& families = size_families();
    for (const PaletteGroup& g : palette_groups())
      for (const PaletteButton& p : g.buttons) {
        if (p.sizes.empty()) {
          if (p.type != type || p.variant != variant) continue;
          TSpeedButton* b = part_button(p.hint);
          ASSERT_NE(b, nullptr);
          seam::MouseClick(b, 5, 5);
          return;
        }
        for (std::size_t i = 0; i < p.sizes.size(); ++i) {
          if (p.sizes[i].type != type || p.sizes[i].variant != variant) continue;
          TSpeedButton* b = part_button(p.hint);
          ASSERT_NE(b, nullptr);
          seam::MouseClick(b, 5, 5);
          auto* forms = dynamic_cast<DialogForms*>(w->ports.forms);
          ASSERT_TRUE(forms && forms->size_strip());
          std::size_t family = 0;
          while (family < families.size() && families[family] != &p) ++family;
          ASSERT_LT(family, forms->size_strip()->buttons.size());
          ASSERT_LT(i, forms->size_strip()->buttons[family].size());
          seam::MouseClick(forms->size_strip()->buttons[family][i], 5, 5);
          return;
        }
      }
    ADD_FAILURE() << "no part " << type << "/" << variant << " in the parts box";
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
