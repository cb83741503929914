/*
 * Puts the bench back to its empty state and supplies the font that notes start from. Objects and
 * tubes are cleared up to their old counts, so those counts may be zeroed only after the loops;
 * notes, buttons and curves are cleared slot by slot through their whole tables.
 */
#include "reactsim/editing/bench_reset.h"

namespace reactsim {

TextBox default_note_font() {
  TextBox f;
  f.charset = 134;  // GB2312
  // Colours are stored as blue, green, red, so this is navy and not maroon.
  f.colour = 0x800000;
  // By the Windows font convention a negative height is the height of the characters, here 14
  // pixels, and not of the whole line cell.
  f.font_height = -14;
  f.pitch = 0;
  f.font_size = 11;
  f.style = 0;
  f.font_name = "宋体";
  return f;
}

namespace {

// Colour is left out on purpose of the callers: notes take the font's colour, while buttons are
// set to 0.
void take_font(TextBox& t, const TextBox& f) {
  t.charset = f.charset;
  t.font_height = f.font_height;
  t.pitch = f.pitch;
  t.font_size = f.font_size;
  t.style = f.style;
  t.font_name = f.font_name;
}

}  // namespace

void clear_lab(World& w, EditingState& e, const TextBox& note_font) {
  e.rubber_band = {0, 0, 0, 0};
  e.bl_show_digits = 3;
  // A tube whose second press never came is ended with the bench.
  e.tube_pending = 0;
  e.snapshot_pending = 0;
  w.sim_total = w.sim_dt = 0.0;
  w.run_state = RUN_STOPPED;
  w.clip_type = 0;
  w.palette_type = w.palette_variant = 0;
  w.sel_type = w.sel_index = w.sel_part = 0;
  for (int i = 0; i < w.rq_count; ++i) {
    init_rq(w, i);
    w.rq[i] = RONGQI{};
  }
  w.rq_count = w.rq_next_number = 0;
  for (int i = 0; i < w.dg_count; ++i) w.dg[i] = DAOGUAN{};
  w.dg_count = w.dg_next_number = 0;
  for (auto& n : w.zhu_shi_s_tab) {
    n.in_use = 0;
    take_font(n, note_font);
    n.colour = note_font.colour;
    n.lines.clear();
  }
  for (auto& b : w.button_tab) {
    b.in_use = 0;
    take_font(b, note_font);
    b.colour = 0;
    b.button_width = b.button_height = 0;
    b.button_style = 1;
    b.frame_colour = b.frame_colour2 = 0x969696;
    b.face_colour = 0xbfbfbf;
    b.hover_colour = 0xdcdcdc;
    b.button_aux1 = b.button_aux2 = b.button_aux3 = 0;
  }
  for (std::size_t k = 0; k < w.fun_graph_tab.size(); ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[k];
    // A curve in use gives its picture back (slots 0.. of the bitmap table).
    if (g.in_use == 1 && k < 10) w.bitmap[k].reset();
    g.in_use = 0;
    g.x_scale = g.y_scale = 1.0;
    g.x_origin = g.y_origin = 120.0;
    g.back_colour = 0xffffff;
    g.grid_colour = 0;
    for (int s = 0; s < 5; ++s) {
      g.series_colour[s] = 0x800000;
      g.series_aux[s] = 0;
      g.x_bl[s] = g.y_bl[s] = "数值0";
      g.last_x[s] = g.cur_x[s] = g.last_y[s] = g.cur_y[s] = 0.0;
      g.series_aux2[s] = 0;
    }
  }
  reset_variables(w.bl_tab);
  reset_programs(w.cx_tab);
}

}  // namespace reactsim
