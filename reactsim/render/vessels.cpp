// The vessels: contents, compositing, the control boxes and the streams.
#include "reactsim/render/bench_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/clock.h"
#include "platform/win/sound.h"
#include "reactsim/engine/colours.h"
#include "reactsim/render/blit.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/particles.h"
#include "reactsim/render/picture_names.h"
#include "reactsim/render/render_util.h"
#include "reactsim/render/text.h"

namespace reactsim {

using namespace render_detail;

// Composes one vessel in its work bitmap, contents first and glass last, and puts it on the bench.
// Stoppers go directly onto the bench beforehand, so the vessel lies over them. The pass also
// advances deposit and bubbles and uses up the amounts recorded for them, so drawing a vessel
// twice changes its state.
void BenchRenderer::draw_vessel(World& w, int k) {
  RONGQI& r = w.rq[k];
  auto work_p = slot(w, BMP_RQ_WORK, k);
  const TBitmap* glass = pic(w, BMP_RQ, k);
  if (!work_p || !glass) {
    // A vessel without bitmaps can still be selected, so its frame is drawn all the same.
    frame_selected(w, k);
    return;
  }
  TBitmap& work = *work_p;
  if (work.Width() != glass->Width() || work.Height() != glass->Height()) work.SetSize(glass->Width(), glass->Height());
  const double z = zoom_of(w);
  TCanvas& bench = *canvas();
  const int W = work.Width(), H = work.Height();
  const bool running = w.run_state != RUN_STOPPED;
  auto zr = [&](double v) { return tr(v + 0.5); };
  // An open tilted vessel takes its own route: the stopper, deposit and bubble steps below are
  // skipped and their amounts stay as they are.
  if (r.pose == 2 && r.stopper == 0) {
    draw_tilted_contents(w, work, k);
  } else {
    if (r.stopper == 1 || r.stopper == 2) {
      bench.Pen->Color = static_cast<TColor>(r.stopper_colour);
      bench.Brush->Color = static_cast<TColor>(r.stopper_colour);
      bench.Brush->Style = bsSolid;
      if (r.type == 101 && (r.variant == 45 || r.variant == 97)) {
        static constexpr int q45[8] = {21, -31, 30, -22, 38, -30, 29, -39};
        static constexpr int q97[8] = {37, -4, 37, 7, 48, 7, 48, -4};
        const int* q = r.variant == 45 ? q45 : q97;
        TPoint p[4];
        // The tables hold x, y pairs measured from the vessel's centre at zoom 1. The first corner
        // of q45 lies 21 right of and 31 above the centre, at zoom 2 therefore 42 and 62.
        for (int i = 0; i < 4; ++i) p[i] = {tr(r.x + q[2 * i] * z), zr(r.y + q[2 * i + 1] * z)};
        bench.Polygon(p, 4);
      } else {
        bench.Rectangle(zr(r.x + r.mouth_x1 * z), zr(r.y + r.mouth_y1 * z), zr(r.x + r.mouth_x2 * z),
                        zr(r.y + r.mouth_y2 * z));
        if (r.stopper == 2 && r.type != 101)
          frame(bench, zr(r.x + r.mouth_x1 * z), zr(r.y + r.mouth_y1 * z), zr(r.x + r.mouth_x2 * z),
                zr(r.y + r.mouth_y2 * z), static_cast<TColor>(r.stopper2_colour));
      }
    }
    if (r.stopper2 != 0) {
      bench.Pen->Color = static_cast<TColor>(r.stopper2_colour);
      bench.Brush->Color = static_cast<TColor>(r.stopper2_colour);
      bench.Brush->Style = bsSolid;
      // The second mouth's corners may be stored in either order, so they are sorted before
      // drawing.
      bench.Rectangle(
          zr(r.x + std::min(r.mouth2_x1, r.mouth2_x2) * z), zr(r.y + std::min(r.mouth2_y1, r.mouth2_y2) * z),
          zr(r.x + std::max(r.mouth2_x1, r.mouth2_x2) * z), zr(r.y + std::max(r.mouth2_y1, r.mouth2_y2) * z));
    }
    work.SetTransparent(true);
    work.Canvas->Brush->Style = bsSolid;
    work.Canvas->Brush->Color = kWhite;
    work.Canvas->FillRect(TRect(0, 0, W, H));
    r.liquid_height = 0;
    draw_rq_liquid(w, &work, k);
    if (!std::isfinite(r.liquid_height)) r.liquid_height = 0;
    if (!((r.type == 204 && r.pose == 1) || r.type == 203)) draw_rq_gas(w, work, k);
    TDeposit* dep = w.deposit_tab[static_cast<std::size_t>(k)].get();
    if (dep && r.type >= 101 && r.type <= 199 && r.liquid_height > 1.0) {
      const int top = tr(H - r.liquid_height);
      // During a drag the settled layer is shown as it is; no grains are added, faded or moved.
      if (w.mouse_down) {
        work.Canvas->Draw(0, top, &dep->settled());
      } else {
        dep->set_colour(r.liquid_colour, running);
        // The grains' area follows the liquid: with H 300 and a liquid height of 120 it starts at
        // row 180.
        dep->set_rect(TRect(0, top, W, H), running);
        dep->reset();
        const int lh = tr(r.liquid_height);
        for (int i = 0; i < r.yp_count; ++i) {
          if (slot_yp(w, k, i).state != ST_SOLID || !std::isfinite(r.deposit_amount2[i])) continue;
          // A solid gets a grain once its fresh amount times 20000 exceeds 1. An amount of 0.00006
          // gives 1.2 and is used up; 0.00004 gives 0.8 and stays recorded for a later repaint.
          const float weight = static_cast<float>(r.deposit_amount2[i] * 20000);
          if (weight > 1) {
            const Colour col = slot_yp(w, k, i).colour;
            const double wd = weight;
            // The grain starts in the middle third of the liquid's depth. The max keeps the random
            // range at 1 or more when the liquid is under three pixels deep.
            dep->add_grains(&col, &wd, random(std::max(1, lh / 3)) + lh / 3, W / 3 + random(W / 2), 1);
            r.deposit_amount2[i] = 0;
          }
        }
        // t sums what dissolved, recorded as negative amounts, with its sign turned; v sums the
        // solid that remains.
        double t = 0, v = 0;
        for (int i = 0; i < r.yp_count; ++i) {
          if (r.deposit_amount2[i] < 0) t -= r.deposit_amount2[i];
          if (std::isfinite(r.deposit_amount[i])) v += r.deposit_amount[i];
        }
        if (t * 20000 > 0.01 && t + v > 0) {
          // The share left of the solid: 1 part dissolved with 3 remaining gives 0.75. The
          // condition above keeps the divisor positive.
          const double f = 1 - std::fabs(t / (t + v));
          dep->fade(f);
          // Only the negative entries are cleared, so the same loss does not fade the deposit
          // again next time, while small positive amounts go on waiting.
          for (int i = 0; i < r.yp_count; ++i)
            if (r.deposit_amount2[i] < 0) r.deposit_amount2[i] = 0;
          // Below 2 percent the rest is removed outright, since fading by a factor alone never
          // reaches zero.
          if (static_cast<int>(f * 100) < 2) {
            dep->fade(0);
            dep->discard_grains();
          }
          // One grain of what is left, mixed into the liquid by how much of
          // the largest amount remains.
          if (r.deposit_peak > 1e-10 && std::isfinite(r.deposit_peak) && v > 0) {
            // An average of the solids' colours weighted by amount, channel by channel: 1 part
            // with red 200 and 3 parts with red 100 give about 125.
            int mixed[3] = {0, 0, 0};
            for (int i = 0; i < r.yp_count; ++i) {
              if (!(r.deposit_amount[i] > 1e-20)) continue;
              const Colour col = slot_yp(w, k, i).colour;
              for (int ch = 0; ch < 3; ++ch)
                mixed[ch] = tr(((col >> (8 * ch)) & 0xff) * r.deposit_amount[i] / v + 0.5 + mixed[ch]);
            }
            // A share of 1 gives the solid's colour, 0 the liquid's: at 0.25, a liquid channel of
            // 200 and a solid one of 40 make 160. The clamp holds the byte in range when the share
            // exceeds 1.
            const double share = v / r.deposit_peak;
            Colour grain = 0;
            for (int ch = 0; ch < 3; ++ch) {
              const int liquid = (r.liquid_colour >> (8 * ch)) & 0xff;
              const int c = std::clamp(tr((1 - share) * liquid + mixed[ch] * share + 0.5), 0, 255);
              grain |= c << (8 * ch);
            }
            const double one = 1.0;
            dep->add_grains(&grain, &one, random(std::max(1, lh / 3)) + lh / 3, W / 3 + random(W / 2), 1);
          }
        }
        dep->update();
        dep->draw(*work.Canvas, running);
      }
    }
    if (r.liquid_height > 1.0) draw_rq_liquid_edge(w, work, k);
    draw_rq_solids(w, work, k, solid_texture());
    TBuble* bub = w.buble_tab[static_cast<std::size_t>(k)].get();
    if (bub && running && r.type >= 101 && r.type <= 199) {
      if (!w.mouse_down) {
        bub->set_level(tr(H - r.liquid_height - 5));
        if (std::isfinite(r.tick_gas)) r.bubble_level = std::min(r.bubble_level + r.tick_gas * 200000, 10.0);
        if (r.bubble_level >= 1) {
          bub->add_bubbles(10, W, 0, 0, 0, 3, 1, tr(r.bubble_level), 5);
          r.bubble_level = 0;
        }
        // Tubes that discharge into this vessel feed its bubbles: flow kind 0 adds bubbles at the
        // tube's end, kind 1 a burst in the liquid's colour. A tube counts only by the end it
        // flows from, and only if that end names this vessel.
        for (int n = 0; n < w.dg_count; ++n) {
          DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
          if (d.flow_kind == 0) {
            bub->set_colour(0xffffff, 0);
            const bool flagged = r.pose == 1 && (r.type == 101 || r.type == 102 || r.type == 104 || r.type == 107);
            for (int e = 1; e <= 2; ++e) {
              if ((e == 1 ? d.end1_name : d.end2_name) != r.name || d.flow_end != e) continue;
              if (d.flow_amount > 10) d.flow_amount = 10;
              // A weak flow still shows one bubble: 0.3 becomes 1, while anything up to 0.00001 is
              // ignored.
              if (d.flow_amount > 1e-5 && d.flow_amount < 1) d.flow_amount = 1;
              if (d.flow_amount >= 1) {
                const int ex = e == 1 ? d.x1 : d.x2, ey = e == 1 ? d.y1 : d.y2;
                bub->add_bubbles(0, 0, flagged ? 1 : 0, ey - (r.y - H / 2), ex - (r.x - W / 2), 3, 1, tr(d.flow_amount),
                                 0);
                // The amount is used up here, so one recorded flow is not released again at the
                // next repaint.
                d.flow_amount = 0;
              }
            }
          }
          if (d.flow_kind == 1) {
            if (d.flow_amount > 25) d.flow_amount = 25;
            if (d.flow_amount > 1e-5 && d.flow_amount < 1) d.flow_amount = 1;
            if (d.flow_amount >= 1 && r.pose == 1) {
              for (int e = 1; e <= 2; ++e) {
                if ((e == 1 ? d.end1_name : d.end2_name) != r.name || d.flow_end != e) continue;
                const int ex = e == 1 ? d.x1 : d.x2, ey = e == 1 ? d.y1 : d.y2;
                bub->set_colour(0xffffff, d.flow_colour);
                // Turns the bench position into the vessel's own pixels by taking off its left
                // edge and undoing the zoom: at zoom 2, with W 100, r.x 300 and ex 260, the edge
                // is 200 and the result 30.
                bub->add_burst(tr(d.flow_amount), tr((ex - (r.x - W * 0.5 * z)) / z), 1,
                               tr((ey - (r.y - H * 0.5 * z)) / z));
                d.flow_amount = 0;
              }
            }
          }
        }
        // Moves the bubbles after all sources have been added, so new ones take part at once.
        bub->update(clock_ms());
      }
      if (!w.mouse_down || r.liquid_height > 1.0) bub->draw(*work.Canvas);
    }
  }
  // This type gets a faint coat of the whole glass picture before the masked blend.
  if (r.type == 108) blend_bmp(0, 0, *glass, work, 0.3);
  glass_blend_.blend(slot(w, BMP_RQ, k), slot(w, BMP_RQ_MASK, k), work,
                     (r.type == 201 || r.type == 202) && r.variant == 1000 ? 0.3 : 1.0);
  put_centred(w, &work, r.x, r.y, 0.5);
  frame_selected(w, k);
}

void BenchRenderer::draw_vessels(World& w) {
  std::vector<int> drawn;
  for (int k = 0; k < w.rq_count; ++k)
    if (is_vessel(w.rq[k].type) && admit(w, k)) drawn.push_back(k);
  // All vessels are drawn before the control boxes, so no vessel can cover a box.
  for (int k : drawn) draw_vessel(w, k);
  // The control boxes of the selected dropper, burette or separating funnel.
  if (w.run_state != RUN_RUNNING || w.sel_type <= 100 || w.sel_type >= 300) return;
  const int k = w.sel_index;
  // The list holds only valid indices of vessels drawn this time, so this test also guards the
  // access to w.rq[k] below.
  if (std::find(drawn.begin(), drawn.end(), k) == drawn.end()) return;
  const RONGQI& r = w.rq[k];
  if (r.type != 204 && r.type != 207 && r.type != 208 && r.type != 211) return;
  TCanvas& c = *canvas();
  const int W2 = work_width(w, k) / 2, H2 = work_height(w, k) / 2;
  const int left = r.x + W2 + 10, right = r.x + W2 + (lang::LanguageExt() == ".chs" ? 45 : 50);
  struct Box {
    int top;
    AnsiString text;
  };
  std::vector<Box> boxes;
  const AnsiString take = Translate(2, "吸取"), drip = Translate(3, "点滴"), open = Translate(4, "打开"),
                   close = Translate(5, "关闭");
  // Except for type 204, the opening box must stay first, because the fill test below goes by
  // position 0. Boxes are 20 pixels high and 23 apart, which leaves a gap of 3.
  if (r.type == 204) boxes = {{r.y - H2, take}, {r.y - H2 + 23, drip}};
  else if (r.type == 211) boxes = {{r.y - H2, open}, {r.y - H2 + 23, close}, {r.y - H2 + 46, drip}};
  else boxes = {{r.y + H2 - 70, open}, {r.y + H2 - 47, close}, {r.y + H2 - 24, drip}};
  c.Pen->Color = static_cast<TColor>(0xC83200);
  c.Pen->Width = 2;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A filled first box shows that the outlet is open; type 204 has no such state to show.
    const bool open_fill = i == 0 && r.type != 204 && r.outlet_closed == 0;
    c.Brush->Style = open_fill ? bsSolid : bsClear;
    c.Brush->Color = static_cast<TColor>(0xC8FFC8);
    c.Rectangle(left, boxes[i].top, right, boxes[i].top + 20);
  }
  c.Pen->Width = 1;
  // With a clear brush the text leaves the fill behind it visible; the solid style is put back at
  // the end for later drawing.
  c.Brush->Style = bsClear;
  c.Font->Name = s_.label2.name;
  c.Font->Height = s_.label2.height;
  c.Font->Color = static_cast<TColor>(s_.label2.colour);
  for (const Box& b : boxes) c.TextOut(r.x + W2 + 14, b.top + 3, b.text);
  c.Brush->Style = bsSolid;
}

}  // namespace reactsim
