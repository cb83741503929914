// Tools and small apparatus, the alkali metal and the Kipp generator.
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
#include "reactsim/render/blit.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/particles.h"
#include "reactsim/render/picture_names.h"
#include "reactsim/render/render_util.h"
#include "reactsim/render/text.h"

namespace reactsim {

using namespace render_detail;

namespace {

// The frame of a selected tool: the picture's rectangle, one pixel wider to
// the right.
void tool_frame(TCanvas& c, const RONGQI& r, int W, int H, double z, TColor colour) {
  frame(c, tr(r.x - W * z / 2), tr(r.y - H * z / 2), tr(r.x + W * z / 2 + 1), tr(r.y + H * z / 2), colour);
}

// The four corner handles of a selected wood block or picture object.
void resize_handles(TCanvas& c, const RONGQI& r, int W, int H, double z) {
  // The edges stay in double and are rounded only at each corner, so the handles sit on the zoomed
  // outline. Each handle is a 10-pixel square at every zoom, because its offsets are not
  // multiplied by z.
  const double XL = r.x - W * z / 2, XR = r.x + W * z / 2, YT = r.y - H * z / 2, YB = r.y + H * z / 2;
  c.Brush->Style = bsSolid;
  c.Brush->Color = kWhite;
  c.Pen->Color = static_cast<TColor>(0);
  c.Rectangle(tr(XL - 4), tr(YT - 4), tr(XL + 6), tr(YT + 6));
  c.Rectangle(tr(XL - 4), tr(YB - 6), tr(XL + 6), tr(YB + 4));
  c.Rectangle(tr(XR - 5), tr(YT - 4), tr(XR + 5), tr(YT + 6));
  c.Rectangle(tr(XR - 5), tr(YB - 6), tr(XR + 5), tr(YB + 4));
}

// Sizes the target first, so that every row has room for from.Width() pixels, then copies raw
// rows. Writing through Row() bypasses the canvas, hence the Changed() at the end.
void copy_picture(TBitmap& work, const TBitmap& from) {
  work.SetSize(from.Width(), from.Height());
  for (int y = 0; y < from.Height(); ++y) std::copy_n(from.Row(y), from.Width(), work.Row(y));
  work.Changed();
}

void clear_white(TBitmap& b) {
  b.Canvas->Pen->Color = kWhite;
  b.Canvas->Brush->Style = bsSolid;
  b.Canvas->Brush->Color = kWhite;
  b.Canvas->FillRect(TRect(0, 0, b.Width(), b.Height()));
}

}  // namespace

// Limits the work bitmap of a block or picture object, records the resulting size, and refills the
// bitmap from the grain or the stretched picture. The slot is dereferenced unchecked, so the
// caller must have made sure the bitmap exists, as draw_kind does. A 900 by 500 block ends up 800
// by 500.
void BenchRenderer::prepare_sized(World& w, int k) {
  RONGQI& r = w.rq[k];
  TBitmap& work = *slot(w, BMP_RQ_WORK, k);
  // A block is cut to the texture's size, a picture to 2000 a side, for good;
  // both keep their size in their record.
  const int most_w = r.type == 316 ? 800 : 2000, most_h = r.type == 316 ? 600 : 2000;
  const int W = std::min(work.Width(), most_w), H = std::min(work.Height(), most_h);
  if (W != work.Width() || H != work.Height()) work.SetSize(W, H);
  // For these types the mouth fields hold width and height instead of an opening. They are written
  // before the early returns below, so they are right even when there is nothing to copy.
  r.mouth_x1 = W;
  r.mouth_y1 = H;
  if (r.type == 316) {
    // The grain at its own scale, cut from the texture's top left whatever
    // the block's size.
    const std::shared_ptr<TBitmap> grain = wood_grain();
    if (!grain || grain->Empty()) return;
    // Copies only where block and texture overlap, which keeps both row accesses in bounds. With a
    // texture smaller than the block, the rest of the block keeps its earlier pixels.
    const int cw = std::min(W, grain->Width()), ch = std::min(H, grain->Height());
    for (int y = 0; y < ch; ++y) std::copy_n(grain->Row(y), cw, work.Row(y));
    work.Changed();
    return;
  }
  // While a corner is dragged the picture is stretched again from the file's
  // own pixels, not from its last stretched copy.
  const auto& shown = slot(w, BMP_RQ, k);
  const TBitmap* source = pic(w, BMP_RQ_EXTRA, k);
  if (!shown) return;
  // The factors are target size over source size, in float so that a reduction does not become
  // zero: a 600-pixel source shown 300 wide is stretched by 0.5. The result overwrites the picture
  // in the BMP_RQ slot, which is then copied below.
  if (w.sel_part != 0 && source && !source->Empty())
    stretch_bmp(*source, *shown, static_cast<float>(W) / static_cast<float>(source->Width()),
                static_cast<float>(H) / static_cast<float>(source->Height()));
  // The stretched picture need not match the work bitmap exactly, so again only the overlap is
  // copied.
  const int cw = std::min(W, shown->Width()), ch = std::min(H, shown->Height());
  for (int y = 0; y < ch; ++y) std::copy_n(shown->Row(y), cw, work.Row(y));
  work.Changed();
}

Colour BenchRenderer::get_ph_colour(int ph) {
  // The universal indicator card from pH 1 (red) to 14 (violet).
  static constexpr Colour kCard[14] = {0x665FC8, 0x465DEB, 0x5C87F0, 0x418CFA, 0x5FB7F2, 0x3CB7FA, 0x53B0B6,
                                       0x5B8F82, 0x73805C, 0x845D46, 0x8C5056, 0x8F475E, 0x80385C, 0x6A3248};
  // Values off the card take its nearest end: pH 0 gives the first colour and pH 20 the last. Red
  // is the low byte, so 0x665FC8 is red C8, green 5F, blue 66.
  return kCard[std::clamp(ph, 1, 14) - 1];
}

// Draws the admitted objects of one type in index order, so that later ones lie over earlier ones.
// The switch composes and puts the picture; flames, frame and handles then go straight onto the
// bench on top of it.
void BenchRenderer::draw_kind(World& w, int type) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type != type || !admit(w, k)) continue;
    TCanvas& bench = *canvas();
    // This is a reference to the slot itself, so a bitmap created below stays with the object for
    // later repaints.
    auto& work_p = slot(w, BMP_RQ_WORK, k);
    const auto& picture = slot(w, BMP_RQ, k);
    const bool has_picture = picture && !picture->Empty();
    switch (type) {
      case 291:
        if (r.variant == 1 && has_picture) {
          // The test card takes the colour of what touched it, a fifth a
          // repaint, until the drop is used up.
          if (!work_p) work_p = std::make_shared<TBitmap>();
          if (work_p->Width() != picture->Width() || work_p->Height() != picture->Height())
            copy_picture(*work_p, *picture);
          TDeposit* dep = w.deposit_tab[static_cast<std::size_t>(k)].get();
          // The deposit is drawn into the work copy, and a fifth of that result is blended back
          // into the card's own picture, so the stain lasts. Each pass takes 0.1 from r.pressure,
          // here the drop left: from 1.0 that makes ten repaints. The 0.01 limit absorbs the
          // rounding error of the repeated subtraction.
          if (w.run_state == RUN_RUNNING && r.pressure > 0.01) {
            if (dep) {
              dep->update();
              dep->draw(*work_p->Canvas, true);
            }
            blend_bmp(0, 0, *work_p, *picture, 0.2);
            r.pressure -= 0.1;
          }
          // Starts the shown copy afresh from the card, so the deposit just drawn at full strength
          // does not appear, only its blended share.
          copy_picture(*work_p, *picture);
          put_centred(w, work_p.get(), r.x, r.y, 0.5);
        } else {
          put_still(w, has_picture ? picture : work_p, r.x, r.y, 0.5);
        }
        break;
      case 319: {
        // The cloth's colour, paled by bleaching, fills its picture.
        if (!work_p || work_p->Empty()) break;
        // Red, green and blue sit in aux5, heat_level and auto_select, whatever those names
        // suggest. The masks keep one channel from spilling into the next: 200, 100 and 50 give
        // 0x3264C8.
        const TColor cloth =
            static_cast<TColor>((r.aux5 & 0xff) | (r.heat_level & 0xff) << 8 | (r.auto_select & 0xff) << 16);
        work_p->Canvas->Pen->Color = cloth;
        work_p->Canvas->Brush->Style = bsSolid;
        work_p->Canvas->Brush->Color = cloth;
        work_p->Canvas->FillRect(TRect(0, 0, work_p->Width(), work_p->Height()));
        put_centred(w, work_p.get(), r.x, r.y, 0.5);
        break;
      }
      case 286:
        // The spoon with what it holds, burning in its cup while lit.
        if (!has_picture) break;
        if (!work_p) work_p = std::make_shared<TBitmap>();
        // Copying the bare spoon at each repaint wipes the solids and flame of the previous one.
        copy_picture(*work_p, *picture);
        draw_rq_solids(w, *work_p, k, solid_texture());
        // The box is in the picture's own pixels, because the flame is painted into the work
        // bitmap and put on the bench together with the spoon.
        if (ignited(r) == 1 && r.holder_type != 0 && !zoomed_view(w))
          draw_flame(TRect(-3, 110, 18, 120), kWhite, static_cast<TColor>(0x6464FF), static_cast<TColor>(0x64FAFA),
                     kWhite, *work_p->Canvas, 0.5, 1, flicker_);
        put_centred(w, work_p.get(), r.x, r.y, 0.5);
        break;
      case 290: {
        if (!has_picture) break;
        if (!work_p) work_p = std::make_shared<TBitmap>();
        copy_picture(*work_p, *picture);
        draw_rq_solids(w, *work_p, k, solid_texture());
        // The solids are cut to the mask before the picture is blended over them; the other way
        // round, the mask would cut the picture's own outline too.
        if (const TBitmap* mask = pic(w, BMP_RQ_MASK, k)) clip_by_mask(*work_p, *mask);
        blend_rq_contents(0, 0, *picture, *work_p, 1.0);
        put_centred(w, work_p.get(), r.x, r.y, 0.5);
        break;
      }
      default:
        if ((type == 316 || type == 318) && work_p && !work_p->Empty()) prepare_sized(w, k);
        // A non-empty work bitmap, such as the one just sized, takes precedence over the plain
        // picture.
        put_still(w, work_p && !work_p->Empty() ? work_p : picture, r.x, r.y, 0.5, type == 316 || type == 318);
        break;
    }
    if (type == 314) {
      // A match burns at its head.
      const TRect box = zoomed_view(w) ? TRect(tr(r.x - 22 * z), tr(r.y - 18 * z), tr(r.x - 2 * z), r.y)
                                       : TRect(r.x - 22, r.y - 20, r.x - 2, r.y - 2);
      draw_flame(box, static_cast<TColor>(0x6464FF), static_cast<TColor>(0x64FAFA), static_cast<TColor>(0xFFC8C8),
                 kWhite, bench, 0.5, 1, flicker_);
    } else if (type == 312 && r.stopper == 1 && r.aux5 != 0) {
      // A platinum wire in a flame shows the flame-test colour.
      const TRect box = zoomed_view(w) ? TRect(tr(r.x - 45 * z), tr(r.y - 15 * z), tr(r.x + 5 * z), tr(r.y + 35 * z))
                                       : TRect(r.x - 45, r.y - 15, r.x + 5, r.y + 35);
      draw_flame(box, static_cast<TColor>(r.aux5), static_cast<TColor>(r.aux5), static_cast<TColor>(r.aux5), kWhite,
                 bench, 0.5, r.stopper2, flicker_);
    }
    // The frame is measured on the bitmap that was shown, the work copy before the picture, and on
    // the recorded size only when neither exists.
    const TBitmap* shown = pic(w, BMP_RQ_WORK, k) ? pic(w, BMP_RQ_WORK, k) : pic(w, BMP_RQ, k);
    const int W = shown ? shown->Width() : work_width(w, k), H = shown ? shown->Height() : work_height(w, k);
    const bool sel = (w.sel_type == type && w.sel_index == k) || r.multi_selected == 1;
    if (sel) {
      tool_frame(bench, r, W, H, z, kRed);
      if (type == 316 || type == 318) resize_handles(bench, r, W, H, z);
    } else if (type == 316) {
      // An unselected wood block still gets a brown outline; the other types get a frame only when
      // selected.
      tool_frame(bench, r, W, H, z, static_cast<TColor>(0x43587C));
    }
    // The next object and later drawing can then count on a solid brush.
    bench.Brush->Style = bsSolid;
  }
}

