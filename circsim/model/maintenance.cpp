/*
 * Empties the World's fixed-size tables, closes the gaps that deletions leave, and computes where
 * parts have their terminals. Many loops stop at the first free slot, so used records must stay
 * packed from slot 0. To delete, a caller marks one record free and then calls that table's
 * compact function, which closes one gap per call; the freed record's ids must still be in place,
 * as some functions use them to remove its internal wires. For geometry, set_two_obj_terminals()
 * writes the base offsets, rotate_two_obj_terminals() derives the turned ones and pin_pair()
 * selects among them.
 */
#include "circsim/model/maintenance.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace circsim {

// ---- emptying ---------------------------------------------------------------------

void clear_bl_tab(allbl& tab) { reset_bl_tab(tab); }
void clear_cx_tab(allcx& tab) { reset_cx_tab(tab); }

namespace {

// The offsets of the two range terminals are arguments because the voltmeter has r1 at x 6 and r2
// at 33, the ammeter the other way round. They match what set_dual_meter_offsets() gives for a
// state other than 2.
void clear_meter(FACT_3_15VBIAO& m, double r1, double r2, Pair r1_off, Pair r2_off) {
  m.name = AnsiString();
  m.x = m.y = 0;
  m.r1 = r1;
  m.r2 = r2;
  m.state = 0;
  m.t_com = {0, -37, 50};
  m.t_r1 = {0, r1_off.x, r1_off.y};
  m.t_r2 = {0, r2_off.x, r2_off.y};
  m.link_term = 0;
  m.branch1_id = m.branch2_id = 0;
  m.v_com = m.v_link = m.v_r1 = m.v_r2 = 0;
}

}  // namespace

// Resets the slots in place without touching the editor's selection or display_mode. The latter is
// read below for the rheostat ends, so it must hold its intended value before the call. Ids start
// again from 0, which is why the ids stored in the tables are cleared along with the counter.
void clear_all_obj(World& w) {
  w.tool = 0;
  w.id_counter = 0;
  w.ele_file_name = AnsiString();

  for (auto& b : w.heihezi_tab) {
    b.in_use = 0;
    b.password = AnsiString();
  }
  for (auto& z : w.zhu_shi_s_tab) {
    z.in_use = 0;
    // The text is emptied but the list object stays, since the slot is used again and the repaint
    // dereferences it.
    z.lines->Clear();
    z.live = false;
  }
  for (auto& p : w.fact_two_obj_tab) {
    p.name = AnsiString();
    // A free slot holds 0 everywhere: a part placed later starts without labels.
    p.type = p.state = p.show_label = p.broken = p.term_a = p.term_b = p.id = 0;
    p.r = p.emf = p.p1 = p.p2 = p.p3 = p.p4 = p.p5 = p.va = p.vb = p.i = 0;
  }
  for (auto& d : w.dianxian_tab) {
    d.name = AnsiString();
    d.color = WIRE_COLOR;
    d.end1 = d.end2 = 0;
    for (auto& pt : d.pts) pt = {0, 0};
    d.count = d.kind = d.id = 0;
  }
  for (auto& s : w.ddszkg_tab) {
    s.state = s.pos = s.show_label = 0;
    // A terminal is its id followed by its offset from the part's centre. Id 0 means none
    // assigned, and delete_internal_wires() does not match it.
    s.t1 = {0, -48, 9};
    s.t2 = {0, 0, 27};
    s.t3 = {0, 46, 9};
    s.link_term = s.branch1_id = s.branch2_id = 0;
  }
  for (auto& r : w.dcjdq_tab) {
    r.state = r.show_label = r.closed = 0;
    r.coil_r = r.pull_in = 0;
    r.c1 = {0, -35, 24};
    r.c2 = {0, -10, 24};
    r.k1 = {0, 39, -2};
    r.k2 = {0, 39, 12};
    r.coil_id = r.contact_id = 0;
  }
  for (auto& h : w.hdbzq_tab) {
    h.state = h.show_label = 0;
    static constexpr Pair mode0[4] = {{-63, -15}, {62, -15}, {-30, 15}, {28, 15}};
    static constexpr Pair mode1[4] = {{-63, -15}, {62, -15}, {-63, 6}, {62, 6}};
    // The two layouts differ in the lower ends: x -30 and 28 in one, out at -63 and 62 in the
    // other. A mode other than 1 takes the first.
    const Pair* off = w.display_mode == 1 ? mode1 : mode0;
    for (int k = 0; k < 4; ++k) h.ends[k] = {0, off[k].x, off[k].y, 0};
  }
  for (auto& m : w.fact_3_15vbiao_tab) clear_meter(m, 990, 4000, {6, 50}, {33, 50});
  for (auto& m : w.fact_06_3abiao_tab) clear_meter(m, 0.025, 0.1, {33, 50}, {6, 50});
  for (auto& b : w.branch_tab) {
    b.active = 0;
    b.r = b.neg_emf = 0;
    b.term_a = b.term_b = b.owner = b.ua = b.ub = b.ui = 0;
  }
  clear_bl_tab(w.bl_tab);
  for (int k = 0; k < FUN_GRAPH_CAP; ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[k];
    // The graph's bitmap lives in a parallel table, so it is released here while in_use still
    // tells whether the slot was taken.
    if (g.in_use != 0) w.fun_graph_bmp[k].reset();
    g.in_use = 0;
    g.x_scale = g.y_scale = 1.0;
    g.x_step = g.y_step = 30.0f;
    g.origin_dx = -60.0f;
    g.origin_dy = 60.0f;
    g.back_color = clWhite;
    g.axis_color = clBlack;
    g.label_color = clRed;
    g.axis_width = 2;
    g.show_axes = g.show_major = g.show_minor = g.show_labels = true;
    g.major_style = "网格";
    g.minor_style = "标尺";
    g.state = 2;
    for (int k2 = 0; k2 < CURVE_PAIRS; ++k2) {
      g.pair_color[k2] = 0;
      g.pair_aux1[k2] = 1;
      g.pair_aux2[k2] = g.pair_aux3[k2] = 0;
      g.x_name[k2] = "NULL";
      g.y_name[k2] = "NULL";
      g.last_x[k2] = g.cur_x[k2] = g.last_y[k2] = g.cur_y[k2] = 0;
    }
    g.time = 0;
  }
  for (auto& p : w.pic_tab) {
    // Unlike the graphs, a picture owns its two bitmaps itself, so they are released with the
    // record.
    p.bmp.reset();
    p.bmp2.reset();
    p.in_use = p.x = p.y = 0;
  }
  clear_cx_tab(w.cx_tab);
}

