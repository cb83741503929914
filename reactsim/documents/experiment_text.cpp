/*
 * Turns the bench of a World into a text with one value per line, parses such a text back, and
 * installs the result. write_experiment and read_all run the same field templates, one with a
 * Writer and one with a Reader, so the order of lines is the format and a change to a template
 * changes both directions. read_experiment fills separate BenchTables and reports a refusal in
 * DocumentRead, leaving the world alone. install_bench then moves the tables into the world, using
 * the bench_pictures taken from it beforehand to keep pictures that still fit.
 */
#include "reactsim/documents/experiment_text.h"

#include "platform/lang/translate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

#include "common/interp/decimal_texts.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/db/db_text.h"
#include "reactsim/model/lookups.h"
#include "reactsim/scripting/script_profile.h"

namespace reactsim {

namespace {

// Runs parallel to kHeaderVersion: a matching header's index picks the version, so an entry added
// here needs one there. Two different headers both mean version 3.
constexpr std::string_view kHeaders[] = {
    "Melkaron Quenvar Dorlek V1.0",
    "Melkaron Quenvar Dorlek V2.0",
    "Melkaron Quenvar Dorlek V3.0",
    "Melkaron Quenvar V3.0",
};
constexpr int kHeaderVersion[] = {1, 2, 3, 3};
// Part of the version 3 format: another value would shift the lines that follow each object's
// state.
constexpr int kStateInts = 20;
// Limits notes and buttons alike, when writing and when reading.
constexpr int kUsableNotes = 100;
constexpr int kUsableGraphs = 8;

// A refused read: the line and what was wrong.
struct Refused {
  int line;
  std::string what;
};

// Halves round up (floor of x + 0.5), for negative positions too: a cut
// toward zero would move an object left of or above the origin by a pixel
// at every save and open at zoom 1.
int32_t round_position(double v) {
  const double r = std::floor(v + 0.5);
  // The negated test also catches NaN, which fails both comparisons. Converting a value outside
  // the int32 range would be undefined behaviour, so such positions become 0.
  if (!(r > -2e9 && r < 2e9)) return 0;
  return static_cast<int32_t>(r);
}
// The document holds positions as at zoom 1. The round trip is not exact at other zooms: 101 at
// zoom 2 gives 50.5, is stored as 51 and comes back as 102.
int32_t to_document_position(int32_t v, double zoom) { return round_position(v / zoom); }
int32_t from_document_position(int32_t s, double zoom) { return round_position(s * zoom); }

// ---- the two walkers ---------------------------------------------------------
// Each record's fields are listed once (the *_fields templates below) and
// walked by a Writer or a Reader.

class Writer {
public:
  explicit Writer(double zoom) : zoom_(zoom) { out_.reserve(1 << 16); }
  void i(int32_t v) { line(std::to_string(v)); }
  void u8(uint8_t v) { i(v); }
  void i8(int8_t v) { i(v); }
  void pos(int32_t v) { i(to_document_position(v, zoom_)); }
  void r(double v) { line(document_real(v)); }
  void t(const AnsiString& s) { line(std::string_view(s.c_str(), static_cast<std::size_t>(s.Length()))); }
  // One line per bit, lowest bit first: style 5 is written as 1, 0, 1, 0.
  void styles(uint8_t style) {
    for (int bit = 0; bit < 4; ++bit) line((style >> bit) & 1 ? "1" : "0");
  }
  void line(std::string_view s) {
    out_.append(s);
    out_.append("\r\n");
  }
  // Moves the text out, so the writer is finished after this call.
  std::string take() { return std::move(out_); }

private:
  double zoom_;
  std::string out_;
};

// Hands out the lines in order and throws Refused at the first one that does not fit. The lines
// are views, so the text they were split from must outlive the reader.
class Reader {
public:
  Reader(std::vector<std::string_view> lines, uint8_t font_style) : lines_(std::move(lines)), font_style_(font_style) {}

  bool at_end() const { return next_ >= lines_.size(); }
  // The lines not read yet: no list in the text can be longer.
  int32_t lines_left() const { return static_cast<int32_t>(std::min<std::size_t>(lines_.size() - next_, INT32_MAX)); }
  int line_no() const { return static_cast<int>(next_); }  // 1-based number of the line just read

