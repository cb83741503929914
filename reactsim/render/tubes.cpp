// Tubes: the chain search and the walls, bores and outlets.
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

// ---- tubes --------------------------------------------------------------------

AnsiString BenchRenderer::set_can_draw_dg(World& w, int n, int end) {
  AnsiString result = "空";
  for (int guard = 0; guard <= MAX_DG && n >= 0 && n < w.dg_count; ++guard) {
    DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
    s_.dg_drag_flags[static_cast<std::size_t>(n)] = 1;
    d.dg_state[2] = 1;
    const int type = end == 1 ? d.end1_type : d.end2_type;
    const AnsiString name = end == 1 ? d.end1_name : d.end2_name;
    if (type != 1001 && type != 1002) return type == 0 ? AnsiString("空") : name;
    int next = -1;
    for (int j = 0; j < w.dg_count; ++j)
      if (w.dg[static_cast<std::size_t>(j)].name == name) next = j;
    if (next < 0) return "空";  // a join naming no tube
    if (w.dg[static_cast<std::size_t>(next)].dg_state[2] == 1) return "导管封闭";
    // Go on from the far end of the joined tube.
    end = type == 1001 ? 2 : 1;
    n = next;
  }
  return result;
}

namespace {

// One straight piece of tube: two walls half apart either side of the centre
// line, joined across both ends; filled with the liquid that runs in it.
void draw_dg_line(TCanvas& c, int half, int x1, int y1, int x2, int y2, TColor wall, TColor liquid, bool flowing) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len < 0.5) return;
  const double nx = -dy / len * half, ny = dx / len * half;
  if (flowing) {
    c.Pen->Color = liquid;
    c.Pen->Width = std::max(1, 2 * half - 1);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    c.Pen->Width = 1;
  }
  c.Pen->Color = wall;
  c.MoveTo(tr(x1 + nx), tr(y1 + ny));
  c.LineTo(tr(x2 + nx), tr(y2 + ny));
  c.MoveTo(tr(x1 - nx), tr(y1 - ny));
  c.LineTo(tr(x2 - nx), tr(y2 - ny));
}

}  // namespace

void BenchRenderer::draw_tubes(World& w) {
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  const int half = std::max(2, tr(3 * z));
  for (int n = 0; n < w.dg_count; ++n) {
    DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
    if (w.mouse_down) {
      const bool mark = n < 100 && s_.dg_drag_flags[static_cast<std::size_t>(n)];
      if (!((s_.dg_static_pass && !mark) || (!s_.dg_static_pass && mark))) continue;
    }
    const bool sel = (w.sel_type == 1001 && w.sel_index == n) || d.multi_selected == 1;
    const TColor wall = sel ? kRed : kGlass;
    const bool flowing = d.flow_kind == 1 && w.run_state != RUN_STOPPED;
    const TColor liquid = static_cast<TColor>(d.flow_colour & 0xffffff);
    std::array<TPoint, 3> p{TPoint{d.x1, d.y1}, TPoint{d.x2, d.y2}, TPoint{d.x2, d.y2}};
    int count = 2;
    if (d.shape == 1) p = {TPoint{d.x1, d.y1}, TPoint{d.x1, d.y2}, TPoint{d.x2, d.y2}}, count = 3;
    else if (d.shape == 2) p = {TPoint{d.x1, d.y1}, TPoint{d.x2, d.y1}, TPoint{d.x2, d.y2}}, count = 3;
    for (int i = 0; i + 1 < count; ++i)
      draw_dg_line(c, half, p[static_cast<std::size_t>(i)].x, p[static_cast<std::size_t>(i)].y,
                   p[static_cast<std::size_t>(i + 1)].x, p[static_cast<std::size_t>(i + 1)].y, wall, liquid, flowing);
    // A gas burning at the outlet.
    if (d.flow_kind == 3 && d.flow_colour == 1 && w.run_state != RUN_STOPPED) {
      const TPoint e = d.flow_end == 1 ? TPoint{d.x1, d.y1} : TPoint{d.x2, d.y2};
      draw_flame(TRect(tr(e.x - 3 * z), tr(e.y - 20 * z), tr(e.x + 3 * z), e.y), static_cast<TColor>(0xFFD1A3),
                 static_cast<TColor>(0xFFC88E), static_cast<TColor>(0xF5BE7D), kWhite, c, 0.5, 1, flicker_);
    }
  }
}

}  // namespace reactsim
