#pragma once
// Neighbours of the solver that belong to other parts of the laboratory (the
// renderer, the curve objects, the magnifier, the short-circuit warning
// window). Each is an interface whose default does nothing; the program
// installs the real ones into the world's ports (ports/ports.h) and tests
// install recorders.
#include "platform/vcl/ansistring.h"

class TCanvas;

namespace circsim {

struct World;

// The full repaint of the canvas (TForm1::Draw_obj). It answers whether it
// painted; the default paints nothing, and then the solver paints the
// apparatus it owns, so the machines still turn.
class RendererPort {
public:
  virtual ~RendererPort() = default;
  virtual bool Draw_obj(World& /*w*/) { return false; }
};

// Recording curve objects: the next segment of every recording curve.
class CurvesPort {
public:
  virtual ~CurvesPort() = default;
  virtual void sample_fun_graphs(World& /*w*/) {}
};

// The magnifier window (TForm_big).
class MagnifierPort {
public:
  virtual ~MagnifierPort() = default;
  virtual bool visible() { return false; }
  // The capture square (obj_bmp[0]) has been refreshed: repaint.
  virtual void repaint(World& /*w*/) {}
};

// The short-circuit warning window (TForm4).
class WarningPort {
public:
  virtual ~WarningPort() = default;
  virtual bool visible() { return false; }
  virtual void set_text(const AnsiString& /*text*/) {}
  virtual void show_modal() {}
};

// The drawing-board overlay (TForm1::draw_board_bmp): drawn by the repaint
// over the parts, at the canvas origin, unscaled. The default has no overlay.
class BoardPort {
public:
  virtual ~BoardPort() = default;
  virtual void draw_board_bmp(TCanvas& /*canvas*/) {}
};

// The dial viewer (TForm42): while it is open every repaint refreshes its
// enlarged dial. The default is never open.
class DialViewerPort {
public:
  virtual ~DialViewerPort() = default;
  virtual bool dial_viewer_open() { return false; }
  virtual void draw(World& /*w*/) {}
};

}  // namespace circsim
