#pragma once
// Tubes: tracing chains of joined tubes, and gas and liquid moving along
// them from the higher pressure to the lower.
#include "reactsim/model/world.h"

namespace reactsim {

inline const char* const DG_OPEN = "空";
inline const char* const DG_CLOSED = "导管封闭";

void reset_dg_links(World& w);
// From end e of tube t (whose end holds `name`): the apparatus at the far end
// of the chain, "空" for an open end, "导管封闭" for a loop.
AnsiString follow_dg_end(World& w, int t, int e, const AnsiString& name);

void calc_rq_pressure(World& w, int i);
void dg_flow_step(World& w);
void gas_collect_step(World& w);
void move_gas_by_tube(World& w, const AnsiString& from, const AnsiString& to, int path);
void push_liquid_by_tube(World& w, const AnsiString& from, const AnsiString& to, int path);

}  // namespace reactsim
