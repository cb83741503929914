#pragma once
// Script variables bound to reagent amounts, and the packing of the button
// and annotation tables.
#include "reactsim/model/world.h"

namespace reactsim {

void rq_data_to_bl(World& w);
// Reads the bound variables back into the amounts. A value that is no number
// leaves its slot as it was, stops the run and names the variable once;
// false then.
bool bl_to_rq_data(World& w);
void rename_bl_in_fun_graph(World& w, const AnsiString& old_name, const AnsiString& new_name, int in_vessels);
void pack_mybutton(World& w);
void pack_zhu_shi_s(World& w);

}  // namespace reactsim
