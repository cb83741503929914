/*
 * Keeps a text at a pixel position and, for the kinds tied to a parent, rewrites it from that
 * parent's value. recompute builds the text and settles whether the label is defined; draw then
 * lays it out as plain lines or as a MathCal formula tree. Drawing also sets width and height, the
 * box that hit testing and band selection use, so after a change of text the box is out of date
 * until the next drawing. The position is in pixels, while points and drag offsets arrive in world
 * units.
 */
#include "geomsim/objects/labels.h"

#include <algorithm>
#include <cmath>
#include "geomsim/expr/math_cal.h"
#include "geomsim/model/text_formats.h"
#include "geomsim/objects/drawing.h"
#include "geomsim/objects/region_fill.h"
#include "platform/lang/translate.h"

namespace geomsim {

Labels::Labels(World& w) : Base_Transfer(w) { type_code = TYPE_LABELS; }

Labels::Labels(World& w, const Values& position, const AnsiString& caption, int kind) : Base_Transfer(w) {
  type_code = TYPE_LABELS;
  values = position;
  text = caption;
  type = kind;
}

Labels::Labels(World& w, const Base_Transfer& src) : Base_Transfer(w) {
  values = src.values;
  mark = src.mark;
  text = src.text;
  draggable = src.draggable;
  color = src.color;
  visible = src.visible;
  defined = src.defined;
  type_code = TYPE_LABELS;
  // A pasted label is written in the font its original was given.
  font->Assign(*src.font);
  // The source is known here as a plain Base_Transfer, so the fields that belong to labels are
  // fetched by property name.
  copy_properties_from(src, {"type", "height", "width", "effect_num"});
}

PropertyTable Labels::properties() {
  return {
      {"width", LineFormat::REAL, &width},
      {"height", LineFormat::REAL, &height},
      {"type", LineFormat::INT, &type},
      {"effect_num", LineFormat::INT, &effect_num},
  };
}

TStringList* Labels::get_properties(TStringList* keys) { return get_by_table(keys, properties()); }
void Labels::set_properties(TStringList* pairs) { set_by_table(pairs, properties()); }

RecordTable Labels::own_lines() {
  // Width and height are whole after a drawing but may be fractions set
  // through the properties: they are read back as reals, so nothing is lost.
  RecordTable t{real_line(width), real_line(height), int_line(type), int_line(effect_num)};
  add_reserved_lines(t);
  return t;
}

void Labels::save_own(LineSink& list) { write_lines(list, own_lines()); }
bool Labels::load_own(LineCursor& list) { return read_lines(list, own_lines()); }

void Labels::mark_needed(int m) { mark_parents_and_bound(m, false); }

namespace {

AnsiString caption_of(Base_Transfer* o) { return o ? o->text : AnsiString(); }

// The caption without the point word in front.
AnsiString letters_of(Base_Transfer* o) {
  const AnsiString t = caption_of(o);
  // AnsiString counts from 1, so SubString(3) drops two bytes, the length of the point word in
  // GBK: "点A" becomes "A".
  if (t.Pos(Translate(456, "点")) > 0) return t.SubString(3, t.Length());
  return t;
}

// Cutting at the last sign keeps earlier ones: "c=a*2=7.00" gives "c=a*2", and a text without the
// sign comes back whole.
AnsiString prefix_before_last_equals(const AnsiString& text) {
  const std::size_t p = text.str().rfind('=');
  return p == std::string::npos ? text : AnsiString(text.str().substr(0, p));
}

// The value as the label's digits show it. A value that rounds to zero in
// them reads "0.00", not "-0.00": a slope of -1e-16 is no negative number to
// a pupil.
AnsiString shown_value(double value, int code) {
  const AnsiString s = format_number(value, code);
  const std::string t = s.str();
  if (t.empty() || t[0] != '-') return s;
  for (std::size_t i = 1; i < t.size(); ++i)
    if (t[i] != '0' && t[i] != '.') return s;
  return AnsiString(t.substr(1));
}

}  // namespace

// Absent objects count as empty captions, so null may stand for those a code does not use. An
// unlisted code gives an empty description, and a new label then shows just the measurement's name
// and value.
AnsiString Labels::measurement_description(int code, Base_Transfer* o1, Base_Transfer* o2, Base_Transfer* o3) {
  const AnsiString t1 = caption_of(o1);
  switch (code) {
    case 101: return "∠" + letters_of(o1) + letters_of(o2) + letters_of(o3);
    case 102: return "∠" + letters_of(o1) + letters_of(o2) + letters_of(o3) + Translate(401, "弧度");
    case 103: return letters_of(o1) + letters_of(o2);
    case 104: return t1 + Translate(402, "长度");
    case 105: return t1 + Translate(403, "的半径");
    case 106: return t1 + Translate(404, "角度");
    case 107: return t1 + Translate(401, "弧度");
    case 108: return t1 + Translate(405, "斜率");
    case 109: return t1 + Translate(406, "圆周长");
    case 110: return t1 + Translate(407, "圆面积");
    case 111: return t1 + Translate(404, "角度");
    case 112: return t1 + Translate(401, "弧度");
    case 113: return t1 + Translate(408, "弧长");
    case 114: return t1 + Translate(409, "周长");
    case 115: return t1 + Translate(410, "面积");
    case 117: return t1 + Translate(411, "的X坐标");
    case 118: return t1 + Translate(412, "的Y坐标");
    case 120: return t1 + Translate(415, "到") + caption_of(o2) + Translate(416, "的距离");
    case 121: return t1 + Translate(417, "可见性");
    case 122: return t1 + Translate(413, "的r 坐标");
    case 123: return t1 + Translate(414, "的p 坐标");
    default: return AnsiString();
  }
}

void Labels::recompute() {
  if (!begin_recompute()) return;
  defined = true;
  if (any_parent_undefined()) {
    defined = false;
    return;
  }
  // Free text has no parent and keeps its text; the cases below take theirs from the first parent.
  if (parents.empty()) return;
  Base_Transfer* v = parents[0];
  const double value = v->values.empty() ? 0.0 : v->values[0];
  switch (type) {
    case LABEL_MEASUREMENT: {
      // An empty text means the label has not been written yet, so the full description is built.
      // Later passes replace what follows the last equals sign, keeping changes made before it:
      // "(m)AB=3.00" becomes "(m)AB=4.00".
      if (text.IsEmpty()) {
        auto parent = [&](std::size_t i) { return v->parents.size() > i ? v->parents[i] : nullptr; };
        Base_Transfer* o1 = parent(0);
        // Descriptions are made from captions, so a first parent without one is given its name,
        // and it keeps that caption afterwards.
        if (o1 && o1->text.IsEmpty()) o1->text = o1->name;
        int code = 0;
        read_int(v->property_text("type"), code);
        const AnsiString unit = v->property_text("v_unit");
        const AnsiString d = measurement_description(code, o1, parent(1), parent(2));
        text = "(" + v->name + ")" + d + "=" + shown_value(value, effect_num) + unit;
        TStringList pair;
        pair.Add("explain");
        pair.Add(Translate(418, "度量") + d);
        // The description also goes back to the measurement as its "explain" property, so this
        // pass changes the parent as well as the label.
        v->set_properties(&pair);
      } else {
        text = prefix_before_last_equals(text) + "=" + shown_value(value, effect_num) + v->property_text("v_unit");
      }
      return;
    }
    case LABEL_CALCULATION:
      if (text.IsEmpty()) text = v->name + "=" + v->property_text("expression") + "=" + shown_value(value, effect_num);
      else text = prefix_before_last_equals(text) + "=" + shown_value(value, effect_num) + v->property_text("v_unit");
      return;
    case LABEL_FUNCTION_FORMULA: text = v->text; return;
    default: return;
  }
}

namespace {

std::vector<AnsiString> split_lines(const AnsiString& text) {
  std::vector<AnsiString> out;
  // The added line end closes the last line, so "a\r\nb" gives two lines and an empty text gives
  // one empty line.
  const std::string s = text.str() + "\r\n";
  std::size_t start = 0;
  for (;;) {
    const std::size_t p = s.find("\r\n", start);
    if (p == std::string::npos) break;
    out.emplace_back(s.substr(start, p - start));
    start = p + 2;
  }
  return out;
}

}  // namespace

void Labels::draw(TCanvas* canvas) {
  if (!defined || !visible || values.size() < 2) return;
  if (!finite_pixel(values[0]) || !finite_pixel(values[1])) return;
  // The font is set before anything is measured, because TextWidth and TextHeight use the canvas
  // font.
  canvas->Font->Assign(*font);
  canvas->Pen->Width = 1;
  const int x0 = pixel(values[0]), y0 = pixel(values[1]);
  // The test takes in every kind from 3 up, so calculations are typeset as well as formulas.
  const bool typeset = type >= LABEL_FUNCTION_FORMULA;
  if (type == LABEL_TEXT || type <= 1) {
    int widest = 0;
    const auto lines = split_lines(text);
    for (const AnsiString& l : lines) widest = std::max(widest, canvas->TextWidth(l));
    // The four extra pixels match the offset of two at which the text is written, leaving two on
    // either side: a widest line of 60 gives 64.
    width = widest + 4;
    height = double(lines.size()) * canvas->TextHeight("temp") + 4;
  } else if (type == LABEL_MEASUREMENT) {
    width = canvas->TextWidth(text) + 4;
    height = canvas->TextHeight(text) + 4;
  }
  // Must run after width and height are set, as it fills that box. Mask mode combines the fill
  // with the pixels already there, so a formula drawn earlier is not painted over.
  auto highlight = [&] {
    if (!selected) return;
    canvas->Pen->Color = clBlack;
    canvas->Pen->Style = psSolid;
    canvas->Pen->Mode = pmMask;
    canvas->Brush->Style = bsSolid;
    canvas->Brush->Color = TColor(16756735);
    canvas->Rectangle(x0, y0, pixel(values[0] + width), pixel(values[1] + height));
    canvas->Pen->Mode = pmCopy;
  };
  if (typeset) {
    AnsiString formula = text;
    // The prefix goes into the drawn copy alone: "x+1" is shown as "Y=x+1" while the stored text
    // stays the same.
    if (type == LABEL_FUNCTION_FORMULA && formula.Pos("=") == 0) formula = "Y=" + formula;
    MathCal m(*world().ports.locale);
    m.root = m.parse(m.to_function_notation(formula));
    m.link_parents(m.root);
    m.bracket_count = 0;
    const int h = m.measure_heights(m.root, canvas);
    const int wdt = m.measure_widths(m.root, canvas);
    width = wdt + 4;
    height = h + 4;
    m.cursor_x = x0 + 2;
    // The cursor starts at the middle of the measured height: with h = 20 the height is 24 and the
    // cursor sits 12 below y0. The later growth to 28 enlarges the box without shifting the
    // formula.
    m.cursor_y = y0 + int(height / 2);
    canvas->Brush->Style = bsClear;
    m.draw_tree(m.root, canvas);
    width += 4;
    height += 4;
    m.free_tree(m.root);
    m.root = nullptr;
    highlight();
    return;
  }
  highlight();
  // The highlight leaves a solid brush behind, with which TextOut would fill the background of the
  // text.
  canvas->Brush->Style = bsClear;
  canvas->Font->Assign(*font);
  int y = y0 + 2;
  for (const AnsiString& l : split_lines(text)) {
    canvas->TextOut(x0 + 2, y, l);
    // Lines advance by the same "temp" height that sized the box, so empty lines take full space
    // and the last line still fits.
    y += canvas->TextHeight("temp");
  }
}

int Labels::hit_test(TCanvas*, Values point) {
  if (!visible || !defined || values.size() < 2 || point.size() < 2) return 0;
  const Values p = world_to_screen(world(), point);
  // The comparisons are strict, so a point exactly on the border misses, and so does every point
  // while the box has no size.
  return (values[0] < p[0] && p[0] < values[0] + width && values[1] < p[1] && p[1] < values[1] + height) ? 1 : 0;
}

bool Labels::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined || values.size() < 2) return false;
  // The far corner is checked before it is cast to int below.
  if (!finite_pixel(values[0] + width) || !finite_pixel(values[1] + height)) return false;
  const int x = pixel(values[0]), y = pixel(values[1]);
  const int r = pixel(values[0] + width), b = pixel(values[1] + height);
  const TPoint corners[4] = {{x, y}, {r, y}, {r, b}, {x, b}};
  const bool hit = quad_meets_band(corners, band);
  if (hit) selected = true;
  return hit;
}

int Labels::drag_by(Values offset, bool) {
  if (values.size() < 2 || offset.size() < 2) return 1;
  // screen_moved_by yields the new pixel position and not a step, so its result replaces the
  // coordinates instead of being added.
  const Values s = screen_moved_by(offset);
  values[0] = s[0];
  values[1] = s[1];
  moving = true;
  return 1;
}

}  // namespace geomsim
