#pragma once
// Var: a named number of the page: a built-in variable, a calculated
// variable (an expression over others) or a measurement of objects.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

enum VarKind : int {
  VAR_BUILTIN = 1,
  VAR_CALCULATED = 2,
  VAR_ANGLE_DEG = 101,
  VAR_ANGLE_RAD = 102,
  VAR_DISTANCE = 103,
  VAR_SEGMENT_LENGTH = 104,
  VAR_RADIUS = 105,
  VAR_DIRECTION_DEG = 106,
  VAR_DIRECTION_RAD = 107,
  VAR_SLOPE = 108,
  VAR_CIRCUMFERENCE = 109,
  VAR_CIRCLE_AREA = 110,
  VAR_ARC_ANGLE_DEG = 111,
  VAR_ARC_ANGLE_RAD = 112,
  VAR_ARC_LENGTH = 113,
  VAR_FILL_PERIMETER = 114,
  VAR_FILL_AREA = 115,
  VAR_NOT_COMPUTED = 116,
  VAR_X = 117,
  VAR_Y = 118,
  VAR_POINT_LINE_DISTANCE = 120,
  VAR_VISIBILITY = 121,
  VAR_POLAR_R = 122,
  VAR_POLAR_ANGLE = 123,
};

inline constexpr int VAR_OWN_LINES = 14;

class Var : public Base_Transfer {
public:
  explicit Var(World& w);
  Var(World& w, const AnsiString& var_name, int kind);
  Var(World& w, const Base_Transfer& src);

  AnsiString explain;
  AnsiString expression;
  int type = VAR_BUILTIN;
  AnsiString v_unit;

  void save_own(LineSink& list) override;
  bool load_own(LineCursor& list) override;
  void recompute() override;
  void mark_needed(int mark) override;
  TStringList* get_properties(TStringList* keys) override;
  void set_properties(TStringList* pairs) override;

  // Computes a calculated variable from its expression.
  void evaluate();
  RecordTable own_lines();

private:
  PropertyTable properties();
  void measure();
  void set_value(double v);
};

// What the variable grids show of a variable: its kind (system, user-defined
// or measured) and, in the value column, a user variable's expression and
// any other variable's value.
bool var_is_user_defined(int type);
AnsiString var_kind_caption(int type);
AnsiString var_grid_value(const Var& v);

// Central angle of an arc from its "begin_rad" and "end_rad".
double arc_central_angle(Base_Transfer* arc);

}  // namespace geomsim
