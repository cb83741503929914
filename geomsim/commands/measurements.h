#pragma once
// The measurements of the 度量 menu: a variable of the measured kind whose
// parents are the selection in pick order, and a label that shows it,
// placed below the most recent label or button.
#include "geomsim/model/world.h"

namespace geomsim {

// The canvas place (pixels) of a new label or button on a canvas of that
// height: below the most recent label or button, a new column when it
// would pass the bottom; (10, 10) on a page without any.
Values next_label_position(World& w, int canvas_height);

// The measurement kinds (VarKind) the selection offers, in menu order.
bool offers_measurement(const World& w, int kind);
// Makes the measurement when the selection offers it: the variable and its
// label are appended and computed, the selection stays. Returns the
// variable, or nullptr when the selection does not fit.
Base_Transfer* add_measurement(World& w, int kind, int canvas_height);

}  // namespace geomsim

namespace geomsim {

// 计算…: a calculated variable of the expression `text` whose parents are
// the page's variables among `names` (those the formula editor's check
// found), each once, and a label that shows it, placed like a measurement's.
// A constant expression is computed at once. Nothing is added for an empty
// text (nullptr).
Base_Transfer* add_calculation(World& w, const AnsiString& text, const std::vector<AnsiString>& names,
                               int canvas_height);

}  // namespace geomsim
