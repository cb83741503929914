#pragma once
// What hangs on a moved object moves with it: the objects it holds (and what
// they hold in turn), the tube ends that enter it and the tubes joined to
// those. The relations followed are the ones the two relation passes wrote
// (holders.h): each object's holder_name / holder_type and each tube end's
// end*_name / end*_type.
#include "platform/vcl/ansistring.h"
#include "reactsim/model/world.h"

namespace reactsim {

// Moves by (dx, dy) every object held by the object called `name`, and what
// those hold, with the tube ends attached to each. Which holder kinds follow
// depends on w.sel_part (0 the body: everything held; 1 a stand's clamp; 2 its
// ring). Members of the multiple selection are left to their own move.
void move_attached_rq(World& w, const AnsiString& name, int dx, int dy);
// Moves by (dx, dy) the tube ends that enter the apparatus called `name`: a
// tube with its other end loose moves whole, one held at both ends is
// reshaped (and straight ones kept straight); tubes joined to a reshaped one
// are snapped onto it.
void move_dg_ends(World& w, const AnsiString& name, int dx, int dy);
// Puts the ends joined to the tube called `name` onto that tube's ends, and
// passes the change on along chains of joined tubes. Each end is placed at
// most once until the end-moved flags are cleared.
void snap_joined_dg(World& w, const AnsiString& name);

}  // namespace reactsim
