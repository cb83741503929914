#pragma once
// The property form as a window: the rows the scene objects fill are shown
// in a value-list grid; OK hands the edited values back and closes only
// when the object accepts them.
#include <functional>
#include <memory>

#include "lenssim/ports/ports.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/valuelist.h"

namespace lenssim {

class PropertiesWindow : public TShowPropertiesFrm {
public:
  PropertiesWindow();
  ~PropertiesWindow() override;

  // Reads the rows back (the object's or the page's ApplyProperties); the
  // window stays open when it answers false.
  std::function<bool()> Apply;
  // The ellipsis button of a row (colour dialog, text editor, file dialog);
  // may change the value.
  std::function<void(const AnsiString& key, AnsiString& value)> EditButton;

  int ShowModal() override;
  // Called each time the form is about to show (the on-screen keyboard).
  std::function<void()> Showing;

  // The window and its controls, for the test hook acting as the user.
  TForm* Form() const { return form_.get(); }
  TValueListEditor* Grid() const { return grid_; }
  TButton* OkButton() const { return ok_; }
  TButton* CancelButton() const { return cancel_; }

private:
  void copy_back();
  std::unique_ptr<TForm> form_;
  TValueListEditor* grid_;
  TButton* ok_;
  TButton* cancel_;
};

}  // namespace lenssim
