#pragma once
// Equation selection, reaction conditions and kinetics of one vessel.
#include "reactsim/model/world.h"

namespace reactsim {

// One reaction step of object v: picks equations from the database when the
// vessel selects its own, dissolves, runs the kinetics, dissolves again.
void react_step(World& w, int v);
// 1 when every reactant (products) of database equation i is present in v
// with more than 1e-20 mol, else -1.
int reactants_present(const World& w, int v, int i);
int products_present(const World& w, int v, int i);
// Equation a is contained in equation b (every reactant and product of a
// appears among b's).
bool same_fcs(const FANGCHENGSHI& a, const FANGCHENGSHI& b);
// Slots for every product, then reactant, of database equation i that v lacks.
void add_fcs_yp_to_rq(World& w, int v, int i);
// Whether the condition words of e hold in v. A number that cannot be read
// stops the run with message 227 (temperature) or 223 (concentration).
bool check_condition(World& w, int v, const FANGCHENGSHI& e);
// Run: every listed equation gets slots for its reagents.
void prepare_run(World& w);

void run_kinetics(World& w, int v);
void forward_step(World& w, int v, int i, double factor);
// Moves equation i of v's list towards its constant; returns the passes made.
int reversible_step(World& w, int v, int i, double factor);
// Concentrations (mol/l of each reagent's own phase) of e's terms in v;
// false when a needed phase is empty or a value is out of range.
bool calc_fcs_concentrations(const World& w, int v, const FANGCHENGSHI& e, double rc[10], double pc[10]);

inline constexpr int REVERSIBLE_MAX_PASSES = 100000;

}  // namespace reactsim
