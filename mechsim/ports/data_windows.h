#pragma once
// What the engine asks of the data, measurement and settings windows.
#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

namespace mechsim {

// The real-time data panel. It owns its display rules (number format,
// direction pictures); the frame loop hands it one sample at a time.
class RealtimePanel {
public:
  virtual ~RealtimePanel() = default;
  virtual void show_sample(double /*t*/, double /*x*/, double /*y*/, double /*vx*/, double /*vy*/, double /*ax*/,
                           double /*ay*/) {}
  // Created with the main window as owner, shown modally, destroyed on close.
  // The frame drivers keep running while it is open.
  virtual void show_modal() {}
};

// The data-curve window: the engine computes each point, the window keeps
// the picture.
class DataCurveWindow {
public:
  virtual ~DataCurveWindow() = default;
  // Selected quantities of the two lists: 0 t, 1 x, 2 y, 3 distance from the
  // origin, 4 vx, 5 vy, 6 |v|, 7 ax, 8 ay, 9 |a|.
  virtual int x_quantity() const { return 0; }
  virtual int y_quantity() const { return 1; }
  // A dot 2 pixels wide at (px, py) on the window's picture.
  virtual void plot_dot(int /*px*/, int /*py*/, TColor /*colour*/) {}
};

// The snapshot-data output memo. Run empties it; every snapshot of a moving
// object appends its block of lines.
class SnapshotMemo {
public:
  virtual ~SnapshotMemo() = default;
  virtual void clear() {}
  // Appends one line of text.
  virtual void add_line(const AnsiString& /*line*/) {}
};

}  // namespace mechsim
