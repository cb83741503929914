#include "model/display_list.h"

#include "model/ui_hooks.h"
#include "model/world.h"

int find_sub_struct(const AnsiString& name) {
  for (int i = 0; i < sub_struct_count; ++i)
    if (sub_struct_list[i] && sub_struct_list[i]->name == name) return i;
  return -1;
}

int rename_sub_struct(const AnsiString& old_name, const AnsiString& new_name) {
  for (int i = 0; i < sub_struct_count; ++i)
    if (sub_struct_list[i] && sub_struct_list[i]->name == old_name) sub_struct_list[i]->name = new_name;
  return 0;
}

void del_empty_sub_struct() {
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
  if (sub_struct_count > SUB_STRUCT_CAP - 2) {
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
  for (int i = 0; i < sub_struct_count; ++i) {
    delete sub_struct_list[i];
    sub_struct_list[i] = nullptr;
  }
  sub_struct_count = 0;
}
