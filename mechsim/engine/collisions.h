#pragma once
// Impacts of moving bodies (discs of radius r) with nails and with each other.
// The normal velocity component changes with the restitution 1 - loss, the
// tangential one stays.
void ding_zi_bounce(int i);
void collide_obj(int a, int b);
