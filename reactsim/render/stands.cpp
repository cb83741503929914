// Lamps, iron stands, thermometers and the balance with its weights.
#include "reactsim/render/bench_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"
#include "platform/win/sound.h"
#include "reactsim/engine/colours.h"
#include "reactsim/relations/attachment.h"
#include "reactsim/render/blit.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/particles.h"
#include "reactsim/render/picture_names.h"
#include "reactsim/render/render_util.h"
#include "reactsim/render/text.h"

namespace reactsim {

using namespace render_detail;

// ---- balance ------------------------------------------------------------------

void BenchRenderer::place_on_balance(World& w, int i) {
  // Item heights are taken from mouth2_y1 and mouth2_y2, so both must be current when this runs;
  // draw_balances sets them just before its call. An index out of range or a slot of another type
  // is ignored.
  if (i < 0 || i >= w.rq_count || w.rq[i].type != 305) return;
  RONGQI& b = w.rq[i];
  const double z = zoom_of(w);
  const TBitmap* pan = pic(w, BMP_RQ_MASK, i);
  const int hp = pan ? pan->Height() : 0;
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& o = w.rq[k];
    if (o.holder_name != b.name || (o.holder_type != 3051 && o.holder_type != 3052)) continue;
    const int pan_y = o.holder_type == 3051 ? b.mouth2_y1 : b.mouth2_y2;
    // The old y is kept because attached vessels and tube ends are shifted by the change in height
    // rather than set to a height of their own.
    const int y0 = o.y;
    // The offsets are picture pixels scaled by the zoom. At zoom 1 an item 60 pixels high on a pan
    // picture 20 high gets a y of 30 + 10 - 8 = 32 above the pan's y.
    o.y = tr(pan_y - (work_height(w, k) / 2.0 + hp / 2.0 - 8) * z);
    // What it holds and the tube ends in it rise and sink with it.
    const AnsiString name = o.name;
    move_attached_rq(w, name, 0, o.y - y0);
    move_dg_ends(w, name, 0, o.y - y0);
  }
  // The weights on the pans, of the weight box in the slot before; none
  // when that slot holds no weight box.
  if (i == 0 || w.rq[i - 1].type != 306) return;
  RONGQI& box = w.rq[i - 1];
  // Each weight's y lives in one of these box fields, indexed like state[]. The table in
  // draw_balances lists the same fields in the same order, so both tables and both kPicture arrays
  // must change together.
  int* ys[6] = {&box.mouth_y1, &box.mouth_y2, &box.mouth2_y1, &box.mouth2_y2, &box.aux2, &box.aux4};
  static constexpr int kPicture[6] = {0, 1, 2, 2, 3, 4};
  for (int n = 0; n < 6; ++n) {
    // The state says which pan carries the weight: 3051 follows mouth2_y1, 3052 follows mouth2_y2.
    // For any other value y stays as it was, and x is not touched here at all.
    const int place = box.state[static_cast<std::size_t>(n)];
    if (place != 3051 && place != 3052) continue;
    const auto& p = weight_[static_cast<std::size_t>(kPicture[n])];
    const int h = p ? p->Height() : 0;
    *ys[n] = tr((place == 3051 ? b.mouth2_y1 : b.mouth2_y2) - (h / 2.0 + hp / 2.0 - 8) * z);
  }
}

