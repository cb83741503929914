#pragma once
// The main window's box dialogs: the black-box settings (TForm30), the
// box-opening password prompt (TForm31) and the annotation box (TForm6).
// Each works on the record `sel_index` of its table.
#include "circsim/model/world.h"
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace circsim {

// "黑盒子设置": the fill colour and the box-opening password of a new box.
// Cancel while the box is being created (tool 2000) removes it again.
class TForm30 : public TForm {
public:
  TForm30(TComponent* owner, World& w);
  common::ColourSwatch* Shape1;
  TEdit* Edit1;
  TButton *BitBtn1, *BitBtn3;
  void FormActivate(TObject* sender);
  void Shape1MouseUp(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn3Click(TObject* sender);

private:
  World& w_;
};

// "输入开盒密码": OK opens the box when the password is typed exactly;
// a wrong one is reported and the prompt stays for another try.
class TForm31 : public TForm {
public:
  TForm31(TComponent* owner, World& w);
  TEdit* Edit1;
  TButton *BitBtn1, *BitBtn2;
  void FormActivate(TObject* sender);
  void BitBtn1Click(TObject* sender);

private:
  World& w_;
};

// "注释框": the text of an annotation box, its font, and the variables to
// show in it as "{name}".
class TForm6 : public TForm {
public:
  TForm6(TComponent* owner, World& w);
  TLabel* Label1;
  TMemo* Memo1;
  TComboBox* ComboBox1;
  TButton *BitBtn1, *BitBtn2, *BitBtn3;
  TFontDialog* FontDialog1;
  void FormShow(TObject* sender);
  void FormActivate(TObject* sender);
  void ComboBox1Click(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);
  void BitBtn3Click(TObject* sender);
  TFont memo_font;  // the memo's font, as the record takes it

private:
  World& w_;
};

// "打开盒子" on the box in sel_index: a box without a password opens at
// once, else through TForm31. True when the box was opened.
bool open_black_box(TComponent* owner, World& w);

}  // namespace circsim
