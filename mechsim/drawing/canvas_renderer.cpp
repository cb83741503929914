/*
 * Paints the scene onto the target canvas in layers, while a second picture, the trail, holds what
 * has to outlast a frame. redraw sends a paused run to frame_paint, which lays down the trail,
 * brings the screen positions up to date and then draws everything else over it. trail_line adds
 * to the trail, and grow_trail_with_canvas rebuilds it once the canvas has outgrown it. The order
 * of the calls is the stacking order, so moving one changes what hides what.
 */
#include "mechsim/drawing/canvas_renderer.h"

#include <chrono>
#include <cmath>

#include "mechsim/drawing/draw_rules.h"
#include "mechsim/drawing/fun_graph.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/model/world.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

// A value out of range or not a number gives 0, because converting such a double to int is
// undefined.
int zoom_edge(double v) {
  if (!(std::fabs(v) < 1.0e8)) return 0;
  return static_cast<int>(v);
}

// A picture name is a GIF when its extension ends in "f" (gif, not bmp/jpg).
bool is_gif_name(const AnsiString& name) {
  const std::string s = name.c_str();
  const auto dot = s.find_last_of('.');
  if (dot == std::string::npos || dot + 1 >= s.size()) return false;
  const char last = s.back();
  return last == 'f' || last == 'F';
}

}  // namespace

int renderer_clock_ms() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

CanvasRenderer::CanvasRenderer(World& w, const CanvasTargets& t) : w_(w) {
  measure_font.Color = clWhite;
  measure_font.Height = -11;
  centre_font.Name = "Arial";
  centre_font.Style = TFontStyles() << fsBold;
  centre_font.Height = -13;
  centre_font.Color = clNavy;
  gravity_font.Name = "Arial";
  gravity_font.Style = TFontStyles() << fsBold;
  gravity_font.Height = -16;
  gravity_font.Color = clYellow;
  set_targets(t);
}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::set_targets(const CanvasTargets& t) {
  t_ = t;
  if (t.trail) {
    trail_ = t.trail;
  } else {
    // The own bitmap is made once and kept over later calls. It starts empty, which the drawing
    // methods test for, so trail_ is not null after this.
    if (!own_trail_) own_trail_ = std::make_unique<TBitmap>();
    trail_ = own_trail_.get();
  }
  if (t.background) {
    background_ = t.background;
  } else {
    if (!own_background_) own_background_ = std::make_unique<TBitmap>();
    background_ = own_background_.get();
  }
}

TCanvas* CanvasRenderer::canvas() const { return t_.canvas && !t_.canvas->Empty() ? t_.canvas->Canvas : nullptr; }
int CanvasRenderer::canvas_width() const { return t_.canvas ? t_.canvas->Width() : 0; }
int CanvasRenderer::canvas_height() const { return t_.canvas ? t_.canvas->Height() : 0; }

CrossFrame CanvasRenderer::cross_frame() const {
  const int W = t_.canvas ? t_.canvas->Width() : 0, H = t_.canvas ? t_.canvas->Height() : 0;
  // A form size that is not positive falls back to the canvas size, so the grid and label loops
  // still have an edge to stop at.
  return CrossFrame{W, H, t_.form_width > 0 ? t_.form_width : W, t_.form_height > 0 ? t_.form_height : H,
                    t_.label_font};
}

namespace {

void set_clearing_tools(TCanvas& c, TColor colour) {
  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.Pen->Color = colour;
  c.Brush->Color = colour;
  c.Brush->Style = bsSolid;
}

}  // namespace

void CanvasRenderer::clear_canvas(TColor colour) {
  TCanvas* c = canvas();
  if (!c) return;
  set_clearing_tools(*c, colour);
  c->Rectangle(0, 0, t_.canvas->Width(), t_.canvas->Height());
  field_drawings_ = false;
}

void CanvasRenderer::clear_to_trail(TColor colour) {
  TCanvas* c = canvas();
  if (!c) return;
  // An opaque trail picture as large as the canvas, copied plainly, leaves
  // nothing of the cleared colour to be seen: only the tools are set.
  const bool covers = trail_ && !trail_->Empty() && !trail_->Transparent() && c->CopyMode == cmSrcCopy &&
                      trail_->Width() >= t_.canvas->Width() && trail_->Height() >= t_.canvas->Height();
  // Later drawing finds the same pen and brush either way; only the filling that the trail picture
  // would hide is saved.
  if (covers) set_clearing_tools(*c, colour);
  else clear_canvas(colour);
  draw_trail_bitmap();
  // The covering branch does not pass through clear_canvas, so the flag is dropped here as well.
  field_drawings_ = false;
}

