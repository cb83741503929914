#pragma once
// The 显示 menu's styles: colour, line style and dot style for new objects
// and the selection, and the arrow heads of segments and rays. A selected
// construction process passes a style on to the objects it made and keeps
// it for the copies it makes again. Each
// returns how many objects it changed.
#include "geomsim/model/world.h"

namespace geomsim {

// The line styles of the menus, values 1 … 7 ("细线" … "点划线").
inline constexpr int kLineStyleCount = 7;
extern const char* const kLineStyleNames[kLineStyleCount];

// current_colour = c; a label takes it as its text colour, a point, line or
// circle as its colour and that of its name label, anything else as its colour.
int set_colour(World& w, TColor c);
// The styles given to the construction process (kept in its record) given
// again to its copies once they are made anew.
void restyle_iteration_copies(World& w, Base_Transfer& process);
// current_line_style = style (1 … 7); lines, circles, arcs and curves take it.
int set_line_style(World& w, int style);
// current_dot_style = style (0 hollow, 1 solid); points take it.
int set_dot_style(World& w, int style);

enum class ArrowEnd { begin, end };
// The chosen head of the selected segments (and, at the start, rays).
int set_arrow_head(World& w, ArrowEnd which, bool shown);
// Both heads of every segment and ray of the page.
int set_all_arrow_heads(World& w, bool shown);

// 对齐: two or more selected objects, every one a label or an action button.
bool fits_alignment(const World& w);
// Moves every selected object after the first so that its left, right, top
// or bottom edge lines up with the first one's (screen pixels); returns how
// many moved. The caller recomputes.
enum class Align { left, right, top, bottom };
int align_selection(World& w, Align side);

}  // namespace geomsim

namespace geomsim {

// 字体: the text font of new labels and buttons becomes `font`; the selected
// labels and action buttons (and those a selected construction process
// made) take it. Returns how many objects took it.
int set_text_font(World& w, const TFont& font);

}  // namespace geomsim