// Redraws each piece of metal from nothing on a small white bitmap, so it can shrink from one
// repaint to the next. The flame goes onto the bench first and the piece over it.
void BenchRenderer::draw_alkali(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type != 320 || !admit(w, k)) continue;
    auto& work_p = slot(w, BMP_RQ_WORK, k);
    if (!work_p || work_p->Empty()) work_p = std::make_shared<TBitmap>(12, 12);
    TBitmap& work = *work_p;
    work.SetTransparent(true);
    clear_white(work);
    // A disc of the metal's colour whose radius the reaction wears down.
    const int W = work.Width(), H = work.Height();
    // For this type free_volume holds the radius in pixels. A negative or non-finite value becomes
    // 0, and then no disc is drawn.
    const double rad = std::isfinite(r.free_volume) ? std::max(0.0, r.free_volume) : 0.0;
    if (r.yp_count > 0 && rad > 0) {
      const TColor metal = static_cast<TColor>(slot_yp(w, k, 0).colour & 0xffffff);
      work.Canvas->Pen->Color = metal;
      work.Canvas->Brush->Color = metal;
      // The disc is centred on the bitmap: on the 12 by 12 one, a radius of 4 fills the box from
      // (2, 2) to (10, 10). The brush is still solid from clear_white.
      work.Canvas->Ellipse(tr(W / 2 - rad), tr(H / 2 - rad), tr(W / 2 + rad), tr(H / 2 + rad));
    }
    TCanvas& c = *canvas();
    // Potassium burns lilac behind the piece while it reacts.
    if (r.yp_count > 0 && slot_yp(w, k, 0).yp_name == "K(固体)" && r.mol[0] > 1e-20 && ignited(r) >= 2 &&
        ignited(r) <= 22) {
      const TRect box = zoomed_view(w) ? TRect(tr(r.x - 10 * z), tr(r.y - 15 * z), tr(r.x + 10 * z), tr(r.y + z))
                                       : TRect(r.x - 10, r.y - 15, r.x + 10, r.y + 1);
      draw_flame(box, static_cast<TColor>(0xF57800), static_cast<TColor>(0xF57800), static_cast<TColor>(0xF57800),
                 kWhite, c, 0.5, 1, flicker_);
    }
    put_centred(w, &work, r.x, r.y, 0.5);
    if (selected(w, k)) tool_frame(c, r, W, H, z, kRed);
  }
}

