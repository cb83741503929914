#pragma once
// TForm7, "注释编辑": the text and font of one annotation of the bench. A
// bar of buttons puts chemical symbols in at the caret (the symbol of the
// program's res/unicodeN.txt, or the button's own when the file is missing),
// "变量" and the variable list put in the placeholders "{}" and "{name}" that
// the drawing fills with live values. OK refuses an empty text and stores
// lines, font and the text's size at zoom 1.
#include <array>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;

// The symbol a bar button inserts: the first line of `file` (GBK, CR LF),
// or `fallback` when the file cannot be read or is empty.
AnsiString read_symbol_file(const AnsiString& file, const AnsiString& fallback);

class TForm7 : public TForm {
public:
  // `slot`: the annotation edited.
  TForm7(TComponent* owner, World& w, int slot);

  TMemo* RichEdit1;
  // SpeedButton1..12 (index = number); 10 is "变量".
  std::array<TSpeedButton*, 13> SpeedButton{};
  TComboBox* ComboBox1;
  TButton *BitBtn1, *BitBtn2, *BitBtn3;  // font, OK, Cancel
  TFontDialog* FontDialog1;
  // Where the symbol files lie (the program's res/ folder).
  AnsiString symbol_folder;

  void FormShow(TObject*);
  void SymbolClick(int button);
  void SpeedButton10Click(TObject*);
  void ComboBox1Click(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);  // OK
  void BitBtn3Click(TObject*);  // Cancel

private:
  World& w_;
  int slot_;
};

}  // namespace reactsim
