#pragma once
// "度量标签设置": the name and the number format of a measurement label. The
// format is the label's "effect_num", format_number's code: −d is d decimal
// places, a positive code that many significant digits, 0 no decimals. Made
// once, it keeps its fields between openings; the opener fills them from the
// label.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;
class Labels;

class TForm23 : public TForm {
public:
  explicit TForm23(TComponent* owner);

  TEdit* Edit3;                               // the label's name
  TRadioButton *RadioButton1, *RadioButton2;  // decimal places, significant digits
  TEdit *Edit1, *Edit2;
  TButton *BitBtn1, *BitBtn2;
  bool accepted = false;

  // Fills the fields from the first selected object of `w`, a label: its
  // text before the last "=" and its code. False when that is no label.
  bool prepare_open(World& w);
  // The code the fields give; false (with message 213 or 214 and the focus
  // in the field) when the selected count is not a whole number ≥ 0.
  bool read_code(int& code);

  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  World* world_ = nullptr;
  Labels* label_ = nullptr;
};

}  // namespace geomsim
