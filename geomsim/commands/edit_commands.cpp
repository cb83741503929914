#include "geomsim/commands/edit_commands.h"

#include "geomsim/model/base_transfer.h"

namespace geomsim {

int delete_selection(World& w) {
  if (w.selected_list.empty()) return 0;
  const BASE_Transfer_LIST chosen = w.selected_list;
  const int n = delete_with_dependants(w, chosen);
  w.selected_list.clear();
  return n;
}

int hide_selection(World& w) {
  int n = 0;
  // They stay selected, so that a 显示/隐藏 button can be made of them next.
  for (Base_Transfer* o : w.selected_list) {
    n += o->visible ? 1 : 0;
    o->visible = false;
  }
  return n;
}

int show_all(World& w) {
  int n = 0;
  for (Base_Transfer* o : w.object_list) {
    if (o->type_code == TYPE_VAR || o->visible) continue;
    o->visible = true;
    ++n;
  }
  return n;
}

}  // namespace geomsim
