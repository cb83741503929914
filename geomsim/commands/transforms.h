#pragma once
// The transforms of the selection: rotate, scale, translate and mirror add
// copies of the selected objects (and of what they need) that stay tied to
// their sources, and make the copies the selection. The marks they refer
// to (World::transform_marks) are set and cleared by the mark commands.
#include "geomsim/model/world.h"

namespace geomsim {

enum TransformCode : int {
  TRANSFORM_ROTATE = 8,
  TRANSFORM_SCALE = 9,
  TRANSFORM_TRANSLATE = 10,
  TRANSFORM_MIRROR = 11,
};

// The 变换 menu: which of its ten items are on (enabled in the main menu,
// visible in the popup). Preparing it clears marks no object bears.
struct TransformMenu {
  bool mark_vector = false, clear_vector = false;
  bool mark_centre = false, clear_centre = false;
  bool mark_mirror = false, clear_mirror = false;
  bool translate = false, rotate = false, scale = false, mirror = false;
};
TransformMenu prepare_transform_menu(World& w);

void mark_vector(World& w);
void clear_vector(World& w);
void mark_centre(World& w);
void clear_centre(World& w);
void mark_mirror(World& w);
void clear_mirror(World& w);

// Before the rotate and scale dialogs: without a marked centre the first
// selected point becomes it (and leaves the selection). False, with
// message 40 or 41, when there is none to take.
bool take_transform_centre(World& w, AnsiString& message);

// The angle text the rotate dialog gives for an angle typed in degrees.
AnsiString radians_text_from_degrees(const AnsiString& degrees);

// Builds the copies of the selection into batch_list (not yet on the
// page). by_marks 0 translates by the two value texts; otherwise the marks
// give the centre, the mirror or the vector. The parameter variables are
// those left in parent_list, or else the page's variables the texts name.
void transform_objects(World& w, int code, int by_marks, const AnsiString& first, const AnsiString& second);

// The commands after their dialogs: each adds its copies, selects them,
// recomputes, repaints and takes one undo snapshot through the main window's
// port, and returns how many copies it made (0: the page is unchanged).
// Scaling by a factor k about C maps P to C + k·(P − C).
int rotate_selection(World& w, const AnsiString& angle_radians);
int scale_selection(World& w, const AnsiString& factor);
int translate_selection_by_vector(World& w);
int translate_selection(World& w, const AnsiString& dx, const AnsiString& dy);
int mirror_selection(World& w);

}  // namespace geomsim
