#pragma once
// TForm_button, "按钮对象设置": the caption, style, colours and caption font
// of one button object, and the way to its event program (program slot + 1).
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;
struct TextBox;

// The font of a bench text box and back (charset, colour, height, pitch,
// size, style bits bold, italic, underline, strike-out, name).
void box_font_to(const TextBox& box, TFont& font);
void font_to_box(const TFont& font, TextBox& box);

class TForm_button : public TForm {
public:
  TForm_button(TComponent* owner, World& w, int slot);
  TEdit* Edit1;
  TButton* BitBtn1;  // "选择字体"
  TComboBox* ComboBox1;
  common::ColourSwatch *Shape1, *Shape3;  // face, hover
  TButton *BitBtn4, *BitBtn2, *BitBtn3;   // program, OK, Cancel
  TFontDialog* FontDialog1;

  void FormShow(TObject*);
  void Shape1MouseDown(TObject*);
  void Shape3MouseDown(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn4Click(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn3Click(TObject*);

private:
  World& w_;
  int slot_;
};

}  // namespace reactsim
