#pragma once
// 标准曲线 and 其他曲线: a function graph y = f(x) typed in the formula
// editor, or a circle, ellipse, hyperbola, parametric or polar curve from
// the other-curve dialog, each with a formula label showing its equation.
// The new curve is the only object selected; the label is not.
#include "geomsim/model/world.h"
#include "geomsim/ports/dialog_requests.h"

namespace geomsim {

// How the other-curve dialog always opens: the circle, empty fields, the
// range 0 to 6.28 (written with the start-up separator kind: 1 ".",
// 2 ","; any other kind leaves the end empty, so the dialog keeps its
// own) and 200 joined samples.
OtherCurveRequest fresh_other_curve_request(int separator_kind);

// The graph of the accepted editor's text over the visible x range (screen
// x 20 to canvas_width − 10); its parents are the variables the editor's
// check found, without x. nullptr (nothing changed) for a cancelled or
// empty text.
Base_Transfer* add_function_curve(World& w, const FormulaRequest& q, int canvas_width, int canvas_height);

// The curve of the accepted dialog; nullptr (nothing changed) for a
// cancelled dialog, a kind outside 1 … 5 or a range that is no number.
Base_Transfer* add_other_curve(World& w, const OtherCurveRequest& q, int canvas_height);

}  // namespace geomsim