// ---- compaction ---------------------------------------------------------------------

namespace {

// Closes the first gap among slots 0..last_searched of `tab`: the records
// after it, up to the end of the used records, move down one slot (each
// taking its owned objects and, through `also`, its entries of parallel
// tables), and the slot they leave ends free with `vacate`.
template <class T, std::size_t N, class InUse, class Also, class Vacate>
void close_gap(std::array<T, N>& tab, int last_searched, InUse in_use, Also also, Vacate vacate) {
  // Slots A, B, free, C, D, free give gap 2 and end 5. The swaps of 2 with 3 and 3 with 4 leave A,
  // B, C, D and the freed record in slot 4, which vacate then clears. A second gap further on is
  // not closed, and slot numbers held elsewhere are not adjusted.
  int gap = -1;
  for (int k = 0; k <= last_searched && k < static_cast<int>(N); ++k) {
    if (!in_use(tab[static_cast<std::size_t>(k)])) {
      gap = k;
      break;
    }
  }
  if (gap < 0) return;
  int end = gap + 1;  // one past the last record that moves
  while (end < static_cast<int>(N) && in_use(tab[static_cast<std::size_t>(end)])) ++end;
  // vacate is not run on this path. This is why compact_fun_graph() and compact_pic() release the
  // freed slot's bitmaps before they call this function.
  if (end == gap + 1) return;  // nothing after the gap: only the freed slot changed
  for (int k = gap; k < end - 1; ++k) {
    // Swapping carries the freed record upward instead of overwriting it, so each slot keeps one
    // set of owned objects, such as an annotation's line list, and none is lost or shared.
    std::swap(tab[static_cast<std::size_t>(k)], tab[static_cast<std::size_t>(k + 1)]);
    also(k, k + 1);
  }
  vacate(tab[static_cast<std::size_t>(end - 1)], end - 1);
}

auto no_also = [](int, int) {};

// Deletes the wires of kind 2 whose two ends are both among `ids`.
void delete_internal_wires(World& w, std::initializer_list<std::int32_t> ids) {
  // Id 0 is excluded because it stands for no terminal; otherwise two unset ids would match a wire
  // whose ends are both 0.
  auto own = [&](std::int32_t id) { return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end(); };
  int k = 0;
  while (k < DIANXIAN_CAP && w.dianxian_tab[k].kind != 0) {
    DIANXIAN& d = w.dianxian_tab[k];
    // Both ends must be on the list, so a wire that leads from one of these terminals to another
    // part is not removed here.
    if (d.kind == WIRE_INTERNAL && own(d.end1) && own(d.end2)) {
      // Marking the wire free and compacting at once keeps the table packed, which the loop
      // condition relies on. k stays where it is.
      d.kind = 0;
      compact_dianxian(w);
      continue;  // the next wire now stands in this slot
    }
    ++k;
  }
}

// Makes the same search as close_gap(), but ahead of it, so that the caller can still use the
// freed record before others move into its slot. Returns -1 when no slot up to last is free.
template <class T>
int first_free(const T& tab, auto in_use, int last) {
  for (int k = 0; k <= last && k < static_cast<int>(tab.size()); ++k)
    if (!in_use(tab[static_cast<std::size_t>(k)])) return k;
  return -1;
}

}  // namespace

