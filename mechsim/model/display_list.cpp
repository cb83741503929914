/*
 * Keeps the display list, an array of heap records owned by the world, and finds its entries by
 * name. Appending copies the caller's record; removing or freeing entries deletes them.
 * sub_struct_enabled remembers where it found a name, and routines that add or remove entries
 * raise a generation number that makes those remembered places stale.
 */
#include "mechsim/model/display_list.h"

#include <cstdint>

#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// The count as far as the list can hold it (a damaged document cannot make
// a loop run past the array).
int used_entries(World& w) {
  return w.sub_struct_count < 0 ? 0 : (w.sub_struct_count > SUB_STRUCT_CAP ? SUB_STRUCT_CAP : w.sub_struct_count);
}

void list_changed(World& w) { ++w.sub_struct_lookup.generation; }

SubStructLookup::Slot& cache_slot(World& w, const AnsiString* key) {
  const auto h = reinterpret_cast<std::uintptr_t>(key);
  // The name's address picks the slot. The mask works as a remainder only while SIZE is a power of
  // two; two addresses that share a slot just replace each other.
  return w.sub_struct_lookup.slots[(h >> 3 ^ h >> 13) & (SubStructLookup::SIZE - 1)];
}

}  // namespace

int find_sub_struct(World& w, const AnsiString& name) {
  const int n = used_entries(w);
  for (int i = 0; i < n; ++i)
    if (w.sub_struct_list[i] && w.sub_struct_list[i]->name == name) return i;
  return -1;
}

int rename_sub_struct(World& w, const AnsiString& old_name, const AnsiString& new_name) {
  const int n = used_entries(w);
  for (int i = 0; i < n; ++i)
    if (w.sub_struct_list[i] && w.sub_struct_list[i]->name == old_name) w.sub_struct_list[i]->name = new_name;
  return 0;
}

void del_empty_sub_struct(World& w) {
  list_changed(w);
  w.sub_struct_count = used_entries(w);
  int i = 0;
  while (i < w.sub_struct_count) {
    SUB_STRUCT* e = w.sub_struct_list[i];
    if (e == nullptr || e->kind == 0 || e->name.IsEmpty()) {
      // Deleting a null entry has no effect, so holes and empty records take the same path.
      delete e;
      for (int j = i; j + 1 < w.sub_struct_count; ++j) w.sub_struct_list[j] = w.sub_struct_list[j + 1];
      --w.sub_struct_count;
      w.sub_struct_list[w.sub_struct_count] = nullptr;
      continue;  // the entry moved into slot i is examined too
    }
    ++i;
  }
}

int append_sub_struct(World& w, const SUB_STRUCT& entry) {
  if (used_entries(w) > SUB_STRUCT_CAP - 2) {
    UserPrompts& prompts = *w.ports.prompts;
    prompts.message_box(prompts.translate(44, "您已经创建了太多的对象。"), prompts.translate(2, "提示"),
                        MsgButtons::ok);
    return -1;
  }
  w.sub_struct_list[w.sub_struct_count] = new SUB_STRUCT(entry);
  list_changed(w);
  // The old count is the new entry's index: with 5 entries it goes to slot 5, 5 is returned and
  // the count becomes 6.
  return w.sub_struct_count++;
}

SUB_STRUCT* sub_struct_of(World& w, const AnsiString& name) {
  const int i = find_sub_struct(w, name);
  return i < 0 ? nullptr : w.sub_struct_list[i];
}

bool sub_struct_enabled(World& w, const AnsiString& name) {
  SubStructLookup::Slot& c = cache_slot(w, &name);
  // A matching address is not enough, since the text there or the entry's name may have changed
  // meanwhile. The name is therefore compared again below before the remembered index is used,
  // which is why a rename need not raise the generation.
  if (c.key == &name && c.generation == w.sub_struct_lookup.generation && c.count == w.sub_struct_count &&
      c.index < c.count) {
    const SUB_STRUCT* e = w.sub_struct_list[c.index];
    if (e != nullptr && e->name == name) return e->enable != 0;
  }
  const int i = find_sub_struct(w, name);
  // A failed search is not remembered, so a name without an entry costs a full scan at each call.
  if (i < 0) return false;
  c = SubStructLookup::Slot{&name, i, w.sub_struct_count, w.sub_struct_lookup.generation};
  return w.sub_struct_list[i]->enable != 0;
}

void free_sub_structs(World& w) {
  list_changed(w);
  const int n = used_entries(w);
  for (int i = 0; i < n; ++i) {
    delete w.sub_struct_list[i];
    w.sub_struct_list[i] = nullptr;
  }
  w.sub_struct_count = 0;
}

}  // namespace mechsim
