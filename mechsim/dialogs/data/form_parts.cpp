#include "mechsim/dialogs/data/form_parts.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"

namespace mechsim::data_dialogs {

TLabel* add_label(TWinControl* parent, const char* caption, int left, int top) {
  auto* l = new TLabel(parent);
  l->Parent = parent;
  l->Caption = caption;
  l->Left = left;
  l->Top = top;
  return l;
}

TEdit* add_edit(TWinControl* parent, const char* name, int left, int top, int width) {
  auto* e = new TEdit(parent);
  e->Name = name;
  e->Parent = parent;
  e->SetBounds(left, top, width, 22);
  return e;
}

TButton* add_button(TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                    int height) {
  auto* b = new TButton(parent);
  b->Name = name;
  b->Parent = parent;
  b->Caption = caption;
  b->SetBounds(left, top, width, height);
  return b;
}

TCheckBox* add_check(TWinControl* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* c = new TCheckBox(parent);
  c->Name = name;
  c->Parent = parent;
  c->Caption = caption;
  c->SetBounds(left, top, width, 20);
  return c;
}

TRadioButton* add_radio(TWinControl* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* r = new TRadioButton(parent);
  r->Name = name;
  r->Parent = parent;
  r->Caption = caption;
  r->SetBounds(left, top, width, 20);
  return r;
}

TComboBox* add_combo(TWinControl* parent, const char* name, int left, int top, int width, TComboBoxStyle style) {
  auto* c = new TComboBox(parent);
  c->Name = name;
  c->Parent = parent;
  c->Style = style;
  c->SetBounds(left, top, width, 22);
  return c;
}

TPanel* add_swatch(TWinControl* parent, const char* name, int left, int top, int width, int height) {
  auto* p = new TPanel(parent);
  p->Name = name;
  p->Parent = parent;
  p->BevelOuter = bvLowered;
  p->SetBounds(left, top, width, height);
  p->Cursor = crHandPoint;
  return p;
}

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

void focus(TWinControl* control) {
  if (control && control->CanFocus()) control->SetFocus();
}

AnsiString real_text(double v) { return FloatToStr(v); }

AnsiString general_text(double v, int digits) { return FloatToStrF(v, ffGeneral, digits, 0); }

}  // namespace mechsim::data_dialogs
