#pragma once
// The solver's work arrays: the dense system of the last solve and the
// scratch that makes its assembly and elimination fast. They belong to the
// engine, not to the world: one set lives for the program and is refilled by
// every solve, so a solve allocates nothing.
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

  // eq_matrix(r, c), both from 1.
  double& a(int r, int c) { return eq_matrix[static_cast<std::size_t>(r) * EQ_DIM + static_cast<std::size_t>(c)]; }
  double a(int r, int c) const { return eq_matrix[static_cast<std::size_t>(r) * EQ_DIM + static_cast<std::size_t>(c)]; }
  double* row(int r) { return eq_matrix.data() + static_cast<std::size_t>(r) * EQ_DIM; }

  std::vector<double> eq_matrix;  // EQ_DIM x EQ_DIM
  std::array<double, EQ_DIM> eq_rhs{};
  std::array<double, EQ_DIM> eq_solution{};
  std::array<UnknownNode, EQ_DIM> unknown_nodes{};
  std::array<std::int32_t, EQ_DIM + 1> pivot_rows{};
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
  // Elimination: per-row largest magnitude and its last column; pivot-row columns.
  std::array<double, EQ_DIM> row_max{};
  std::array<std::int32_t, EQ_DIM> row_arg{};
  // Per row, bit g set where columns 8g..8g+7 may hold a non-zero entry
  // (a superset: a group is dropped only when found all zero).
  static constexpr int COL_GROUP = 8;
  static_assert(EQ_DIM <= 64 * COL_GROUP);
  std::array<std::uint64_t, EQ_DIM> row_groups{};
  // Set by build_equations: row_groups hold every entry it wrote, so the
  // elimination need not search the rows for them. The elimination clears
  // it; a system written into eq_matrix otherwise is searched in full.
  bool groups_assembled = false;
  std::array<std::int32_t, EQ_DIM> nz_cols{};
  std::array<double, EQ_DIM> nz_vals{};
  std::array<std::int32_t, EQ_DIM> nz_mark{};  // pivot step that last touched a column
  // For every column, the rows that may hold a non-zero entry there (a
  // superset: a bit is set whenever an entry may have become non-zero).
  static constexpr int COL_WORDS = (EQ_DIM + 63) / 64;
  std::array<std::uint64_t, static_cast<std::size_t>(EQ_DIM) * COL_WORDS> col_rows{};
};

// The engine's own set, made on first use.
SolverArrays& solver_arrays();

}  // namespace circsim
