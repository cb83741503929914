/*
 * Chooses which equations act in a vessel and advances it by one step. With auto_select on,
 * react_step scans the world's equations, copies those whose reagents are present and whose
 * condition holds into the vessel's own list, and adds slots for their reagents. It then runs the
 * kinetics, with a phase step before and after when dissolve_mode is 1. prepare_run gives the
 * equations already listed in the vessels their keys and slots.
 */
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/dissolve.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

// Fingerprint of the reagents v holds with more than 1e-20 mol.
uint64_t present_mask(const World& w, int v) {
  const RONGQI& r = w.rq[v];
  uint64_t m = 0;
  for (int k = 0; k < r.yp_count; ++k)
    if (r.mol[k] > 1e-20) m |= yp_bit(r.yp[k]);
  return m;
}

// Gives 1 when every term is present and -1 otherwise, never 0. A single slot at or below 1e-20
// mol fails its term, even if another slot holds the same reagent.
int terms_present(const World& w, int v, const std::array<int16_t, MAX_FCS_TERMS>& terms, int count) {
  const RONGQI& r = w.rq[v];
  int found = 0;
  for (int j = 0; j < count; ++j) {
    if (terms[j] == NO_YP) return -1;
    for (int k = 0; k < r.yp_count; ++k) {
      if (r.yp[k] != terms[j]) continue;
      if (r.mol[k] > 1e-20) ++found;
      else return -1;
    }
  }
  // Slots are counted, not terms: two terms of which one fills two slots give 3, not 2, and the
  // answer is -1.
  return found == count ? 1 : -1;
}

bool fully_resolved(const FANGCHENGSHI& e) {
  for (int j = 0; j < e.reactant_count; ++j)
    if (e.reactant_yp[j] == NO_YP) return false;
  for (int j = 0; j < e.product_count; ++j)
    if (e.product_yp[j] == NO_YP) return false;
  return true;
}

// Counts equal pairs, so a term repeated on either side counts more than once.
int count_pairs(const std::array<AnsiString, MAX_FCS_TERMS>& a, int na, const std::array<AnsiString, MAX_FCS_TERMS>& b,
                int nb) {
  int n = 0;
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < nb; ++j)
      if (a[i] == b[j]) ++n;
  return n;
}

int count_pairs(const std::array<int16_t, MAX_FCS_TERMS>& a, int na, const std::array<int16_t, MAX_FCS_TERMS>& b,
                int nb) {
  int n = 0;
  for (int i = 0; i < na; ++i)
    for (int j = 0; j < nb; ++j)
      if (a[i] == b[j]) ++n;
  return n;
}

// The vessel's presence by reagent while react_step scans the database: for
// each yp index the slots holding more than 1e-20 mol and whether a slot
// holds less. Valid for the vessel and generation it was built for; one map
// per react_step, so no two calls (nor two worlds) share it.
struct PresenceMap {
  // The generation in which each entry was last written; an entry with an older stamp counts as
  // absent, whatever it still holds.
  std::array<uint32_t, MAX_YP> stamp{};
  std::array<int16_t, MAX_YP> present{};
  std::array<bool, MAX_YP> empty{};
  uint32_t generation = 0;

  void build(const World& w, int v) {
    // Raising the number makes all earlier entries stale at once, so a rebuild need not clear
    // arrays of MAX_YP entries.
    ++generation;
    const RONGQI& r = w.rq[v];
    for (int k = 0; k < r.yp_count; ++k) {
      const int y = r.yp[k];
      if (y < 0) continue;
      if (stamp[y] != generation) {
        stamp[y] = generation;
        present[y] = 0;
        empty[y] = false;
      }
      if (r.mol[k] > 1e-20) ++present[y];
      else empty[y] = true;
    }
  }
  // Same answer as terms_present, but with one lookup for each term instead of a walk over the
  // slots.
  int terms(const std::array<int16_t, MAX_FCS_TERMS>& t, int count) const {
    int found = 0;
    for (int j = 0; j < count; ++j) {
      const int y = t[j];
      if (y < 0 || stamp[y] != generation) return -1;
      if (empty[y]) return -1;
      found += present[y];
    }
    return found == count ? 1 : -1;
  }
};

}  // namespace

int reactants_present(const World& w, int v, int i) {
  const FANGCHENGSHI& e = w.fcs[i];
  return terms_present(w, v, e.reactant_yp, e.reactant_count);
}

