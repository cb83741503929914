#pragma once
// Routines over the display list (sub_struct_list, sub_struct_count).
#include "mechsim/model/records_display.h"

namespace mechsim {

struct World;

// Index of the first entry named `name`, -1 if none (exact byte comparison).
int find_sub_struct(World& w, const AnsiString& name);
// Every entry named `old_name` gets `new_name`; returns 0.
int rename_sub_struct(World& w, const AnsiString& old_name, const AnsiString& new_name);
// Removes every entry whose kind is 0 or whose name is empty.
void del_empty_sub_struct(World& w);
// Appends a copy of `entry`. The list keeps its last slot free: when
// sub_struct_count is above 998 nothing is added, the capacity message
// "您已经创建了太多的对象。" (id 44, caption id 2) is reported, and -1 is
// returned; otherwise the index of the new entry.
int append_sub_struct(World& w, const SUB_STRUCT& entry);
// The entry of an object, or nullptr when it has none.
SUB_STRUCT* sub_struct_of(World& w, const AnsiString& name);
// True when the object's display entry exists and is enabled. An object
// without an entry takes no part in the simulation.
bool sub_struct_enabled(World& w, const AnsiString& name);
// Frees every entry; the count becomes 0.
void free_sub_structs(World& w);

}  // namespace mechsim
