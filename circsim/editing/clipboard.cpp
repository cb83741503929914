/*
 * Turns the selected object into lines of text and builds a new object from such lines. Copying
 * writes a header, a tag, a kind code and then the record's fields one per line; pasting walks the
 * same lines in the same order, so the two branches for a kind must change together. Pasting fills
 * a local record first and stores it in the table only after the lines have converted. A
 * conversion failure anywhere below is thrown as one exception type and ends in a single message.
 * The clipboard object also remembers its last copied lines, which decide whether the held part
 * picture may be reused.
 */
#include "circsim/editing/clipboard.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "circsim/documents/ele_document.h"
#include "circsim/documents/picture_block.h"
#include "circsim/editing/part_placement.h"
#include "circsim/engine/view.h"
#include "circsim/model/maintenance.h"
#include "circsim/render/renderer.h"
#include "circsim/variables/curves.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace circsim {
namespace {

// A pasted part's terminals keep the offsets of its slot: they are fixed
// for the kind, and a fresh record would put every terminal on the centre.
void take_offsets(TermDesc& to, const TermDesc& slot) {
  to.dx = slot.dx;
  to.dy = slot.dy;
}

// Text that is not an object's text: the platform's conversion message.
struct NotObjectText : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The lines of the pasted text from the fourth on.
class Lines {
public:
  Lines(const TStrings& l, int pos) : l_(l), pos_(pos) {}
  // Each read hands out one line and moves the cursor on, so the order of calls is the format.
  // Running past the end throws instead of reading outside the list, which is how a truncated text
  // gets refused.
  const AnsiString& text() {
    if (pos_ >= l_.Count()) throw NotObjectText("The pasted text breaks off.");
    return l_.Strings(pos_++);
  }
  // Passes over a line without converting it, though a missing line still throws.
  void skip() { text(); }
  // A record's state: 0 is the tables' free-slot mark, so text that carries
  // it (or a state no orientation has) describes no object.
  int state() {
    const int v = integer();
    if (v < 1 || v > PIN_PAIRS) throw NotObjectText("no object's state");
    return v;
  }
  // The conversion reports failure by its result, and the failure is rethrown as NotObjectText
  // because that is the only type paste() catches.
  int integer() {
    const AnsiString& s = text();
    int v = 0;
    if (!TryStrToInt(s, v)) throw NotObjectText(("'" + s.str() + "' is not a valid integer value").c_str());
    return v;
  }
  double real() {
    const AnsiString& s = text();
    double v = 0;
    if (!real_of_text(s, v)) throw NotObjectText(("'" + s.str() + "' is not a valid floating point value").c_str());
    return v;
  }
  // The document's readers for the records they share.
  template <class Read>
  void record(Read read) {
    // The reader gets pos_ by reference and moves it past its record, so the next integer() or
    // real() continues after it. Its own exception is translated here, since it would otherwise
    // leave paste() uncaught.
    try {
      read(l_, pos_);
    } catch (const DocumentRefused& e) { throw NotObjectText(e.what()); }
  }
  const TStrings& lines() const { return l_; }
  int& pos() { return pos_; }

private:
  const TStrings& l_;
  int pos_;
};

// Writing counterpart of Lines: each value becomes one line. pairs() puts out x then y for every
// pair, 2 * PIN_PAIRS lines, the order read_pairs() expects.
class Out {
public:
  explicit Out(TStrings& l) : l_(l) {}
  void text(const AnsiString& s) { l_.Add(s); }
  void integer(int v) { l_.Add(IntToStr(v)); }
  void real(double v) { l_.Add(FloatToStr(v)); }
  void pairs(const Pair (&pairs)[PIN_PAIRS]) {
    for (const Pair& p : pairs) {
      integer(p.x);
      integer(p.y);
    }
  }

private:
  TStrings& l_;
};

void read_pairs(Lines& c, Pair (&pairs)[PIN_PAIRS]) {
  for (Pair& p : pairs) {
    p.x = c.integer();
    p.y = c.integer();
  }
}

AnsiString tr(const World& w, int id, const char* text) { return w.ports.prompts->translate(id, text); }
// The id selects the translated message, and the Chinese text is handed along with it.
void refuse(const World& w, int id, const char* text) { w.ports.prompts->message_box(tr(w, id, text)); }

// A name no object bears and no variable is named after ("R2.u").
bool name_taken(const World& w, const AnsiString& name) {
  if (name_in_use(w, name)) return true;
  // The dot belongs to the prefix: for "R2" the test matches a variable "R2.u" but not "R20.u".
  // rfind with position 0 looks at the start of the name only.
  const std::string prefix = name.str() + ".";
  for (int k = 0; k < w.bl_tab.count; ++k)
    if (w.bl_tab.items[static_cast<std::size_t>(k)].name.str().rfind(prefix, 0) == 0) return true;
  return false;
}

// Keeps the name when it is free, else tries suffixes from 1 upwards: "R2" becomes "R2_1", and
// "R2_2" if that is taken too. Copying "R2_1" while it exists gives "R2_1_1", because the suffix
// is added to the whole name.
AnsiString free_copy_name(const World& w, const AnsiString& name) {
  if (!name_taken(w, name)) return name;
  for (int n = 1;; ++n) {
    const AnsiString candidate = name + "_" + IntToStr(n);
    if (!name_taken(w, candidate)) return candidate;
  }
}

// Overwrites the slot completely before filling it, so nothing of an earlier wire survives. The
// caller chooses the slot and must have checked that it lies within the table.
void internal_wire(World& w, int slot, int end1, int end2) {
  DIANXIAN& d = w.dianxian_tab[static_cast<std::size_t>(slot)];
  d = DIANXIAN{};
  d.color = WIRE_COLOR;
  d.kind = WIRE_INTERNAL;
  d.end1 = end1;
  d.end2 = end2;
  d.id = w.next_id();
}

// Index of the first free slot, which is the number of pictures only while the used slots have no
// gap. The bound is tested before the slot is read, so a full table gives PIC_CAP.
int pic_count(const World& w) {
  int k = 0;
  while (k < PIC_CAP && w.pic_tab[static_cast<std::size_t>(k)].in_use != 0) ++k;
  return k;
}

// The microammeter (55) travels as every other two-terminal part does: left
// out, its Copy kept the clipboard's older text and Paste brought that back.
constexpr int kTwoTerminalKinds[] = {1,  2,  4,  5,  6,  7,  8,  13, 14, 21, 22, 23, 24, 25, 52,
                                     53, 54, 55, 61, 62, 82, 83, 84, 85, 91, 92, 93, 94, 95};

}  // namespace

