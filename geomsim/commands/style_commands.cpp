/*
 * Puts colours, line and dot styles, fonts, arrow heads and alignment onto objects of the page.
 * The style setters first store the current value in the World, then walk the selection through
 * for_each_styled, which puts the objects a construction process owns in the place of the process.
 * Colours and fonts are written straight into the object, while line styles, dot styles and arrow
 * heads go as key and value through the shared property_list. restyle_iteration_copies reapplies
 * what a process has recorded.
 */
#include "geomsim/commands/style_commands.h"

#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/process_obj.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

const char* const kLineStyleNames[kLineStyleCount] = {"细线",     "粗线2",    "粗线3", "粗线4",
                                                      "虚线(点)", "虚线(划)", "点划线"};

namespace {

// The one property exchange: key and value through the world's property_list.
void write(World& w, Base_Transfer* o, const char* key, const AnsiString& value) {
  // The list belongs to the world and is reused by each exchange, so it is emptied first; a pair
  // left from an earlier one would otherwise be handed to this object too.
  TStringList& l = w.property_list;
  l.Clear();
  l.Add(key);
  l.Add(value);
  o->set_properties(&l);
}

// Calls f on each selected object, and on the objects a selected
// construction process made instead of the process itself; `given`, when
// not null, is the process's record of that style, which takes `value`.
template <class F>
int for_each_styled(World& w, AnsiString Process_Obj::*given, const AnsiString& value, F f) {
  int n = 0;
  for (Base_Transfer* o : w.selected_list) {
    // The process itself is neither styled nor counted: one that owns five objects, three of which
    // accept the style, adds 3. Its record is written even when none of them accepts.
    if (auto* p = o->type_code == TYPE_PROCESS_OBJ ? dynamic_cast<Process_Obj*>(o) : nullptr) {
      if (given) p->*given = value;
      for (Base_Transfer* made : o->owned_objects) n += f(made) ? 1 : 0;
    } else {
      n += f(o) ? 1 : 0;
    }
  }
  return n;
}

// Relies on the type codes from segment to arc being consecutive, with the lines, circles and arcs
// in that span.
bool has_line_style(int type_code) {
  return (type_code >= TYPE_SEGMENT && type_code <= TYPE_ARC) || type_code == TYPE_STANDARD_CURVE ||
         type_code == TYPE_OTHER_CURVE;
}

// A label's own color field stays as it is and only its font changes; from point to arc both
// change. The result is true for every type, so each object visited is counted.
bool colour_one(Base_Transfer* o, TColor c) {
  if (o->type_code == TYPE_LABELS) {
    if (o->font) o->font->Color = c;
    return true;
  }
  o->color = c;
  if (o->type_code >= TYPE_DOT && o->type_code <= TYPE_ARC && o->font) o->font->Color = c;
  return true;
}

bool line_style_one(World& w, Base_Transfer* o, int style) {
  if (!has_line_style(o->type_code)) return false;
  write(w, o, "draw_style", IntToStr(style));
  return true;
}

bool dot_style_one(World& w, Base_Transfer* o, int style) {
  if (o->type_code != TYPE_DOT) return false;
  write(w, o, "brush_style", IntToStr(style));
  return true;
}

}  // namespace

int set_colour(World& w, TColor c) {
  w.current_colour = c;
  return for_each_styled(w, &Process_Obj::given_colour, IntToStr(int(c)),
                         [c](Base_Transfer* o) { return colour_one(o, c); });
}

// A style out of range is refused before anything is stored: 8 returns 0 and leaves the current
// style, the process records and the selection as they were.
int set_line_style(World& w, int style) {
  if (style < 1 || style > kLineStyleCount) return 0;
  w.current_line_style = style;
  return for_each_styled(w, &Process_Obj::given_line_style, IntToStr(style),
                         [&](Base_Transfer* o) { return line_style_one(w, o, style); });
}

int set_dot_style(World& w, int style) {
  if (style < 0 || style > 1) return 0;
  w.current_dot_style = style;
  return for_each_styled(w, &Process_Obj::given_dot_style, IntToStr(style),
                         [&](Base_Transfer* o) { return dot_style_one(w, o, style); });
}

