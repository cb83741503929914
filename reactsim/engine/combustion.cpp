/*
 * Simulates burning spoons held in vessels and pieces of alkali metal floating on water. A burning
 * spoon lends its reagents to the vessel in burning_spoon_step, and spoon_exchange_step later
 * takes back what the vessel did not use. The reaction of the vessel has to run between these two
 * calls, which are linked by ref_mol and spoon_lent. alkali_metal_step works the other way round,
 * drawing the water into the piece and reacting there. The last two functions only answer
 * questions about oxygen.
 */
#include "reactsim/engine/combustion.h"

#include <array>

#include "platform/win/clock.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/colours.h"
#include "reactsim/engine/reactions.h"
#include "reactsim/engine/sounds.h"
#include "reactsim/model/lookups.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

namespace {

bool is_reactant(const FANGCHENGSHI& e, int y) { return e.reactant_yp[0] == y || e.reactant_yp[1] == y; }

int other_reactant(const FANGCHENGSHI& e, int y) {
  if (e.reactant_yp[0] == y) return e.reactant_yp[1];
  if (e.reactant_yp[1] == y) return e.reactant_yp[0];
  return NO_YP;
}

}  // namespace

// Searches the burning equations in table order, and the first match decides. A spoon without a
// holder needs just one reactant of its own; a held spoon needs its reagent and a gas in the
// vessel to be the two reactants, each above 1e-6 mol.
int get_spoon_burn_state(World& w, int s) {
  RONGQI& spoon = w.rq[s];
  const int v = spoon.holder_type == 0 ? -1 : find_rq_index(w, spoon.holder_name);
  if (spoon.holder_type != 0 && v < 0) return 0;
  for (int i = 0; i < w.fcs_count; ++i) {
    const FANGCHENGSHI& e = w.fcs[i];
    if (!e.burning) continue;
    for (int j = 0; j < spoon.yp_count; ++j) {
      const int y = spoon.yp[j];
      if (spoon.holder_type == 0) {
        if (is_reactant(e, y) && spoon.mol[j] > 1e-6) return 2;
        continue;
      }
      const RONGQI& vessel = w.rq[v];
      for (int k = 0; k < vessel.yp_count; ++k) {
        if (w.yp[vessel.yp[k]].state != ST_GAS) continue;
        if (!(spoon.mol[j] > 1e-6 && vessel.mol[k] > 1e-6)) continue;
        // other_reactant yields NO_YP for a reagent outside the equation, so membership is tested
        // as well.
        if (other_reactant(e, y) != vessel.yp[k] || !is_reactant(e, y)) continue;
        if (e.fcs_text2 == "火星四射") return 1;
        if (e.fcs_text2 != "烟雾") return 3;
        // Side effect used by burning_spoon_step: the smoke takes the colour of the first product,
        // or 0 if there is none.
        smoke_colour(spoon) = e.product_count > 0 && e.product_yp[0] != NO_YP ? w.yp[e.product_yp[0]].colour : 0;
        return 2;
      }
    }
  }
  return 0;
}

