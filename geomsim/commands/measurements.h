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

// The commands of the 度量 menus, in menu order. 角度 and 弧度 measure
// what the selection holds (the angle at the middle of three points, or a
// line's direction; 弧度 also an arc's central angle).
enum class Measure {
  length,
  slope,
  distance,
  radius,
  circumference,
  circle_area,
  perimeter,
  area,
  angle,
  radians,
  arc_angle,
  arc_length,
  x,
  y,
  rho,
  theta
};
struct MeasureItem {
  Measure command;
  const char* main_name;   // in the 度量 menu
  const char* popup_name;  // in the canvas pop-up's 度量
  const char* caption;
};
extern const MeasureItem kMeasureItems[16];

// The variable kind (VarKind) the command measures for the selection, or 0
// when the selection does not fit it.
int measurement_kind(const World& w, Measure command);
// The unit text a measurement of the kind keeps.
AnsiString measurement_unit(int kind);
// The measurement kinds the selection offers.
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
