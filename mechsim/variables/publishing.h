#pragma once
namespace mechsim {

struct World;

// jisuan_du_liang: brings the variable table up to date with the world
// before a program runs: the time into "t", every object-property variable's
// value from its object, every measurement evaluated (its value, its value
// text and its variable), and the measurements mirrored into du_liang_tab2,
// from which write_bl_back tells what a program changed.
void jisuan_du_liang(World& w);
// Every object-property variable (A.x, 点电荷1.q) takes its object's present
// value as its value and initial value, so that the variable editor shows
// what the object holds rather than the 0 it was registered with.
void publish_property_values(World& w);

}  // namespace mechsim
