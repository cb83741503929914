#pragma once
// "输出设置": the output look of a typeset formula (font, size, colour and a
// colour per element kind). It is made with the other dialogs and offered
// nowhere yet: the formula editor's own output font is what the preview, the
// export and the clipboard use, and nothing reads these values.
#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class Tformulary_outshezhiform : public TForm {
public:
  // The font list holds the screen's fonts; `fonts` replaces them (tests).
  explicit Tformulary_outshezhiform(TComponent* owner);
  Tformulary_outshezhiform(TComponent* owner, const std::vector<AnsiString>& fonts);

  TGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
  TEdit* Edit1;  // the font size
  TComboBox* ComboBox1;
  TLabel* Label14;                // "字体：", shown in the chosen font
  common::ColourSwatch* Label16;  // the colour
  // Variables, brackets, conditions, operators, function names, labels.
  common::ColourSwatch *Label7, *Label8, *Label9, *Label10, *Label11, *Label13;
  TColorDialog* ColorDialog1;
  TButton *BitBtn1, *BitBtn2;

  // The place of the first font named exactly `name`, -1 when none is.
  int fontnametoindex(const AnsiString& name) const;

  void ComboBox1Change(TObject*);
  void Label16Click(TObject*);
  // An element swatch takes the colour dialog's colour even after a cancel
  // (then the colour the dialog last held).
  void element_swatch_click(common::ColourSwatch* swatch);
  void BitBtn1Click(TObject*) {}  // "确定" keeps the dialog open
  void BitBtn2Click(TObject*);
};

}  // namespace geomsim
