// Stroboscopic snapshots: the object's picture blended into the trail
// picture with its arrows and value rows, and its values in the memo.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/draw_rules.h"
#include "mechsim/drawing/object_vectors.h"
#include "mechsim/model/clock.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

// Blends `pic` in place with the part of `back` that lies under it when its top-left corner is at
// (x, y); `back` is only read. alpha is the weight of `pic`. Pixels falling outside `back` keep
// their colour, and a null bitmap changes nothing.
int TouMing(int x, int y, TBitmap* back, TBitmap* pic, double alpha) {
  if (!back || !pic) return 0;
  const bool keyed = pic->Transparent();
  const std::uint32_t key = pic->TransparentColor() & 0xFFFFFF;
  // A TColor has red in its low byte while the rows have blue there, so red and blue are swapped
  // before comparing: 0x0000FF becomes 0xFF0000.
  const std::uint32_t key_px = ((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF);
  for (int r = 0; r < pic->Height(); ++r) {
    const int by = y + r;
    if (by < 0 || by >= back->Height()) continue;
    std::uint32_t* prow = pic->Row(r);
    const std::uint32_t* brow = back->Row(by);
    for (int k = 0; k < pic->Width(); ++k) {
      const int bx = x + k;
      if (bx < 0 || bx >= back->Width()) continue;
      const std::uint32_t p = prow[k];
      // Key pixels stay unblended; otherwise they would no longer match the key when the result is
      // drawn transparently.
      if (keyed && (p & 0xFFFFFF) == key_px) continue;
      const std::uint32_t b = brow[bx];
      std::uint32_t out = p & 0xFF000000u;
      for (int sh = 0; sh <= 16; sh += 8) {
        // Each channel is mixed alone and truncated: with alpha 0.55, back 201 and picture 100
        // give 90.45 + 55 = 145.
        const double v = (1 - alpha) * ((b >> sh) & 0xFF) + alpha * ((p >> sh) & 0xFF);
        out |= static_cast<std::uint32_t>(static_cast<int>(v) & 0xFF) << sh;
      }
      prow[k] = out;
    }
  }
  pic->Changed();
  return 0;
}

namespace {

// The time of an object's snapshot after the one due now.
double next_flash(const S_OBJ& o) {
  // A period of zero or less bypasses next_multiple and is simply added, so 0 leaves the flash
  // time unchanged.
  return o.flash_period > 0 ? next_multiple(o.flash_next, o.flash_period) : o.flash_next + o.flash_period;
}

AnsiString num(const World& w, double v) {
  // The sign of the setting is ignored, 0 means 3 digits and 18 is the most: -5 gives 5, 25 gives
  // 18.
  int d = std::abs(w.data_digits);
  if (d == 0) d = 3;
  if (d > 18) d = 18;
  return FloatToStrF(v, ffGeneral, d, 0);
}

bool on(const S_OBJ& o, int k) { return o.flash_show[k] == 1; }

}  // namespace

// The blended picture goes to the trail only, arrows and rows go to both the canvas and the trail
// where they exist, and the memo gets its lines whatever the switches say.
void CanvasRenderer::snapshot(int i) {
  World& w = w_;
  S_OBJ& o = w.s_obj_tab[i];
  TCanvas* c = canvas();
  TCanvas* tc = trail_ && !trail_->Empty() ? trail_->Canvas : nullptr;
  // Paused after a run the object stands at its present position.
  const bool current = w.run_state == 1 || w.sim_time != 0;
  const int p = xr_of(w, current ? o.x : o.x0), q = yr_of(w, current ? o.y : o.y0);
  const double speed = std::sqrt(o.vx * o.vx + o.vy * o.vy), acc = std::sqrt(o.ax * o.ax + o.ay * o.ay);
  const double thv = vector_angle(o.vx, o.vy), tha = vector_angle(o.ax, o.ay);

  TBitmap* P = w.obj_bitmaps[i];
  if (tc && P && !P->Empty() && p > -200 && p < 2000 && q > -200 && q < 2000) {
    const int hw = P->Width() / 2, hh = P->Height() / 2;
    TBitmap A, B;
    A.Assign(P);
    B.Assign(P);
    // B receives the trail under the object, then A is blended over it at 55 percent, so earlier
    // snapshots show through where pictures overlap.
    B.Canvas->CopyRect(TRect{0, 0, B.Width(), B.Height()}, tc, TRect{p - hw, q - hh, p + hw, q + hh});
    TouMing(0, 0, &B, &A, 0.55);
    // A needs P's key for the final Draw, which then leaves the trail visible at the key pixels.
    A.SetTransparent(P->Transparent());
    A.SetTransparentColor(P->TransparentColor());
    tc->Draw(p - hw, q - hh, &A);
  }

  auto both = [&](auto draw) {
    if (c) draw(*c);
    if (tc) draw(*tc);
  };
  const VECTOR_SETTINGS& vs = w.vector_settings;
  // `first` is the switch of the whole arrow; the x and y components must follow it directly.
  auto motion = [&](int first, double m, double th, double scale, TColor colour) {
    if (!on(o, first) && !on(o, first + 1) && !on(o, first + 2)) return;
    both([&](TCanvas& t) { t.Pen->Color = colour; });
    const double len = arrow_length(m, scale, 1600);
    if (!(m > 1e-80 && p > -10 && p < 1600 && q > -10 && q < 1200)) return;
    both([&](TCanvas& t) {
      if (on(o, first)) full_arrow(t, p, q, th, len, 0.22);
      if (on(o, first + 1)) x_component_arrow(t, p, q, th, len);
      if (on(o, first + 2)) y_component_arrow(t, p, q, th, len);
    });
  };
  motion(FS_V_VEC, speed, thv, vs.v_scale, vs.v_color);
  motion(FS_A_VEC, acc, tha, vs.a_scale, vs.a_color);

  both([&](TCanvas& t) {
    t.Font->Assign(measure_font);
    t.Font->Color = o.color;
    t.Brush->Style = bsClear;
  });

  SnapshotMemo& memo = *w.ports.snapshot_memo;
  memo.add_line(" ");
  memo.add_line(o.name);
  memo.add_line("T = " + num(w, w.sim_time));
  memo.add_line("x = " + num(w, o.x) + "   y = " + num(w, o.y));
  memo.add_line("vx = " + num(w, o.vx) + "   vy = " + num(w, o.vy));
  memo.add_line("ax = " + num(w, o.ax) + "   ay = " + num(w, o.ay));

  const double deg = 180 / PI;
  struct Row {
    int a, b;
    AnsiString ta, tb;
  };
  // Each row pairs two values with their switches; -1 marks a row without a second value.
  const Row rows[6] = {
      {FS_TIME, -1, "T = " + num(w, w.sim_time), ""},
      {FS_X, FS_Y, "x = " + num(w, o.x), "   y = " + num(w, o.y)},
      {FS_VX, FS_VY, "vx = " + num(w, o.vx), "   vy = " + num(w, o.vy)},
      {FS_SPEED, FS_V_DIR, "|v| = " + num(w, speed), "   v_θ = " + num(w, thv * deg) + "°"},
      {FS_AX, FS_AY, "ax = " + num(w, o.ax), "   ay = " + num(w, o.ay)},
      {FS_A, FS_A_DIR, "|a| = " + num(w, acc), "   a_θ = " + num(w, tha * deg) + "°"},
  };
  std::vector<AnsiString> texts;
  int width = 0;
  for (const Row& r : rows) {
    // The sign of r.b is tested first, so -1 never indexes flash_show.
    const bool a = on(o, r.a), b = r.b >= 0 && on(o, r.b);
    if (!a && !b) continue;
    texts.push_back((a ? r.ta : AnsiString()) + (b ? r.tb : AnsiString()));
    // The width is an estimate of 7 pixels per unit of Length(), not a measurement: "T = 1.25"
    // counts as 56.
    width = std::max(width, 7 * texts.back().Length());
  }
  // The rows stand right of the object, or left of it where an earlier
  // snapshot's rows are; where both sides are taken they are left out (the
  // snapshot memo has every value).
  if (w.sim_time < labels_time_) snapshot_labels_.clear();
  // Remembering the time lets the test above notice a clock that went back and drop the old boxes.
  // Snapshots at the same time keep them, so objects flashing together avoid each other's rows.
  labels_time_ = w.sim_time;
  if (!texts.empty()) {
    const int height = 15 * int(texts.size());
    auto free_at = [&](int left) {
      // Three rows fill q - 20 to q + 25. The comparisons are strict, so boxes that only touch do
      // not collide.
      const TRect box{left, q - 20, left + width, q - 20 + height};
      for (const TRect& r : snapshot_labels_)
        if (box.Left < r.Right && r.Left < box.Right && box.Top < r.Bottom && r.Top < box.Bottom) return false;
      return true;
    };
    int left = p + 15;
    // With p = 100 and width 56 the right side starts at 115 and the left one at 29. INT_MIN means
    // neither is free.
    if (!free_at(left)) left = free_at(p - 15 - width) ? p - 15 - width : INT_MIN;
    if (left != INT_MIN) {
      snapshot_labels_.push_back(TRect{left, q - 20, left + width, q - 20 + height});
      int d = -20;
      for (const AnsiString& text : texts) {
        both([&](TCanvas& t) { t.TextOut(left, q + d, text); });
        d += 15;
      }
    }
  }

  if (o.sub_kind != SK_BODY && o.sub_kind != SK_SLIDER) return;
  constexpr int FORCE_SWITCH[FK_COUNT] = {FS_GRAVITY, FS_APPLIED,  FS_ELECTRIC, FS_LORENTZ,  FS_SPRING,
                                          FS_SUPPORT, FS_FRICTION, FS_LINK,     FS_RESULTANT};
  ForceList list;
  for (int k = 0; k < FK_COUNT; ++k) {
    if (!on(o, FORCE_SWITCH[k])) continue;
    const ForceKind kind = static_cast<ForceKind>(k);
    both([&](TCanvas& t) {
      t.Pen->Mode = pmCopy;
      t.Pen->Color = force_colour(w, kind);
      t.Pen->Width = w.line_width;
    });
    // `running` is fixed to true, so a snapshot's resultant is mass times acceleration in every
    // run state.
    force_vectors(w, i, kind, true, list);
    for (int j = 0; j < list.count; ++j) {
      const double m = std::hypot(list.fx[j], list.fy[j]);
      const double len = arrow_length(m, vs.f_scale, 1200);
      if (!force_drawn(kind, m, len)) continue;
      const double th = vector_angle(list.fx[j], list.fy[j]);
      both([&](TCanvas& t) { full_arrow(t, p, q, th, len, 0.27); });
    }
  }
}

// Snaps each object with flash set to 1 when its time has come. A flash time that was stepped over
// is not caught up here, so the clock has to land on flash_next.
void CanvasRenderer::draw_flash() {
  World& w = w_;
  const double t = w.sim_time;
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    if (o.flash != 1) continue;
    // The tolerance absorbs rounding in the summed time: a step of 0.01 accepts a difference below
    // 0.00001. At time 0 every flagged object is snapped and its schedule stays put.
    const bool due = std::fabs(o.flash_next - t) < w.time_step * 0.001 || t == 0;
    if (!due) continue;
    if (t != 0) o.flash_next = next_flash(o);
    snapshot(i);
  }
}

