#pragma once
// Dot: every point of a page. Its kind (`type`) says how it is computed
// from its parents: free, by expressions, on an object, midpoint,
// intersections, and the images of the transforms.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

// Point kinds.
enum DotKind : int {
  DOT_EXPRESSION = 0,
  DOT_FREE = 1,
  DOT_ON_OBJECT = 2,
  DOT_MIDPOINT = 3,
  DOT_FIRST_INTERSECTION = 4,
  DOT_SECOND_INTERSECTION = 5,
  DOT_ROTATED = 8,
  DOT_RATIO = 9,
  DOT_TRANSLATED = 10,
  DOT_MIRRORED = 11,
};

inline constexpr int DOT_OWN_LINES = 18;

class Dot : public Base_Transfer {
public:
  explicit Dot(World& w);                    // for the reader
  Dot(World& w, const Values& coordinates);  // for the tools
  Dot(World& w, const Base_Transfer& src);   // copy of a template

  int brush_style = 1;  // 0 hollow, 1 filled
  int type = DOT_FREE;
  int zuobiao_type = 0;
  AnsiString bhs1, bhs2;
  double scale = 0;
  double parallel_move_x = 0, parallel_move_y = 0;

  int hit_label(TCanvas* canvas, Values point) override;
  int hit_test(TCanvas* canvas, Values point) override;
  bool select_in_region(TCanvas* canvas, TRect band) override;
  int drag_by(Values offset, bool flag) override;
  int move_label_by(Values offset) override;
  void draw(TCanvas* canvas) override;
  void save_own(LineSink& list) override;
  bool load_own(LineCursor& list) override;
  void recompute() override;
  void mark_needed(int mark) override;
  TStringList* get_properties(TStringList* keys) override;
  void set_properties(TStringList* pairs) override;

  // Sets `scale` from the coordinates and the carrier (first parent).
  void locate_on_parent();

  RecordTable own_lines();

private:
  PropertyTable properties();
  void compute_by_kind();
  void compute_on_object();
  void compute_intersection();
  bool try_candidate(double x, double y);
  void slide_on_carrier(const Values& offset);
};

}  // namespace geomsim
