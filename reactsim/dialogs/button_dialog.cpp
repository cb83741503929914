/*
 * Edits one button object of the world and holds the font conversions between a text box record
 * and a TFont. FormShow loads the record into the controls, and the colours and font chosen there
 * stay in the swatches and in FontDialog1 until OK. BitBtn2Click then stores them, measures the
 * caption in the chosen font and, for a button not yet in use, also sets its size and makes room
 * for its program. The program editor is opened separately and works outside this OK and Cancel.
 */
#include "reactsim/dialogs/button_dialog.h"

#include <cmath>
#include <cstdlib>

#include "platform/lang/translate.h"
#include "reactsim/model/world.h"

namespace reactsim {

using common::make_button;
using common::make_edit;
using common::make_label;

void box_font_to(const TextBox& box, TFont& font) {
  font.Charset = box.charset;
  font.Color = static_cast<TColor>(box.colour);
  font.Height = box.font_height;
  font.Pitch = static_cast<TFontPitch>(box.pitch);
  TFontStyles s;
  // The order fixes the bit numbers and has to match font_to_box: bold 1, italic 2, underline 4,
  // strike-out 8. A style of 5 is thus bold and underlined.
  const TFontStyle bits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
  for (int i = 0; i < 4; ++i)
    if (box.style & (1u << i)) s << bits[i];
  font.Style = s;
  // An empty name leaves the font the name it already has.
  if (!box.font_name.IsEmpty()) font.Name = box.font_name;
}

// The reverse of box_font_to, with the point size stored as well. That size is not read back
// there; the height alone sets the font's size.
void font_to_box(const TFont& font, TextBox& box) {
  box.charset = font.Charset;
  box.colour = static_cast<Colour>(font.Color);
  box.font_height = font.Height;
  box.pitch = static_cast<int8_t>(font.Pitch);
  box.font_size = font.Size();
  uint8_t style = 0;
  const TFontStyle bits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
  for (int i = 0; i < 4; ++i)
    if (font.Style.Contains(bits[i])) style |= static_cast<uint8_t>(1u << i);
  box.style = style;
  box.font_name = font.Name;
}

TForm_button::TForm_button(TComponent* owner, World& w, int slot) : TForm(owner), w_(w), slot_(slot) {
  common::set_up_dialog(this, "Form_button", "按钮对象设置", 330, 230);
  make_label(this, "按钮文字：", 16, 20);
  Edit1 = make_edit(this, "Edit1", 110, 16, 120);
  BitBtn1 = make_button(this, "BitBtn1", "选择字体", 238, 13, 80, 28);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  make_label(this, "按钮样式：", 16, 56);
  ComboBox1 = common::make_list(this, "ComboBox1", {"无边框按钮", "矩形按钮"}, 110, 52, 120);
  make_label(this, "按钮颜色：", 16, 92);
  Shape1 = common::make_swatch(this, "Shape1", 110, 90, 40, 18);
  Shape1->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape1MouseDown(s); };
  make_label(this, "鼠标悬停颜色：", 16, 124);
  Shape3 = common::make_swatch(this, "Shape3", 110, 122, 40, 18);
  Shape3->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape3MouseDown(s); };
  BitBtn4 = make_button(this, "BitBtn4", "编辑按钮程序", 200, 104, 118, 28);
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "确定", 70, 184, 84, 28);
  BitBtn2->Default = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3 = make_button(this, "BitBtn3", "取消", 176, 184, 84, 28);
  BitBtn3->Cancel = true;
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  FontDialog1 = new TFontDialog(this);
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm_button::FormShow(TObject*) {
  const BUTTON& b = w_.button_tab[static_cast<std::size_t>(slot_)];
  Edit1->Text = b.caption;
  // The list has two entries: style 0 is the first, any other value shows the second.
  ComboBox1->ItemIndex = b.button_style == 0 ? 0 : 1;
  box_font_to(b, *FontDialog1->Font);
  Shape1->SetColour(static_cast<TColor>(b.face_colour));
  Shape3->SetColour(static_cast<TColor>(b.hover_colour));
}

void TForm_button::Shape1MouseDown(TObject*) {
  TColor c = Shape1->Colour();
  // The swatch alone changes here; the record gets the colour on OK.
  if (common::choose_colour(this, Shape1->Colour(), c)) Shape1->SetColour(c);
}

void TForm_button::Shape3MouseDown(TObject*) {
  TColor c = Shape3->Colour();
  if (common::choose_colour(this, Shape3->Colour(), c)) Shape3->SetColour(c);
}

void TForm_button::BitBtn1Click(TObject*) { FontDialog1->Execute(); }

// Program numbers run one ahead of button slots: slot 3 opens program 4.
void TForm_button::BitBtn4Click(TObject*) { w_.ports.dialogs->show_program_editor(slot_ + 1, 0, AnsiString()); }

void TForm_button::BitBtn2Click(TObject*) {
  // Refused before the record is touched, so the button keeps its old values.
  if (Edit1->Text().IsEmpty()) {
    ShowMessage(Translate(139, "请输入按钮文字。"));
    Edit1->SetFocus();
    return;
  }
  BUTTON& b = w_.button_tab[static_cast<std::size_t>(slot_)];
  b.caption = Edit1->Text;
  b.face_colour = static_cast<Colour>(Shape1->Colour());
  b.hover_colour = static_cast<Colour>(Shape3->Colour());
  font_to_box(*FontDialog1->Font, b);
  // The bitmap is there for its canvas, which gives text extents without drawing on the form. It
  // needs the chosen font first.
  TBitmap measure(1, 1);
  measure.Canvas->Font->Assign(*FontDialog1->Font);
  const int tw = std::abs(measure.Canvas->TextWidth(b.caption));
  const int th = std::abs(measure.Canvas->TextHeight(b.caption));
  // The caption's extent centres it on the button; a new button is twice
  // the caption each way, an existing one keeps its size.
  b.width = tw;
  b.height = th;
  // Has to be tested before in_use is set below, or a new button would look like an existing one.
  // A caption of 40 by 16 makes a new button 80 by 32.
  if (b.in_use == 0) {
    b.button_width = 2 * tw;
    b.button_height = 2 * th;
    // The button's event program must exist.
    if (w_.cx_tab.count < slot_ + 2 && slot_ + 2 <= w_.cx_tab.capacity()) w_.cx_tab.count = slot_ + 2;
  }
  // No choice in the list (-1) is stored as style 0.
  b.button_style = ComboBox1->ItemIndex < 0 ? 0 : ComboBox1->ItemIndex;
  b.in_use = 1;
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TForm_button::BitBtn3Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

}  // namespace reactsim
