/*
 * Solves the circuit and then repaints from the result. The magnifier copies pixels from the
 * canvas, so its refresh has to follow draw_obj.
 */
#include "circsim/run/solve_step.h"

#include "circsim/engine/apparatus.h"
#include "circsim/engine/solver.h"
#include "circsim/scripting/program_host.h"
#include "platform/win/sound.h"

namespace circsim {

void refresh_magnifier(World& w) {
  MagnifierPort& mag = *w.ports.magnifier;
  if (!mag.visible()) return;
  const EditorState& ed = w.editor;
  TBitmap* capture = w.obj_bmp[BMP_MAGNIFIER].get();
  if (ed.canvas && capture) {
    const TRect src{ed.magnifier_x - 70, ed.magnifier_y - 70, ed.magnifier_x + 70, ed.magnifier_y + 70};
    capture->Canvas->CopyRect(TRect{0, 0, 140, 140}, ed.canvas, src);
  }
  mag.repaint(w);
}

int doing(World& w) { return doing(w, solver_arrays(w)); }

int doing(World& w, SolverArrays& s) {
  // Cleared before the solve and repaint, not after: painting can ask for another solve, as a
  // relay that has just switched does, and that request must last until the next tick.
  w.need_solve = 0;
  solve_network(w, s);
  sndPlaySound(nullptr, SND_NOSTOP);
  draw_obj(w);
  refresh_magnifier(w);
  if (w.activation_done) program_host(w).run_clock_program();
  return 0;
}

void live_solve(World& w) {
  solve_network(w, solver_arrays(w));
  draw_obj(w);
  refresh_magnifier(w);
}

}  // namespace circsim