void BenchRenderer::draw_lamps(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if ((r.type != 302 && r.type != 315) || !admit(w, k)) continue;
    put_still(w, slot(w, BMP_RQ_WORK, k), r.x, r.y, 0.5);
    // The clamp keeps the flame's box within bounds whatever height the lamp record yields.
    const int h = std::clamp(flame_height(r), 0, 400);
    const int W = work_width(w, k), H = work_height(w, k);
    const bool zv = zoomed_view(w);
    TCanvas& c = *canvas();
    // Turns offsets from the lamp's position into a bench rectangle. The bottom edge comes in two
    // values, b for the unzoomed bench and zb for the zoomed one. With h = 40 the type 302 flame
    // spans r.y - 52 to r.y - 17 unzoomed.
    auto box = [&](double l, double t, double rt, double b, double zb) {
      return zv ? TRect(tr(r.x + l * z + 0.5), tr(r.y + t * z + 0.5), tr(r.x + rt * z + 0.5), tr(r.y + zb * z + 0.5))
                : TRect(r.x + tr(l), r.y + tr(t), r.x + tr(rt), r.y + tr(b));
    };
    // A capped lamp shows no flame, whatever its type; only type 302 has a cap picture to draw.
    if (r.stopper == 1) {
      // The cap stands over the wick, 16 pixels in from the left.
      if (r.type == 302)
        if (const TBitmap* cap = pic(w, BMP_RQ, k)) {
          const TBitmap* zc = zv ? zoomed(w, cap) : cap;
          const int left = zv ? tr(r.x - W * 0.5 * z + 16 * z + 0.5) : r.x - W / 2 + 16;
          const int top = zv ? tr(r.y - H * 0.5 * z) : r.y - H / 2;
          if (zc) put_on_bench(*s_.target, *zc, left, top, 1.0);
        }
    } else if (r.type == 302) {
      draw_flame(box(-16, -h - 12, 20, -17, -16), static_cast<TColor>(0x6464FF), static_cast<TColor>(0x64FAFA),
                 static_cast<TColor>(0xFFC8C8), kWhite, c, 0.5, flame_shape(r), flicker_);
    } else {
      draw_flame(box(-13, -h - 45, 2, -45, -45), static_cast<TColor>(0xFFD1A3), static_cast<TColor>(0xFFC88E),
                 static_cast<TColor>(0xF5BE7D), kWhite, c, 0.5, flame_shape(r), flicker_);
    }
    frame_selected(w, k);
  }
}

// Draws only the stand's body. The clamp, the ring and the selection frame come from
// draw_stands_front, which must place them against the same work picture size.
void BenchRenderer::draw_stands_back(World& w) {
  for (int k = 0; k < w.rq_count; ++k) {
    const RONGQI& r = w.rq[k];
    if (r.type != 301 || (r.variant != 0 && r.variant != 1) || !admit(w, k)) continue;
    put_still(w, slot(w, BMP_RQ_WORK, k), r.x, r.y, 1.0);
  }
}

namespace {

// Darkens the bench by ANDing the picture's colours into it. The rectangle is first cut to the
// bench, so with left = -5 the copy starts at bench column 0 and picture column 5. OR-ing in
// 0xff000000 leaves the bench pixel's top byte unchanged.
void and_onto(TBitmap& bench, const TBitmap& p, int left, int top) {
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(bench.Width(), left + p.Width()), y1 = std::min(bench.Height(), top + p.Height());
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* b = bench.Row(y);
    const std::uint32_t* q = p.Row(y - top);
    for (int x = x0; x < x1; ++x) b[x] &= q[x - left] | 0xff000000u;
  }
  // The pixels were written straight into the rows, so the bitmap has to be told that they
  // changed.
  bench.Changed();
}

}  // namespace

