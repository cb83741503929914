#pragma once
// The dialogs of this family that the editor opens on an object it places:
// the auxiliary point (51), the single-line note (62), the multi-line note
// (1000) and the curve object (300), registered with the editor's creation
// protocol beside the property dialogs of the physical kinds.
//
// Each edits slot cur_index of its table and marks the object as existing on
// the first OK that passes (in_use, or the note's frame), so a Cancel leaves a
// free slot and nothing to remove. The curve object's dialog tells a placing
// from an edit by cur_tool (300 while placing).
#include "mechsim/ports/object_dialogs.h"

namespace mechsim {

void register_data_dialogs(ObjectDialogRegistry& registry);

}  // namespace mechsim
