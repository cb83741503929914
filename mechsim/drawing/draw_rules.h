#pragma once
// Rules every drawing routine of the scene shares: the world-to-canvas
// mapping without and with the half pixel, the pen style and line codes of
// the display entries, the selection highlight, handle squares, arrows, and
// a guard that puts the pen's style and width back.
#include "platform/vcl/graphics.h"

namespace mechsim {

struct World;
struct SUB_STRUCT;

// Pixel of a double, cut towards zero; values off any canvas give a far
// pixel instead of an undefined conversion.
int px_cut(double v);

// Canvas position before truncation, without the half pixel.
double xf_of(const World& w, double x);
double yf_of(const World& w, double y);
// The same cut to pixels.
inline int x_of(const World& w, double x) { return px_cut(xf_of(w, x)); }
inline int y_of(const World& w, double y) { return px_cut(yf_of(w, y)); }
// With the half pixel (the moving objects' mapping).
inline int xr_of(const World& w, double x) { return px_cut(xf_of(w, x) + 0.5); }
inline int yr_of(const World& w, double y) { return px_cut(yf_of(w, y) + 0.5); }

// Pen style code: 0 no line, 1 solid, 2 solid two pixels, 3 dotted; other
// values leave the pen as it is.
void set_pen_code(TCanvas& c, int code);
// Line code: as the pen style code, but 0 means no line at all (false).
bool set_line_code(TCanvas& c, int code);
// Brush of a fill switch: 0 clear, 1 solid, other values unchanged.
void set_fill_code(TCanvas& c, int code);

// Colour of the selection outline: the complement of the canvas colour.
TColor highlight_colour(const World& w);
// 16 x 16 square at (p, q), black pen, white fill.
void handle_square(TCanvas& c, double p, double q);

// Direction of (u, v) in radians, in [-pi/2, 3pi/2).
double vector_angle(double u, double v);
// Shaft from (x, y) of length len towards theta (canvas y down) and two
// barbs of 14 pixels at +-spread from the tip.
void full_arrow(TCanvas& c, int x, int y, double theta, double len, double spread);
// The horizontal and vertical component arrows of a vector of length len.
void x_component_arrow(TCanvas& c, int x, int y, double theta, double len);
void y_component_arrow(TCanvas& c, int x, int y, double theta, double len);

// Whether (kind, slot) is the selection.
bool is_selected(const World& w, int kind, int slot);

// The display entry of a name, null when the object has none.
SUB_STRUCT* entry_of(World& w, const AnsiString& name);

// Font from the fields stored with a note or point.
void set_stored_font(TFont& f, int charset, TColor colour, int height, int pitch, int size, int style,
                     const AnsiString& name);

// Keeps the pen's style and width and puts them back (and the copy mode).
class PenKeeper {
public:
  explicit PenKeeper(TCanvas& c) : c_(c), style_(c.Pen->Style), width_(c.Pen->Width) {}
  ~PenKeeper() {
    c_.Pen->Style = style_;
    c_.Pen->Width = width_;
    c_.Pen->Mode = pmCopy;
  }
  PenKeeper(const PenKeeper&) = delete;
  PenKeeper& operator=(const PenKeeper&) = delete;

private:
  TCanvas& c_;
  TPenStyle style_;
  int width_;
};

inline constexpr double PI = 3.14159265358979323846;

}  // namespace mechsim