bool is_copyable_part(int sel_type) {
  for (int t : kTwoTerminalKinds)
    if (t == sel_type) return true;
  return false;
}

// Writes the kind code as the third line and the record after it, each kind in the line order its
// branch in paste() reads. The copied lines are remembered at the end for is_own_text().
bool ObjectClipboard::copy(const World& w, TStrings& text) {
  const EditorState& ed = w.editor;
  const int t = ed.sel_type, k = ed.sel_index;
  const bool known = is_copyable_part(t) || t == T_RHEOSTAT || t == T_DUAL_VOLTMETER || t == T_DUAL_AMMETER ||
                     t == T_DOUBLE_SWITCH || t == T_RELAY || t == TOOL_ANNOTATION || t == TOOL_CURVE ||
                     t == TOOL_PICTURE;
  if (!known || k < 0) return false;
  const auto at = static_cast<std::size_t>(k);
  // Real numbers are written with a point whatever the system's locale says; paste() sets the same
  // separator, so text from a machine with a decimal comma still converts.
  DecimalSeparatorScope dot('.');
  text.Clear();
  Out o(text);
  o.text(CLIPBOARD_HEADER);
  if (is_copyable_part(t)) {
    if (k >= TWO_OBJ_CAP) return false;
    const FACT_TWO_OBJ& p = w.fact_two_obj_tab[at];
    // The rendered picture is not part of the text; it is kept here for a paste of this same text.
    part_picture_ = w.two_obj_bmp[at];
    o.text("fact_two_obj");
    o.integer(p.type);
    o.text(p.name);
    for (int v : {p.state, p.show_label, p.broken, p.x, p.y}) o.integer(v);
    for (double v : {p.r, p.emf, p.p1, p.p2, p.p3, p.p4, p.p5}) o.real(v);
    o.pairs(p.pin_a);
    o.pairs(p.pin_b);
    o.pairs(p.extent);
  } else if (t == T_RHEOSTAT) {
    const FACT_HDBZQ& h = w.hdbzq_tab[at];
    o.text("hdbzq");
    o.integer(T_RHEOSTAT);
    o.text(h.name);
    for (int v : {h.x, h.y, h.state, h.show_label}) o.integer(v);
    for (double v : {h.r_total, h.spare, h.slider, h.r_a, h.r_b, h.r_left, h.r_right}) o.real(v);
  } else if (t == T_DUAL_VOLTMETER || t == T_DUAL_AMMETER) {
    // Both meters share one record type, so a single branch serves the two tables and the kind
    // code alone tells them apart on paste.
    const FACT_3_15VBIAO& m = t == T_DUAL_VOLTMETER ? w.fact_3_15vbiao_tab[at] : w.fact_06_3abiao_tab[at];
    o.text(t == T_DUAL_VOLTMETER ? "3_15vbiao" : "06_3abiao");
    o.integer(t);
    o.text(m.name);
    o.integer(m.x);
    o.integer(m.y);
    o.real(m.r1);
    o.real(m.r2);
    o.integer(m.state);
    o.integer(m.range);
  } else if (t == T_DOUBLE_SWITCH) {
    const FACT_DDSZKG& s = w.ddszkg_tab[at];
    o.text("ddszkg");
    o.integer(T_DOUBLE_SWITCH);
    o.text(s.name);
    for (int v : {s.x, s.y, s.state, s.show_label, s.pos}) o.integer(v);
  } else if (t == T_RELAY) {
    const FACT_dcjdq& r = w.dcjdq_tab[at];
    o.text("dcjdq");
    o.integer(T_RELAY);
    o.text(r.name);
    for (int v : {r.x, r.y, r.state, r.show_label, r.closed}) o.integer(v);
    o.real(r.coil_r);
    o.real(r.pull_in);
  } else if (t == TOOL_ANNOTATION) {
    o.text("zhu_shi_s");
    o.integer(TOOL_ANNOTATION);
    write_annotation(w.zhu_shi_s_tab[at], text);
  } else if (t == TOOL_CURVE) {
    o.text("fun_graph");
    o.integer(TOOL_CURVE);
    write_curve_body(w.fun_graph_tab[at], text);
    o.real(w.fun_graph_tab[at].time);
  } else {
    const PIC_OBJ& p = w.pic_tab[at];
    o.text("pic");
    o.integer(TOOL_PICTURE);
    for (int v : {p.x, p.y, p.in_use}) o.integer(v);
    // The picture travels with its record, so that the other window (the
    // pupil's copy beside the teacher's) pastes it too.
    const TBitmap* b = (p.in_use == 2 && p.bmp2) ? p.bmp2.get() : p.bmp.get();
    if (b) save_bmp(*b, text);
    else write_picture_block({}, text);
  }
  // Taken from the finished text, so the later comparison covers every line, the header and
  // picture block included.
  copied_lines_.clear();
  for (int i = 0; i < text.Count(); ++i) copied_lines_.push_back(text.Strings(i).str());
  return true;
}