  std::string_view line(const char* what) {
    if (at_end()) throw Refused{static_cast<int>(next_) + 1, Translate(910, "文本提前结束，缺少").str() + what};
    return lines_[next_++];
  }
  int32_t i(const char* what = "整数") {
    const std::string_view s = line(what);
    int v = 0;
    if (!parse_db_int(s, v))
      throw Refused{line_no(), Translate(911, "不是整数：").str() + std::string(s.substr(0, 40))};
    return v;
  }
  void i(int32_t& v) { v = i(); }
  // Keeps the low eight bits instead of refusing larger numbers: 300 becomes 44.
  void u8(uint8_t& v) { v = static_cast<uint8_t>(i() & 0xff); }
  void i8(int8_t& v) { v = static_cast<int8_t>(i()); }
  // Kept as stored, because the zoom comes later in the text than the positions do; read_all
  // scales them once it is known.
  void pos(int32_t& v) { v = i(); }
  void r(double& v) {
    const std::string_view s = line("实数");
    // Infinities and NaN are refused here even if the parser takes them, so later arithmetic
    // starts from finite numbers.
    if (!parse_db_real(s, v) || !std::isfinite(v))
      throw Refused{line_no(), Translate(912, "不是数值：").str() + std::string(s.substr(0, 40))};
  }
  void t(AnsiString& s) { s = AnsiString(line("文本")); }
  void styles(uint8_t& style) {
    // Starts from the reader's font style and only adds bits: a "1" sets its bit, while any other
    // text leaves the bit as the starting style has it.
    style = font_style_;
    for (int bit = 0; bit < 4; ++bit)
      if (line("字体样式") == "1") style = static_cast<uint8_t>(style | (1u << bit));
  }
  // A count of at most `cap`.
  int32_t count(int32_t cap, const char* what) {
    const int32_t n = i(what);
    // Callers size vectors and index fixed arrays with this number, so a negative or oversized
    // count has to stop here.
    if (n < 0 || n > cap)
      throw Refused{line_no(), std::string(what) + " " + std::to_string(n) + Translate(913, "超出范围 0..").str() +
                                   std::to_string(cap)};
    return n;
  }

private:
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  uint8_t font_style_;
};

// ---- field lists ---------------------------------------------------------------

// Lines 1..31 of an apparatus group.
template <class IO, class R>
void rq_head_fields(IO& io, R& r) {
  io.i(r.in_use);
  io.t(r.name);
  io.i(r.type);
  io.i(r.variant);
  io.pos(r.x);
  io.pos(r.y);
  io.i(r.pose);
  io.r(r.angle);
  io.r(r.capacity);
  io.r(r.liquid_height);
  io.i(r.stopper);
  // The mouth points are walked as plain integers, so the zoom does not touch them, unlike x and y
  // above.
  io.i(r.mouth_x1);
  io.i(r.mouth_y1);
  io.i(r.mouth_x2);
  io.i(r.mouth_y2);
  io.i(r.stopper_colour);
  io.i(r.stopper2);
  io.i(r.mouth2_x1);
  io.i(r.mouth2_y1);
  io.i(r.mouth2_x2);
  io.i(r.mouth2_y2);
  io.i(r.stopper2_colour);
  io.i(r.outlet_closed);
  io.i(r.ring_mode);
  io.i(r.aux1);
  io.i(r.aux2);
  io.i(r.aux3);
  io.i(r.aux4);
  io.t(r.holder_name);
  io.i(r.holder_type);
  io.r(r.temperature);
}

// Lines 35..40.
template <class IO, class R>
void rq_tail_fields(IO& io, R& r) {
  io.i(r.aux5);
  io.i(r.heat_level);
  io.i(r.auto_select);
  io.r(r.free_volume);
  io.r(r.pressure);
  io.r(r.valve);
}

// The part of an equation after its terms.
template <class IO, class F>
void fcs_tail_fields(IO& io, F& e) {
  io.r(e.heat);
  io.t(e.condition);
  io.r(e.rate);
  io.r(e.k);
  io.t(e.mode);
}

// A Writer takes the fields by value from a const record, a Reader through references it fills,
// which is why one body serves both. Both end points go through pos and follow the zoom.
template <class IO, class D>
void dg_fields(IO& io, D& d) {
  io.i(d.in_use);
  io.t(d.name);
  io.pos(d.x1);
  io.pos(d.y1);
  io.pos(d.x2);
  io.pos(d.y2);
  // The array's length decides how many lines are walked, so resizing dg_aux, or dg_reals below,
  // changes the format.
  for (auto& v : d.dg_aux) io.i(v);
  io.i(d.shape);
  io.t(d.end1_name);
  io.i(d.end1_type);
  io.i(d.end1_moved);
  io.t(d.end2_name);
  io.i(d.end2_type);
  io.i(d.end2_moved);
  io.i(d.dg_state[0]);
  io.i(d.dg_state[1]);
  io.i(d.dg_state[2]);
  io.i(d.flow_colour);
  io.i(d.lit_end);
  for (auto& v : d.dg_reals) io.r(v);
}

// Both values travel as text. The callers convert the decimal separator around this walk, before
// writing and after reading.
template <class IO, class V>
void bl_fields(IO& io, V& b) {
  io.i(b.ref);
  io.i(b.kind);
  io.i(b.value_kind);
  io.t(b.name);
  io.t(b.explain);
  io.t(b.value);
  io.t(b.init_value);
}

// A graph takes 55 lines: 10 for the frame, then 9 for each of the five series.
template <class IO, class G>
void graph_fields(IO& io, G& g) {
  io.i(g.in_use);
  io.pos(g.x);
  io.pos(g.y);
  io.r(g.x_scale);
  io.r(g.y_scale);
  io.r(g.x_origin);
  io.r(g.y_origin);
  io.i(g.back_colour);
  io.i(g.grid_colour);
  io.i(g.transparent_back);
  for (std::size_t s = 0; s < 5; ++s) {
    io.i(g.series_colour[s]);
    io.i(g.series_aux[s]);
    io.r(g.last_x[s]);
    io.r(g.cur_x[s]);
    io.i(g.series_aux2[s]);
    io.r(g.last_y[s]);
    io.r(g.cur_y[s]);
    io.t(g.x_bl[s]);
    io.t(g.y_bl[s]);
  }
}

// Lines 1..15 of an annotation, a button and a label: the box and its font.
// `zoomed` is false for a label, whose box is an offset from its object.
template <class IO, class B>
void box_fields(IO& io, B& b, bool zoomed) {
  io.i(b.in_use);
  if (zoomed) {
    io.pos(b.x);
    io.pos(b.y);
  } else {
    io.i(b.x);
    io.i(b.y);
  }
  // Sizes are not scaled by the zoom, even where the position is.
  io.i(b.width);
  io.i(b.height);
  io.u8(b.charset);
  io.i(b.colour);
  io.i(b.font_height);
  io.i8(b.pitch);
  io.i(b.font_size);
  io.styles(b.style);
  io.t(b.font_name);
}

// Follows box_fields: with its 15 lines and these 11, a button takes 26.
template <class IO, class B>
void button_tail_fields(IO& io, B& b) {
  io.t(b.caption);
  io.i(b.button_width);
  io.i(b.button_height);
  io.i(b.button_style);
  io.i(b.frame_colour);
  io.i(b.frame_colour2);
  io.i(b.face_colour);
  io.i(b.hover_colour);
  io.i(b.button_aux1);
  io.i(b.button_aux2);
  io.i(b.button_aux3);
}

// The index of the first free place: the used places form a prefix.
template <class T, std::size_t N>
int used_prefix(const std::array<T, N>& tab, int limit) {
  // With in_use values 1, 1, 0, 1 the answer is 2 and the fourth record would not be written, so
  // the tables must be kept free of gaps. The limit must not exceed N, since it bounds the index.
  int n = 0;
  while (n < limit && tab[static_cast<std::size_t>(n)].in_use != 0) ++n;
  return n;
}

void write_lines(Writer& out, const std::vector<AnsiString>& lines) {
  out.i(static_cast<int32_t>(lines.size()));
  for (const auto& l : lines) out.t(l);
}

// As many lines as the writer wrote: the count is bounded by the text itself,
// so a long note reads back, while a damaged count stops before it is used.
void read_lines(Reader& in, std::vector<AnsiString>& lines) {
  // The cap is worked out before the count's own line is read, hence the minus 1: with 10 lines
  // unread, at most 9 can belong to the list.
  const int32_t n = in.count(in.lines_left() - 1, "行数");
  lines.assign(static_cast<std::size_t>(n), AnsiString());
  for (auto& l : lines) in.t(l);
}

}  // namespace

// Uses the database's number format, the counterpart of the parse_db_real that Reader::r calls.
std::string document_real(double v) { return format_db_real(v); }

std::string write_experiment(const World& w) {
  // Positions are divided by this value, so a zero or negative zoom is replaced by 1. The same
  // value is written after the programs, for the reader to multiply by.
  const double zoom = w.zoom > 0 ? w.zoom : 1.0;
  Writer out(zoom);
  out.line(EXPERIMENT_HEADER);
  out.i(w.rq_count);
  out.i(w.rq_next_number);
  out.i(w.dg_count);
  out.i(w.dg_next_number);
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& r = w.rq[static_cast<std::size_t>(i)];
    rq_head_fields(out, r);
    // These three lines exist only in version 3, which is why the object's fields are split into a
    // head and a tail list around them.
    out.t(r.picture_file);
    out.t(r.text2);
    out.t(r.text3);
    rq_tail_fields(out, r);
    out.i(r.yp_count);
    for (int k = 0; k < r.yp_count; ++k) {
      const int y = r.yp[static_cast<std::size_t>(k)];
      // Reagents are stored by name, since an index only has meaning in the current reagent table;
      // the reader looks the name up again. An index outside the table is written as an empty
      // name.
      out.t(y >= 0 && y < w.yp_count ? w.yp[static_cast<std::size_t>(y)].yp_name : AnsiString());
      out.r(r.mass[static_cast<std::size_t>(k)]);
      out.r(r.mol[static_cast<std::size_t>(k)]);
    }
    out.i(r.fcs_count);
    for (int q = 0; q < r.fcs_count; ++q) {
      const FANGCHENGSHI& e = r.fcs[static_cast<std::size_t>(q)];
      out.i(e.fcs_id);
      out.t(e.fcs_text);
      out.i(e.reactant_count);
      out.i(e.product_count);
      for (int a = 0; a < e.reactant_count; ++a) {
        out.t(e.reactants[static_cast<std::size_t>(a)]);
        out.i(e.reactant_coef[static_cast<std::size_t>(a)]);
      }
      for (int b = 0; b < e.product_count; ++b) {
        out.t(e.products[static_cast<std::size_t>(b)]);
        out.i(e.product_coef[static_cast<std::size_t>(b)]);
      }
      fcs_tail_fields(out, e);
    }
    for (int s = 0; s < kStateInts; ++s) out.i(r.state[static_cast<std::size_t>(s)]);
  }
  for (int t = 0; t < w.dg_count; ++t) dg_fields(out, w.dg[static_cast<std::size_t>(t)]);
  // The variable bindings form a block of their own after the tubes, without counts: the reader
  // pairs them with the reagent slots purely by order.
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& r = w.rq[static_cast<std::size_t>(i)];
    for (int k = 0; k < r.yp_count; ++k) {
      out.t(r.mol_bl[static_cast<std::size_t>(k)]);
      out.t(r.mass_bl[static_cast<std::size_t>(k)]);
    }
  }
  out.i(w.bl_tab.count);
  for (int v = 0; v < w.bl_tab.count && v < w.bl_tab.capacity(); ++v) {
    // Works on a copy, so the live variable keeps its text in the user's separator while the
    // document gets the converted one.
    auto b = w.bl_tab.items[static_cast<std::size_t>(v)];
    b.value = common::decimal_text_for_document(b.value, DecimalSeparator());
    b.init_value = common::decimal_text_for_document(b.init_value, DecimalSeparator());
    bl_fields(out, b);
  }
  const int graphs = used_prefix(w.fun_graph_tab, kUsableGraphs);
  out.i(graphs);
  for (int g = 0; g < graphs; ++g) graph_fields(out, w.fun_graph_tab[static_cast<std::size_t>(g)]);
  const int notes = used_prefix(w.zhu_shi_s_tab, kUsableNotes);
  out.i(notes);
  for (int n = 0; n < notes; ++n) {
    const ZHU_SHI_S& z = w.zhu_shi_s_tab[static_cast<std::size_t>(n)];
    box_fields(out, z, true);
    write_lines(out, z.lines);
  }
  out.i(w.cx_tab.count);
  for (int p = 0; p < w.cx_tab.count && p < w.cx_tab.capacity(); ++p) {
    const common::cx_record& c = w.cx_tab.items[static_cast<std::size_t>(p)];
    // The smaller number is both written and looped over, so the count and the lines that follow
    // it agree even when line_count exceeds the stored lines.
    const int n = std::min<int>(c.line_count, static_cast<int>(c.lines.size()));
    out.i(n);
    out.i(c.event_kind);
    out.i(c.reserve[0]);
    out.i(c.reserve[1]);
    for (int l = 0; l < n; ++l) out.t(c.lines[static_cast<std::size_t>(l)]);
  }
  out.r(zoom);
  const int buttons = used_prefix(w.button_tab, kUsableNotes);
  out.i(buttons);
  for (int b = 0; b < buttons; ++b) {
    const BUTTON& u = w.button_tab[static_cast<std::size_t>(b)];
    box_fields(out, u, true);
    button_tail_fields(out, u);
  }
  // The captions need no count, as there is one for each object, in object order.
  for (int i = 0; i < w.rq_count; ++i) {
    const ZHU_SHI_S& c = w.rq[static_cast<std::size_t>(i)].caption;
    box_fields(out, c, false);
    write_lines(out, c.lines);
  }
  return out.take();
}

