#pragma once
// The apparatus renderer's services the engine calls.
#include <array>
#include <cstdint>

#include "platform/vcl/ansistring.h"

class TBitmap;

namespace reactsim {

struct World;

// The layer routines of a bench repaint, back to front (the order of redraw).
enum class DrawLayer : int {
  draw_picobj,
  draw_fun_graph,
  draw_muk,
  draw_jiujd,
  draw_tiejt1,
  draw_dg,
  draw_wendj,
  draw_bolb,
  draw_bos,
  draw_ph,
  draw_hcb,
  draw_blp,
  draw_ysbt,
  draw_rshch,
  draw_alkali_metal,
  draw_kipp_generator,
  draw_filter_paper,
  draw_flows,
  draw_rq,
  draw_rq_zhu_shi_s,
  draw_tiejt2,
  draw_balance,
  draw_mybutton,
  draw_zhu_shi_s,
};
inline constexpr int DRAW_LAYER_COUNT = 24;

// A font of one of the main window's labels.
struct LabelFont {
  AnsiString name = "Arial";
  int height = -13;
  std::int32_t colour = 0x800000;
};

// What the main window keeps for the repaint: the picture drawn on, the drag
// marks and static-pass switches, the band, the mouse and the bench colour.
// The window owns it; the renderer reads it on every call.
struct DrawState {
  TBitmap* target = nullptr;
  std::array<std::uint8_t, 100> drag_flags{};
  std::array<std::uint8_t, 100> dg_drag_flags{};
  std::uint8_t drag_static_pass = 0, dg_static_pass = 0, fun_graph_static_pass = 0, zhu_shi_s_static_pass = 0,
               button_static_pass = 0;
  std::array<int, 4> rubber_band{};
  int mouse_x = 0, mouse_y = 0;
  std::int32_t bench_colour = 0xffffff;
  LabelFont label1{"MS Sans Serif", -11, 0x800000}, label2{"Arial", -13, 0x800000}, label3, label6;
};

using Colour = std::int32_t;  // 0x00BBGGRR, the alias of model/records.h

// The renderer's bench services.
class RenderPort {
public:
  virtual ~RenderPort() = default;
  virtual void find_heated_rq(World&) {}
  // The bubble and precipitate sets of a new reaction vessel in `slot`, made
  // for its work picture's rectangle (set_rq_buble_and_deposit).
  virtual void set_rq_buble_and_deposit(World&, int /*slot*/) {}
  virtual void redraw(World&) {}
  // True when redraw paints every vessel's liquid itself (draw_rq_liquid);
  // otherwise the tick refreshes the liquid levels before redraw.
  virtual bool draws_liquids() { return false; }
  virtual void sample_fun_graph(World&) {}
  virtual Colour get_ph_colour(int /*ph*/) { return 0; }
  // Bubble set of an object (TBuble).
  virtual void add_burst(World&, int /*slot*/, int /*count*/, int /*x*/, int /*kind*/, int /*y*/, Colour /*colour*/) {}
  virtual void add_bubbles(World&, int /*slot*/, int /*x*/, int /*y*/, int /*count*/) {}
  // Precipitate set of an object (TDeposit).
  virtual void deposit_set_colour(World&, int /*slot*/, Colour) {}
  virtual void deposit_clear_bitmaps(World&, int /*slot*/) {}
  virtual void deposit_reset(World&, int /*slot*/) {}
  virtual void deposit_add_grains(World&, int /*slot*/, Colour /*colour*/, double /*weight*/, int /*y*/, int /*x*/) {}

  // What the bench editing calls. One layer routine of the repaint.
  virtual void draw_layer(World&, DrawLayer) {}
  // Reloads every object's pictures after a document was read.
  virtual void set_rq_bitmap(World&) {}
  // Marks tube `slot` and the tubes joined at its end `end` as moving; the
  // name of the apparatus at the chain's far end ("空" for a free end).
  virtual AnsiString set_can_draw_dg(World&, int /*slot*/, int /*end*/) { return AnsiString(); }
  virtual void reset_fun_graph(World&) {}
  virtual void pack_fun_graph(World&) {}
  virtual void draw_fun_graph_grid(World&, int /*k*/) {}
  // Moves what stands on the pans of the balance in `slot`.
  virtual void place_on_balance(World&, int /*slot*/) {}
  // The pictures a bench keeps for the whole run (solid texture, weights).
  virtual void load_bench_pictures(World&) {}
};

}  // namespace reactsim
