#pragma once
// The text editor ("文字编辑器"): a memo with 确定 and 取消, opened by the
// property editor for the text rows. 取消 empties the memo, and the row is
// written only after 确定, so a cancelled edit leaves the row as it was.
#include <memory>

#include "lenssim/ports/ports.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace lenssim {

class StringEditWindow : public TStringEditFrm {
public:
  StringEditWindow();
  ~StringEditWindow() override;

  void SetText(const AnsiString& text);
  // The memo's text without leading and trailing blanks and control characters.
  AnsiString GetText() const;
  // Shows the text in the memo (in the font given) and, after 确定, gives
  // the edited text back; false, the text unchanged, after 取消.
  bool Edit(AnsiString& text) override;
  bool EditInFont(AnsiString& text, const TFont& font);

  // The window and its controls, made at the first of these or of an edit.
  TForm* Form() const { return made().form_.get(); }
  TMemo* Memo() const { return made().memo_; }
  TButton* OkButton() const { return made().ok_; }
  TButton* CancelButton() const { return made().cancel_; }

private:
  void build();
  const StringEditWindow& made() const {
    const_cast<StringEditWindow*>(this)->build();
    return *this;
  }
  std::unique_ptr<TForm> form_;
  TMemo* memo_ = nullptr;
  TButton* ok_ = nullptr;
  TButton* cancel_ = nullptr;
  TColor memo_background_ = clWindow;
  // The least difference in brightness (of 255) at which a text reads on
  // the memo's own background.
  static constexpr int MIN_BRIGHTNESS_GAP = 96;
};

}  // namespace lenssim
