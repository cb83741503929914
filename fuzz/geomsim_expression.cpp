// Fuzz harness for the mathematics laboratory's expression texts, which come
// from documents: the syntax checks, the conversion to function notation,
// the flattening of equation systems, parsing, evaluation and typesetting.
// Build with -fsanitize=fuzzer against geomsim_lib and platform.
#include <cstddef>
#include <cstdint>
#include <string>

#include "geomsim/expr/math_cal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  seam::MessageBoxResponder boxes;  // message 454 and the checks' boxes
  const AnsiString text(std::string(reinterpret_cast<const char*>(data), size));
  {
    geomsim::MathCal m;
    const AnsiString plain = geomsim::MathCal::remove_spaces(text);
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
  if (size <= 2048) {
    // Typesetting the text as the formula labels do, with no checks first.
    geomsim::MathCal m;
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
  return 0;
}
