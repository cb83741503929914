#include "circsim/editing/curve_tool.h"

#include "circsim/variables/curves.h"

namespace circsim {

int place_curve(World& w, int X, int Y) {
  int k = 0;
  while (k < FUN_GRAPH_CAP && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use != 0) ++k;
  if (k > 7) {
    w.ports.prompts->message_box(w.ports.prompts->translate(18, "您已经用完了实验室中的函数对象。"));
    return -1;
  }
  FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
  g.in_use = 1;
  g.x = X;
  g.y = Y;
  g.origin_dx = -60.0f;
  g.origin_dy = 60.0f;
  OwnedBitmap& own = w.fun_graph_bmp[static_cast<std::size_t>(k)];
  own.reset();
  TBitmap* b = own.make();
  b->SetSize(240, 240);
  w.editor.sel_index = k;
  draw_fun_graph_frame(w, b, k);
  return k;
}

}  // namespace circsim