void BenchRenderer::draw_stands_front(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type != 301 || !admit(w, k)) continue;
    const int W = work_width(w, k), H = work_height(w, k);
    // Places a part dx pixels in from the left edge of the stand's picture, with its top `height`
    // pixels above the bottom edge. With H = 300, r.y = 200 and a height of 120 the top lands at
    // 200 + 150 - 120 = 230.
    auto put_at = [&](const TBitmap* p, int dx, int height) {
      const TBitmap* zp = zoomed(w, p);
      if (!zp) return;
      if (zoomed_view(w))
        put_on_bench(*s_.target, *zp, tr(r.x - (W / 2 - dx) * z), tr(r.y + (H / 2 - height) * z), 1.0);
      else put_on_bench(*s_.target, *zp, r.x - W / 2 + dx, r.y + H / 2 - height, 1.0);
    };
    if (r.variant != 0 && r.variant != 1) {
      frame_selected(w, k);
      continue;
    }
    if (r.variant == 0) {
      if (r.outlet_closed == 1) put_at(pic(w, BMP_RQ_MASK, k), 1, r.aux2);
      // Ring mode 1 shows the ring alone, mode 2 adds the extra picture. Heights count upwards
      // from the stand's foot, so aux4 - 4 puts the extra one 4 pixels lower than the ring.
      if (r.ring_mode == 1 || r.ring_mode == 2) put_at(pic(w, BMP_RQ, k), 1, r.aux4);
      if (r.ring_mode == 2) put_at(pic(w, BMP_RQ_EXTRA, k), 25, r.aux4 - 4);
      frame_selected(w, k);
      continue;
    }
    // The small clamp turns to suit the first thing it holds.
    if (r.outlet_closed == 1) {
      // The search passes over held things that have no rule and stops at the first that has one.
      // The angle is stored in the stand's record, so the clamp keeps its last position when
      // nothing suitable is held.
      for (int j = 0; j < w.rq_count; ++j) {
        const RONGQI& o = w.rq[j];
        if (j == k || o.holder_type != 3011 || o.holder_name != r.name) continue;
        if ((o.type == 101 && o.variant == 97) || o.type == 203) r.angle = 97;
        else if (o.type == 101 && o.variant == 45) r.angle = 45;
        else if (o.type == 101 && o.variant == 0) r.angle = 90;
        else if (o.type == 106) r.angle = 0;
        else if (o.type == 104 || o.type == 105) r.angle = 90;
        else continue;
        break;
      }
      const TBitmap* clamp = pic(w, BMP_RQ_MASK, k);
      // Declared outside the branches because `shown` may point to it until the clamp has been
      // laid on the bench.
      TBitmap made;
      const TBitmap* shown = nullptr;
      int d = 0;
      // The angle is a double, hence the tolerance. An angle that is not finite or matches none of
      // the four positions leaves `shown` null, and no clamp is drawn.
      auto near = [&](double a) { return std::isfinite(r.angle) && std::fabs(r.angle - a) < 0.1; };
      if (clamp && near(0)) {
        shown = clamp, d = 17;
      } else if (clamp && near(45)) {
        rotate_bmp(*clamp, made, 45);
        shown = &made, d = 13;
      } else if (clamp && near(90)) {
        // The quarter turn is done by swapping rows and columns, so the new picture takes the
        // clamp's height as its width. A clamp 40 wide and 12 high becomes 12 wide and 40 high.
        made.SetSize(clamp->Height(), clamp->Width());
        for (int y = 0; y < made.Height(); ++y)
          for (int x = 0; x < made.Width(); ++x) made.Row(y)[x] = clamp->Row(x)[y];
        made.Changed();
        shown = &made, d = 14;
      } else if (near(97)) {
        // This position has a picture file of its own, read again at each repaint that needs it.
        // If loading throws, the clamp is left out and the rest of the stand is still drawn.
        try {
          made.LoadFromFile(w.program_folder + "/res/tiej1_97.bmp");
          shown = &made, d = 18;
        } catch (const std::exception&) { shown = nullptr; }
      }
      if (shown && !shown->Empty()) {
        // Laid on with AND: its white leaves the bench, its dark darkens it.
        const TBitmap* zp = zoomed_view(w) ? zoomed(w, shown) : shown;
        const int left = zoomed_view(w) ? tr(r.x - (W / 2 - d) * z) : r.x - W / 2 + d;
        const int top = zoomed_view(w) ? tr(r.y + (H / 2 - r.aux2) * z) : r.y + H / 2 - r.aux2;
        if (zp) and_onto(*s_.target, *zp, left, top);
      }
    }
    if (r.ring_mode == 1 || r.ring_mode == 2) put_at(pic(w, BMP_RQ, k), 4, r.aux4);
    if (r.ring_mode == 2) put_at(pic(w, BMP_RQ_EXTRA, k), 6, r.aux4 - 4);
    frame_selected(w, k);
  }
}

