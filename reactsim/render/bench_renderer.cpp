/*
 * Prepares the bitmaps the bench is drawn from and paints the whole bench into the current target.
 * load_bench_pictures reads the weights and readies the textures, set_rq_bitmap fills the objects'
 * slots by kind, and redraw paints the background, the layers through draw_layer, the overlay and
 * the rubber band. While the mouse is down, the flags in s_ let admit split the objects into a
 * static and a moving pass. Scaled copies are kept in scratch_, which compares pixels, and still_,
 * which does not. Files that fail to load gather in missing_ until one message names them.
 */
#include "reactsim/render/bench_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "platform/vcl/fileutils.h"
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
#include "reactsim/render/user_picture.h"

namespace reactsim {

using namespace render_detail;

// ---- services -----------------------------------------------------------------

void BenchRenderer::find_heated_rq(World& w) { reactsim::find_heated_rq(w); }

// Gives a vessel a fresh bubble field and deposit of its work width and height, dropping what was
// there. Kinds 101 to 199, 287 and 291 in variant 1 have them; for others the slots stay as they
// are.
void BenchRenderer::set_rq_buble_and_deposit(World& w, int n) {
  if (n < 0 || n >= MAX_RQ) return;
  const RONGQI& r = w.rq[n];
  const bool has = (r.type > 100 && r.type < 200) || (r.type == 291 && r.variant == 1) || r.type == 287;
  if (!has) return;
  const int W = work_width(w, n), H = work_height(w, n);
  const TRect rect(0, 0, W, H);
  auto b = std::make_shared<TBuble>(rect, 0, 0, 0, 0xffffff);
  const AnsiString sound = w.program_folder + "/sound/bubble.wav";
  // The path is captured by value, so the callback does not depend on the world; SND_ASYNC returns
  // at once, so the sound does not hold up drawing.
  b->play = [sound] { sndPlaySound(sound.c_str(), SND_ASYNC); };
  w.buble_tab[static_cast<std::size_t>(n)] = b;
  w.deposit_tab[static_cast<std::size_t>(n)] = std::make_shared<TDeposit>(rect);
}

// The colour is set for the whole field before the burst is added; an object without a bubble
// field is passed over.
void BenchRenderer::add_burst(World& w, int n, int count, int x, int kind, int y, Colour colour) {
  if (n < 0 || n >= MAX_RQ) return;
  if (auto& b = w.buble_tab[static_cast<std::size_t>(n)]) {
    b->set_colour(colour, colour);
    b->add_burst(count, x, kind, y);
  }
}

void BenchRenderer::add_bubbles(World& w, int n, int x, int y, int count) {
  if (n < 0 || n >= MAX_RQ) return;
  if (auto& b = w.buble_tab[static_cast<std::size_t>(n)]) b->add_bubbles(0, 0, 1, y, x, 3, 1, count, 0);
}

void BenchRenderer::deposit_set_colour(World& w, int n, Colour c) {
  if (n < 0 || n >= MAX_RQ) return;
  if (auto& d = w.deposit_tab[static_cast<std::size_t>(n)]) d->set_colour(c, w.run_state != RUN_STOPPED);
}

void BenchRenderer::deposit_clear_bitmaps(World& w, int n) {
  if (n < 0 || n >= MAX_RQ) return;
  if (auto& d = w.deposit_tab[static_cast<std::size_t>(n)]) { d->clear_bitmaps(); }
}

void BenchRenderer::deposit_reset(World& w, int n) {
  if (n < 0 || n >= MAX_RQ) return;
  if (auto& d = w.deposit_tab[static_cast<std::size_t>(n)]) d->reset();
}

void BenchRenderer::deposit_add_grains(World& w, int n, Colour colour, double weight, int y, int x) {
  if (n < 0 || n >= MAX_RQ) return;
  // Passes a list of one: the addresses are those of this call's own parameters and end with it.
  if (auto& d = w.deposit_tab[static_cast<std::size_t>(n)]) d->add_grains(&colour, &weight, y, x, 1);
}

// ---- pictures -----------------------------------------------------------------

std::shared_ptr<TBitmap> BenchRenderer::read_picture(const AnsiString& path) {
  auto b = std::make_shared<TBitmap>();
  try {
    // A damaged file that throws here is treated like an absent one: it goes on the missing list
    // and the result is null, which callers must expect.
    b->LoadFromFile(path);
  } catch (const std::exception&) {
    // Each missing file is named once, however many objects want it.
    if (std::find(missing_.begin(), missing_.end(), path.str()) == missing_.end()) missing_.push_back(path.str());
    return nullptr;
  }
  return b;
}

// Has to run before a texture is first drawn, since read_texture needs texture_folder_ from here.
// Running it again drops both textures and lets them be read afresh.
void BenchRenderer::load_bench_pictures(World& w) {
  missing_.clear();
  // The two large textures are read when first drawn; a missing one is
  // named now, with the others.
  texture_folder_ = w.program_folder + "/res/";
  solid_texture_.reset();
  wood_grain_.reset();
  solid_read_ = grain_read_ = false;
  // Marks a file already reported as absent, so that read_texture does not report it again.
  solid_named_ = !FileExists(texture_folder_ + "guti.bmp");
  grain_named_ = !FileExists(texture_folder_ + "muwen.bmp");
  if (solid_named_) missing_.push_back((texture_folder_ + "guti.bmp").str());
  if (grain_named_) missing_.push_back((texture_folder_ + "muwen.bmp").str());
  static constexpr int kGrams[5] = {5, 10, 20, 50, 100};
  const AnsiString b = w.program_folder + "/res/balance/";
  for (int i = 0; i < 5; ++i) {
    // The index ties weight and slots together: weight 20 has i = 2, file b_weight_20.bmp, and
    // slots 12 (in the box) and 17. A picture that failed to load leaves null in both places.
    weight_in_box_[static_cast<std::size_t>(i)] = read_picture(b + "b_weight_box_" + IntToStr(kGrams[i]) + ".bmp");
    weight_[static_cast<std::size_t>(i)] = read_picture(b + "b_weight_" + IntToStr(kGrams[i]) + ".bmp");
    // The bench's slots 10..14 and 15..19 hold them too: hit testing and the
    // balance's relations read the weights' sizes there.
    w.bitmap[static_cast<std::size_t>(10 + i)] = weight_in_box_[static_cast<std::size_t>(i)];
    w.bitmap[static_cast<std::size_t>(15 + i)] = weight_[static_cast<std::size_t>(i)];
  }
  if (!missing_.empty() && on_missing) {
    AnsiString text = "缺少图片：";
    for (const std::string& f : missing_) text = text + "\n" + AnsiString(f.c_str());
    on_missing(text);
  }
}

std::shared_ptr<TBitmap> BenchRenderer::read_texture(const char* name, bool& read, bool named) {
  // Without a folder this returns before setting read, so a draw ahead of load_bench_pictures does
  // not use up the one attempt. Otherwise read is set before loading, so a bad file is tried once
  // and not at each repaint.
  if (read || texture_folder_.IsEmpty()) return nullptr;
  read = true;
  // Read apart from the reading in progress, if any: its message is not
  // this one.
  std::vector<std::string> missing = std::move(missing_);
  // A moved-from vector has no specified contents, so it is emptied explicitly.
  missing_.clear();
  std::shared_ptr<TBitmap> b = read_picture(texture_folder_ + name);
  missing_ = std::move(missing);
  // A file there at start-up that cannot be decoded is named now, once; one
  // that was missing was named then. The block or the solids keep their
  // plain colour.
  if (!b && !named && on_unreadable_texture) on_unreadable_texture(AnsiString("缺少图片：\n") + texture_folder_ + name);
  return b;
}

std::shared_ptr<TBitmap> BenchRenderer::wood_grain() {
  // The guard is needed: read_texture returns null once read is set, and storing that would lose
  // the picture.
  if (!grain_read_) wood_grain_ = read_texture("muwen.bmp", grain_read_, grain_named_);
  return wood_grain_;
}

TBitmap* BenchRenderer::solid_texture() {
  if (!solid_read_) solid_texture_ = read_texture("guti.bmp", solid_read_, solid_named_);
  return solid_texture_.get();
}

// Builds each object's pictures from its kind, variant, pose and stored size, and names missing
// files in one message at the end. Kinds 316 and 318 are handled before the slots are reset, which
// is why a user picture whose file is gone keeps its old bitmaps.
void BenchRenderer::set_rq_bitmap(World& w) {
  missing_.clear();
  const AnsiString folder = w.picture_folder, res = w.program_folder + "/res/";
  for (int n = 0; n < w.rq_count; ++n) {
    RONGQI& r = w.rq[n];
    if (r.type == 316) {
      // The block's stored size cut from the texture's top left.
      const int W = std::clamp(r.mouth_x1 > 0 ? r.mouth_x1 : 35, 1, 800);
      const int H = std::clamp(r.mouth_y1 > 0 ? r.mouth_y1 : 30, 1, 600);
      auto block = std::make_shared<TBitmap>(W, H);
      if (const std::shared_ptr<TBitmap> grain = wood_grain(); grain && !grain->Empty()) {
        // A block larger than the grain is not tiled; pixels past the texture's edge become 0,
        // which is black.
        for (int y = 0; y < H; ++y)
          for (int x = 0; x < W; ++x)
            block->Row(y)[x] = y < grain->Height() && x < grain->Width() ? grain->Row(y)[x] : 0;
        block->Changed();
      } else {
        // TColor keeps red in the low byte, so this is red 160, green 110, blue 60: a plain brown.
        block->Canvas->Brush->Color = static_cast<TColor>(0x3c6ea0);
        block->Canvas->FillRect(TRect(0, 0, W, H));
      }
      slot(w, BMP_RQ_WORK, n) = block;
      continue;
    }
    if (r.type == 318) {
      // The user's picture (a bitmap or a JPEG image by the path's last
      // letter), stretched to the size it was given. A file gone since the
      // experiment was saved leaves the object as it is; one that was never
      // saved names its file.
      bool unreadable = false;
      auto file = read_user_picture(user_picture_path(w, r.picture_file), &unreadable);
      if (!file) {
        if (unreadable && w.file_name.IsEmpty() &&
            std::find(missing_.begin(), missing_.end(), r.picture_file.str()) == missing_.end())
          missing_.push_back(r.picture_file.str());
        continue;  // the object keeps what it has
      }
      // mouth_x1 and mouth_y1 hold the shown size for this kind; without one the file's own size
      // is used. Shown 400 wide, a file 200 wide is stretched by 2.0.
      const int W = std::clamp(r.mouth_x1 > 0 ? r.mouth_x1 : file->Width(), 1, 2000);
      const int H = std::clamp(r.mouth_y1 > 0 ? r.mouth_y1 : file->Height(), 1, 2000);
      auto shown = std::make_shared<TBitmap>();
      stretch_bmp(*file, *shown, static_cast<float>(W) / file->Width(), static_cast<float>(H) / file->Height());
      auto work = std::make_shared<TBitmap>();
      work->Assign(shown.get());
      // The picture as read goes to the extra slot, and the stretched one is held twice, so
      // drawing on the work copy leaves the other intact.
      slot(w, BMP_RQ_EXTRA, n) = file;
      slot(w, BMP_RQ, n) = shown;
      slot(w, BMP_RQ_WORK, n) = work;
      continue;
    }
    // Cleared first so that a slot the present kind or pose does not fill cannot keep an old
    // picture.
    for (int base : {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA}) slot(w, base, n).reset();
    auto in = [&](const char* stem) { return folder + "/" + stem + ".bmp"; };
    auto load = [&](int base, const AnsiString& file, bool transparent) {
      auto b = read_picture(file);
      // A failed read leaves an empty bitmap in the slot rather than null; put_centred and
      // put_still skip both.
      if (!b) b = std::make_shared<TBitmap>();
      if (transparent) {
        b->SetTransparent(true);
        b->SetTransparentColor(kWhite);
      }
      slot(w, base, n) = b;
      return b;
    };
    const RqPictureNames names = rq_picture_names(r.type, r.variant, r.pose, r.stopper, r.ring_mode);
    if (!names.picture.IsEmpty()) {
      const AnsiString dir = names.tool_folder ? res : folder + "/";
      auto p = load(BMP_RQ, dir + names.picture + ".bmp", false);
      load(BMP_RQ_MASK, dir + names.mask + ".bmp", false);
      auto work = std::make_shared<TBitmap>();
      work->Assign(p.get());
      slot(w, BMP_RQ_WORK, n) = work;
      continue;
    }
    if (is_vessel(r.type) || (r.type >= 287 && r.type <= 290)) {
      // A listed kind in a pose without a picture: empty pictures.
      for (int base : {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK}) slot(w, base, n) = std::make_shared<TBitmap>();
      continue;
    }
    // Puts the picture in BMP_RQ and a separate copy in BMP_RQ_WORK; only the copy can get white
    // as its transparent colour.
    auto both = [&](const AnsiString& file, bool transparent) {
      auto p = load(BMP_RQ, file, false);
      auto work = std::make_shared<TBitmap>();
      work->Assign(p.get());
      if (transparent) {
        work->SetTransparent(true);
        work->SetTransparentColor(kWhite);
      }
      slot(w, BMP_RQ_WORK, n) = work;
    };
    switch (r.type) {
      case 286: both(res + "rshch.bmp", true); break;
      case 291: both(res + (r.variant == 1 ? "ph_jc_h.bmp" : "ph_sz.bmp"), true); break;
      // For this kind the slots do not hold a picture, its mask and its copy but four separate
      // pictures, one set for variant 1 and one for the rest.
      case 301: {
        const AnsiString d = r.variant == 1 ? "1" : "0";
        load(BMP_RQ_WORK, folder + "/tiejt" + d + ".bmp", false);
        load(BMP_RQ_MASK, folder + "/tiej" + d + ".bmp", false);
        load(BMP_RQ, folder + "/tieq" + d + ".bmp", false);
        load(BMP_RQ_EXTRA, in(r.variant == 1 ? "shimm1" : "shimm"), false);
        break;
      }
      case 302:
        load(BMP_RQ_WORK, in("jjd"), false);
        load(BMP_RQ_MASK, in("jjd"), false);
        load(BMP_RQ, in("jjd_g"), false);
        break;
      case 303: both(in("wendj"), false); break;
      case 305: {
        const AnsiString b = res + "balance/";
        load(BMP_RQ_WORK, b + "b_base.bmp", true);
        load(BMP_RQ, b + "b_horizontal.bmp", true);
        load(BMP_RQ_MASK, b + "b_tray.bmp", true);
        load(BMP_RQ_EXTRA, b + "b_vernier.bmp", true);
        break;
      }
      case 306: load(BMP_RQ_WORK, res + "balance/b_weight_box.bmp", false); break;
      case 311: both(res + (r.variant == 1 ? "bolb.bmp" : "bolb_x.bmp"), true); break;
      case 312: both(res + "bos.bmp", false); break;
      case 314: both(res + "hcb.bmp", true); break;
      case 315:
        load(BMP_RQ_WORK, in("jjpd"), false);
        load(BMP_RQ_MASK, in("jjpd"), false);
        load(BMP_RQ, in("jjpd"), false);
        break;
      case 317: both(res + "blp.bmp", true); break;
      case 319: load(BMP_RQ_WORK, res + "ysbt.bmp", true); break;
      case 320: {
        auto b = std::make_shared<TBitmap>(12, 12);
        b->SetTransparent(true);
        b->SetTransparentColor(kWhite);
        slot(w, BMP_RQ_WORK, n) = b;
        break;
      }
      default: break;
    }
  }
  // Stops at the first free entry, and after ten graphs at the latest; each gets a new 240 by 240
  // picture with its grid drawn in.
  for (int j = 0; j < MAX_FUN_GRAPHS && j <= 9 && w.fun_graph_tab[static_cast<std::size_t>(j)].in_use; ++j) {
    slot(w, 0, j) = std::make_shared<TBitmap>(240, 240);
    draw_fun_graph_grid(w, j);
  }
  if (!missing_.empty() && on_missing) {
    AnsiString text = "缺少器件图片：";
    for (const std::string& f : missing_) text = text + "\n" + AnsiString(f.c_str());
    on_missing(text);
  }
}

// ---- the repaint --------------------------------------------------------------

bool BenchRenderer::admit(const World& w, int k) const {
  // With the mouse up everything is drawn. During a drag the static pass takes the unmarked
  // objects and the other pass the marked ones; an index outside 0 to 99 counts as unmarked.
  if (!w.mouse_down) return true;
  const bool mark = k >= 0 && k < 100 && s_.drag_flags[static_cast<std::size_t>(k)];
  return (s_.drag_static_pass && !mark) || (!s_.drag_static_pass && mark);
}

// Returns the picture at the current zoom: the source itself in plain view, otherwise a copy owned
// by scratch_ that lasts until that cache is cleared. A null or empty source gives null.
const TBitmap* BenchRenderer::zoomed(const World& w, const TBitmap* src) {
  if (!src || src->Empty()) return nullptr;
  if (!zoomed_view(w)) return src;
  const float z = static_cast<float>(zoom_of(w));
  // Scratch pictures of sources gone since are let go when they pile up.
  if (scratch_.size() > 4 * MAX_RQ) scratch_.clear();
  // A picture that came out as last time (a vessel at rest) keeps its
  // scaled copy: comparing its pixels costs less than scaling them. Of a
  // running vessel only some rows change from one repaint to the next (the
  // bubbles, the settling grains): only the scaled rows over them are
  // worked out again.
  Scratch& out = scratch_[src];
  const int sw = src->Width(), sh = src->Height();
  // A new entry, another zoom or another size needs a full scaling. A nonzero result from zoom_bmp
  // hands the work to zoom_bmp_unlimited.
  if (out.zoom != z || out.source.Width() != sw || out.source.Height() != sh) {
    out.zoom = z;
    out.source.SetSize(sw, sh);
    for (int y = 0; y < sh; ++y) std::copy_n(src->Row(y), sw, out.source.Row(y));
    if (zoom_bmp(*src, out.zoomed, z) != 0) zoom_bmp_unlimited(*src, out.zoomed, z);
    return &out.zoomed;
  }
  out.changed.assign(static_cast<std::size_t>(sh), 0);
  bool any = false;
  for (int y = 0; y < sh; ++y) {
    const std::uint32_t* now = src->Row(y);
    std::uint32_t* kept = out.source.Row(y);
    // The top byte is left out of the comparison: 0xff102030 and 0x00102030 count as the same
    // pixel. As contents are compared, a new bitmap at a freed one's address does not get the old
    // one's copy.
    if (std::equal(now, now + sw, kept, [](std::uint32_t a, std::uint32_t b) { return ((a ^ b) & 0x00ffffff) == 0; }))
      continue;
    std::copy_n(now, sw, kept);
    out.changed[static_cast<std::size_t>(y)] = 1;
    any = true;
  }
  if (any) rezoom_rows(*src, out.zoomed, z, out.changed);
  return &out.zoomed;
}

void BenchRenderer::put_centred(const World& w, const TBitmap* p, int x, int y, double weight) {
  if (!p || p->Empty() || !s_.target) return;
  if (zoomed_view(w)) {
    // A picture that would land wholly off the bench is not scaled at all;
    // its kept copy is brought up to date when it comes back into view.
    const float f = static_cast<float>(zoom_of(w));
    const int zw = static_cast<int>(static_cast<float>(p->Width()) * f);
    const int zh = static_cast<int>(static_cast<float>(p->Height()) * f);
    const int left = tr(x - zw / 2.0 + 0.5), top = tr(y - zh / 2.0 + 0.5);
    if (left >= s_.target->Width() || top >= s_.target->Height() || left + zw <= 0 || top + zh <= 0) return;
  }
  const TBitmap* z = zoomed(w, p);
  if (!z || !s_.target) return;
  // Plain view halves in whole pixels: a picture 101 wide at x = 200 starts at 150.
  const int left = zoomed_view(w) ? tr(x - z->Width() / 2.0 + 0.5) : x - z->Width() / 2;
  const int top = zoomed_view(w) ? tr(y - z->Height() / 2.0 + 0.5) : y - z->Height() / 2;
  put_on_bench(*s_.target, *z, left, top, weight);
}

// For pictures that do not change: the scaled copy is rebuilt for a new source, size, zoom or
// mode, but pixels are not compared as in zoomed. Pixels edited in place would go on showing as
// they were while the view is zoomed.
void BenchRenderer::put_still(const World& w, const std::shared_ptr<TBitmap>& p, int x, int y, double weight,
                              bool stretched) {
  if (!p || p->Empty()) return;
  if (!zoomed_view(w)) {
    put_centred(w, p.get(), x, y, weight);
    return;
  }
  if (still_.size() > 8 * MAX_RQ) still_.clear();
  Still& s = still_[p.get()];
  const double z = zoom_of(w);
  if (s.source != p || s.width != p->Width() || s.height != p->Height() || s.zoom != z || s.stretched != stretched) {
    // Holding the source keeps it alive, so its address, the key of still_, cannot pass to another
    // bitmap.
    s.source = p;
    s.width = p->Width(), s.height = p->Height(), s.zoom = z, s.stretched = stretched;
    if (stretched) {
      // Pixel for pixel, as a plain stretching copy makes it (a block's
      // grain, the user's picture), of any size.
      s.zoomed.SetPixelFormat(pf32bit);
      s.zoomed.SetSize(std::max(0, tr(p->Width() * z)), std::max(0, tr(p->Height() * z)));
      s.zoomed.Canvas->Brush->Style = bsSolid;
      s.zoomed.Canvas->Brush->Color = kWhite;
      s.zoomed.Canvas->FillRect(TRect(0, 0, s.zoomed.Width(), s.zoomed.Height()));
      s.zoomed.Canvas->StretchDraw(TRect(0, 0, s.zoomed.Width(), s.zoomed.Height()), p.get());
    } else if (zoom_bmp(*p, s.zoomed, static_cast<float>(z)) != 0) {
      zoom_bmp_unlimited(*p, s.zoomed, static_cast<float>(z));
    }
  }
  if (!s_.target) return;
  put_on_bench(*s_.target, s.zoomed, tr(x - s.zoomed.Width() / 2.0 + 0.5), tr(y - s.zoomed.Height() / 2.0 + 0.5),
               weight);
}

// The margin of 2 pixels is added after scaling: a work width of 101 at zoom 2 gives 101 / 2 = 50,
// times 2, plus 2, so 102 left of the centre.
void BenchRenderer::frame_selected(const World& w, int k) {
  if (!selected(w, k)) return;
  const RONGQI& r = w.rq[k];
  const double z = zoom_of(w);
  const int hw = work_width(w, k) / 2, hh = work_height(w, k) / 2;
  frame(*canvas(), tr(r.x - hw * z - 2), tr(r.y - hh * z - 2), tr(r.x + hw * z + 2), tr(r.y + hh * z + 2), kRed);
}

// The order of the cases has no effect; redraw goes by the enum's values. Stands have a back and a
// front layer, so that others can be drawn between them.
void BenchRenderer::draw_layer(World& w, DrawLayer layer) {
  if (!canvas()) return;
  switch (layer) {
    case DrawLayer::draw_picobj: draw_kind(w, 318); break;
    case DrawLayer::draw_fun_graph: draw_curves(w); break;
    case DrawLayer::draw_muk: draw_kind(w, 316); break;
    case DrawLayer::draw_jiujd: draw_lamps(w); break;
    case DrawLayer::draw_tiejt1: draw_stands_back(w); break;
    case DrawLayer::draw_dg: draw_tubes(w); break;
    case DrawLayer::draw_wendj: draw_thermometers(w); break;
    case DrawLayer::draw_bolb: draw_kind(w, 311); break;
    case DrawLayer::draw_bos: draw_kind(w, 312); break;
    case DrawLayer::draw_ph: draw_kind(w, 291); break;
    case DrawLayer::draw_hcb: draw_kind(w, 314); break;
    case DrawLayer::draw_blp: draw_kind(w, 317); break;
    case DrawLayer::draw_ysbt: draw_kind(w, 319); break;
    case DrawLayer::draw_rshch: draw_kind(w, 286); break;
    case DrawLayer::draw_alkali_metal: draw_alkali(w); break;
    case DrawLayer::draw_kipp_generator: draw_kipp(w); break;
    case DrawLayer::draw_filter_paper: draw_kind(w, 290); break;
    case DrawLayer::draw_flows: draw_flows(w); break;
    case DrawLayer::draw_rq: draw_vessels(w); break;
    case DrawLayer::draw_rq_zhu_shi_s: draw_captions(w); break;
    case DrawLayer::draw_tiejt2: draw_stands_front(w); break;
    case DrawLayer::draw_balance: draw_balances(w); break;
    case DrawLayer::draw_mybutton: draw_buttons(w); break;
    case DrawLayer::draw_zhu_shi_s: draw_notes(w); break;
  }
}

void BenchRenderer::redraw(World& w) {
  TCanvas* c = canvas();
  if (!c) return;
  // A clip left from earlier drawing would confine what the canvas draws in this repaint.
  c->ClearClipRect();
  c->Pen->Color = static_cast<TColor>(s_.bench_colour);
  c->Brush->Color = static_cast<TColor>(s_.bench_colour);
  c->Brush->Style = bsSolid;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  // The bench colour over the whole picture (its rows not yet written take
  // it without being written).
  TBitmap& t = *s_.target;
  if (t.Width() > 0 && t.Height() > 0) {
    t.FillWhole(ColorToPixel(ColorToRGB(static_cast<TColor>(s_.bench_colour))));
    t.Changed();
  }
  // Runs before the layers, so that they draw from this repaint's result.
  reactsim::find_heated_rq(w);
  // The cast relies on the layers being numbered from 0 without gaps; a later layer covers an
  // earlier one.
  for (int i = 0; i < DRAW_LAYER_COUNT; ++i) draw_layer(w, static_cast<DrawLayer>(i));
  if (board_overlay) board_overlay(*c);
  // Two opposite corners as x, y, x, y; with no width or no height nothing is drawn. The band
  // comes last, above the overlay, and puts pen and brush back to solid.
  const auto& b = s_.rubber_band;
  if (b[0] != b[2] && b[1] != b[3]) {
    c->Pen->Color = static_cast<TColor>(200);
    c->Pen->Style = psDot;
    c->Brush->Style = bsClear;
    c->Rectangle(b[0], b[1], b[2], b[3]);
    c->Pen->Style = psSolid;
    c->Brush->Style = bsSolid;
  }
}

}  // namespace reactsim
