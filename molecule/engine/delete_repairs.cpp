// The repairs of a deleted carbon's neighbours when it had a double or a
// triple bond.
#include <cmath>

#include "molecule/engine/builders.h"
#include "molecule/engine/deletion.h"
#include "molecule/engine/slot_edit.h"

namespace molecule {

namespace {

// 70.5 degrees is the supplement of the tetrahedral angle 109.5, and 54.75 is its half. For a bond
// of 10.7 the first two give a circle of three hydrogens centred 3.57 behind the atom with radius
// 10.09; the third puts the midpoint of a hydrogen pair 6.18 from it.
const float C705 = static_cast<float>(std::cos(deg(70.5)));
const float S705 = static_cast<float>(std::sin(deg(70.5)));
const float C5475 = static_cast<float>(std::cos(deg(54.75)));

bool names_r(const BondSlot& s, const RepairInput& in) { return names_equal(s.NeighbourName, in.saved); }
bool heavy(const BondSlot& s) { return s.Kind >= KIND_C; }
bool substituent(const BondSlot& s) { return s.Kind >= KIND_C && s.Order == 1; }

void hydrogen_at(BondSlot& s, Point3 q, Point3 u, const char* name, const char* bond) {
  s.Kind = KIND_H;
  s.Order = 1;
  copy_name(s.NeighbourName, name);
  copy_name(s.BondName, bond);
  set_end(s, q);
  set_dir(s, u);
}

void hydrogen_pair(BondSlot& s, Point3 q, Point3 u, const NameSet& names, int k) {
  hydrogen_at(s, q, u, names.H[k - 1], names.B[k - 1]);
}

// All four slots in the methane layout around the row's position.
void methane_layout(Atom& N, const NameSet& names) {
  static constexpr int PAIR[4] = {1, 4, 2, 3};
  for (int k = 0; k < 4; ++k) {
    const Point3 d = methane_direction(k);
    hydrogen_pair(N.Slots[k], along(pos(N), 10.7f, d), d, names, PAIR[k]);
  }
}

bool names_for_row(RepairInput& in, NameSet& names) {
  return form_molecule_names(in.rows, in.row_count, in.digit, 4, names);
}

}  // namespace

// Runs for a carbon with two hydrogens and a double bond, so h_first, h_second and dbl are all
// found. The neighbour N is sorted by a, the heavy atoms it keeps beside the double bond: none
// gives methane, one a methyl end, two a CH2 inside a chain. Other counts leave N as it is.
bool repair_methylene(RepairInput& in) {
  const Atom& r = in.rows[in.row];
  // The new hydrogens take over the names of r's two hydrogens and of its
  // double bond, wherever they lie in r.
  int h_first = -1, h_second = -1, dbl = -1;
  static constexpr int H_ORDER[4] = {2, 1, 0, 3};
  for (int k : H_ORDER) {
    if (r.Slots[k].Kind != KIND_H) continue;
    if (h_first < 0) h_first = k;
    else if (h_second < 0) h_second = k;
  }
  for (int k = 0; k < 4 && dbl < 0; ++k)
    if (r.Slots[k].Order == 2) dbl = k;
  // The deleted carbon's own name with the letter H serves as a third hydrogen name; it is free
  // once the carbon is gone.
  char own_h[NAME_COPY];
  copy_name(own_h, r.Name);
  own_h[0] = 'H';

  const int n = rows_in_use(in.row_count);
  for (int row = 0; row < n; ++row) {
    Atom& N = in.rows[row];
    bool named = false;
    for (const auto& s : N.Slots) named = named || names_r(s, in);
    if (!named) continue;
    int a = 0;
    for (int s = 0; s < 4; ++s) {
      if (N.Slots[s].Kind != KIND_C || N.Slots[s].Order != 2) continue;
      // In the middle of a cumulated chain each of the two double bonds counts the other, so a is
      // 2 there as well. Such a row has no two single-bonded heavy atoms, B stays -1 and the row
      // is left unmended.
      for (int o = 0; o < 4; ++o)
        if (o != s && heavy(N.Slots[o])) ++a;
    }
    static constexpr int ORDER[4] = {0, 2, 3, 1};
    if (a == 0) {
      NameSet names;
      if (!names_for_row(in, names)) return false;
      methane_layout(N, names);
      continue;
    }
    if (a == 1) {
      int R = -1;
      for (int s : ORDER)
        if (R < 0 && substituent(N.Slots[s])) R = s;
      if (R < 0) continue;
      const Point3 d = dir(N.Slots[R]);
      const Point3 p = pos(N);
      // C lies 3.57 from N on the side away from R, and the three points around it give the
      // directions of the methyl hydrogens. Each end is then set at exactly 10.7 along its
      // direction.
      const Point3 C = along(p, -10.7f * C705, d);
      Point3 P[3];
      PointsAroundAxis(-d.x, -d.y, -d.z, C.x, C.y, C.z, 10.7f * S705, P);
      // Entry R lists the three slots other than R, so the slot naming the deleted carbon is
      // overwritten, and so is N's old hydrogen.
      static constexpr int SLOTS[4][3] = {{2, 3, 1}, {0, 3, 2}, {0, 3, 1}, {0, 2, 1}};
      const char* name[3] = {r.Slots[h_first].NeighbourName, r.Slots[h_second].NeighbourName, own_h};
      const char* bond[3] = {r.Slots[h_first].BondName, r.Slots[h_second].BondName, r.Slots[dbl].BondName};
      for (int i = 0; i < 3; ++i) {
        const Point3 u = unit(sub(P[i], p));
        hydrogen_at(N.Slots[SLOTS[R][i]], along(p, 10.7f, u), u, name[i], bond[i]);
      }
      return true;
    }
    if (a == 2) {
      int A = -1, B = -1;
      for (int s : ORDER) {
        if (!substituent(N.Slots[s])) continue;
        if (A < 0) A = s;
        else if (B < 0) B = s;
      }
      if (B < 0) continue;
      const Point3 p = pos(N);
      // The two kept bonds span a plane, and the hydrogens go 8.745 to either side of it, beyond N
      // as seen from the midpoint of the kept ends. With a unit normal their distance is the root
      // of 6.18 squared plus 8.745 squared, about 10.7.
      const Point3 nrm = cross(dir(N.Slots[B]), dir(N.Slots[A]));
      Point3 m;
      const Point3 ea = end_pos(N.Slots[A]), eb = end_pos(N.Slots[B]);
      UnitFromMidpoint(ea.x, ea.y, ea.z, eb.x, eb.y, eb.z, p.x, p.y, p.z, m);
      const Point3 Q = along(p, 10.7f * C5475, m);
      const Point3 plus = along(Q, 8.745f, nrm), minus = along(Q, -8.745f, nrm);
      // Free slots for the plus and minus hydrogens by the pair kept.
      int ps = -1, ms = -1;
      const int lo = A < B ? A : B, hi = A < B ? B : A;
      // The two slots not kept receive the hydrogens, one of them being the old double bond.
      // Keeping 0 and 2 puts plus in 3 and minus in 1.
      if (lo == 0 && hi == 2) {
        ps = 3;
        ms = 1;
      } else if (lo == 0 && hi == 3) {
        ps = 2;
        ms = 1;
      } else if (lo == 0 && hi == 1) {
        ps = 2;
        ms = 3;
      } else if (lo == 2 && hi == 3) {
        ps = 0;
        ms = 1;
      } else if (lo == 1 && hi == 2) {
        ps = 0;
        ms = 3;
      } else {
        ps = 0;
        ms = 2;
      }  // 1 and 3
      hydrogen_at(N.Slots[ps], plus, unit(sub(plus, p)), r.Slots[h_first].NeighbourName, r.Slots[h_first].BondName);
      hydrogen_at(N.Slots[ms], minus, unit(sub(minus, p)), r.Slots[h_second].NeighbourName, r.Slots[h_second].BondName);
      return true;
    }
  }
  return true;
}

// c is the number of hydrogens on the deleted carbon, 0 or 1, and matters only for cumulated
// neighbours. A single bond to the carbon turns into a hydrogen in place; a double bond is
// resolved by nh, the hydrogens among N's other three slots. Where no layout fits, the slot keeps
// the deleted name and DeleteAtom refuses.
bool repair_double(RepairInput& in, int c) {
  const Atom& r = in.rows[in.row];
  const int n = rows_in_use(in.row_count);
  static constexpr int S_ORDER[4] = {0, 2, 3, 1};
  for (int row = 0; row < n; ++row) {
    Atom& N = in.rows[row];
    const Point3 p = pos(N);
    NameSet names;
    bool have_names = false;
    // Names are formed at the first need and kept for this row, so a row that needs none cannot
    // fail for lack of serials. The next row forms its own from the rows as changed so far.
    auto need_names = [&] {
      if (!have_names) have_names = names_for_row(in, names);
      return have_names;
    };
    for (int s : S_ORDER) {
      if (!names_r(N.Slots[s], in)) continue;
      BondSlot& ls = N.Slots[s];
      if (ls.Order == 1) {
        if (!need_names()) return false;
        ls.Kind = KIND_H;
        copy_name(ls.NeighbourName, names.H[0]);
        copy_name(ls.BondName, names.B[0]);
        set_end(ls, along(p, 10.7f, dir(ls)));
        continue;
      }
      if (ls.Order != 2) continue;
      // This becomes the three slots other than s, with 0 standing in for s itself: s = 2 gives 0,
      // 3, 1.
      int o[3] = {2, 3, 1};
      for (int& v : o)
        if (v == s) v = 0;
      int nh = 0;
      for (int v : o) nh += N.Slots[v].Kind == KIND_H;
      if (nh == 3) continue;
      if (nh == 2) {
        if (!need_names()) return false;
        methane_layout(N, names);
        continue;
      }
      if (nh == 1) {
        int h = -1;
        for (int v : o)
          if (h < 0 && heavy(N.Slots[v])) h = v;
        if (h < 0) continue;
        if (!need_names()) return false;
        const Point3 d = neg(dir(N.Slots[h]));
        const Point3 C = along(p, 10.7f * C705, d);
        Point3 P[3];
        PointsAroundAxis(d.x, d.y, d.z, C.x, C.y, C.z, 10.0901f, P);
        int target[3];
        // Slot 0 is filled first unless the kept atom h is there, in which case the slot of the
        // lost bond is; the other two follow from high to low. With h = 2 and s = 0 the hydrogens
        // go to 0, 3 and 1.
        target[0] = h != 0 ? 0 : s;
        int rest[2], nr = 0;
        for (int k = 0; k < 4; ++k)
          if (k != h && k != target[0]) rest[nr++] = k;
        target[1] = rest[1];  // the higher-numbered
        target[2] = rest[0];
        for (int i = 0; i < 3; ++i) hydrogen_pair(N.Slots[target[i]], P[i], unit(sub(P[i], p)), names, i + 1);
        continue;
      }
      // nh == 0
      const int pairs[3][2] = {{o[0], o[1]}, {o[0], o[2]}, {o[1], o[2]}};
      int e = -1, f = -1;
      for (const auto& pr : pairs) {
        if (substituent(N.Slots[pr[0]]) && substituent(N.Slots[pr[1]])) {
          e = pr[0];
          f = pr[1];
          break;
        }
      }
      if (e >= 0) {
        if (!need_names()) return false;
        const Point3 w = cross(dir(N.Slots[f]), dir(N.Slots[e]));
        Point3 m;
        const Point3 ee = end_pos(N.Slots[e]), fe = end_pos(N.Slots[f]);
        UnitFromMidpoint(ee.x, ee.y, ee.z, fe.x, fe.y, fe.z, p.x, p.y, p.z, m);
        const Point3 Q = along(p, 10.7f * C5475, m);
        const Point3 plus = along(Q, 8.745f, w), minus = along(Q, -8.745f, w);
        // Kept slots 2 and 3 give ps = 0 and ms = 1; kept slots 0 and 2 with s = 3 give ps = 3 and
        // ms = 1.
        const int ps = (e != 0 && f != 0) ? 0 : s;
        int ms = -1;
        for (int k = 0; k < 4; ++k)
          if (k != e && k != f && k != ps) ms = k;
        hydrogen_pair(N.Slots[ps], plus, unit(sub(plus, p)), names, 1);
        hydrogen_pair(N.Slots[ms], minus, unit(sub(minus, p)), names, 2);
        break;  // the work on N ends here
      }
      // A cumulated neighbour: N becomes a =CH2 end of its other double bond.
      Point3 a{}, b{};
      bool found = false;
      // The deleted carbon's single-bonded heavy atom and its hydrogen lend their directions to
      // N's two new hydrogens.
      if (c == 1) {
        int hs = -1, single = -1;
        for (int k : S_ORDER) {
          if (r.Slots[k].Order == 1 && heavy(r.Slots[k])) single = k;
          if (r.Slots[k].Kind == KIND_H && hs < 0) hs = k;
        }
        if (single >= 0 && hs >= 0) {
          a = dir(r.Slots[single]);
          b = dir(r.Slots[hs]);
          found = true;
        }
      } else {
        int m = 0;
        for (const auto& sl : r.Slots) m += heavy(sl);
        if (m == 3) {
          static constexpr int RP[6][2] = {{0, 2}, {0, 3}, {0, 1}, {2, 3}, {2, 1}, {3, 1}};
          for (const auto& pr : RP) {
            if (r.Slots[pr[0]].Order == 1 && r.Slots[pr[1]].Order == 1) {
              a = dir(r.Slots[pr[0]]);
              b = dir(r.Slots[pr[1]]);
              found = true;
            }
          }
        } else if (m == 2) {
          // Here the deleted carbon is itself the middle of a chain and has no substituents to
          // copy. The directions come from the row at the far end, reversed because its bonds
          // point the other way along the chain.
          for (int F = 0; F < n && !found; ++F) {
            if (!HasDoubleBondAt(in.rows[F], ls.DirX, ls.DirY, ls.DirZ)) continue;
            int first = -1, last = -1;
            for (int k : S_ORDER) {
              if (in.rows[F].Slots[k].Order != 1) continue;
              if (first < 0) first = k;
              else last = k;
            }
            if (first >= 0 && last >= 0) {
              a = neg(dir(in.rows[F].Slots[first]));
              b = neg(dir(in.rows[F].Slots[last]));
              found = true;
            }
            break;  // the first such row is the far end
          }
        }
      }
      if (!found) continue;  // N stays as it is
      if (!need_names()) return false;
      int d = -1;
      for (int k = 0; k < 4; ++k)
        if (k != s && N.Slots[k].Order == 2) d = d < 0 ? k : d;
      hydrogen_pair(N.Slots[s], along(p, 10.7f, a), a, names, 1);
      if (d >= 0) {
        int t = -1, e2 = -1;
        // Indexed by the lost bond s and the kept double bond d, this gives the slot for the
        // second hydrogen and the slot to empty. s = 0 and d = 2 put the hydrogen in slot 1 and
        // empty slot 3. d differs from s, so the -1 entries are not reached.
        static constexpr int T[4][4][2] = {
            {{-1, -1}, {2, 3}, {1, 3}, {1, 2}},
            {{2, 3}, {-1, -1}, {0, 3}, {0, 2}},
            {{1, 3}, {0, 3}, {-1, -1}, {1, 0}},
            {{1, 2}, {2, 0}, {1, 0}, {-1, -1}},
        };
        t = T[s][d][0];
        e2 = T[s][d][1];
        hydrogen_pair(N.Slots[t], along(p, 10.7f, b), b, names, 2);
        empty_slot(N.Slots[e2]);
      }
    }
  }
  return true;
}

// Handles a carbon with a triple bond. A single-bonded neighbour gets a hydrogen in place; the
// neighbour across the triple bond keeps one single bond and gets three hydrogens opposite it.
bool repair_triple(RepairInput& in) {
  const int n = rows_in_use(in.row_count);
  const double tet = 1.2304571408;
  const float back = static_cast<float>(10.7 * std::cos(tet));
  const float radius = static_cast<float>(10.7 * std::sin(tet));
  static constexpr int ORDER[4] = {0, 2, 3, 1};
  for (int row = 0; row < n; ++row) {
    Atom& N = in.rows[row];
    for (int s : ORDER) {
      BondSlot& ls = N.Slots[s];
      if (!names_r(ls, in)) continue;
      if (ls.Order == 1 && ls.Kind > 0) {
        ls.Kind = KIND_H;
        ls.Order = 1;
        // Only the first letter changes: the hydrogen keeps the rest of the carbon's name and the
        // bond keeps its own, so no new serial is needed.
        ls.NeighbourName[0] = 'H';
        set_end(ls, along(pos(N), 10.7f, dir(ls)));
        continue;
      }
      if (ls.Order == 3 && ls.Kind > 0) {
        int anchor = -1;
        // The anchor may be a hydrogen: the remaining carbon of ethyne keeps it and ends as
        // methane.
        for (int k = 0; k < 4; ++k)
          if (k != s && N.Slots[k].Order == 1 && N.Slots[k].Kind > 0 && anchor < 0) anchor = k;
        if (anchor < 0) break;  // left as it is; the caller refuses
        NameSet names;
        if (!form_molecule_names(in.rows, in.row_count, in.digit, 4, names)) return false;
        const Point3 a = dir(N.Slots[anchor]);
        const Point3 C = along(pos(N), -back, a);
        Point3 P[3];
        PointsAroundAxis(a.x, a.y, a.z, C.x, C.y, C.z, radius, P);
        int target[3];
        // With the anchor in slot 1 and s = 0 the hydrogens go to 0, 3 and 2; with the anchor in 0
        // and s = 1 they go to 1, 3 and 2. Slot s is filled either way, which removes the deleted
        // name.
        target[0] = anchor == 0 ? s : 0;
        int i = 1;
        static constexpr int REST[3] = {3, 2, 1};
        for (int k : REST)
          if (k != anchor && k != target[0] && i < 3) target[i++] = k;
        for (int j = 0; j < 3; ++j) hydrogen_pair(N.Slots[target[j]], P[j], unit(sub(P[j], pos(N))), names, j + 1);
        break;  // this row is finished
      }
    }
  }
  return true;
}

}  // namespace molecule
