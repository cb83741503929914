// The button-object dialog over a fresh bench: a new button's size from its
// caption, an existing one keeping its size, Cancel, the empty caption, the
// font fields and the way to the button's program.
#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/model/world.h"

namespace reactsim {
namespace {

// Takes the place of the program editor: it keeps the number it is asked to open and answers false
// at once. The -1 means nobody asked.
struct EditorRecorder : DialogPort {
  int program = -1;
  bool show_program_editor(int p, int, const AnsiString&) override {
    program = p;
    return false;
  }
};

struct ButtonDialog : ::testing::Test {
  ButtonDialog() : w_(std::make_unique<World>()), w(*w_) {
    // The world holds only the address, so the recorder is a fixture member and lives as long as
    // the test body.
    w.ports.dialogs = &editor;
    w.cx_tab.count = 1;
    // A new button as the bench prepares it in slot 3.
    w.button_tab[3].caption = "按钮";
    // The dialog is handed the world alone; these two fields lead it to slot 3.
    w.sel_type = 2000;
    w.sel_index = 3;
  }
  // Measures with the font the test puts into the dialog, so expected widths follow the fonts of
  // the machine instead of fixed numbers. A 1x1 bitmap will do, as only its canvas is used.
  int text_width(const char* text, int points) {
    TBitmap b(1, 1);
    b.Canvas->Font->Name = "Arial";
    b.Canvas->Font->SetSize(points);
    b.Canvas->Font->Style = TFontStyles() << fsBold << fsStrikeOut;
    return b.Canvas->TextWidth(text);
  }
  std::unique_ptr<World> w_;
  World& w;
  EditorRecorder editor;
  seam::MessageBoxResponder boxes;
  DialogForms forms;
};

TEST_F(ButtonDialog, ANewButtonIsTwiceItsCaptionAndKeepsThatSizeLater) {
  // The driver has to exist before the modal call below; its body runs while the dialog is open.
  seam::ModalDriver first([&](TForm& f) {
    auto& d = dynamic_cast<TForm_button&>(f);
    EXPECT_EQ(d.Edit1->Text, "按钮");
    d.FontDialog1->Font->Name = "Arial";
    d.FontDialog1->Font->SetSize(12);
    d.FontDialog1->Font->Style = TFontStyles() << fsBold << fsStrikeOut;
    d.ComboBox1->ItemIndex = 0;
    d.BitBtn4Click(nullptr);
    d.BitBtn2Click(nullptr);
  });
  forms.button_object(w);
  // A reference into the table, so the checks after the second run read the newly stored values
  // through it.
  const BUTTON& b = w.button_tab[3];
  EXPECT_EQ(b.in_use, 1);
  EXPECT_EQ(editor.program, 4);  // program slot + 1
  EXPECT_EQ(w.cx_tab.count, 5);
  const int tw = text_width("按钮", 12);
  // With a width of 0 the doubled size below would prove nothing.
  ASSERT_GT(tw, 0);
  EXPECT_EQ(b.width, tw);
  EXPECT_EQ(b.button_width, 2 * tw);
  EXPECT_EQ(b.button_height, 2 * b.height);
  EXPECT_EQ(b.button_style, 0);
  EXPECT_EQ(b.style, 1 | 8);  // bold, strike-out
  EXPECT_EQ(b.font_name, "Arial");
  // Copied by value, because b changes with the record when the dialog runs again.
  const int width = b.button_width, height = b.button_height;
  seam::ModalDriver longer([&](TForm& f) {
    auto& d = dynamic_cast<TForm_button&>(f);
    EXPECT_EQ(d.ComboBox1->ItemIndex, 0);
    EXPECT_TRUE(d.FontDialog1->Font->Style.Contains(fsStrikeOut));
    EXPECT_FALSE(d.FontDialog1->Font->Style.Contains(fsItalic));
    // Eight characters after two: the text width must grow while the button keeps its size.
    d.Edit1->Text = "开始加热反应容器";
    d.BitBtn2Click(nullptr);
  });
  forms.button_object(w);
  EXPECT_EQ(b.caption, "开始加热反应容器");
  EXPECT_EQ(b.button_width, width);
  EXPECT_EQ(b.button_height, height);
  EXPECT_GT(b.width, tw);  // the caption is clipped to the button
  EXPECT_EQ(w.cx_tab.count, 5);
}

TEST_F(ButtonDialog, CancelAndAnEmptyCaptionLeaveNoButton) {
  seam::ModalDriver user([&](TForm& f) {
    auto& d = dynamic_cast<TForm_button&>(f);
    d.Edit1->Text = "";
    d.BitBtn2Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrNone);
    // Differs from the stored caption, so the caption check after closing shows that Cancel
    // dropped the typed text.
    d.Edit1->Text = "{n1}";
    d.BitBtn3Click(nullptr);
  });
  forms.button_object(w);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "请输入按钮文字。");
  EXPECT_EQ(w.button_tab[3].in_use, 0);
  EXPECT_EQ(w.button_tab[3].caption, "按钮");
  EXPECT_EQ(w.cx_tab.count, 1);
}

TEST(BoxFont, EveryFieldGoesAndComesBack) {
  TextBox box;
  box.charset = 134;
  box.colour = 0x123456;
  // A negative height counts the character height in pixels. The point size depends on the screen
  // resolution, so the last check compares it with the font's own answer.
  box.font_height = -16;
  box.pitch = 2;
  // Italic 2 and underline 4 make the 6 expected on the way back; bold, bit 1, must stay off.
  box.style = 2 | 4;
  box.font_name = "宋体";
  TFont f;
  box_font_to(box, f);
  EXPECT_TRUE(f.Style.Contains(fsItalic));
  EXPECT_TRUE(f.Style.Contains(fsUnderline));
  EXPECT_FALSE(f.Style.Contains(fsBold));
  TextBox back;
  font_to_box(f, back);
  EXPECT_EQ(back.charset, 134);
  EXPECT_EQ(back.colour, 0x123456);
  EXPECT_EQ(back.font_height, -16);
  EXPECT_EQ(back.pitch, 2);
  EXPECT_EQ(back.style, 6);
  EXPECT_EQ(back.font_name, "宋体");
  EXPECT_EQ(back.font_size, f.Size());
}

}  // namespace
}  // namespace reactsim