void compact_heihezi(World& w) {
  close_gap(
      w.heihezi_tab, HEIHEZI_CAP - 1, [](const HEIHEZI& b) { return b.in_use != 0; }, no_also,
      [](HEIHEZI& b, int) { b.in_use = 0; });
}

void compact_zhu_shi_s(World& w) {
  close_gap(
      w.zhu_shi_s_tab, ZHU_SHI_S_CAP - 1, [](const ZHU_SHI_S& z) { return z.in_use != 0; }, no_also,
      [](ZHU_SHI_S& z, int) {
        z.in_use = 0;
        z.live = false;
        z.lines->Clear();
      });
}

// The search for a gap stops one slot before the end of the table, yet a record in the last slot
// still moves down when an earlier gap is closed.
void compact_dianxian(World& w) {
  close_gap(
      w.dianxian_tab, DIANXIAN_CAP - 2, [](const DIANXIAN& d) { return d.kind != 0; }, no_also,
      [](DIANXIAN& d, int) { d.kind = 0; });
}

// The bitmaps in two_obj_bmp belong to the parts by index alone, so they are swapped in step with
// the records; otherwise the parts after the gap would show their neighbours' pictures.
void compact_fact_two_obj(World& w) {
  close_gap(
      w.fact_two_obj_tab, TWO_OBJ_CAP - 2, [](const FACT_TWO_OBJ& p) { return p.state != 0; },
      [&](int a, int b) { std::swap(w.two_obj_bmp[a], w.two_obj_bmp[b]); }, [](FACT_TWO_OBJ& p, int) { p.state = 0; });
}

void compact_ddszkg(World& w) {
  auto in_use = [](const FACT_DDSZKG& s) { return s.state != 0; };
  int gap = first_free(w.ddszkg_tab, in_use, DDSZKG_CAP - 1);
  if (gap < 0) return;
  const FACT_DDSZKG& s = w.ddszkg_tab[gap];
  // Must come before close_gap(): the ids are read from the freed slot, which afterwards holds the
  // next switch. The wires would otherwise remain with ends that no longer exist.
  delete_internal_wires(w, {s.t2.id, s.link_term});
  close_gap(w.ddszkg_tab, DDSZKG_CAP - 1, in_use, no_also, [](FACT_DDSZKG& d, int) { d.state = 0; });
}

void compact_dcjdq(World& w) {
  close_gap(
      w.dcjdq_tab, DCJDQ_CAP - 1, [](const FACT_dcjdq& r) { return r.state != 0; }, no_also,
      [](FACT_dcjdq& r, int) { r.state = 0; });
}

void compact_hdbzq(World& w) {
  auto in_use = [](const FACT_HDBZQ& h) { return h.state != 0; };
  int gap = first_free(w.hdbzq_tab, in_use, HDBZQ_CAP - 1);
  if (gap < 0) return;
  const FACT_HDBZQ& h = w.hdbzq_tab[gap];
  // One id from each of the four ends is passed, so an internal wire between any two of them goes.
  // As with the switch, this has to happen while the freed record is still in its slot.
  delete_internal_wires(w, {h.ends[0].b, h.ends[1].a, h.ends[2].b, h.ends[3].a});
  close_gap(w.hdbzq_tab, HDBZQ_CAP - 1, in_use, no_also, [](FACT_HDBZQ& d, int) { d.state = 0; });
}