namespace {

// Mirrors the equation part of write_experiment. Both term counts are checked before they index
// the fixed term arrays.
void read_equation(Reader& in, FANGCHENGSHI& e) {
  e.fcs_id = in.i();
  in.t(e.fcs_text);
  e.reactant_count = in.count(MAX_FCS_TERMS, "反应物数");
  e.product_count = in.count(MAX_FCS_TERMS, "生成物数");
  for (int a = 0; a < e.reactant_count; ++a) {
    in.t(e.reactants[static_cast<std::size_t>(a)]);
    e.reactant_coef[static_cast<std::size_t>(a)] = in.i();
  }
  for (int b = 0; b < e.product_count; ++b) {
    in.t(e.products[static_cast<std::size_t>(b)]);
    e.product_coef[static_cast<std::size_t>(b)] = in.i();
  }
  fcs_tail_fields(in, e);
}

// Follows write_experiment's order, with the version deciding which parts exist: picture file,
// extra texts, state, buttons and captions belong to version 3, the zoom to 2 and later. A Refused
// thrown midway leaves t partly filled.
void read_all(Reader& in, const World& db, BenchTables& t, DocumentRead& res) {
  const std::string_view head = in.line("文件头");
  int version = 0;
  for (std::size_t h = 0; h < std::size(kHeaders); ++h)
    if (head == kHeaders[h]) version = kHeaderVersion[h];
  if (version == 0) {
    // Lets document_read_text show the version message alone, without source and line number.
    res.message_id = 37;
    throw Refused{1, Translate(37, "不能打开这个版本的文件。").str()};
  }
  t.version = version;
  const int32_t n_rq = in.count(MAX_RQ, "器件数");
  t.rq_next_number = in.i();
  const int32_t n_dg = in.count(MAX_DG, "导管数");
  t.dg_next_number = in.i();
  std::set<std::string> unknown;
  const YpKeyIndex keys(db);
  // Which slots of each object were kept (-1: its key is unknown).
  std::vector<std::vector<int>> kept(static_cast<std::size_t>(n_rq));
  // Clearing before the resize gives fresh records even when the caller's tables were used before;
  // otherwise old entries would survive underneath the fields read.
  t.rq.clear();
  t.rq.resize(static_cast<std::size_t>(n_rq));
  for (int i = 0; i < n_rq; ++i) {
    RONGQI& r = t.rq[static_cast<std::size_t>(i)];
    rq_head_fields(in, r);
    if (version == 3) {
      in.t(r.picture_file);
      in.t(r.text2);
      in.t(r.text3);
    }
    rq_tail_fields(in, r);
    const int32_t slots = in.count(MAX_YP_SLOTS, "药品数");
    auto& map = kept[static_cast<std::size_t>(i)];
    map.assign(static_cast<std::size_t>(slots), -1);
    r.yp_count = 0;
    for (int k = 0; k < slots; ++k) {
      AnsiString key;
      in.t(key);
      double mass = 0, mol = 0;
      in.r(mass);
      in.r(mol);
      const int y = keys.find(std::string_view(key.c_str(), static_cast<std::size_t>(key.Length())));
      // The slot's three lines are already consumed, so skipping it keeps the reading position
      // right. The known reagents close up: for slots known, unknown, known the map becomes 0, -1,
      // 1 and yp_count ends at 2.
      if (y < 0) {
        const std::string s(key.c_str());
        // The set makes a key that occurs in several objects appear once in the report.
        if (unknown.insert(s).second) res.unknown_keys.push_back(key);
        continue;
      }
      const auto at = static_cast<std::size_t>(r.yp_count);
      r.yp[at] = y;
      r.mass[at] = mass;
      r.mol[at] = mol;
      map[static_cast<std::size_t>(k)] = r.yp_count++;
    }
    r.fcs_count = in.count(MAX_RQ_FCS, "方程式数");
    for (int q = 0; q < r.fcs_count; ++q) read_equation(in, r.fcs[static_cast<std::size_t>(q)]);
    // Older versions have no state lines, so their objects get zeros, with 10 in element 2.
    if (version == 3) {
      for (int s = 0; s < kStateInts; ++s) r.state[static_cast<std::size_t>(s)] = in.i();
    } else {
      r.state.fill(0);
      r.state[2] = 10;
    }
  }
  t.dg.clear();
  t.dg.resize(static_cast<std::size_t>(n_dg));
  for (auto& d : t.dg) dg_fields(in, d);
  for (int i = 0; i < n_rq; ++i) {
    RONGQI& r = t.rq[static_cast<std::size_t>(i)];
    // Walks the slots as they stand in the text, not as they were packed: the two names of a
    // dropped slot must still be read, or the following names would land on the wrong reagents.
    for (const int slot : kept[static_cast<std::size_t>(i)]) {
      AnsiString mol_bl, mass_bl;
      in.t(mol_bl);
      in.t(mass_bl);
      if (slot < 0) continue;
      r.mol_bl[static_cast<std::size_t>(slot)] = std::move(mol_bl);
      r.mass_bl[static_cast<std::size_t>(slot)] = std::move(mass_bl);
    }
  }
  reset_variables(t.bl_tab);
  t.bl_tab.count = in.count(t.bl_tab.capacity(), "变量数");
  for (int v = 0; v < t.bl_tab.count; ++v) {
    auto& b = t.bl_tab.items[static_cast<std::size_t>(v)];
    bl_fields(in, b);
    b.value = common::decimal_text_from_document(b.value, DecimalSeparator());
    b.init_value = common::decimal_text_from_document(b.init_value, DecimalSeparator());
  }
  const int32_t n_graphs = in.count(kUsableGraphs, "曲线数");
  t.graphs.clear();
  t.graphs.resize(static_cast<std::size_t>(n_graphs));
  for (auto& g : t.graphs) graph_fields(in, g);
  const int32_t n_notes = in.count(kUsableNotes, "注释数");
  t.notes.clear();
  t.notes.resize(static_cast<std::size_t>(n_notes));
  for (auto& z : t.notes) {
    box_fields(in, z, true);
    read_lines(in, z.lines);
  }
  // Stands when the text brings no zoom of its own, as in version 1; the positions are then scaled
  // to the zoom in use.
  t.zoom = db.zoom;
  reset_programs(t.cx_tab);
  t.has_programs = false;
  // A version 1 or 2 text may end after the notes, and has_programs then stays false. Version 3
  // still needs its button count below, so there the same end is refused.
  if (!in.at_end()) {
    t.has_programs = true;
    t.cx_tab.count = in.count(t.cx_tab.capacity(), "程序数");
    for (int p = 0; p < t.cx_tab.count; ++p) {
      common::cx_record& c = t.cx_tab.items[static_cast<std::size_t>(p)];
      c.line_count = in.count(common::cx_max_lines, "程序行数");
      c.event_kind = in.i();
      c.reserve[0] = in.i();
      c.reserve[1] = in.i();
      // Version 2 stores the full cx_max_lines lines for each program whatever its line count.
      // They must all be read, or the next program would start at the wrong line.
      const int stored = version == 2 ? common::cx_max_lines : c.line_count;
      for (int l = 0; l < stored; ++l) in.t(c.lines[static_cast<std::size_t>(l)]);
    }
    if (version >= 2) {
      in.r(t.zoom);
      // Both bounds are exclusive: exactly 0.01 or 100 is refused too.
      if (!(t.zoom > 0.01 && t.zoom < 100))
        throw Refused{in.line_no(), Translate(915, "缩放比例不在 0.01 到 100 之间").str()};
    }
  }
  if (version == 3) {
    const int32_t n_buttons = in.count(kUsableNotes, "按钮数");
    t.buttons.clear();
    t.buttons.resize(static_cast<std::size_t>(n_buttons));
    for (auto& b : t.buttons) {
      box_fields(in, b, true);
      button_tail_fields(in, b);
    }
    for (auto& r : t.rq) {
      box_fields(in, r.caption, false);
      read_lines(in, r.caption.lines);
    }
  }
  // Positions were stored at zoom 1.
  const double z = t.zoom;
  for (auto& r : t.rq) {
    r.x = from_document_position(r.x, z);
    r.y = from_document_position(r.y, z);
  }
  for (auto& d : t.dg) {
    d.x1 = from_document_position(d.x1, z);
    d.y1 = from_document_position(d.y1, z);
    d.x2 = from_document_position(d.x2, z);
    d.y2 = from_document_position(d.y2, z);
  }
  // Serves the three tables whose records have a single position; unused entries keep their stored
  // numbers.
  auto scale = [z](auto& tab) {
    for (auto& o : tab)
      if (o.in_use != 0) {
        o.x = from_document_position(o.x, z);
        o.y = from_document_position(o.y, z);
      }
  };
  scale(t.notes);
  scale(t.graphs);
  scale(t.buttons);
}

}  // namespace

