#pragma once
// Reagent names and the lookups by name that every step uses. Names are
// compared exactly, byte for byte.
#include <string_view>
#include <unordered_map>

#include "reactsim/model/world.h"

namespace reactsim {

// "(溶解)" of "NaCl(溶解)": from the last "(" to the end or to the first blank
// after it; empty without a "(".
AnsiString get_yp_state_part(const AnsiString& name);
// "NaCl" of "NaCl(溶解)": the text before the last "("; empty without one or
// when the name starts with it.
AnsiString get_yp_name_part(const AnsiString& name);

int find_yp_index(const World& w, const AnsiString& name);
int find_rq_index(const World& w, const AnsiString& name);
int find_dg_index(const World& w, const AnsiString& name);
// Slot of object v holding the reagent of that name, -1 when none.
int find_yp_in_rq(const World& w, int v, const AnsiString& name);
// Slot of object v holding yp-table record y, -1 when none.
inline int find_yp_slot(const World& w, int v, int y) {
  const RONGQI& r = w.rq[v];
  for (int k = 0; k < r.yp_count; ++k)
    if (r.yp[k] == y) return k;
  return -1;
}

// State code that belongs to a state suffix, 0 for an unknown one.
int state_of_suffix(const AnsiString& suffix);

// Whether `mol` of the reagent has a finite mass and volume, as the bench
// works them out (mass from the molecular weight, a solid's or liquid's
// volume from the density, a gas's at 22.4 l per mol). The experiment's text
// holds every amount, mass and volume, and a real that is not finite cannot
// be read back, so no dialog puts in more than this.
bool amount_fits(const YAOPIN& y, double mol);

// Fills the derived fields of an equation (term indices, fingerprints, mode
// flags) from its texts and the present reagent table.
void resolve_fcs_keys(const World& w, FANGCHENGSHI& e);
// The same for the whole equation table and every vessel's list, and the
// indices of water and the inert gas. Run after either table is replaced.
void resolve_all_keys(World& w);

inline uint64_t yp_bit(int y) { return y < 0 ? 0 : (uint64_t{1} << (y & 63)); }

// The reagent keys of a table by name, for many look-ups in a row (a
// document's slots and equations); the first record of a key wins. It views
// the table's names: the table must not change while it is used.
class YpKeyIndex {
public:
  explicit YpKeyIndex(const World& w);
  int find(std::string_view key) const;

private:
  std::unordered_map<std::string_view, int> map_;
};

// resolve_fcs_keys through an index of the same table.
void resolve_fcs_keys(const YpKeyIndex& index, FANGCHENGSHI& e);

}  // namespace reactsim
