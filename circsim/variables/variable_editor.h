#pragma once
// The circuit laboratory's variable editor (TForm35, "变量编辑器"): the
// shared editor of common/dialogs/bl_form.h with this laboratory's layout
// (one edit line, 560 x 380), columns and messages.
#include "common/dialogs/bl_form.h"

namespace circsim {

// Text id of the column "初始值" (the other headers have theirs).
inline constexpr int INIT_VALUE_HEADER_ID = 153;

const common::BlFormOptions& variable_editor_options();

}  // namespace circsim