// Takes a snapshot by name without asking whether one is due or switched on. After time 0 it also
// moves the object's next flash on. Every object and string bearing the name is drawn, not just
// the first.
void CanvasRenderer::program_flash(const AnsiString& name) {
  World& w = w_;
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    if (o.name != name) continue;
    if (w.sim_time != 0) o.flash_next = next_flash(o);
    snapshot(i);
  }
  for (int k = 0; k < KIND_CAP && !w.sh_names[k].IsEmpty(); ++k)
    if (w.sh_names[k] == name) flash_string(k);
}

// Draws one string into the trail picture only: first its line, then the mark at its hanging
// point. The object's end uses the stored sx, sy, which must be up to date.
void CanvasRenderer::flash_string(int k) {
  World& w = w_;
  if (!trail_ || trail_->Empty()) return;
  const SUB_STRUCT* e = entry_of(w, w.sh_names[k]);
  if (!e) return;  // a string without its display entry is not drawn
  TCanvas& c = *trail_->Canvas;
  PenKeeper keep(c);
  c.Pen->Mode = pmCopy;
  const bool sel = is_selected(w, DK_HANGING_STRING, k);
  // The highlight is the canvas colour inverted, so a white canvas gives black.
  const TColor hl = RGB(255 - (w.canvas_colour & 0xFF), 255 - ((w.canvas_colour >> 8) & 0xFF),
                        255 - ((w.canvas_colour >> 16) & 0xFF));
  const SH_OBJ& s = w.sh_tab[k];
  const int fx = x_of(w, s.hang_x), fy = y_of(w, s.hang_y);
  if (e->style2 != 0) {
    set_line_code(c, e->style2);
    c.Pen->Color = sel ? hl : e->colour2;
    c.Brush->Style = bsClear;
    const double idx = s.obj_index;
    // The range is checked on the double before the cast, which keeps NaN and huge values from
    // becoming an index.
    if (idx >= 0 && idx < S_OBJ_CAP && w.s_obj_tab[static_cast<int>(idx)].sub_kind != SK_EMPTY) {
      const S_OBJ& o = w.s_obj_tab[static_cast<int>(idx)];
      const SH_PATH& p = w.sh_path_tab[k];
      const int count = p.count < 0 ? 0 : p.count > 100 ? 100 : p.count;
      if (count == 0) {
        c.MoveTo(o.sx, o.sy);
        c.LineTo(fx, fy);
      } else {
        c.MoveTo(fx, fy);
        for (int j = 0; j < count; ++j) {
          const int n = p.nail[j];
          // An invalid nail is skipped, and the line runs straight to the next valid point.
          if (n < 0 || n >= DING_ZI_CAP) continue;
          c.LineTo(x_of(w, w.ding_zi_tab[n].x), y_of(w, w.ding_zi_tab[n].y));
        }
        c.LineTo(o.sx, o.sy);
      }
    }
  }
  // The line code may have left another pen style, and the mark's outline must be solid.
  c.Pen->Style = psSolid;
  const TColor colour = sel ? hl : e->colour1;
  c.Pen->Color = colour;
  c.Brush->Color = colour;
  c.Brush->Style = bsSolid;
  switch (e->style1) {
    case 1: c.Ellipse(fx - 2, fy - 2, fx + 2, fy + 2); break;
    case 2: c.Ellipse(fx - 6, fy - 6, fx + 6, fy + 6); break;
    case 3: c.Rectangle(fx - 6, fy - 6, fx + 6, fy + 6); break;
    case 4:
      c.MoveTo(fx - 4, fy - 4);
      // LineTo leaves out its end pixel, so ending at +5 makes the arm reach +4, matching the
      // start at -4.
      c.LineTo(fx + 5, fy + 5);
      c.MoveTo(fx + 4, fy - 4);
      c.LineTo(fx - 5, fy + 5);
      break;
    default: break;
  }
}

}  // namespace mechsim
