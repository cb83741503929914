#include "lenssim/dialogs/about_box.h"

#include <exception>

#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {

TForm_about::TForm_about(TComponent* owner) : TForm(owner) {
  Name = "Form_about";
  Caption = "关于Kestavon——光学";
  BorderStyle = bsDialog;
  Position = poScreenCenter;
  ClientWidth = 480;
  ClientHeight = 360;
  Image1 = new TImage(this);
  Image1->Name = "Image1";
  Image1->Parent = this;
  Image1->SetBounds(0, 0, 480, 360);
  Label1 = new TLabel(this);
  Label1->Name = "Label1";
  Label1->Parent = this;
  Label1->SetBounds(40, 160, 400, 40);
  Label1->Caption = Translate(22, "Kestavon 光学");
  const AnsiString picture = ProgramFolder() + "about.bmp";
  if (FileExists(picture)) {
    try {
      Image1->Picture->LoadFromFile(picture);
      Label1->Visible = false;
    } catch (const std::exception&) {
      // An unreadable picture: the plain panel with the name.
    }
  }
  Timer1 = new TTimer(this);
  Timer1->Interval = 3000;
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  Image1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Image1MouseUp(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  // A key closes the box as a click does.
  KeyPreview = true;
  OnKeyDown = [this](TObject* s, unsigned short&, TShiftState) { Image1MouseUp(s); };
}

void TForm_about::FormShow(TObject*) { Timer1->Enabled = splash; }

void TForm_about::Image1MouseUp(TObject*) {
  if (!splash) ModalResult = mrOk;
}

void TForm_about::Timer1Timer(TObject*) {
  Timer1->Enabled = false;
  ModalResult = mrOk;
}

}  // namespace lenssim
