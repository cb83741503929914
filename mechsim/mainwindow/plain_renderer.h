#pragma once
// A plain drawing of the scene on the canvas picture, installed by the main
// window until the laboratory's own renderer is registered in its place:
// every object as a simple figure in its display entry's colours, so that an
// experiment can be built and watched. Vectors, captions and field lines
// are left to the full renderer.
#include "mechsim/ports/scene_renderer.h"

class TImage;
class TCanvas;
class TBitmap;

namespace mechsim {

struct World;

class PlainRenderer : public SceneRenderer {
public:
  PlainRenderer(World& w, TImage& canvas) : w_(w), image_(canvas) {}
  ~PlainRenderer() override;

  void redraw() override;
  void deal_going_pic() override;
  void clear_canvas(TColor colour) override;
  void draw_background_picture() override {}
  void copy_canvas_to_trail() override;
  void draw_trail_bitmap() override;
  void trail_line(int x0, int y0, int x1, int y1, TColor colour, int width) override;
  void draw_followed_marker(int sx, int sy, int sr) override;
  void draw_moving_objects() override { Draw_obj(); }

  void Draw_ding_zi() override;
  void Draw_hua_lun() override;
  void Draw_M() override;
  void Draw_E() override;
  void Draw_EA() override;
  void Draw_BA() override;
  void Draw_TB() override;
  void Draw_CT() override;
  void Draw_gu_ding_dian() override;
  void Draw_obj() override;
  void Draw_G() override;
  void Draw_Z() override;
  void Draw_TH(int mode) override;
  void Draw_E_TH(int mode) override;
  void Draw_SH(int mode) override;
  void Draw_E_SH(int mode) override;
  void Draw_GAN(int mode) override;
  void Draw_E_GAN(int mode) override;
  void Draw_zhu_shi(int mode) override;

private:
  TCanvas* canvas();
  void spring(int x0, int y0, int x1, int y1, TColor colour);
  void area(const double* box, TColor colour, const char* mark);
  World& w_;
  TImage& image_;
  TBitmap* trail_ = nullptr;
};

}  // namespace mechsim