int products_present(const World& w, int v, int i) {
  const FANGCHENGSHI& e = w.fcs[i];
  return terms_present(w, v, e.product_yp, e.product_count);
}

// One-way comparison: without repeated terms, it holds when each term of a also occurs on the same
// side of b. The order of the arguments therefore matters; react_step passes the listed equation
// first.
bool same_fcs(const FANGCHENGSHI& a, const FANGCHENGSHI& b) {
  if (a.resolved && b.resolved && fully_resolved(a) && fully_resolved(b)) {
    // A bit that a has and b lacks settles the matter before any pairs are counted.
    if ((a.reactant_mask & ~b.reactant_mask) != 0 || (a.product_mask & ~b.product_mask) != 0) return false;
    return count_pairs(a.reactant_yp, a.reactant_count, b.reactant_yp, b.reactant_count) == a.reactant_count &&
           count_pairs(a.product_yp, a.product_count, b.product_yp, b.product_count) == a.product_count;
  }
  // Without keys for every term in both equations, the names are compared instead.
  return count_pairs(a.reactants, a.reactant_count, b.reactants, b.reactant_count) == a.reactant_count &&
         count_pairs(a.products, a.product_count, b.products, b.product_count) == a.product_count;
}

void add_fcs_yp_to_rq(World& w, int v, int i) {
  const FANGCHENGSHI& e = w.fcs[i];
  for (int j = 0; j < e.product_count; ++j)
    if (e.product_yp[j] != NO_YP && find_yp_slot(w, v, e.product_yp[j]) < 0) add_yp_slot(w, v, e.product_yp[j]);
  for (int j = 0; j < e.reactant_count; ++j)
    if (e.reactant_yp[j] != NO_YP && find_yp_slot(w, v, e.reactant_yp[j]) < 0) add_yp_slot(w, v, e.reactant_yp[j]);
}

void prepare_run(World& w) {
  for (int v = 0; v < w.rq_count; ++v) {
    RONGQI& r = w.rq[v];
    for (int k = 0; k < r.fcs_count; ++k) {
      FANGCHENGSHI& e = r.fcs[k];
      // Must come first: the loops below add slots by the keys it resolves, and terms left at
      // NO_YP get none.
      resolve_fcs_keys(w, e);
      for (int j = 0; j < e.reactant_count; ++j)
        if (e.reactant_yp[j] != NO_YP && find_yp_slot(w, v, e.reactant_yp[j]) < 0) add_yp_slot(w, v, e.reactant_yp[j]);
      for (int j = 0; j < e.product_count; ++j)
        if (e.product_yp[j] != NO_YP && find_yp_slot(w, v, e.product_yp[j]) < 0) add_yp_slot(w, v, e.product_yp[j]);
    }
  }
}

void react_step(World& w, int v) {
  RONGQI& r = w.rq[v];
  if (r.auto_select == 1) {
    const uint64_t present = present_mask(w, v);
    PresenceMap presence;
    presence.build(w, v);
    for (int i = 0; i < w.fcs_count; ++i) {
      const FANGCHENGSHI& e = w.fcs[i];
      // The pure tests first, cheapest first; the condition (which may
      // report a bad number) only for a candidate that passed them all.
      if (ion_mode(r) == 0 && e.ionic) continue;
      if (!e.complete) continue;
      // The mask can only rule a side out; the map then confirms the exact reagents and amounts. A
      // reversible equation may also enter through its products alone.
      const bool by_reactants =
          (e.reactant_mask & ~present) == 0 && presence.terms(e.reactant_yp, e.reactant_count) == 1;
      if (!by_reactants && !(e.mode_reversible && (e.product_mask & ~present) == 0 &&
                             presence.terms(e.product_yp, e.product_count) == 1))
        continue;
      // Keeps an equation chosen in an earlier step from being copied in again.
      bool listed = false;
      for (int k = 0; k < r.fcs_count && !listed; ++k) listed = same_fcs(r.fcs[k], e);
      if (listed) continue;
      if (!check_condition(w, v, e)) continue;
      if (r.fcs_count < MAX_RQ_FCS) r.fcs[r.fcs_count++] = e;
      add_fcs_yp_to_rq(w, v, i);
      // The vessel may have gained slots, so the map is rebuilt before the next equation is
      // tested.
      presence.build(w, v);
    }
  }
  if (dissolve_mode(r) == 1) phase_step(w, v);
  run_kinetics(w, v);
  if (dissolve_mode(r) == 1) phase_step(w, v);
}

}  // namespace reactsim
