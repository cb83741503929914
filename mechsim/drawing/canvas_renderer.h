#pragma once
// The scene renderer the engine calls, drawing through the canvas of the
// main window's picture. The window owns the canvas picture, the trail
// picture and the background picture and hands them over; the renderer only
// draws into them.
#include "mechsim/drawing/axes_grid.h"
#include "mechsim/ports/scene_renderer.h"

class TBitmap;
class TFont;

namespace mechsim {

struct World;

struct CanvasTargets {
  TBitmap* canvas = nullptr;              // the picture the window shows
  TBitmap* trail = nullptr;               // what persists between frames
  const TBitmap* background = nullptr;    // the experiment's background picture, may be null
  const TFont* label_font = nullptr;      // font of the axis labels
  int form_width = 0, form_height = 0;    // the main window (bounds of the grid loops)
};

// Milliseconds of a monotonic clock; the GIF animation is paced by it.
int renderer_clock_ms();

class CanvasRenderer : public SceneRenderer {
public:
  CanvasRenderer(World& w, const CanvasTargets& t) : w_(w), t_(t) {}
  void set_targets(const CanvasTargets& t) { t_ = t; }
  // Replaces the clock (tests drive the animation by hand).
  void set_clock(int (*clock)()) { clock_ = clock; }

  void deal_going_pic() override;
  void clear_canvas(TColor colour) override;
  void draw_background_picture() override;
  void copy_canvas_to_trail() override;
  void draw_trail_bitmap() override;
  void trail_line(int x0, int y0, int x1, int y1, TColor colour, int width) override;
  void draw_followed_marker(int sx, int sy, int sr) override;
  void draw_moving_objects() override;
  void save_canvas_picture(const AnsiString& path) override;
  void Draw_Cross(int mode) override;

private:
  TCanvas* canvas() const;
  CrossFrame cross_frame() const;
  void advance_gif(int i);

  World& w_;
  CanvasTargets t_;
  int (*clock_)() = renderer_clock_ms;
};

}  // namespace mechsim