// Finds the vessel the thermometer stands in or over and derives the reading from its liquid. It
// stays at 20 when no vessel fits; when several fit, the one with the highest index decides,
// because the loop does not stop at a match.
double thermometer_reading(const World& w, int t) {
  const RONGQI& T = w.rq[t];
  const double z = zoom_of(w);
  const int HT = work_height(w, t);
  double reading = 20.0;
  for (int v = 0; v < w.rq_count; ++v) {
    const RONGQI& V = w.rq[v];
    const int WV = work_width(w, v), HV = work_height(w, v);
    const double dx = T.x - V.x;
    double lo, hi;
    // Each case sets how far the thermometer may stand left or right of the vessel's centre. Every
    // other type or variant continues the outer loop, so lo and hi are set whenever the test below
    // is reached.
    switch (V.type) {
      case 101:
        if (V.variant != 0) continue;
        lo = -5 * z, hi = 5 * z;
        break;
      case 102: lo = -(WV / 2 - 9) * z, hi = (WV / 2 - 4) * z; break;
      case 103:
        if (V.variant == 100) lo = -4 * z, hi = 4 * z;
        else if (V.variant == 250) lo = -(WV / 2 - 6) * z, hi = (WV / 2 - 6) * z;
        else continue;
        break;
      case 104:
      case 105: lo = -4 * z, hi = 4 * z; break;
      case 107:
        if (V.variant != 100) continue;
        lo = -6 * z, hi = 6 * z;
        break;
      case 121: lo = -(WV / 2 - 2) * z, hi = (WV / 2 - 2) * z; break;
      default: continue;
    }
    if (!(dx > lo && dx < hi) || !std::isfinite(V.liquid_height) || !std::isfinite(V.temperature)) continue;
    const double BT = T.y + (HT / 2) * z, BV = V.y + (HV / 2) * z, top = V.y - (HV / 2) * z;
    const double SV = BV - V.liquid_height * z;
    // Bench y grows downwards. The point 8 pixels above the thermometer's end must lie below the
    // surface SV, and the point 4 pixels above the end must still be above the vessel's bottom BV;
    // then the liquid's own temperature is read.
    if (BT - 4 * z < BV && BT - 8 * z > SV) {
      reading = V.temperature;
    } else if (V.liquid_height > 0 && BT - 4 * z > top && BT - 8 * z < SV) {
      // The distance from the surface up to 6 pixels above the bulb's end, in
      // picture pixels, so that a zoomed bench reads as an unzoomed one.
      const int d = tr((V.y - T.y) / z + HV / 2 - V.liquid_height - HT / 2 + 6);
      // Over the liquid the excess above 20 fades linearly and is gone from d = 80 on. With liquid
      // at 100 and d = 40 the factor is 40 * 0.0125 = 0.5 and the reading 60.
      const double f = d > 79 ? 0.0 : (80 - d) * 0.0125;
      reading = (V.temperature - 20) * f + 20;
    }
  }
  return reading;
}

