/*
 * Drops consumed lines by rebuilding the remainder once, keeping each line's attached object; n
 * beyond the end empties the list.
 */
#include "geomsim/model/line_cursor.h"

namespace geomsim {

void drop_front_lines(TStringList* list, int n) {
  if (n <= 0) return;
  if (n >= list->Count()) {
    list->Clear();
    return;
  }
  TStringList rest;
  for (int i = n; i < list->Count(); ++i) rest.AddObject(list->Strings(i), list->Objects(i));
  list->Assign(rest);
}

}  // namespace geomsim
