#pragma once
// What the engine asks of the scene renderer. The renderer draws on the canvas
// picture of the main window at the current origin, scale and zoom; the engine
// only decides when and in which order. Every method does nothing by default,
// so the engine runs without a canvas (tests, benchmarks).
#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

namespace mechsim {

class SceneRenderer {
public:
  virtual ~SceneRenderer() = default;

  // Whole repaint of the current state (paused run) and the background
  // repaint used while a run advances.
  virtual void redraw() {}
  virtual void deal_going_pic() {}
  // Stroboscopic snapshots into the trail picture and onto the canvas.
  virtual void draw_flash() {}
  // Snapshot of the moving objects and hanging strings of that name at once
  // (the programs' snapshot statement).
  virtual void program_flash(const AnsiString& /*name*/) {}

  // Canvas layers used by the preparation and by every frame.
  virtual void clear_canvas(TColor /*colour*/) {}  // pen mode copy, pen and solid brush
  virtual void draw_background_picture() {}        // by back_pic_mode: 1 top-left, 2 centred, 3 stretched
  virtual void copy_canvas_to_trail() {}           // trail_bitmap := the canvas picture
  virtual void draw_trail_bitmap() {}              // trail_bitmap onto the canvas at (0, 0)
  // The canvas cleared to `colour` with the trail picture over it.
  virtual void clear_to_trail(TColor colour) {
    clear_canvas(colour);
    draw_trail_bitmap();
  }
  virtual void trail_line(int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/, TColor /*colour*/, int /*width*/) {}
  virtual void draw_followed_marker(int /*sx*/, int /*sy*/, int /*sr*/) {}  // red outline, clear brush
  // The slot bitmaps of the visible moving objects, animated GIF frames
  // advanced and stretched by the zoom.
  virtual void draw_moving_objects() {}
  // Saves the canvas picture as a BMP file (frame recording).
  virtual void save_canvas_picture(const AnsiString& /*path*/) {}

  // Every object of one kind; no drawing mode.
  virtual void Draw_ding_zi() {}
  virtual void Draw_hua_lun() {}
  virtual void Draw_M() {}
  virtual void Draw_E() {}
  virtual void Draw_EA() {}
  virtual void Draw_BA() {}
  virtual void Draw_TB() {}
  virtual void Draw_CT() {}
  virtual void Draw_fun_graph() {}
  virtual void Draw_gu_ding_dian() {}
  virtual void Draw_obj() {}
  virtual void Draw_zhu_shi_s() {}
  virtual void Draw_G() {}
  virtual void Draw_Z() {}

  // Mode 0 draws normally, mode 1 the rubber image in XOR.
  virtual void Draw_TH(int /*mode*/) {}
  virtual void Draw_E_TH(int /*mode*/) {}
  virtual void Draw_SH(int /*mode*/) {}
  virtual void Draw_E_SH(int /*mode*/) {}
  virtual void Draw_GAN(int /*mode*/) {}
  virtual void Draw_E_GAN(int /*mode*/) {}
  virtual void Draw_gdd_v(int /*mode*/) {}
  virtual void Draw_du_lianxian(int /*mode*/) {}
  virtual void Draw_du_liang(int /*mode*/) {}
  virtual void Draw_zhu_shi(int /*mode*/) {}
  virtual void Draw_obj_v(int /*mode*/) {}
  virtual void Draw_Cross(int /*mode*/) {}

  // Field lines and equipotential lines of the point charges.
  virtual void Draw_deng_shi_mian() {}
  virtual void Auto_Draw_dianlixian(int /*lines_per_charge*/) {}
  virtual void Draw_dianlixian(int /*px*/, int /*py*/) {}
  // True while the canvas holds field lines or equipotential bands drawn on it
  // since it was last cleared: a fresh preparation of the scene leaves them out.
  virtual bool canvas_holds_field_drawings() const { return false; }
};

}  // namespace mechsim
