#include "molecule/engine/table_utils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace molecule {

namespace {

bool at(float ax, float ay, float az, float x, float y, float z) {
  return std::fabs(ax - x) < 0.00001f && std::fabs(ay - y) < 0.00001f && std::fabs(az - z) < 0.00001f;
}

void mark(World& w, int molecule, float x, float y, float z, bool drawn) {
  if (molecule < 0 || molecule >= MAX_MOLECULES) return;
  Molecule& m = w.Molecules[molecule];
  const int n = rows_in_use(m.RowCount);
  static constexpr int ORDER[4] = {0, 2, 1, 3};
  for (int r = 0; r < n; ++r) {
    Atom& a = m.Rows[r];
    if (at(a.X, a.Y, a.Z, x, y, z)) (drawn ? a.Drawn : a.Moved) = 1;
    for (int k : ORDER) {
      BondSlot& s = a.Slots[k];
      if (at(s.NeighbourX, s.NeighbourY, s.NeighbourZ, x, y, z)) (drawn ? s.Drawn : s.Moved) = 1;
    }
  }
}

// The centring runs after every attachment over every row of every molecule,
// as two walks: the box of the slot ends, then the shift (which also clears
// the picks for the dispatcher).

// The count of slots in use and the box of all slot ends, from 0 on each
// axis. The box only takes values strictly below its minimum or above its
// maximum (a NaN never), so it holds neither a NaN nor a -0 and the order in
// which ends are visited does not matter.
struct Box {
  int used = 0;
  float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
};

Box slot_end_box(const World& w, bool z_min) {
  Box b;
  const int mc = molecules_in_use(w);
  for (int i = 0; i < mc; ++i) {
    const Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      for (const BondSlot& s : m.Rows[r].Slots) {
        b.used += s.Kind != 0;
        if (s.NeighbourX < b.lo[0]) b.lo[0] = s.NeighbourX;
        if (s.NeighbourX > b.hi[0]) b.hi[0] = s.NeighbourX;
        if (s.NeighbourY < b.lo[1]) b.lo[1] = s.NeighbourY;
        if (s.NeighbourY > b.hi[1]) b.hi[1] = s.NeighbourY;
        if (z_min && s.NeighbourZ < b.lo[2]) b.lo[2] = s.NeighbourZ;
        if (s.NeighbourZ > b.hi[2]) b.hi[2] = s.NeighbourZ;
      }
    }
  }
  return b;
}

// Shifts every entry of every row in use by -c and marks it moved; with
// `CLEAR_PICKS` also clears the slots' Picked marks on the way, so the
// dispatcher needs no third walk.
template <bool CLEAR_PICKS>
void shift_all(World& w, float cx, float cy, float cz) {
  const int mc = molecules_in_use(w);
  for (int i = 0; i < mc; ++i) {
    Molecule& m = w.Molecules[i];
    const int n = rows_in_use(m.RowCount);
    for (int r = 0; r < n; ++r) {
      Atom& a = m.Rows[r];
      a.X -= cx;
      a.Y -= cy;
      a.Z -= cz;
      a.Moved = 1;
      for (BondSlot& s : a.Slots) {
        s.NeighbourX -= cx;
        s.NeighbourY -= cy;
        s.NeighbourZ -= cz;
        s.Moved = 1;
        if (CLEAR_PICKS) s.Picked = 0;
      }
    }
  }
}

void clear_picks(World& w) {
  for (int i = 0; i < molecules_in_use(w); ++i) {
    Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r)
      for (auto& s : m.Rows[r].Slots) s.Picked = 0;
  }
}

