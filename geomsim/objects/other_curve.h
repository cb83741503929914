#pragma once
// Other_Curve: curves that are not graphs of a function of x: circles,
// ellipses, hyperbolas, parametric and polar curves given by expressions,
// transformed copies of another curve, traces of a point or a line, and
// the locus of a point. The shape is kept as samples.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

enum OtherCurveKind : int {
  OTHER_CIRCLE = 1,
  OTHER_ELLIPSE = 2,
  OTHER_HYPERBOLA = 3,
  OTHER_PARAMETRIC = 4,
  OTHER_POLAR = 5,
  OTHER_ROTATED = 8,
  OTHER_RATIO = 9,
  OTHER_TRANSLATED = 10,
  OTHER_MIRRORED = 11,
  OTHER_POINT_TRACE = 12,
  OTHER_LINE_TRACE = 13,
  OTHER_LOCUS = 14,
};

inline constexpr int OTHER_CURVE_OWN_LINES = 26;

class Other_Curve : public Base_Transfer {
public:
  explicit Other_Curve(World& w);
  Other_Curve(World& w, int kind, const AnsiString& x_text, const AnsiString& y_text, int samples, double from,
              double to, int joined, int pen);
  Other_Curve(World& w, const Base_Transfer& src);

  int type = OTHER_PARAMETRIC;
  AnsiString a, b, r;
  double begin_rad = 0, end_rad = 0;
  double begin_y = 0, end_y = 0;
  AnsiString str_x, str_y;
  AnsiString bhcs1, bhcs2;
  int draw_dot_num = 0;
  int need_cal = 0;
  int line_type = 1;
  int draw_style = 1;

  int hit_test(TCanvas* canvas, Values point) override;
  bool select_in_region(TCanvas* canvas, TRect band) override;
  int drag_by(Values offset, bool flag) override;
  void draw(TCanvas* canvas) override;
  void save_own(LineSink& list) override;
  bool load_own(LineCursor& list) override;
  void recompute() override;
  void mark_needed(int mark) override;
  TStringList* get_properties(TStringList* keys) override;
  void set_properties(TStringList* pairs) override;

  void compute_points();
  RecordTable own_lines();

private:
  PropertyTable properties();
  void sample_expressions();
  void transform_copy();
  void record_trace();
  void trace_locus();
  bool sample_visited(std::size_t i) const;
};

}  // namespace geomsim
