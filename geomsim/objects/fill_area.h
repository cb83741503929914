#pragma once
// FillArea: a coloured region bound to the objects it was made from: the
// inside of a circle or polygon, a sector or segment, or the area between
// a curve and the x axis. It keeps no geometry; the region is built afresh
// from the parents for every drawing and hit test.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"
#include "platform/win/region.h"

namespace geomsim {

enum FillKind : int {
  FILL_CIRCLE = 0,
  FILL_POLYGON = 1,
  FILL_SECTOR = 2,
  FILL_SEGMENT = 3,
  FILL_UNDER_GRAPH = 4,
  FILL_UNDER_CURVE = 5
};

inline constexpr int FILL_AREA_OWN_LINES = 11;

class FillArea : public Base_Transfer {
public:
  explicit FillArea(World& w);
  FillArea(World& w, int kind);
  FillArea(World& w, const Base_Transfer& src);

  int type = FILL_POLYGON;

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

  // The screen region of the present parents (empty when they give none).
  Region build_region(TCanvas* canvas) const;
  RecordTable own_lines();
};

}  // namespace geomsim
