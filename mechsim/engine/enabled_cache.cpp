/*
 * Fills a caller's cache with the enable switches, the segments of the straight tracks and the
 * slots of plates and slopes, and marks it active while the scope object lives. The destructor
 * only clears that mark and leaves the values in place.
 */
#include "mechsim/engine/enabled_cache.h"

#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

void read_switches(World& w, bool (&out)[KIND_CAP], const AnsiString (&names)[KIND_CAP]) {
  for (int k = 0; k < KIND_CAP; ++k) out[k] = !names[k].IsEmpty() && sub_struct_enabled(w, names[k]);
}

}  // namespace

EnabledCacheScope::EnabledCacheScope(World& w, EnabledCache& cache) : cache_(cache) {
  EnabledCache& c = cache;
#define MECHSIM_READ_SWITCHES(R, k, code) read_switches(w, c.k, w.k##_names);
  MECHSIM_SMALL_KINDS(MECHSIM_READ_SWITCHES)
#undef MECHSIM_READ_SWITCHES
  c.tb_used = 0;
  while (c.tb_used < KIND_CAP && tb_in_use(w, c.tb_used)) {
    c.tb_seg[c.tb_used] = tb_segment(w, c.tb_used);
    ++c.tb_used;
  }
  c.edge_count = 0;
  // The scan ends at the first empty slot, so a plate behind a gap is not listed.
  for (int p = 0; p < S_OBJ_CAP && w.s_obj_tab[p].sub_kind != SK_EMPTY; ++p)
    if (w.s_obj_tab[p].sub_kind == SK_PLATE || w.s_obj_tab[p].sub_kind == SK_SLOPE) c.edge_slots[c.edge_count++] = p;
  c.active = true;
}

EnabledCacheScope::~EnabledCacheScope() { cache_.active = false; }

}  // namespace mechsim
