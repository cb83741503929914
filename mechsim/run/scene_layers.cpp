#include "mechsim/run/scene_layers.h"

#include "mechsim/drawing/fun_graph.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/ports.h"

namespace mechsim {

void draw_scene_layers(World& w, ScenePass pass) {
  const bool running = pass == ScenePass::running;
  Ports& nb = w.ports;
  SceneRenderer& r = *nb.renderer;
  r.Draw_ding_zi();
  r.Draw_hua_lun();
  // While running, the damping media are part of the trail bitmap: the
  // preparation drew them before it copied the canvas there.
  if (!running) r.Draw_Z();
  r.Draw_M();
  r.Draw_E();
  r.Draw_EA();
  r.Draw_BA();
  r.Draw_TB();
  r.Draw_CT();
  // Every frame extends the curves by one segment before they are shown.
  if (running) plot_fun_graph(w);
  r.Draw_fun_graph();
  r.Draw_TH(0);
  r.Draw_E_TH(0);
  r.Draw_SH(0);
  r.Draw_E_SH(0);
  r.Draw_GAN(0);
  r.Draw_E_GAN(0);
  r.Draw_gu_ding_dian();
  r.Draw_gdd_v(0);
  r.Draw_du_lianxian(0);
  r.Draw_du_liang(0);
  r.Draw_zhu_shi(0);
  // A frame draws the objects as they move (GIF frames advance); the editing
  // view draws them still, with their selection.
  if (running) r.draw_moving_objects();
  else r.Draw_obj();
  r.Draw_obj_v(0);
  // The board's overlay waits while a stroke is being drawn (running) or
  // while both the pen and the eraser are in their drawing mode (editing).
  DrawingBoard& board = *nb.board;
  const bool hold = running ? board.stroke_in_progress() : board.pen_mode() == 2 && board.eraser_mode() == 2;
  if (!hold) board.draw_board_to_canvas();
}

}  // namespace mechsim
