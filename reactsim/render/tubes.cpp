// Tubes: the chain search and the walls, bores and outlets.
#include "reactsim/render/bench_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"
#include "platform/win/sound.h"
#include "reactsim/engine/colours.h"
#include "reactsim/model/lookups.h"
#include "reactsim/render/blit.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/particles.h"
#include "reactsim/render/picture_names.h"
#include "reactsim/render/render_util.h"
#include "reactsim/render/text.h"

#include <vector>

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

constexpr TColor kStub = static_cast<TColor>(150);

// An antialiased line onto the bench picture. Lines wholly left of or above
// the picture, or beyond 1200 pixels, are left out; a nearly axis-parallel
// one is a plain line. Otherwise each pixel is written, never read: a ramp
// runs from the colour (entry 0) to its light tint (entry 255), and a pixel
// of entry r and weight a shows r over white by a + 0.1 (0.9 at most).
void draw_aa_line(TBitmap& b, TCanvas& c, float x1, float y1, float x2, float y2, TColor colour) {
  if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 > 1200 && x2 > 1200) || (y1 > 1200 && y2 > 1200)) return;
  if (std::fabs(x1 - x2) < 0.5f || std::fabs(y1 - y2) < 0.5f) {
    const TColor kept = c.Pen->Color;
    c.Pen->Color = colour;
    c.MoveTo(tr(x1), tr(y1));
    c.LineTo(tr(x2), tr(y2));
    c.Pen->Color = kept;
    return;
  }
  // The ramp, channel by channel (red, green, blue of the TColor).
  int ramp[256][3];
  for (int k = 0; k < 3; ++k) {
    const int v = (static_cast<int>(colour) >> (8 * k)) & 0xff;
    const int light = v + 100 < 255 ? v + 100 : 255;
    for (int i = 0; i < 256; ++i) ramp[i][k] = static_cast<int>(v + i * (light - v) / 255.0);
  }
  auto put = [&](int x, int y, int entry, double a) {
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return;
    entry = std::clamp(entry, 0, 255);
    double s = a + 0.1;
    if (s > 1) s = 0.9;
    int v[3];
    for (int k = 0; k < 3; ++k) v[k] = static_cast<int>((1 - s) * 255 + s * ramp[entry][k]);
    std::uint32_t& p = b.Row(y)[x];
    p = (p & 0xff000000u) | ColorToPixel(static_cast<TColor>(v[0] | v[1] << 8 | v[2] << 16));
  };
  // The four pixels about each end point.
  for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const double fx = x - ix, fy = y - iy;
    const int jx = static_cast<int>(x + 0.5), jy = static_cast<int>(y + 0.5);
    const double weights[4] = {fx * fy, fx * (1 - fy), (1 - fx) * (1 - fy), (1 - fx) * fy};
    const int px[4] = {ix, ix, jx, jx}, py[4] = {jy, iy, jy, iy};
    for (int q = 0; q < 4; ++q) put(px[q], py[q], static_cast<int>(255 - 255 * weights[q]), weights[q]);
  }
  const float adx = std::fabs(x2 - x1), ady = std::fabs(y2 - y1);
  if (ady <= adx) {
    for (int i = 1; i < adx; ++i) {
      const float x = x2 <= x1 ? x1 - i : x1 + i;
      const float y = y1 + i * (y2 - y1) / adx;
      const double f = y - static_cast<int>(y);
      put(static_cast<int>(x), static_cast<int>(y + 1), static_cast<int>(255 - 255 * f), f);
      put(static_cast<int>(x), static_cast<int>(y), static_cast<int>(255 * f), 1 - f);
    }
  } else {
    for (int i = 1; i <= ady; ++i) {
      const float y = y2 <= y1 ? y1 - i : y1 + i;
      const float x = x1 + i * (x2 - x1) / ady;
      const double f = x - static_cast<int>(x);
      put(static_cast<int>(x), static_cast<int>(y), static_cast<int>(255 - 255 * f), f);
      put(static_cast<int>(x - 1), static_cast<int>(y), static_cast<int>(255 * f), 1 - f);
    }
  }
  b.Changed();
}

