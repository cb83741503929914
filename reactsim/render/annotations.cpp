// Captions of objects, annotations and buttons.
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

// Draws each admitted object's caption line by line and stores the measured width in cap.width.
// The caption's offset from the object is scaled by the zoom, while r.x and r.y are used as they
// are.
void BenchRenderer::draw_captions(World& w) {
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  c.Brush->Style = bsClear;
  c.SetBkMode(TRANSPARENT);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (!admit(w, k)) continue;
    ZHU_SHI_S& cap = r.caption;
    set_text_font(c, cap, tr(cap.font_size * z));
    const double left = cap.x * z + r.x;
    const int x0 = tr(left);
    double widest = 0;
    for (std::size_t j = 0; j < cap.lines.size(); ++j) {
      // Lines are 1.1 font heights apart; fabs keeps them running downwards for a negative height.
      // With a height of 20 at zoom 1, lines start 0, 22 and 44 below the caption's top.
      const int y = tr(std::fabs(cap.font_height * 1.1 * static_cast<double>(j)) * z + z * cap.y + r.y);
      const int end =
          typeset_formula_line(c, x0, y, str_bl_to_str(w.bl_tab, cap.lines[j]), cap.font_size, z, c.Font->Name, "宋体");
      // Measured from the caption's exact left edge, not the pixel the pen
      // started on.
      widest = std::max(widest, end - left);
    }
    // The width comes from text already set at this zoom, so the frame below uses it as it is;
    // cap.height is multiplied by the zoom there.
    cap.width = tr(widest);
    if (w.sel_type == r.type && w.sel_index == k && w.sel_part == 1)
      frame(c, tr(r.x + cap.x * z), tr(r.y + cap.y * z), tr(r.x + cap.x * z + cap.width),
            tr(r.y + cap.y * z + z * cap.height), kRed);
  }
  c.Brush->Style = bsSolid;
}

