#pragma once
#include <vector>

#include "platform/vcl/ansistring.h"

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
// what the object holds rather than the 0 it was registered with. Returns
// what each of them held before.
struct PublishedValue {
  AnsiString name;
  AnsiString value, init_value;  // as stored before
  AnsiString published;
};
std::vector<PublishedValue> publish_property_values(World& w);
// Every variable still holding what was published (nobody changed it since)
// takes its stored value and initial value back, so that a look at the
// variables changes nothing of the experiment.
void restore_unchanged_property_values(World& w, const std::vector<PublishedValue>& published);
// Whether any of them now holds another value than was published.
bool any_property_value_changed(const World& w, const std::vector<PublishedValue>& published);

}  // namespace mechsim
