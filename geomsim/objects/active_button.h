/*
 * Keeps the state of a button whose work is spread over ticks. While end_move is false, run_step
 * chooses a step method by type, and that method acts on the parents. end_move is both the start
 * switch and the sign of completion, while move_num and move_sign carry progress from one tick to
 * the next.
 */
#pragma once
// Active_Button: a captioned button on the canvas (in pixels) that shows or
// hides objects, moves them, animates a point along a path, follows a link
// or runs other buttons. run_step (active_button_run.cpp) is one tick.
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/record_lines.h"

namespace geomsim {

// These numbers are written to saved records through type, so existing ones must keep their
// values.
enum ButtonKind : int {
  BUTTON_CUSTOM = 0,
  BUTTON_LINK = 1,
  BUTTON_SHOW_HIDE = 2,
  BUTTON_MOVE = 3,
  BUTTON_FREE_MOVE = 4,
  BUTTON_ANIMATION = 5,
  BUTTON_GROUP = 7,
  BUTTON_SIMULTANEOUS = 8,
};

// Eleven table lines, one for end_move and ten blanks.
inline constexpr int ACTIVE_BUTTON_OWN_LINES = 22;

class Active_Button : public Base_Transfer {
public:
  explicit Active_Button(World& w);
  Active_Button(World& w, const Values& position, int kind, int sub_kind, const AnsiString& caption);
  Active_Button(World& w, const Base_Transfer& src);

  int type = BUTTON_CUSTOM;
  // Depends on type. For show/hide, 1 hides and other values show; for animation, 1 stops at the
  // end, 2 starts over and 3 turns back.
  int style = 0;
  int speed = 0;
  double acc = 0;
  double angle = 0;
  int move_type = 0;
  int move_sign = 0;
  // Ticks in a free move, sample index on a curve, phase or corner on a fill, child index in a
  // group; -1 asks for a fresh start.
  int move_num = 0;
  bool end_move = true;
  AnsiString connect_str;
  int width = 0;
  int height = 0;

  int hit_test(TCanvas* canvas, Values point) override;
  bool select_in_region(TCanvas* canvas, TRect band) override;
  int drag_by(Values offset, bool flag) override;
  void run_step(int canvas_width, int canvas_height) override;
  void draw(TCanvas* canvas) override;
  void save_own(LineSink& list) override;
  bool load_own(LineCursor& list) override;
  void mark_needed(int mark) override;
  TStringList* get_properties(TStringList* keys) override;
  void set_properties(TStringList* pairs) override;

  RecordTable own_lines();

private:
  PropertyTable properties();
  void step_show_hide();
  void step_move();
  void step_free_move();
  void step_animation(int w, int h);
  void animate_on_line(Base_Transfer* point, Base_Transfer* path, int w, int h);
  void animate_on_circle(Base_Transfer* point, Base_Transfer* path);
  void animate_on_curve(Base_Transfer* point, Base_Transfer* path);
  void animate_on_fill(Base_Transfer* point, Base_Transfer* path);
  void step_group(int w, int h);
  void step_simultaneous(int w, int h);
};

}  // namespace geomsim
