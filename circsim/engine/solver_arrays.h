#pragma once
// The solver's work arrays: the dense system of the last solve and the
// scratch that makes its assembly and elimination fast. They are no part of
// the experiment: each world keeps one set (World::solver_scratch), made on
// its first solve and refilled by every later one, so a solve allocates
// nothing and two worlds never share one.
#include <array>
#include <cstdint>
#include <vector>

#include "circsim/model/world.h"

namespace circsim {

inline constexpr int EQ_DIM = MAX_UNKNOWNS + 1;  // rows, columns and unknowns count from 1

struct UnknownNode {
  std::int32_t unknown = 0;
  std::int32_t id = 0;  // terminal id, branch owner or wire id
};

struct SolverArrays {
  SolverArrays();

  // eq_matrix(r, c), both from 1, c the unknown's own number. A write
  // through here may land anywhere, so the next assembly clears in full.
  double& a(int r, int c) {
    tidy_rows = -1;
    return at_place(r, col_place[static_cast<std::size_t>(c)]);
  }
  double a(int r, int c) const {
    return eq_matrix[static_cast<std::size_t>(r) * EQ_DIM +
                     static_cast<std::size_t>(col_place[static_cast<std::size_t>(c)])];
  }
  // Row r as stored: entry j is column col_at[j].
  double* row(int r) { return eq_matrix.data() + static_cast<std::size_t>(r) * EQ_DIM; }
  const double* row(int r) const { return eq_matrix.data() + static_cast<std::size_t>(r) * EQ_DIM; }
  double& at_place(int r, int j) {
    return eq_matrix[static_cast<std::size_t>(r) * EQ_DIM + static_cast<std::size_t>(j)];
  }

  std::vector<double> eq_matrix;  // EQ_DIM x EQ_DIM, columns in storage order
  // The storage order of the columns, a permutation of 0..EQ_DIM-1 that
  // keeps 0 in place: column c is stored at col_place[c], and the column
  // stored at j is col_at[j]. The elimination does the same operations on
  // the same values in any order; the order only decides which entries
  // share cache lines.
  std::array<std::int32_t, EQ_DIM> col_place{};
  std::array<std::int32_t, EQ_DIM> col_at{};
  // Every non-zero entry of eq_matrix lies in rows 1..tidy_rows, inside the
  // groups of row_groups; -1 when that is not known.
  int tidy_rows = 0;
  std::array<double, EQ_DIM> eq_rhs{};
  std::array<double, EQ_DIM> eq_solution{};
  std::array<UnknownNode, EQ_DIM> unknown_nodes{};
  std::array<std::int32_t, EQ_DIM + 1> pivot_rows{};
  std::array<std::int32_t, EQ_DIM + 1> pivot_cols{};  // the pivot's column, step by step
  // The columns in the order the last elimination took them as pivots (the
  // rest after them), for a system of order_count unknowns: the next
  // assembly of that size stores its columns so, which keeps the columns
  // still to be eliminated together at the end of every row.
  std::array<std::int32_t, EQ_DIM> next_order{};
  int order_count = 0;
  int eq_count = 0;
  int eq_cols = 0;

  // ---- scratch ----------------------------------------------------------------
  // (terminal id, branch) of every branch end, sorted by id then branch.
  struct TermRef {
    std::int32_t id;
    std::int32_t branch;
    std::int32_t end;  // 0 end a, 1 end b
  };
  std::array<TermRef, 2 * BRANCH_CAP> terms{};
  int term_count = 0;
  std::array<std::int32_t, BRANCH_CAP> parent{};                    // union-find over branches
  std::array<std::int32_t, DIANXIAN_CAP> wire_pot1{}, wire_pot2{};  // potential unknowns of the ends
  struct WireEnd {
    std::int32_t id;       // terminal id
    std::int32_t unknown;  // the wire's current
    std::int32_t sign;     // +1 at its first end, -1 at its second
  };
  std::array<WireEnd, 2 * DIANXIAN_CAP> wire_ends{};
  // Elimination: per-row largest magnitude and where the last column
  // holding it is stored; pivot-row columns.
  std::array<double, EQ_DIM> row_max{};
  std::array<std::int32_t, EQ_DIM> row_arg{};
  // Per row, bit g set where storage places 8g..8g+7 may hold a non-zero entry
  // (a superset: a group is dropped only when found all zero).
  static constexpr int COL_GROUP = 8;
  static_assert(EQ_DIM <= 64 * COL_GROUP);
  std::array<std::uint64_t, EQ_DIM> row_groups{};
  // Set by build_equations: row_groups hold every entry it wrote, so the
  // elimination need not search the rows for them. The elimination clears
  // it; a system written into eq_matrix otherwise is searched in full.
  bool groups_assembled = false;
  std::array<std::int32_t, EQ_DIM> nz_cols{};   // storage places
  std::array<std::int32_t, EQ_DIM> nz_names{};  // their columns
  std::array<double, EQ_DIM> nz_vals{};
  std::array<std::int32_t, EQ_DIM> nz_mark{};  // pivot step that last touched a column
  // For every column, the rows that may hold a non-zero entry there (a
  // superset: a bit is set whenever an entry may have become non-zero).
  static constexpr int COL_WORDS = (EQ_DIM + 63) / 64;
  std::array<std::uint64_t, static_cast<std::size_t>(EQ_DIM) * COL_WORDS> col_rows{};
};

// The world's set, made on first use.
SolverArrays& solver_arrays(World& w);

}  // namespace circsim