namespace {
// Shared by the dual-range voltmeters and ammeters, whose tables have the same type. The internal
// wire to remove runs between the link terminal and r1.
void compact_meter(World& w, std::array<FACT_3_15VBIAO, METER_CAP>& tab) {
  auto in_use = [](const FACT_3_15VBIAO& m) { return m.state != 0; };
  int gap = first_free(tab, in_use, METER_CAP - 2);
  if (gap < 0) return;
  delete_internal_wires(w, {tab[gap].link_term, tab[gap].t_r1.id});
  close_gap(tab, METER_CAP - 2, in_use, no_also, [](FACT_3_15VBIAO& m, int) { m.state = 0; });
}
}  // namespace

void compact_3_15vbiao(World& w) { compact_meter(w, w.fact_3_15vbiao_tab); }
void compact_06_3abiao(World& w) { compact_meter(w, w.fact_06_3abiao_tab); }

void compact_fun_graph(World& w) {
  auto in_use = [](const FUN_GRAPH& g) { return g.in_use != 0; };
  int gap = first_free(w.fun_graph_tab, in_use, FUN_GRAPH_CAP - 2);
  if (gap < 0) return;
  // Released here because close_gap() leaves the slot alone when the freed graph was the last one.
  // When graphs do follow, the bitmaps are swapped together with their records.
  w.fun_graph_bmp[gap].reset();
  close_gap(
      w.fun_graph_tab, FUN_GRAPH_CAP - 2, in_use,
      [&](int a, int b) { std::swap(w.fun_graph_bmp[a], w.fun_graph_bmp[b]); },
      [&](FUN_GRAPH& g, int slot) {
        g.in_use = 0;
        w.fun_graph_bmp[slot].reset();
      });
}

void compact_pic(World& w) {
  auto in_use = [](const PIC_OBJ& p) { return p.in_use != 0; };
  int gap = first_free(w.pic_tab, in_use, PIC_CAP - 1);
  if (gap < 0) return;
  w.pic_tab[gap].bmp.reset();
  w.pic_tab[gap].bmp2.reset();
  close_gap(w.pic_tab, PIC_CAP - 1, in_use, no_also, [](PIC_OBJ& p, int) {
    p.in_use = 0;
    p.bmp.reset();
    p.bmp2.reset();
  });
}

// ---- terminal geometry ----------------------------------------------------------------

