#pragma once
// What a press marks as moving, and the bench painted while the mouse is
// held: the static layer (everything not marked) once per press, then per
// move a copy of it with the moving layer (what is marked) drawn on it.
#include <algorithm>
#include <memory>

#include "platform/vcl/graphics.h"

#include "reactsim/model/world.h"
#include "reactsim/ports/rendering.h"

namespace reactsim {

// Marks what the held mouse moves: the selected object or group, what
// stands on or hangs from a marked object (by holder name, through chains),
// the tubes selected or ending in a marked object with the tubes joined to
// them, the selected annotation and curve (their layer); a pan marks all.
void mark_moving(World& w, DrawState& d, RenderPort& render, bool pan);
// No marks: every object is drawn by the next repaint.
void clear_moving_marks(World& w, DrawState& d);

// The bench while the mouse is held. `static_layer` is made (or sized) and
// filled when `static_ready` is false; `paint_all` is the renderer's whole
// repaint into d.target.
class DragPainter {
public:
  // A new press: the next paint makes the static layer again.
  void begin() { static_ready_ = false; }
  // Returns the part of d.target that differs from the last paint: the
  // whole picture when the static layer was made or on a pan, else what
  // the moving layer covered then and covers now.
  template <typename PaintAll>
  TRect paint(World& w, DrawState& d, RenderPort& render, bool pan, PaintAll paint_all);
  // The mouse let go: no marks, an ordinary repaint next.
  void end(World& w, DrawState& d);

private:
  std::shared_ptr<TBitmap> static_layer_;
  bool static_ready_ = false;
  TRect last_moving_{};
};

// The part of the bench picture the moving layer paints: each marked
// object's zoomed picture with room for its flame, control panel and
// caption, the marked tubes, annotations, curves, the selected button and
// the band; during a run also all below the marked objects and tubes, where
// their streams fall; clipped to the picture.
TRect moving_extent(const World& w, const DrawState& d);

// The marked objects' layers over the picture in d.target, then the band.
void paint_moving_layer(World& w, DrawState& d, RenderPort& render);
// Sets all five static-pass switches of d.
void set_static_passes(DrawState& d, bool on);
// A picture of d.target's size holding a copy of it.
std::shared_ptr<TBitmap> copy_of_target(const DrawState& d, std::shared_ptr<TBitmap> reuse);
void put_back(DrawState& d, const TBitmap& from);

template <typename PaintAll>
TRect DragPainter::paint(World& w, DrawState& d, RenderPort& render, bool pan, PaintAll paint_all) {
  const TRect whole(0, 0, d.target->Width(), d.target->Height());
  bool all = pan;
  if (!static_ready_ || !static_layer_ || static_layer_->Width() != d.target->Width() ||
      static_layer_->Height() != d.target->Height()) {
    mark_moving(w, d, render, pan);
    set_static_passes(d, true);
    const auto band = d.rubber_band;
    d.rubber_band = {0, 0, 0, 0};
    paint_all();
    d.rubber_band = band;
    static_layer_ = copy_of_target(d, static_layer_);
    static_ready_ = true;
    all = true;
  } else {
    put_back(d, *static_layer_);
  }
  set_static_passes(d, false);
  paint_moving_layer(w, d, render);
  const TRect now = moving_extent(w, d), before = last_moving_;
  last_moving_ = now;
  if (all) return whole;
  if (now.Width() <= 0 || now.Height() <= 0) return before;
  if (before.Width() <= 0 || before.Height() <= 0) return now;
  return TRect(std::min(now.Left, before.Left), std::min(now.Top, before.Top), std::max(now.Right, before.Right),
               std::max(now.Bottom, before.Bottom));
}

}  // namespace reactsim
