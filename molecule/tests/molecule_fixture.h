#pragma once
// Shared helpers of the molecule tests: worlds on the heap, picks, recorder
// ports, geometry measures and a checker of the tables' invariants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "molecule/commands/commands.h"
#include "molecule/engine/builders.h"
#include "molecule/engine/deletion.h"
#include "molecule/engine/slot_edit.h"
#include "molecule/engine/table_utils.h"
#include "molecule/engine/templates.h"

namespace molecule::test {

inline std::unique_ptr<World> fresh_world() { return std::make_unique<World>(); }

inline std::string str(const char* field) { return std::string(field, strnlen(field, NAME_BYTES)); }

inline constexpr double RAD = 180.0 / 3.14159265358979323846;

inline double dist(Point3 a, Point3 b) {
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
// Angle a-b-c at b, in degrees.
inline double angle_deg(Point3 a, Point3 b, Point3 c) {
  const double ux = a.x - b.x, uy = a.y - b.y, uz = a.z - b.z;
  const double vx = c.x - b.x, vy = c.y - b.y, vz = c.z - b.z;
  const double d =
      (ux * vx + uy * vy + uz * vz) / (std::sqrt(ux * ux + uy * uy + uz * uz) * std::sqrt(vx * vx + vy * vy + vz * vz));
  return std::acos(std::fmax(-1.0, std::fmin(1.0, d))) * RAD;
}
// Dihedral a-b-c-d in degrees, 0..180.
inline double dihedral_deg(Point3 a, Point3 b, Point3 c, Point3 d) {
  auto s = [](Point3 p, Point3 q) { return Point3{p.x - q.x, p.y - q.y, p.z - q.z}; };
  const Point3 n1 = cross(s(a, b), s(c, b)), n2 = cross(s(b, c), s(d, c));
  return angle_deg({n1.x, n1.y, n1.z}, {0, 0, 0}, {n2.x, n2.y, n2.z});
}
// Distance of p from the plane through a, b, c.
inline double off_plane(Point3 p, Point3 a, Point3 b, Point3 c) {
  const Point3 n = unit(cross(sub(b, a), sub(c, a)));
  const Point3 v = sub(p, a);
  return std::fabs(n.x * v.x + n.y * v.y + n.z * v.z);
}

inline int find_row(const Molecule& m, const std::string& name) {
  for (int r = 0; r < rows_in_use(m.RowCount); ++r)
    if (str(m.Rows[r].Name) == name) return r;
  return -1;
}
inline int find_slot(const Atom& a, const std::string& name) {
  for (int k = 0; k < 4; ++k)
    if (str(a.Slots[k].NeighbourName) == name) return k;
  return -1;
}
// Slots of a row that hold an end (no row of its own), by kind.
inline std::vector<int> end_slots(const Molecule& m, const Atom& a, int32_t kind) {
  std::vector<int> out;
  for (int k = 0; k < 4; ++k)
    if (a.Slots[k].Kind == kind && find_row(m, str(a.Slots[k].NeighbourName)) < 0) out.push_back(k);
  return out;
}

// Ports that record what the commands asked of the main window.
class Recorder : public SnapshotPort, public ScenePort, public StructurePort, public MainWindowPort {
public:
  bool armed = true, row_picked = false, select_mode = true;
  int change_count = 0, snapshots = 0, releases = 0, builds = 0, projection = 0;
  std::vector<std::string> messages;
  std::string panel1;
  std::vector<std::string> names;
  std::vector<std::vector<std::string>> library;

  void SaveSnapshot() override { ++snapshots; }
  std::vector<std::string> ObjectNames() const override { return names; }
  void BuildScene() override { ++builds; }
  int ProjectionStyle() const override { return projection; }
  int StructureCount() const override { return static_cast<int>(library.size()); }
  std::vector<std::string> SphereNames(int i) const override { return library[i]; }
  bool AttachArmed() const override { return armed; }
  void SetAttachArmed(bool v) override { armed = v; }
  bool AtomRowPicked() const override { return row_picked; }
  bool SelectMode() const override { return select_mode; }
  void AddChangeCount(int n) override { change_count += n; }
  void SetStatusPanel1(const AnsiString& s) override { panel1 = s.str(); }
  void ShowMessageBox(const AnsiString& s) override { messages.push_back(s.str()); }
  void ReleaseGroupButtons() override { ++releases; }
  Ports ports() { return {this, this, this, this}; }
  // Installs the recorder as every port of the world.
  void install(World& w) { w.ports = ports(); }
};

// Picks the end in `slot` of `row` of molecule `mol` as the main window would.
inline void pick(World& w, int mol, int row, int slot) {
  w.SelectedMolecule = mol;
  w.SelectedAtom = row;
  w.Molecules[mol].Rows[row].Slots[slot].Picked = 1;
}

// Attaches group `mode` on the end of (row, slot) of molecule mol; returns
// whether it was accepted (no message).
inline bool attach(World& w, int mol, int row, int slot, uint8_t mode) {
  Recorder rec;
  const Ports installed = w.ports;
  rec.install(w);
  pick(w, mol, row, slot);
  w.ConnectMode = mode;
  AttachGroup(w);
  w.ports = installed;
  return rec.messages.empty();
}
// The same without the centring of the dispatcher (positions stay comparable).
inline bool build(World& w, int mol, int row, int slot, uint8_t mode) {
  Molecule& m = w.Molecules[mol];
  m.Rows[row].Slots[slot].Picked = 1;
  const int n = m.RowCount;
  m.Rows[n].Slots[0].Order = mode == 2 ? 2 : (mode == 3 ? 3 : 1);
  bool ok = false;
  const auto number = static_cast<uint8_t>(mol + 1);
  switch (mode) {
    case 1:
    case 2:
    case 3: ok = AttachAlkyl(m.Rows, n, row, number, n); break;
    case 4: ok = AttachHydroxyl(m.Rows, n, row, number, n); break;
    case 5: ok = AttachAldehyde(m.Rows, n, row, number, n); break;
    case 6: ok = AttachAmino(m.Rows, n, row, number, n); break;
    case 7: ok = AttachNitro(m.Rows, n, row, number, n); break;
    case 8: ok = AttachPhenyl(m.Rows, n, row, number, n); break;
    case 9: ok = AttachSulfo(m.Rows, n, row, number, n); break;
    case 10:
    case 11:
    case 12:
    case 13: ok = AttachHalogen(m.Rows, n, row, number, n, mode - 9); break;
    case 14: ok = AttachCyano(m.Rows, n, row, number, n); break;
  }
  if (ok) m.RowCount += rows_added(mode);
  for (int r = 0; r < rows_in_use(m.RowCount); ++r) clear_picked(m.Rows[r]);
  return ok;
}

// A methane at the origin as molecule 0 (or the next molecule).
inline int methane(World& w, float x = 0, float y = 0) {
  EXPECT_TRUE(PlaceMethane(w, x, y));
  return w.MoleculeCount - 1;
}
// The first hydrogen slot of a row.
inline int first_h(const Atom& a) {
  for (int k = 0; k < 4; ++k)
    if (a.Slots[k].Kind == KIND_H) return k;
  return -1;
}

// Every invariant the editors keep, as a list of faults (empty when sound).
inline std::vector<std::string> invariant_faults(const Molecule& m) {
  std::vector<std::string> faults;
  std::map<std::string, int> names;
  std::map<std::string, int> bonds;
  const int n = rows_in_use(m.RowCount);
  for (int r = 0; r < n; ++r) {
    const Atom& a = m.Rows[r];
    if (str(a.Name).empty()) continue;
    if (a.Id != r) faults.push_back("Id of " + str(a.Name));
    ++names[str(a.Name)];
    int orders = 0;
    for (const BondSlot& s : a.Slots) {
      if (s.Kind == 0) continue;
      orders += s.Order;
      const std::string nb = str(s.NeighbourName);
      if (nb.empty()) faults.push_back(str(a.Name) + ": empty neighbour name");
      ++bonds[str(s.BondName)];
      const int other = find_row(m, nb);
      if (other < 0) {
        if (!(nb[0] == 'H' || nb[0] == 'X' || (nb[0] == 'O' && s.Order == 2) || (nb[0] == 'N' && s.Order == 3)))
          faults.push_back(str(a.Name) + " names missing row " + nb);
        ++names[nb];
        if (dist(end_pos(s), pos(a)) < 1.0) faults.push_back(nb + " on top of " + str(a.Name));
        continue;
      }
      const int back = find_slot(m.Rows[other], str(a.Name));
      if (back < 0) {
        faults.push_back(nb + " does not name " + str(a.Name));
        continue;
      }
      const BondSlot& t = m.Rows[other].Slots[back];
      if (str(t.BondName) != str(s.BondName) || t.Order != s.Order)
        faults.push_back("bond " + str(a.Name) + "-" + nb + " differs in its two slots");
      if (dist(end_pos(s), pos(m.Rows[other])) > 1e-3) faults.push_back("stale position of " + nb);
    }
    if (a.Name[0] == 'C' && orders != 4) faults.push_back(str(a.Name) + " has valence " + std::to_string(orders));
  }
  for (const auto& [name, count] : names)
    if (count != 1) faults.push_back("name " + name + " used " + std::to_string(count) + " times");
  for (const auto& [bond, count] : bonds) {
    if (bond.empty()) faults.push_back("empty bond name");
    if (count > 2) faults.push_back("bond name " + bond + " used " + std::to_string(count) + " times");
  }
  // A deleted row is named by no slot.
  for (int r = 0; r < n; ++r) {
    for (const BondSlot& s : m.Rows[r].Slots) {
      if (s.Kind == 0) continue;
      for (int d = 0; d < n; ++d)
        if (m.Rows[d].Id == -1 && !str(s.NeighbourName).empty() && str(s.NeighbourName) == str(m.Rows[d].Name))
          faults.push_back("slot names deleted row");
    }
  }
  return faults;
}

#define EXPECT_SOUND(mol)                                              \
  do {                                                                 \
    const auto faults_ = ::molecule::test::invariant_faults(mol);      \
    EXPECT_TRUE(faults_.empty()) << ::testing::PrintToString(faults_); \
  } while (0)

}  // namespace molecule::test
