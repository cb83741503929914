#include "mechsim/dialogs/objects/registration.h"

#include "mechsim/dialogs/objects/field_dialogs.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"

namespace mechsim {

namespace {

struct Entry {
  int kind;
  ObjectDialogFactory factory;
};

const Entry ENTRIES[] = {
    {1, &TForm4::create},
    {3, &TForm11::create},
    {5, &TForm13::create},
};

}  // namespace

void register_object_dialogs(ObjectDialogRegistry& registry) {
  for (const Entry& e : ENTRIES) registry.add(e.kind, e.factory);
}

std::vector<int> object_dialog_kinds() {
  std::vector<int> kinds;
  for (const Entry& e : ENTRIES) kinds.push_back(e.kind);
  return kinds;
}

}  // namespace mechsim
