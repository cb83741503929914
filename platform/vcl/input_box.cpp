/*
 * Builds a small modal dialog in code and wraps it in two functions. InputBox calls InputQuery,
 * which shows the form and copies the field out only when the result is mrOk.
 */
#include "platform/vcl/input_box.h"

TInputBoxForm::TInputBoxForm(const AnsiString& caption, const AnsiString& prompt, const AnsiString& text)
    : TForm(nullptr) {
  Name = "InputBoxForm";
  Caption = caption;
  BorderStyle = bsDialog;
  Position = poMainFormCenter;
  ClientWidth = 360;
  ClientHeight = 110;
  Prompt = new TLabel(this);
  Prompt->Parent = this;
  Prompt->SetBounds(12, 12, 336, 18);
  Prompt->Caption = prompt;
  Edit1 = new TEdit(this);
  Edit1->Name = "Edit1";
  Edit1->Parent = this;
  Edit1->SetBounds(12, 36, 336, 24);
  Edit1->Text = text;
  OKButton = new TButton(this);
  OKButton->Name = "OKButton";
  OKButton->Parent = this;
  // The right edges line up with the field: 270 + 78 = 348 = 12 + 336.
  OKButton->SetBounds(184, 72, 78, 26);
  OKButton->Caption = "确定";
  OKButton->ModalResult = mrOk;
  OKButton->Default = true;
  CancelButton = new TButton(this);
  CancelButton->Name = "CancelButton";
  CancelButton->Parent = this;
  CancelButton->SetBounds(270, 72, 78, 26);
  CancelButton->Caption = "取消";
  CancelButton->ModalResult = mrCancel;
  CancelButton->Cancel = true;
}

bool InputQuery(const AnsiString& caption, const AnsiString& prompt, AnsiString& value) {
  TInputBoxForm box(caption, prompt, value);
  if (box.ShowModal() != mrOk) return false;
  // Read while box still exists, as the field goes with the form.
  value = box.Edit1->Text;
  return true;
}

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& default_text) {
  // Accepting an emptied field returns the empty text, not default_text.
  AnsiString value = default_text;
  return InputQuery(caption, prompt, value) ? value : default_text;
}
