/*
 * Builds a fixed-size picture window that serves either as a splash screen, closing itself by
 * timer, or as an about box, closing on a click on the picture or Esc. splash_mode decides between
 * the two, and these ways of closing meet in close_box.
 */
#include "common/dialogs/about_box.h"

#include "common/dialogs/dialog_controls.h"
#include "platform/lang/translate.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"

namespace common {

TitleBox::TitleBox(TComponent* owner, const TitleBoxLook& look) : TForm(owner), look_(look) {
  Name = look.form_name;
  Position = poScreenCenter;
  Color = clWhite;
  ClientWidth = TITLE_PICTURE_WIDTH;
  ClientHeight = TITLE_PICTURE_HEIGHT;
  BorderStyle = bsDialog;
  Image1 = make_image(this, "Image1", 0, 0, TITLE_PICTURE_WIDTH, TITLE_PICTURE_HEIGHT);
  Image1->Picture->Bitmap->SetSize(TITLE_PICTURE_WIDTH, TITLE_PICTURE_HEIGHT);
  if (look.paint) look.paint(Image1->Picture->Bitmap);
  Image1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Image1MouseUp(s); };
  Label2 = make_label(this, "状态信息", 8, TITLE_PICTURE_HEIGHT - 20);
  Label2->Transparent = true;
  Label4 = make_label(this, "www", 380, TITLE_PICTURE_HEIGHT - 20);
  Label4->Cursor = crHandPoint;
  Label4->Font->Style << fsUnderline;
  Label4->FontChanged();
  Label4->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Label4MouseDown(s); };
  Timer1 = new TTimer(this);
  Timer1->Enabled = false;
  Timer1->Interval = 2000;
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  // Esc closes the about box as a click on its picture does.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE || splash_mode != 0) return;
    key = 0;
    close_box();
  };
  // The handlers are set before DoCreate, which fires OnCreate; FormCreate changes both labels, so
  // these must exist by then too.
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  DoCreate();
}

void TitleBox::FormCreate(TObject*) {
  Label2->Caption = "";
  // Creation resets the mode to the about box, so a splash screen has to set it after construction
  // and before showing, as FormShow reads it to start the timer.
  splash_mode = 0;
  Label4->Visible = false;
  Caption = look_.english_caption && lang::IsActive() ? look_.english_caption : look_.caption;
}

void TitleBox::FormShow(TObject*) { Timer1->Enabled = splash_mode != 0; }

void TitleBox::close_box() {
  Timer1->Enabled = false;
  ModalResult = mrOk;
  // Setting ModalResult ends a modal run; a box shown without one needs Close as well.
  if (!IsModal()) Close();
}

void TitleBox::Image1MouseUp(TObject*) {
  if (splash_mode == 0) close_box();
}

void TitleBox::Timer1Timer(TObject*) { close_box(); }

void TitleBox::Label4MouseDown(TObject*) {
  ShellExecute(nullptr, "open", lang::IsActive() ? look_.home_page_english : look_.home_page, nullptr, nullptr,
               SW_SHOWNORMAL);
}

}  // namespace common
