#pragma once
// Labels: text placed on the canvas in pixels: free text, the live text of
// a measurement or a calculation, and typeset formulas.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

enum LabelKind : int {
  LABEL_TEXT = 1,
  LABEL_MEASUREMENT = 2,
  LABEL_FUNCTION_FORMULA = 3,
  LABEL_CALCULATION = 4,
  LABEL_FORMULA = 5,
};

inline constexpr int LABELS_OWN_LINES = 14;

class Labels : public Base_Transfer {
public:
  explicit Labels(World& w);
  Labels(World& w, const Values& position, const AnsiString& caption, int kind);
  Labels(World& w, const Base_Transfer& src);

  double width = 0;
  double height = 0;
  int effect_num = -2;
  int type = LABEL_TEXT;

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

  RecordTable own_lines();
  // The description of a measurement by its code.
  static AnsiString measurement_description(int code, Base_Transfer* o1, Base_Transfer* o2, Base_Transfer* o3);

private:
  PropertyTable properties();
};

}  // namespace geomsim
