/*
 * Builds a measured formula tree in one go: the constructor sets the font, parses, links parents
 * and measures heights, then widths, so a test can compare the nodes under root() with tw and th
 * taken in the same font.
 */
#pragma once
// A formula measured on a canvas in the editor's font, for the typesetting
// tests.
#include <memory>

#include "geomsim/expr/math_cal.h"
#include "platform/vcl/graphics.h"

namespace geomsim::testing {

struct Typeset {
  explicit Typeset(const char* text, int size = 12, bool infix = false) : bitmap(400, 200) {
    canvas()->Font->Name = "Times New Roman";
    canvas()->Font->SetSize(size);
    m.root = m.parse(infix ? m.to_function_notation(text) : AnsiString(text));
    m.link_parents(m.root);
    m.bracket_count = 0;
    m.measure_heights(m.root, canvas());
    m.measure_widths(m.root, canvas());
  }
  ~Typeset() { m.free_tree(m.root); }
  TCanvas* canvas() { return bitmap.Canvas; }
  int tw(const char* s) { return canvas()->TextWidth(s); }
  int th(const char* s) { return canvas()->TextHeight(s); }
  TreeNode* root() { return m.root; }

  // Declared before m, so it is destroyed after m.
  TBitmap bitmap;
  MathCal m;
};

}  // namespace geomsim::testing
