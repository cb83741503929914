#include "mechsim/editing/object_deletion.h"

#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/user_prompts.h"

bool del_obj(int i) {
  if (i < 0 || i >= S_OBJ_CAP || s_obj_tab[i].sub_kind == 0) return false;

  // 1. Refusals: a connector linked with the object, or a slider resting on it.
  if (obj_has_link(i)) {
    model_message("Please delete the Sping(String or Pole) which linked with the object first.", "Tip");
    return false;
  }
  for (int j = 0; j < S_OBJ_CAP && s_obj_tab[j].sub_kind != 0; ++j) {
    if (s_obj_tab[j].sub_kind == SK_SLIDER && s_obj_tab[j].support == i) {
      if (s_obj_tab[i].sub_kind == SK_PLATE || s_obj_tab[i].sub_kind == SK_SLOPE)
        model_message("Please delete the Slider which put on the object first.", "Tip");
      return false;
    }
  }

  // 2. Confirmation.
  if (del_confirmed != 1) {
    const bool english = model_language_file_active();
    const int answer = english ? model_message("Do you want to delete the moving object?", "Tip", MsgButtons::ok_cancel)
                               : model_message("您确定删除这个运动对象吗?", "提示", MsgButtons::ok_cancel);
    if (answer != MSG_OK) return false;
  }

  return remove_obj(i);
}