// Builds each part of the generator from back to front in its work bitmap: liquid, gas, liquid
// edge, solids, bubbles, then the glass over them. Unlike draw_kind, it creates no missing bitmap
// but skips the part.
void BenchRenderer::draw_kipp(World& w) {
  const double z = zoom_of(w);
  const bool running = w.run_state != RUN_STOPPED;
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type < 287 || r.type > 289 || !admit(w, k)) continue;
    auto work_p = slot(w, BMP_RQ_WORK, k);
    const TBitmap* glass = pic(w, BMP_RQ, k);
    if (!work_p || !glass) continue;
    TBitmap& work = *work_p;
    // Contents, mask and glass share one set of pixel coordinates, so the work bitmap must have
    // the glass's size.
    if (work.Width() != glass->Width() || work.Height() != glass->Height())
      work.SetSize(glass->Width(), glass->Height());
    const int W = work.Width(), H = work.Height();
    work.SetTransparent(true);
    clear_white(work);
    // draw_rq_liquid reports the height through this field. Clearing it first keeps an old level
    // from surviving when no liquid is drawn, and the check after it keeps a non-finite height out
    // of the arithmetic below.
    r.liquid_height = 0;
    draw_rq_liquid(w, &work, k);
    if (!std::isfinite(r.liquid_height)) r.liquid_height = 0;
    draw_rq_gas(w, work, k);
    if (r.liquid_height > 1.0) draw_rq_liquid_edge(w, work, k);
    draw_rq_solids(w, work, k, solid_texture());
    TBuble* bub = w.buble_tab[static_cast<std::size_t>(k)].get();
    if (bub && running && r.type == 287) {
      // While the mouse button is held the bubbles are drawn where they stand, neither added to
      // nor moved.
      if (w.mouse_down) {
        if (r.liquid_height > 1.0) bub->draw(*work.Canvas);
      } else {
        // Rows count downwards, so this is five pixels above the surface: with H 300 and a liquid
        // height of 100 the level is 195.
        bub->set_level(tr(H - r.liquid_height - 5));
        // Small gas amounts add up over repaints until they make a whole bubble: a tick_gas of
        // 0.000002 adds 0.4, so the third repaint reaches 1.2 and releases. The cap of 10 limits a
        // burst, and the remainder is dropped on release.
        if (std::isfinite(r.tick_gas)) r.bubble_level = std::min(r.bubble_level + r.tick_gas * 200000, 10.0);
        if (r.bubble_level >= 1) {
          bub->add_bubbles(10, W, 0, 0, 0, 3, 1, tr(r.bubble_level), 37);
          r.bubble_level = 0;
        }
        bub->update(clock_ms());
        bub->draw(*work.Canvas);
      }
    }
    if (const TBitmap* mask = pic(w, BMP_RQ_MASK, k)) clip_by_mask(work, *mask);
    blend_rq_contents(0, 0, *glass, work, 1.0);
    put_centred(w, &work, r.x, r.y, 0.5);
    // The index alone would not do, since a selected tube (sel_type 1001) uses sel_index for its
    // own list; the type range restricts the match to apparatus.
    if ((w.sel_index == k && w.sel_type > 100 && w.sel_type < 400) || r.multi_selected == 1)
      frame(*canvas(), tr(r.x - (W / 2) * z - 2), tr(r.y - (H / 2) * z - 2), tr(r.x + (W / 2) * z + 2),
            tr(r.y + (H / 2) * z + 2), kRed);
  }
}

}  // namespace reactsim
