// Curve objects: the grid picture, sampling the variables and the drawing.
#include "reactsim/render/bench_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"
#include "platform/win/sound.h"
#include "reactsim/engine/colours.h"
#include "reactsim/render/blit.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/particles.h"
#include "reactsim/render/picture_names.h"
#include "reactsim/render/render_util.h"
#include "reactsim/render/text.h"

namespace reactsim {

using namespace render_detail;

// ---- curves -------------------------------------------------------------------

void BenchRenderer::draw_fun_graph_grid(World& w, int k) {
  // The picture in slot k is the canvas the traces are later drawn on, so filling the background
  // here also wipes every trace sampled so far. An existing bitmap keeps its size; only a missing
  // one is made at 240 by 240.
  if (k < 0 || k >= MAX_FUN_GRAPHS) return;
  auto& b = slot(w, 0, k);
  if (!b) b = std::make_shared<TBitmap>(240, 240);
  const FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
  TCanvas& c = *b->Canvas;
  const TColor back = static_cast<TColor>(g.back_colour & 0xffffff),
               axis = static_cast<TColor>(g.grid_colour & 0xffffff);
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Pen->Color = back;
  c.Brush->Style = bsSolid;
  c.Brush->Color = back;
  c.FillRect(TRect(0, 0, b->Width(), b->Height()));
  // The grid is three quarters background, one quarter axis colour.
  auto mix = [&](int sh) { return ((((back >> sh) & 0xff) / 4) * 3 + ((axis >> sh) & 0xff) / 4) << sh; };
  // Each channel is divided before it is multiplied, so it stays at most 63 * 3 + 63 = 252 and
  // cannot carry into the next channel. A white background (255) with a black axis gives 189.
  c.Pen->Color = static_cast<TColor>(mix(0) | mix(8) | mix(16));
  // The y origin is measured upwards from the bottom edge while bitmap rows count downwards, hence
  // the flip: an origin of 90 puts the axis on row 150.
  const int x0 = tr(g.x_origin), y0 = tr(g.y_origin), row0 = 240 - y0;
  auto hline = [&](int y) { c.MoveTo(0, y), c.LineTo(240, y); };
  auto vline = [&](int x) { c.MoveTo(x, 0), c.LineTo(x, 240); };
  // Far-off origins would walk the whole way out for nothing.
  const int steps = 240 / 30 + std::abs(x0) / 30 + std::abs(y0) / 30 + 2;
  for (int k30 = 30, n = 0; n < steps && row0 - k30 >= 0; k30 += 30, ++n)
    if (row0 - k30 <= 240) hline(row0 - k30);
  for (int k30 = 30, n = 0; n < steps && row0 + k30 <= 240; k30 += 30, ++n)
    if (row0 + k30 >= 0) hline(row0 + k30);
  for (int k30 = 30, n = 0; n < steps && x0 - k30 >= 0; k30 += 30, ++n)
    if (x0 - k30 <= 240) vline(x0 - k30);
  for (int k30 = 30, n = 0; n < steps && x0 + k30 <= 240; k30 += 30, ++n)
    if (x0 + k30 >= 0) vline(x0 + k30);
  // The axes come after the grid lines so that their colour wins where they cross, and an axis
  // outside the picture is left out.
  c.Pen->Color = axis;
  const bool across = row0 >= 0 && row0 <= 240, upright = x0 >= 0 && x0 <= 240;
  if (across) hline(row0);
  if (upright) vline(x0);
  // The values along the axes, a cell apart.
  c.Font->Name = s_.label6.name;
  c.Font->Height = s_.label6.height;
  c.Font->Color = axis;
  // A clear brush lets the grid show through behind the digits; the solid style is put back at the
  // end.
  c.Brush->Style = bsClear;
  c.SetBkMode(TRANSPARENT);
  c.TextOut(x0 + 2, row0, "0");
  // The nth grid line is labelled n times the scale: with x_scale 0.5 the third line to the right
  // reads 1.5.
  for (int n = 1; n < steps + 8 && 30 * n + x0 <= 240; ++n)
    if (30 * n + x0 > 0 && 30 * n + x0 < 240) c.TextOut(30 * n + x0 - 2, row0, FloatToStr(n * g.x_scale));
  for (int n = 1; n < steps + 8 && x0 - 30 * n >= 0; ++n) c.TextOut(x0 - 30 * n - 2, row0, FloatToStr(-n * g.x_scale));
  for (int n = 1; n < steps + 8 && row0 - 30 * n >= 0; ++n)
    if (row0 - 30 * n > 0 && row0 - 30 * n < 240) c.TextOut(x0 + 3, row0 - 30 * n - 8, FloatToStr(n * g.y_scale));
  for (int n = 1; n < steps + 8 && row0 + 30 * n <= 240; ++n)
    if (row0 + 30 * n > 0 && row0 + 30 * n < 240) c.TextOut(x0 + 3, row0 + 30 * n - 8, FloatToStr(-n * g.y_scale));
  c.Brush->Style = bsSolid;
  c.Pen->Width = 1;
}

// The pixel of the curve's picture where a value pair lands.
static TPoint fun_graph_point(const FUN_GRAPH& g, double vx, double vy) {
  // A scale is the value one 30 pixel cell stands for, and zero counts as 1 to avoid dividing by
  // it. With y_scale 1 and y_origin 120, a value of 1 gives 240 - 120 - 30 + 0.5 = 90.5, a cell
  // above the axis row.
  const double xs = g.x_scale != 0 ? g.x_scale : 1, ys = g.y_scale != 0 ? g.y_scale : 1;
  return TPoint{tr(vx / xs * 30 + g.x_origin + 0.5), tr(240 - g.y_origin - vy / ys * 30 + 0.5)};
}

namespace {

// The value of variable `name` as a number; 0 for "数值0", an unknown name
// or a value that is no number.
double value_of(const World& w, const AnsiString& name) {
  const int k = find_variable(w.bl_tab, name);
  if (k < 0) return 0;
  double v = 0;
  // Infinities and NaN parse as numbers too, but must not reach the conversion to pixels.
  if (!TryStrToFloat(w.bl_tab.items[static_cast<std::size_t>(k)].value, v) || !std::isfinite(v)) return 0;
  return v;
}

}  // namespace

// Starts the curves afresh: the grid is redrawn over the old traces, and last is set equal to cur
// so that the next sample begins at the present value instead of joining up with an old one. The
// walk ends at the first unused slot, so it relies on the packing done by pack_fun_graph.
void BenchRenderer::reset_fun_graph(World& w) {
  for (int k = 0; k < MAX_FUN_GRAPHS && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    draw_fun_graph_grid(w, k);
    for (int s = 0; s < 5; ++s) {
      if (find_variable(w.bl_tab, g.x_bl[s]) < 0) g.x_bl[s] = "数值0";
      if (find_variable(w.bl_tab, g.y_bl[s]) < 0) g.y_bl[s] = "数值0";
      g.last_x[s] = g.cur_x[s] = value_of(w, g.x_bl[s]);
      g.last_y[s] = g.cur_y[s] = value_of(w, g.y_bl[s]);
    }
  }
}

void BenchRenderer::pack_fun_graph(World& w) {
  // Every gap is closed: the curves in use end up in slots 0, 1, ... in order.
  int to = 0;
  for (int k = 0; k < MAX_FUN_GRAPHS; ++k) {
    if (!w.fun_graph_tab[static_cast<std::size_t>(k)].in_use) {
      slot(w, 0, k).reset();
      continue;
    }
    // A curve already in place must be skipped, or the clearing below would erase it. With slots
    // 0, 2 and 3 in use, 2 moves to 1 and 3 to 2, the picture moving along with its record.
    if (k != to) {
      w.fun_graph_tab[static_cast<std::size_t>(to)] = w.fun_graph_tab[static_cast<std::size_t>(k)];
      slot(w, 0, to) = std::move(slot(w, 0, k));
      w.fun_graph_tab[static_cast<std::size_t>(k)] = FUN_GRAPH{};
    }
    ++to;
  }
}

// Adds one segment per series, from the last sample to the present one, straight onto the kept
// picture; the trace is stored nowhere else.
void BenchRenderer::sample_fun_graph(World& w) {
  for (int k = 0; k < MAX_FUN_GRAPHS && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    auto& b = slot(w, 0, k);
    if (!b) {
      b = std::make_shared<TBitmap>(240, 240);
      draw_fun_graph_grid(w, k);
    }
    TCanvas& c = *b->Canvas;
    // Set after the grid may have been drawn, since that leaves the width at 1.
    c.Pen->Width = 2;
    for (int s = 0; s < 5; ++s) {
      // Only a series with both names at the placeholder is idle; with one real variable it is
      // still drawn.
      if (g.x_bl[s] == "数值0" && g.y_bl[s] == "数值0") continue;
      g.cur_x[s] = value_of(w, g.x_bl[s]);
      g.cur_y[s] = value_of(w, g.y_bl[s]);
      c.Pen->Color = static_cast<TColor>(g.series_colour[static_cast<std::size_t>(s)] & 0xffffff);
      const TPoint from = fun_graph_point(g, g.last_x[s], g.last_y[s]), to = fun_graph_point(g, g.cur_x[s], g.cur_y[s]);
      c.MoveTo(from.x, from.y);
      c.LineTo(to.x, to.y);
      g.last_x[s] = g.cur_x[s], g.last_y[s] = g.cur_y[s];
    }
    c.Pen->Width = 1;
  }
}

void BenchRenderer::draw_curves(World& w) {
  for (int k = 0; k < MAX_FUN_GRAPHS && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    const FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    // While the mouse is down the curves are split over two passes, those with layer 0 in the
    // static pass and the others outside it; otherwise one call draws them all.
    if (w.mouse_down && !((s_.fun_graph_static_pass && !g.layer) || (!s_.fun_graph_static_pass && g.layer))) continue;
    auto& p = slot(w, 0, k);
    // A curve just placed gets its picture with the grid on first sight.
    if (!p || p->Empty()) {
      p = std::make_shared<TBitmap>(240, 240);
      draw_fun_graph_grid(w, k);
    }
    // The picture is centred on the curve's place, unscaled by the zoom.
    p->SetTransparent(g.transparent_back == 1);
    // Masked exactly as the grid's fill colour is, so that the background matches and drops out
    // when the curve is transparent.
    p->SetTransparentColor(static_cast<TColor>(g.back_colour & 0xffffff));
    TCanvas& c = *canvas();
    c.Draw(g.x - 120, g.y - 120, p.get());
    if ((w.sel_type == 3000 && w.sel_index == k) || g.multi_selected == 1)
      frame(c, g.x - 120, g.y - 120, g.x + 120, g.y + 120, kRed);
  }
}

}  // namespace reactsim
