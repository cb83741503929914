#pragma once
// The size palette: a borderless window that stays on top, with one panel per
// part that comes in several sizes or styles, each a row of buttons. Choosing
// a button hands its type and variant on and closes the window; losing the
// focus closes it with nothing chosen.
#include <functional>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "reactsim/editing/palette.h"

namespace reactsim {

class TSub_Vessel_Form : public TForm {
public:
  explicit TSub_Vessel_Form(TComponent* owner);
  // Sizes the window for `part`, brings its panel to the corner (the others
  // out of the client area) and shows the window at `at`. A part without
  // sizes: nothing.
  void open_for(const PaletteButton& part, PalettePoint at);
  // The panel of a part with sizes, null for another.
  TPanel* panel_of(const PaletteButton& part) const;
  const std::vector<TPanel*>& panels() const { return panels_; }

  std::function<void(const SizeChoice&)> on_choose;

private:
  std::vector<const PaletteButton*> parts_;
  std::vector<TPanel*> panels_;
};

}  // namespace reactsim
