#pragma once
// InputBox: a modal box with a prompt, one field, OK and Cancel. It gives
// the field's text on OK and the default text on Cancel or close.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

class TInputBoxForm : public TForm {
public:
  TInputBoxForm(const AnsiString& caption, const AnsiString& prompt, const AnsiString& text);
  TLabel* Prompt;
  TEdit* Edit1;
  TButton *OKButton, *CancelButton;
};

AnsiString InputBox(const AnsiString& caption, const AnsiString& prompt, const AnsiString& default_text);
// The same with the answer in value; false (value kept) when cancelled.
bool InputQuery(const AnsiString& caption, const AnsiString& prompt, AnsiString& value);