void CanvasRenderer::draw_background_picture() {
  TCanvas* c = canvas();
  const TBitmap* pic = background_;
  if (!c || !pic || pic->Empty()) return;
  const int W = t_.canvas->Width(), H = t_.canvas->Height();
  switch (w_.back_pic_mode) {
    case 1: c->Draw(0, 0, pic); break;
    case 2: c->Draw(W / 2 - pic->Width() / 2, H / 2 - pic->Height() / 2, pic); break;
    case 3: c->StretchDraw(TRect{0, 0, W, H}, pic); break;
    default: break;
  }
}

void CanvasRenderer::copy_canvas_to_trail() {
  if (t_.canvas && trail_) trail_->Assign(t_.canvas);
}

void CanvasRenderer::draw_trail_bitmap() {
  if (TCanvas* c = canvas(); c && trail_ && !trail_->Empty()) c->Draw(0, 0, trail_);
}

void CanvasRenderer::trail_line(int x0, int y0, int x1, int y1, TColor colour, int width) {
  // A line that starts where it ends puts down no pixel; most sub-steps move
  // a body by less than one.
  if ((x0 == x1 && y0 == y1) || !trail_ || trail_->Empty()) return;
  TCanvas* c = trail_->Canvas;
  c->Pen->Mode = pmCopy;
  c->Pen->Style = psSolid;
  c->Pen->Color = colour;
  c->Pen->Width = width < 1 ? 1 : width;
  c->MoveTo(x0, y0);
  c->LineTo(x1, y1);
}

void CanvasRenderer::draw_followed_marker(int sx, int sy, int sr) {
  TCanvas* c = canvas();
  if (!c) return;
  c->Pen->Mode = pmCopy;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Pen->Color = clRed;
  c->Brush->Style = bsClear;
  c->Ellipse(sx - sr, sy - sr, sx + sr, sy + sr);
}

void CanvasRenderer::advance_gif(int i) {
  S_OBJ& o = w_.s_obj_tab[i];
  TGIFImage* gif = w_.obj_gifs[i];
  TBitmap* bmp = w_.obj_bitmaps[i];
  if (!gif || !bmp || o.gif_mode == 0 || !is_gif_name(o.pic_name) || gif->FrameCount() < 2) return;
  const int now = clock_();
  const double d = gif->FrameDelay(0);
  // A speed of 10 runs in real time; at 20, 50 elapsed milliseconds count as 100. The delay of
  // frame 0 is used for every frame.
  const double e = (now - w_.gif_frame_clock[i]) * (o.anim_speed * 0.1);
  if (!(e > d)) return;
  int& frame = w_.gif_frame_index[i];
  // The index is brought into range before use, because the increment below can leave it one past
  // the last frame and the picture may have been changed for a shorter one.
  if (frame >= gif->FrameCount() || frame < 0) frame = 0;
  const TBitmap* f = gif->Frame(frame);
  if (f && f->Width() != 0 && f->Height() != 0) bmp->Assign(f);
  bmp->SetTransparent(o.transparent != 0);
  bmp->SetTransparentColor(o.back_color);
  ++frame;
  w_.gif_frame_clock[i] = now;
}