// Only Refused is turned into a result; other exceptions pass through. Since the tables may be
// half filled after a refusal, the caller must check ok before passing them to install_bench.
DocumentRead read_experiment(std::string_view text, const World& db, uint8_t font_style, BenchTables& out) {
  DocumentRead res;
  Reader in(split_db_lines(text), font_style);
  try {
    read_all(in, db, out, res);
    res.ok = true;
  } catch (const Refused& r) {
    res.ok = false;
    res.line = r.line;
    res.error = AnsiString(r.what);
  }
  return res;
}

// Records, slot by slot, which type, variant and picture file the current bitmaps belong to. It
// must run on the world before install_bench replaces the objects.
BenchPictures bench_pictures(const World& w) {
  BenchPictures p;
  p.bitmap = w.bitmap;
  for (int i = 0; i < w.rq_count; ++i) {
    const RONGQI& r = w.rq[static_cast<std::size_t>(i)];
    p.owners.push_back({r.type, r.variant, r.picture_file});
  }
  return p;
}

void install_bench(World& w, BenchTables&& t, const BenchPictures& before,
                   const std::function<void(World&, int slot)>& load_pictures) {
  // Decided before the objects are moved out of t, because the comparison needs their
  // picture_file. Slots are compared by position: an unchanged object that now sits in another
  // slot is matched against that slot's former owner.
  std::vector<bool> keep(t.rq.size(), false);
  for (std::size_t i = 0; i < t.rq.size() && i < before.owners.size(); ++i) {
    const BenchPictures::Owner& o = before.owners[i];
    const RONGQI& n = t.rq[i];
    keep[i] = o.type == n.type && o.variant == n.variant && o.picture_file == n.picture_file;
  }
  // Runs over the old count, before it is replaced: going from 5 objects to 3, slots 3 and 4 are
  // reset as well.
  for (int i = 0; i < w.rq_count; ++i) init_rq(w, i);
  w.rq_count = static_cast<int32_t>(t.rq.size());
  w.rq_next_number = t.rq_next_number;
  for (std::size_t i = 0; i < t.rq.size(); ++i) {
    w.rq[i] = std::move(t.rq[i]);
    // The selection is not among the fields read from the text, so a new bench starts with nothing
    // selected.
    w.rq[i].multi_selected = 0;
  }
  w.dg_count = static_cast<int32_t>(t.dg.size());
  w.dg_next_number = t.dg_next_number;
  for (std::size_t i = 0; i < t.dg.size(); ++i) w.dg[i] = std::move(t.dg[i]);
  // This table and the button and graph tables are reset over their whole length, so records
  // beyond the new count do not linger behind the new ones.
  for (auto& n : w.zhu_shi_s_tab) n = ZHU_SHI_S{};
  for (std::size_t i = 0; i < t.notes.size(); ++i) w.zhu_shi_s_tab[i] = std::move(t.notes[i]);
  for (auto& b : w.button_tab) b = BUTTON{};
  for (std::size_t i = 0; i < t.buttons.size(); ++i) w.button_tab[i] = std::move(t.buttons[i]);
  for (auto& g : w.fun_graph_tab) g = FUN_GRAPH{};
  for (std::size_t i = 0; i < t.graphs.size(); ++i) w.fun_graph_tab[i] = std::move(t.graphs[i]);
  w.bl_tab = std::move(t.bl_tab);
  // A text without a program section leaves the world's present programs in place.
  if (t.has_programs) {
    w.cx_tab = std::move(t.cx_tab);
    translate_program_keywords(w.cx_tab);
  }
  w.zoom = t.zoom;
  // The keys are resolved once the equations sit in their final place, against an index built from
  // this world's own reagents.
  const YpKeyIndex keys(w);
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[static_cast<std::size_t>(i)];
    for (int q = 0; q < r.fcs_count; ++q) resolve_fcs_keys(keys, r.fcs[static_cast<std::size_t>(q)]);
  }
  // Comes after the records are in place, since the loader is given the world and a slot. A kept
  // slot gets its four bitmaps back, each at its bank's base plus the slot number; for the others
  // nothing happens here if no loader was passed.
  for (std::size_t i = 0; i < keep.size(); ++i) {
    if (keep[i]) {
      for (const int base : {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA})
        w.bitmap[static_cast<std::size_t>(base) + i] = before.bitmap[static_cast<std::size_t>(base) + i];
    } else if (load_pictures) {
      load_pictures(w, static_cast<int>(i));
    }
  }
}

// Empty when the read succeeded and no reagent was dropped. A refusal reads like "source (12):
// reason", and a list of unknown reagents follows on a new line; after a successful read that list
// stands alone.
AnsiString document_read_text(const DocumentRead& r, const AnsiString& source) {
  AnsiString s;
  if (!r.ok) {
    if (r.message_id == 37) s = Translate(37, "不能打开这个版本的文件。");
    else s = source + " (" + AnsiString(std::to_string(r.line)) + "): " + r.error;
  }
  if (!r.unknown_keys.empty()) {
    if (!s.IsEmpty()) s = s + "\n";
    s = s + source + ": " + Translate(916, "试剂库中没有这些药品，已略去：");
    for (std::size_t k = 0; k < r.unknown_keys.size(); ++k) s = s + (k ? "、" : "") + r.unknown_keys[k];
  }
  return s;
}

}  // namespace reactsim
