#pragma once
// The bench's mouse handlers (TForm1::Image1MouseDown, MouseMove, MouseUp)
// as functions of the world and the editing state, so the main window and the
// player run the same ones. A double click does nothing.
#include "reactsim/editing/creation.h"
#include "reactsim/editing/editing_state.h"
#include "reactsim/editing/hit_test.h"
#include "reactsim/model/world.h"

namespace reactsim {

enum class MouseButton { left, right };

// What the window shows after a release.
enum class ReleaseMenu { none, object_menu, band_menu };

void bench_mouse_down(World& w, EditingState& e, MouseButton b, int X, int Y, const CreationServices& s);
// Returns the cursor to show (keep: the window's own).
HitCursor bench_mouse_move(World& w, EditingState& e, int X, int Y);
ReleaseMenu bench_mouse_up(World& w, EditingState& e, MouseButton b, int X, int Y, int now_ms);

}  // namespace reactsim