void BenchRenderer::draw_thermometers(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type != 303 || !admit(w, k)) continue;
    put_still(w, slot(w, BMP_RQ, k) ? slot(w, BMP_RQ, k) : slot(w, BMP_RQ_WORK, k), r.x, r.y, 0.5);
    const int HT = work_height(w, k), WT = work_width(w, k);
    r.temperature = thermometer_reading(w, k);
    // Only the drawn column and label stop at 100; r.temperature keeps the full reading.
    const float t = std::min(static_cast<float>(r.temperature), 100.0f);
    TCanvas& c = *canvas();
    c.Pen->Color = kRed;
    if (zoomed_view(w)) {
      c.Pen->Width = tr(z + 0.5);
      c.MoveTo(r.x, tr((HT / 2 - 8) * z + r.y + 0.5));
      c.LineTo(r.x, tr((HT / 2 - 15 - t) * z + r.y + 0.5));
      c.Pen->Width = 1;
    } else {
      // The column rises one picture pixel per degree. With HT = 200 and t = 25 it runs from r.y +
      // 92 up to r.y + 60.
      c.MoveTo(r.x, r.y + HT / 2 - 8);
      c.LineTo(r.x, tr(r.y + HT / 2 - 15 - t));
    }
    const std::string text = general_digits(static_cast<double>(t), 3);
    c.Brush->Style = bsSolid;
    c.Brush->Color = static_cast<TColor>(13171450);
    c.SetBkMode(OPAQUE);
    c.Font->Name = s_.label1.name;
    c.Font->Height = s_.label1.height;
    c.Font->Color = static_cast<TColor>(s_.label1.colour);
    // The reading label's font is plain: the style an annotation or a
    // caption left on the canvas at the last repaint does not carry over.
    c.Font->Style = TFontStyles();
    // The size is scaled from the height set just above. Setting that height afresh for each
    // thermometer keeps the zoom from multiplying up from one label or repaint to the next.
    if (zoomed_view(w)) c.Font->SetSize(std::max(1, tr(c.Font->Size() * z)));
    c.TextOut(tr(r.x + 10 * z), tr(r.y - HT * 0.5 * z + 1), AnsiString(text.c_str()));
    c.Brush->Style = bsClear;
    if ((w.sel_type == 303 && w.sel_index == k) || r.multi_selected == 1)
      frame(c, tr(r.x - WT * 0.5 * z), tr(r.y - HT * 0.5 * z), tr(r.x + WT * 0.5 * z + 1), tr(r.y + HT * 0.5 * z),
            kRed);
  }
}

