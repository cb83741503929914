#pragma once
// The circuit laboratory's variable editor (TForm35, "变量编辑器"): the
// shared editor of common/dialogs/bl_form.h with this laboratory's layout
// (one edit line, 560 x 380), columns and messages.
#include "circsim/model/world.h"
#include "common/dialogs/bl_form.h"

namespace circsim {

// Text id of the column "初始值" (the other headers have theirs).
inline constexpr int INIT_VALUE_HEADER_ID = 153;

const common::BlFormOptions& variable_editor_options();

// Keeps what names a variable outside the table in step with the editor: a
// curve that plots a renamed variable and a note that shows its value
// follow it to its new name.
class VariableEditorHost : public common::BlFormHost {
public:
  explicit VariableEditorHost(World& w) : w_(w) {}
  void variable_modified(const AnsiString& old_name, const bl_record& now) override;

private:
  World& w_;
};

}  // namespace circsim
