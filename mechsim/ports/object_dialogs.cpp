#include "mechsim/ports/object_dialogs.h"

#include <memory>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/forms.h"

namespace mechsim {

std::vector<DialogVariable> ObjectDialogs::grid_variables(TForm& dialog) {
  std::vector<DialogVariable> out;
  auto* grid = dynamic_cast<TStringGrid*>(dialog.FindComponent("StringGrid1"));
  if (!grid) return out;
  for (int r = 1; r < grid->RowCount; ++r) {
    const TStringGrid& g = *grid;
    out.push_back(DialogVariable{g.Cells(0, r), g.Cells(1, r)});
  }
  return out;
}

DialogOutcome ObjectDialogs::show(int kind, TComponent* owner) {
  DialogOutcome outcome;
  auto it = factories_.find(kind);
  if (it == factories_.end() || !it->second) return outcome;
  std::unique_ptr<TForm> dialog(it->second(owner));
  if (!dialog) return outcome;
  outcome.shown = true;
  outcome.modal_result = dialog->ShowModal();
  outcome.variables = grid_variables(*dialog);
  return outcome;
}

}  // namespace mechsim
