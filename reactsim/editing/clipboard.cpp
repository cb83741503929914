/*
 * Copies, pastes and deletes bench items and closes the gaps that deletions leave. Apparatus is
 * copied inside the world: copy_selection fills clip_rq and four picture slots, and paste_clip
 * builds a new record from them. A note becomes lines of text instead, which note_clipboard_lines
 * writes and parse_note_clipboard reads by position, so those two must change together. clip_type
 * records which route a paste takes. Deleting moves later entries down, so an index kept across a
 * deletion may name another item.
 */
#include "reactsim/editing/clipboard.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/vcl/sysutils.h"
#include "reactsim/engine/binding.h"

namespace reactsim {

namespace {

constexpr const char* kClipHeader = "Melkaron 2003-4-8";

// The number must reach to the end of the line: "12x" stops at the x and is refused, and so is an
// empty line. errno is cleared first because strtol reports overflow there and does not reset it
// itself. v may be overwritten even when the answer is false.
bool parse_int(const AnsiString& s, long lo, long hi, long& v) {
  const std::string t = s.str();
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  v = std::strtol(t.c_str(), &end, 10);
  return errno == 0 && end && *end == '\0' && v >= lo && v <= hi;
}

// Closes one gap per call: slots A, free, B, C become A, B, C with the last slot of the table
// emptied. A caller that has freed several notes has to call it once for each.
void close_first_note_gap(World& w) {
  auto& t = w.zhu_shi_s_tab;
  for (int k = 0; k + 1 < MAX_NOTES; ++k) {
    if (t[k].in_use) continue;
    bool later = false;
    for (int j = k + 1; j < MAX_NOTES; ++j) later = later || t[j].in_use;
    // With nothing in use further on, this free slot is the end of the list and not a gap.
    if (!later) return;
    for (int j = k; j + 1 < MAX_NOTES; ++j) t[j] = t[j + 1];
    t[MAX_NOTES - 1] = ZHU_SHI_S{};
    return;
  }
}

// Works as the note version does, with the table's own size as the bound.
template <typename Table>
void close_first_gap(Table& t) {
  const int size = static_cast<int>(t.size());
  for (int k = 0; k + 1 < size; ++k) {
    if (t[k].in_use) continue;
    bool later = false;
    for (int j = k + 1; j < size; ++j) later = later || t[j].in_use;
    if (!later) return;
    for (int j = k; j + 1 < size; ++j) t[j] = t[j + 1];
    t[static_cast<std::size_t>(size - 1)] = typename Table::value_type{};
    return;
  }
}

// n is not checked here; callers make sure it is below dg_count. The slot freed at the end is
// reset so that no second copy of the last tube stays behind.
void delete_dg(World& w, int n) {
  for (int k = n; k + 1 < w.dg_count; ++k) w.dg[k] = w.dg[k + 1];
  --w.dg_count;
  w.dg[w.dg_count] = DAOGUAN{};
}

}  // namespace

std::vector<AnsiString> note_clipboard_lines(const ZHU_SHI_S& n) {
  // The places are fixed: 0 to 2 the heading, 3 to 12 ten numbers, 13 to 16 the style bits, 17 the
  // font name, 18 the number of text lines, and the text from 19 on.
  std::vector<AnsiString> l = {kClipHeader,
                               "zhu_shi_s",
                               "1000",
                               IntToStr(n.in_use),
                               IntToStr(n.x),
                               IntToStr(n.y),
                               IntToStr(n.width),
                               IntToStr(n.height),
                               IntToStr(n.charset),
                               IntToStr(n.colour),
                               IntToStr(n.font_height),
                               IntToStr(n.pitch),
                               IntToStr(n.font_size)};
  for (int bit = 0; bit < 4; ++bit) l.push_back((n.style >> bit) & 1 ? "1" : "0");
  l.push_back(n.font_name);
  l.push_back(IntToStr(static_cast<int>(n.lines.size())));
  for (const AnsiString& line : n.lines) l.push_back(line);
  return l;
}

std::vector<AnsiString> split_lines(const std::string& text) {
  std::vector<AnsiString> out;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out.emplace_back(cur.c_str());
      cur.clear();
      // The LF of a CR LF pair is passed over, or each such line end would add an empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  // Text after the last line end still counts as a line, but a closing line end adds none:
  // "a\r\nb" and "a\r\nb\r\n" both give two lines.
  if (!cur.empty()) out.emplace_back(cur.c_str());
  return out;
}

bool parse_note_clipboard(const std::vector<AnsiString>& l, uint8_t default_style, ZHU_SHI_S& out) {
  // 19 lines is the size of a note without text, so the fixed places read below all exist.
  if (l.size() < 19 || l[0] != kClipHeader || l[1] != "zhu_shi_s" || l[2] != "1000") return false;
  long v[10];
  // The first value says the note is in use: only such a note is pasted.
  const long lo[10] = {1, INT_MIN, INT_MIN, 0, 0, 0, INT_MIN, INT_MIN, -128, INT_MIN};
  // The box may be as large as the note's text makes it: a line of thousands
  // of characters is wider than any window.
  const long hi[10] = {1, INT_MAX, INT_MAX, INT_MAX, INT_MAX, 255, INT_MAX, INT_MAX, 127, INT_MAX};
  for (int k = 0; k < 10; ++k)
    if (!parse_int(l[3 + k], lo[k], hi[k], v[k])) return false;
  uint8_t style = default_style;
  for (int bit = 0; bit < 4; ++bit) {
    const AnsiString& s = l[13 + bit];
    if (s != "0" && s != "1") return false;
    if (s == "1") style = static_cast<uint8_t>(style | (1u << bit));
  }
  long n = 0;
  // As many lines as the copy holds, which the text itself bounds.
  if (!parse_int(l[18], 0, static_cast<long>(l.size() - 19), n)) return false;
  ZHU_SHI_S r = out;
  r.in_use = static_cast<int32_t>(v[0]);
  // v[1] and v[2], the copied position, are checked but not stored; paste_clip sets the position
  // itself.
  r.width = static_cast<int32_t>(v[3]);
  r.height = static_cast<int32_t>(v[4]);
  r.charset = static_cast<uint8_t>(v[5]);
  r.colour = static_cast<Colour>(v[6]);
  r.font_height = static_cast<int32_t>(v[7]);
  r.pitch = static_cast<int8_t>(v[8]);
  r.font_size = static_cast<int32_t>(v[9]);
  r.style = style;
  r.font_name = l[17];
  r.lines.assign(l.begin() + 19, l.begin() + 19 + n);
  out = std::move(r);
  return true;
}

bool copy_selection(World& w, std::vector<AnsiString>* note_lines) {
  const int t = w.sel_type, i = w.sel_index;
  if (t > 100 && t < 400 && t != 305 && t != 306) {
    if (i < 0 || i >= w.rq_count) return false;
    w.clip_rq = w.rq[i];
    const int bases[4] = {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA};
    for (int k = 0; k < 4; ++k) {
      const auto& src = w.bitmap[static_cast<std::size_t>(bases[k] + i)];
      // Stays null when the object has no such picture, which also clears what an earlier copy
      // left in that clip slot.
      std::shared_ptr<TBitmap> copy;
      if (src) {
        copy = std::make_shared<TBitmap>();
        copy->Assign(src.get());
      }
      w.bitmap[static_cast<std::size_t>(BMP_CLIP + k)] = copy;
    }
    w.clip_type = t;
    return true;
  }
  if (t == 1000 && i >= 0 && i < MAX_NOTES && w.zhu_shi_s_tab[i].in_use) {
    // The text is only handed back here; putting it on the system clipboard is up to the caller.
    if (note_lines) *note_lines = note_clipboard_lines(w.zhu_shi_s_tab[i]);
    w.clip_type = 1000;
    return true;
  }
  return false;
}

PasteResult paste_clip(World& w, int x, int y, const std::string& clipboard, uint8_t default_style) {
  if (w.clip_type > 100 && w.clip_type < 400) {
    if (w.rq_count >= MAX_RQ) return PasteResult::table_full;
    const int n = w.rq_count;
    init_rq(w, n);
    RONGQI fresh = w.rq[n];
    // The number comes from rq_next_number, which delete_rq does not lower, so deleting an object
    // does not make its number free for the next paste.
    fresh.name = AnsiString("容器") + IntToStr(w.rq_next_number);
    RONGQI r = w.clip_rq;
    // The copy is unattached, binds no variables, and starts with the run
    // settings and gas totals of a new object.
    r.name = fresh.name;
    r.x = x;
    r.y = y;
    r.holder_name = AnsiString();
    r.holder_type = 0;
    for (auto& s : r.mass_bl) s = AnsiString();
    for (auto& s : r.mol_bl) s = AnsiString();
    r.state = fresh.state;
    r.gas_mol = r.gas_volume = 0.0;
    r.multi_selected = 0;
    r.caption.multi_selected = 0;
    w.rq[n] = std::move(r);
    const int bases[4] = {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA};
    for (int k = 0; k < 4; ++k) {
      const auto& src = w.bitmap[static_cast<std::size_t>(BMP_CLIP + k)];
      std::shared_ptr<TBitmap> copy;
      if (src) {
        copy = std::make_shared<TBitmap>();
        copy->Assign(src.get());
      }
      w.bitmap[static_cast<std::size_t>(bases[k] + n)] = copy;
    }
    ++w.rq_next_number;
    ++w.rq_count;
    w.ports.render->set_rq_buble_and_deposit(w, n);
    return PasteResult::pasted;
  }
  if (w.clip_type == 1000) {
    const std::vector<AnsiString> lines = split_lines(clipboard);
    ZHU_SHI_S note;
    // The text comes from the system clipboard, which may hold something else since the copy was
    // made. It is parsed again in full, and a refusal leaves the note table alone.
    if (!parse_note_clipboard(lines, default_style, note)) return PasteResult::refused;
    int k = 0;
    while (k < 100 && w.zhu_shi_s_tab[k].in_use) ++k;
    if (k == 100) return PasteResult::table_full;
    note.x = x;
    note.y = y;
    note.layer = note.multi_selected = 0;
    w.zhu_shi_s_tab[k] = std::move(note);
    return PasteResult::pasted;
  }
  return PasteResult::nothing;
}

void delete_bl(VariableTable& t, int n) {
  // Only the range is checked, not whether the slot holds a variable, and count drops in either
  // case. The caller must pass a slot in use.
  if (n < 0 || n >= t.capacity()) return;
  t.items.shift_down(std::size_t(n), std::size_t(t.capacity()));
  --t.count;
}

void remove_cx(ProgramTable& t, int n) {
  if (n < 0 || n >= t.capacity()) return;
  t.items.shift_down(std::size_t(n), std::size_t(std::min(t.capacity(), 101)));
  --t.count;
}

void drop_slot_variables(World& w, RONGQI& r, int k) {
  if (k < 0 || k >= MAX_YP_SLOTS) return;
  for (AnsiString* name : {&r.mass_bl[k], &r.mol_bl[k]}) {
    if (name->IsEmpty()) continue;
    // Kept in a copy because the slot's own string is emptied next, while the table and the curves
    // are still to be searched by this name.
    const AnsiString gone = *name;
    name->SetLength(0);
    const int at = find_variable(w.bl_tab, gone);
    if (at < 0) continue;
    delete_bl(w.bl_tab, at);
    // A curve plotting the variable plots nothing from now on.
    rename_bl_in_fun_graph(w, gone, AnsiString(), 0);
  }
}

void delete_rq(World& w, int n) {
  if (n < 0 || n >= w.rq_count) return;
  RONGQI& r = w.rq[n];
  // Has to come before the shift: r refers to slot n, which holds the next object once the records
  // have moved.
  for (int i = 0; i < r.yp_count && i < MAX_YP_SLOTS; ++i) drop_slot_variables(w, r, i);
  const int bases[4] = {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA};
  for (int k = n; k + 1 < w.rq_count; ++k) {
    w.rq[k] = std::move(w.rq[k + 1]);
    for (int b : bases) w.bitmap[static_cast<std::size_t>(b + k)] = w.bitmap[static_cast<std::size_t>(b + k + 1)];
    // The bubble and precipitate sets go down with their vessel.
    w.buble_tab[static_cast<std::size_t>(k)] = std::move(w.buble_tab[static_cast<std::size_t>(k + 1)]);
    w.deposit_tab[static_cast<std::size_t>(k)] = std::move(w.deposit_tab[static_cast<std::size_t>(k + 1)]);
  }
  --w.rq_count;
  w.buble_tab[static_cast<std::size_t>(w.rq_count)].reset();
  w.deposit_tab[static_cast<std::size_t>(w.rq_count)].reset();
  init_rq(w, w.rq_count);
  w.rq[w.rq_count] = RONGQI{};
}

void delete_selected(World& w) {
  const int t = w.sel_type, i = w.sel_index;
  if (t >= 101 && t <= 399) {
    if (i < 0 || i >= w.rq_count) return;
    // A balance goes with its weight box, stored just before it.
    const bool with_box = t == 305 && i > 0 && w.rq[i - 1].type == 306;
    // The balance goes first because it has the higher index, so its box is still at i - 1 for the
    // second call.
    delete_rq(w, i);
    if (with_box) delete_rq(w, i - 1);
  } else if (t == 1001) {
    if (i >= 0 && i < w.dg_count) delete_dg(w, i);
  } else if (t == 1000) {
    if (i < 0 || i >= MAX_NOTES) return;
    w.zhu_shi_s_tab[i].in_use = 0;
    close_first_note_gap(w);
  } else if (t == 2000) {
    if (i < 0 || i >= MAX_BUTTONS) return;
    w.button_tab[i].in_use = 0;
    // Button i is paired with program i + 1, so both tables lose an entry together. Deleting
    // button 4 removes program 5.
    remove_cx(w.cx_tab, i + 1);
    close_first_gap(w.button_tab);
  } else if (t == 3000) {
    if (i < 0 || i >= MAX_FUN_GRAPHS) return;
    w.fun_graph_tab[i].in_use = 0;
    // The renderer closes the gap, the curves' pictures with them.
    w.ports.render->pack_fun_graph(w);
  }
}

// Looks at the same four kinds that delete_multi_selection deletes: apparatus, tubes, notes and
// curves. A marked weight box does not count by itself.
bool has_multi_selection(const World& w) {
  for (int i = 0; i < w.rq_count; ++i)
    if (w.rq[i].multi_selected && w.rq[i].type != 306) return true;
  for (int k = 0; k < w.dg_count; ++k)
    if (w.dg[k].multi_selected) return true;
  for (const auto& n : w.zhu_shi_s_tab)
    if (n.in_use && n.multi_selected) return true;
  for (const auto& g : w.fun_graph_tab)
    if (g.in_use && g.multi_selected) return true;
  return false;
}

void delete_multi_selection(World& w) {
  int i = 0;
  while (i < w.rq_count) {
    const RONGQI& r = w.rq[i];
    if (!r.multi_selected || r.type == 306) {
      ++i;
      continue;
    }
    if (r.type == 305 && i > 0 && w.rq[i - 1].type == 306) {
      // Both calls use i - 1, since the balance drops into the box's place after the first. With
      // the box at 4 and the balance at 5, slot 4 is deleted twice, and the next object to look at
      // is then at 4.
      delete_rq(w, i - 1);
      delete_rq(w, i - 1);
      --i;
      continue;
    }
    // i stays as it is, because the next object has moved into this slot.
    delete_rq(w, i);
  }
  int k = 0;
  while (k < w.dg_count) {
    if (w.dg[k].multi_selected) delete_dg(w, k);
    else ++k;
  }
  int removed = 0;
  for (auto& n : w.zhu_shi_s_tab)
    if (n.in_use && n.multi_selected) n.in_use = 0, ++removed;
  for (int r = 0; r < removed; ++r) close_first_note_gap(w);
  removed = 0;
  for (auto& g : w.fun_graph_tab)
    if (g.in_use && g.multi_selected) g.in_use = 0, ++removed;
  // The renderer closes the gaps, the curves' pictures with them.
  if (removed > 0) w.ports.render->pack_fun_graph(w);
}

}  // namespace reactsim
