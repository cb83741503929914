#pragma once
// Cir: circles (type code 5) and arcs (6), from a centre and a point, a
// segment's length or a variable's value, through three points, or on a
// circle between two directions.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

enum CirKind : int {
  CIR_CENTRE_POINT = 1,
  CIR_CENTRE_SEGMENT = 2,
  CIR_CENTRE_VALUE = 3,
  CIR_ARC_THREE_POINTS = 11,
  CIR_ARC_ON_CIRCLE = 12,
};

inline constexpr int CIR_OWN_LINES = 14;

class Cir : public Base_Transfer {
public:
  explicit Cir(World& w);
  Cir(World& w, const Values& centre, double radius, int code);
  Cir(World& w, const Base_Transfer& src);

  int draw_style = 1;
  int type = CIR_CENTRE_POINT;
  double begin_rad = 0;
  double end_rad = 0;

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

private:
  PropertyTable properties();
  bool in_arc(const Values& p) const;
};

}  // namespace geomsim
