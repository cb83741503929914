#pragma once
// Standard_Curve: the graph of y = f(x) sampled over a range, its
// derivative and running integral, and its rotated, scaled, translated and
// mirrored copies. The graph lives only as its samples.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

enum CurveKind : int {
  CURVE_FUNCTION = 1,
  CURVE_DERIVATIVE = 2,
  CURVE_INTEGRAL = 3,
  CURVE_ROTATED = 8,
  CURVE_SCALED = 9,
  CURVE_TRANSLATED = 10,
  CURVE_MIRRORED = 11,
};

inline constexpr int STANDARD_CURVE_OWN_LINES = 19;

class Standard_Curve : public Base_Transfer {
public:
  explicit Standard_Curve(World& w);
  Standard_Curve(World& w, int kind, const AnsiString& expression, int samples, double from, double to, int joined,
                 int pen);
  Standard_Curve(World& w, const Base_Transfer& src);

  double begin_x = 0;
  double end_x = 0;
  int draw_dot_num = 0;
  int need_cal = 0;
  int type = CURVE_FUNCTION;
  int line_type = 1;
  int draw_style = 1;
  AnsiString bhcs1, bhcs2;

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
};

// Draws sampled curves as graphs do: joined (gaps at undefined samples and
// at jumps of more than 100 pixels) or as small circles.
void draw_samples(TCanvas* canvas, const World& w, const Values& samples, bool joined);

// The height at x of a graph a point runs on: its formula's value for a
// function of x; for a derivative or an integral, which have no formula the
// evaluator takes, the height of the drawn curve (the line between the two
// samples around x). False where the graph has no value there.
bool graph_height_at(const World& w, const Base_Transfer& graph, double x, double& y);

// A rotated, scaled, translated or mirrored copy of a graph: it has no
// formula and its begin_x/end_x hold the angle, ratio or offset, so a point
// on it keeps to its drawn samples, not to an x range.
bool runs_on_drawn_samples(const Base_Transfer& graph);

// A place along a copy's samples, in the unit a point on another curve
// uses: the index of a sample's x in the samples over their count, so that
// (2k + 2u) / size is the way u from sample k to sample k + 1. The nearest
// place to p keeps to the samples, or to the segments between two defined
// neighbours when the copy is drawn joined; -1 without a defined sample.
double nearest_place_on_samples(const Base_Transfer& graph, const Values& p);
// The world place at `place` along the samples; false without one.
bool point_at_place_on_samples(const Base_Transfer& graph, double place, Values& p);

}  // namespace geomsim