namespace {

// Tells which entries of a part's extent array are written; entries a rule passes over keep their
// earlier value. Entry 2 * orientation + display mode belongs to one arrangement, with
// orientations counted from 0.
enum class ExtentRule { swap, same, first_two_orientations, mode0_only, both_modes_only };

// Offsets are measured from the part's centre for the unturned position. The other orientations
// are computed, so a new part needs just this row unless it turns in a way of its own.
struct TerminalRow {
  std::int32_t type;
  Pair extent;
  Pair a0, b0, a1, b1;  // orientation 1 in display modes 0 and 1
  ExtentRule rule;
};

constexpr TerminalRow TERMINALS[] = {
    {1, {29, 10}, {-30, 0}, {29, 0}, {-30, 0}, {29, 0}, ExtentRule::swap},
    {2, {41, 36}, {-31, -34}, {27, -34}, {-25, 0}, {23, 0}, ExtentRule::swap},
    {6, {34, 30}, {-15, 9}, {19, 9}, {-25, 0}, {25, 0}, ExtentRule::swap},
    {7, {47, 28}, {-36, 16}, {33, 16}, {-36, 16}, {33, 16}, ExtentRule::swap},
    {8, {34, 7}, {-28, 0}, {28, 0}, {-28, 0}, {28, 0}, ExtentRule::swap},
    {13, {35, 11}, {-28, 1}, {27, 1}, {-28, 1}, {27, 1}, ExtentRule::swap},
    {14, {43, 32}, {-39, -14}, {-39, 16}, {0, -30}, {0, 30}, ExtentRule::swap},
    {21, {42, 13}, {-44, 0}, {43, 0}, {-44, 0}, {43, 0}, ExtentRule::swap},
    {22, {40, 38}, {-32, -37}, {24, -32}, {-12, 0}, {12, 0}, ExtentRule::first_two_orientations},
    {23, {47, 18}, {-48, 0}, {48, 0}, {-48, 0}, {48, 0}, ExtentRule::swap},
    {24, {50, 49}, {-35, -27}, {30, -42}, {-35, 0}, {35, 0}, ExtentRule::same},
    {25, {20, 40}, {-8, -34}, {8, -34}, {-8, 0}, {8, 0}, ExtentRule::swap},
    {53, {36, 35}, {-16, 30}, {18, 30}, {-16, 30}, {18, 30}, ExtentRule::mode0_only},
    {54, {156, 160}, {148, 85}, {148, 120}, {148, 85}, {148, 120}, ExtentRule::same},
    {55, {60, 54}, {34, 50}, {-36, 50}, {34, 50}, {-36, 50}, ExtentRule::both_modes_only},
    {61, {41, 19}, {-41, 0}, {40, 0}, {-24, 0}, {21, 0}, ExtentRule::swap},
    {62, {43, 45}, {-28, -38}, {30, -38}, {-18, 0}, {16, 0}, ExtentRule::swap},
    {82, {33, 8}, {-26, 0}, {28, 0}, {-26, 0}, {28, 0}, ExtentRule::swap},
    {83, {42, 6}, {-36, 0}, {36, 0}, {-36, 0}, {36, 0}, ExtentRule::swap},
    {84, {52, 72}, {-23, -71}, {22, -71}, {-23, -71}, {22, -71}, ExtentRule::swap},
    {85, {53, 138}, {52, -110}, {52, 114}, {52, -110}, {52, 114}, ExtentRule::swap},
    {91, {45, 44}, {40, -31}, {40, 22}, {40, -31}, {40, 22}, ExtentRule::same},
    {92, {135, 44}, {126, -39}, {126, 40}, {126, -39}, {126, 40}, ExtentRule::same},
    {93, {83, 57}, {6, 67}, {-13, 94}, {6, 67}, {-13, 94}, ExtentRule::same},
    {94, {83, 57}, {3, 72}, {-13, 94}, {3, 72}, {-13, 94}, ExtentRule::same},
    {95, {83, 57}, {3, 72}, {-13, 94}, {3, 72}, {-13, 94}, ExtentRule::same},
};

// Dial meters: terminals by which one is on the left (state 1 or 2).
struct DialRow {
  // A dial meter is not turned: its second state exchanges the two terminals and leaves the body
  // as it is.
  std::int32_t type;
  Pair extent;
  Pair left, right;  // a and b of state 1; state 2 exchanges them
  ExtentRule rule;
};
constexpr DialRow DIALS[] = {
    {4, {36, 35}, {-16, 30}, {18, 30}, ExtentRule::mode0_only},
    {5, {36, 35}, {-16, 30}, {18, 30}, ExtentRule::both_modes_only},
    {52, {60, 54}, {-36, 50}, {34, 50}, ExtentRule::both_modes_only},
};

void set_extents(FACT_TWO_OBJ& p, Pair e, ExtentRule rule) {
  const Pair swapped{e.y, e.x};
  switch (rule) {
    case ExtentRule::swap:
      // Every second orientation lies on its side, so width and height change places. An extent of
      // 29 by 10 goes to pairs 0, 1, 4 and 5, and 10 by 29 to pairs 2, 3, 6 and 7.
      for (int k = 0; k < PIN_PAIRS; ++k) p.extent[k] = (k / 2) % 2 == 1 ? swapped : e;
      break;
    case ExtentRule::same:
      for (auto& x : p.extent) x = e;
      break;
    case ExtentRule::first_two_orientations:
      for (int k = 0; k < 4; ++k) p.extent[k] = e;
      break;
    case ExtentRule::mode0_only: p.extent[0] = e; break;
    case ExtentRule::both_modes_only: p.extent[0] = p.extent[1] = e; break;
  }
}

// Where y grows downward this is a quarter turn to the left: a terminal at (-30, 0) on the left
// goes to (0, 30) at the bottom.
Pair turn(Pair p) { return {p.y, -p.x}; }

}  // namespace

