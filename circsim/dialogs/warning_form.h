#pragma once
// The short-circuit warning window "警告": a picture over the whole window
// with the red warning text on it; a click on the picture or Esc closes it.
#include "circsim/ports/neighbours.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace circsim {

class TForm4 : public TForm {
public:
  explicit TForm4(TComponent* owner);

  TImage* Image1;
  TLabel* Label1;
  TEdit* Edit1;  // the program folder

  void FormCreate(TObject* sender);
  // Loads "warning.bmp" from the program folder; without it the window
  // shows its text alone.
  void FormActivate(TObject* sender);
  void FormClose(TObject* sender);
  void Image1Click(TObject* sender);
};

// The warning window as the tick sees it. The window is made the first time
// a warning is given (owned by `owner`); until then it is not visible.
class WarningWindow : public WarningPort {
public:
  explicit WarningWindow(TComponent* owner) : owner_(owner) {}
  // Over a window made already.
  explicit WarningWindow(TForm4& form) : owner_(nullptr), form_(&form) {}
  bool visible() override;
  void set_text(const AnsiString& text) override;
  void show_modal() override;
  // The window, made now if it was not yet.
  TForm4& form();
  // The window if it has been made.
  TForm4* if_made() const { return form_; }

private:
  TComponent* owner_;
  TForm4* form_ = nullptr;
};

}  // namespace circsim
