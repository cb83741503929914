#include "lenssim/dialogs/string_edit.h"

#include <cstdlib>

namespace lenssim {

namespace {

// How bright a colour looks, 0 (black) to 255 (white).
int Brightness(TColor c) {
  const TColor rgb = ColorToRGB(c);
  return (299 * GetRValue(rgb) + 587 * GetGValue(rgb) + 114 * GetBValue(rgb)) / 1000;
}

}  // namespace

StringEditWindow::StringEditWindow() = default;

void StringEditWindow::build() {
  if (form_) return;
  form_ = std::make_unique<TForm>(nullptr);
  form_->Name = "StringEditFrm";
  form_->Caption = "文字编辑器";
  form_->BorderStyle = bsDialog;
  form_->Position = poMainFormCenter;
  form_->ClientWidth = 328;
  form_->ClientHeight = 248;
  memo_ = new TMemo(form_.get());
  memo_->Name = "StringEdit";
  memo_->Parent = form_.get();
  memo_->SetBounds(0, 0, 328, 201);
  memo_->Align = alTop;
  memo_->ScrollBars = ssBoth;
  memo_background_ = memo_->Color;
  ok_ = new TButton(form_.get());
  ok_->Name = "Button1";
  ok_->Parent = form_.get();
  ok_->Caption = "确定";
  ok_->SetBounds(80, 212, 75, 25);
  ok_->ModalResult = mrOk;
  cancel_ = new TButton(form_.get());
  cancel_->Name = "Button2";
  cancel_->Parent = form_.get();
  cancel_->Caption = "取消";
  cancel_->SetBounds(172, 212, 75, 25);
  cancel_->ModalResult = mrCancel;
  cancel_->Cancel = true;  // Esc leaves the text as it was
  cancel_->OnClick = [this](TObject*) { memo_->Clear(); };
}

StringEditWindow::~StringEditWindow() = default;

void StringEditWindow::SetText(const AnsiString& text) { Memo()->Text = text; }

AnsiString StringEditWindow::GetText() const { return AnsiString(Memo()->Text).Trim(); }

bool StringEditWindow::EditInFont(AnsiString& text, const TFont& font) {
  Memo()->Font->Assign(font);
  Memo()->FontChanged();
  // A text coloured to stand out on the black scene (white, yellow) would
  // vanish on the memo's white: such a text is shown on black, as the scene
  // shows it.
  const int shade = Brightness(font.Color), ground = Brightness(memo_background_);
  const bool readable = std::abs(shade - ground) >= MIN_BRIGHTNESS_GAP;
  Memo()->Color = readable ? memo_background_ : (shade >= 128 ? clBlack : clWhite);
  return Edit(text);
}

bool StringEditWindow::Edit(AnsiString& text) {
  SetText(text);
  if (Form()->ShowModal() != mrOk) return false;
  text = GetText();
  return true;
}

}  // namespace lenssim
