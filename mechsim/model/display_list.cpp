#include "mechsim/model/display_list.h"

#include <cstdint>

#include "mechsim/ports/user_prompts.h"
#include "mechsim/model/world.h"

namespace {

// The count as far as the list can hold it (a damaged document cannot make
// a loop run past the array).
int used_entries() { return sub_struct_count < 0 ? 0 : (sub_struct_count > SUB_STRUCT_CAP ? SUB_STRUCT_CAP : sub_struct_count); }

// The engine asks for the enable flag of every field, connector and track at
// every step of every object; scanning the list by name each time costs more
// than the physics. A direct-mapped cache keyed by the address of the name
// remembers where that name was found. A hit is taken only while the entry
// still carries the name, the list kept its length and no routine here
// changed it since; anything else falls back to the scan.
struct EnabledCacheSlot {
  const AnsiString* key = nullptr;
  int index = -1;
  int count = -1;
  unsigned generation = 0;
};
constexpr int kCacheSize = 1024;
EnabledCacheSlot enabled_cache[kCacheSize];
unsigned list_generation = 1;

void list_changed() { ++list_generation; }

EnabledCacheSlot& cache_slot(const AnsiString* key) {
  const auto h = reinterpret_cast<std::uintptr_t>(key);
  return enabled_cache[(h >> 3 ^ h >> 13) & (kCacheSize - 1)];
}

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
  list_changed();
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
  list_changed();
  return sub_struct_count++;
}

SUB_STRUCT* sub_struct_of(const AnsiString& name) {
  const int i = find_sub_struct(name);
  return i < 0 ? nullptr : sub_struct_list[i];
}

bool sub_struct_enabled(const AnsiString& name) {
  EnabledCacheSlot& c = cache_slot(&name);
  if (c.key == &name && c.generation == list_generation && c.count == sub_struct_count && c.index < c.count) {
    const SUB_STRUCT* e = sub_struct_list[c.index];
    if (e != nullptr && e->name == name) return e->enable != 0;
  }
  const int i = find_sub_struct(name);
  if (i < 0) return false;
  c = EnabledCacheSlot{&name, i, sub_struct_count, list_generation};
  return sub_struct_list[i]->enable != 0;
}

void free_sub_structs() {
  list_changed();
  const int n = used_entries();
  for (int i = 0; i < n; ++i) {
    delete sub_struct_list[i];
    sub_struct_list[i] = nullptr;
  }
  sub_struct_count = 0;
}
