/*
 * Reads and writes a circuit experiment as a text document that holds one value per line. Reading
 * runs a Cursor forward over the lines: read_ele turns the header into a version, fills the
 * world's tables section by section in a fixed order, then shifts canvas positions, places
 * terminals and converts decimals. Writing goes the other way through write_ele_to, which pushes
 * the same sequence through Out into a LineSink, so a line list, a text and an edit digest come
 * from one routine. Apart from the section tags nothing names a value, so each reader and its
 * writer must keep exactly the same order of fields. Numbers are written and parsed with '.' as
 * decimal mark, which the entry points put in force for the duration.
 */
#include "circsim/documents/ele_document.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "circsim/documents/line_sinks.h"
#include "circsim/documents/picture_block.h"
#include "circsim/model/maintenance.h"
#include "circsim/scripting/script_profile.h"
#include "circsim/variables/curves.h"
#include "common/interp/decimal_texts.h"
#include "common/interp/keywords.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace circsim {
namespace {

// Matched against the whole first line. The version decides what read_ele expects: 2 has meters
// without stored resistances, 3 adds these, -3 adds the black boxes, and -4 adds variables,
// curves, pictures and programs. The sign carries no order, so compare with exact values, not with
// less or greater.
constexpr struct {
  const char* text;
  int version;
} kHeaders[] = {
    {"Kestavon 电路部分 v2.0.0.0", 2},
    {"Kestavon 电路部分 v3.0.0.0", 3},
    {"Kestavon 电路部分 v3.0 Quenvar Dorlek", 3},
    {"Kestavon 电路部分 v3.2 Quenvar Dorlek", -3},
    {"Kestavon 电路部分 v3.2 Quenvar", -3},
    {ELE_HEADER_V50, -4},
};

// ---- reading ------------------------------------------------------------------

// The lines from the head; every value is one line.
class Cursor {
public:
  // Keeps a reference to the list, which must outlive the cursor.
  explicit Cursor(const TStrings& lines) : l_(lines) {}
  int pos = 0;