void burning_spoon_step(World& w) {
  // Clears old loans so that spoon_exchange_step settles only the spoons lent in this pass.
  w.spoon_lent.fill(false);
  for (int s = 0; s < w.rq_count; ++s) {
    RONGQI& spoon = w.rq[s];
    if (spoon.type != 286) continue;
    spoon.aux5 = get_spoon_burn_state(w, s);
    // A spoon with nothing left to burn goes out.
    if (spoon.aux5 == 0) ignited(spoon) = 0;
    if (spoon.holder_type == 0) continue;
    const int v = find_rq_index(w, spoon.holder_name);
    if (v < 0) continue;
    RONGQI& vessel = w.rq[v];
    ignited(vessel) = 0;
    if (ignited(spoon) != 1) continue;
    // Burning requires liquid at least 1.0 high in the vessel. Otherwise the spoon is put out, and
    // the return ends the pass for the remaining spoons too.
    if (vessel.liquid_height < 1.0) {
      ignited(spoon) = 0;
      show_text(*w.ports.dialogs, 225, "危险！请您在容器中加入适量的水！");
      return;
    }
    ignited(vessel) = 1;
    for (int j = 0; j < spoon.yp_count; ++j) {
      int t = find_yp_slot(w, v, spoon.yp[j]);
      if (t < 0) t = add_yp_slot(w, v, spoon.yp[j]);
      // A reagent that finds no slot is not lent and simply stays in the spoon.
      if (t < 0) continue;
      vessel.mol[t] += spoon.mol[j];
      // Baseline taken after the loan; spoon_exchange_step measures consumption against it.
      vessel.ref_mol[t] = vessel.mol[t];
    }
    w.spoon_lent[s] = true;
    const double z = w.zoom;
    const int W = work_width(w, v), H = work_height(w, v);
    // Converts the bench position to picture coordinates of the vessel by subtracting its top left
    // corner and dividing by the zoom. At zoom 1, spoon x 310, vessel x 300 and W 80 give 308 -
    // 260 = 48.
    const int px = static_cast<int>(((spoon.x - 2 * z) - (vessel.x - z * (W / 2))) / z);
    const int py = static_cast<int>(((spoon.y + 56 * z) - (vessel.y - z * (H / 2))) / z);
    if (spoon.aux5 == 1) w.ports.render->add_burst(w, v, 3, px, 1, py, 0xFFFFFF);
    if (spoon.aux5 == 2) w.ports.render->add_burst(w, v, 3, px, 3, py, smoke_colour(spoon));
  }
}

void spoon_exchange_step(World& w) {
  for (int s = 0; s < w.rq_count; ++s) {
    RONGQI& spoon = w.rq[s];
    if (spoon.type != 286 || spoon.holder_type == 0 || ignited(spoon) != 1 || !w.spoon_lent[s]) continue;
    const int v = find_rq_index(w, spoon.holder_name);
    if (v < 0) continue;
    RONGQI& vessel = w.rq[v];
    for (int j = 0; j < spoon.yp_count; ++j) {
      const int t = find_yp_slot(w, v, spoon.yp[j]);
      if (t < 0) continue;
      // If 0.02 mol joined 0.01, the baseline is 0.03. With 0.025 left, 0.005 was used, the spoon
      // keeps 0.015 and the vessel returns to 0.01.
      double used = vessel.ref_mol[t] - vessel.mol[t];
      // Caps consumption at what the spoon held, so its amount ends at exactly zero and never
      // below.
      if (spoon.mol[j] - used < 1e-20) used = spoon.mol[j];
      spoon.mol[j] -= used;
      vessel.mol[t] -= spoon.mol[j];
    }
  }
}

