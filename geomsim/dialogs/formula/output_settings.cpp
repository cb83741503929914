/*
 * Builds a dialog for the font, size and colours of formula output and handles its choices. The
 * constructor lays out the controls and fills the font list before it looks up the default font,
 * then connects the handlers. Font and colour choices show at once on the dialog's own label and
 * swatches.
 */
#include "geomsim/dialogs/formula/output_settings.h"

#include "geomsim/dialogs/calc/calc_text.h"
#include "platform/vcl/screen_fonts.h"

namespace geomsim {

using calc::tr;
using common::make_label;

// Delegates with the installed fonts, so both ways of construction share one layout.
Tformulary_outshezhiform::Tformulary_outshezhiform(TComponent* owner)
    : Tformulary_outshezhiform(owner, ScreenFontNames()) {}

Tformulary_outshezhiform::Tformulary_outshezhiform(TComponent* owner, const std::vector<AnsiString>& fonts)
    : TForm(owner) {
  common::set_up_dialog(this, "formulary_outshezhiform", "输出设置", 190, 134);
  Caption = tr(0, "输出设置");
  GroupBox2 = common::make_group(this, "GroupBox2", "字体大小", 4, 2, 182, 92);
  make_label(GroupBox2, "字体大小：", 8, 18);
  Edit1 = common::make_edit(GroupBox2, "Edit1", 74, 14, 60);
  Edit1->Text = "16";
  Label14 = make_label(GroupBox2, "字体：  ", 8, 44);
  ComboBox1 = common::make_combo(GroupBox2, "ComboBox1", 52, 40, 124);
  for (const AnsiString& f : fonts) ComboBox1->Items->Add(f);
  make_label(GroupBox2, "颜色： ", 8, 70);
  Label16 = common::make_swatch(GroupBox2, "Label16", 52, 68);
  Label16->SetColour(clBlack);
  // Covers the same rectangle as GroupBox2, so only one of the two groups can be shown at a time.
  GroupBox1 = common::make_group(this, "GroupBox1", "颜色", 4, 2, 182, 92);
  GroupBox1->Visible = false;
  // The address of the member pointer is stored, so the loop below can assign each new swatch to
  // its own member.
  struct Element {
    const char* caption;
    const char* name;
    common::ColourSwatch** swatch;
  };
  const Element elements[] = {{"变量：", "Label7", &Label7},     {"括号：", "Label8", &Label8},
                              {"条件：", "Label9", &Label9},     {"运算符：", "Label10", &Label10},
                              {"函数名：", "Label11", &Label11}, {"标号：", "Label13", &Label13}};
  for (int i = 0; i < 6; ++i) {
    // Two columns 88 apart and rows 24 apart: element 3 lands at left 96, top 42.
    const int left = 8 + (i % 2) * 88, top = 18 + (i / 2) * 24;
    make_label(GroupBox1, elements[i].caption, left, top);
    *elements[i].swatch = common::make_swatch(GroupBox1, elements[i].name, left + 58, top - 2);
  }
  GroupBox3 = common::make_group(this, "GroupBox3", "", 4, 94, 182, 38);
  BitBtn1 = common::make_button(GroupBox3, "BitBtn1", "确定", 10, 6, 76, 26);
  BitBtn2 = common::make_button(GroupBox3, "BitBtn2", "取消", 96, 6, 76, 26);
  BitBtn2->Cancel = true;
  ColorDialog1 = new TColorDialog(this);
  // Needs the filled list. Without a font of this name the index is -1 and no font is chosen.
  ComboBox1->ItemIndex = fontnametoindex("Times New Roman");
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  Label16->OnClick = [this](TObject* s) { Label16Click(s); };
  for (common::ColourSwatch* s : {Label8, Label9, Label10, Label11, Label13})
    s->OnClick = [this, s](TObject*) { element_swatch_click(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
}

// The comparison is exact, so a name written with other capitals is not found.
int Tformulary_outshezhiform::fontnametoindex(const AnsiString& name) const {
  for (int i = 0; i < ComboBox1->Items->Count(); ++i)
    if (ComboBox1->Items->Strings(i) == name) return i;
  return -1;
}

void Tformulary_outshezhiform::ComboBox1Change(TObject*) {
  // With no entry chosen there is no name to read, and the label keeps its font.
  if (ComboBox1->ItemIndex < 0) return;
  Label14->Font->Name = ComboBox1->Items->Strings(ComboBox1->ItemIndex);
  Label14->FontChanged();
}

void Tformulary_outshezhiform::Label16Click(TObject*) {
  // Starts the colour dialog at the current colour; a cancel leaves the swatch as it was.
  ColorDialog1->Color = Label16->Colour();
  if (ColorDialog1->Execute()) Label16->SetColour(ColorDialog1->Color);
}

void Tformulary_outshezhiform::element_swatch_click(common::ColourSwatch* swatch) {
  ColorDialog1->Execute();
  swatch->SetColour(ColorDialog1->Color);
}

void Tformulary_outshezhiform::BitBtn2Click(TObject*) {
  // A modal run ends through ModalResult, which also tells the caller of the cancel; a dialog
  // shown without waiting has to be closed directly.
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim
