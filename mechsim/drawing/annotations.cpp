// The annotation layer: measurements, single-line and multi-line notes,
// auxiliary points with their vectors and trails, and the curve objects.
#include <cmath>
#include <cstdlib>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

constexpr int SEL_NOTE = 62, SEL_MULTI_NOTE = 1000, SEL_POINT = 51, SEL_CURVE = 300;

// The sign is ignored, 0 stands for 3 and anything above 18 is cut: -5 gives 5, 0 gives 3, 25
// gives 18.
int shown_digits(const World& w) {
  int d = std::abs(w.data_digits);
  if (d == 0) d = 3;
  return d > 18 ? 18 : d;
}

// World position of a measured end: a moving object's present position or
// an auxiliary point's. False when the end is gone.
bool end_position(World& w, int kind, const AnsiString& name, double& x, double& y) {
  const int i = find_obj_by_name(w, kind, name);
  if (i < 0) return false;
  // The index only means something in the table of its own kind. Kind 1 reads the moving objects
  // and everything else the auxiliary points, so a further measurable kind would need its own
  // branch.
  if (kind == 1) {
    x = w.s_obj_tab[i].x;
    y = w.s_obj_tab[i].y;
  } else {
    x = w.gu_ding_dian_tab[i].x;
    y = w.gu_ding_dian_tab[i].y;
  }
  return true;
}

void copy_from(TCanvas& to, const TBitmap* from, const TRect& r) {
  if (from && !from->Empty()) to.CopyRect(r, from->Canvas, r);
}

// A name that is not found also gives 0, and Draw_gdd_v skips a vector whose magnitude comes out
// as 0.
double variable_value(World& w, const AnsiString& name) {
  const int k = find_bl_index(w.bl_tab, name);
  if (k < 0) return 0;
  double v = 0;
  // A value text that is not a number reads as 0.
  if (!TryStrToFloat(w.bl_tab.items[static_cast<std::size_t>(k)].value, v)) return 0;
  return v;
}

}  // namespace

namespace {

// The canvas font as it was before a routine that sets a note's or a
// measurement's own font: the axis numbers and what is drawn after them
// keep the canvas font.
class KeepFont {
public:
  explicit KeepFont(TCanvas* c) : c_(c) {
    if (c_) saved_.Assign(*c_->Font);
  }
  // Runs on every way out of the routine, early returns included, so the canvas has to outlive
  // this object.
  ~KeepFont() {
    if (c_) c_->Font->Assign(saved_);
  }
  KeepFont(const KeepFont&) = delete;
  KeepFont& operator=(const KeepFont&) = delete;

private:
  TCanvas* c_;
  TFont saved_;
};

}  // namespace

void CanvasRenderer::Draw_du_lianxian(int) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  c->Pen->Width = 1;
  c->Pen->Mode = pmCopy;
  // A dotted line's gaps take the brush: a filled marker drawn before (a
  // spring's fixed end) would fill them and make the line look solid.
  c->Brush->Style = bsClear;
  // The first entry of kind 0 ends the table, so live entries have to stand without gaps. The
  // other tables drawn here end the same way at their first unused entry.
  for (int k = 0; k < DU_LIANG_CAP && w.du_liang_tab[k].kind != 0; ++k) {
    const DU_LIANG& d = w.du_liang_tab[k];
    if (d.show_lines == 0 || (d.kind != 2 && d.kind != 3)) continue;
    double ax, ay, bx, by, cx = 0, cy = 0;
    // An end that is no longer found leaves the construction undrawn.
    if (!end_position(w, d.obj_kind1, d.obj_name1, ax, ay) || !end_position(w, d.obj_kind2, d.obj_name2, bx, by))
      continue;
    if (d.kind == 3 && !end_position(w, d.obj_kind3, d.obj_name3, cx, cy)) continue;
    c->Pen->Color = d.colour;
    c->Pen->Style = psDot;
    c->MoveTo(xr_of(w, ax), yr_of(w, ay));
    c->LineTo(xr_of(w, bx), yr_of(w, by));
    // The second end is the middle point: kind 2 gives the line a-b, kind 3 the path a-b-c.
    if (d.kind == 3) c->LineTo(xr_of(w, cx), yr_of(w, cy));
    c->Pen->Style = psSolid;
  }
  c->Pen->Width = w.line_width;
}

void CanvasRenderer::Draw_du_liang(int) {
  TCanvas* c = canvas();
  if (!c) return;
  const KeepFont keep(c);
  World& w = w_;
  c->Brush->Style = bsClear;
  c->Font->Assign(measure_font);
  for (int k = 0; k < DU_LIANG_CAP && w.du_liang_tab[k].kind != 0; ++k) {
    DU_LIANG& d = w.du_liang_tab[k];
    // Unlike 0, a kind of -1 is passed over without ending the table.
    if (d.kind == -1) continue;
    c->Font->Color = d.colour;
    const AnsiString text = d.label_text + FloatToStrF(d.value, ffGeneral, shown_digits(w), 0);
    const int tw = c->TextWidth(text), th = c->TextHeight("0");
    // Text under a clear brush does not cover what is beneath it, so the trail picture is laid
    // down first over the new text's box, one pixel larger. The measured size is then kept in the
    // entry.
    copy_from(*c, trail_, TRect{d.label_x, d.label_y, d.label_x + tw + 1, d.label_y + th + 1});
    d.label_w = tw;
    d.label_h = th;
    c->TextOut(d.label_x, d.label_y, text);
  }
}

void CanvasRenderer::Draw_zhu_shi(int) {
  TCanvas* c = canvas();
  if (!c) return;
  const KeepFont keep(c);
  World& w = w_;
  c->Brush->Style = bsClear;
  // The box a note takes: its text with the frame and the shadow.
  auto note_box = [&](ZHU_SHI& z, AnsiString& s) {
    // The font is set before measuring because TextWidth depends on it, and it stays set for the
    // TextOut below. The box takes in the shadow: a text 40 wide with font height -16 at (100, 50)
    // gives (98, 48) to (145, 71).
    set_stored_font(*c->Font, z.font_charset, z.font_colour, z.font_height, z.font_pitch, z.font_size, z.font_style,
                    z.font_name);
    s = w.ports.variables->str_bl_to_str(z.text);
    // The frame and the highlight go around the text whatever the sign of the height.
    z.text_width = c->TextWidth(s);
    return TRect{z.left - 2, z.top - 2, z.left + z.text_width + 5, z.top + std::abs(z.font_height) + 5};
  };
  // The notes are laid on the trail picture with their frames: the frames
  // go onto a copy of it, of which only the notes' boxes are ever read, so
  // only those are copied.
  if (trail_ && !trail_->Empty()) {
    const bool fresh = note_bitmap_.Empty() || note_bitmap_.Width() != trail_->Width() ||
                       note_bitmap_.Height() != trail_->Height() || note_bitmap_.Transparent() != trail_->Transparent();
    // The whole picture is copied only when the kept copy differs in size or transparency. The box
    // loop is then skipped, as nothing is left to refresh.
    if (fresh) note_bitmap_.Assign(trail_);
    AnsiString s;
    // Every box is refreshed before the first frame is drawn. Done note by note in the loop below,
    // a later note would wipe the frame of an earlier one it overlaps.
    for (int k = 0; !fresh && k < ZHU_SHI_CAP && w.zhu_shi_tab[k].frame != 0; ++k) {
      ZHU_SHI& z = w.zhu_shi_tab[k];
      if (z.text.IsEmpty()) continue;
      const TRect r = note_box(z, s);
      note_bitmap_.Canvas->CopyRect(r, trail_->Canvas, r);
    }
  }
  for (int k = 0; k < ZHU_SHI_CAP && w.zhu_shi_tab[k].frame != 0; ++k) {
    ZHU_SHI& z = w.zhu_shi_tab[k];
    if (z.text.IsEmpty()) continue;
    AnsiString s;
    const TRect r = note_box(z, s);
    const int tw = z.text_width, h = std::abs(z.font_height);
    const int x = z.left, y = z.top;
    if (!note_bitmap_.Empty()) {
      if (z.frame == 2) {
        TCanvas& n = *note_bitmap_.Canvas;
        n.Brush->Style = bsClear;
        n.Pen->Color = clWhite;
        n.Pen->Style = psSolid;
        n.Pen->Width = 1;
        n.Pen->Mode = pmCopy;
        n.Rectangle(x - 2, y - 2, x + tw + 2, y + h + 2);
        // Rectangle leaves out its right and bottom coordinates, so the frame's last column is x +
        // tw + 1 and its last row y + h + 1. The shadow starts and ends on those and runs two
        // pixels outside them.
        const TPoint shadow[5] = {
            {x + 1, y + h + 1}, {x + 1, y + h + 3}, {x + tw + 3, y + h + 3}, {x + tw + 3, y + 1}, {x + tw + 1, y + 1}};
        n.Polyline(shadow, 5);
      }
      c->CopyRect(r, note_bitmap_.Canvas, r);
    }
    c->Brush->Style = bsClear;
    c->TextOut(x, y, s);
    // The highlight goes straight onto the canvas and not into the note bitmap, so it is not
    // copied back with the note in a later frame.
    if (is_selected(w, SEL_NOTE, k)) {
      c->Pen->Color = highlight_colour(w);
      c->Pen->Style = psSolid;
      c->Brush->Style = bsClear;
      c->Rectangle(x - 2, y - 2, x + tw + 2, y + h + 2);
    }
  }
}

void CanvasRenderer::Draw_zhu_shi_s() {
  TCanvas* c = canvas();
  if (!c) return;
  const KeepFont keep(c);
  World& w = w_;
  c->Brush->Style = bsClear;
  for (int k = 0; k < ZHU_SHI_S_CAP && w.zhu_shi_s_tab[k].in_use != 0; ++k) {
    const ZHU_SHI_S& z = w.zhu_shi_s_tab[k];
    set_stored_font(*c->Font, z.font_charset, z.font_colour, z.font_height, z.font_pitch, z.font_size, z.font_style,
                    z.font_name);
    c->Brush->Style = bsClear;
    // Lines stand 1.1 font heights apart whatever the sign of the height: height -20 and top 100
    // put the line with j = 3 at 166.
    for (std::size_t j = 0; j < z.lines.size(); ++j)
      c->TextOut(z.left, px_cut(std::fabs(z.font_height * 1.1 * static_cast<double>(j)) + z.top), z.lines[j]);
    if (is_selected(w, SEL_MULTI_NOTE, k)) {
      c->Pen->Color = highlight_colour(w);
      c->Pen->Style = psSolid;
      c->Brush->Style = bsClear;
      c->Rectangle(z.left - 2, z.top - 2, z.left + z.box_w + 2, z.top + z.box_h + 2);
    }
  }
}

void CanvasRenderer::Draw_gu_ding_dian() {
  TCanvas* c = canvas();
  if (!c) return;
  const KeepFont keep(c);
  World& w = w_;
  for (int k = 0; k < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[k].in_use != 0; ++k) {
    GU_DING_DIAN& g = w.gu_ding_dian_tab[k];
    // The previous screen position is read before it is overwritten, since the erasing, the trace
    // and the label all start from it.
    const int px = xr_of(w, g.x), py = yr_of(w, g.y), ox = g.screen_x, oy = g.screen_y;
    g.screen_x = px;
    g.screen_y = py;
    copy_from(*c, trail_, TRect{ox - 5, oy - 5, ox + 6, oy + 6});
    c->Pen->Mode = pmCopy;
    c->Pen->Color = RGB(150, 150, 150);
    c->Brush->Color = g.colour;
    c->Brush->Style = bsSolid;
    c->Ellipse(px - 4, py - 4, px + 4, py + 4);
    c->Brush->Style = bsClear;
    if (g.show_trace == 1 && w.run_state == 1) {
      // The segment goes onto the trail picture so that it outlasts this frame, and onto the
      // canvas so that it shows in this one. Without a trail picture only the canvas gets it.
      for (TCanvas* t : {trail_ && !trail_->Empty() ? trail_->Canvas : nullptr, c}) {
        if (!t) continue;
        t->Pen->Mode = pmCopy;
        t->Pen->Width = w.line_width;
        t->Pen->Color = g.colour;
        t->MoveTo(ox, oy);
        t->LineTo(px, py);
      }
    }
    if (is_selected(w, SEL_POINT, k)) {
      c->Pen->Mode = pmCopy;
      c->Pen->Color = highlight_colour(w);
      c->Brush->Style = bsClear;
      c->Ellipse(px - 4, py - 4, px + 4, py + 4);
    }
    gdd_label(g, ox, oy, px, py);
  }
}

void CanvasRenderer::gdd_label(GU_DING_DIAN& g, int ox, int oy, int px, int py) {
  if (g.dyn_text.IsEmpty()) return;
  TCanvas* c = canvas();
  set_stored_font(*c->Font, g.font_charset, g.font_colour, g.font_height, g.font_pitch, g.font_size, g.font_style,
                  g.font_name);
  const AnsiString s = w_.ports.variables->str_bl_to_str(g.dyn_text);
  if (s.IsEmpty()) return;
  const int tw = c->TextWidth(s);
  // text_w still holds the width drawn last time, so the old label is erased at its old place
  // before the new width replaces it.
  copy_from(*c, trail_, TRect{ox + 4, oy + 4, ox + g.text_w + 8, oy - g.font_height + 6});
  g.text_w = tw;
  c->Brush->Style = bsClear;
  c->TextOut(px + 4, py + 4, s);
}

void CanvasRenderer::Draw_gdd_v(int) {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  c->Pen->Mode = pmCopy;
  for (int k = 0; k < GU_DING_DIAN_CAP && w.gu_ding_dian_tab[k].in_use != 0; ++k) {
    const GU_DING_DIAN& g = w.gu_ding_dian_tab[k];
    if (g.show_vec == 0) continue;
    const int px = xr_of(w, g.x), py = yr_of(w, g.y);
    c->Pen->Color = g.colour;
    const double a = variable_value(w, g.vec_var1), b = variable_value(w, g.vec_var2);
    double mag = a, dir = b;
    // Mode 0 takes the two variables as x and y components: 3 and 4 give a magnitude of 5.
    // Otherwise the first is the magnitude and the second the direction in radians.
    if (g.vec_mode == 0) {
      mag = std::sqrt(a * a + b * b);
      dir = vector_angle(a, b);
    }
    // The negated comparison also skips a magnitude that is not a number.
    if (!(mag > 1e-50) || !std::isfinite(dir)) continue;
    // vec_scale is the value shown as 50 pixels: 10 at a scale of 5 is 100 pixels long. A scale of
    // 0 gives 1200 pixels, which is also the longest arrow drawn.
    double len = g.vec_scale != 0 ? mag / g.vec_scale * 50 : 1200;
    if (!(len < 1200)) len = 1200;
    if (len < 0) len = 0;  // a negative scale from a damaged document
    const double ex = px + len * std::cos(dir), ey = py - len * std::sin(dir);
    c->MoveTo(px, py);
    c->LineTo(px_cut(ex + 0.5), px_cut(ey + 0.5));
    const int tx = px_cut(ex), ty = px_cut(ey);
    // The two barbs run 14 pixels back from the tip, 0.22 radians to either side of the shaft. The
    // y term has the opposite sign because screen y grows downward.
    for (double s : {0.22, -0.22}) {
      c->MoveTo(tx, ty);
      c->LineTo(px_cut(ex - 14 * std::cos(dir + s)), px_cut(ey + 14 * std::sin(dir + s)));
    }
  }
}

void CanvasRenderer::Draw_fun_graph() {
  TCanvas* c = canvas();
  if (!c) return;
  World& w = w_;
  for (int k = 0; k < FUN_GRAPH_USABLE + 1 && w.fun_graph_tab[k].in_use != 0; ++k) {
    const FUN_GRAPH& g = w.fun_graph_tab[k];
    TBitmap* bmp = w.fun_graph_bitmaps[k];
    // Only finished bitmaps are placed here; a curve object without one gets neither picture nor
    // highlight.
    if (!bmp || bmp->Empty()) continue;
    bmp->SetTransparent(g.back_transparent == 1);
    if (g.back_transparent == 1) bmp->SetTransparentColor(g.back_colour);
    const int hw = bmp->Width() / 2, hh = bmp->Height() / 2;
    c->Draw(g.centre_x - hw, g.centre_y - hh, bmp);
    if (is_selected(w, SEL_CURVE, k)) {
      c->Pen->Color = highlight_colour(w);
      c->Pen->Style = psSolid;
      c->Pen->Mode = pmCopy;
      c->Brush->Style = bsClear;
      const int l = g.centre_x - hw, t = g.centre_y - hh, r = g.centre_x + hw, b = g.centre_y + hh;
      c->Rectangle(l, t, r, b);
      c->Pen->Color = clBlack;
      c->Brush->Color = clWhite;
      c->Brush->Style = bsSolid;
      for (const TPoint& p : {TPoint{l, t}, TPoint{r, t}, TPoint{l, b}, TPoint{r, b}})
        c->Rectangle(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    }
  }
}

}  // namespace mechsim
