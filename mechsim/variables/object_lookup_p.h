#pragma once
// Finding the objects a variable names, by kind code (internal).
#include <string>

#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/variables/small_kind_names.h"

namespace mechsim::detail {

using mechsim::small_kind_names;

// Calls f(slot) for every object of kind `code` named `name`: moving objects
// up to the first free slot, small kinds up to the first empty name, nails
// and pulleys up to the first unused record.
template <class F>
void for_each_named(World& w, int code, const AnsiString& name, F&& f) {
  if (code == 1) {
    for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != 0; ++i)
      if (w.s_obj_tab[i].name == name) f(i);
  } else if (code == 20) {
    for (int i = 0; i < DING_ZI_CAP && w.ding_zi_tab[i].used != 0; ++i)
      if (w.ding_zi_tab[i].name == name) f(i);
  } else if (code == 21) {
    for (int i = 0; i < HUA_LUN_CAP && w.hua_lun_tab[i].used != 0; ++i)
      if (w.hua_lun_tab[i].name == name) f(i);
  } else if (AnsiString* names = small_kind_names(w, code)) {
    for (int i = 0; i < KIND_CAP && !names[i].IsEmpty(); ++i)
      if (names[i] == name) f(i);
  }
}

// Shape of a uniform magnetic field by its code: 1 rectangle, 10 circle, 0 neither.
inline int magnetic_shape(double code) {
  const double m = code < 0 ? -code : code;
  if (m > 0.5 && m < 1.5) return 1;
  if (m > 9.5 && m < 10.5) return 10;
  return 0;
}

}  // namespace mechsim::detail
