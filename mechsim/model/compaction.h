#pragma once
// Closing the gap a removed record leaves in a world table, renumbering the
// slot numbers that point behind it, and keeping names consistent.
//
// The caller marks the slot free first (for the small kinds: empties the
// name), then calls the table's routine. Every routine is safe to call when
// nothing was removed.
#include "common/interp/vars.h"
#include "platform/vcl/ansistring.h"

// Slot of the moving object (kind 1) or auxiliary point (kind 2) named
// `name`; -1 if none or for any other kind.
int find_obj_by_name(int kind, const AnsiString& name);

void rename_bl_in_du_liang(const AnsiString& old_name, const AnsiString& new_name);
void rename_bl_in_gu_ding_dian(const AnsiString& old_name, const AnsiString& new_name);
void rename_obj_in_du_liang(const AnsiString& old_name, const AnsiString& new_name);
void del_du_liang_by_bl(const AnsiString& name);
void pack_du_liang();

void pack_obj();
void pack_E();
void pack_M();
void pack_EA();
void pack_BA();
void pack_Z();
void pack_TB();
void pack_CT();
void pack_TH();
void pack_E_TH();
void pack_SH();
void pack_E_SH();
void pack_GAN();
void pack_E_GAN();
void pack_hua_lun();
void pack_gu_ding_dian();
void pack_zhu_shi();
void pack_zhu_shi_s();
void pack_fun_graph();

// Removes record `index` of a variable table: the following records move one
// place down and the count drops by one; index -1 (or out of range) does nothing.
void delete_bl(allbl& tab, int index);

// True when a spring, string, rope or rod names moving object i.
bool obj_has_link(int i);
// Removes moving object i, its variables, and closes the gaps; the refusals
// and the question come first, from the editing layer (del_obj). Returns
// false for a free or invalid slot.
bool remove_obj(int i);

// Hook for pack_obj and pack_fun_graph to move the per-slot pictures with
// their records (installed by model/object_pictures.cpp). Each is called with
// the first slot of the gap; the hook moves j+1 into j for j = from .. last-1.
void set_picture_shift_hooks(void (*shift_obj_pictures)(int from), void (*shift_fun_graph_pictures)(int from));
