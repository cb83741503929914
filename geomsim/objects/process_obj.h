#pragma once
// Process_Obj: an iteration of a recorded construction. It owns the copies
// the construction copier makes for each repetition; they are drawn, hit,
// recomputed and destroyed through it and never enter object_list.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

inline constexpr int PROCESS_OBJ_OWN_LINES = 12;

class Process_Obj : public Base_Transfer {
public:
  explicit Process_Obj(World& w);
  // Takes ownership of the generated objects.
  Process_Obj(World& w, const BASE_Transfer_LIST& inputs, const BASE_Transfer_LIST& templates,
              const BASE_Transfer_LIST& first_parents, const BASE_Transfer_LIST& generated, int repetitions, int kind);
  Process_Obj(World& w, const Base_Transfer& src);
  ~Process_Obj() override;

  int pro_num = 0;
  int type = 3;
  // The colour, line style and dot style given to the iteration as a whole
  // (decimal texts, empty when none was given). Its copies are made anew
  // from the construction whenever the page is read, so these are kept in
  // its record and given to the copies again each time.
  AnsiString given_colour, given_line_style, given_dot_style;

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

private:
  PropertyTable properties();
};

}  // namespace geomsim
