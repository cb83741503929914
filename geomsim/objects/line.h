/*
 * Keeps a straight object as an unbounded carrier derived from its parents, with two separate
 * choices: the inherited type_code says which part is shown, and type says how the carrier is
 * constructed.
 */
#pragma once
// Line: segments (type code 2), full lines (3) and rays (4), built through
// two points, as a perpendicular, as an angle bisector or as a parallel.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

// The numbers are written to records as type, and recompute() tests them as one unbroken range, so
// they must keep their values and order.
enum LineKind : int { LINE_THROUGH_POINTS = 1, LINE_PERPENDICULAR = 2, LINE_BISECTOR = 3, LINE_PARALLEL = 4 };

inline constexpr int LINE_OWN_LINES = 15;

class Line : public Base_Transfer {
public:
  explicit Line(World& w);
  Line(World& w, const Values& carrier, int code);
  Line(World& w, const Base_Transfer& src);

  int draw_style = 1;
  int type = LINE_THROUGH_POINTS;
  // Refreshed by recompute() for segments only.
  double len = 0;
  // Drawn on segments and rays, whereas end_head is drawn on segments alone.
  bool begin_head = false;
  bool end_head = false;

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

  RecordTable own_lines();
  const Values& p1() const;
  const Values& p2() const;
  bool on_drawn_part(const Values& x) const;

private:
  PropertyTable properties();
};

}  // namespace geomsim
