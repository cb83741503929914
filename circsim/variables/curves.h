#pragma once
// Curve objects: the frame of axes, divisions, scale numbers and buttons on
// each object's own bitmap, the sampling pass of the tick that draws the
// newest segment of every recording curve, and the restart.
//
// What a document may bring is bounded here: a step (pixels between
// divisions) of 0 or below, or one that is not finite, draws no divisions
// or numbers of its class, a finer one than their least spacing only every
// so many; a scale of 0 or one that is not finite plots
// nothing for its coordinate and writes no numbers on its axis; a name the
// variable table lacks reads as no variable.
#include "circsim/model/world.h"
#include "circsim/ports/neighbours.h"

namespace circsim {

// The buttons, in bitmap pixels from the right edge (inclusive ranges, y 0
// to 17): record, stop, clear.
struct CurveButton {
  int left_from_right;   // 100, 68, 36
  int right_from_right;  // 72, 40, 8
};
inline constexpr CurveButton CURVE_RECORD{100, 72}, CURVE_STOP{68, 40}, CURVE_CLEAR{36, 8};

// Sweeps end after this many lines even when the step is tiny.
inline constexpr int MAX_SWEEP_LINES = 4096;
// Least pixels between the divisions drawn and between the scale numbers
// written: of a step below it only every so many steps are drawn (closer
// lines make a solid band, closer numbers overlap), the rest as they are.
inline constexpr double MIN_DIVISION_SPACING = 2;
inline constexpr double MIN_NUMBER_SPACING = 10;

// Whether `name` means no variable ("NULL" or "无变量").
bool is_no_variable(const AnsiString& name);

// The colour of a division pen: per channel of back (b) and axis (a)
// colour; the top byte is back's. `major` and `grid` select the row of the
// table: minor grid (b>>3)*7+(a>>3), minor ticks and major grid
// (b>>2)*3+(a>>2), major ticks (b>>2)*2+(a>>2)*2.
TColor division_color(TColor back, TColor axis, bool major, bool grid);

// Draws the frame of curve object k on `bmp`, erasing what it held. A null
// or empty bitmap or a slot out of range draws nothing.
void draw_fun_graph_frame(World& w, TBitmap* bmp, int k);
// The same from the settings `g` (a dialog's working copy), with or
// without the buttons.
void draw_frame_of(World& w, const FUN_GRAPH& g, TBitmap& bmp, bool with_buttons);

// One sampling pass over the recording objects of slots 0..7.
void sample_fun_graphs(World& w);

// Restarts object k's clock; unless the object is free or stopped, redraws
// its frame, turns names the table lacks into "NULL" and takes the start
// values of its curves.
void reset_fun_graph(World& w, int k);

// The tick's port onto the sampler.
class CurveSampler : public CurvesPort {
public:
  void sample_fun_graphs(World& w) override;
};

}  // namespace circsim
