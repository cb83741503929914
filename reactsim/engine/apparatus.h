#pragma once
// Tick steps of single pieces of apparatus: the Kipp generator, bleaching
// cloth strips, pH test cards and the balance.
#include "reactsim/model/world.h"

namespace reactsim {

void kipp_step(World& w);
void bleach_step(World& w);
void ph_paper_step(World& w);
void calc_balance_loads(World& w, int b);
void balance_step(World& w);
// Tare of an object on a pan, by its variant.
double balance_tare(int variant);

}  // namespace reactsim
