// The centring, the pick clearing and the serial scan walk every row of the
// tables after each edit. These tests hold them to what they promise on grown
// molecules and on damaged tables (NaN, infinities, counts out of range).
#include <algorithm>
#include <random>

#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

// The greatest of the texts at positions 2..4 of the slots' neighbour names,
// compared as C strings of at most three, in slot order 1, 0, 2, 3.
Serial serial_by_text(const Rows& rows, int scan_count, bool* found) {
  static constexpr int ORDER[4] = {1, 0, 2, 3};
  std::string best;
  for (int r = 0; r < rows_in_use(scan_count); ++r) {
    for (int k : ORDER) {
      const char* name = rows[r].Slots[k].NeighbourName;
      if (name[0] == 0 || name[1] == 0) continue;
      const std::string text(name + 2, strnlen(name + 2, 3));
      auto below = [](unsigned char x, unsigned char y) { return x < y; };
      if (std::lexicographical_compare(best.begin(), best.end(), text.begin(), text.end(), below)) best = text;
    }
  }
  if (found) *found = !best.empty();
  Serial s{'A', 'A', 'A'};
  for (size_t i = 0; i < best.size(); ++i) s[i] = best[i];
  return s;
}

// Ten molecules of methyl, phenyl, hydroxyl and vinyl groups, picks left on.
std::unique_ptr<World> grown_world(std::mt19937& rng) {
  auto w = fresh_world();
  for (int i = 0; i < MAX_MOLECULES; ++i) {
    PlaceMethane(*w, 30.0f * i - 100, 7.0f * i);
    Molecule& m = w->Molecules[i];
    for (int step = 0; step < 12; ++step) {
      const int r = static_cast<int>(rng() % m.RowCount), k = static_cast<int>(rng() % 4);
      if (m.Rows[r].Slots[k].Kind != KIND_H) continue;
      m.Rows[r].Slots[k].Picked = 1;
      static constexpr uint8_t MODES[4] = {1, 8, 4, 2};
      const uint8_t mode = MODES[step % 4];
      const int n = m.RowCount;
      m.Rows[n].Slots[0].Order = mode == 2 ? 2 : 1;
      const bool ok = mode == 8   ? AttachPhenyl(m.Rows, n, r, static_cast<uint8_t>(i + 1), n)
                      : mode == 4 ? AttachHydroxyl(m.Rows, n, r, static_cast<uint8_t>(i + 1), n)
                                  : AttachAlkyl(m.Rows, n, r, static_cast<uint8_t>(i + 1), n);
      if (ok) m.RowCount += rows_added(mode);
    }
  }
  // Leave a pick on some slots for the clearing to find.
  for (int i = 0; i < MAX_MOLECULES; ++i)
    w->Molecules[i].Rows[rng() % w->Molecules[i].RowCount].Slots[rng() % 4].Picked = 1;
  return w;
}

// Every entry of the rows in use: row positions, then slot ends.
std::vector<Point3> entries(const World& w) {
  std::vector<Point3> out;
  for (int i = 0; i < molecules_in_use(w); ++i) {
    const Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      out.push_back(pos(m.Rows[r]));
      for (const BondSlot& s : m.Rows[r].Slots) out.push_back(end_pos(s));
    }
  }
  return out;
}

// The box of the slot ends, from 0 on each axis.
void end_box(const World& w, float lo[3], float hi[3]) {
  for (int k = 0; k < 3; ++k) lo[k] = hi[k] = 0;
  for (int i = 0; i < molecules_in_use(w); ++i) {
    const Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      for (const BondSlot& s : m.Rows[r].Slots) {
        const float v[3] = {s.NeighbourX, s.NeighbourY, s.NeighbourZ};
        for (int k = 0; k < 3; ++k) {
          lo[k] = std::min(lo[k], v[k]);
          hi[k] = std::max(hi[k], v[k]);
        }
      }
    }
  }
}

