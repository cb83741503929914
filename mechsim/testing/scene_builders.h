#pragma once
// The primitives every scene of the tests and the benchmark is built from,
// writing straight into the world tables as the property dialogs would leave
// them. The demo scene (demo_scene.h) and the test fixtures build on these.
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;
struct S_OBJ;

// Appends an enabled, visible display entry of the given kind code for an
// object of a small kind, a nail or a pulley; its index, or -1 when the list
// is full.
int add_display_entry(World& w, int kind_code, const AnsiString& name, int enable = 1);

// Puts a moving object into `slot` from a zero record: kind, initial and
// current state (the start of the sub-step too), mass, radius and name,
// enabled and visible.
S_OBJ& place_object(World& w, int slot, int sub_kind, double x, double y, double vx, double vy, double m, double r,
                    const AnsiString& name);

// Straight track k from (x1, y1) to (x2, y2) with its line, named `name`,
// with its display entry.
void place_straight_track(World& w, int k, double x1, double y1, double x2, double y2, double mu, double mu_static,
                          const AnsiString& name);

}  // namespace mechsim