// Moves the three terminals without touching their ids, so wires stay attached and follow. For a
// voltmeter in state 2 the common terminal goes from x -37 to 33, r1 to -7 and r2 to -37; a state
// other than 2 gets the first arrangement.
void set_dual_meter_offsets(FACT_3_15VBIAO& m, bool volt) {
  static constexpr Pair offsets[2][2][3] = {{{{-37, 50}, {6, 50}, {33, 50}}, {{33, 50}, {-7, 50}, {-37, 50}}},   // 41
                                            {{{-37, 50}, {33, 50}, {6, 50}}, {{33, 50}, {-37, 50}, {-8, 50}}}};  // 51
  const Pair* off = offsets[volt ? 0 : 1][m.state == 2 ? 1 : 0];
  m.t_com.dx = off[0].x;
  m.t_com.dy = off[0].y;
  m.t_r1.dx = off[1].x;
  m.t_r1.dy = off[1].y;
  m.t_r2.dx = off[2].x;
  m.t_r2.dy = off[2].y;
}

// Rewrites the offsets of all placed two-terminal parts from the tables. It starts from the base
// values each time, so repeated calls do not add up. A type found in neither table keeps the base
// offsets it has. For dial meters the result depends on the state, so it has to run again after
// that changes.
void set_two_obj_terminals(World& w) {
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k) {
    FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    for (const TerminalRow& row : TERMINALS) {
      if (row.type != p.type) continue;
      set_extents(p, row.extent, row.rule);
      p.pin_a[0] = row.a0;
      p.pin_b[0] = row.b0;
      p.pin_a[1] = row.a1;
      p.pin_b[1] = row.b1;
    }
    for (const DialRow& row : DIALS) {
      if (row.type != p.type) continue;
      set_extents(p, row.extent, row.rule);
      // Both arrangements have the one body: the pair of state 2 is set as
      // well, or a meter of the second arrangement would keep whatever size
      // the slot's earlier part left (no body on the canvas, no hit box).
      p.extent[1] = p.extent[2] = row.extent;
      // With another state there is no telling which terminal is on the left, so the pins stay as
      // they are.
      if (p.state != 1 && p.state != 2) continue;
      const Pair a = p.state == 1 ? row.left : row.right;
      const Pair b = p.state == 1 ? row.right : row.left;
      // The pair in force is state - 1 + display_mode: 0 and 1 for state 1,
      // 1 and 2 for state 2; both modes read alike.
      for (int m = 0; m <= 2; ++m) {
        p.pin_a[m] = a;
        p.pin_b[m] = b;
      }
    }
  }
  // Comes last because the turned pairs are derived from pairs 0 and 1, which the loop above has
  // just set.
  rotate_two_obj_terminals(w);
}

void rotate_two_obj_terminals(World& w) {
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k) {
    FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    // These meters use pair 2 for their second state, and turning pair 0 would overwrite it.
    if (p.type == T_VOLTMETER || p.type == T_AMMETER || p.type == T_GALVANOMETER) continue;
    // These two are mirrored instead of turned: the terminals exchange their x and keep their own
    // y. From a (-32, -37) and b (24, -32) come a (24, -37) and b (-32, -32). Pairs 2 and 3 alone
    // are written.
    if (p.type == T_STORAGE || p.type == T_STORAGE_PACK) {
      for (int m = 0; m < 2; ++m) {
        const Pair a1 = p.pin_a[m], b1 = p.pin_b[m];
        p.pin_a[2 + m] = {b1.x, a1.y};
        p.pin_b[2 + m] = {a1.x, b1.y};
      }
      continue;
    }
    // Each orientation is turned from the one before, so they must be built in rising order. A
    // terminal at (-30, 0) passes through (0, 30) and (30, 0) to (0, -30), separately for each
    // display mode.
    for (int o = 1; o < 4; ++o)
      for (int m = 0; m < 2; ++m) {
        p.pin_a[2 * o + m] = turn(p.pin_a[2 * (o - 1) + m]);
        p.pin_b[2 * o + m] = turn(p.pin_b[2 * (o - 1) + m]);
      }
  }
}

// The states of a turnable part go up in steps of two, leaving room for the display mode: state 3
// in mode 1 gives pair 3, the second orientation in that mode. The clamp keeps the index inside
// the arrays, so state 0 in mode 0 gives pair 0 and not -1.
int pin_pair(const FACT_TWO_OBJ& part, int display_mode) {
  return std::clamp(part.state - 1 + display_mode, 0, PIN_PAIRS - 1);
}

}  // namespace circsim