// Compares line count and then each line exactly; a single changed character makes the text
// foreign and the held picture unused.
bool ObjectClipboard::is_own_text(const TStrings& text) const {
  if (static_cast<std::size_t>(text.Count()) != copied_lines_.size()) return false;
  for (int i = 0; i < text.Count(); ++i)
    if (text.Strings(i).str() != copied_lines_[static_cast<std::size_t>(i)]) return false;
  return true;
}

// The kind code picks a branch, and each branch checks for a free slot, reads its lines into a
// local record, takes fresh ids and stores the record. A full table returns early with its own
// message; a conversion failure goes to the catch at the end. A kind that matches no branch falls
// through with slot -1 and refused false.
ObjectClipboard::Pasted ObjectClipboard::paste(World& w, const TStrings& text, int X, int Y) {
  DecimalSeparatorScope dot('.');
  Pasted out;
  // A refusal hands out no ids either: the experiment stays as it was.
  struct KeepIdsOnRefusal {
    // The destructor runs on every way out, early returns included, and looks at out.refused at
    // that moment, so refused must be set before returning. It is needed because some branches
    // take ids before they find the wire table full.
    World& w;
    const Pasted& out;
    const decltype(World::id_counter) ids;
    ~KeepIdsOnRefusal() {
      if (out.refused) w.id_counter = ids;
    }
  } keep_ids{w, out, w.id_counter};
  try {
    // Only this program's own text is an object (the tool bar's 粘贴 offers
    // whatever the clipboard holds).
    if (text.Count() < 3 || text.Strings(0) != CLIPBOARD_HEADER) throw NotObjectText("foreign text");
    int kind = 0;
    if (!TryStrToInt(text.Strings(2), kind))
      throw NotObjectText(("'" + text.Strings(2).str() + "' is not a valid integer value").c_str());
    out.kind = kind;
    Lines c(text, 3);
    // Parts are stored in model coordinates, so the pixel goes through the view. Annotations,
    // curves and pictures further down use X and Y directly.
    const Pair at = model_point(w, X, Y);
    if (is_copyable_part(kind)) {
      const int k = two_obj_count(w);
      if (k >= 198) {
        refuse(w, 58, "实验室中的元件已经用完了。");
        out.refused = true;
        return out;
      }
      FACT_TWO_OBJ p;
      p.name = c.text();
      p.state = c.state();
      p.show_label = c.integer();
      p.broken = c.integer();
      // These two lines are the original's x and y; the new part stands at the pointer instead,
      // but the lines must still be consumed to reach the reals.
      c.skip();
      c.skip();
      for (double* v : {&p.r, &p.emf, &p.p1, &p.p2, &p.p3, &p.p4, &p.p5}) *v = c.real();
      read_pairs(c, p.pin_a);
      read_pairs(c, p.pin_b);
      read_pairs(c, p.extent);
      p.type = kind;
      p.x = at.x;
      p.y = at.y;
      // The name is settled while the part is still outside the table; once stored, it would find
      // its own name taken.
      p.name = free_copy_name(w, p.name);
      p.term_a = w.next_id();
      p.term_b = w.next_id();
      p.id = w.next_id();
      const auto s = static_cast<std::size_t>(k);
      // The record goes in first, since the steps after it are given only the world and a slot
      // number and have to find the part in the table.
      w.fact_two_obj_tab[s] = p;
      set_two_obj_terminals(w);
      if (is_own_text(text)) w.two_obj_bmp[s] = part_picture_;
      else make_fact_two_obj_pic(w, k);
      dingyibl(w, k, kind);
      out.slot = k;
    } else if (kind == T_RHEOSTAT) {
      const int k = first_free(w.hdbzq_tab);
      if (k >= 48) {
        refuse(w, 58, "实验室中的元件已经用完了。");
        out.refused = true;
        return out;
      }
      FACT_HDBZQ h;
      h.name = c.text();
      c.skip();
      c.skip();
      h.state = c.state();
      h.show_label = c.integer();
      for (double* v : {&h.r_total, &h.spare, &h.slider, &h.r_a, &h.r_b, &h.r_left, &h.r_right}) *v = c.real();
      h.x = at.x;
      h.y = at.y;
      // Four pairs of ends, each with a branch id of its own; the internal wires below tie them
      // together at the slider.
      for (int e = 0; e < 4; ++e) {
        h.ends[e].a = w.next_id();
        h.ends[e].b = w.next_id();
        h.branch_id[e] = w.next_id();
      }
      const int wire = wire_count(w);
      // The free wire slots are checked before the rheostat is stored, so a refusal leaves no part
      // without its wires. At the limit, wire = DIANXIAN_CAP - 5, the three wires end at slot
      // DIANXIAN_CAP - 3, still inside the table.
      if (wire > DIANXIAN_CAP - 5) {
        refuse(w, 59, "器件已经用完了。");
        out.refused = true;
        return out;
      }
      h.name = free_copy_name(w, h.name);
      w.hdbzq_tab[static_cast<std::size_t>(k)] = h;
      // One end of the fourth pair serves as the common node: one end of each of the other three
      // pairs is wired to it.
      const int slider = h.ends[3].a;
      internal_wire(w, wire, h.ends[0].b, slider);
      internal_wire(w, wire + 1, h.ends[1].a, slider);
      internal_wire(w, wire + 2, h.ends[2].b, slider);
      dingyibl(w, k, T_RHEOSTAT);
      out.slot = k;
    } else if (kind == T_DUAL_VOLTMETER || kind == T_DUAL_AMMETER) {
      const bool volt = kind == T_DUAL_VOLTMETER;
      auto& tab = volt ? w.fact_3_15vbiao_tab : w.fact_06_3abiao_tab;
      const int k = first_free(tab);
      if (k >= 198) {
        volt ? refuse(w, 60, "实验室中的电压表已经用完了。") : refuse(w, 36, "实验室中的电流表已经用完了。");
        out.refused = true;
        return out;
      }
      FACT_3_15VBIAO m;
      m.name = c.text();
      c.skip();
      c.skip();
      m.r1 = c.real();
      m.r2 = c.real();
      m.state = c.state();
      m.range = c.integer();
      m.x = at.x;
      m.y = at.y;
      // The ids are new ones throughout, because wires refer to terminals by id and a copied id
      // would tie the new meter to the original's connections.
      m.t_com.id = w.next_id();
      m.link_term = w.next_id();
      m.branch1_id = w.next_id();
      m.t_r1.id = w.next_id();
      m.t_r2.id = w.next_id();
      m.branch2_id = w.next_id();
      const int wire = wire_count(w);
      if (wire > DIANXIAN_CAP - 5) {
        refuse(w, 59, "器件已经用完了。");
        out.refused = true;
        return out;
      }
      m.name = free_copy_name(w, m.name);
      set_dual_meter_offsets(m, volt);
      tab[static_cast<std::size_t>(k)] = m;
      // link_term and t_r1 have separate ids, so only this wire connects them.
      internal_wire(w, wire, m.link_term, m.t_r1.id);
      dingyibl(w, k, kind);
      out.slot = k;
    } else if (kind == T_DOUBLE_SWITCH) {
      const int k = first_free(w.ddszkg_tab);
      if (k >= 49) {
        refuse(w, 46, "实验室中的单刀双掷开关已经用完了。");
        out.refused = true;
        return out;
      }
      // The terminals stand where every switch of the table has them.
      FACT_DDSZKG s;
      // The free slot is read for its terminal offsets before the new record overwrites it.
      const FACT_DDSZKG& slot = w.ddszkg_tab[static_cast<std::size_t>(k)];
      for (auto [to, from] : {std::pair{&s.t1, &slot.t1}, {&s.t2, &slot.t2}, {&s.t3, &slot.t3}})
        take_offsets(*to, *from);
      s.name = c.text();
      c.skip();
      c.skip();
      s.state = c.state();
      s.show_label = c.integer();
      s.pos = c.integer();
      s.x = at.x;
      s.y = at.y;
      s.t1.id = w.next_id();
      s.t2.id = w.next_id();
      s.branch1_id = w.next_id();
      s.link_term = w.next_id();
      s.t3.id = w.next_id();
      s.branch2_id = w.next_id();
      const int wire = wire_count(w);
      if (wire > DIANXIAN_CAP - 5) {
        refuse(w, 59, "器件已经用完了。");
        out.refused = true;
        return out;
      }
      w.ddszkg_tab[static_cast<std::size_t>(k)] = s;
      // Joins link_term to t2, the one internal connection of the switch; the wire table was
      // checked for room above.
      internal_wire(w, wire, s.t2.id, s.link_term);
      out.slot = k;
    } else if (kind == T_RELAY) {
      const int k = first_free(w.dcjdq_tab);
      if (k >= 49) {
        refuse(w, 61, "实验室中的电磁继电器已经用完了。");
        out.refused = true;
        return out;
      }
      // The terminals stand where every relay of the table has them.
      FACT_dcjdq r;
      const FACT_dcjdq& slot = w.dcjdq_tab[static_cast<std::size_t>(k)];
      // Both coil terminals and both contact terminals need their offsets, since r replaces the
      // whole slot, offsets included.
      for (auto [to, from] : {std::pair{&r.c1, &slot.c1}, {&r.c2, &slot.c2}, {&r.k1, &slot.k1}, {&r.k2, &slot.k2}})
        take_offsets(*to, *from);
      r.name = c.text();
      c.skip();
      c.skip();
      r.state = c.state();
      r.show_label = c.integer();
      r.closed = c.integer();
      r.coil_r = c.real();
      r.pull_in = c.real();
      r.x = at.x;
      r.y = at.y;
      r.c1.id = w.next_id();
      r.c2.id = w.next_id();
      r.coil_id = w.next_id();
      r.k1.id = w.next_id();
      r.k2.id = w.next_id();
      r.contact_id = w.next_id();
      // The relay takes no internal wire, so there is no wire check and the record can be stored
      // as soon as its ids are set.
      w.dcjdq_tab[static_cast<std::size_t>(k)] = r;
      out.slot = k;
    } else if (kind == TOOL_ANNOTATION) {
      const int k = zhu_shi_s_count(w);
      if (k >= 98) {
        refuse(w, 57, "您已经使用完了所有的注释筐。");
        out.refused = true;
        return out;
      }
      ZHU_SHI_S z;
      c.record([&](const TStrings& l, int& pos) { read_annotation(l, pos, z); });
      // A record marked 0 would sit in the table as a free slot: the paste would seem to succeed
      // and show nothing.
      if (z.in_use == 0) throw NotObjectText("a free annotation slot");
      z.x = X;
      z.y = Y;
      w.zhu_shi_s_tab[static_cast<std::size_t>(k)] = z;
      out.slot = k;
    } else if (kind == TOOL_CURVE) {
      const int k = fun_graph_count(w);
      if (k >= 8) {
        refuse(w, 62, "您已经用完了实验室中的函数对象。");
        out.refused = true;
        return out;
      }
      FUN_GRAPH g;
      c.record([&](const TStrings& l, int& pos) { read_curve_body(l, pos, g); });
      if (g.in_use == 0) throw NotObjectText("a free curve slot");
      // The time stands after the curve body, as copy() wrote it, so it can be read only once the
      // body's reader has moved the cursor.
      g.time = c.real();
      g.x = X;
      g.y = Y;
      // Stored before drawing, because the frame is drawn from the slot number k.
      w.fun_graph_tab[static_cast<std::size_t>(k)] = g;
      TBitmap* b = w.fun_graph_bmp[static_cast<std::size_t>(k)].make();
      b->SetSize(240, 240);
      draw_fun_graph_frame(w, b, k);
      reset_fun_graph(w, k);
      out.slot = k;
    } else if (kind == TOOL_PICTURE) {
      const int k = pic_count(w);
      if (k >= 198) {
        refuse(w, 63, "您已经用完了实验室中的图片对象。");
        out.refused = true;
        return out;
      }
      c.skip();
      c.skip();
      // Only 1 and 2 are accepted: 0 marks a free slot, and 2 says that the object also has a
      // second bitmap.
      const int in_use = c.integer();
      if (in_use != 1 && in_use != 2) throw NotObjectText("a free picture slot");
      // The picture's block follows its record lines.
      std::vector<std::uint8_t> bytes;
      try {
        bytes = read_picture_block(text, c.pos());
      } catch (const BrokenPictureBlock& e) { throw NotObjectText(e.what()); }
      // Decoded into a local bitmap first, so that broken image data is refused before the table
      // slot is touched.
      TBitmap picture;
      try {
        picture.LoadFromBytes(bytes);
      } catch (const std::exception&) { throw NotObjectText("The copied picture cannot be read."); }
      PIC_OBJ& p = w.pic_tab[static_cast<std::size_t>(k)];
      p.x = X;
      p.y = Y;
      p.in_use = in_use;
      p.bmp.make()->Assign(&picture);
      // The text carries one picture, so in state 2 both bitmaps start out the same. Otherwise a
      // second bitmap left in the slot is dropped.
      if (p.in_use == 2) p.bmp2.make()->Assign(&picture);
      else p.bmp2.reset();
      out.slot = k;
    }
  } catch (const NotObjectText&) {
    // The text that failed to convert is not shown; the user gets the same message for each such
    // failure.
    refuse(w, 259, "剪贴板中的内容不是电学实验室的对象，不能粘贴。");
    out.slot = -1;
    out.refused = true;
  }
  return out;
}

}  // namespace circsim
