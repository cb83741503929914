#pragma once
// The apparatus renderer: the repaint of the whole bench in its fixed layer
// order, each kind's drawing routine, the picture loader, the curves and the
// renderer's services to the engine (RenderPort). The main window owns the
// DrawState it draws by; the renderer keeps only its scratch pictures, the
// bench pictures (solid texture, weights) and the flame flicker.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/vcl/graphics.h"
#include "reactsim/model/world.h"
#include "reactsim/ports/rendering.h"
#include "reactsim/render/blit.h"
#include "reactsim/render/flame.h"

namespace reactsim {

// The reading of the thermometer in slot t from the vessel its bulb stands
// in (the last matching vessel in table order); 20 when none.
double thermometer_reading(const World& w, int t);

class BenchRenderer : public RenderPort {
public:
  explicit BenchRenderer(DrawState& state) : s_(state) {}

  // RenderPort.
  void find_heated_rq(World& w) override;
  void set_rq_buble_and_deposit(World& w, int slot) override;
  void redraw(World& w) override;
  bool draws_liquids() override { return true; }
  void sample_fun_graph(World& w) override;
  Colour get_ph_colour(int ph) override;
  void add_burst(World& w, int slot, int count, int x, int kind, int y, Colour colour) override;
  void add_bubbles(World& w, int slot, int x, int y, int count) override;
  void deposit_set_colour(World& w, int slot, Colour colour) override;
  void deposit_clear_bitmaps(World& w, int slot) override;
  void deposit_reset(World& w, int slot) override;
  void deposit_add_grains(World& w, int slot, Colour colour, double weight, int y, int x) override;
  void draw_layer(World& w, DrawLayer layer) override;
  void set_rq_bitmap(World& w) override;
  AnsiString set_can_draw_dg(World& w, int slot, int end) override;
  void reset_fun_graph(World& w) override;
  void pack_fun_graph(World& w) override;
  void draw_fun_graph_grid(World& w, int k) override;
  void place_on_balance(World& w, int slot) override;
  void load_bench_pictures(World& w) override;
  // The wood texture (null when it could not be read). It and the solids'
  // texture are read at their first use, not by load_bench_pictures: an
  // empty bench shows neither.
  std::shared_ptr<TBitmap> wood_grain();
  TBitmap* solid_texture();

  // The files the last picture reading could not read (one message names
  // them all); empty after a clean reading.
  const std::vector<std::string>& missing_pictures() const { return missing_; }
  // Called with the message of a reading that missed files.
  std::function<void(const AnsiString&)> on_missing;
  // Called with the message naming a texture that is there but cannot be
  // read, at its first use: during a repaint or a placing, so the host
  // shows it after that.
  std::function<void(const AnsiString&)> on_unreadable_texture;
  // The drawing board's strokes, laid over the annotations and under the
  // selection band by every full repaint; the host leaves it out while a
  // stroke is being drawn.
  std::function<void(TCanvas&)> board_overlay;

  DrawState& state() { return s_; }
  FlameFlicker& flicker() { return flicker_; }

private:
  TCanvas* canvas() const { return s_.target ? s_.target->Canvas : nullptr; }
  bool admit(const World& w, int slot) const;
  // src scaled by the zoom (src itself at zoom 1), into a scratch picture
  // of its own for each source picture, so that sizes stay put from one
  // repaint to the next.
  const TBitmap* zoomed(const World& w, const TBitmap* src);
  // Puts a picture centred on (x, y) of the bench, zoomed, by weight.
  void put_centred(const World& w, const TBitmap* pic, int x, int y, double weight);
  // The same for a picture that does not change while it is shown (a slot's
  // loaded picture, a weight): its zoomed copy is kept, with the picture
  // itself so that its address stays its own, until the zoom changes.
  void put_still(const World& w, const std::shared_ptr<TBitmap>& pic, int x, int y, double weight,
                 bool stretched = false);
  void frame_selected(const World& w, int slot);
  void draw_kind(World& w, int type);
  // The wood block (its grain) or picture object (its stretched file) in slot
  // k, cut to its largest size, before it is laid on.
  void prepare_sized(World& w, int k);
  void draw_lamps(World& w);
  void draw_stands_back(World& w);
  void draw_stands_front(World& w);
  void draw_tubes(World& w);
  // What leaves tube n's outlet during a run: liquid or a flame at a lit end.
  void draw_dg_outlet(World& w, int n);
  void draw_thermometers(World& w);
  void draw_vessels(World& w);
  void draw_vessel(World& w, int k);
  void draw_flows(World& w);
  void draw_captions(World& w);
  void draw_balances(World& w);
  void draw_buttons(World& w);
  void draw_notes(World& w);
  void draw_curves(World& w);
  void draw_alkali(World& w);
  void draw_kipp(World& w);
  std::shared_ptr<TBitmap> read_picture(const AnsiString& path);
  // Texture `name` of the program's res/ folder at its first use (read
  // set then); null when it cannot be read. `named`: start-up named it.
  std::shared_ptr<TBitmap> read_texture(const char* name, bool& read, bool named);

  DrawState& s_;
  struct Scratch {
    TBitmap source;  // the pixels last scaled
    double zoom = 0;
    TBitmap zoomed;
    std::vector<unsigned char> changed;  // the source rows that differ from last time
  };
  std::unordered_map<const TBitmap*, Scratch> scratch_;
  struct Still {
    std::shared_ptr<TBitmap> source;
    int width = 0, height = 0;
    double zoom = 0;
    bool stretched = false;
    TBitmap zoomed;
  };
  std::unordered_map<const TBitmap*, Still> still_;
  // The vessels' contents laid into their glass.
  GlassBlend glass_blend_;
  TBitmap layer_;
  FlameFlicker flicker_;
  std::shared_ptr<TBitmap> solid_texture_, wood_grain_;
  AnsiString texture_folder_;  // where the textures are read from at first use
  bool solid_read_ = false, grain_read_ = false;
  // Missing at start-up, and named then.
  bool solid_named_ = false, grain_named_ = false;
  std::array<std::shared_ptr<TBitmap>, 5> weight_in_box_, weight_;  // 5, 10, 20, 50, 100 g
  std::vector<std::string> missing_;
};

}  // namespace reactsim
