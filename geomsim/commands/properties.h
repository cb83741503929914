#pragma once
// The properties command: the dialog that fits the one selected object,
// filled from its properties and written back into it when accepted, then
// one recompute, one repaint and, after a change, one undo snapshot. The
// dialogs are the world's property-dialog port.
#include "geomsim/model/world.h"

namespace geomsim {

// The equation text of an other curve of kind 1 to 5 from its edit texts.
AnsiString other_curve_equation(int kind, const AnsiString& a, const AnsiString& b, const AnsiString& r,
                                const AnsiString& x, const AnsiString& y);
// The description of a rotated, scaled, translated or mirrored conic.
AnsiString derived_curve_memo(int kind, const AnsiString& first_parent, const AnsiString& second_parent);

// What the command did.
enum class PropertiesOutcome {
  nothing,    // not exactly one object selected
  unchanged,  // recomputed and repainted
  changed,    // and one undo snapshot
};
PropertiesOutcome edit_properties(World& w);

}  // namespace geomsim
