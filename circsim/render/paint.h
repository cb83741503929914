#pragma once
// What the painters of one repaint share: the world, the canvas, the view
// and the state of this repaint (the diodes switched in it). Internal to
// the renderer.
#include <array>

#include "circsim/engine/view.h"
#include "circsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace circsim {

// The state of one repaint. A diode that switches solves the circuit and
// asks for the repaint to start over; each diode switches at most once in a
// repaint, so the repaint always ends.
struct RepaintPass {
  std::array<bool, TWO_OBJ_CAP> diode_switched{};
  bool restart = false;  // a diode switched: the layers stop, the repaint starts over
};

struct Paint {
  World& w;
  TCanvas& c;
  View v;
  RepaintPass& pass;

  Paint(World& world, TCanvas& canvas, RepaintPass& p) : w(world), c(canvas), v(world.editor), pass(p) {}

  int X(double mx) const { return v.X(mx); }
  int Y(double my) const { return v.Y(my); }
  bool symbols() const { return w.display_mode != 0; }
  bool selected(int type, int index) const { return w.editor.sel_type == type && w.editor.sel_index == index; }
  AnsiString tr(int id, const char* def) const { return w.ports.prompts->translate(id, def); }

  // A model rectangle, each corner transformed on its own.
  TRect R(double l, double t, double r, double b) const { return TRect{X(l), Y(t), X(r), Y(b)}; }
  void line(double x0, double y0, double x1, double y1) {
    c.MoveTo(X(x0), Y(y0));
    c.LineTo(X(x1), Y(y1));
  }
  void stretch(const TRect& r, const TBitmap* b) {
    if (b && !b->Empty()) c.StretchDraw(r, b);
  }
  // The red selection frame (pen mode copy, clear brush).
  void frame(const TRect& r) {
    c.Pen->Mode = pmCopy;
    c.Pen->Color = clRed;
    c.Brush->Style = bsClear;
    c.Rectangle(r);
  }
  // The symbols' pen: black, copy, clear brush, width 2.
  void symbol_pen() {
    c.Pen->Color = clBlack;
    c.Pen->Mode = pmCopy;
    c.Pen->Style = psSolid;
    c.Brush->Style = bsClear;
    c.Pen->Width = 2;
  }
  // A value text in the Label2 font with a clear brush at model (x, y).
  void label(double mx, double my, const AnsiString& text) {
    c.Font->Assign(w.editor.label2_font);
    c.Brush->Style = bsClear;
    c.TextOut(X(mx), Y(my), text);
  }
  // A yellow terminal disc, 3 model units in radius, pen and brush colours kept.
  void terminal_disc(double mx, double my) {
    const TColor pen = c.Pen->Color, brush = c.Brush->Color;
    c.Pen->Color = clBlack;
    c.Brush->Color = clYellow;
    c.Brush->Style = bsSolid;
    c.Ellipse(R(mx - 3, my - 3, mx + 3, my + 3));
    c.Pen->Color = pen;
    c.Brush->Color = brush;
  }
};

// The offset or half-size pair of index k, or (0, 0) outside the eight.
inline Pair pair_at(const Pair (&pairs)[PIN_PAIRS], int k) { return k >= 0 && k < PIN_PAIRS ? pairs[k] : Pair{}; }
inline TBitmap* part_bitmap(World& w, int k) { return w.two_obj_bmp[static_cast<std::size_t>(k)].make(); }
// A part picture of the program's table; null for a slot outside it (a
// state from the document may name any).
inline const TBitmap* obj_picture(const World& w, int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= w.obj_bmp.size()) return nullptr;
  const TBitmap* b = w.obj_bmp[static_cast<std::size_t>(slot)].get();
  return b && !b->Empty() ? b : nullptr;
}

// Painters of the part kinds.
void paint_two_obj_layer(Paint& p);         // part_pictures.cpp
void paint_cell(Paint& p, int k);           // cells.cpp: 2, 21..25
void paint_resistor_kind(Paint& p, int k);  // resistors.cpp: 1, 13, 14, 82, 83
void paint_lamp(Paint& p, int k);           // lamps.cpp
void paint_signal_lamp(Paint& p, int k);
void paint_bell(Paint& p, int k);
void paint_fuse(Paint& p, int k);
void paint_digital_meter(Paint& p, int k);  // meters.cpp: 4, 5
void paint_galvanometer(Paint& p, int k);
void paint_microammeter(Paint& p, int k);
void paint_dual_meters(Paint& p);      // 41 then 51
void paint_ohmmeter(Paint& p, int k);  // gauges.cpp
void paint_multimeter(Paint& p, int k);
void paint_level_gauge(Paint& p, int k);
void paint_thermometer(Paint& p, int k);
void paint_switch(Paint& p, int k);  // switches.cpp: 7
void paint_ddszkg(Paint& p);
void paint_dcjdq(Paint& p);
void paint_hdbzq(Paint& p);                    // rheostats.cpp
void paint_annotations(World& w, TCanvas& c);  // annotations.cpp

// The parts' symbol pictures drawn into a picture (part_pictures.cpp).
void build_symbol(World& w, int k, TBitmap& pic);
// The template picture of a type's symbol (fixes its size), or null.
const TBitmap* template_picture(const World& w, int type);

}  // namespace circsim