void BenchRenderer::draw_balances(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type == 306) {
      // A weight box with its balance in the next slot moves with it.
      const bool next_mark = k + 1 < w.rq_count && k + 1 < 100 && s_.drag_flags[static_cast<std::size_t>(k + 1)];
      const bool mark = k < 100 && s_.drag_flags[static_cast<std::size_t>(k)];
      // While the mouse is down, the static pass draws only boxes where neither the box nor its
      // next slot is marked, and the other pass draws the rest. With the mouse up the box is drawn
      // regardless of the marks.
      if (w.mouse_down &&
          !((s_.drag_static_pass && !mark && !next_mark) || (!s_.drag_static_pass && (mark || next_mark))))
        continue;
      put_still(w, slot(w, BMP_RQ_WORK, k), r.x, r.y, 1.0);
      const int* pos[6][2] = {{&r.mouth_x1, &r.mouth_y1},   {&r.mouth_x2, &r.mouth_y2}, {&r.mouth2_x1, &r.mouth2_y1},
                              {&r.mouth2_x2, &r.mouth2_y2}, {&r.aux1, &r.aux2},         {&r.aux3, &r.aux4}};
      static constexpr int kPicture[6] = {0, 1, 2, 2, 3, 4};  // the two 20 g weights share theirs
      // Going from 5 down to 0 puts the lower-numbered weights on top where pictures overlap.
      for (int n = 5; n >= 0; --n) {
        const bool held = w.sel_index == k && w.sel_part == n + 1 && w.mouse_down;
        // State 306 means the weight lies in the box and takes the in-box picture. A weight being
        // dragged (sel_part is its index plus 1, part 0 being the box itself) already shows the
        // loose picture.
        const bool loose = r.state[static_cast<std::size_t>(n)] != 306 || held;
        const auto& p = (loose ? weight_ : weight_in_box_)[static_cast<std::size_t>(kPicture[n])];
        put_still(w, p, *pos[n][0], *pos[n][1], 1.0);
      }
      if ((w.sel_type == 306 && w.sel_index == k && w.sel_part == 0) || r.multi_selected == 1) {
        const double W = work_width(w, k), H = work_height(w, k);
        frame(*canvas(), tr(r.x - W * 0.5 * z), tr(r.y - H * 0.5 * z), tr(r.x + W * 0.5 * z + 1), tr(r.y + H * 0.5 * z),
              kRed);
      }
      continue;
    }
    if (r.type != 305 || !admit(w, k)) continue;
    // The tilt is held within 5 degrees either way, and a value that is not finite counts as
    // level.
    const double th = std::isfinite(r.angle) ? std::clamp(r.angle, -5.0, 5.0) : 0.0;
    const double rad = th * M_PI / 180, c = std::cos(rad), sn = std::sin(rad), t = std::tan(rad);
    const double rider = r.outlet_closed;
    // The beam's parts turn about the point (-7, 22) from the balance's centre, while the pans
    // only move up and down. At 5 degrees 92 * t is about 8, so at zoom 1 with r.y = 300 the pans
    // come to 313 and 330: a positive angle lifts the first and lowers the second.
    r.mouth_x1 = tr(r.x + (18 * c - 7) * z), r.mouth_y1 = tr(r.y + (18 * sn + 22) * z);
    r.mouth2_x1 = tr(r.x - 99 * z), r.mouth2_y1 = tr(r.y + (22 - 92 * t) * z);
    r.mouth2_x2 = tr(r.x + 85 * z), r.mouth2_y2 = tr(r.y + (22 + 92 * t) * z);
    r.aux1 = tr(r.x + ((rider - 51) * c - 7 - 13 * sn) * z), r.aux2 = tr(r.y + ((rider - 51) * sn + 13 * c + 22) * z);
    // This has to follow the pan positions computed above, or the load would be set by the
    // previous tilt.
    place_on_balance(w, k);
    if (const TBitmap* base = pic(w, BMP_RQ_WORK, k)) {
      // The pointer is drawn on a copy, since drawing into the slot's own picture would leave
      // every earlier pointer line in it.
      layer_.Assign(base);
      layer_.Canvas->Pen->Color = static_cast<TColor>(1315990);
      layer_.Canvas->Pen->Width = 1;
      layer_.Canvas->MoveTo(141, 116);
      // The pointer is 110 pixels long and starts at (141, 116). Level, it ends at (141, 6); at 5
      // degrees it ends at (150, 6).
      layer_.Canvas->LineTo(tr(141 + 110 * sn), tr(116 - 110 * c));
      put_centred(w, &layer_, r.x, r.y, 1.0);
    }
    if (const TBitmap* beam = pic(w, BMP_RQ, k)) {
      TBitmap turned;
      rotate_bmp(*beam, turned, -th);
      put_centred(w, &turned, r.mouth_x1, r.mouth_y1, 1.0);
    }
    if (pic(w, BMP_RQ_MASK, k)) {
      put_still(w, slot(w, BMP_RQ_MASK, k), r.mouth2_x1, r.mouth2_y1, 1.0);
      put_still(w, slot(w, BMP_RQ_MASK, k), r.mouth2_x2, r.mouth2_y2, 1.0);
    }
    put_still(w, slot(w, BMP_RQ_EXTRA, k), r.aux1, r.aux2, 1.0);
    if ((w.sel_type == 305 && w.sel_index == k && w.sel_part == 0) || r.multi_selected == 1) {
      const double W = work_width(w, k), H = work_height(w, k);
      frame(*canvas(), tr(r.x - W * 0.5 * z), tr(r.y - H * 0.5 * z), tr(r.x + W * 0.5 * z + 1), tr(r.y + H * 0.5 * z),
            kRed);
    }
  }
}

}  // namespace reactsim