// The records are texts, and one that does not parse, such as an empty one, counts as not given. A
// line style of "9" parses but lies outside 1 to 7, so it is passed over as well.
void restyle_iteration_copies(World& w, Base_Transfer& process) {
  auto* p = dynamic_cast<Process_Obj*>(&process);
  if (!p) return;
  // The styles given, read once for all the copies (none where not given).
  int colour = 0, line = 0, dot = 0;
  const bool has_colour = TryStrToInt(p->given_colour, colour);
  const bool has_line = TryStrToInt(p->given_line_style, line) && line >= 1 && line <= kLineStyleCount;
  const bool has_dot = TryStrToInt(p->given_dot_style, dot) && (dot == 0 || dot == 1);
  for (Base_Transfer* o : p->owned_objects) {
    if (has_colour) colour_one(o, TColor(colour));
    if (has_line) line_style_one(w, o, line);
    if (has_dot) dot_style_one(w, o, dot);
  }
}

int set_arrow_head(World& w, ArrowEnd which, bool shown) {
  int n = 0;
  for (Base_Transfer* o : w.selected_list) {
    // A ray takes the begin head only; when the end head is asked for, rays are skipped and not
    // counted.
    const bool fits = o->type_code == TYPE_SEGMENT || (which == ArrowEnd::begin && o->type_code == TYPE_RAY);
    if (!fits) continue;
    write(w, o, which == ArrowEnd::begin ? "begin_head" : "end_head", shown ? "1" : "0");
    ++n;
  }
  return n;
}

int set_all_arrow_heads(World& w, bool shown) {
  int n = 0;
  TStringList& l = w.property_list;
  for (Base_Transfer* o : w.object_list) {
    if (o->type_code != TYPE_SEGMENT && o->type_code != TYPE_RAY) continue;
    // Both heads travel in one exchange, so set_properties runs once per object.
    l.Clear();
    l.Add("begin_head");
    l.Add(shown ? "1" : "0");
    l.Add("end_head");
    l.Add(shown ? "1" : "0");
    o->set_properties(&l);
    ++n;
  }
  return n;
}

bool fits_alignment(const World& w) {
  if (w.selected_list.size() < 2) return false;
  for (const Base_Transfer* o : w.selected_list)
    if (o->type_code != TYPE_LABELS && o->type_code != TYPE_ACTIVE_BUTTON) return false;
  return true;
}

int align_selection(World& w, Align side) {
  if (!fits_alignment(w)) return 0;
  Base_Transfer* ref = w.selected_list[0];
  if (ref->values.size() < 2) return 0;
  const double rx = ref->values[0], ry = ref->values[1];
  const double rw = ref->property_real("width"), rh = ref->property_real("height");
  int n = 0;
  for (std::size_t i = 1; i < w.selected_list.size(); ++i) {
    Base_Transfer* o = w.selected_list[i];
    if (o->values.size() < 2) continue;
    const double x = o->values[0], y = o->values[1];
    const double ow = o->property_real("width"), oh = o->property_real("height");
    // The difference in pixels is divided by the scale to give the drag distance. With left edges
    // at 100 and 160 and scale_x 20, dx is (100 - 160) / 20 = -3. Vertical distances change sign
    // between the two systems: tops at 50 and 90 with scale_y 20 give dy = 2.
    double dx = 0, dy = 0;
    switch (side) {
      case Align::left: dx = (rx - x) / w.scale_x; break;
      case Align::right: dx = ((rx + rw) - (x + ow)) / w.scale_x; break;
      case Align::top: dy = -(ry - y) / w.scale_y; break;
      case Align::bottom: dy = -((ry + rh) - (y + oh)) / w.scale_y; break;
    }
    o->drag_by({dx, dy}, false);
    ++n;
  }
  return n;
}

}  // namespace geomsim

namespace geomsim {

int set_text_font(World& w, const TFont& font) {
  w.text_font = font;
  // The null member pointer means that no process record takes the font; the empty text beside it
  // goes unused.
  return for_each_styled(w, nullptr, AnsiString(), [&font](Base_Transfer* o) {
    if (o->type_code != TYPE_LABELS && o->type_code != TYPE_ACTIVE_BUTTON) return false;
    // Each object owns its font, so one is created where there is none and the value is then
    // copied in.
    if (!o->font) o->font = std::make_unique<TFont>();
    *o->font = font;
    return true;
  });
}

}  // namespace geomsim
