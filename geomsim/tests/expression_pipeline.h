#pragma once
// Everything the laboratory does with an expression text from a document,
// in the order its callers do it: the editor's checks, the conversion, the
// flattening of systems, parsing, evaluation at a few x, and typesetting as
// the formula labels do it (no checks first). The fuzz harness and the seed
// replay both run texts through it.
#include <cstddef>
#include <string>

#include "geomsim/expr/math_cal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim::testing {

inline void run_expression_pipeline(const std::string& bytes) {
  seam::MessageBoxResponder boxes;  // message 454 and the checks' boxes
  const AnsiString text(bytes);
  {
    MathCal m;
    const AnsiString plain = MathCal::remove_spaces(text);
    m.check_brackets(plain, 0);
    m.check_functions(plain, 0);
    m.check_separators(plain, 0);
    m.check_after_brackets(plain, 0);
    m.check_special_forms(plain, 0);
    const AnsiString converted = m.to_function_notation(plain);
    const AnsiString flat = m.flatten_systems(converted);
    m.root = m.parse(flat);
    m.link_parents(m.root);
    for (double x : {-1.0, 0.0, 0.5, 3.0}) m.evaluate(m.root, x);
    m.free_tree(m.root);
  }
  if (bytes.size() <= 2048) {
    MathCal m;
    m.root = m.parse(text);
    m.link_parents(m.root);
    TBitmap canvas(64, 64);
    canvas.Canvas->Font->SetSize(10);
    m.measure_heights(m.root, canvas.Canvas);
    m.measure_widths(m.root, canvas.Canvas);
    m.cursor_x = 5;
    m.cursor_y = 32;
    m.draw_tree(m.root, canvas.Canvas);
    m.free_tree(m.root);
  }
}

}  // namespace geomsim::testing
