#pragma once
// Closing the gap a removed record leaves in a world table, renumbering the
// slot numbers that point behind it, and keeping names consistent.
//
// The caller marks the slot free first (for the small kinds: empties the
// name), then calls the table's routine. Every routine is safe to call when
// nothing was removed.
#include "mechsim/model/program_tables.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// Slot of the moving object (kind 1) or auxiliary point (kind 2) named
// `name`; -1 if none or for any other kind.
int find_obj_by_name(World& w, int kind, const AnsiString& name);

void rename_bl_in_du_liang(World& w, const AnsiString& old_name, const AnsiString& new_name);
void rename_bl_in_gu_ding_dian(World& w, const AnsiString& old_name, const AnsiString& new_name);
void rename_obj_in_du_liang(World& w, const AnsiString& old_name, const AnsiString& new_name);
// An object renamed: the references "{kind word,name,property}" to it in the
// notes' texts and the auxiliary points' dynamic texts follow it; either
// comma, the ASCII or the full-width one, may part the three.
void rename_obj_in_references(World& w, const AnsiString& kind_word, const AnsiString& old_name,
                              const AnsiString& new_name);
// The x and y series of every curve object that plot the variable follow it.
void rename_bl_in_fun_graph(World& w, const AnsiString& old_name, const AnsiString& new_name);
// The "{name}" of the variable in the notes' texts and the auxiliary points'
// dynamic texts follows it.
void rename_bl_in_texts(World& w, const AnsiString& old_name, const AnsiString& new_name);
// A variable renamed: the measurements that write it, the auxiliary points
// whose vector it gives, the curve objects that plot it and the texts that
// show it follow it.
void rename_bl_everywhere(World& w, const AnsiString& old_name, const AnsiString& new_name);
// Every curve of a curve object that plots a variable no longer in the
// variable table (its object deleted, the variable removed) is emptied: both
// its series become "NULL", so it is no longer traced.
void empty_curves_of_gone_variables(World& w);
void del_du_liang_by_bl(World& w, const AnsiString& name);
// Also empties the curves of the variables it removes.
void pack_du_liang(World& w);

void pack_obj(World& w);
void pack_E(World& w);
void pack_M(World& w);
void pack_EA(World& w);
void pack_BA(World& w);
void pack_Z(World& w);
void pack_TB(World& w);
void pack_CT(World& w);
void pack_TH(World& w);
void pack_E_TH(World& w);
void pack_SH(World& w);
void pack_E_SH(World& w);
void pack_GAN(World& w);
void pack_E_GAN(World& w);
void pack_hua_lun(World& w);
void pack_gu_ding_dian(World& w);
void pack_zhu_shi(World& w);
void pack_zhu_shi_s(World& w);
void pack_fun_graph(World& w);

// Removes record `index` of a variable table: the following records move one
// place down and the count drops by one; index -1 (or out of range) does nothing.
void delete_bl(allbl& tab, int index);

// True when a spring, string, rope or rod names moving object i.
bool obj_has_link(World& w, int i);
// Removes moving object i, its variables, and closes the gaps; the refusals
// and the question come first, from the editing layer (del_obj). Returns
// false for a free or invalid slot.
bool remove_obj(World& w, int i);

}  // namespace mechsim
