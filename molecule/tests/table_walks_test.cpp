// The centring, the pick clearing and the serial scan walk every row of the
// tables after each edit, so they are written for speed. These tests hold them
// to the straightforward forms below, bit for bit, on grown molecules and on
// tables full of odd values (NaN, infinities, -0, damaged counts and names).
#include <algorithm>
#include <random>

#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

// The centring written out as the steps read.
void plain_centre(World& w, int projection_style) {
  const int mc = molecules_in_use(w);
  int used = 0;
  float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  const bool z_min = projection_style == 2;
  for (int i = 0; i < mc; ++i) {
    const Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      for (const BondSlot& s : m.Rows[r].Slots) {
        used += s.Kind != 0;
        if (s.NeighbourX < lo[0]) lo[0] = s.NeighbourX;
        if (s.NeighbourX > hi[0]) hi[0] = s.NeighbourX;
        if (s.NeighbourY < lo[1]) lo[1] = s.NeighbourY;
        if (s.NeighbourY > hi[1]) hi[1] = s.NeighbourY;
        if (z_min && s.NeighbourZ < lo[2]) lo[2] = s.NeighbourZ;
        if (s.NeighbourZ > hi[2]) hi[2] = s.NeighbourZ;
      }
    }
  }
  if (used < 5) return;
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(lo[k])) lo[k] = 0;
    if (!std::isfinite(hi[k])) hi[k] = 0;
  }
  const float cx = (lo[0] + hi[0]) * 0.5f, cy = (lo[1] + hi[1]) * 0.5f, cz = (lo[2] + hi[2]) * 0.5f;
  for (int i = 0; i < mc; ++i) {
    Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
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
      }
    }
  }
}

void plain_clear_picks(World& w) {
  for (int i = 0; i < molecules_in_use(w); ++i) {
    Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r)
      for (auto& s : m.Rows[r].Slots) s.Picked = 0;
  }
}

// The greatest of the texts at positions 2..4 of the slots' neighbour names,
// compared as C strings of at most three, in slot order 1, 0, 2, 3.
Serial plain_highest_serial(const Rows& rows, int scan_count, bool* found) {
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

bool same_bits(const World& a, const World& b) { return std::memcmp(&a, &b, sizeof(World)) == 0; }

// A world of random bytes with coordinates drawn from ordinary values, exact
// ties and the special values, and counts sometimes out of range.
std::unique_ptr<World> odd_world(std::mt19937& rng) {
  auto w = fresh_world();
  auto* bytes = reinterpret_cast<unsigned char*>(w.get());
  for (size_t i = 0; i < sizeof(World); ++i) bytes[i] = static_cast<unsigned char>(rng());
  const float specials[] = {0.0f, -0.0f, NAN, -NAN, INFINITY, -INFINITY, 1e-40f, -1e-40f, 3e38f, -3e38f, 12.5f, -12.5f};
  std::uniform_real_distribution<float> coord(-200.0f, 200.0f);
  auto value = [&]() -> float {
    const unsigned pick = rng() % 16;
    return pick < 12 && rng() % 4 == 0 ? specials[pick] : coord(rng);
  };
  for (Molecule& m : w->Molecules) {
    m.RowCount = static_cast<int32_t>(rng() % 130) - 10;
    for (Atom& a : m.Rows) {
      if (rng() % 5 == 0) a.Id = -1;  // deleted rows keep their place and their entries
      a.X = value();
      a.Y = value();
      a.Z = value();
      for (BondSlot& s : a.Slots) {
        s.NeighbourX = value();
        s.NeighbourY = value();
        s.NeighbourZ = value();
        s.Kind = rng() % 3 == 0 ? 0 : KIND_H;
      }
    }
  }
  w->MoleculeCount = static_cast<int32_t>(rng() % 14) - 2;
  return w;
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

TEST(TableWalks, CentringMatchesThePlainFormToTheBit) {
  // Each instruction form on its own (the widest is the baseline on a
  // processor without AVX2), then the entry points, which take the widest.
  for (const WalkForm form : {WalkForm::Widest, WalkForm::Baseline}) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 60; ++round) {
      auto start = round % 3 == 0 ? grown_world(rng) : odd_world(rng);
      for (int style : {0, 1, 2}) {
        auto fast = std::make_unique<World>(*start), plain = std::make_unique<World>(*start);
        centre_molecules_in_form(*fast, style, false, form);
        plain_centre(*plain, style);
        ASSERT_TRUE(same_bits(*fast, *plain)) << "round " << round << " style " << style;
        // Repeated centring, as after every attachment, stays the same too.
        centre_molecules_in_form(*fast, style, false, form);
        plain_centre(*plain, style);
        ASSERT_TRUE(same_bits(*fast, *plain)) << "round " << round << " style " << style << " again";
        fast = std::make_unique<World>(*start);
        plain = std::make_unique<World>(*start);
        centre_molecules_in_form(*fast, style, true, form);
        plain_centre(*plain, style);
        plain_clear_picks(*plain);
        ASSERT_TRUE(same_bits(*fast, *plain)) << "round " << round << " style " << style << " with picks";
      }
    }
  }
  std::mt19937 rng(20240612);
  for (int round = 0; round < 6; ++round) {
    auto start = round % 2 == 0 ? grown_world(rng) : odd_world(rng);
    auto fast = std::make_unique<World>(*start), plain = std::make_unique<World>(*start);
    CentreMolecules(*fast, round % 3);
    plain_centre(*plain, round % 3);
    ASSERT_TRUE(same_bits(*fast, *plain)) << "round " << round;
    CentreMoleculesClearingPicks(*fast, round % 3);
    plain_centre(*plain, round % 3);
    plain_clear_picks(*plain);
    ASSERT_TRUE(same_bits(*fast, *plain)) << "round " << round << " with picks";
  }
  // The grown worlds do move, and the picks do get cleared.
  auto w = grown_world(rng);
  const auto before = std::make_unique<World>(*w);
  CentreMoleculesClearingPicks(*w, 0);
  EXPECT_NE(w->Molecules[0].Rows[0].X, before->Molecules[0].Rows[0].X);
  for (const Molecule& m : w->Molecules)
    for (int r = 0; r < m.RowCount; ++r)
      for (const BondSlot& s : m.Rows[r].Slots) ASSERT_EQ(s.Picked, 0);
}

TEST(TableWalks, TooFewSlotsOnlyClearsThePicks) {
  auto w = fresh_world();
  PlaceMethane(*w, 50, 0);
  w->Molecules[0].Rows[0].Slots[2].Picked = 1;
  auto want = std::make_unique<World>(*w);
  plain_clear_picks(*want);
  CentreMoleculesClearingPicks(*w, 2);
  EXPECT_TRUE(same_bits(*w, *want));
  EXPECT_EQ(w->Molecules[0].Rows[0].X, 50.0f);
}

TEST(TableWalks, HighestSerialMatchesThePlainScan) {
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
    bool found_plain = true;
    const Serial plain = plain_highest_serial(m.Rows, scan, &found_plain);
    for (const WalkForm form : {WalkForm::Widest, WalkForm::Baseline}) {
      bool found_fast = !found_plain;
      const Serial fast = highest_serial_in_form(m.Rows, scan, &found_fast, form);
      ASSERT_EQ(fast, plain) << "round " << round << " form " << static_cast<int>(form);
      ASSERT_EQ(found_fast, found_plain) << "round " << round << " form " << static_cast<int>(form);
    }
    ASSERT_EQ(highest_serial(m.Rows, scan), plain) << "round " << round;
  }
}

}  // namespace
}  // namespace molecule::test
