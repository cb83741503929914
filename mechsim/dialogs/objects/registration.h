#pragma once
// The property dialogs register themselves for their kinds with the editor's
// creation protocol (ports/object_dialogs.h). The program calls
// register_object_dialogs with its registry at start-up and installs the
// registry as the world's ports.object_dialogs.
#include <vector>

#include "mechsim/ports/object_dialogs.h"

namespace mechsim {

void register_object_dialogs(ObjectDialogRegistry& registry);
// The kind codes that have a dialog, in ascending order.
std::vector<int> object_dialog_kinds();

}  // namespace mechsim