TEST(TableWalks, CentringCentresTheBoxAndMovesEveryEntryAlike) {
  std::mt19937 rng(20240611);
  for (int round = 0; round < 12; ++round) {
    const auto start = grown_world(rng);
    for (int style : {0, 1, 2}) {
      for (bool clear : {false, true}) {
        auto w = std::make_unique<World>(*start);
        if (clear) CentreMoleculesClearingPicks(*w, style);
        else CentreMolecules(*w, style);
        // The box is centred on the origin; without style 2 its z minimum
        // stays 0, so the greatest z comes to half of what it was.
        float lo0[3], hi0[3], lo[3], hi[3];
        end_box(*start, lo0, hi0);
        end_box(*w, lo, hi);
        const std::string at = "round " + std::to_string(round) + " style " + std::to_string(style);
        EXPECT_NEAR(lo[0], -hi[0], 1e-3) << at;
        EXPECT_NEAR(lo[1], -hi[1], 1e-3) << at;
        if (style == 2) {
          EXPECT_NEAR(lo[2], -hi[2], 1e-3) << at;
        } else {
          EXPECT_NEAR(hi[2], hi0[2] * 0.5f, 1e-3) << at;
        }
        // Every entry moves by the same shift, and is marked moved; the picks
        // go only with the clearing form.
        const std::vector<Point3> before = entries(*start), after = entries(*w);
        ASSERT_EQ(before.size(), after.size());
        const Point3 shift = sub(after[0], before[0]);
        for (size_t e = 0; e < before.size(); ++e)
          ASSERT_LT(dist(sub(after[e], before[e]), shift), 1e-3) << at << " entry " << e;
        int picks_before = 0, picks_after = 0;
        for (int i = 0; i < MAX_MOLECULES; ++i) {
          for (int r = 0; r < w->Molecules[i].RowCount; ++r) {
            const Atom& a = w->Molecules[i].Rows[r];
            ASSERT_EQ(a.Moved, 1) << at;
            for (int k = 0; k < 4; ++k) {
              ASSERT_EQ(a.Slots[k].Moved, 1) << at;
              picks_before += start->Molecules[i].Rows[r].Slots[k].Picked;
              picks_after += a.Slots[k].Picked;
            }
          }
        }
        EXPECT_GT(picks_before, 0);
        EXPECT_EQ(picks_after, clear ? 0 : picks_before) << at;
        // Centring again moves nothing further across; in depth only style 2
        // is centred already (the others halve the greatest z again).
        const auto once = std::make_unique<World>(*w);
        CentreMolecules(*w, style);
        const std::vector<Point3> again = entries(*w), first = entries(*once);
        for (size_t e = 0; e < again.size(); ++e) {
          ASSERT_NEAR(again[e].x, first[e].x, 1e-3) << at << " again";
          ASSERT_NEAR(again[e].y, first[e].y, 1e-3) << at << " again";
          if (style == 2) { ASSERT_NEAR(again[e].z, first[e].z, 1e-3) << at << " again"; }
        }
      }
    }
  }
}

TEST(TableWalks, TooFewSlotsOnlyClearsThePicks) {
  auto w = fresh_world();
  PlaceMethane(*w, 50, 0);
  w->Molecules[0].Rows[0].Slots[2].Picked = 1;
  auto want = std::make_unique<World>(*w);
  want->Molecules[0].Rows[0].Slots[2].Picked = 0;
  CentreMoleculesClearingPicks(*w, 2);
  EXPECT_EQ(w->Molecules[0], want->Molecules[0]);
  EXPECT_EQ(w->Molecules[0].Rows[0].X, 50.0f);
}

// Two methanes side by side, one of them with an ethyl: enough ends to centre.
std::unique_ptr<World> two_molecules() {
  auto w = fresh_world();
  methane(*w, 40, 10);
  methane(*w, -20, 0);
  EXPECT_TRUE(build(*w, 1, 0, 0, 1));
  return w;
}

