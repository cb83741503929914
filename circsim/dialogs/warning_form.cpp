/*
 * Shows the short-circuit warning as a modal window and makes that window on first need. The
 * constructor wires the handlers; creation then puts the program folder in a hidden edit box,
 * activation loads the picture from there, and closing drops it again. WarningWindow keeps one
 * form for all its warnings, so a text stays until the next one is set.
 */
#include "circsim/dialogs/warning_form.h"

#include <exception>

#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace circsim {

TForm4::TForm4(TComponent* owner) : TForm(owner) {
  Name = "Form4";
  Caption = "警告";
  Position = poScreenCenter;
  ClientWidth = 240;
  ClientHeight = 320;
  BorderStyle = bsDialog;

  Image1 = new TImage(this);
  Image1->Parent = this;
  Image1->SetBounds(0, 0, 240, 320);
  Image1->Stretch = true;
  Image1->OnClick = [this](TObject* s) { Image1Click(s); };

  Label1 = new TLabel(this);
  Label1->Parent = this;
  Label1->SetBounds(16, 24, 208, 20);
  Label1->Transparent = true;
  Label1->Font->Name = "楷体_GB2312";
  Label1->Font->Height = -16;
  Label1->Font->Color = clRed;
  Label1->Font->Style = TFontStyles() << fsBold;
  Label1->Caption = "您这样就让电池短路了！";

  Edit1 = new TEdit(this);
  Edit1->Parent = this;
  Edit1->Visible = false;

  // Esc closes the warning as a click on its picture does.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    // Marks the key as handled, so it goes no further.
    key = 0;
    Close();
  };

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
  // Comes last, because it fires OnCreate, which must be assigned and needs Edit1 to exist.
  DoCreate();
}

void TForm4::FormCreate(TObject*) { Edit1->Text = ProgramDirectory(); }

void TForm4::FormActivate(TObject*) {
  const AnsiString path = Edit1->Text + "//warning.bmp";
  try {
    // A missing file is skipped quietly; one that fails to load clears the picture.
    if (FileExists(path)) Image1->Picture->LoadFromFile(path);
  } catch (const std::exception&) { Image1->Picture->Assign(static_cast<const TGraphic*>(nullptr)); }
}

void TForm4::FormClose(TObject*) { Image1->Picture->Assign(static_cast<const TGraphic*>(nullptr)); }

void TForm4::Image1Click(TObject*) { Close(); }

TForm4& WarningWindow::form() {
  if (!form_) form_ = new TForm4(owner_);
  return *form_;
}

// Asks without making the window, unlike the two calls below.
bool WarningWindow::visible() { return form_ && form_->Visible; }
void WarningWindow::set_text(const AnsiString& text) { form().Label1->Caption = text; }
void WarningWindow::show_modal() { form().ShowModal(); }

}  // namespace circsim