void centre(World& w, int projection_style, bool clear) {
  Box b = slot_end_box(w, projection_style == 2);
  if (b.used < 5) {
    if (clear) clear_picks(w);
    return;
  }
  // A damaged document's infinity must not carry into every position.
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(b.lo[k])) b.lo[k] = 0;
    if (!std::isfinite(b.hi[k])) b.hi[k] = 0;
  }
  const float cx = (b.lo[0] + b.hi[0]) * 0.5f, cy = (b.lo[1] + b.hi[1]) * 0.5f, cz = (b.lo[2] + b.hi[2]) * 0.5f;
  if (clear) shift_all<true>(w, cx, cy, cz);
  else shift_all<false>(w, cx, cy, cz);
}

}  // namespace

void MarkDrawn(World& w, int molecule, float x, float y, float z) { mark(w, molecule, x, y, z, true); }

void MarkMoved(World& w, int molecule, float x, float y, float z) { mark(w, molecule, x, y, z, false); }

DrawnMarks::DrawnMarks(World& w, int molecule) {
  if (molecule < 0 || molecule >= MAX_MOLECULES) return;
  m_ = &w.Molecules[molecule];
  const int n = rows_in_use(m_->RowCount);
  by_x_.reserve(std::size_t(n) * 5);
  for (int r = 0; r < n; ++r) {
    const Atom& a = m_->Rows[r];
    // A NaN never lies at any point; it is left out of the order.
    if (!std::isnan(a.X)) by_x_.emplace_back(a.X, r * 5);
    for (int k = 0; k < 4; ++k)
      if (!std::isnan(a.Slots[k].NeighbourX)) by_x_.emplace_back(a.Slots[k].NeighbourX, r * 5 + 1 + k);
  }
  std::sort(by_x_.begin(), by_x_.end());
}

void DrawnMarks::Mark(float x, float y, float z) {
  if (!m_ || std::isnan(x)) return;
  // Every entry `at` the point lies within this x range, widened beyond the
  // tolerance; the exact test decides.
  const double reach = 0.0001 + std::fabs(double(x)) * 1e-6;
  auto it = std::lower_bound(by_x_.begin(), by_x_.end(), double(x) - reach,
                             [](const std::pair<float, int>& e, double v) { return double(e.first) < v; });
  for (; it != by_x_.end() && double(it->first) <= double(x) + reach; ++it) {
    Atom& a = m_->Rows[it->second / 5];
    const int k = it->second % 5 - 1;
    if (k < 0) {
      if (at(a.X, a.Y, a.Z, x, y, z)) a.Drawn = 1;
    } else {
      BondSlot& s = a.Slots[k];
      if (at(s.NeighbourX, s.NeighbourY, s.NeighbourZ, x, y, z)) s.Drawn = 1;
    }
  }
}

void CentreMolecules(World& w, int projection_style) { centre(w, projection_style, false); }

void CentreMoleculesClearingPicks(World& w, int projection_style) { centre(w, projection_style, true); }