void BenchRenderer::draw_buttons(World& w) {
  TCanvas& c = *canvas();
  // The loop ends at the first free slot, so buttons have to fill the table from 0 without gaps;
  // those behind a gap would not be drawn.
  for (int k = 0; k < 100 && w.button_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    const BUTTON& b = w.button_tab[static_cast<std::size_t>(k)];
    // While the mouse is down on a selected button, the static pass draws the others and the
    // second pass only that one; otherwise nothing is held back.
    if (w.mouse_down && w.sel_type == 2000) {
      const bool is_sel = w.sel_index == k;
      if (s_.button_static_pass ? is_sel : !is_sel) continue;
    }
    // The face is the button's size; the caption is centred by its extent.
    const int L = b.x - b.button_width / 2, R = b.x + b.button_width / 2, T = b.y - b.button_height / 2,
              B = b.y + b.button_height / 2;
    // Hover and press show only while the experiment runs, and the edge itself does not count.
    const bool hovered =
        L < s_.mouse_x && s_.mouse_x < R && T < s_.mouse_y && s_.mouse_y < B && w.run_state == RUN_RUNNING;
    const bool pressed = hovered && w.mouse_down;
    if (b.button_style == 1) {
      const TColor face = static_cast<TColor>(hovered ? b.hover_colour : b.face_colour);
      c.Pen->Color = static_cast<TColor>(b.frame_colour);
      c.Brush->Style = bsSolid;
      c.Brush->Color = face;
      c.Rectangle(L, T, R, B);
      // Applies f to each of the three colour bytes and clamps the result. For a byte of 192 the
      // shades below are light1 244, light2 212, dark2 147 and dark1 76.
      auto per = [&](auto f) {
        int v[3];
        for (int i = 0; i < 3; ++i) v[i] = std::clamp(static_cast<int>(f((face >> (8 * i)) & 0xff)), 0, 255);
        return static_cast<TColor>(v[0] | v[1] << 8 | v[2] << 16);
      };
      const TColor light1 = per([](int v) { return (v + 1275) / 6; }),
                   light2 = per([](int v) { return (v + 127) * 2 / 3; });
      const TColor dark2 = per([](int v) { return v / 1.3; }), dark1 = per([](int v) { return v * 0.4; });
      auto line3 = [&](TColor col, int x1, int y1, int x2, int y2, int x3, int y3) {
        c.Pen->Color = col;
        c.MoveTo(x1, y1), c.LineTo(x2, y2), c.LineTo(x3, y3);
      };
      // Two nested bevels; pressing swaps light and dark, so the raised button looks sunken.
      line3(pressed ? dark1 : light1, L, B - 1, L, T, R, T);
      line3(pressed ? dark2 : light2, L + 1, B - 1, L + 1, T + 1, R, T + 1);
      line3(pressed ? light2 : dark2, L + 2, B - 2, R - 2, B - 2, R - 2, T + 2);
      line3(pressed ? light1 : dark1, L + 1, B - 1, R - 1, B - 1, R - 1, T + 1);
    }
    set_text_font(c, b, b.font_size);
    c.Brush->Style = bsClear;
    // b.width and b.height below are the caption's size, not the button's; a pressed caption moves
    // one pixel right and down.
    const int d = pressed ? 1 : 0;
    c.TextRect(TRect(L, T, R, B), b.x - b.width / 2 + d, b.y - b.height / 2 + d, b.caption);
    // Selected while stopped: a red frame and four corner handles of 10 by 10 pixels.
    if (w.sel_type == 2000 && w.sel_index == k && w.run_state == RUN_STOPPED) {
      frame(c, L, T, R, B, kRed);
      const double hw = b.button_width * 0.5, hh = b.button_height * 0.5;
      c.Brush->Color = kWhite;
      c.Pen->Color = static_cast<TColor>(0);
      c.Rectangle(tr(b.x - hw - 4), tr(b.y - hh - 4), tr(b.x - hw + 6), tr(b.y - hh + 6));
      c.Rectangle(tr(b.x - hw - 4), tr(b.y + hh - 6), tr(b.x - hw + 6), tr(b.y + hh + 4));
      c.Rectangle(tr(b.x + hw - 5), tr(b.y - hh - 4), tr(b.x + hw + 5), tr(b.y - hh + 6));
      c.Rectangle(tr(b.x + hw - 5), tr(b.y + hh - 6), tr(b.x + hw + 5), tr(b.y + hh + 4));
    }
    c.Brush->Style = bsSolid;
  }
}

void BenchRenderer::draw_notes(World& w) {
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  c.Brush->Style = bsClear;
  c.SetBkMode(TRANSPARENT);
  for (int k = 0; k < 100 && w.zhu_shi_s_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    ZHU_SHI_S& n = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
    // With the mouse down, the static pass takes the notes whose layer is 0 and the other pass the
    // rest; with it up, all are drawn.
    if (w.mouse_down && !((s_.zhu_shi_s_static_pass && !n.layer) || (!s_.zhu_shi_s_static_pass && n.layer))) continue;
    set_text_font(c, n, tr(n.font_size * z));
    int widest = 0;
    for (std::size_t i = 0; i < n.lines.size(); ++i) {
      const int y = tr(std::fabs(n.font_height * 1.1 * static_cast<double>(i)) * z + n.y);
      const int end = typeset_formula_line(c, n.x, y, str_bl_to_str(w.bl_tab, n.lines[i]), n.font_size, z, c.Font->Name,
                                           "Arial", true, (n.style & 1) != 0);
      widest = std::max(widest, end - n.x);
    }
    // Measured at the current zoom, unlike n.height, which the frame scales.
    n.width = widest;
    if (n.multi_selected == 1 || (w.sel_type == 1000 && w.sel_index == k))
      frame(c, n.x, n.y, n.x + n.width, tr(n.y + n.height * z), kRed);
    c.Brush->Style = bsClear;
  }
  c.Brush->Style = bsSolid;
}

}  // namespace reactsim
