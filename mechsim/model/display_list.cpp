#include "model/display_list.h"

#include "model/ui_hooks.h"
#include "model/world.h"

namespace {

// The count as far as the list can hold it (a damaged document cannot make
// a loop run past the array).
int used_entries() { return sub_struct_count < 0 ? 0 : (sub_struct_count > SUB_STRUCT_CAP ? SUB_STRUCT_CAP : sub_struct_count); }

}  // namespace

int find_sub_struct(const AnsiString& name) {
  const int n = used_entries();
  for (int i = 0; i < n; ++i)
    if (sub_struct_list[i] && sub_struct_list[i]->name == name) return i;
  return -1;
}

int rename_sub_struct(const AnsiString& old_name, const AnsiString& new_name) {
  const int n = used_entries();
  for (int i = 0; i < n; ++i)
    if (sub_struct_list[i] && sub_struct_list[i]->name == old_name) sub_struct_list[i]->name = new_name;
  return 0;
}

void del_empty_sub_struct() {
  sub_struct_count = used_entries();
  int i = 0;
  while (i < sub_struct_count) {
    SUB_STRUCT* e = sub_struct_list[i];
    if (e == nullptr || e->kind == 0 || e->name.IsEmpty()) {
      delete e;
      for (int j = i; j + 1 < sub_struct_count; ++j) sub_struct_list[j] = sub_struct_list[j + 1];
      --sub_struct_count;
      sub_struct_list[sub_struct_count] = nullptr;
      continue;  // the entry moved into slot i is examined too
    }
    ++i;
  }
}

int append_sub_struct(const SUB_STRUCT& entry) {
  if (used_entries() > SUB_STRUCT_CAP - 2) {
    model_message(model_translate(44, "您已经创建了太多的对象。"), model_translate(2, "提示"));
    return -1;
  }
  sub_struct_list[sub_struct_count] = new SUB_STRUCT(entry);
  return sub_struct_count++;
}

SUB_STRUCT* sub_struct_of(const AnsiString& name) {
  const int i = find_sub_struct(name);
  return i < 0 ? nullptr : sub_struct_list[i];
}

bool sub_struct_enabled(const AnsiString& name) {
  const SUB_STRUCT* e = sub_struct_of(name);
  return e != nullptr && e->enable != 0;
}

void free_sub_structs() {
  const int n = used_entries();
  for (int i = 0; i < n; ++i) {
    delete sub_struct_list[i];
    sub_struct_list[i] = nullptr;
  }
  sub_struct_count = 0;
}
