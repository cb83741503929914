/*
 * Builds one 480 x 360 window that serves either as a timed splash or as the about box, as the
 * constructor's flag decides. FormShow starts the timer in splash mode alone, while a click and
 * Esc act in about mode alone. Every one of these ways out ends in close_box, which stops the
 * timer before it closes the window.
 */
#include "circsim/mainwindow/about_box.h"

#include <exception>

#include "circsim/mainwindow/main_form.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"

namespace circsim {

TForm5::TForm5(TComponent* owner, bool splash_mode) : TForm(owner), splash(splash_mode) {
  Name = "Form5";
  Caption = "关于Kestavon——电学";
  Color = clWhite;
  Position = poScreenCenter;
  SetBounds(0, 0, 480, 360);
  ClientWidth = 480;
  ClientHeight = 360;
  if (splash) BorderStyle = bsNone;
  Image1 = new TImage(this);
  Image1->Name = "Image1";
  Image1->Parent = this;
  Image1->SetBounds(0, 0, 480, 360);
  Image1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Image1MouseUp(s); };
  Label1 = new TLabel(this);
  Label1->Name = "Label1";
  Label1->Parent = this;
  Label1->SetBounds(40, 120, 400, 40);
  Label1->Caption = "Kestavon 电学";
  Label1->Font->SetSize(20);
  Label1->Font->Style = TFontStyles() << fsBold;
  Label3 = new TLabel(this);
  Label3->Name = "Label3";
  Label3->Parent = this;
  Label3->SetBounds(40, 170, 400, 20);
  Label3->Caption = "直流与交流电路实验室";
  Label2 = new TLabel(this);
  Label2->Name = "Label2";
  Label2->Parent = this;
  Label2->SetBounds(40, 320, 400, 20);
  Label2->Caption = "";
  Label2->Font->Color = clRed;
  Label2->Font->Style = TFontStyles() << fsBold;
  // The picture beside the program holds the name; the labels stand in for
  // it only when the picture is missing or unreadable.
  const AnsiString picture = program_dir() + "\\about.bmp";
  // A picture that fails to load is emptied in the catch, so the width test below reads 0 and the
  // labels show; without the catch a damaged file would make the constructor throw.
  try {
    if (FileExists(picture)) Image1->Picture->LoadFromFile(picture);
  } catch (const std::exception&) { Image1->Picture->Assign(static_cast<const TGraphic*>(nullptr)); }
  const bool pictured = Image1->Picture->Bitmap->Width() > 0;
  Label1->Visible = Label3->Visible = !pictured;
  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->Interval = 2000;
  // Off until FormShow, so the 2000 ms count from the showing and not from the construction.
  Timer1->Enabled = false;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  // The about box is left with Esc as with a click; the splash goes by its timer.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE || splash) return;
    key = 0;
    close_box();
  };
  DoCreate();
}

void TForm5::FormShow(TObject*) { Timer1->Enabled = splash; }

// The result ends a ShowModal; a window opened with plain Show has no modal loop to read it, so
// that one is closed directly.
void TForm5::close_box() {
  Timer1->Enabled = false;
  ModalResult = mrOk;
  if (!IsModal()) Close();
}

void TForm5::Image1MouseUp(TObject*) {
  if (!splash) close_box();
}

void TForm5::Timer1Timer(TObject*) { close_box(); }

}  // namespace circsim