void CanvasRenderer::draw_moving_objects() {
  TCanvas* c = canvas();
  if (!c) return;
  const double z = w_.view_zoom;
  // The first empty slot ends the walk, so moving objects have to fill the table without gaps.
  for (int i = 0; i < S_OBJ_CAP && w_.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    const S_OBJ& o = w_.s_obj_tab[i];
    if (o.visible == 0) continue;
    advance_gif(i);
    const TBitmap* bmp = w_.obj_bitmaps[i];
    if (!bmp || bmp->Empty()) continue;
    // A zoom of 0.9 lies a rounding error short of a tenth from 1 and must
    // stretch like 1.1 does.
    if (std::fabs(z - 1) >= 0.1 - 1e-9 && z > 0) {
      const int W = bmp->Width(), H = bmp->Height();
      TRect r{};
      if (o.sub_kind == SK_SLOPE) {
        r = TRect{o.sx + o.pic_left, o.sy + o.pic_top, o.sx + o.pic_right, o.sy + o.pic_bottom};
      } else if (o.sub_kind == SK_SLIDER) {
        // A slider's halves are rounded up and its box is shifted one pixel left and down. With W
        // = 41, zoom 2 and sx = 100, hw is 21 and the edges are 88 and 109.
        const int hw = (W + 1) / 2, hh = (H + 1) / 2;
        r = TRect{zoom_edge(o.sx - hw / z) - 1, zoom_edge(o.sy - hh / z) + 1, zoom_edge(o.sx + hw / z) - 1,
                  zoom_edge(o.sy + hh / z) + 1};
      } else {
        const int hw = W / 2, hh = H / 2;
        // Dividing by the zoom means a larger value shrinks the picture: W = 40 at zoom 2 and sx =
        // 100 spans 90 to 110.
        r = TRect{zoom_edge(o.sx - hw / z), zoom_edge(o.sy - hh / z), zoom_edge(o.sx + hw / z),
                  zoom_edge(o.sy + hh / z)};
      }
      c->StretchDraw(r, bmp);
    } else {
      c->Draw(o.sx + o.pic_left, o.sy + o.pic_top, bmp);
    }
  }
}

void CanvasRenderer::save_canvas_picture(const AnsiString& path) {
  if (t_.canvas) t_.canvas->SaveToFile(path);
}

void CanvasRenderer::Draw_Cross(int mode) {
  if (TCanvas* c = canvas()) mechsim::Draw_Cross(w_, *c, cross_frame(), mode);
}

void CanvasRenderer::deal_going_pic() {
  clear_canvas(clBlack);
  draw_background_picture();
  // Draw_Cross(0) draws the grids too, so with the axes off this picture has no grid either.
  if (w_.show_axes) Draw_Cross(0);
  Draw_ding_zi();
  Draw_hua_lun();
  Draw_Z();
  Draw_G();
  Draw_M();
  Draw_E();
  Draw_EA();
  Draw_BA();
  Draw_TB();
  Draw_CT();
  draw_board();
}

void CanvasRenderer::grow_trail_with_canvas() {
  if (!t_.canvas || !trail_ || trail_->Empty()) return;
  if (trail_->Width() >= t_.canvas->Width() && trail_->Height() >= t_.canvas->Height()) return;
  // The layers of the run's preparation, then the trail so far over them.
  clear_canvas(w_.canvas_colour);
  draw_background_picture();
  Draw_Cross(0);
  Draw_zhu_shi_s();
  Draw_G();
  Draw_Z();
  // The old trail covers its former area, and the layers just drawn show only in the part that was
  // added. The canvas serves as the workspace, so the scene has to be painted again afterwards.
  draw_trail_bitmap();
  copy_canvas_to_trail();
}

void CanvasRenderer::draw_board() {
  DrawingBoard& board = *w_.ports.board;
  // The board's overlay is left out while a stroke is still being drawn.
  if (!board.stroke_in_progress()) board.draw_board_to_canvas();
}

void CanvasRenderer::redraw() {
  // Only a run that has advanced past time 0 and has run_state 0 is painted here. Every other
  // state is left to the prepare_ callback, and without one nothing is drawn.
  if (w_.sim_time == 0 || w_.run_state != 0) {
    if (prepare_) prepare_();
    return;
  }
  frame_paint(true);
}

// The scene of a paused run: the trail picture, then every kind over it in
// the order of a run frame, the board's overlay, the objects, their vectors.
void CanvasRenderer::frame_paint(bool with_board) {
  if (!canvas()) return;
  clear_to_trail(w_.canvas_colour);
  // Has to come before the drawing, since draw_moving_objects places its pictures by sx and sy.
  update_screen_positions(w_);
  Draw_ding_zi();
  Draw_hua_lun();
  Draw_M();
  Draw_E();
  Draw_EA();
  Draw_BA();
  Draw_TB();
  Draw_CT();
  Draw_fun_graph();
  Draw_TH(0);
  Draw_E_TH(0);
  Draw_SH(0);
  Draw_E_SH(0);
  Draw_GAN(0);
  Draw_E_GAN(0);
  Draw_gu_ding_dian();
  Draw_gdd_v(0);
  Draw_du_lianxian(0);
  Draw_du_liang(0);
  Draw_zhu_shi(0);
  if (with_board) draw_board();
  draw_moving_objects();
  Draw_obj_v(0);
}

}  // namespace mechsim
