#pragma once
// The component box: one latching button per placing tool beside the main
// window. A button selects its tool in the main window; FormActivate puts
// the button of the current tool down again.
#include <functional>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct ComponentButton {
  const char* name;     // SpeedButton1 ...
  const char* caption;  // its hint
  const char* glyph;    // picture file in res/
  int tool;
  int body_kind;
};

// The buttons, in the box's order; the arrow first.
const std::vector<ComponentButton>& component_buttons();

class TForm31 : public TForm {
public:
  explicit TForm31(TComponent* owner);
  // Called with the chosen tool and moving-object sub-kind.
  std::function<void(int tool, int body_kind)> on_tool;
  // The current tool and sub-kind, read by FormActivate.
  std::function<int()> current_tool;
  std::function<int()> current_body_kind;
  void FormActivate(TObject* sender);
  TSpeedButton* button_of(int tool, int body_kind) const;
  std::vector<TSpeedButton*> Buttons;
};

}  // namespace mechsim
