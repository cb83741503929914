#pragma once
// The formula editor's keys: the two key groups (their places, captions,
// hints, Shift captions, templates, palette panels and example pictures) and
// the bar of palette categories.
#include <span>

#include "geomsim/dialogs/formula/formula_editor.h"

namespace geomsim::formula_keys {

// What a key does besides inserting its template.
enum class Special { NONE, MATRIX, DETERMINANT, NOTHING, SYSTEM };

// One key of a key group: its place (column, row of five by six), caption,
// hint, the small blue caption of its Shift function, what it inserts with
// Shift off and on, or the palette panel it opens; its width when it is not
// the usual one, the example pictures of its two functions (shown while the
// example area is open) and what else it does.
struct Key {
  const char* name;
  int col, row;
  const char* caption;
  const char* hint;
  const char* shift_caption;
  FormulaTemplate off, on;
  const char* panel;
  const char* picture_off = nullptr;
  const char* picture_on = nullptr;
  Special special = Special::NONE;
  int width = 0;
};

// The category bar: each key with a narrow arrow key beside it; both open
// the same palette panel.
struct Category {
  const char* caption;
  const char* hint;
  const char* panel;
  int width;
  bool hidden;
};

// The first group (the keypad), the second (limits, sums, matrices …) and
// the category bar, in the order their keys are made.
std::span<const Key> first_group();
std::span<const Key> second_group();
std::span<const Category> categories();

// The width of a category's narrow arrow key.
inline constexpr int ARROW_W = 9;
// The decimal point among the first group: it inserts its own caption.
inline constexpr int DECIMAL_KEY = 26;

}  // namespace geomsim::formula_keys
