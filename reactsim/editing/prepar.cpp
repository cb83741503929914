#include "reactsim/editing/prepar.h"

#include "reactsim/engine/amounts.h"
#include "reactsim/engine/binding.h"
#include "reactsim/relations/holders.h"

namespace reactsim {

void bench_prepar(World& w) {
  calc_all_rq_amounts(w);
  rq_data_to_bl(w);
  // During a run (or a pause) the curves hold what the run has plotted so
  // far: an edit then, a reagent added or the bench zoomed, keeps it.
  if (w.run_state == RUN_STOPPED) w.ports.render->reset_fun_graph(w);
  find_rq_holders(w);
  attach_dg_ends(w);
}

ZoomButtons zoom_buttons(double z) { return {!(z >= 1.99), !(z <= 1.01)}; }

}  // namespace reactsim
