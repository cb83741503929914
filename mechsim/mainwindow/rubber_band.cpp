/*
 * Previews the figure being placed while the mouse moves. band_of turns the current tool and click
 * phase into a start point, shape and pen, and draw_rubber_band draws that shape in XOR mode,
 * first to the old mouse point to erase it and then to the new one. The old point lives in the
 * editing state's anchor_x and anchor_y, which must match what is on the canvas.
 */
#include "mechsim/mainwindow/rubber_band.h"

#include <cmath>
#include <vector>

#include "mechsim/editing/editing_state.h"
#include "mechsim/model/world.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

namespace {

// Packs red into the lowest byte, as TColor expects: rgb(160, 160, 255) is 0xFFA0A0.
constexpr TColor rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

enum class Figure { none, rectangle, line, circle };

// A figure of none means there is nothing to preview; tools that set no pen get a dotted one, 1
// wide.
struct Band {
  Figure figure = Figure::none;
  int x = 0, y = 0;  // start point or centre
  TColor colour = 0;
  int width = 1;
  TPenStyle style = psDot;
};

int sx(const World& w, double x) { return static_cast<int>(w.origin_x + x / w.metres_per_pixel); }
int sy(const World& w, double y) { return static_cast<int>(w.origin_y - y / w.metres_per_pixel); }

Band band_of(const World& w, const EditingState& ed) {
  Band b;
  const int phase = ed.click_phase;
  const TColor grey = rgb(180, 180, 180);
  auto from_first = [&](Figure f, TColor c) {
    b.figure = f;
    b.x = sx(w, ed.first_x);
    b.y = sy(w, ed.first_y);
    b.colour = c;
  };
  auto from_object = [&](int slot) {
    b.figure = Figure::line;
    b.colour = grey;
    if (slot >= 0 && slot < S_OBJ_CAP) {
      b.x = w.s_obj_tab[slot].sx;
      b.y = w.s_obj_tab[slot].sy;
    }
  };
  switch (w.cur_tool) {
    case 3:
      if (phase == 1) from_first(Figure::rectangle, rgb(160, 160, 255));
      break;
    case 5:
      if (phase == 1) from_first(Figure::rectangle, rgb(180, 255, 160));
      break;
    case 7:
      if (phase == 1) from_first(Figure::rectangle, rgb(220, 220, 200));
      break;
    case 12:
    case 13:
    case 16:
    case 18:
    case 19:
      if (phase == 1) from_object(ed.pick_index[1]);
      break;
    case 14:
      if (phase == 1) {
        from_first(Figure::line, rgb(250, 250, 150));
        b.width = 2;
      }
      break;
    case 15:
      if (phase == 1) {
        from_first(Figure::circle, rgb(250, 250, 150));
        b.width = 2;
        b.style = psDash;
      }
      break;
    case 17:
      if (phase == 1) {
        from_object(ed.pick_index[1]);
      } else if (phase >= 2 && phase < EditingState::kPickEntries) {
        // From phase 2 on, the entry numbered like the phase is the latest pulley, and the band
        // starts there.
        const int p = ed.pick_index[phase];
        if (p >= 0 && p < HUA_LUN_CAP) {
          b.figure = Figure::line;
          b.colour = grey;
          b.x = sx(w, w.hua_lun_tab[p].x);
          b.y = sy(w, w.hua_lun_tab[p].y);
        }
      }
      break;
    case 102:
    case 103:
      if (phase == 1 || (w.cur_tool == 103 && phase == 2)) {
        b.figure = Figure::line;
        b.colour = grey;
        // pick_x and pick_y are used as pixels already, unlike first_x and first_y.
        b.x = static_cast<int>(ed.pick_x);
        b.y = static_cast<int>(ed.pick_y);
      }
      break;
    default: break;
  }
  return b;
}

void draw_figure(TCanvas& c, const Band& b, int X, int Y) {
  switch (b.figure) {
    case Figure::rectangle: c.Rectangle(b.x, b.y, X, Y); break;
    case Figure::line:
      c.MoveTo(b.x, b.y);
      c.LineTo(X, Y);
      break;
    case Figure::circle: {
      // The mouse point lies on the circle: centre (100, 100) and mouse (103, 104) give a radius
      // of 5.
      const int r = static_cast<int>(std::hypot(X - b.x, Y - b.y));
      c.Ellipse(b.x - r, b.y - r, b.x + r, b.y + r);
      break;
    }
    case Figure::none: break;
  }
}

// The rope's path so far, from the first object through its pulleys.
void draw_rope_path(World& w, const EditingState& ed, TCanvas& c) {
  const int a = ed.pick_index[1];
  if (a < 0 || a >= S_OBJ_CAP) return;
  std::vector<TPoint> path{TPoint(w.s_obj_tab[a].sx, w.s_obj_tab[a].sy)};
  // Entry 1 is the first object, so pulleys start at 2.
  for (int e = 2; e <= ed.click_phase && e < EditingState::kPickEntries; ++e) {
    const int p = ed.pick_index[e];
    if (p < 0 || p >= HUA_LUN_CAP) break;
    path.emplace_back(sx(w, w.hua_lun_tab[p].x), sy(w, w.hua_lun_tab[p].y));
  }
  // Copy mode lets the fixed path be redrawn on every move without cancelling itself.
  c.Pen->Mode = pmCopy;
  c.Polyline(path);
}

}  // namespace

void draw_rubber_band(World& w, EditingState& ed, TCanvas& c, int X, int Y) {
  const Band b = band_of(w, ed);
  if (b.figure == Figure::none) return;
  c.Pen->Color = b.colour;
  c.Pen->Width = b.width;
  c.Pen->Style = b.style;
  c.Brush->Style = bsClear;
  if (w.cur_tool == 17 && ed.click_phase >= 2) draw_rope_path(w, ed, c);
  c.Pen->Mode = pmXor;
  // XOR with the same colour twice restores the pixels, so this removes the previous figure,
  // provided its start and pen have not changed.
  draw_figure(c, b, ed.anchor_x, ed.anchor_y);
  draw_figure(c, b, X, Y);
  ed.anchor_x = X;
  ed.anchor_y = Y;
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  c.Pen->Width = w.line_width;
  c.Brush->Style = bsSolid;
}

}  // namespace mechsim
