/*
 * Copies a dialog's grid rows into the world's variable table, one record per row.
 */
#include "mechsim/dialogs/objects/dialog_variables.h"

#include "mechsim/model/world.h"

namespace mechsim {

int register_obj_bl(World& w, const ObjectDialog& d, int kind, const AnsiString& obj_name) {
  allbl& bl = w.bl_tab;
  int registered = 0;
  // Row 0 is passed over, so a grid of no rows registers nothing and returns 0.
  for (int r = 1; r < d.grid_row_count(); ++r) {
    // The last record accepted brings the count to 9999; rows registered before the message stay.
    if (bl.count > 9998 || bl.count >= bl.capacity()) {
      UserPrompts& p = *w.ports.prompts;
      p.message_box(p.translate(43, "变量数量溢出。"), p.translate(2, "提示"), MsgButtons::ok);
      break;
    }
    bl_record& rec = bl.items[static_cast<std::size_t>(bl.count)];
    rec.kind = 3;
    rec.value_kind = 0;
    rec.obj_kind = kind;
    rec.obj_name = obj_name;
    rec.name = d.grid_cell(1, r);
    rec.explain = obj_name + " " + d.grid_cell(0, r);
    ++bl.count;
    ++registered;
  }
  return registered;
}

}  // namespace mechsim
