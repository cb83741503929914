// Straight and arc tracks.
#include <cmath>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/model/world.h"

namespace mechsim {

void CanvasRenderer::Draw_TB() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.tb_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.tb_names[k]);
    if (!e || e->visible == 0) continue;
    const TB_OBJ& t = w.tb_tab[k];
    c->Pen->Mode = pmCopy;
    auto segment = [&] {
      c->MoveTo(x_of(w, t.x1), y_of(w, t.y1));
      c->LineTo(x_of(w, t.x2), y_of(w, t.y2));
    };
    if (e->style1 != 0) {
      set_pen_code(*c, e->style1);
      c->Pen->Color = e->colour1;
      c->Brush->Style = bsClear;
      segment();
    }
    if (is_selected(w, DK_STRAIGHT_TRACK, k)) {
      c->Pen->Color = highlight_colour(w);
      segment();
      c->Pen->Width = 1;
      handle_square(*c, xf_of(w, t.x1), yf_of(w, t.y1));
      handle_square(*c, xf_of(w, t.x2), yf_of(w, t.y2));
    }
  }
}

void CanvasRenderer::Draw_CT() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  PenKeeper keep(*c);
  for (int k = 0; k < KIND_CAP && !w.ct_names[k].IsEmpty(); ++k) {
    const SUB_STRUCT* e = entry_of(w, w.ct_names[k]);
    if (!e || e->visible == 0) continue;
    const CT_OBJ& a = w.ct_tab[k];
    const double cx = xf_of(w, a.cx), cy = yf_of(w, a.cy), R = a.radius / w.metres_per_pixel;
    const TRect box{px_cut(cx - R), px_cut(cy - R), px_cut(cx + R + 2), px_cut(cy + R + 2)};
    // An arc that turns once or more from its start to its end angle holds
    // the balls all round (the contact test takes every angle then), so it
    // is the whole circle; its two radials alone would give only what
    // lies between them on the last turn.
    const bool full = std::fabs(std::fabs(a.start_angle - a.end_angle) - 2 * PI) < 1e-10 ||
                      a.end_angle - a.start_angle >= 2 * PI - 1e-10;
    auto figure = [&] {
      if (full) {
        c->Ellipse(box);
      } else {
        c->Arc(box.Left, box.Top, box.Right, box.Bottom, px_cut(cx + 1000 * std::cos(a.start_angle)),
               px_cut(cy - 1000 * std::sin(a.start_angle)), px_cut(cx + 1000 * std::cos(a.end_angle)),
               px_cut(cy - 1000 * std::sin(a.end_angle)));
      }
    };
    c->Pen->Mode = pmCopy;
    c->Brush->Style = bsClear;
    if (e->style1 != 0) {
      set_pen_code(*c, e->style1);
      c->Pen->Color = e->colour1;
      figure();
    }
    if (is_selected(w, DK_ARC_TRACK, k)) {
      c->Pen->Width = 2;
      c->Pen->Style = psSolid;
      c->Pen->Color = highlight_colour(w);
      c->Brush->Style = bsClear;
      figure();
    }
  }
}

}  // namespace mechsim