// A slanted tube: two antialiased walls `half` either side of the line
// between the ends, closed across both ends.
void draw_dg_slanted(TBitmap& b, TCanvas& c, int half, int x1, int y1, int x2, int y2, TColor wall) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len < 0.5) return;
  const double nx = -dy / len * half, ny = dx / len * half;
  auto f = [](double v) { return static_cast<float>(v); };
  draw_aa_line(b, c, f(x1 + nx), f(y1 + ny), f(x2 + nx), f(y2 + ny), wall);
  draw_aa_line(b, c, f(x1 - nx), f(y1 - ny), f(x2 - nx), f(y2 - ny), wall);
  c.Pen->Color = wall;
  c.Pen->Width = 1;
  c.MoveTo(tr(x1 + nx), tr(y1 + ny)), c.LineTo(tr(x1 - nx), tr(y1 - ny));
  c.MoveTo(tr(x2 + nx), tr(y2 + ny)), c.LineTo(tr(x2 - nx), tr(y2 - ny));
}

void polyline(TCanvas& c, const std::vector<TPoint>& p) {
  c.MoveTo(p[0].x, p[0].y);
  for (std::size_t i = 1; i < p.size(); ++i) c.LineTo(p[i].x, p[i].y);
}

// A stub from `end` 5z along the leg towards `next`, when the leg is longer.
void stub(TCanvas& c, TPoint end, TPoint next, double z) {
  const double dx = next.x - end.x, dy = next.y - end.y, len = std::hypot(dx, dy);
  if (!(len > 5 * z)) return;
  c.MoveTo(end.x, end.y);
  c.LineTo(tr(end.x + dx / len * 5 * z), tr(end.y + dy / len * 5 * z));
}

}  // namespace

void BenchRenderer::draw_tubes(World& w) {
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  const int wall_w = tr(3 * z + 0.5), bore_w = tr(z + 0.5), stub_w = tr(5 * z + 0.5);
  const bool running = w.run_state == RUN_RUNNING;
  c.Pen->Style = psSolid;
  for (int n = 0; n < w.dg_count; ++n) {
    DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
    if (w.mouse_down) {
      const bool mark = n < 100 && s_.dg_drag_flags[static_cast<std::size_t>(n)];
      if (!((s_.dg_static_pass && !mark) || (!s_.dg_static_pass && mark))) continue;
    }
    const bool sel = (w.sel_type == 1001 && w.sel_index == n) || d.multi_selected == 1;
    const TColor wall = sel ? kRed : static_cast<TColor>(0);
    std::vector<TPoint> p;
    switch (d.shape) {
      case 1: p = {{d.x1, d.y1}, {d.x1, d.y2}, {d.x2, d.y2}}; break;
      case 2: p = {{d.x1, d.y1}, {d.x2, d.y1}, {d.x2, d.y2}}; break;
      case 3: p = {{d.x1, d.y1}, {d.x2, d.y1}}; break;
      case 4: p = {{d.x1, d.y1}, {d.x1, d.y2}}; break;
      case 5: draw_dg_slanted(*s_.target, c, 3, d.x1, d.y1, d.x2, d.y2, wall); break;
      default: continue;
    }
    if (!p.empty()) {
      c.Pen->Color = wall;
      c.Pen->Width = wall_w;
      polyline(c, p);
      // Liquid running through the tube fills its bore while the run goes.
      const bool flowing = running && d.flow_kind == 1;
      c.Pen->Color = flowing ? static_cast<TColor>(d.flow_colour & 0xffffff) : kWhite;
      c.Pen->Width = bore_w;
      polyline(c, p);
      c.Pen->Color = kStub;
      c.Pen->Width = stub_w;
      if (d.end1_type == 1001 || d.end1_type == 1002) stub(c, p[0], p[1], z);
      if (d.end2_type == 1001 || d.end2_type == 1002) {
        const TPoint end{d.x2, d.y2};
        stub(c, end, p.size() == 3 ? p[1] : (d.shape == 3 ? TPoint{d.x1, d.y2} : TPoint{d.x2, d.y1}), z);
      }
    } else if (running && d.flow_kind == 1) {
      c.Pen->Color = static_cast<TColor>(d.flow_colour & 0xffffff);
      c.Pen->Width = std::max(1, bore_w);
      c.MoveTo(d.x1, d.y1), c.LineTo(d.x2, d.y2);
    }
    c.Pen->Width = 1;
    if (running) draw_dg_outlet(w, n);
  }
  c.Pen->Width = 1;
}

