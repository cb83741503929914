/*
 * Builds dialog controls in code and handles the small exchanges around them. The add_ helpers
 * create a control, place it on its parent and return it; most of them let owner_of pick the form
 * as owner, while add_image is told its owner. The two read_ helpers parse an edit and, on bad
 * text, show a box, return the focus and give false, so a caller can stop before it stores
 * anything. The rest converts font styles and numbers to and from the forms the dialogs store or
 * show.
 */
#include "mechsim/dialogs/data/form_parts.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace mechsim::data_dialogs {

namespace {

// Controls on a panel belong to the form, so the form finds them by name.
TComponent* owner_of(TWinControl* parent) {
  TForm* f = parent->GetParentForm();
  // A parent that is not on a form yet becomes the owner itself, so the control still has
  // something that frees it.
  return f ? static_cast<TComponent*>(f) : parent;
}

}  // namespace

void set_up_dialog(TForm* form, const char* name, const char* caption, int width, int height) {
  form->Name = name;
  form->Caption = caption;
  form->Position = poScreenCenter;
  form->ClientWidth = width;
  form->ClientHeight = height;
  form->BorderStyle = bsDialog;
}

TImage* add_image(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
  auto* image = new TImage(owner);
  image->Name = name;
  image->Parent = parent;
  image->SetBounds(left, top, width, height);
  return image;
}

TLabel* add_label(TWinControl* parent, const char* caption, int left, int top) {
  auto* l = new TLabel(owner_of(parent));
  l->Parent = parent;
  l->Caption = caption;
  l->Left = left;
  l->Top = top;
  return l;
}

TEdit* add_edit(TWinControl* parent, const char* name, int left, int top, int width) {
  auto* e = new TEdit(owner_of(parent));
  e->Name = name;
  e->Parent = parent;
  e->SetBounds(left, top, width, 22);
  return e;
}

TButton* add_button(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                    int height) {
  auto* b = new TButton(owner_of(parent));
  b->Name = name;
  b->Parent = parent;
  // Set after Name: in the VCL, naming a control can also change its caption, and this assignment
  // then replaces it.
  b->Caption = caption;
  b->SetBounds(left, top, width, height);
  return b;
}

TCheckBox* add_check(TWinControl* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* c = new TCheckBox(owner_of(parent));
  c->Name = name;
  c->Parent = parent;
  c->Caption = caption;
  c->SetBounds(left, top, width, 20);
  return c;
}

TRadioButton* add_radio(TWinControl* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* r = new TRadioButton(owner_of(parent));
  r->Name = name;
  r->Parent = parent;
  r->Caption = caption;
  r->SetBounds(left, top, width, 20);
  return r;
}

TComboBox* add_combo(TWinControl* parent, const char* name, int left, int top, int width, TComboBoxStyle style) {
  auto* c = new TComboBox(owner_of(parent));
  c->Name = name;
  c->Parent = parent;
  c->Style = style;
  c->SetBounds(left, top, width, 22);
  return c;
}

TPanel* add_swatch(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  auto* p = new TPanel(owner_of(parent));
  p->Name = name;
  p->Parent = parent;
  p->BevelOuter = bvLowered;
  p->SetBounds(left, top, width, height);
  p->Cursor = crHandPoint;
  return p;
}

// On Cancel `chosen` is left untouched, so a caller may use it only after a true result.
bool choose_colour(TComponent* owner, TColor start, TColor& chosen) {
  TColorDialog dlg(owner);
  dlg.Color = start;
  if (!dlg.Execute()) return false;
  chosen = dlg.Color;
  return true;
}

AnsiString tr(int id, const char* text) { return id != 0 ? Translate(id, text) : AnsiString(text); }

void ask_box(const AnsiString& text, const AnsiString& caption) { ShowMessageBox(text, caption, MB_OKCANCEL); }

void plain_box(const AnsiString& text) { ShowMessage(text); }

bool read_real(TEdit* edit, double& out, const AnsiString& refusal) {
  if (TryStrToFloat(edit->Text, out)) return true;
  // The box comes before the focus change because ShowMessage returns only once it is closed; the
  // caret then lands in the edit to correct.
  plain_box(refusal);
  focus(edit);
  return false;
}

bool read_real_asking(TEdit* edit, double& out, const AnsiString& suffix, const AnsiString& caption) {
  if (TryStrToFloat(edit->Text, out)) return true;
  // The refused text is part of the message: "12a" with the suffix "  不是一个有效的实数!" reads "12a
  // 不是一个有效的实数!".
  ask_box(edit->Text + suffix, caption);
  focus(edit);
  return false;
}

void focus(TWinControl* control) {
  // The test is needed because the VCL raises an exception when SetFocus meets a control that is
  // hidden or disabled.
  if (control && control->CanFocus()) control->SetFocus();
}

// The bits are independent: 5 = 1 + 4 gives bold and underline. Bits above 8 are ignored.
TFontStyles style_of_bits(std::uint8_t bits) {
  TFontStyles s;
  if (bits & 1) s << fsBold;
  if (bits & 2) s << fsItalic;
  if (bits & 4) s << fsUnderline;
  if (bits & 8) s << fsStrikeOut;
  return s;
}

// Inverse of style_of_bits for the low four bits only: 21 (16 + 5) read as a style and written
// back gives 5.
std::uint8_t bits_of_style(const TFontStyles& s) {
  return static_cast<std::uint8_t>((s.Contains(fsBold) ? 1 : 0) | (s.Contains(fsItalic) ? 2 : 0) |
                                   (s.Contains(fsUnderline) ? 4 : 0) | (s.Contains(fsStrikeOut) ? 8 : 0));
}

AnsiString real_text(double v) { return FloatToStr(v); }

// `digits` counts significant digits, not decimals: 1234.5678 with 6 gives 1234.57. The final 0 is
// the minimum number of exponent digits.
AnsiString general_text(double v, int digits) { return FloatToStrF(v, ffGeneral, digits, 0); }

}  // namespace mechsim::data_dialogs
