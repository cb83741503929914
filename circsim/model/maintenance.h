#pragma once
// Keeping the tables in shape: emptying the experiment, closing the gap a
// deleted record leaves, and the terminal offsets of the two-terminal parts.
#include "circsim/model/world.h"

namespace circsim {

// Empties every table and resets the model globals.
void clear_all_obj(World& w);
// Empties a variable table to the time variable alone.
void clear_bl_tab(allbl& tab);
// Empties a program table to one clock program.
void clear_cx_tab(allcx& tab);

// Each closes the first gap of its table: the caller marks the deleted
// record free (its in-use field 0, a wire's kind 0) and then calls the
// routine. The devices' routines first delete the device's own internal
// wires (kind 2).
void compact_heihezi(World& w);
void compact_zhu_shi_s(World& w);
void compact_dianxian(World& w);
void compact_fact_two_obj(World& w);
void compact_ddszkg(World& w);
void compact_dcjdq(World& w);
void compact_hdbzq(World& w);
void compact_3_15vbiao(World& w);
void compact_06_3abiao(World& w);
void compact_fun_graph(World& w);
void compact_pic(World& w);

// Extents and terminal offsets of every part in use from its type, then the
// rotated orientations.
void set_two_obj_terminals(World& w);
// The terminal offsets of a dual-range meter for its dial variant (state 1
// or 2): `volt` for the voltmeter (41), else the ammeter (51). A document
// holds only the variant, so the reader lays them again from it.
void set_dual_meter_offsets(FACT_3_15VBIAO& m, bool volt);
// Offsets of orientations 3, 5 and 7 from those of orientation 1.
void rotate_two_obj_terminals(World& w);

// The pin pair in force for a part: state - 1 + display_mode, kept inside
// the eight pairs.
int pin_pair(const FACT_TWO_OBJ& part, int display_mode);

}  // namespace circsim