void BenchRenderer::draw_dg_outlet(World& w, int n) {
  TCanvas& c = *canvas();
  DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
  const double z = zoom_of(w);
  const bool at1 = d.flow_end == 1;
  const int ex = at1 ? d.x1 : d.x2, ey = at1 ? d.y1 : d.y2, ox = at1 ? d.x2 : d.x1, oy = at1 ? d.y2 : d.y1;
  if (d.flow_kind == 1) {
    // Liquid runs from the end down to the surface of the vessel it names.
    const int k = find_rq_index(w, at1 ? d.end1_name : d.end2_name);
    if (k < 0 || w.rq[k].pose != 0) return;
    RONGQI& v = w.rq[k];
    const double h = std::isfinite(v.liquid_height) ? v.liquid_height : 0;
    const int s = tr(work_height(w, k) / 2.0 * z + v.y - z * h);
    if (ey >= s) return;
    draw_stream(c, ex, ey, s, static_cast<TColor>(d.flow_colour & 0xffffff), v.flow_phase);
    return;
  }
  if (d.flow_kind != 3 || d.flow_colour != 1) {
    d.lit_end = 0;  // nothing burnable leaves: the flame goes out
    return;
  }
  if (!(d.flow_amount > 0.001) || d.flow_end != d.lit_end) return;
  // A small flame at the lit end, pointing out of the tube.
  TBitmap up(6, 20);
  up.Canvas->Brush->Style = bsSolid;
  up.Canvas->Brush->Color = kWhite;
  up.Canvas->FillRect(TRect(0, 0, 6, 20));
  draw_flame(TRect(0, 0, 6, 20), static_cast<TColor>(0xFFD1A3), static_cast<TColor>(0xFFC88E),
             static_cast<TColor>(0xF5BE7D), kWhite, *up.Canvas, 0.5, 1, flicker_);
  const bool vertical = d.shape == 4 || (d.shape == 1 && at1) || (d.shape == 2 && !at1);
  const bool horizontal = d.shape == 3 || (d.shape == 2 && at1) || (d.shape == 1 && !at1);
  TBitmap turned;
  auto put = [&](const TBitmap& b, int left, int top) { c.Draw(left, top, &b); };
  if (vertical) {
    if (ey < oy) put(up, ex - 2, ey - 20);
    else if (ey > oy) rotate_bmp(up, turned, 180), put(turned, ex - 3, ey);
  } else if (horizontal) {
    if (ex < ox) rotate_bmp(up, turned, 90), put(turned, ex - 20, ey - 3);
    else if (ex > ox) rotate_bmp(up, turned, -90), put(turned, ex, ey - 1);
  } else if (d.shape == 5 && (ex != ox || ey != oy)) {
    const double a = std::atan2(oy - ey, ex - ox) * 180 / M_PI - 90;
    rotate_bmp(up, turned, a);
    const int tw = turned.Width(), th = turned.Height();
    if (ex >= ox && ey < oy) put(turned, ex, ey - th);
    else if (ex < ox && ey < oy) put(turned, ex - tw + 1, ey - th - 1);
    else if (ex < ox && ey >= oy) put(turned, ex - tw, ey - 1);
    else put(turned, ex, ey);
  }
}

}  // namespace reactsim
