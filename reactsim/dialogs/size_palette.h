#pragma once
// TSub_Vessel_Form: the strip of sizes or styles of one family of the parts
// box (beakers of 100, 200, 500 ml, the tube shapes ...). A strip button sets
// the palette selection and hides the strip; losing activation hides it with
// no choice. One instance serves the program and is only hidden between uses.
#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;
struct PaletteButton;

// The parts-box buttons that open a strip, in the order of palette_groups():
// family f is the f-th button with sizes.
const std::vector<const PaletteButton*>& size_families();

class TSub_Vessel_Form : public TForm {
public:
  explicit TSub_Vessel_Form(TComponent* owner);

  // One panel per family (Panel1 .. Panel12), each a strip of 30 x 30
  // buttons (the Kipp generator's 30 x 60).
  std::vector<TPanel*> panels;
  // The strip buttons of each family, left to right.
  std::vector<std::vector<TSpeedButton*>> buttons;

  // Shows family f's strip with its top left at (x, y) on the screen; the
  // choice goes to w's palette selection.
  void show_family(World& w, int family, int x, int y);
  int family_shown() const { return family_; }
  void StripClick(int family, int index);
  void FormDeactivate(TObject*);

private:
  World* w_ = nullptr;
  int family_ = -1;
};

}  // namespace reactsim