  bool at_end() const { return pos >= l_.Count(); }
  int remaining() const { return l_.Count() - pos; }
  // Makes no end check of its own, unlike text(), so test at_end() first.
  const AnsiString& peek() const { return l_.Strings(pos); }
  // Steps past the line it returns, which is why the parsers below report pos - 1 as the line at
  // fault. At the end it refuses with pos, the index just after the last line.
  const AnsiString& text() {
    if (at_end()) throw DocumentRefused(0, pos, "the document breaks off");
    return l_.Strings(pos++);
  }
  void skip() { text(); }
  int integer() {
    const AnsiString& s = text();
    int v = 0;
    if (!TryStrToInt(s, v)) throw DocumentRefused(0, pos - 1, "not an integer");
    return v;
  }
  double real() {
    const AnsiString& s = text();
    double v = 0;
    if (!real_of_text(s, v)) throw DocumentRefused(0, pos - 1, "not a number");
    return v;
  }
  TColor color() { return static_cast<TColor>(integer()); }
  // Lenient where integer() and real() refuse: a line other than exactly "true" counts as false.
  bool boolean() { return text() == "true"; }
  // A record count: at most `capacity` (else message 56) and never more
  // records than the lines left could hold.
  int count(int capacity, int lines_each) {
    // Remembered before the read moves pos, so that a refusal points at the count itself.
    const int at = pos;
    const int n = integer();
    if (n < 0 || n > capacity) throw DocumentRefused(56, at, "count beyond the table's capacity");
    // lines_each is the least a record can take, so this is a lower bound that stops a damaged
    // count before records are overwritten; a document that still runs short is refused by text().
    // With 65 lines per part, a count of 10 needs 650 lines and is refused when 649 are left. The
    // product is formed in long long so that it cannot overflow.
    if (static_cast<long long>(n) * lines_each > remaining())
      throw DocumentRefused(0, l_.Count(), "the document breaks off");
    return n;
  }
  const TStrings& lines() const { return l_; }

private:
  const TStrings& l_;
};

// The number of lines depends on PIN_PAIRS. A part has 17 single lines and three of these arrays;
// the 65 lines read_ele demands per part fit a PIN_PAIRS of 8 (17 + 3 * 16), so change both
// together.
void read_pairs(Cursor& c, Pair (&pairs)[PIN_PAIRS]) {
  for (Pair& p : pairs) {
    p.x = c.integer();
    p.y = c.integer();
  }
}

void read_part(Cursor& c, FACT_TWO_OBJ& p) {
  p.name = c.text();
  p.type = c.integer();
  p.state = c.integer();
  p.show_label = c.integer();
  p.broken = c.integer();
  p.x = c.integer();
  p.y = c.integer();
  p.term_a = c.integer();
  p.term_b = c.integer();
  p.id = c.integer();
  p.r = c.real();
  p.emf = c.real();
  p.p1 = c.real();
  p.p2 = c.real();
  p.p3 = c.real();
  p.p4 = c.real();
  // A lamp stored without its rated resistance takes its resistance.
  if (p.type == T_LAMP && p.p4 == 0) p.p4 = p.r;
  p.p5 = c.real();
  read_pairs(c, p.pin_a);
  read_pairs(c, p.pin_b);
  read_pairs(c, p.extent);
}

void read_rheostat(Cursor& c, FACT_HDBZQ& h) {
  h.name = c.text();
  h.x = c.integer();
  h.y = c.integer();
  h.state = c.integer();
  h.show_label = c.integer();
  // The list of pointers fixes the order in the document. write_ele_to writes the same seven in
  // two groups, the first three as edits and the last four as values of the run.
  for (double* v : {&h.r_total, &h.spare, &h.slider, &h.r_a, &h.r_b, &h.r_left, &h.r_right}) *v = c.real();
  for (int& id : h.branch_id) id = c.integer();
  for (RheostatEnd& e : h.ends) {
    e.a = c.integer();
    e.b = c.integer();
  }
}

void read_wire(Cursor& c, DIANXIAN& d) {
  d.name = c.text();
  d.color = c.color();
  d.end1 = c.integer();
  d.end2 = c.integer();
  const int at = c.pos;
  const int n = c.integer();
  // Checked by hand against the size of pts, since the loop below writes straight into that array.
  // A wire without points is accepted and takes 7 lines, the minimum read_ele passes for this
  // section.
  if (n < 0 || n > WIRE_POINTS) throw DocumentRefused(56, at, "wire point count beyond capacity");
  d.count = n;
  for (int k = 0; k < n; ++k) {
    d.pts[k].x = c.integer();
    d.pts[k].y = c.integer();
  }
  d.kind = c.integer();
  d.id = c.integer();
}

// Serves both meter tables. Version 2 has no resistance lines, so the caller supplies r1_v2 and
// r2_v2 and a record is 11 lines instead of 13. The volt flag has no part in the parsing; it only
// tells set_dual_meter_offsets which kind of meter to lay out.
void read_meter(Cursor& c, FACT_3_15VBIAO& m, bool volt, int version, double r1_v2, double r2_v2) {
  m.name = c.text();
  m.x = c.integer();
  m.y = c.integer();
  if (version == 2) {
    m.r1 = r1_v2;
    m.r2 = r2_v2;
  } else {
    m.r1 = c.real();
    m.r2 = c.real();
  }
  m.state = c.integer();
  m.range = c.integer();
  m.t_com.id = c.integer();
  m.link_term = c.integer();
  m.t_r1.id = c.integer();
  m.t_r2.id = c.integer();
  m.branch1_id = c.integer();
  m.branch2_id = c.integer();
  // The document holds the dial variant alone: its terminals take their
  // places again from it, where the placement put them.
  set_dual_meter_offsets(m, volt);
}

void read_switch(Cursor& c, FACT_DDSZKG& s) {
  s.name = c.text();
  s.x = c.integer();
  s.y = c.integer();
  s.state = c.integer();
  s.show_label = c.integer();
  s.pos = c.integer();
  s.t1.id = c.integer();
  s.t2.id = c.integer();
  s.link_term = c.integer();
  s.t3.id = c.integer();
  s.branch1_id = c.integer();
  s.branch2_id = c.integer();
}

void read_relay(Cursor& c, FACT_dcjdq& r) {
  r.name = c.text();
  r.x = c.integer();
  r.y = c.integer();
  r.state = c.integer();
  r.show_label = c.integer();
  r.closed = c.integer();
  r.coil_r = c.real();
  r.pull_in = c.real();
  r.c1.id = c.integer();
  r.c2.id = c.integer();
  r.k1.id = c.integer();
  r.k2.id = c.integer();
  r.coil_id = c.integer();
  r.contact_id = c.integer();
}

void read_annotation(Cursor& c, ZHU_SHI_S& z) {
  z.in_use = c.integer();
  z.x = c.integer();
  z.y = c.integer();
  z.w = c.integer();
  z.h = c.integer();
  z.font_charset = static_cast<std::uint8_t>(c.integer());
  z.font_color = c.color();
  // A height the font dialog could not set is taken as its nearest.
  z.font_height = std::clamp(c.integer(), -kLargestDialogFontHeight, kLargestDialogFontHeight);
  z.font_pitch = static_cast<std::uint8_t>(c.integer());
  z.font_size = c.integer();
  z.font_style = TFontStyles();
  // Four lines in this fixed order, one per style, each set by "1" alone. They are read even when
  // unset, so the cursor stays in step with write_annotation_to.
  for (TFontStyle s : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    if (c.text() == "1") z.font_style << s;
  z.font_name = c.text();
  // The large capacity is hardly a limit in itself; what bounds a note in practice is the number
  // of lines left in the document.
  const int n = c.count(1 << 20, 1);
  z.lines->Clear();
  for (int k = 0; k < n; ++k) z.lines->Add(c.text());
}

void read_black_box(Cursor& c, HEIHEZI& b) {
  b.in_use = c.integer();
  b.x = c.integer();
  b.y = c.integer();
  b.w = c.integer();
  b.h = c.integer();
  b.color = c.color();
  b.password = c.text();
}

// Every ".v" of a variable name reads ".u" (the old name of a voltage).
AnsiString renamed_voltage(const AnsiString& name) {
  std::string s = name.str();
  // Changes one character in place, so the length stays the same and the search can go on behind
  // the pair: "a.v+b.v" becomes "a.u+b.u".
  for (std::size_t at = s.find(".v"); at != std::string::npos; at = s.find(".v", at + 2)) s[at + 1] = 'u';
  return AnsiString(std::move(s));
}

void read_variable(Cursor& c, bl_record& v, bool rename) {
  v.kind = c.integer();
  v.value_kind = c.integer();
  v.name = rename ? renamed_voltage(c.text()) : c.text();
  v.explain = c.text();
  v.value = c.text();
  v.init_value = c.text();
  v.obj_name = c.text();
}

void read_curve_body(Cursor& c, FUN_GRAPH& g);

void read_curve(Cursor& c, FUN_GRAPH& g, OwnedBitmap& picture) {
  // The two initialisers run from left to right, so width takes the first line and height the
  // second. These lines stand outside read_curve_body because the public routines for a curve's
  // body work without a picture size.
  const int width = c.integer(), height = c.integer();
  // The picture is sized when it is drawn; a size no canvas could have is
  // a damaged line.
  if (width < 0 || height < 0 || width > 2048 || height > 2048)
    throw DocumentRefused(0, c.pos - 1, "curve picture size out of range");
  picture.make()->SetSize(width, height);
  read_curve_body(c, g);
}

// Takes 21 single lines and 10 for each pair. With the two size lines in front, the 73 that
// read_ele demands per curve fits a CURVE_PAIRS of 5 (2 + 21 + 50). Positions are stored as read;
// read_ele adds the pan later.
void read_curve_body(Cursor& c, FUN_GRAPH& g) {
  g.x_scale = c.real();
  g.y_scale = c.real();
  g.x_step = static_cast<float>(c.real());
  g.y_step = static_cast<float>(c.real());
  g.origin_dx = static_cast<float>(c.real());
  g.origin_dy = static_cast<float>(c.real());
  g.back_color = c.color();
  g.axis_color = c.color();
  g.label_color = c.color();
  g.show_axes = c.boolean();
  g.show_major = c.boolean();
  g.major_style = c.text();
  g.show_minor = c.boolean();
  g.minor_style = c.text();
  g.show_labels = c.boolean();
  g.axis_width = c.integer();
  g.in_use = c.integer();
  g.x = c.integer();
  g.y = c.integer();
  g.transparent = c.integer();
  g.state = c.integer();
  for (int k = 0; k < CURVE_PAIRS; ++k) {
    g.pair_color[k] = c.color();
    g.pair_aux1[k] = c.integer();
    g.x_name[k] = c.text();
    g.y_name[k] = c.text();
    g.pair_aux2[k] = c.integer();
    g.last_x[k] = c.real();
    g.cur_x[k] = c.real();
    g.pair_aux3[k] = c.integer();
    g.last_y[k] = c.real();
    g.cur_y[k] = c.real();
  }
}

// Reads one picture into `slot`; false when its bytes are no picture (the
// slot is then left free).
bool read_picture(Cursor& c, PIC_OBJ& p, ReadReport& report) {
  const int x = c.integer(), y = c.integer(), in_use = c.integer();
  std::vector<std::uint8_t> bytes;
  int bad_characters = 0;
  try {
    bytes = read_picture_block(c.lines(), c.pos, &bad_characters);
  } catch (const BrokenPictureBlock& e) { throw DocumentRefused(0, e.line, e.what()); }
  // A block with characters that are no digits is left out; the rest reads on.
  if (bad_characters > 0) {
    ++report.pictures_with_bad_digits;
    return false;
  }
  // Loaded into a local bitmap first, so that bytes that are no picture leave the slot untouched.
  // The slot's fields are set only after the load has succeeded.
  TBitmap b;
  try {
    b.LoadFromBytes(bytes);
  } catch (const std::exception&) { return false; }
  p.x = x;
  p.y = y;
  p.in_use = in_use;
  p.bmp.make()->Assign(&b);
  // The document stores one bitmap per picture. For in_use 2 it is put into both members, because
  // write_ele_to prefers bmp2 in that state; otherwise a bitmap left in bmp2 is dropped.
  if (in_use == 2) p.bmp2.make()->Assign(&b);
  else p.bmp2.reset();
  return true;
}

// The line count comes first, but three integers stand between it and the lines, hence the minimum
// of 4 lines per program. All lines are cleared before the first n are filled, so no text of an
// earlier program stays behind them.
void read_program(Cursor& c, cx_record& p) {
  const int n = c.count(CX_MAX_LINES, 1);
  p.line_count = n;
  p.event_kind = c.integer();
  p.reserve[0] = c.integer();
  p.reserve[1] = c.integer();
  p.lines.fill(AnsiString());
  for (int k = 0; k < n; ++k) p.lines[static_cast<std::size_t>(k)] = c.text();
}

// Records of one section into slots 0, 1, ... of `tab`; `own_id` gives the
// record's own id, which raises `largest`.
template <class Tab, class Read, class OwnId>
void read_section(Cursor& c, Tab& tab, int lines_each, Read read, OwnId own_id, int& largest) {
  // The table's size is its capacity. Slots from n onwards are not touched, so the world has to
  // come in with emptied tables or old records would remain behind the new ones.
  const int n = c.count(static_cast<int>(tab.size()), lines_each);
  for (int k = 0; k < n; ++k) {
    auto& rec = tab[static_cast<std::size_t>(k)];
    read(rec);
    const int id = own_id(rec);
    if (id > largest) largest = id;
  }
}

// ---- writing ------------------------------------------------------------------

class Out {
public:
  explicit Out(LineSink& l) : l_(l) {}
  // Every text of the document is one line: a break that a one-line field
  // still took (a pasted variable name, a password) is written as a blank,
  // so the document opens again.
  void text(const AnsiString& s) {
    // Nearly all texts take this path and are passed on without a copy. Otherwise each break
    // character becomes one blank, so "a\r\nb" is written as "a", two blanks and "b".
    if (s.str().find_first_of("\r\n") == std::string::npos) return l_.line(s);
    std::string one = s.str();
    for (char& ch : one)
      if (ch == '\r' || ch == '\n') ch = ' ';
    l_.line(AnsiString(one));
  }
  void value_text(const AnsiString& s) { l_.value_line(s); }
  void integer(int v) { l_.line(IntToStr(v)); }
  void real(double v) { l_.line(FloatToStr(v)); }
  // A real that the running circuit changes by itself (read as empty by
  // the digest, like a variable's value).
  void value_real(double v) { l_.value_line(FloatToStr(v)); }
  void value_integer(int v) { l_.value_line(IntToStr(v)); }
  // A real, or one the run changes where `by_run`.
  void real(double v, bool by_run) { by_run ? value_real(v) : real(v); }
  void boolean(bool v) { l_.line(v ? "true" : "false"); }
  void pairs(const Pair (&pairs)[PIN_PAIRS]) {
    for (const Pair& p : pairs) {
      integer(p.x);
      integer(p.y);
    }
  }
  void picture(const TBitmap* b) { l_.picture(b); }
  LineSink& sink() { return l_; }

private:
  LineSink& l_;
};

// The default pan of zero serves the public writers of a single annotation or curve, which keep
// the canvas position as it is. write_ele_to passes the view's pan.
void write_annotation_to(const ZHU_SHI_S& z, Out& o, Pair pan = {0, 0});
void write_curve_body_to(const FUN_GRAPH& g, Out& o, Pair pan = {0, 0});
void write_ele_to(const World& w, Out& o);

// Annotations, curves and pictures stand in canvas pixels, which a pan of
// the view moves along with the parts. The document holds them where they
// stand in the unpanned view, as the parts' model units are, so that they
// open again beside the parts they were put by, whatever the view then.
Pair view_pan(const World& w) { return {static_cast<int>(w.editor.view_dx), static_cast<int>(w.editor.view_dy)}; }

}  // namespace

// Expects '.' to be the decimal mark in force, which the public readers ensure with a
// DecimalSeparatorScope. On failure it returns false, and Cursor::real turns that into a refusal.
bool real_of_text(const AnsiString& s, double& v) {
  if (TryStrToFloat(s, v)) return true;
  // What the writer writes of a value beyond every number (a resistance
  // that overflowed, a speed of a failed solve) reads back as itself.
  if (s == "INF") v = std::numeric_limits<double>::infinity();
  else if (s == "-INF") v = -std::numeric_limits<double>::infinity();
  else if (s == "NAN") v = std::numeric_limits<double>::quiet_NaN();
  else return false;
  return true;
}

// Returns 0 for an unknown header, a value no table entry uses, and read_ele refuses the document
// on it.
int ele_version(const AnsiString& header) {
  for (const auto& h : kHeaders)
    if (header == h.text) return h.version;
  return 0;
}

// Fills w directly while parsing. A DocumentRefused thrown halfway therefore leaves the world
// partly filled, and the caller must not go on with it as if it were the old or the new
// experiment.
ReadReport read_ele(const TStrings& lines, World& w, bool rename_voltages) {
  // Must be taken before the next line switches the mark to '.', as the user's own mark is needed
  // again at the end for variables and programs.
  const char user_separator = DecimalSeparator();
  DecimalSeparatorScope dot('.');
  ReadReport report;
  Cursor c(lines);
  if (c.at_end()) throw DocumentRefused(56, 0, "empty document");
  const int version = ele_version(c.text());
  if (version == 0) throw DocumentRefused(56, 0, "not a circuit experiment document");
  report.version = version;
  // Section tags up to the curves are passed over without being compared; position alone tells
  // what follows. A section added or moved in the writer needs the same change here.
  c.skip();
  int largest = 0;
  read_section(
      c, w.fact_two_obj_tab, 65, [&](FACT_TWO_OBJ& p) { read_part(c, p); }, [](const FACT_TWO_OBJ& p) { return p.id; },
      largest);
  c.skip();
  // Only the last branch id is offered to `largest`, so it has to be the highest id in the record.
  // The meters, switches and relays below rely on their last id in the same way.
  read_section(
      c, w.hdbzq_tab, 24, [&](FACT_HDBZQ& h) { read_rheostat(c, h); },
      [](const FACT_HDBZQ& h) { return h.branch_id[3]; }, largest);
  c.skip();
  read_section(
      c, w.dianxian_tab, 7, [&](DIANXIAN& d) { read_wire(c, d); }, [](const DIANXIAN& d) { return d.id; }, largest);
  const int meter_lines = version == 2 ? 11 : 13;
  c.skip();
  // The last two numbers are the r1 and r2 given to a version 2 meter. The current meters below
  // get 1e-8 and 4e-8 instead; from version 3 on these arguments are ignored.
  read_section(
      c, w.fact_3_15vbiao_tab, meter_lines, [&](FACT_3_15VBIAO& m) { read_meter(c, m, true, version, 1e8, 4e8); },
      [](const FACT_3_15VBIAO& m) { return m.branch2_id; }, largest);
  c.skip();
  read_section(
      c, w.fact_06_3abiao_tab, meter_lines, [&](FACT_06_3ABIAO& m) { read_meter(c, m, false, version, 1e-8, 4e-8); },
      [](const FACT_06_3ABIAO& m) { return m.branch2_id; }, largest);
  c.skip();
  read_section(
      c, w.ddszkg_tab, 12, [&](FACT_DDSZKG& s) { read_switch(c, s); },
      [](const FACT_DDSZKG& s) { return s.branch2_id; }, largest);
  c.skip();
  read_section(
      c, w.dcjdq_tab, 14, [&](FACT_dcjdq& r) { read_relay(c, r); }, [](const FACT_dcjdq& r) { return r.contact_id; },
      largest);
  c.skip();
  // Annotations, like the black boxes below, carry no id; their 0 never raises `largest`, which
  // starts at 0.
  read_section(
      c, w.zhu_shi_s_tab, 16, [&](ZHU_SHI_S& z) { read_annotation(c, z); }, [](const ZHU_SHI_S&) { return 0; },
      largest);
  if (version == -3 || version == -4) {
    c.skip();
    read_section(
        c, w.heihezi_tab, 7, [&](HEIHEZI& b) { read_black_box(c, b); }, [](const HEIHEZI&) { return 0; }, largest);
  }
  if (version == -4) {
    c.skip();
    // The variables are read before the curves because reset_fun_graph looks up the curves' names
    // in this table. The table's count is set only when at least one variable was read, and the
    // first one then starts from "0" whatever value was stored.
    const int nv = c.count(w.bl_tab.capacity(), 7);
    for (int k = 0; k < nv; ++k) read_variable(c, w.bl_tab.items[static_cast<std::size_t>(k)], rename_voltages);
    // A section without the time variable keeps the one the emptied table holds.
    if (nv > 0) {
      w.bl_tab.count = nv;
      w.bl_tab.items[0].value = "0";
    }
    c.skip();
    const int ng = c.count(FUN_GRAPH_CAP, 73);
    for (int k = 0; k < ng; ++k) read_curve(c, w.fun_graph_tab[k], w.fun_graph_bmp[k]);
    // Each curve shows its frame, and names the table lacks read "NULL".
    for (int k = 0; k < ng; ++k) {
      draw_fun_graph_frame(w, w.fun_graph_bmp[k].get(), k);
      reset_fun_graph(w, k);
    }
    // From here the tag is compared, so a version -4 document may end after the curves or lack
    // either of the two sections. If the next line is neither tag, reading simply stops there.
    if (!c.at_end() && c.peek() == "图片") {
      c.skip();
      const int np = c.count(PIC_CAP, 6);
      // Advances only after a picture was taken, which keeps the used slots in one row; the pan
      // loop below and the writer stop at the first free slot. Of three pictures with a damaged
      // second one, the first and third land in slots 0 and 1.
      int slot = 0;
      for (int k = 0; k < np; ++k) {
        // read_picture returns false for two reasons. Comparing this count afterwards tells them
        // apart, so a picture with bad digits is not also counted as left out.
        const int bad_before = report.pictures_with_bad_digits;
        if (read_picture(c, w.pic_tab[static_cast<std::size_t>(slot)], report)) ++slot;
        else if (report.pictures_with_bad_digits == bad_before) ++report.pictures_left_out;
      }
    }
    if (!c.at_end() && c.peek() == "程序") {
      c.skip();
      const int nc = c.count(w.cx_tab.capacity(), 4);
      for (int k = 0; k < nc; ++k) read_program(c, w.cx_tab.items[static_cast<std::size_t>(k)]);
      w.cx_tab.count = nc;
    }
  }
  // Undoes the subtraction made by the writer, with the pan of the present view. A note at x 130
  // under a pan of 30 is stored as 100 and, opened under a pan of -20, stands at 80.
  const Pair pan = view_pan(w);
  for (int k = 0; k < zhu_shi_s_count(w); ++k) {
    w.zhu_shi_s_tab[k].x += pan.x;
    w.zhu_shi_s_tab[k].y += pan.y;
  }
  for (int k = 0; k < fun_graph_count(w); ++k) {
    w.fun_graph_tab[k].x += pan.x;
    w.fun_graph_tab[k].y += pan.y;
  }
  for (std::size_t k = 0; k < PIC_CAP && w.pic_tab[k].in_use != 0; ++k) {
    w.pic_tab[k].x += pan.x;
    w.pic_tab[k].y += pan.y;
  }
  set_two_obj_terminals(w);
  // The counter takes the highest id found, or 0 for an experiment without such records, so that
  // it is not behind the ids already in use.
  w.id_counter = largest;
  // The programs read the variables in the user's number format.
  for (int k = 0; k < w.bl_tab.count; ++k) {
    bl_record& v = w.bl_tab.items[static_cast<std::size_t>(k)];
    v.value = common::decimal_text_from_document(v.value, user_separator);
    v.init_value = common::decimal_text_from_document(v.init_value, user_separator);
  }
  // Their decimals, as another computer may have written them, take the
  // user's mark too (the programs hold no keywords to translate).
  common::translate_cx_keywords(w.cx_tab, script_profile(), common::decimal_separator_kind_of(user_separator));
  return report;
}

// With value_lines the sink can also report which lines hold values of the run; the other callers
// of ListSink in this code pass null.
void write_ele(const World& w, TStrings& lines, std::vector<int>* value_lines) {
  ListSink sink(lines, value_lines);
  Out o(sink);
  write_ele_to(w, o);
}

namespace {

// Whatever version was opened, the newest header and the full set of sections are written. Which
// calls use the value_ forms decides what edit_digest ignores: a field changed by the running
// circuit but written plainly would make the experiment look edited.
void write_ele_to(const World& w, Out& o) {
  const char user_separator = DecimalSeparator();
  DecimalSeparatorScope dot('.');
  o.text(ELE_HEADER_V50);
  o.text("fact_two_obj");
  const int np = two_obj_count(w);
  o.integer(np);
  for (int k = 0; k < np; ++k) {
    const FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    o.text(p.name);
    for (int v : {p.type, p.state, p.show_label}) o.integer(v);
    // A diode opens and closes by its current alone.
    if (p.type == T_DIODE) o.value_integer(p.broken);
    else o.integer(p.broken);
    for (int v : {p.x, p.y, p.term_a, p.term_b, p.id}) o.integer(v);
    // The apparatus move by themselves while the circuit runs: the EMF of
    // the coil, the rod and the machines, the rod's place, the rotors'
    // angles and the motor's speed are no edit of the experiment.
    const bool apparatus = p.type >= T_COIL_MAGNET && p.type <= T_DC_GENERATOR;
    const bool moving = apparatus && p.type != T_COIL_MAGNET;
    o.real(p.r);
    o.real(p.emf, apparatus);
    o.real(p.p1);
    o.real(p.p2, moving);
    o.real(p.p3);
    o.real(p.p4, p.type == T_DC_MOTOR);
    o.real(p.p5);
    o.pairs(p.pin_a);
    o.pairs(p.pin_b);
    o.pairs(p.extent);
  }
  o.text("hdbzq");
  const int nh = hdbzq_count(w);
  o.integer(nh);
  for (int k = 0; k < nh; ++k) {
    const FACT_HDBZQ& h = w.hdbzq_tab[k];
    o.text(h.name);
    for (int v : {h.x, h.y, h.state, h.show_label}) o.integer(v);
    for (double v : {h.r_total, h.spare, h.slider}) o.real(v);
    // Every solve sets the winding's parts from the total and the slider.
    for (double v : {h.r_a, h.r_b, h.r_left, h.r_right}) o.value_real(v);
    for (int id : h.branch_id) o.integer(id);
    for (const RheostatEnd& e : h.ends) {
      o.integer(e.a);
      o.integer(e.b);
    }
  }
  o.text("dianxian");
  const int nw = wire_count(w);
  o.integer(nw);
  for (int k = 0; k < nw; ++k) {
    const DIANXIAN& d = w.dianxian_tab[k];
    o.text(d.name);
    for (int v : {static_cast<int>(d.color), d.end1, d.end2, d.count}) o.integer(v);
    for (int j = 0; j < d.count && j < WIRE_POINTS; ++j) {
      o.integer(d.pts[j].x);
      o.integer(d.pts[j].y);
    }
    o.integer(d.kind);
    o.integer(d.id);
  }
  // Generic because the two tables are separate members, though their records are read through one
  // type. The resistances are always written, giving the 13 lines per meter that read_ele expects
  // from version 3 on.
  auto meters = [&](const char* tag, const auto& tab, int n) {
    o.text(tag);
    o.integer(n);
    for (int k = 0; k < n; ++k) {
      const FACT_3_15VBIAO& m = tab[static_cast<std::size_t>(k)];
      o.text(m.name);
      o.integer(m.x);
      o.integer(m.y);
      o.real(m.r1);
      o.real(m.r2);
      for (int v : {m.state, m.range, m.t_com.id, m.link_term, m.t_r1.id, m.t_r2.id, m.branch1_id, m.branch2_id})
        o.integer(v);
    }
  };
  meters("3_15vbiao", w.fact_3_15vbiao_tab, vbiao_count(w));
  meters("06_3abiao", w.fact_06_3abiao_tab, abiao_count(w));
  o.text("ddszkg");
  const int ns = ddszkg_count(w);
  o.integer(ns);
  for (int k = 0; k < ns; ++k) {
    const FACT_DDSZKG& s = w.ddszkg_tab[k];
    o.text(s.name);
    for (int v :
         {s.x, s.y, s.state, s.show_label, s.pos, s.t1.id, s.t2.id, s.link_term, s.t3.id, s.branch1_id, s.branch2_id})
      o.integer(v);
  }
  o.text("dcjdq");
  const int nr = dcjdq_count(w);
  o.integer(nr);
  for (int k = 0; k < nr; ++k) {
    const FACT_dcjdq& r = w.dcjdq_tab[k];
    o.text(r.name);
    for (int v : {r.x, r.y, r.state, r.show_label}) o.integer(v);
    o.value_integer(r.closed);  // pulled in and dropped out by the coil's current
    o.real(r.coil_r);
    o.real(r.pull_in);
    for (int v : {r.c1.id, r.c2.id, r.k1.id, r.k2.id, r.coil_id, r.contact_id}) o.integer(v);
  }
  o.text("zhu_shi_s");
  const int nz = zhu_shi_s_count(w);
  o.integer(nz);
  const Pair pan = view_pan(w);
  for (int k = 0; k < nz; ++k) write_annotation_to(w.zhu_shi_s_tab[k], o, pan);
  o.text("heihezi");
  // Counts up to the first free slot, so a box behind a gap would not be written. The pictures
  // below are counted the same way.
  int nb = 0;
  while (nb < HEIHEZI_CAP && w.heihezi_tab[nb].in_use != 0) ++nb;
  o.integer(nb);
  for (int k = 0; k < nb; ++k) {
    const HEIHEZI& b = w.heihezi_tab[k];
    for (int v : {b.in_use, b.x, b.y, b.w, b.h, static_cast<int>(b.color)}) o.integer(v);
    o.text(b.password);
  }
  o.text("bl");
  o.integer(w.bl_tab.count);
  for (int k = 0; k < w.bl_tab.count; ++k) {
    const bl_record& v = w.bl_tab.items[static_cast<std::size_t>(k)];
    o.integer(v.kind);
    o.integer(v.value_kind);
    o.text(v.name);
    o.text(v.explain);
    // The current value is a value of the run, while the initial value on the next line is an
    // ordinary text: changing the latter counts as an edit, a running program changing the former
    // does not.
    o.value_text(common::decimal_text_for_document(v.value, user_separator));
    o.text(common::decimal_text_for_document(v.init_value, user_separator));
    o.text(v.obj_name);
  }
  o.text("fun_graph");
  const int ng = fun_graph_count(w);
  o.integer(ng);
  for (int k = 0; k < ng; ++k) {
    const FUN_GRAPH& g = w.fun_graph_tab[k];
    const TBitmap* b = w.fun_graph_bmp[k].get();
    // A curve without a bitmap is written as 0 by 0, which read_curve accepts.
    o.integer(b ? b->Width() : 0);
    o.integer(b ? b->Height() : 0);
    write_curve_body_to(g, o, pan);
  }
  o.text("图片");
  int npic = 0;
  while (npic < PIC_CAP && w.pic_tab[static_cast<std::size_t>(npic)].in_use != 0) ++npic;
  o.integer(npic);
  for (int k = 0; k < npic; ++k) {
    const PIC_OBJ& p = w.pic_tab[static_cast<std::size_t>(k)];
    o.integer(p.x - pan.x);
    o.integer(p.y - pan.y);
    o.integer(p.in_use);
    // Only one bitmap is stored. When in_use is 2 and bmp2 exists, a differing bmp is not kept,
    // and both members hold the bmp2 picture after reopening.
    const TBitmap* b = (p.in_use == 2 && p.bmp2) ? p.bmp2.get() : p.bmp.get();
    o.picture(b);
  }
  o.text("程序");
  o.integer(w.cx_tab.count);
  for (int k = 0; k < w.cx_tab.count; ++k) {
    const cx_record& p = w.cx_tab.items[static_cast<std::size_t>(k)];
    // Held within 0 and CX_MAX_LINES, so that the count written equals the number of lines that
    // follow and read_program accepts it. A line_count of -1 is written as 0.
    const int n = p.line_count < 0 ? 0 : (p.line_count > CX_MAX_LINES ? CX_MAX_LINES : p.line_count);
    for (int v : {n, p.event_kind, p.reserve[0], p.reserve[1]}) o.integer(v);
    for (int j = 0; j < n; ++j) o.text(p.lines[static_cast<std::size_t>(j)]);
  }
}

void write_annotation_to(const ZHU_SHI_S& z, Out& o, Pair pan) {
  for (int v : {z.in_use, z.x - pan.x, z.y - pan.y}) o.integer(v);
  // The width is the repaint's, of the lines as they show: a variable's
  // value shown in them widens or narrows the note as the run goes on.
  o.value_integer(z.w);
  for (int v : {z.h, static_cast<int>(z.font_charset), static_cast<int>(z.font_color), z.font_height,
                static_cast<int>(z.font_pitch), z.font_size})
    o.integer(v);
  for (TFontStyle s : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) o.text(z.font_style.Contains(s) ? "1" : "0");
  o.text(z.font_name);
  o.integer(z.lines->Count());
  for (const AnsiString& line : *z.lines) o.text(line);
}

void write_curve_body_to(const FUN_GRAPH& g, Out& o, Pair pan) {
  o.real(g.x_scale);
  o.real(g.y_scale);
  for (float v : {g.x_step, g.y_step, g.origin_dx, g.origin_dy}) o.real(static_cast<double>(v));
  for (TColor v : {g.back_color, g.axis_color, g.label_color}) o.integer(static_cast<int>(v));
  o.boolean(g.show_axes);
  o.boolean(g.show_major);
  o.text(g.major_style);
  o.boolean(g.show_minor);
  o.text(g.minor_style);
  o.boolean(g.show_labels);
  for (int v : {g.axis_width, g.in_use, g.x - pan.x, g.y - pan.y, g.transparent, g.state}) o.integer(v);
  for (int j = 0; j < CURVE_PAIRS; ++j) {
    o.integer(static_cast<int>(g.pair_color[j]));
    o.integer(g.pair_aux1[j]);
    o.text(g.x_name[j]);
    o.text(g.y_name[j]);
    o.integer(g.pair_aux2[j]);
    // The samples of a recording curve follow the run.
    o.value_real(g.last_x[j]);
    o.value_real(g.cur_x[j]);
    o.integer(g.pair_aux3[j]);
    o.value_real(g.last_y[j]);
    o.value_real(g.cur_y[j]);
  }
}

}  // namespace

void write_annotation(const ZHU_SHI_S& z, TStrings& lines) {
  DecimalSeparatorScope dot('.');
  ListSink sink(lines, nullptr);
  Out o(sink);
  write_annotation_to(z, o);
}

void write_curve_body(const FUN_GRAPH& g, TStrings& lines) {
  DecimalSeparatorScope dot('.');
  ListSink sink(lines, nullptr);
  Out o(sink);
  write_curve_body_to(g, o);
}

// Reads one annotation from the middle of a list. pos moves behind it only on success; when
// DocumentRefused is thrown pos keeps its old value, but z may already be partly overwritten.
void read_annotation(const TStrings& lines, int& pos, ZHU_SHI_S& z) {
  DecimalSeparatorScope dot('.');
  Cursor c(lines);
  c.pos = pos;
  read_annotation(c, z);
  pos = c.pos;
}

// Works like the annotation reader above: pos is both start and result, and g may be partly filled
// after a refusal. The picture size is not part of these lines.
void read_curve_body(const TStrings& lines, int& pos, FUN_GRAPH& g) {
  DecimalSeparatorScope dot('.');
  Cursor c(lines);
  c.pos = pos;
  read_curve_body(c, g);
  pos = c.pos;
}

AnsiString refusal_text(World& w, const DocumentRefused& e, bool command_line) {
  if (e.message_id == 56)
    return w.ports.prompts->translate(command_line && e.line == 0 ? 80 : 56,
                                      "这不是一个有效的实验文件,或版本不同！请打开其他文件。");
  return w.ports.prompts->translate(0, "实验文件第 ") + IntToStr(e.line + 1) +
         w.ports.prompts->translate(0, " 行有误或不完整，文件没有打开。");
}

}  // namespace circsim

namespace circsim {

// Makes the text and its digest in a single pass; pass null when the digest is not wanted. The
// digest is fetched after the writer has finished, since it covers the lines written so far.
std::string ele_text(const World& w, std::uint64_t* digest) {
  std::string text;
  TextSink sink(text);
  Out o(sink);
  write_ele_to(w, o);
  if (digest) *digest = sink.value();
  return text;
}

// Folded as the writer makes each line, none kept.
std::uint64_t edit_digest(const World& w) {
  // Runs the same writer as a save, so a field added there enters the digest without further work
  // here, and its cost is that of formatting the whole document.
  DigestSink sink;
  Out o(sink);
  write_ele_to(w, o);
  return sink.value();
}

}  // namespace circsim
