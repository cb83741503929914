/*
 * Builds, stores, draws, picks and drags the button, while its ticks run elsewhere. The position
 * in values is in pixels, so points given in world units are converted before they are compared
 * with it. draw measures the caption and leaves the result in width and height, which hit_test and
 * select_in_region then use. Properties and saved lines each go through a table of the same
 * fields, with end_move handled by hand beside both.
 */
#include "geomsim/objects/active_button.h"

#include "geomsim/objects/drawing.h"
#include "geomsim/objects/region_fill.h"

namespace geomsim {

Active_Button::Active_Button(World& w) : Base_Transfer(w) { type_code = TYPE_ACTIVE_BUTTON; }

Active_Button::Active_Button(World& w, const Values& position, int kind, int sub_kind, const AnsiString& caption)
    : Base_Transfer(w) {
  type_code = TYPE_ACTIVE_BUTTON;
  values = position;
  type = kind;
  style = sub_kind;
  text = caption;
}

// The button's own fields are carried over by property name, so a new field has to be added to
// this list as well as to properties().
Active_Button::Active_Button(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  type_code = TYPE_ACTIVE_BUTTON;
  copy_base_from(src, true);
  copy_properties_from(src, {"type", "style", "speed", "acc", "angle", "move_type", "move_sign", "move_num", "end_move",
                             "width", "height", "connect_str"});
}

PropertyTable Active_Button::properties() {
  return {
      {"type", LineFormat::INT, &type},           {"style", LineFormat::INT, &style},
      {"speed", LineFormat::INT, &speed},         {"acc", LineFormat::REAL, &acc},
      {"angle", LineFormat::REAL, &angle},        {"move_sign", LineFormat::INT, &move_sign},
      {"move_num", LineFormat::INT, &move_num},   {"width", LineFormat::INT, &width},
      {"height", LineFormat::INT, &height},       {"connect_str", LineFormat::TEXT, &connect_str},
      {"move_type", LineFormat::INT, &move_type},
  };
}

// Fills the caller's list in place: each value is inserted right after its key, which is why i
// advances by two. On an idle button, [end_move, speed] becomes [end_move, 1, speed], and speed is
// then met at index 2.
TStringList* Active_Button::get_properties(TStringList* keys) {
  PropertyTable t = properties();
  for (int i = 0; i < keys->Count(); i += 2) {
    const AnsiString& k = keys->Strings(i);
    if (k == "end_move") {
      keys->Insert(i + 1, end_move ? "1" : "0");
      continue;
    }
    // The table lookup works on a list of its own; only a list grown to two entries holds a value
    // to copy back.
    TStringList one;
    one.Add(k);
    get_by_table(&one, t);
    if (one.Count() == 2) keys->Insert(i + 1, one.Strings(1));
  }
  return keys;
}

// A button is started from outside by setting end_move to "0", as step_group does for its next
// child; other text stops it.
void Active_Button::set_properties(TStringList* pairs) {
  set_by_table(pairs, properties());
  for (int i = 0; i + 1 < pairs->Count(); i += 2)
    if (pairs->Strings(i) == "end_move") end_move = !(pairs->Strings(i + 1) == "0");
}

RecordTable Active_Button::own_lines() {
  // end_move reads "0" as running and anything else as idle; it is stored
  // as its own line after the table.
  RecordTable t{int_line(type),   int_line(style),        int_line(speed),    real_line(acc),
                real_line(angle), int_line(move_sign),    int_line(move_num), int_line(width),
                int_line(height), text_line(connect_str), int_line(move_type)};
  return t;
}

void Active_Button::save_own(LineSink& list) {
  write_lines(list, own_lines());
  list.add_flag(end_move);
  // Ten blank lines pad the record, and load_own must consume exactly as many or the next record
  // would be read from the wrong line.
  for (int i = 0; i < 10; ++i) list.add("");
}

// Reads in the order save_own writes. A record that ends inside the padding still returns false,
// although the fields before it are already set.
bool Active_Button::load_own(LineCursor& list) {
  if (!read_lines(list, own_lines())) return false;
  AnsiString s;
  if (!take_line(list, s)) return false;
  end_move = !(s == "0");
  for (int i = 0; i < 10; ++i)
    if (!take_line(list, s)) return false;
  return true;
}

void Active_Button::mark_needed(int m) { mark_parents_and_bound(m, false); }

void Active_Button::draw(TCanvas* canvas) {
  if (!visible || values.size() < 2 || !finite_pixel(values[0]) || !finite_pixel(values[1])) return;
  // The font has to be set before the caption is measured below.
  canvas->Font->Assign(*font);
  canvas->Pen->Style = psSolid;
  canvas->Pen->Mode = pmCopy;
  // The margins are 5 pixels left and right and 3 above and below, matching the text offset used
  // further down. A 40 by 16 caption gives a 50 by 22 button.
  width = canvas->TextWidth(text) + 10;
  height = canvas->TextHeight(text) + 6;
  canvas->Pen->Width = 1;
  canvas->Brush->Style = bsSolid;
  const int x = pixel(values[0]), y = pixel(values[1]);
  if (end_move) {
    canvas->Brush->Color = RGB(212, 208, 200);
    canvas->Pen->Color = RGB(212, 208, 200);
    canvas->Rectangle(x, y, x + width, y + height);
    // Black on the bottom and right edges only makes the idle button look raised.
    canvas->Pen->Color = clBlack;
    canvas->MoveTo(x, y + height);
    canvas->LineTo(x + width, y + height);
    canvas->LineTo(x + width, y);
    if (selected) {
      canvas->Pen->Color = clRed;
      // A clear brush keeps the red frame from painting over the button's face.
      canvas->Brush->Style = bsClear;
      canvas->Rectangle(x - 1, y - 1, x + width + 3, y + height + 3);
    }
    canvas->Brush->Style = bsClear;
    canvas->TextOut(x + 5, y + 3, text);
  } else {
    // A running button looks pressed: darker face, white lower and right edges, and the caption
    // shifted by one pixel both ways.
    canvas->Brush->Color = clGray;
    canvas->Pen->Color = clBlack;
    canvas->Rectangle(x, y, x + width + 1, y + height + 1);
    canvas->Pen->Color = clWhite;
    canvas->MoveTo(x + 1, y + height - 1);
    canvas->LineTo(x + width - 1, y + height - 1);
    canvas->LineTo(x + width - 1, y + 1);
    canvas->Brush->Style = bsClear;
    canvas->TextOut(x + 6, y + 4, text);
  }
}

// Before a first draw or a load, width and height are 0 and the strict comparisons can match no
// point.
int Active_Button::hit_test(TCanvas*, Values point) {
  if (!visible || !defined || values.size() < 2 || point.size() < 2) return 0;
  const Values p = world_to_screen(world(), point);
  return (values[0] < p[0] && p[0] < values[0] + width && values[1] < p[1] && p[1] < values[1] + height) ? 1 : 0;
}

bool Active_Button::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined || values.size() < 2 || !finite_pixel(values[0]) || !finite_pixel(values[1])) return false;
  const int x = pixel(values[0]), y = pixel(values[1]);
  const TPoint c[4] = {{x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}};
  const bool hit = quad_meets_band(c, band);
  if (hit) selected = true;
  return hit;
}

// Returns 1 even when the position or offset is too short, but then neither values nor moving
// changes.
int Active_Button::drag_by(Values offset, bool) {
  if (values.size() < 2 || offset.size() < 2) return 1;
  values = screen_moved_by(offset);
  moving = true;
  return 1;
}

}  // namespace geomsim
