#include "mechsim/editing/object_deletion.h"

#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"

namespace mechsim {

bool del_obj(World& w, int i) {
  if (i < 0 || i >= S_OBJ_CAP || w.s_obj_tab[i].sub_kind == 0) return false;

  // 1. Refusals: a connector linked with the object, or a slider resting on it.
  if (obj_has_link(w, i)) {
    w.ports.prompts->message_box("Please delete the Sping(String or Pole) which linked with the object first.", "Tip",
                                 MsgButtons::ok);
    return false;
  }
  for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j) {
    if (w.s_obj_tab[j].sub_kind == SK_SLIDER && w.s_obj_tab[j].support == i) {
      if (w.s_obj_tab[i].sub_kind == SK_PLATE || w.s_obj_tab[i].sub_kind == SK_SLOPE)
        w.ports.prompts->message_box("Please delete the Slider which put on the object first.", "Tip", MsgButtons::ok);
      return false;
    }
  }

  // 2. Confirmation.
  if (w.del_confirmed != 1) {
    UserPrompts& prompts = *w.ports.prompts;
    const bool english = prompts.language_file_active();
    const int answer = english ? prompts.message_box("Do you want to delete the moving object?", "Tip", MsgButtons::ok_cancel)
                               : prompts.message_box("您确定删除这个运动对象吗?", "提示", MsgButtons::ok_cancel);
    if (answer != MSG_OK) return false;
  }

  return remove_obj(w, i);
}

}  // namespace mechsim