namespace {

// Which bonded piece of which molecule each atom and end name belongs to.
std::unordered_map<std::string, long> pieces_of(const World& w) {
  std::unordered_map<std::string, long> piece;
  auto text = [](const char* name) { return std::string(name, strnlen(name, NAME_COPY)); };
  for (int m = 0; m < molecules_in_use(w); ++m) {
    const Molecule& mol = w.Molecules[m];
    const int rows = rows_in_use(mol.RowCount);
    std::unordered_map<std::string, int> row_of;
    for (int r = 0; r < rows; ++r)
      if (mol.Rows[r].Id >= 0 && mol.Rows[r].Name[0] != 0) row_of.emplace(text(mol.Rows[r].Name), r);
    std::vector<int> root(rows);
    for (int r = 0; r < rows; ++r) root[r] = r;
    auto find = [&](int r) {
      while (root[r] != r) r = root[r] = root[root[r]];
      return r;
    };
    for (const auto& [name, r] : row_of)
      for (const BondSlot& s : mol.Rows[r].Slots) {
        if (s.Kind == KIND_EMPTY) continue;
        const auto other = row_of.find(text(s.NeighbourName));
        if (other != row_of.end()) root[find(r)] = find(other->second);
      }
    for (const auto& [name, r] : row_of) {
      const long key = long(m) * MAX_ROWS + find(r);
      piece.emplace(name, key);
      for (const BondSlot& s : mol.Rows[r].Slots)
        if (s.Kind != KIND_EMPTY && !row_of.count(text(s.NeighbourName))) piece.emplace(text(s.NeighbourName), key);
    }
  }
  return piece;
}

std::string formula_of(const std::vector<std::string>& object_names,
                       const std::unordered_map<std::string, long>& pieces) {
  struct Kind {
    char letter;
    long group;  // the bonded piece, or minus one minus the molecule digit
    long count;
  };
  std::vector<Kind> kinds;
  std::unordered_set<std::string> seen;
  for (const std::string& name : object_names) {
    if (name.empty() || static_cast<unsigned char>(name[0]) < 'A') break;
    if (name[0] == 'B') continue;
    if (!seen.insert(name).second) continue;
    const auto piece = pieces.find(name);
    const long group =
        piece != pieces.end() ? piece->second : -1 - static_cast<unsigned char>(name.size() > 1 ? name[1] : 0);
    bool counted = false;
    for (Kind& k : kinds) {
      if (k.letter == name[0] && k.group == group) {
        ++k.count;
        counted = true;
        break;
      }
    }
    if (!counted) kinds.push_back({name[0], group, 1});
  }
  // Each molecule's letters as chemistry writes them: carbon first, then
  // hydrogen, then the others alphabetically (CH4O, C2H6O for ethanol and
  // dimethyl ether alike, CH3NO2). A molecule without carbon keeps the order
  // in which its atoms are drawn. The molecules stay in the order they come.
  std::vector<long> groups;
  for (const Kind& k : kinds)
    if (std::find(groups.begin(), groups.end(), k.group) == groups.end()) groups.push_back(k.group);
  auto has_carbon = [&](long group) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.group == group && k.letter == 'C'; });
  };
  auto rank = [&](const Kind& k) {
    const long molecule = std::find(groups.begin(), groups.end(), k.group) - groups.begin();
    const int letter = !has_carbon(k.group) ? 0 : k.letter == 'C' ? 1 : k.letter == 'H' ? 2 : 3 + k.letter;
    return std::pair{molecule, letter};
  };
  std::stable_sort(kinds.begin(), kinds.end(), [&](const Kind& a, const Kind& b) { return rank(a) < rank(b); });
  std::string text;
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0 && kinds[i].group != kinds[i - 1].group) text += "   ";
    text += kinds[i].letter;
    if (kinds[i].count >= 2) text += std::to_string(kinds[i].count);
  }
  return text;
}

}  // namespace

std::string molecular_formula(const std::vector<std::string>& object_names) { return formula_of(object_names, {}); }

std::string molecular_formula(const std::vector<std::string>& object_names, const World& w) {
  return formula_of(object_names, pieces_of(w));
}

std::string structure_formula(const std::vector<std::string>& sphere_names) {
  // Each sphere's element is the part of its name before the first '(';
  // a symbol of two letters (Na, Cl) counts as one element, so a crystal of
  // sodium chloride reads Cl14Na13, not its letters one by one. Elements in
  // order of first appearance, at most 128.
  struct Count {
    std::string symbol;
    long n;
  };
  std::vector<Count> counts;
  for (const std::string& name : sphere_names) {
    const size_t p = name.find('(');
    if (p == std::string::npos || p == 0) continue;
    const std::string symbol = name.substr(0, p);
    bool found = false;
    for (Count& k : counts)
      if (k.symbol == symbol) {
        ++k.n;
        found = true;
        break;
      }
    if (!found && counts.size() < 128) counts.push_back({symbol, 1});
  }
  std::string text;
  for (const Count& k : counts) {
    text += k.symbol;
    if (k.n >= 2) text += std::to_string(k.n);
  }
  return text;
}

}  // namespace molecule
