#pragma once
// The scene renderer the engine calls, drawing through the canvas of the
// main window's picture. The window owns the canvas picture and hands it
// over; the trail picture and the background picture are the window's when
// it hands them over too, else the renderer keeps its own.
//
// The routines are spread over files by what they draw: moving_objects.cpp,
// object_vectors.cpp, fields.cpp, connectors.cpp, tracks.cpp,
// annotations.cpp, field_lines.cpp, snapshots.cpp.
#include <functional>
#include <memory>
#include <vector>

#include "mechsim/drawing/axes_grid.h"
#include "mechsim/ports/scene_renderer.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

struct World;
struct GU_DING_DIAN;

struct CanvasTargets {
  TBitmap* canvas = nullptr;            // the picture the window shows
  TBitmap* trail = nullptr;             // what persists between frames; null: the renderer's own
  TBitmap* background = nullptr;        // the experiment's background picture; null: the renderer's own
  const TFont* label_font = nullptr;    // font of the axis labels
  int form_width = 0, form_height = 0;  // the main window (bounds of the grid loops)
};

// Milliseconds of a monotonic clock; the GIF animation is paced by it.
int renderer_clock_ms();

// Blends pic into back at (x, y): every pixel of pic that is not its
// transparent colour becomes (1 - alpha) back + alpha pic, channel by
// channel. pic is changed in place; back is only read. Returns 0.
int TouMing(int x, int y, TBitmap* back, TBitmap* pic, double alpha);

class CanvasRenderer : public SceneRenderer {
public:
  CanvasRenderer(World& w, const CanvasTargets& t);
  ~CanvasRenderer() override;
  void set_targets(const CanvasTargets& t);
  // Replaces the clock (tests drive the animation by hand).
  void set_clock(int (*clock)()) { clock_ = clock; }
  // The editing-view preparation, which redraw hands over to while the
  // world is not in a paused run (installed by the program).
  void set_preparation(std::function<void()> f) { prepare_ = std::move(f); }
  // Called once per charge during the automatic field-line pass and after
  // each line (pending messages, showing the canvas).
  void set_message_pump(std::function<void()> f) { pump_ = std::move(f); }

  // Fonts of the measurement and snapshot texts, the gravitation centres'
  // letters and the gravity mark; replaced by the window's own labels.
  TFont measure_font, centre_font, gravity_font;

  TBitmap* trail_bitmap() const { return trail_; }
  TBitmap* background_picture() const { return background_; }

  void redraw() override;
  void deal_going_pic() override;
  // The canvas made larger during a run: the trail picture grows with it,
  // the new part taking the background layers the run started on (axes and
  // grid, background picture, notes, gravity mark, media), so that the
  // larger canvas shows them and takes the trails drawn there.
  void grow_trail_with_canvas();
  void draw_flash() override;
  void program_flash(const AnsiString& name) override;
  void clear_canvas(TColor colour) override;
  void draw_background_picture() override;
  void copy_canvas_to_trail() override;
  void draw_trail_bitmap() override;
  void clear_to_trail(TColor colour) override;
  void trail_line(int x0, int y0, int x1, int y1, TColor colour, int width) override;
  void draw_followed_marker(int sx, int sy, int sr) override;
  void draw_moving_objects() override;
  void save_canvas_picture(const AnsiString& path) override;

  void Draw_ding_zi() override;
  void Draw_hua_lun() override;
  void Draw_M() override;
  void Draw_E() override;
  void Draw_EA() override;
  void Draw_BA() override;
  void Draw_TB() override;
  void Draw_CT() override;
  void Draw_fun_graph() override;
  void Draw_gu_ding_dian() override;
  void Draw_obj() override;
  void Draw_zhu_shi_s() override;
  void Draw_G() override;
  void Draw_Z() override;

  void Draw_TH(int mode) override;
  void Draw_E_TH(int mode) override;
  void Draw_SH(int mode) override;
  void Draw_E_SH(int mode) override;
  void Draw_GAN(int mode) override;
  void Draw_E_GAN(int mode) override;
  void Draw_gdd_v(int mode) override;
  void Draw_du_lianxian(int mode) override;
  void Draw_du_liang(int mode) override;
  void Draw_zhu_shi(int mode) override;
  void Draw_obj_v(int mode) override;
  void Draw_Cross(int mode) override;

  void Draw_deng_shi_mian() override;
  void Auto_Draw_dianlixian(int lines_per_charge) override;
  void Draw_dianlixian(int px, int py) override;
  bool canvas_holds_field_drawings() const override { return field_drawings_; }

private:
  TCanvas* canvas() const;
  int canvas_width() const;
  int canvas_height() const;
  CrossFrame cross_frame() const;
  void advance_gif(int i);
  void frame_paint(bool with_board);
  void draw_board();
  void snapshot(int i);
  void flash_string(int k);
  void gdd_label(GU_DING_DIAN& g, int ox, int oy, int px, int py);
  void trace_half(double x0, double y0, double theta0, double sign, TCanvas* back);
  void equipotential_pass(TBitmap& bmp);

  World& w_;
  CanvasTargets t_;
  TBitmap* trail_ = nullptr;
  TBitmap* background_ = nullptr;
  std::unique_ptr<TBitmap> own_trail_, own_background_;
  TBitmap note_bitmap_;
  bool field_drawings_ = false;  // field lines or bands on the canvas since it was cleared
  int (*clock_)() = renderer_clock_ms;
  std::function<void()> prepare_;
  std::function<void()> pump_;
  // Where the value rows of this run's snapshots stand, so that a later
  // snapshot's rows do not cover an earlier one's; `labels_time_` is the
  // time of the last, and a snapshot at an earlier time starts a new run.
  std::vector<TRect> snapshot_labels_;
  double labels_time_ = -1;
};

}  // namespace mechsim
