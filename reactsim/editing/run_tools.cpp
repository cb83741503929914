/*
 * Works the tools of a running experiment from the mouse: run_release_tools decides what a left
 * release does, and flame_contact_step tests for flames during a drag. Tool tips and liquid
 * surfaces are found by scaling unzoomed picture offsets by the zoom and adding them to the
 * object's centre. State passes between calls in the objects themselves: the rod keeps its source
 * slot in auto_select, and the wire needs a colour in aux5 before a flame lights it.
 */
#include "reactsim/editing/run_tools.h"

#include <cstdlib>

#include "reactsim/editing/hit_test.h"
#include "reactsim/engine/binding.h"
#include "reactsim/engine/colours.h"
#include "reactsim/engine/transfer.h"
#include "reactsim/run/droppers.h"
#include "reactsim/run/run_control.h"

namespace reactsim {

namespace {

// x and y are the centre in bench pixels, already zoomed; w and h are unzoomed, so offsets taken
// from them must be multiplied by the zoom.
struct Pic {
  double x, y, w, h;
};
Pic pic(const World& w, int i) {
  return {double(w.rq[i].x), double(w.rq[i].y), double(work_width(w, i)), double(work_height(w, i))};
}

// Step 2: the glass rod. True when the release ends (the rod is wet).
bool glass_rod(World& w, int rod) {
  RONGQI& r = w.rq[rod];
  const double z = w.zoom;
  const double tx = r.x + r.mouth_x2 * z, ty = r.y + r.mouth_y2 * z;
  for (int o = 0; o < w.rq_count; ++o) {
    if (o == rod) continue;
    const RONGQI& v = w.rq[o];
    const Pic p = pic(w, o);
    const double L = v.liquid_height;
    // The surface lies L picture pixels above the bottom edge: with p.y 200, p.h 100, L 30 and
    // zoom 1.5 it is at 230, the bottom at 275.
    const double surface = p.y + (p.h / 2 - L) * z;
    bool dip = false;
    if (v.type == 102) {
      dip =
          p.x - (p.w / 2 - 5) * z < tx && tx < p.x + (p.w / 2 - 2) * z && surface < ty && ty < p.y + (p.h / 2 - 1) * z;
    } else if (v.type == 103 && r.variant == 1 && (v.variant == 100 || v.variant == 250)) {
      // The neck limits the rod's own x, not its tip: at zoom 1 a 100 flask centred at 300 accepts
      // 296 to 305.
      const double a = v.variant == 100 ? 5 : 7, b = v.variant == 100 ? 6 : 7;
      dip = p.x - a * z < r.x && r.x < p.x + b * z && surface < ty && ty < p.y + (p.h / 2 - 1) * z;
    } else if (v.type == 101 && r.variant == 1 && v.variant == 0) {
      dip = p.x - (p.w / 2 - 1) * z < r.x && r.x < p.x + (p.w / 2 - 1) * z && surface < ty &&
            ty < p.y + (p.h / 2 - 2) * z;
    } else if (v.type == 291 && v.variant == 1 && r.auto_select != -1) {
      if (p.x - (p.w / 2 - 2) * z < tx && tx < p.x + (p.w / 2 - 2) * z && p.y - (p.h / 2 - 1) * z < ty &&
          ty < p.y + (p.h / 2 - 1) * z) {
        // The slot remembered from an earlier dip may no longer exist, hence the range check.
        // After the card is marked, the break leads to the reset below: the drop is used up and
        // the release goes on.
        const int from = r.auto_select;
        if (from >= 0 && from < w.rq_count) transfer_liquid(w, from, o, 0.1);
        // The tip in the paper picture's own (unzoomed) pixels.
        const int u = static_cast<int>((r.x - p.x) / z + r.mouth_x2 + p.w / 2);
        const int vv = static_cast<int>((r.y - p.y) / z + r.mouth_y2 + p.h / 2);
        RONGQI& paper = w.rq[o];
        paper.mouth_x1 = u - 5, paper.mouth_y1 = vv - 2, paper.mouth_x2 = u + 5, paper.mouth_y2 = vv + 2;
        paper.pressure = 10.0;
        break;
      }
    }
    if (dip) {
      r.auto_select = o;
      return true;
    }
  }
  r.auto_select = -1;
  return false;
}

// There is no early exit, so the last matching beaker in slot order sets the colour; without a
// match aux5 keeps its earlier value. The tip must be more than 2 picture pixels below the
// surface.
void platinum_wire(World& w, int wire) {
  RONGQI& r = w.rq[wire];
  const double z = w.zoom;
  const double tx = r.x + r.mouth_x1 * z, ty = r.y + r.mouth_y1 * z;
  for (int o = 0; o < w.rq_count; ++o) {
    if (o == wire || w.rq[o].type != 102) continue;
    const Pic p = pic(w, o);
    const double L = w.rq[o].liquid_height;
    if (p.x - (p.w / 2 - 6) * z < tx && tx < p.x + (p.w / 2 - 6) * z && p.y + (p.h / 2 - L + 2) * z < ty &&
        ty < p.y + (p.h / 2 - 2) * z)
      r.aux5 = get_rq_flame_colour(w, o);
  }
}

// The table is read up to its first unused slot and the first button hit wins. Doubling the
// distance avoids halving an odd width: with width 41 an offset of 20 hits (40 < 41) and 21
// misses.
bool click_program(World& w, int X, int Y) {
  for (int k = 0; k < 100 && w.button_tab[k].in_use; ++k) {
    const BUTTON& b = w.button_tab[k];
    if (!(std::abs(X - b.x) * 2 < b.button_width && std::abs(Y - b.y) * 2 < b.button_height)) continue;
    // Variables are loaded from the objects before the program runs and written back afterwards,
    // also when it fails.
    rq_data_to_bl(w);
    if (!w.ports.dialogs->run_cx(w, k + 1)) {
      if (w.cx_error.code == 100) {
        show_text(*w.ports.dialogs, 30, "请先保存,当前的实验。");
        stop_experiment(w);
      } else {
        const AnsiString text = AnsiString("(程序中第") + AnsiString(w.cx_error.line + 1) + AnsiString("行有误)");
        // The state is stopped while the editor is called, then set back to running on both paths,
        // so stop_experiment is entered with a run to end.
        w.run_state = RUN_STOPPED;
        const bool stop = w.ports.dialogs->show_program_editor(w.cx_error.program, w.cx_error.line, text);
        if (stop) {
          w.run_state = RUN_RUNNING;
          stop_experiment(w);
        } else {
          w.run_state = RUN_RUNNING;
        }
      }
    }
    bl_to_rq_data(w);
    return true;
  }
  return false;
}

}  // namespace

// The order matters: controls and a wet rod end the release, while the wire falls through to the
// buttons. Comparing the slot's type with the selection rejects a stale index.
bool run_release_tools(World& w, int X, int Y) {
  if (w.run_state != RUN_RUNNING) return false;
  const int t = w.sel_type, i = w.sel_index;
  const bool current = t >= 101 && t <= 399 && i >= 0 && i < w.rq_count && w.rq[i].type == t;
  if (current && (t == 204 || t == 207 || t == 208 || t == 211)) {
    if (const int band = control_band(w, i, X, Y)) {
      w.sel_part = band;
      mouseup_transfer(w);
      return true;
    }
  }
  if (current && t == 311 && glass_rod(w, i)) return true;
  if (current && t == 312) platinum_wire(w, i);
  return click_program(w, X, Y);
}

void flame_contact_step(World& w) {
  const double z = w.zoom;
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& r = w.rq[i];
    if (r.type == 312) {
      // Cleared on every step, so a wire dragged out of the flame goes out; the match and spoon
      // branches set their marks without clearing them.
      r.stopper = 0;
      const double tx = r.x + r.mouth_x1 * z, ty = r.y + r.mouth_y1 * z;
      for (int l = 0; l < w.rq_count; ++l) {
        const RONGQI& lamp = w.rq[l];
        if (lamp.type != 302) continue;
        if (lamp.x - 7 * z < tx && tx < lamp.x + 7 * z && lamp.y - 35 * z < ty && ty < lamp.y - 18 * z && r.aux5 != 0 &&
            lamp.stopper == 0 && lamp.stopper2 == 1)
          r.stopper = 1;
      }
    } else if (r.type == 314) {
      const Pic p = pic(w, i);
      for (int k = 0; k < w.dg_count; ++k) {
        DAOGUAN& d = w.dg[k];
        // The window covers the 10 px at the picture's left end: centre 100 and width 60 give x
        // between 70 and 80 at zoom 1.
        auto in = [&](int ex, int ey) {
          return p.x - p.w / 2 * z < ex && ex < p.x - (p.w / 2 - 10) * z && p.y - (p.h / 2 + 5) * z < ey &&
                 ey < p.y + (p.h / 2 + 5) * z;
        };
        if (in(d.x1, d.y1) && d.end1_type == 0) d.lit_end = 1;
        else if (in(d.x2, d.y2) && d.end2_type == 0) d.lit_end = 2;
      }
    } else if (r.type == 286) {
      const double h = work_height(w, i);
      for (int l = 0; l < w.rq_count; ++l) {
        const RONGQI& lamp = w.rq[l];
        // Only a burning lamp lights the spoon: a capped one has no flame.
        if (lamp.type != 302 || lamp.stopper != 0) continue;
        // The spoon's bottom edge must lie between 35 and 18 px above the lamp's centre, the same
        // height range as for the wire.
        if (lamp.x < r.x && r.x < lamp.x + 5 * z && r.y + h / 2 * z < lamp.y - 18 * z &&
            r.y + (h / 2 - 10) * z > lamp.y - 45 * z)
          ignited(r) = 1;
      }
    }
  }
}

}  // namespace reactsim
