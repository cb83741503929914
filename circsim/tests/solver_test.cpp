// Network assembly, elimination and results of one solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "circsim/engine/network.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/tests/reference_elimination.h"

namespace circsim::testing {
namespace {

const char* const TOO_COMPLEX = "对不起！您的电路太复杂了，您的电脑没有足够的资源来处理这样的电路.";

using SolverTest = CircuitTest;

TEST_F(SolverTest, CellAndResistorInALoop) {
  cell_and_resistor(1.5, 0.5, 2.5);
  ASSERT_EQ(build_branches(w), 0);
  ASSERT_EQ(ground_floating_branches(w, s), 0);
  EXPECT_EQ(wire_count(w), 2);  // no ground wire: one piece
  ASSERT_EQ(build_equations(w, s), 0);
  EXPECT_EQ(branch_count(w), 2);
  EXPECT_EQ(s.eq_count, 8);
  // The end-b balance of the last branch became V(a) of the cell = 0.
  EXPECT_EQ(s.a(8, 1), 1);
  for (int c = 2; c <= 8; ++c) EXPECT_EQ(s.a(8, c), 0) << c;
  EXPECT_EQ(s.eq_rhs[8], 0);
  // Branch row of the resistor: V(a) - V(b) - R*I = -EMF.
  EXPECT_EQ(s.a(2, 4), 1);
  EXPECT_EQ(s.a(2, 5), -1);
  EXPECT_EQ(s.a(2, 6), -2.5);
  EXPECT_EQ(s.a(3, 7), -1e-80);
  EXPECT_EQ(w.dianxian_tab[0].unknown, 7);
  EXPECT_EQ(w.dianxian_tab[1].unknown, 8);

  s.eq_cols = s.eq_count;
  gauss_jordan(s);
  apply_solution(w, s);
  EXPECT_DOUBLE_EQ(part(0).i, 1.5 / 3.0);
  EXPECT_DOUBLE_EQ(part(1).i, 1.5 / 3.0);
  EXPECT_EQ(part(0).va, 0.0);
  EXPECT_NEAR(part(0).vb - part(0).va, 1.25, 1e-12);
  EXPECT_NEAR(part(1).va - part(1).vb, 1.25, 1e-12);
  EXPECT_NEAR(w.dianxian_tab[0].i, 0.5, 1e-12);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SolverTest, AResistorLyingAloneGetsOneGroundWireThatSolvesTheRemoval) {
  cell_and_resistor(1.5, 0.5, 2.5);
  const int lone = add_part(T_RESISTOR, 10);
  const int lone2 = add_part(T_RESISTOR, 10);
  chain(lone, lone2);  // one floating piece of two parts
  ASSERT_EQ(build_branches(w), 0);
  ASSERT_EQ(ground_floating_branches(w, s), 0);
  ASSERT_EQ(wire_count(w), 4);
  const DIANXIAN& g = w.dianxian_tab[3];
  EXPECT_EQ(g.kind, WIRE_GROUND);
  EXPECT_EQ(g.end1, part(0).term_a);
  EXPECT_EQ(g.end2, part(lone).term_a);

  clear_all_obj(w);
  cell_and_resistor(1.5, 0.5, 2.5);
  add_part(T_RESISTOR, 10);
  ASSERT_TRUE(solve());
  EXPECT_EQ(wire_count(w), 2);
  EXPECT_EQ(part(2).i, 0);
  EXPECT_DOUBLE_EQ(part(1).i, 0.5);
}

TEST_F(SolverTest, RemovingTheGroundWiresKeepsTheOtherWiresInTheirOrder) {
  const int c = add_part(T_DRY_CELL, 0.5, 1.5);
  const int kinds[] = {WIRE_GROUND, WIRE_USER, WIRE_GROUND, WIRE_GROUND, WIRE_INTERNAL, WIRE_CURVED, WIRE_GROUND};
  std::vector<int> kept;
  for (int k : kinds) {
    const int d = add_wire(part(c).term_a, part(c).term_b, k);
    if (k != WIRE_GROUND) kept.push_back(w.dianxian_tab[d].id);
  }
  remove_ground_wires(w);
  ASSERT_EQ(wire_count(w), static_cast<int>(kept.size()));
  for (std::size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(w.dianxian_tab[k].id, kept[k]) << k;
  for (std::size_t k = kept.size(); k < std::size(kinds); ++k) EXPECT_EQ(w.dianxian_tab[k].kind, WIRE_FREE) << k;
}

TEST_F(SolverTest, AnOpenSwitchStillJoinsItsPiece) {
  const int c = add_part(T_DRY_CELL, 0.5, 1.5);
  const int sw = add_part(T_SWITCH, 0);
  part(sw).broken = 1;
  const int r = add_part(T_RESISTOR, 5);
  chain(c, sw);
  chain(sw, r);
  chain(r, c);
  ASSERT_EQ(build_branches(w), 0);
  ASSERT_EQ(ground_floating_branches(w, s), 0);
  EXPECT_EQ(wire_count(w), 3);
  ASSERT_TRUE(solve());
  EXPECT_NEAR(part(r).i, 0, 1e-12);
  EXPECT_NEAR(part(sw).va - part(sw).vb, 1.5, 1e-9);  // the whole emf across the open switch
}

TEST_F(SolverTest, FastFloatingSearchAgreesWithThePlainSearch) {
  std::mt19937 rng(7);
  for (int round = 0; round < 30; ++round) {
    clear_all_obj(w);
    const int parts = 2 + static_cast<int>(rng() % 40);
    for (int k = 0; k < parts; ++k) add_part(T_RESISTOR, 1);
    const int wires = static_cast<int>(rng() % 40);
    for (int k = 0; k < wires; ++k) {
      const FACT_TWO_OBJ& x = part(static_cast<int>(rng() % parts));
      const FACT_TWO_OBJ& y = part(static_cast<int>(rng() % parts));
      add_wire(rng() % 2 ? x.term_a : x.term_b, rng() % 2 ? y.term_a : y.term_b);
    }
    ASSERT_EQ(build_branches(w), 0);
    // Plain search: the pieces the grounding loop would ground, one after another.
    auto plain = std::make_unique<World>(w);
    const int before = wire_count(*plain);
    for (int k = 1; plain->branch_tab[k].active; ++k) {
      for (auto& b : plain->branch_tab) b.visited = 0;
      if (!branch_reaches_ground(*plain, k)) {
        DIANXIAN& g = plain->dianxian_tab[wire_count(*plain)];
        g.kind = WIRE_GROUND;
        g.end1 = plain->branch_tab[0].term_a;
        g.end2 = plain->branch_tab[k].term_a;
      }
    }
    ASSERT_EQ(ground_floating_branches(w, s), 0);
    ASSERT_EQ(wire_count(w), wire_count(*plain)) << round;
    for (int d = before; d < wire_count(w); ++d) {
      EXPECT_EQ(w.dianxian_tab[d].end2, plain->dianxian_tab[d].end2) << round;
    }
  }
}

TEST_F(SolverTest, UnknownLimitIs499) {
  // B branches, W wires: 3B + W unknowns; a chain of resistors in a loop.
  auto circuit = [&](int branches, int extra_wires) {
    clear_all_obj(w);
    for (int k = 0; k < branches; ++k) add_part(T_RESISTOR, 1 + k, k == 0 ? 1.0 : 0.0);
    for (int k = 0; k < branches; ++k) chain(k, (k + 1) % branches);
    for (int k = 0; k < extra_wires; ++k) add_wire(part(0).term_a, part(1).term_a);
  };
  circuit(124, 3);  // 372 + 124 + 3 = 499
  messages.clear();
  EXPECT_TRUE(solve());
  EXPECT_EQ(s.eq_count, 499);
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(part(5).i, 0);

  circuit(124, 4);  // 500
  part(5).i = 3;
  part(5).va = 4;
  w.dianxian_tab[0].i = 5;
  messages.clear();
  EXPECT_FALSE(solve());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], TOO_COMPLEX);
  EXPECT_EQ(s.eq_count, 0);
  EXPECT_EQ(part(5).i, 0);
  EXPECT_EQ(part(5).va, 0);
  EXPECT_EQ(w.dianxian_tab[0].i, 0);
}

TEST_F(SolverTest, CircuitsBeyondTheTablesAreRefusedWithoutOverrun) {
  // 50 rheostats (200 branches) and 200 voltmeters (400): 600 branches.
  for (int k = 0; k < 50; ++k) add_rheostat(10, 0.5);
  for (int k = 0; k < METER_CAP; ++k) add_meter(w.fact_3_15vbiao_tab);
  add_part(T_DRY_CELL, 1, 1.5);
  EXPECT_FALSE(solve());
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(branch_count(w), 0);

  // Floating pieces with the wire table full: no wire slot for a ground link.
  clear_all_obj(w);
  messages.clear();
  for (int k = 0; k < 10; ++k) add_part(T_RESISTOR, 1);
  for (int k = 0; k < DIANXIAN_CAP; ++k) add_wire(part(0).term_a, part(0).term_b);
  EXPECT_FALSE(solve());
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(wire_count(w), DIANXIAN_CAP);
}

TEST_F(SolverTest, AWireToNoTerminalIsLeftOut) {
  cell_and_resistor(1.5, 0.5, 2.5);
  const int bad = add_wire(part(1).term_a, 424242);
  ASSERT_TRUE(solve());
  EXPECT_EQ(s.eq_count, 8);
  EXPECT_EQ(w.dianxian_tab[bad].unknown, 0);
  EXPECT_EQ(w.dianxian_tab[bad].i, 0);
  EXPECT_DOUBLE_EQ(part(1).i, 0.5);
}

TEST_F(SolverTest, NonFiniteValuesMakeAnOpenBranch) {
  cell_and_resistor(1.5, 0.5, 2.5);
  const int odd = add_part(T_RESISTOR, std::numeric_limits<double>::quiet_NaN());
  chain(1, odd);
  const int inf = add_part(T_RESISTOR, 1, std::numeric_limits<double>::infinity());
  chain(odd, inf);
  ASSERT_TRUE(solve());
  EXPECT_EQ(w.branch_tab[odd].r, OPEN_R);
  EXPECT_EQ(w.branch_tab[inf].r, OPEN_R);
  EXPECT_EQ(w.branch_tab[inf].neg_emf, 0);
  for (int k = 0; k < two_obj_count(w); ++k) {
    EXPECT_TRUE(std::isfinite(part(k).va)) << k;
    EXPECT_TRUE(std::isfinite(part(k).i)) << k;
  }
  EXPECT_DOUBLE_EQ(part(1).i, 0.5);
}

TEST_F(SolverTest, MultimeterSelector) {
  struct Case {
    double selector;
    double r;
    double emf;
    int broken;
  } cases[] = {{0, 148, 1, 0}, {1.4, 14.8, 1, 0}, {2, 1e-50, 0, 0}, {6.6, 1480, 1, 0},
               {3, 1e8, 0, 0}, {5.49, 1e8, 0, 0}, {6, 77, 0, 1},    {9, 77, 0.25, 0}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    const int k = add_part(T_MULTIMETER, 77, 0.25);
    part(k).p2 = c.selector;
    part(k).broken = 1;
    build_branches(w);
    EXPECT_EQ(part(k).r, c.r) << c.selector;
    EXPECT_EQ(part(k).emf, c.emf) << c.selector;
    EXPECT_EQ(part(k).broken, c.broken) << c.selector;
    EXPECT_EQ(w.branch_tab[0].r, c.broken ? OPEN_R : c.r) << c.selector;
  }
}

TEST_F(SolverTest, DevicesTakeTheirPotentials) {
  // Cell - rheostat C..D (whole coil) - dual-range voltmeter across the cell.
  const int cell = add_part(T_DRY_CELL, 0, 3);
  const int h = add_rheostat(10, 0.3);
  const FACT_HDBZQ& rh = w.hdbzq_tab[h];
  add_wire(part(cell).term_b, rh.ends[2].a);
  add_wire(rh.ends[3].b, part(cell).term_a);
  const int v = add_meter(w.fact_3_15vbiao_tab);
  const FACT_3_15VBIAO& vm = w.fact_3_15vbiao_tab[v];
  add_wire(vm.t_com.id, part(cell).term_a);
  add_wire(vm.t_r2.id, part(cell).term_b);
  ASSERT_TRUE(solve());
  EXPECT_NEAR(part(cell).i, 3.0 / 10.0 + 3.0 / 4990.0, 1e-12);
  EXPECT_EQ(rh.r_left, 3.0);
  EXPECT_EQ(rh.r_right, 7.0);
  EXPECT_NEAR(rh.v[4] - rh.v[7], 3.0, 1e-9);  // C at the cell's + end, D at its - end
  EXPECT_NEAR(vm.v_r2 - vm.v_com, 3.0, 1e-9);
  EXPECT_NEAR(vm.v_link - vm.v_com, 3.0 * 990 / 4990, 1e-9);
}

TEST_F(SolverTest, RelayCoilAndContactAndDoubleThrowSwitch) {
  // Cell -> relay coil (10 ohm) -> back; the closed contact and the switch's
  // contact 2 carry a second loop through a 5 ohm load.
  const int cell = add_part(T_DRY_CELL, 0, 2, "cell");
  FACT_dcjdq& rl = w.dcjdq_tab[0];
  rl.state = 1;
  rl.coil_r = 10;
  rl.closed = 1;
  rl.c1.id = w.next_id();
  rl.c2.id = w.next_id();
  rl.coil_id = w.next_id();
  rl.k1.id = w.next_id();
  rl.k2.id = w.next_id();
  rl.contact_id = w.next_id();
  add_wire(part(cell).term_b, rl.c1.id);
  add_wire(rl.c2.id, part(cell).term_a);
  const int sw = add_switch(2);
  const int load = add_part(T_RESISTOR, 5, 0, "load");
  add_wire(part(cell).term_b, rl.k1.id);
  add_wire(rl.k2.id, w.ddszkg_tab[sw].link_term);
  add_wire(w.ddszkg_tab[sw].t3.id, part(load).term_a);
  add_wire(part(load).term_b, part(cell).term_a);
  ASSERT_TRUE(solve());
  EXPECT_NEAR(rl.coil_i, 0.2, 1e-12);
  EXPECT_NEAR(part(load).i, 0.4, 1e-12);
  EXPECT_NEAR(rl.v_k1 - rl.v_c2, 2, 1e-9);
  EXPECT_NEAR(w.ddszkg_tab[sw].v_t3 - part(cell).va, 2, 1e-9);

  w.ddszkg_tab[sw].pos = 1;  // contact 2 opens
  ASSERT_TRUE(solve());
  EXPECT_NEAR(part(load).i, 0, 1e-12);
  EXPECT_NEAR(rl.coil_i, 0.2, 1e-12);
}

// ---- elimination ---------------------------------------------------------------------

void load(SolverArrays& s, std::initializer_list<std::initializer_list<double>> rows,
          std::initializer_list<double> rhs) {
  int r = 0;
  for (const auto& row : rows) {
    ++r;
    int c = 0;
    for (double v : row) s.a(r, ++c) = v;
  }
  s.eq_count = s.eq_cols = r;
  int k = 0;
  for (double v : rhs) s.eq_rhs[++k] = v;
  for (int c = 0; c <= r; ++c) s.eq_solution[c] = 0;
}

TEST_F(SolverTest, EqualLargestEntriesPickTheLaterRowThenTheLaterColumn) {
  load(s, {{2, 2}, {1, -2}}, {4, 1});
  gauss_jordan(s);
  EXPECT_EQ(s.pivot_rows[0], 2);  // the later row of the two |2|s ...
  EXPECT_EQ(s.pivot_rows[1], 1);
  EXPECT_DOUBLE_EQ(s.eq_solution[1], 5.0 / 3);
  EXPECT_DOUBLE_EQ(s.eq_solution[2], 1.0 / 3);

  // ... and within one row the later column: row 1 is divided by its
  // column-2 entry (-2), which its right-hand side shows.
  load(s, {{2, -2, 0}, {0, 0, 0}, {0, 0, 0}}, {6, 0, 0});
  gauss_jordan(s);
  EXPECT_EQ(s.pivot_rows[0], 1);
  EXPECT_EQ(s.pivot_rows[1], 0);
  EXPECT_EQ(s.eq_rhs[1], -3);
  EXPECT_EQ(s.eq_solution[1], 3);
  EXPECT_EQ(s.eq_solution[2], 0);
}

TEST_F(SolverTest, UnknownsNoPivotRowNamesReadZero) {
  // x + y = 2 twice: the second row pivots on y (later column), the first
  // becomes all zero; the pivot row's first non-zero entry names x, so y
  // is never named.
  load(s, {{1, 1, 0}, {1, 1, 0}, {0, 0, 4}}, {2, 2, 8});
  gauss_jordan(s);
  EXPECT_EQ(s.eq_solution[1], 2);
  EXPECT_EQ(s.eq_solution[2], 0);
  EXPECT_EQ(s.eq_solution[3], 2);
  // Only an exact 0 stops: a tiny remaining entry is still a pivot.
  load(s, {{1, 0}, {0, 1e-300}}, {1, 1e-300});
  gauss_jordan(s);
  EXPECT_EQ(s.eq_solution[2], 1);
}

TEST_F(SolverTest, FastEliminationEqualsThePlainLoopsOnRandomCircuits) {
  std::mt19937 rng(2024);
  const double values[] = {1, 2, 2, 5, 10, 0, 1e14, 0.5};  // repeated values make ties
  // Read only: a write through a() makes the next assembly clear in full,
  // and the reused arrays are to be cleared the quick way here.
  const SolverArrays& cs = s;
  for (int round = 0; round < 40; ++round) {
    clear_all_obj(w);
    const int parts = 2 + static_cast<int>(rng() % 30);
    for (int k = 0; k < parts; ++k) {
      const double r = values[rng() % 8];
      const double emf = rng() % 3 == 0 ? values[rng() % 8] : 0;
      add_part(rng() % 5 == 0 ? T_DRY_CELL : T_RESISTOR, r, emf);
    }
    const int wires = static_cast<int>(rng() % (2 * parts));
    for (int k = 0; k < wires; ++k) {
      const FACT_TWO_OBJ& x = part(static_cast<int>(rng() % parts));
      const FACT_TWO_OBJ& y = part(static_cast<int>(rng() % parts));
      add_wire(rng() % 2 ? x.term_a : x.term_b, rng() % 2 ? y.term_a : y.term_b);
    }
    if (rng() % 4 == 0) add_rheostat(values[rng() % 8], 0.5);
    ASSERT_EQ(build_branches(w), 0);
    ASSERT_EQ(ground_floating_branches(w, s), 0);
    // The system as a fresh set of arrays holds it: the reused set, cleared
    // after a system of another size or column order, must hold the same.
    auto fresh = std::make_unique<SolverArrays>();
    ASSERT_EQ(build_equations(w, *fresh), 0);
    const SolverArrays& cf = *fresh;
    const int n = cf.eq_count;
    // Three storage orders of the columns: the built-in one, the pivot
    // order the first elimination leaves for the next system of its size,
    // and a random one.
    for (int form = 0; form < 3; ++form) {
      if (form == 0) s.order_count = 0;
      if (form == 2) {
        for (int c = 1; c <= n; ++c) s.next_order[c - 1] = c;
        std::shuffle(s.next_order.begin(), s.next_order.begin() + n, rng);
        s.order_count = n;
      }
      ASSERT_EQ(build_equations(w, s), 0);
      ASSERT_EQ(cs.eq_count, n);
      for (int r = 0; r <= n; ++r) {
        ASSERT_EQ(cs.eq_rhs[r], cf.eq_rhs[r]) << round << " form " << form << " row " << r;
        for (int c = 0; c <= n; ++c)
          ASSERT_EQ(cs.a(r, c), cf.a(r, c)) << round << " form " << form << " row " << r << " col " << c;
      }
      // The balance rows against the plain walk over every wire (the last
      // row is the reference potential instead).
      const int branches = branch_count(w);
      for (int end = 0; end < 2; ++end)
        for (int k = 0; k < branches; ++k) {
          const int r = n - 2 * branches + end * branches + k + 1;
          if (r == n) continue;
          const BRANCH& b = w.branch_tab[k];
          const std::int32_t t = end == 0 ? b.term_a : b.term_b;
          for (int d = 0; d < wire_count(w); ++d) {
            const DIANXIAN& wire = w.dianxian_tab[d];
            if (wire.unknown == 0) continue;
            const double expect = wire.end1 == t ? 1 : wire.end2 == t ? -1 : 0;
            ASSERT_EQ(cs.a(r, wire.unknown), expect) << round << " row " << r << " wire " << d;
          }
        }
      // The second form stores the columns in the first one's pivot order.
      if (form == 1) {
        for (int k = 0; cs.pivot_rows[k] != 0; ++k) ASSERT_EQ(cs.col_at[k + 1], cs.pivot_cols[k]) << round;
      }
      if (round % 3 == 2 && n > 2) {
        // A repeated row leaves a column no pivot takes, so that rows keep
        // more than one entry and the first column names the unknown.
        for (int c = 1; c <= n; ++c) s.a(2, c) = cs.a(1, c);
        s.eq_rhs[2] = s.eq_rhs[1];
        s.groups_assembled = false;
      }
      s.eq_cols = n;
      auto plain = std::make_unique<SolverArrays>(s);
      gauss_jordan(s);
      gauss_jordan_plain(*plain);
      const SolverArrays& cp = *plain;
      for (int k = 0; cp.pivot_rows[k] != 0; ++k)
        ASSERT_EQ(cs.pivot_rows[k], cp.pivot_rows[k]) << round << " form " << form << " pivot " << k;
      for (int u = 1; u <= n; ++u)
        ASSERT_EQ(cs.eq_solution[u], cp.eq_solution[u]) << round << " form " << form << " unknown " << u;
      // The eliminated system itself, entry for entry (a zero may differ in
      // sign only).
      for (int r = 1; r <= n; ++r) {
        ASSERT_EQ(cs.eq_rhs[r], cp.eq_rhs[r]) << round << " form " << form << " row " << r;
        for (int c = 1; c <= n; ++c)
          ASSERT_EQ(cs.a(r, c), cp.a(r, c)) << round << " form " << form << " row " << r << " col " << c;
      }
    }
    remove_ground_wires(w);
  }
}

// ---- results -------------------------------------------------------------------------

TEST_F(SolverTest, LampFilamentFollowsItsCurrent) {
  // 3 W rated at 12 ohm: rated current 0.5 A.
  struct Case {
    double i;
    double p2, p4;
    double r_before;
    double expect;
    double tol;
  } cases[] = {{0, 3, 12, 99, 12, 0},
               {0.5, 3, 12, 99, 12, 1e-5},
               {-0.5, 3, 12, 99, 12, 1e-5},
               {0.25, 3, 12, 99, 8, 1e-5},
               {0.25, 0, 12, 99, 99, 0},
               {0.25, 3, -1, 99, 99, 0},
               {0.25, 3, std::numeric_limits<double>::quiet_NaN(), 99, 99, 0}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    const int k = add_part(T_LAMP, c.r_before);
    part(k).p2 = c.p2;
    part(k).p4 = c.p4;
    part(k).i = c.i;
    fit_lamp_resistance(w, k);
    EXPECT_NEAR(part(k).r, c.expect, c.tol) << c.i << " " << c.p2 << " " << c.p4;
  }
}

TEST_F(SolverTest, ALampInACircuitIsRefittedAfterTheSolve) {
  const int c = add_part(T_DRY_CELL, 0, 6);
  const int lamp = add_part(T_LAMP, 12);
  part(lamp).p2 = 3;
  part(lamp).p4 = 12;
  chain(c, lamp);
  chain(lamp, c);
  ASSERT_TRUE(solve());
  EXPECT_DOUBLE_EQ(part(lamp).i, 0.5);
  EXPECT_NEAR(part(lamp).r, 12, 1e-5);
}

}  // namespace
}  // namespace circsim::testing