TEST(TableWalks, DamagedTablesAreCentredWithinBoundsAndStayFinite) {
  struct Case {
    const char* what;
    void (*damage)(World&);
    void (*same_as)(World&);  // an undamaged world that must be centred alike
  };
  const Case cases[] = {
      // A NaN end never enters the box: the shift is that of an end at 0,
      // which is inside the box anyway.
      {"NaN end", [](World& w) { w.Molecules[0].Rows[0].Slots[1].NeighbourX = NAN; },
       [](World& w) { w.Molecules[0].Rows[0].Slots[1].NeighbourX = 0; }},
      // An infinite end: its side of the box counts as 0, like a box whose
      // greatest x is 0.
      {"infinite end", [](World& w) { w.Molecules[0].Rows[0].Slots[1].NeighbourX = INFINITY; },
       [](World& w) {
         for (Molecule& m : w.Molecules)
           for (Atom& a : m.Rows)
             for (BondSlot& s : a.Slots) s.NeighbourX = std::min(s.NeighbourX, 0.0f);
       }},
      // Counts beyond the table are walked as full tables, rows beyond
      // RowCount and molecules beyond MoleculeCount not at all.
      {"molecule count too great", [](World& w) { w.MoleculeCount = 14; },
       [](World& w) { w.MoleculeCount = MAX_MOLECULES; }},
      {"negative row count", [](World& w) { w.Molecules[0].RowCount = -3; },
       [](World& w) { w.Molecules[0].RowCount = 0; }},
      {"row count too great", [](World& w) { w.Molecules[1].RowCount = 150; },
       [](World& w) { w.Molecules[1].RowCount = MAX_ROWS; }},
  };
  for (const Case& c : cases) {
    for (int style : {0, 2}) {
      auto damaged = two_molecules(), sound = two_molecules();
      c.damage(*damaged);
      c.same_as(*sound);
      // A row beyond the rows in use, holding a position, is never touched.
      damaged->Molecules[1].Rows[MAX_ROWS - 1].X = 7;
      sound->Molecules[1].Rows[MAX_ROWS - 1].X = 7;
      auto unmoved = std::make_unique<World>(*damaged);
      CentreMoleculesClearingPicks(*damaged, style);
      CentreMoleculesClearingPicks(*sound, style);
      const Point3 moved = sub(pos(damaged->Molecules[1].Rows[0]), pos(unmoved->Molecules[1].Rows[0]));
      const Point3 want = sub(pos(sound->Molecules[1].Rows[0]), pos(two_molecules()->Molecules[1].Rows[0]));
      EXPECT_NE(dist(want, {0, 0, 0}), 0.0) << c.what;
      EXPECT_LT(dist(moved, want), 1e-4) << c.what << " style " << style;
      for (const Point3& p : entries(*damaged)) {
        if (std::isnan(p.x) || std::isinf(p.x)) continue;  // the damaged end itself
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.what;
      }
      const bool full = damaged->Molecules[1].RowCount >= MAX_ROWS;
      EXPECT_EQ(damaged->Molecules[1].Rows[MAX_ROWS - 1].X == 7.0f, !full) << c.what;
      for (int i = molecules_in_use(*damaged); i < MAX_MOLECULES; ++i)
        EXPECT_EQ(damaged->Molecules[i], unmoved->Molecules[i]) << c.what;
      if (damaged->Molecules[0].RowCount < 0) { EXPECT_EQ(damaged->Molecules[0], unmoved->Molecules[0]) << c.what; }
    }
  }
}

TEST(TableWalks, HighestSerialIsTheGreatestTextOfTheNames) {
  std::mt19937 rng(7);
  // Letters around the serial range, the end of a name, and high bytes.
  const char alphabet[] = {'A', 'B', 'Y', 'Z', 'H', '1', 0, 0, static_cast<char>(0xC8), '*'};
  for (int round = 0; round < 600; ++round) {
    auto w = fresh_world();
    Molecule& m = w->Molecules[0];
    for (Atom& a : m.Rows)
      for (BondSlot& s : a.Slots)
        for (char& c : s.NeighbourName) c = alphabet[rng() % sizeof(alphabet)];
    const int scan = static_cast<int>(rng() % 8) - 1 + (round % 2 ? 0 : 95);
    bool found_by_text = true;
    const Serial by_text = serial_by_text(m.Rows, scan, &found_by_text);
    bool found = !found_by_text;
    ASSERT_EQ(highest_serial(m.Rows, scan, &found), by_text) << "round " << round;
    ASSERT_EQ(found, found_by_text) << "round " << round;
  }
}

}  // namespace
}  // namespace molecule::test