void alkali_metal_step(World& w, int i) {
  RONGQI& piece = w.rq[i];
  const int v = find_rq_index(w, piece.holder_name);
  if (v < 0) return;
  RONGQI& vessel = w.rq[v];
  const int vw = w.water_yp >= 0 ? find_yp_slot(w, v, w.water_yp) : -1;
  if (vw >= 0) {
    int pw = find_yp_slot(w, i, w.water_yp);
    if (pw < 0) pw = add_yp_slot(w, i, w.water_yp);
    if (pw >= 0) {
      // All the water moves into the piece so that react_step finds metal and water in one object.
      piece.mol[pw] += vessel.mol[vw];
      vessel.mol[vw] = 0;
    }
  }
  react_step(w, i);
  // Slot 0 is the metal and stays; water and products return to the vessel. Anything without a
  // slot there remains in the piece.
  for (int k = 1; k < piece.yp_count; ++k) {
    const int t = slot_for_transfer(w, v, piece.yp[k]);
    if (t < 0) continue;
    vessel.mol[t] += piece.mol[k];
    piece.mol[k] = 0;
  }
  if (piece.yp_count == 0) return;
  piece.mass[0] = piece.mol[0] * w.yp[piece.yp[0]].mol_weight;
  // The radius shrinks in proportion to the remaining mass: width 20 with half the capacity left
  // gives 5. It is kept in free_volume for this kind of object.
  const double radius = piece.capacity > 0 ? work_width(w, i) * piece.mass[0] / piece.capacity * 0.5 : 0;
  piece.free_volume = radius;
  const double z = w.zoom;
  const int W = work_width(w, v), H = work_height(w, v);
  piece.y = static_cast<int>((H / 2 - vessel.liquid_height) * z + vessel.y);
  if (piece.y + radius > vessel.y + H / 2 - 1) piece.y = static_cast<int>((H / 2 - 1 - radius) * z + vessel.y);
  // Without gas from this step there is no movement, sound or bubbling.
  if (piece.tick_gas <= 1e-20) return;
  const AnsiString& metal = w.yp[piece.yp[0]].yp_name;
  const char* sound = "\\sound\\cici.wav";
  if (metal == "Li(固体)") {
    piece.x += random(2) - random(2);
  } else if (metal == "Na(固体)") {
    piece.x += random(4) - random(4);
  } else if (metal == "K(固体)") {
    piece.x += random(5) - random(5);
    // For potassium, ignited counts gas-producing steps. At 2 the sound changes to the pop, and
    // setting the counter to 8 makes it play at once instead of waiting for its turn.
    if (ignited(piece) == 2) {
      sound = "\\sound\\pop.wav";
      smoke_colour(piece) = 8;
    }
    ++ignited(piece);
    piece.aux5 = get_flame_colour("K");
  }
  // For a metal piece smoke_colour serves as a sound counter: it restarts at 1, so the sound
  // repeats on each seventh gas-producing step.
  if (++smoke_colour(piece) > 7) {
    smoke_colour(piece) = 1;
    play_bench_sound(w, sound);
  }
  // Keeps the piece, including its radius, between the side walls after the random drift.
  if (piece.x < vessel.x - (W / 2 - 7 - radius) * z) piece.x = static_cast<int>(vessel.x - z * (W / 2 - 7 - radius));
  if (piece.x > (W / 2 - 1 - radius) * z + vessel.x) piece.x = static_cast<int>((W / 2 - 1 - radius) * z + vessel.x);
  // 0.00002 of gas gives level 4; the level is capped at 10, and below 1 no bubbles are added.
  piece.bubble_level = piece.tick_gas * 200000;
  if (piece.bubble_level > 10) piece.bubble_level = 10;
  if (piece.bubble_level >= 1)
    w.ports.render->add_bubbles(w, v, piece.x - (vessel.x - W / 2),
                                static_cast<int>(piece.y - (vessel.y - H / 2) + radius + 1),
                                static_cast<int>(piece.bubble_level));
  piece.bubble_level = 0;
}

bool rq_burns_in_o2(const World& w, int v) {
  static const AnsiString o2("O2(气体)");
  const int oxy = find_yp_index(w, o2);
  // If the database has no oxygen entry, nothing can match.
  if (oxy < 0) return false;
  const RONGQI& r = w.rq[v];
  for (int i = 0; i < w.fcs_count; ++i) {
    const FANGCHENGSHI& e = w.fcs[i];
    if (!e.burning || !is_reactant(e, oxy)) continue;
    const int other = other_reactant(e, oxy);
    for (int k = 0; k < r.yp_count; ++k)
      if (r.yp[k] == other && r.mol[k] > 0.001) return true;
  }
  return false;
}

bool rq_has_o2(const World& w, int v) {
  static const AnsiString o2("O2(气体)");
  const RONGQI& r = w.rq[v];
  for (int j = 0; j < r.yp_count; ++j)
    if (r.yp[j] >= 0 && w.yp[r.yp[j]].yp_name == o2 && r.mol[j] > 0.00001) return true;
  return false;
}

}  // namespace reactsim
