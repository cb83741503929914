#pragma once
// The apparatus renderer's services the engine calls.
#include <cstdint>

namespace reactsim {

struct World;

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
};

}  // namespace reactsim
