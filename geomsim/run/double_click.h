#pragma once
// A double click on the canvas, at the pointer of its first press (which
// has already selected what lies there): the intersection of the two lines
// or circles crossing there, else the name label of the point, line or
// circle selected switched, else the action of the action button selected.
// What needs the window (a document or web address to open, a page to show)
// comes back to it.
#include "geomsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace geomsim {

struct DoubleClickResult {
  enum Kind {
    nothing,        // no repaint
    changed,        // the page changed: repaint and one undo step
    repaint,        // only the picture changed
    open_address,   // a link button's address for the desktop (`text`)
    open_document,  // a link button's document (`text`)
    show_page,      // a link button's page by name (`text`)
  } kind = nothing;
  AnsiString text;
};

// A press on the canvas while an action button animates steps or stops it
// and does nothing else: a group moves on to its next member (and ends
// after the last), anything else stops. False when no animation runs.
bool press_during_animation(World& w);

DoubleClickResult canvas_double_click(World& w, TCanvas* canvas, Base_Transfer* press_target, int x, int y,
                                      int canvas_width, int canvas_height);

}  // namespace geomsim
