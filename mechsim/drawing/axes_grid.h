#pragma once
// The coordinate system of the canvas and the two line primitives the field
// drawings build on: arrowheads and a rectangle filled with parallel lines.
#include "platform/vcl/types.h"

class TCanvas;
class TFont;

namespace mechsim {

struct World;

// Sizes the axes need besides the world: the canvas image (lines run across
// it) and the main window (the label and grid loops stop at its edges).
struct CrossFrame {
  int image_width, image_height;
  int form_width, form_height;
  const TFont* label_font;  // null keeps the canvas font
};

// Mode 1: the exclusive-or axis pair that follows an origin drag (drawn twice
// it erases itself); any other mode: fine grid, coarse grid, axes and labels.
void Draw_Cross(World& w, TCanvas& c, const CrossFrame& f, int mode);

// Colours of the grids, derived from the axis colour per channel.
TColor fine_grid_colour(TColor axis);
TColor coarse_grid_colour(TColor axis);

// Arrowhead at the tip (x, y); barbs 15 pixels back against the directions
// a1 and a2 (radians, screen y down). style 0 nothing, 1 filled, 2 open.
void d_line(TCanvas& c, int x, int y, double a1, double a2, TColor color, int style);

// Parallel field lines of direction `angle` (radians, 0 right, pi/2 up) over
// the rectangle x1 <= x2, y1 <= y2, each with its arrowhead at the downstream
// end, inside an optional border. Styles: 0 none, 1 solid, 2 two pixels wide,
// 3 dotted; spacing 0..20 gives a line step of trunc((spacing + 3) * 2.5).
struct ZLineStyle {
  TColor border_color, line_color, arrow_color;
  int border_style, line_style, arrow_style;
  int spacing;
};
void _z_line(TCanvas& c, int x1, int y1, int x2, int y2, double angle, const ZLineStyle& s);

}  // namespace mechsim
