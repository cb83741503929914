// Cross-check against Open Babel: our molecules, written as XYZ in ångström
// and bonded by distance there, have the bonds of our slots, the element
// counts of our formula and no atoms on top of one another.
#ifdef MOLECULE_HAVE_OPENBABEL
#include <openbabel/atom.h>
#include <openbabel/bond.h>
#include <openbabel/mol.h>
#include <openbabel/obconversion.h>

#include <cctype>
#include <functional>
#include <sstream>

#include "molecule/tests/molecule_fixture.h"
#include "molecule/tests/reaction_fixture.h"

namespace molecule::test {
namespace {

// Atoms are referred to by their index in elements and positions, which grow together. A bond is a
// pair of these indexes, counted from 0 with the smaller first, so that it compares equal to a
// pair built from Open Babel's bonds in cross_check.
struct Structure {
  std::vector<std::string> elements;
  std::vector<Point3> positions;
  std::set<std::pair<int, int>> bonds;
  std::vector<std::string> names;  // scene names in table order, for the formula
};

std::string element_of_kind(int32_t kind) {
  switch (kind) {
    case KIND_H: return "H";
    case KIND_C: return "C";
    case KIND_N: return "N";
    case KIND_O: return "O";
    case KIND_F: return "F";
    case KIND_S: return "S";
    case KIND_CL: return "Cl";
    case KIND_BR: return "Br";
    case KIND_I: return "I";
    default: return "?";
  }
}

// Two passes over the rows. The first gives each row in use that has a name an index, so that the
// second can tell a slot that leads to another row from one that ends in an atom without a row.
// For a lone methane the carbon gets 0, the four hydrogens 1 to 4, and the bonds are 0-1 to 0-4.
Structure structure_of(const Molecule& m) {
  Structure st;
  std::map<std::string, int> index;
  const int n = rows_in_use(m.RowCount);
  for (int r = 0; r < n; ++r) {
    const Atom& a = m.Rows[r];
    // Both tests are needed: a deleted row has Id -1, while attaching chlorine leaves a row with
    // Id 1 and an empty name.
    if (a.Id == -1 || str(a.Name).empty()) continue;
    index[str(a.Name)] = static_cast<int>(st.elements.size());
    st.elements.push_back(std::string(1, a.Name[0]));
    st.positions.push_back(pos(a));
  }
  for (int r = 0; r < n; ++r) {
    const Atom& a = m.Rows[r];
    if (a.Id == -1 || str(a.Name).empty()) continue;
    st.names.push_back(str(a.Name));
    const int self = index[str(a.Name)];
    for (const auto& s : a.Slots) {
      if (s.Kind == 0) continue;
      const std::string nb = str(s.NeighbourName);
      st.names.push_back(nb);
      st.names.push_back(str(s.BondName));
      int other;
      auto it = index.find(nb);
      if (it != index.end()) {
        other = it->second;
      } else {
        // The new end is not put into index, so two ends that share a name still become two atoms
        // and the element counts show it.
        other = static_cast<int>(st.elements.size());
        st.elements.push_back(element_of_kind(s.Kind));
        st.positions.push_back(end_pos(s));
      }
      // Ordered pairs in a set: the bond between rows 0 and 1 is found from each of them and
      // stored once as 0-1.
      st.bonds.insert({std::min(self, other), std::max(self, other)});
    }
  }
  return st;
}

// Table lengths are tenths of an ångström, hence the division by 10: a C-H length of 10.7 is
// written as 1.07. The atom count and a title line must come first in XYZ.
std::string xyz(const Structure& st) {
  std::ostringstream out;
  out.precision(6);
  out << st.elements.size() << "\nmolecule\n";
  for (size_t i = 0; i < st.elements.size(); ++i)
    out << st.elements[i] << ' ' << st.positions[i].x / 10 << ' ' << st.positions[i].y / 10 << ' '
        << st.positions[i].z / 10 << '\n';
  return out.str();
}

// Letter counts of our formula text (one molecule: no spaces).
std::map<char, int> formula_counts(const std::string& f) {
  std::map<char, int> counts;
  for (size_t i = 0; i < f.size();) {
    const char letter = f[i++];
    int n = 0;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) n = n * 10 + (f[i++] - '0');
    // No digits means one: C2H6O gives C 2, H 6 and O 1. Adding rather than assigning lets a
    // letter occur twice in the text.
    counts[letter] += n ? n : 1;
  }
  return counts;
}

// The table is checked by itself first, then through Open Babel. An ASSERT that fails leaves just
// this function, so the caller goes on with its next molecule.
void cross_check(const std::string& label, const Molecule& m) {
  SCOPED_TRACE(label);
  EXPECT_SOUND(m);
  const Structure st = structure_of(m);
  if (st.elements.empty()) return;
  OpenBabel::OBConversion conv;
  ASSERT_TRUE(conv.SetInFormat("xyz"));
  conv.AddOption("b", OpenBabel::OBConversion::INOPTIONS);  // bonds by our own call below
  OpenBabel::OBMol mol;
  ASSERT_TRUE(conv.ReadString(&mol, xyz(st)));
  mol.ConnectTheDots();
  ASSERT_EQ(mol.NumAtoms(), st.elements.size());
  std::set<std::pair<int, int>> theirs;
  for (auto it = mol.BeginBonds(); it != mol.EndBonds(); ++it) {
    const int a = static_cast<int>((*it)->GetBeginAtomIdx()) - 1, b = static_cast<int>((*it)->GetEndAtomIdx()) - 1;
    theirs.insert({std::min(a, b), std::max(a, b)});
  }
  EXPECT_EQ(theirs, st.bonds);
  std::map<char, int> counts;
  for (unsigned i = 1; i <= mol.NumAtoms(); ++i) {
    const unsigned z = mol.GetAtom(static_cast<int>(i))->GetAtomicNum();
    // The formula text writes chlorine as X, so everything beyond the five named elements is
    // counted under X: chlorobenzene has to give C 6, H 5, X 1.
    const char letter = z == 1 ? 'H' : z == 6 ? 'C' : z == 7 ? 'N' : z == 8 ? 'O' : z == 16 ? 'S' : 'X';
    ++counts[letter];
  }
  EXPECT_EQ(formula_counts(molecular_formula(st.names)), counts);
  for (unsigned i = 1; i <= mol.NumAtoms(); ++i)
    for (unsigned j = i + 1; j <= mol.NumAtoms(); ++j)
      EXPECT_GT(mol.GetAtom(static_cast<int>(i))->GetDistance(mol.GetAtom(static_cast<int>(j))), 0.8) << i << " " << j;
}

struct Recipe {
  const char* name;
  std::function<void(World&)> make;
};

// Each step is row, slot, build mode; a negative slot stands for the row's first hydrogen, looked
// up when the step runs because earlier steps change the table. Propane is {0, 0, 1}, which adds
// row 1, then {1, -1, 1} on a hydrogen of that row.
void on_methane(World& w, std::initializer_list<std::array<int, 3>> steps) {
  methane(w);
  for (const auto& s : steps) {
    const int slot = s[1] >= 0 ? s[1] : first_h(w.Molecules[0].Rows[s[0]]);
    ASSERT_TRUE(build(w, 0, s[0], slot, static_cast<uint8_t>(s[2])));
  }
}
void on_benzene(World& w, uint8_t mode) {
  ASSERT_TRUE(PlaceBenzene(w, 0, 0));
  if (mode) { ASSERT_TRUE(build(w, 0, 0, 1, mode)); }
}

TEST(CrossCheck, MoleculesAndTheirDeletionsAgreeWithOpenBabel) {
  const Recipe recipes[] = {
      {"methane", [](World& w) { on_methane(w, {}); }},
      {"ethane",
       [](World& w) {
         on_methane(w, {{0, 0, 1}});
       }},
      {"propane",
       [](World& w) {
         on_methane(w, {{0, 0, 1}, {1, -1, 1}});
       }},
      {"ethene",
       [](World& w) {
         on_methane(w, {{0, 0, 2}});
       }},
      {"propadiene",
       [](World& w) {
         on_methane(w, {{0, 0, 2}, {1, -1, 2}});
       }},
      {"ethyne",
       [](World& w) {
         on_methane(w, {{0, 0, 3}});
       }},
      {"propyne",
       [](World& w) {
         on_methane(w, {{0, 0, 1}, {1, -1, 3}});
       }},
      {"methanol",
       [](World& w) {
         on_methane(w, {{0, 0, 4}});
       }},
      {"methylamine",
       [](World& w) {
         on_methane(w, {{0, 0, 6}});
       }},
      {"acetaldehyde",
       [](World& w) {
         on_methane(w, {{0, 0, 5}});
       }},
      {"nitromethane",
       [](World& w) {
         on_methane(w, {{0, 0, 7}});
       }},
      {"methanesulfonic acid",
       [](World& w) {
         on_methane(w, {{0, 0, 9}});
       }},
      {"acetonitrile",
       [](World& w) {
         on_methane(w, {{0, 0, 14}});
       }},
      {"benzene", [](World& w) { on_benzene(w, 0); }},
      {"toluene", [](World& w) { on_benzene(w, 1); }},
      {"phenol", [](World& w) { on_benzene(w, 4); }},
      {"chlorobenzene", [](World& w) { on_benzene(w, 11); }},
  };
  int deletions = 0;
  for (const Recipe& r : recipes) {
    auto w = fresh_world();
    r.make(*w);
    cross_check(r.name, w->Molecules[0]);
    Molecule& m = w->Molecules[0];
    // The same molecule after deleting its first deletable atom.
    for (int row = 0; row < m.RowCount; ++row) {
      // DeleteAtom can return true and leave the table as it was, so a difference from this copy
      // is what proves a deletion.
      const Molecule before = m;
      if (DeleteAtom(m.Rows, row, m.RowCount) && !(m == before)) {
        cross_check(std::string(r.name) + " without row " + std::to_string(row), m);
        ++deletions;
        break;
      }
    }
  }
  // Of the 17 recipes at least 14 must have had a deletable atom, else the loop above could pass
  // without checking a deletion.
  EXPECT_GE(deletions, 14);
}

// Reaction products: the tables of each product as the reaction commands
// leave them.
TEST(CrossCheck, ReactionProductsAgreeWithOpenBabel) {
  struct Start {
    const char* name;
    void (*make)(World&);
    int row;
    bool carbonyl;
  };
  const Start starts[] = {
      {"ethene", ethene, 0, false}, {"ethyne", ethyne, 0, false}, {"acetaldehyde", acetaldehyde, 1, true}};
  for (const Start& st : starts) {
    for (int code = 1; code <= 6; ++code) {
      ReactionWorld rw;
      st.make(*rw.w);
      // For the aldehyde the reaction has to start from the slot that holds the double-bonded
      // oxygen; its position is searched, not assumed. The others use slot 0.
      int slot = 0;
      if (st.carbonyl)
        for (int k = 0; k < 4; ++k)
          if (rw.row(st.row).Slots[k].Kind == KIND_O) slot = k;
      react(rw, st.row, slot, code);
      cross_check(std::string(st.name) + " + reagent " + std::to_string(code), rw.m());
    }
  }
  {
    ReactionWorld rw;
    ethane(*rw.w);
    react(rw, 0, 0, 11);
    cross_check("ethene from ethane", rw.m());
    // Same world again: the second run of code 11 starts from the ethene that the first one left.
    react(rw, 0, 0, 11);
    cross_check("ethyne from ethene", rw.m());
  }
  {
    ReactionWorld rw;
    propan2ol(*rw.w);
    react(rw, 0, slot_to(rw.m(), 0, 3), 14);
    cross_check("acetone", rw.m());
  }
  {
    ReactionWorld rw;
    ethanol(*rw.w);
    react(rw, 1, slot_to(rw.m(), 1, 2), 14);
    cross_check("acetaldehyde from ethanol", rw.m());
  }
  {
    ReactionWorld rw;
    ethanol(*rw.w);
    react(rw, 0, 0, 13);
    cross_check("ethene from ethanol", rw.m());
  }
}

}  // namespace
}  // namespace molecule::test
#endif
