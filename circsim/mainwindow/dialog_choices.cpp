#include "circsim/mainwindow/dialog_choices.h"

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"

namespace circsim {

int DialogPlacementChoices::dial_variant(World& w, int type) {
  TForm39 picker(owner_, w);
  picker.meter_type = type;
  picker.ShowModal();
  return picker.choice == 2 ? 2 : 1;
}

void DialogPlacementChoices::choose_bulb(World& w, int slot) {
  // The picker writes into the lamp the selection names.
  w.editor.sel_index = slot;
  TForm32 picker(owner_, w);
  picker.ShowModal();
}

}  // namespace circsim
