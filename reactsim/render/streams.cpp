// The liquid streams of a run: from the spout of a pouring vessel or a
// condenser, and from the outlet of a dropper, burette, funnel or wet glass
// rod, down to the surface of the vessel the engine delivers to. The spouts
// and the receivers are the engine's own (engine/flow.h), so a stream is
// drawn exactly where liquid moves.
#include <algorithm>
#include <cmath>

#include "reactsim/engine/colours.h"
#include "reactsim/engine/flow.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/render/render_util.h"

namespace reactsim {

using namespace render_detail;

namespace {

TColor light_of(TColor c) {
  int v[3];
  for (int i = 0; i < 3; ++i) v[i] = (((c >> (8 * i)) & 0xff) + 510) / 3;
  return static_cast<TColor>(v[0] | v[1] << 8 | v[2] << 16);
}

void advance(std::int32_t& phase) { phase = phase < 0 || phase >= 7 ? 0 : phase + 1; }

}  // namespace

void render_detail::draw_stream(TCanvas& c, int x, int t, int s, TColor colour, std::int32_t& phase) {
  const int p = std::clamp(phase, 0, 7);
  c.Pen->Style = psSolid;
  c.Pen->Color = colour;
  c.Pen->Width = 2;
  c.MoveTo(x, t);
  c.LineTo(x, s);
  c.Pen->Width = 1;
  c.Pen->Style = psDot;
  c.Pen->Color = light_of(colour);
  c.MoveTo(x - 2, t + p);
  c.LineTo(x - 2, s);
  c.MoveTo(x + 1, t + p + 4);
  c.LineTo(x + 1, s);
  advance(phase);
  c.Pen->Style = psSolid;
}

void BenchRenderer::draw_flows(World& w) {
  if (w.run_state != RUN_RUNNING || w.mouse_down) return;
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  // Pouring: tilted vessels and condensers.
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.pose != 2 && r.type != 203) continue;
    int sx, sy;
    if (!spout_of(w, k, sx, sy)) continue;
    const int to = find_receiver(w, WindowTable::stream, sx, sy);
    if (to < 0 || to == k || !(r.liquid_volume > 1e-10)) continue;
    TColor colour = static_cast<TColor>(get_rq_liquid_colour(w, k, 1) & 0xffffff);
    RONGQI& o = w.rq[to];
    if (o.type != 311) {
      draw_stream(c, sx, sy, receiver_surface_y(w, to), colour, r.flow_phase);
      continue;
    }
    // Onto a leaning glass rod and down along it, a shade darker.
    int v[3];
    for (int i = 0; i < 3; ++i) v[i] = static_cast<int>(((colour >> (8 * i)) & 0xff) * 0.8);
    colour = static_cast<TColor>(v[0] | v[1] << 8 | v[2] << 16);
    rod_contact_x(o) = sx, rod_contact_y(o) = sy;
    const double ex = o.x + o.mouth_x2 * z, ey = o.y + o.mouth_y2 * z;
    const double dx2 = o.x + z * (o.mouth_x2 + 1), dy2 = o.y + z * (o.mouth_y2 + 2);
    const double R = rod_surface_y(o);
    const double d = R > ey ? 0 : ey - R, slant = std::tan(20 * M_PI / 180) * d;
    const int p = std::clamp(r.flow_phase, 0, 7);
    c.Pen->Style = psSolid;
    c.Pen->Color = colour;
    c.Pen->Width = 2;
    c.MoveTo(sx, sy);
    c.LineTo(tr(ex - slant), tr(ey - d));
    c.Pen->Width = 1;
    c.Pen->Style = psDot;
    c.Pen->Color = light_of(colour);
    c.MoveTo(sx + p / 2 + 1, sy + p + 2);
    c.LineTo(tr(dx2 - slant), tr(dy2 - d));
    advance(r.flow_phase);
    c.Pen->Style = psSolid;
  }
  // Draining: droppers, burettes, funnels and wet glass rods.
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    const int t = r.type;
    if (r.pose != 0 || r.outlet_closed == 1) continue;
    if (t != 204 && t != 207 && t != 208 && t != 209 && t != 210 && t != 211 && t != 311) continue;
    const double h = work_height(w, k) / 2.0;
    int sx = r.x, sy = tr(r.y + h * z), top = sy;
    if (t == 207 || t == 208) sx = tr(r.x - 13 * z);
    if (t == 209) top = tr(r.y + (h - 29) * z);
    if (t == 210) top = tr(r.y + (h - 77) * z);
    if (t == 211) top = tr(r.y + (h - 71) * z);
    if (t == 311) sx = tr(r.x + z * r.mouth_x2), sy = top = tr(r.y + z * r.mouth_y2);
    const bool wet = t == 311 && r.stopper2 == 1;
    if (!(r.liquid_volume > 1e-10) && !wet) continue;
    const int to = find_receiver(w, t == 311 ? WindowTable::rod_tip_with_burettes : WindowTable::outlet, sx, sy);
    if (to < 0 || to == k || w.rq[to].type == 213) continue;
    const int s = receiver_surface_y(w, to);
    if (top >= s) continue;
    const TColor colour = static_cast<TColor>((t == 311 ? r.aux5 : get_rq_liquid_colour(w, k, 1)) & 0xffffff);
    draw_stream(c, sx, top, s, colour, r.flow_phase);
  }
  c.Pen->Width = 1;
}

}  // namespace reactsim
