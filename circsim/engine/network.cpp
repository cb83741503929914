/*
 * Turns the parts and wires of the circuit into a system of linear equations. build_branches
 * reduces the parts to branches with a resistance and an EMF, ground_floating_branches ties loose
 * pieces to branch 0, and build_equations numbers the unknowns and fills the matrix. They need
 * this order, since each works on the branch and wire tables the earlier ones left. Each answers 1
 * when the circuit is too large, after refuse_circuit has been called, and 0 otherwise. The matrix
 * and its indexes live in SolverArrays, which the world keeps from one solve to the next.
 */
#include "circsim/engine/network.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>

namespace circsim {

AnsiString circuit_too_complex_text(const World& w) {
  return w.ports.prompts->translate(10, "对不起！您的电路太复杂了，您的电脑没有足够的资源来处理这样的电路.");
}

void refuse_circuit(World& w) {
  EditorState& ed = w.editor;
  if (ed.solver_message_open) return;  // a box is already up in an outer step
  // Set just while the box is up, so that a refusal reached from within it returns without opening
  // a second one.
  ed.solver_message_open = true;
  w.ports.prompts->message_box(circuit_too_complex_text(w));
  ed.solver_message_open = false;
}

// col_place and col_at start as the identity and must stay inverse to each other. Unknowns and
// rows count from 1, which leaves index 0 of the matrix unused.
SolverArrays::SolverArrays() : eq_matrix(static_cast<std::size_t>(EQ_DIM) * EQ_DIM, 0.0) {
  for (int c = 0; c < EQ_DIM; ++c) col_place[static_cast<std::size_t>(c)] = col_at[static_cast<std::size_t>(c)] = c;
}

SolverArrays& solver_arrays(World& w) {
  // Created on first use and then kept, as the column order and the notes of used matrix groups
  // serve the next assembly.
  if (!w.solver_scratch.get()) w.solver_scratch.reset(std::make_shared<SolverArrays>());
  return *w.solver_scratch.get();
}

// ---- branches ---------------------------------------------------------------------

namespace {

// Appends to branch_tab without a bounds check; build_branches has to compare the total with
// BRANCH_CAP before it writes the first branch.
struct BranchWriter {
  World& w;
  int n = 0;
  void add(double r, double neg_emf, std::int32_t ta, std::int32_t tb, std::int32_t owner) {
    // A value that is not a number never reaches the elimination: the part
    // becomes an open branch.
    if (!std::isfinite(r) || !std::isfinite(neg_emf)) {
      r = OPEN_R;
      neg_emf = 0;
    }
    BRANCH& b = w.branch_tab[static_cast<std::size_t>(n++)];
    b.active = 1;
    b.r = r;
    b.neg_emf = neg_emf;
    b.term_a = ta;
    b.term_b = tb;
    b.owner = owner;
  }
};

// Refreshes the values that follow from a part's state before they enter its branch. Types without
// a case keep the r and emf they have.
void apply_type_rules(FACT_TWO_OBJ& p) {
  constexpr double half_pi = std::numbers::pi / 2;
  switch (p.type) {
    case T_ROD: p.emf = -(p.p3 * p.p4 * p.p5); break;
    case T_AC_GENERATOR: p.emf = 0.1 * std::sin(p.p2 - half_pi) * p.p3 * p.p4; break;
    // The absolute sine keeps the sign the same at any angle, unlike the AC generator above, whose
    // EMF changes sign as the rotor turns.
    case T_DC_GENERATOR: p.emf = -0.1 * std::fabs(std::sin(p.p2 - half_pi)) * p.p3 * p.p4; break;
    case T_MULTIMETER: {
      // Cleared first, so that turning the selector away from position 6 closes the meter's branch
      // again.
      p.broken = 0;
      const double sel = p.p2 + 0.5;
      // Adding 0.5 and cutting picks the nearest position: 2.4 gives 2, 2.6 gives 3. The test is
      // written so that a value that is not a number fails it too, since converting such a value
      // or a huge one to int is undefined.
      if (!(std::fabs(sel) < 1e9)) break;  // not a selector position
      switch (static_cast<int>(sel)) {
        case 0:
          p.r = 148;
          p.emf = 1;
          break;
        case 1:
          p.r = 14.8;
          p.emf = 1;
          break;
        case 2:
          p.r = 1e-50;
          p.emf = 0;
          break;
        case 3:
        case 4:
        case 5:
          p.r = 1e8;
          p.emf = 0;
          break;
        case 6:
          p.emf = 0;
          p.broken = 1;
          break;
        case 7:
          p.r = 1480;
          p.emf = 1;
          break;
        default: break;
      }
      break;
    }
    default: break;
  }
}

}  // namespace

// The order of the loops fixes the branch numbers: switches, parts, relays, rheostats, voltmeters,
// ammeters. Branch 0, the reference for all potentials, is thus the first of these that exists.
int build_branches(World& w) {
  for (auto& b : w.branch_tab) b = BRANCH{};
  const int switches = ddszkg_count(w), parts = two_obj_count(w), relays = dcjdq_count(w), rheostats = hdbzq_count(w),
            vmeters = vbiao_count(w), ameters = abiao_count(w);
  // Has to match the add calls below, as BranchWriter does not check. One switch, three parts and
  // one rheostat need 2 + 3 + 4 = 9 branches.
  const int needed = 2 * switches + parts + 2 * relays + 4 * rheostats + 2 * vmeters + 2 * ameters;
  if (needed > BRANCH_CAP) {
    // The parts' currents are zeroed so that a refused circuit does not go on showing those of an
    // earlier solve.
    for (int k = 0; k < parts; ++k) w.fact_two_obj_tab[k].i = 0;
    refuse_circuit(w);
    return 1;
  }
  BranchWriter out{w};
  for (int k = 0; k < switches; ++k) {
    const FACT_DDSZKG& s = w.ddszkg_tab[k];
    // Position 1 closes the first branch and position 2 the second; any other value leaves both
    // open.
    out.add(s.pos == 1 ? 0.0 : OPEN_R, 0, s.t1.id, s.t2.id, s.branch1_id);
    out.add(s.pos == 2 ? 0.0 : OPEN_R, 0, s.link_term, s.t3.id, s.branch2_id);
  }
  for (int k = 0; k < parts; ++k) {
    FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    apply_type_rules(p);
    p.i = 0;
    // A broken part stays in the system as a branch with a very high resistance, so its terminals
    // keep their unknowns and the wires there stay connected.
    out.add(p.broken == 1 ? OPEN_R : p.r, -p.emf, p.term_a, p.term_b, p.id);
  }
  for (int k = 0; k < relays; ++k) {
    const FACT_dcjdq& r = w.dcjdq_tab[k];
    out.add(r.coil_r, 0, r.c1.id, r.c2.id, r.coil_id);
    out.add(r.closed == 0 ? OPEN_R : 0.0, 0, r.k1.id, r.k2.id, r.contact_id);
  }
  for (int k = 0; k < rheostats; ++k) {
    FACT_HDBZQ& h = w.hdbzq_tab[k];
    h.r_a = h.r_b = 0;
    // The slider is a fraction of the whole: 50 ohms at 0.2 give 10 on the left and 40 on the
    // right. Taking the right side as the rest keeps the sum at r_total.
    h.r_left = h.r_total * h.slider;
    h.r_right = h.r_total - h.r_left;
    const double rs[4] = {h.r_a, h.r_b, h.r_left, h.r_right};
    for (int e = 0; e < 4; ++e) out.add(rs[e], 0, h.ends[e].a, h.ends[e].b, h.branch_id[e]);
  }
  for (auto* tab : {&w.fact_3_15vbiao_tab, &w.fact_06_3abiao_tab}) {
    const int n = tab == &w.fact_3_15vbiao_tab ? vmeters : ameters;
    for (int k = 0; k < n; ++k) {
      const FACT_3_15VBIAO& m = (*tab)[static_cast<std::size_t>(k)];
      out.add(m.r1, 0, m.t_com.id, m.link_term, m.branch1_id);
      out.add(m.r2, 0, m.t_r1.id, m.t_r2.id, m.branch2_id);
    }
  }
  return 0;
}

// ---- floating pieces --------------------------------------------------------------

int branch_reaches_ground(World& w, int k) {
  BRANCH& b0 = w.branch_tab[0];
  BRANCH& bk = w.branch_tab[static_cast<std::size_t>(k)];
  // A 0 also comes back for a branch visited before, so the visited marks must be clear when a
  // search starts. Marking before the recursion is what ends it on closed loops.
  if (b0.active == 0 || bk.visited != 0) return 0;
  bk.visited = 1;
  for (int d = 0; d < DIANXIAN_CAP && w.dianxian_tab[d].kind != 0; ++d) {
    const DIANXIAN& wire = w.dianxian_tab[d];
    // (branch end, wire end, the wire's other end), in the order tried.
    const std::int32_t pairs[4][3] = {{bk.term_a, wire.end1, wire.end2},
                                      {bk.term_a, wire.end2, wire.end1},
                                      {bk.term_b, wire.end1, wire.end2},
                                      {bk.term_b, wire.end2, wire.end1}};
    for (const auto& pr : pairs) {
      if (pr[0] != pr[1]) continue;
      const std::int32_t other = pr[2];
      if (other == b0.term_a || other == b0.term_b) return 1;
      for (int j = 0; j < BRANCH_CAP && w.branch_tab[j].active != 0; ++j) {
        if (w.branch_tab[j].term_a == other || w.branch_tab[j].term_b == other) {
          if (branch_reaches_ground(w, j)) return 1;
          // The search goes on through the first branch found at that terminal and no other, which
          // is the rule join_wire follows as well.
          break;
        }
      }
    }
  }
  return 0;
}

namespace {

// Lists each branch twice, once per end, sorted by terminal id so that terminal() can use a binary
// search. Branch 0 with ends 5 and 7 and branch 1 with ends 7 and 9 give 5 (0, a), 7 (0, b), 7 (1,
// a), 9 (1, b). The index must be rebuilt when the branches change.
void index_terminals(const World& w, SolverArrays& s, int branches) {
  s.term_count = 0;
  for (int k = 0; k < branches; ++k) {
    const BRANCH& b = w.branch_tab[k];
    s.terms[s.term_count++] = {b.term_a, k, 0};
    s.terms[s.term_count++] = {b.term_b, k, 1};
  }
  std::sort(s.terms.begin(), s.terms.begin() + s.term_count, [](const auto& x, const auto& y) {
    if (x.id != y.id) return x.id < y.id;
    if (x.branch != y.branch) return x.branch < y.branch;
    return x.end < y.end;
  });
}

// The entries of terminal `id`, the lowest branch and end first.
std::pair<const SolverArrays::TermRef*, const SolverArrays::TermRef*> terminal(const SolverArrays& s, std::int32_t id) {
  const auto* first = s.terms.data();
  const auto* last = first + s.term_count;
  const auto* lo = std::lower_bound(first, last, id, [](const auto& t, std::int32_t v) { return t.id < v; });
  const auto* hi = lo;
  while (hi != last && hi->id == id) ++hi;
  // An id that no branch bears gives an empty range, which the callers recognise by lo == hi.
  return {lo, hi};
}

int find(SolverArrays& s, int k) {
  while (s.parent[static_cast<std::size_t>(k)] != k) {
    // Each step points the entry at its grandparent, which shortens the path for later lookups
    // without a second pass.
    s.parent[static_cast<std::size_t>(k)] = s.parent[static_cast<std::size_t>(s.parent[static_cast<std::size_t>(k)])];
    k = s.parent[static_cast<std::size_t>(k)];
  }
  return k;
}

void unite(SolverArrays& s, int a, int b) {
  a = find(s, a);
  b = find(s, b);
  // The lower number becomes the root, so the root of a piece is its lowest branch and the piece
  // of branch 0 has root 0.
  if (a != b) s.parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
}

// A wire joins every branch at one of its ends to the first branch at the
// other end, as the plain search walks it.
void join_wire(SolverArrays& s, std::int32_t e1, std::int32_t e2) {
  const auto [lo1, hi1] = terminal(s, e1);
  const auto [lo2, hi2] = terminal(s, e2);
  // A wire with an end at no branch joins nothing.
  if (lo1 == hi1 || lo2 == hi2) return;
  for (const auto* t = lo1; t != hi1; ++t) unite(s, t->branch, lo2->branch);
  for (const auto* t = lo2; t != hi2; ++t) unite(s, t->branch, lo1->branch);
}

// Zeroes every entry the last system may have left: only the groups its
// rows noted when that is known, else the whole matrix.
void clear_matrix(SolverArrays& s) {
  constexpr int G = SolverArrays::COL_GROUP;
  if (s.tidy_rows < 0) {
    std::fill(s.eq_matrix.begin(), s.eq_matrix.end(), 0.0);
  } else {
    for (int r = 1; r <= s.tidy_rows; ++r) {
      double* row = s.row(r);
      // Each set bit names one group of G neighbouring places, and left & (left - 1) drops the
      // lowest one. Bits 0 and 2 clear the places from 0 and from 2 * G; the min keeps a shorter
      // last group within the row.
      for (std::uint64_t left = s.row_groups[static_cast<std::size_t>(r)]; left != 0; left &= left - 1) {
        const int lo = std::countr_zero(left) * G;
        std::fill(row + lo, row + std::min(lo + G, EQ_DIM), 0.0);
      }
    }
  }
  s.tidy_rows = 0;
}

// The storage order of the columns of an n-unknown system: the pivot order
// of the last elimination of that size, so that the columns left to
// eliminate stay together at the end of the rows; otherwise branch
// currents, wire currents, then the potentials of the ends a and of the
// ends b, the order a network's pivots mostly take.
void choose_column_order(SolverArrays& s, int branches, int n) {
  std::int32_t* order = s.next_order.data();
  // The old order is taken whenever the size matches, even for another circuit; it stays a
  // permutation of 1..n and so affects the work, not the equations. Otherwise two branches and one
  // wire, n = 7, give 3, 6, 7, 1, 4, 2, 5.
  if (s.order_count != n) {
    int k = 0;
    for (int b = 0; b < branches; ++b) order[k++] = 3 * b + 3;
    for (int u = 3 * branches + 1; u <= n; ++u) order[k++] = u;
    for (int b = 0; b < branches; ++b) order[k++] = 3 * b + 1;
    for (int b = 0; b < branches; ++b) order[k++] = 3 * b + 2;
  }
  for (int j = 1; j <= n; ++j) {
    s.col_at[static_cast<std::size_t>(j)] = order[j - 1];
    s.col_place[static_cast<std::size_t>(order[j - 1])] = j;
  }
  // The places past n go back to the identity, so that no entry of a larger earlier system is left
  // and the two arrays stay inverse.
  for (int j = n + 1; j < EQ_DIM; ++j)
    s.col_at[static_cast<std::size_t>(j)] = s.col_place[static_cast<std::size_t>(j)] = j;
}

}  // namespace

int ground_floating_branches(World& w, SolverArrays& s) {
  if (w.branch_tab[0].active == 0) return 0;
  const int branches = branch_count(w);
  index_terminals(w, s, branches);
  for (int k = 0; k < branches; ++k) s.parent[static_cast<std::size_t>(k)] = k;
  int wires = wire_count(w);
  for (int d = 0; d < wires; ++d) join_wire(s, w.dianxian_tab[d].end1, w.dianxian_tab[d].end2);
  // The first branch of each loose piece gets one wire to branch 0, and joining it at once lets
  // the rest of the piece pass the test. With pieces {0, 1}, {2, 3} and {4}, wires are added for 2
  // and 4. Without them a loose piece would have no reference potential and the system no unique
  // solution.
  for (int k = 1; k < branches && k < BRANCH_CAP; ++k) {
    if (find(s, k) == find(s, 0)) continue;
    if (wires >= DIANXIAN_CAP) {
      refuse_circuit(w);
      return 1;
    }
    DIANXIAN& g = w.dianxian_tab[static_cast<std::size_t>(wires++)];
    // The slot is reset because it may still hold the ends or bends of an earlier wire.
    g = DIANXIAN{};
    g.color = WIRE_COLOR;
    g.kind = WIRE_GROUND;
    g.end1 = w.branch_tab[0].term_a;
    g.end2 = w.branch_tab[static_cast<std::size_t>(k)].term_a;
    g.id = w.next_id();
    join_wire(s, g.end1, g.end2);
  }
  return 0;
}

// ---- equations ----------------------------------------------------------------------

int build_equations(World& w, SolverArrays& s) {
  // Stays false when the assembly is refused, so that the group notes count as valid after a
  // complete run alone.
  s.groups_assembled = false;
  s.eq_count = 0;
  s.eq_cols = 0;
  const int wires = wire_count(w);
  for (int d = 0; d < wires; ++d) {
    w.dianxian_tab[d].i = 0;
    w.dianxian_tab[d].unknown = 0;
  }
  const int branches = branch_count(w);
  for (int k = 0; k < branches; ++k) {
    BRANCH& b = w.branch_tab[k];
    b.ua = b.ub = b.ui = 0;
    b.va = b.vb = b.i = b.vab = 0;
  }
  index_terminals(w, s, branches);
  // The potential of a wire end: the lowest-numbered potential unknown of
  // that terminal. A wire with an end that names no terminal is left out.
  auto potential = [&](std::int32_t id) {
    const auto [lo, hi] = terminal(s, id);
    // Unknowns start at 1, so 0 is free to mean no terminal. End b of branch 2 gives 3 * 2 + 1 + 1
    // = 8.
    return lo == hi ? 0 : 3 * lo->branch + 1 + lo->end;
  };
  int included = 0;
  for (int d = 0; d < wires; ++d) {
    const DIANXIAN& wire = w.dianxian_tab[d];
    s.wire_pot1[d] = potential(wire.end1);
    s.wire_pot2[d] = potential(wire.end2);
    if (s.wire_pot1[d] != 0 && s.wire_pot2[d] != 0) ++included;
  }
  // Two potentials and a current for each branch, and a current for each wire with both ends
  // found: 3 branches and 4 such wires make 13 unknowns. The rows below add up to the same number.
  const int n = 3 * branches + included;
  if (n >= MAX_UNKNOWNS) {
    refuse_circuit(w);
    return 1;
  }
  for (int k = 0; k < branches; ++k) {
    BRANCH& b = w.branch_tab[k];
    b.ua = 3 * k + 1;
    b.ub = 3 * k + 2;
    b.ui = 3 * k + 3;
    s.unknown_nodes[b.ua] = {b.ua, b.term_a};
    s.unknown_nodes[b.ub] = {b.ub, b.term_b};
    s.unknown_nodes[b.ui] = {b.ui, b.owner};
  }
  {
    int u = 3 * branches;
    for (int d = 0; d < wires; ++d) {
      DIANXIAN& wire = w.dianxian_tab[d];
      if (s.wire_pot1[d] == 0 || s.wire_pot2[d] == 0) continue;
      // Wires that were left out keep unknown 0, which the loops below use to skip them.
      wire.unknown = ++u;
      s.unknown_nodes[u] = {u, wire.id};
    }
  }
  // Must run before row_groups is reset on the next line, since those notes tell it where the last
  // system left entries.
  clear_matrix(s);
  std::fill_n(s.row_groups.begin(), n + 1, 0);
  choose_column_order(s, branches, n);
  // Every entry written is noted in its row's groups, so the elimination
  // reads only those, and the next assembly clears only those.
  const auto at = [&s](int row, int col) -> double& {
    const int place = s.col_place[static_cast<std::size_t>(col)];
    s.row_groups[static_cast<std::size_t>(row)] |= std::uint64_t{1} << (place / SolverArrays::COL_GROUP);
    return s.at_place(row, place);
  };
  std::fill_n(s.eq_rhs.begin(), n + 1, 0.0);
  std::fill_n(s.eq_solution.begin(), n + 1, 0.0);

  int r = 0;
  for (int k = 0; k < branches; ++k) {
    const BRANCH& b = w.branch_tab[k];
    // The branch law V(a) - V(b) - r * i = -emf. With r 10, no EMF and 0.2 flowing from a to b,
    // the potentials differ by 2; without current, a positive EMF lifts b above a.
    ++r;
    at(r, b.ua) = 1;
    at(r, b.ub) = -1;
    at(r, b.ui) = -b.r;
    s.eq_rhs[r] = b.neg_emf;
  }
  for (int d = 0; d < wires; ++d) {
    const DIANXIAN& wire = w.dianxian_tab[d];
    if (wire.unknown == 0) continue;
    ++r;
    // Added rather than assigned, because both ends can share one potential unknown; the two then
    // cancel to 0 instead of leaving -1.
    at(r, s.wire_pot1[d]) += 1;
    at(r, s.wire_pot2[d]) += -1;
    // The row says V1 - V2 = 1e-80 * i, which holds both ends at practically one potential while
    // the wire's current still has an entry here.
    at(r, wire.unknown) = -1e-80;
    s.eq_rhs[r] = 0;
  }
  // The wire currents at each terminal: +1 where the wire starts there,
  // otherwise -1 where it ends there; each wire has its own column.
  int ends = 0;
  for (int d = 0; d < wires; ++d) {
    const DIANXIAN& wire = w.dianxian_tab[d];
    if (wire.unknown == 0) continue;
    s.wire_ends[ends++] = {wire.end1, wire.unknown, 1};
    // A wire with both ends on one terminal is listed once, so the binary search below meets it
    // with the sign of its start.
    if (wire.end2 != wire.end1) s.wire_ends[ends++] = {wire.end2, wire.unknown, -1};
  }
  std::sort(s.wire_ends.begin(), s.wire_ends.begin() + ends, [](const auto& x, const auto& y) { return x.id < y.id; });
  for (int end = 0; end < 2; ++end) {
    for (int k = 0; k < branches; ++k) {
      const BRANCH& b = w.branch_tab[k];
      const std::int32_t t = end == 0 ? b.term_a : b.term_b;
      ++r;
      // Current flowing from a to b leaves terminal a and enters terminal b, hence the opposite
      // signs. They agree with the wire signs, where leaving a terminal is +1.
      at(r, b.ui) = end == 0 ? 1 : -1;
      const auto* e = std::lower_bound(s.wire_ends.data(), s.wire_ends.data() + ends, t,
                                       [](const auto& x, std::int32_t v) { return x.id < v; });
      for (; e != s.wire_ends.data() + ends && e->id == t; ++e) at(r, e->unknown) = e->sign;
      s.eq_rhs[r] = 0;
    }
  }
  s.eq_count = r;
  s.groups_assembled = true;
  if (r > 0) {
    // One balance row is redundant in a connected network: the reference
    // potential V(a) of branch 0 = 0 takes its place.
    std::fill_n(s.row(r) + 1, r, 0.0);
    // The notes are cleared after the row itself and before at() writes again, so the row ends
    // with the single group it really uses.
    s.row_groups[r] = 0;
    at(r, 1) = 1;
    s.eq_rhs[r] = 0;
  }
  // Tells the next clear_matrix how many rows carry group notes.
  s.tidy_rows = r;
  return 0;
}

}  // namespace circsim
