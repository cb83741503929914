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
#include "reactsim/render/text.h"

namespace reactsim {

namespace {

constexpr TColor kWhite = static_cast<TColor>(0xffffff);
constexpr TColor kRed = static_cast<TColor>(0x0000ff);
constexpr TColor kGlass = static_cast<TColor>(0x6e6e6e);

std::shared_ptr<TBitmap>& slot(World& w, int base, int n) { return w.bitmap[static_cast<std::size_t>(base + n)]; }
const TBitmap* pic(const World& w, int base, int n) {
  const auto& b = w.bitmap[static_cast<std::size_t>(base + n)];
  return b && !b->Empty() ? b.get() : nullptr;
}

bool zoomed_view(const World& w) { return std::fabs(w.zoom - 1.0) >= 0.01; }
double zoom_of(const World& w) { return w.zoom > 0 && std::isfinite(w.zoom) ? w.zoom : 1.0; }
int tr(double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6, 1e6)) : 0; }

bool is_vessel(int type) { return type > 100 && type < 280; }
bool selected(const World& w, int k) {
  const RONGQI& r = w.rq[k];
  return (w.sel_index == k && w.sel_type == r.type) || r.multi_selected == 1;
}

void frame(TCanvas& c, int l, int t, int r, int b, TColor colour) {
  c.Brush->Style = bsClear;
  c.Pen->Color = colour;
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Rectangle(l, t, r, b);
  c.Brush->Style = bsSolid;
}

// OR of the mask into the work picture: outside the inside turns white.
void clip_by_mask(TBitmap& work, const TBitmap& mask) {
  const int h = std::min(work.Height(), mask.Height()), wd = std::min(work.Width(), mask.Width());
  for (int y = 0; y < h; ++y) {
    std::uint32_t* d = work.Row(y);
    const std::uint32_t* m = mask.Row(y);
    for (int x = 0; x < wd; ++x) d[x] |= m[x] & 0x00ffffff;
  }
}

}  // namespace

// ---- services -----------------------------------------------------------------

void BenchRenderer::find_heated_rq(World& w) { reactsim::find_heated_rq(w); }

void BenchRenderer::set_rq_buble_and_deposit(World& w, int n) {
  if (n < 0 || n >= MAX_RQ) return;
  const RONGQI& r = w.rq[n];
  const bool has = (r.type > 100 && r.type < 200) || (r.type == 291 && r.variant == 1) || r.type == 287;
  if (!has) return;
  const int W = work_width(w, n), H = work_height(w, n);
  const TRect rect(0, 0, W, H);
  auto b = std::make_shared<TBuble>(rect, 0, 0, 0, 0xffffff);
  const AnsiString sound = w.program_folder + "/sound/bubble.wav";
  b->play = [sound] { sndPlaySound(sound.c_str(), SND_ASYNC); };
  w.buble_tab[static_cast<std::size_t>(n)] = b;
  w.deposit_tab[static_cast<std::size_t>(n)] = std::make_shared<TDeposit>(rect);
}

Colour BenchRenderer::get_ph_colour(int ph) {
  // The colours of the universal indicator card, from red (acid) to violet.
  static constexpr Colour kCard[15] = {0x0000c8, 0x0014e6, 0x0032f0, 0x0064ff, 0x0096ff, 0x00c8ff, 0x00e6e6, 0x32c878,
                                       0x50b432, 0x78a000, 0x968c00, 0xb46400, 0xb43c28, 0xa02850, 0x8c1e64};
  return kCard[std::clamp(ph, 0, 14)];
}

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
  if (auto& d = w.deposit_tab[static_cast<std::size_t>(n)]) {
    d->discard_grains();
    d->fade(0);
  }
}

void BenchRenderer::deposit_reset(World& w, int n) {
  if (n < 0 || n >= MAX_RQ) return;
  if (auto& d = w.deposit_tab[static_cast<std::size_t>(n)]) d->reset();
}

void BenchRenderer::deposit_add_grains(World& w, int n, Colour colour, double weight, int y, int x) {
  if (n < 0 || n >= MAX_RQ) return;
  if (auto& d = w.deposit_tab[static_cast<std::size_t>(n)]) d->add_grains(&colour, &weight, y, x, 1);
}

// ---- pictures -----------------------------------------------------------------

std::shared_ptr<TBitmap> BenchRenderer::read_picture(const AnsiString& path) {
  auto b = std::make_shared<TBitmap>();
  try {
    b->LoadFromFile(path);
  } catch (const std::exception&) {
    missing_.push_back(path.str());
    return nullptr;
  }
  return b;
}

void BenchRenderer::load_bench_pictures(World& w) {
  missing_.clear();
  solid_texture_ = read_picture(w.program_folder + "/res/guti.bmp");
  static constexpr int kGrams[5] = {5, 10, 20, 50, 100};
  const AnsiString b = w.program_folder + "/res/balance/";
  for (int i = 0; i < 5; ++i) {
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

void BenchRenderer::set_rq_bitmap(World& w) {
  missing_.clear();
  const AnsiString folder = w.picture_folder, res = w.program_folder + "/res/";
  for (int n = 0; n < w.rq_count; ++n) {
    RONGQI& r = w.rq[n];
    // A wood block's picture is its texture cut to its size when it is made;
    // a picture object's is the user's file: both keep what they have.
    if (r.type == 316 || r.type == 318) continue;
    for (int base : {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA}) slot(w, base, n).reset();
    auto in = [&](const char* stem) { return folder + "/" + stem + ".bmp"; };
    auto load = [&](int base, const AnsiString& file, bool transparent) {
      auto b = read_picture(file);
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

// ---- curves -------------------------------------------------------------------

void BenchRenderer::draw_fun_graph_grid(World& w, int k) {
  if (k < 0 || k >= MAX_FUN_GRAPHS) return;
  auto& b = slot(w, 0, k);
  if (!b) b = std::make_shared<TBitmap>(240, 240);
  const FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
  TCanvas& c = *b->Canvas;
  c.Brush->Style = bsSolid;
  c.Brush->Color = static_cast<TColor>(g.back_colour);
  c.FillRect(TRect(0, 0, b->Width(), b->Height()));
  const TColor back = static_cast<TColor>(g.back_colour), grid = static_cast<TColor>(g.grid_colour);
  auto mix = [&](int sh) { return static_cast<int>((((grid >> sh) & 0xff) + 3 * ((back >> sh) & 0xff)) / 4) << sh; };
  c.Pen->Color = static_cast<TColor>(mix(0) | mix(8) | mix(16));
  const int ox = tr(g.x_origin), oy = tr(g.y_origin);
  const int w0 = b->Width(), h0 = b->Height();
  for (int x = ((ox % 30) + 30) % 30; x < w0; x += 30) c.MoveTo(x, 0), c.LineTo(x, h0);
  for (int y = ((oy % 30) + 30) % 30; y < h0; y += 30) c.MoveTo(0, y), c.LineTo(w0, y);
  // The axes through the origin in the curve's own colour.
  c.Pen->Color = grid;
  c.MoveTo(ox, 0), c.LineTo(ox, h0);
  c.MoveTo(0, h0 - oy), c.LineTo(w0, h0 - oy);
}

namespace {

// The value of variable `name` as a number; 0 for "数值0", an unknown name
// or a value that is no number.
double value_of(const World& w, const AnsiString& name) {
  const int k = find_variable(w.bl_tab, name);
  if (k < 0) return 0;
  double v = 0;
  if (!TryStrToFloat(w.bl_tab.items[static_cast<std::size_t>(k)].value, v) || !std::isfinite(v)) return 0;
  return v;
}

}  // namespace

void BenchRenderer::reset_fun_graph(World& w) {
  for (int k = 0; k < MAX_FUN_GRAPHS && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    draw_fun_graph_grid(w, k);
    for (int s = 0; s < 5; ++s) {
      if (find_variable(w.bl_tab, g.x_bl[s]) < 0) g.x_bl[s] = "数值0";
      if (find_variable(w.bl_tab, g.y_bl[s]) < 0) g.y_bl[s] = "数值0";
      g.last_x[s] = g.cur_x[s] = value_of(w, g.x_bl[s]);
      g.last_y[s] = g.cur_y[s] = value_of(w, g.y_bl[s]);
    }
  }
}

void BenchRenderer::pack_fun_graph(World& w) {
  // Every gap is closed: the curves in use end up in slots 0, 1, ... in order.
  int to = 0;
  for (int k = 0; k < MAX_FUN_GRAPHS; ++k) {
    if (!w.fun_graph_tab[static_cast<std::size_t>(k)].in_use) {
      slot(w, 0, k).reset();
      continue;
    }
    if (k != to) {
      w.fun_graph_tab[static_cast<std::size_t>(to)] = w.fun_graph_tab[static_cast<std::size_t>(k)];
      slot(w, 0, to) = std::move(slot(w, 0, k));
      w.fun_graph_tab[static_cast<std::size_t>(k)] = FUN_GRAPH{};
    }
    ++to;
  }
}

void BenchRenderer::sample_fun_graph(World& w) {
  for (int k = 0; k < MAX_FUN_GRAPHS && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    auto& b = slot(w, 0, k);
    if (!b) {
      b = std::make_shared<TBitmap>(240, 240);
      draw_fun_graph_grid(w, k);
    }
    TCanvas& c = *b->Canvas;
    const int h = b->Height();
    for (int s = 0; s < 5; ++s) {
      if (g.x_bl[s].IsEmpty() || g.y_bl[s].IsEmpty() || (g.x_bl[s] == "数值0" && g.y_bl[s] == "数值0")) continue;
      g.last_x[s] = g.cur_x[s], g.last_y[s] = g.cur_y[s];
      g.cur_x[s] = value_of(w, g.x_bl[s]);
      g.cur_y[s] = value_of(w, g.y_bl[s]);
      auto px = [&](double v) { return tr(g.x_origin + v * g.x_scale); };
      auto py = [&](double v) { return tr(h - (g.y_origin + v * g.y_scale)); };
      c.Pen->Color = static_cast<TColor>(g.series_colour[static_cast<std::size_t>(s)]);
      c.MoveTo(px(g.last_x[s]), py(g.last_y[s]));
      c.LineTo(px(g.cur_x[s]), py(g.cur_y[s]));
    }
  }
}

// ---- tubes --------------------------------------------------------------------

AnsiString BenchRenderer::set_can_draw_dg(World& w, int n, int end) {
  AnsiString result = "空";
  for (int guard = 0; guard <= MAX_DG && n >= 0 && n < w.dg_count; ++guard) {
    DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
    s_.dg_drag_flags[static_cast<std::size_t>(n)] = 1;
    d.dg_state[2] = 1;
    const int type = end == 1 ? d.end1_type : d.end2_type;
    const AnsiString name = end == 1 ? d.end1_name : d.end2_name;
    if (type != 1001 && type != 1002) return type == 0 ? AnsiString("空") : name;
    int next = -1;
    for (int j = 0; j < w.dg_count; ++j)
      if (w.dg[static_cast<std::size_t>(j)].name == name) next = j;
    if (next < 0) return "空";  // a join naming no tube
    if (w.dg[static_cast<std::size_t>(next)].dg_state[2] == 1) return "导管封闭";
    // Go on from the far end of the joined tube.
    end = type == 1001 ? 2 : 1;
    n = next;
  }
  return result;
}

// ---- balance ------------------------------------------------------------------

void BenchRenderer::place_on_balance(World& w, int i) {
  if (i < 0 || i >= w.rq_count || w.rq[i].type != 305) return;
  RONGQI& b = w.rq[i];
  const double z = zoom_of(w);
  const TBitmap* pan = pic(w, BMP_RQ_MASK, i);
  const int hp = pan ? pan->Height() : 0;
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& o = w.rq[k];
    if (o.holder_name != b.name || (o.holder_type != 3051 && o.holder_type != 3052)) continue;
    const int pan_y = o.holder_type == 3051 ? b.mouth2_y1 : b.mouth2_y2;
    o.y = tr(pan_y - (work_height(w, k) / 2.0 + hp / 2.0 - 8) * z);
  }
  // The weights on the pans, of the weight box in the slot before; none
  // when that slot holds no weight box.
  if (i == 0 || w.rq[i - 1].type != 306) return;
  RONGQI& box = w.rq[i - 1];
  int* ys[6] = {&box.mouth_y1, &box.mouth_y2, &box.mouth2_y1, &box.mouth2_y2, &box.aux2, &box.aux4};
  static constexpr int kPicture[6] = {0, 1, 2, 2, 3, 4};
  for (int n = 0; n < 6; ++n) {
    const int place = box.state[static_cast<std::size_t>(n)];
    if (place != 3051 && place != 3052) continue;
    const auto& p = weight_[static_cast<std::size_t>(kPicture[n])];
    const int h = p ? p->Height() : 0;
    *ys[n] = tr((place == 3051 ? b.mouth2_y1 : b.mouth2_y2) - (h / 2.0 + hp / 2.0 - 8) * z);
  }
}

// ---- the repaint --------------------------------------------------------------

bool BenchRenderer::admit(const World& w, int k) const {
  if (!w.mouse_down) return true;
  const bool mark = k >= 0 && k < 100 && s_.drag_flags[static_cast<std::size_t>(k)];
  return (s_.drag_static_pass && !mark) || (!s_.drag_static_pass && mark);
}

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
  const int left = zoomed_view(w) ? tr(x - z->Width() / 2.0 + 0.5) : x - z->Width() / 2;
  const int top = zoomed_view(w) ? tr(y - z->Height() / 2.0 + 0.5) : y - z->Height() / 2;
  put_on_bench(*s_.target, *z, left, top, weight);
}

void BenchRenderer::put_still(const World& w, const std::shared_ptr<TBitmap>& p, int x, int y, double weight) {
  if (!p || p->Empty()) return;
  if (!zoomed_view(w)) {
    put_centred(w, p.get(), x, y, weight);
    return;
  }
  if (still_.size() > 8 * MAX_RQ) still_.clear();
  Still& s = still_[p.get()];
  const double z = zoom_of(w);
  if (s.source != p || s.width != p->Width() || s.height != p->Height() || s.zoom != z) {
    s.source = p;
    s.width = p->Width(), s.height = p->Height(), s.zoom = z;
    if (zoom_bmp(*p, s.zoomed, static_cast<float>(z)) != 0) zoom_bmp_unlimited(*p, s.zoomed, static_cast<float>(z));
  }
  if (!s_.target) return;
  put_on_bench(*s_.target, s.zoomed, tr(x - s.zoomed.Width() / 2.0 + 0.5), tr(y - s.zoomed.Height() / 2.0 + 0.5),
               weight);
}

void BenchRenderer::frame_selected(const World& w, int k) {
  if (!selected(w, k)) return;
  const RONGQI& r = w.rq[k];
  const double z = zoom_of(w);
  const int hw = work_width(w, k) / 2, hh = work_height(w, k) / 2;
  frame(*canvas(), tr(r.x - hw * z - 2), tr(r.y - hh * z - 2), tr(r.x + hw * z + 2), tr(r.y + hh * z + 2), kRed);
}

void BenchRenderer::draw_kind(World& w, int type) {
  for (int k = 0; k < w.rq_count; ++k) {
    const RONGQI& r = w.rq[k];
    if (r.type != type || !admit(w, k)) continue;
    const auto& p = pic(w, BMP_RQ_WORK, k) ? w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + k)]
                                           : w.bitmap[static_cast<std::size_t>(BMP_RQ + k)];
    const bool glass = type == 311 || type == 317;
    put_still(w, p, r.x, r.y, glass ? 0.5 : 1.0);
    if (type == 314 || (type == 312 && r.stopper == 1 && r.aux5 != 0)) {
      // A match burns at its head; a platinum wire in a flame shows the
      // flame-test colour.
      const double z = zoom_of(w);
      TCanvas& c = *canvas();
      if (type == 314)
        draw_flame(TRect(tr(r.x - 22 * z), tr(r.y - 20 * z), tr(r.x - 2 * z), tr(r.y - 2 * z)),
                   static_cast<TColor>(0x6464FF), static_cast<TColor>(0x64FAFA), static_cast<TColor>(0xFFC8C8), kWhite,
                   c, 0.5, 1, flicker_);
      else
        draw_flame(TRect(tr(r.x - 45 * z), tr(r.y - 15 * z), tr(r.x + 5 * z), tr(r.y + 35 * z)),
                   static_cast<TColor>(r.aux5), static_cast<TColor>(r.aux5), static_cast<TColor>(r.aux5), kWhite, c,
                   0.5, 1, flicker_);
    }
    frame_selected(w, k);
  }
}

void BenchRenderer::draw_lamps(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if ((r.type != 302 && r.type != 315) || !admit(w, k)) continue;
    put_still(w, slot(w, BMP_RQ_WORK, k), r.x, r.y, 1.0);
    const int h = std::clamp(flame_height(r), 0, 400);
    TCanvas& c = *canvas();
    if (r.stopper == 1) {
      // The cap sits over the wick.
      if (r.type == 302) {
        const TBitmap* cap = pic(w, BMP_RQ, k);
        const int hh = work_height(w, k) / 2;
        if (cap) put_still(w, slot(w, BMP_RQ, k), r.x, tr(r.y - (hh - cap->Height() / 2.0 + 4) * z), 1.0);
      }
    } else if (r.type == 302) {
      draw_flame(TRect(tr(r.x - 16 * z), tr(r.y - (12 + h) * z), tr(r.x + 20 * z), tr(r.y - 17 * z)),
                 static_cast<TColor>(0x6464FF), static_cast<TColor>(0x64FAFA), static_cast<TColor>(0xFFC8C8), kWhite, c,
                 0.5, flame_shape(r), flicker_);
    } else {
      draw_flame(TRect(tr(r.x - 13 * z), tr(r.y - (45 + h) * z), tr(r.x + 2 * z), tr(r.y - 45 * z)),
                 static_cast<TColor>(0xFFD1A3), static_cast<TColor>(0xFFC88E), static_cast<TColor>(0xF5BE7D), kWhite, c,
                 0.5, flame_shape(r), flicker_);
    }
    frame_selected(w, k);
  }
}

void BenchRenderer::draw_stands_back(World& w) {
  for (int k = 0; k < w.rq_count; ++k) {
    const RONGQI& r = w.rq[k];
    if (r.type != 301 || !admit(w, k)) continue;
    put_still(w, slot(w, BMP_RQ_WORK, k), r.x, r.y, 1.0);
  }
}

void BenchRenderer::draw_stands_front(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type != 301 || !admit(w, k)) continue;
    const int W = work_width(w, k), H = work_height(w, k);
    auto put_at = [&](const TBitmap* p, double dx, double height) {
      const TBitmap* zp = zoomed(w, p);
      if (!zp) return;
      put_on_bench(*s_.target, *zp, tr(r.x - (W / 2 - dx) * z), tr(r.y + (H / 2 - height) * z), 1.0);
    };
    const int clamp_dx = r.variant == 1 ? 17 : 1, ring_dx = r.variant == 1 ? 4 : 1, gauze_dx = r.variant == 1 ? 6 : 25;
    if (r.outlet_closed == 1) put_at(pic(w, BMP_RQ_MASK, k), clamp_dx, r.aux2);
    if (r.ring_mode == 1 || r.ring_mode == 2) put_at(pic(w, BMP_RQ, k), ring_dx, r.aux4);
    if (r.ring_mode == 2) put_at(pic(w, BMP_RQ_EXTRA, k), gauze_dx, r.aux4 - 4);
    frame_selected(w, k);
  }
}

namespace {

// One straight piece of tube: two walls half apart either side of the centre
// line, joined across both ends; filled with the liquid that runs in it.
void draw_dg_line(TCanvas& c, int half, int x1, int y1, int x2, int y2, TColor wall, TColor liquid, bool flowing) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len < 0.5) return;
  const double nx = -dy / len * half, ny = dx / len * half;
  if (flowing) {
    c.Pen->Color = liquid;
    c.Pen->Width = std::max(1, 2 * half - 1);
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    c.Pen->Width = 1;
  }
  c.Pen->Color = wall;
  c.MoveTo(tr(x1 + nx), tr(y1 + ny));
  c.LineTo(tr(x2 + nx), tr(y2 + ny));
  c.MoveTo(tr(x1 - nx), tr(y1 - ny));
  c.LineTo(tr(x2 - nx), tr(y2 - ny));
}

}  // namespace

void BenchRenderer::draw_tubes(World& w) {
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  const int half = std::max(2, tr(3 * z));
  for (int n = 0; n < w.dg_count; ++n) {
    DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
    if (w.mouse_down) {
      const bool mark = n < 100 && s_.dg_drag_flags[static_cast<std::size_t>(n)];
      if (!((s_.dg_static_pass && !mark) || (!s_.dg_static_pass && mark))) continue;
    }
    const bool sel = (w.sel_type == 1001 && w.sel_index == n) || d.multi_selected == 1;
    const TColor wall = sel ? kRed : kGlass;
    const bool flowing = d.flow_kind == 1 && w.run_state != RUN_STOPPED;
    const TColor liquid = static_cast<TColor>(d.flow_colour & 0xffffff);
    std::array<TPoint, 3> p{TPoint{d.x1, d.y1}, TPoint{d.x2, d.y2}, TPoint{d.x2, d.y2}};
    int count = 2;
    if (d.shape == 1) p = {TPoint{d.x1, d.y1}, TPoint{d.x1, d.y2}, TPoint{d.x2, d.y2}}, count = 3;
    else if (d.shape == 2) p = {TPoint{d.x1, d.y1}, TPoint{d.x2, d.y1}, TPoint{d.x2, d.y2}}, count = 3;
    for (int i = 0; i + 1 < count; ++i)
      draw_dg_line(c, half, p[static_cast<std::size_t>(i)].x, p[static_cast<std::size_t>(i)].y,
                   p[static_cast<std::size_t>(i + 1)].x, p[static_cast<std::size_t>(i + 1)].y, wall, liquid, flowing);
    // A gas burning at the outlet.
    if (d.flow_kind == 3 && d.flow_colour == 1 && w.run_state != RUN_STOPPED) {
      const TPoint e = d.flow_end == 1 ? TPoint{d.x1, d.y1} : TPoint{d.x2, d.y2};
      draw_flame(TRect(tr(e.x - 3 * z), tr(e.y - 20 * z), tr(e.x + 3 * z), e.y), static_cast<TColor>(0xFFD1A3),
                 static_cast<TColor>(0xFFC88E), static_cast<TColor>(0xF5BE7D), kWhite, c, 0.5, 1, flicker_);
    }
  }
}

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
    if (BT - 4 * z < BV && BT - 8 * z > SV) {
      reading = V.temperature;
    } else if (V.liquid_height > 0 && BT - 4 * z > top && BT - 8 * z < SV) {
      // The distance from the surface up to 6 pixels above the bulb's end, in
      // picture pixels, so that a zoomed bench reads as an unzoomed one.
      const int d = tr((V.y - T.y) / z + HV / 2 - V.liquid_height - HT / 2 + 6);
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
    const float t = std::min(static_cast<float>(r.temperature), 100.0f);
    TCanvas& c = *canvas();
    c.Pen->Color = kRed;
    if (zoomed_view(w)) {
      c.Pen->Width = tr(z + 0.5);
      c.MoveTo(r.x, tr((HT / 2 - 8) * z + r.y + 0.5));
      c.LineTo(r.x, tr((HT / 2 - 15 - t) * z + r.y + 0.5));
      c.Pen->Width = 1;
    } else {
      c.MoveTo(r.x, r.y + HT / 2 - 8);
      c.LineTo(r.x, tr(r.y + HT / 2 - 15 - t));
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", static_cast<double>(t));
    c.Brush->Style = bsSolid;
    c.Brush->Color = static_cast<TColor>(13171450);
    c.SetBkMode(OPAQUE);
    c.Font->Name = s_.label1.name;
    c.Font->Height = s_.label1.height;
    c.Font->Color = static_cast<TColor>(s_.label1.colour);
    if (zoomed_view(w)) c.Font->SetSize(std::max(1, tr(c.Font->Size() * z)));
    c.TextOut(tr(r.x + 10 * z), tr(r.y - HT * 0.5 * z + 1), text);
    c.Brush->Style = bsClear;
    if ((w.sel_type == 303 && w.sel_index == k) || r.multi_selected == 1)
      frame(c, tr(r.x - WT * 0.5 * z), tr(r.y - HT * 0.5 * z), tr(r.x + WT * 0.5 * z + 1), tr(r.y + HT * 0.5 * z),
            kRed);
  }
}

void BenchRenderer::draw_vessel(World& w, int k) {
  RONGQI& r = w.rq[k];
  auto work_p = slot(w, BMP_RQ_WORK, k);
  const TBitmap* glass = pic(w, BMP_RQ, k);
  const TBitmap* mask = pic(w, BMP_RQ_MASK, k);
  if (!work_p || !glass) {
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
      if (w.mouse_down) {
        work.Canvas->Draw(0, top, &dep->settled());
      } else {
        dep->set_colour(r.liquid_colour, running);
        dep->set_rect(TRect(0, top, W, H), running);
        dep->reset();
        const int lh = tr(r.liquid_height);
        for (int i = 0; i < r.yp_count; ++i) {
          if (slot_yp(w, k, i).state != ST_SOLID || !std::isfinite(r.deposit_amount2[i])) continue;
          const float weight = static_cast<float>(r.deposit_amount2[i] * 20000);
          if (weight > 1) {
            const Colour col = slot_yp(w, k, i).colour;
            const double wd = weight;
            dep->add_grains(&col, &wd, random(std::max(1, lh / 3)) + lh / 3, W / 3 + random(W / 2), 1);
            r.deposit_amount2[i] = 0;
          }
        }
        double t = 0, v = 0;
        for (int i = 0; i < r.yp_count; ++i) {
          if (r.deposit_amount2[i] < 0) t -= r.deposit_amount2[i];
          if (std::isfinite(r.deposit_amount[i])) v += r.deposit_amount[i];
        }
        if (t * 20000 > 0.01 && t + v > 0) {
          const double f = 1 - std::fabs(t / (t + v));
          dep->fade(f);
          for (int i = 0; i < r.yp_count; ++i)
            if (r.deposit_amount2[i] < 0) r.deposit_amount2[i] = 0;
          if (static_cast<int>(f * 100) < 2) {
            dep->fade(0);
            dep->discard_grains();
          }
        }
        dep->update();
        dep->draw(*work.Canvas, running);
      }
    }
    if (r.liquid_height > 1.0) draw_rq_liquid_edge(w, work, k);
    draw_rq_solids(w, work, k, solid_texture_.get());
    TBuble* bub = w.buble_tab[static_cast<std::size_t>(k)].get();
    if (bub && running && r.type >= 101 && r.type <= 199) {
      if (!w.mouse_down) {
        bub->set_level(tr(H - r.liquid_height - 5));
        if (std::isfinite(r.tick_gas)) r.bubble_level = std::min(r.bubble_level + r.tick_gas * 200000, 10.0);
        if (r.bubble_level >= 1) {
          bub->add_bubbles(10, W, 0, 0, 0, 3, 1, tr(r.bubble_level), 5);
          r.bubble_level = 0;
        }
        for (int n = 0; n < w.dg_count; ++n) {
          DAOGUAN& d = w.dg[static_cast<std::size_t>(n)];
          if (d.flow_kind == 0) {
            bub->set_colour(0xffffff, 0);
            const bool flagged = r.pose == 1 && (r.type == 101 || r.type == 102 || r.type == 104 || r.type == 107);
            for (int e = 1; e <= 2; ++e) {
              if ((e == 1 ? d.end1_name : d.end2_name) != r.name || d.flow_end != e) continue;
              if (d.flow_amount > 10) d.flow_amount = 10;
              if (d.flow_amount > 1e-5 && d.flow_amount < 1) d.flow_amount = 1;
              if (d.flow_amount >= 1) {
                const int ex = e == 1 ? d.x1 : d.x2, ey = e == 1 ? d.y1 : d.y2;
                bub->add_bubbles(0, 0, flagged ? 1 : 0, ey - (r.y - H / 2), ex - (r.x - W / 2), 3, 1, tr(d.flow_amount),
                                 0);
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
                bub->add_burst(tr(d.flow_amount), tr((ex - (r.x - W * 0.5 * z)) / z), 1,
                               tr((ey - (r.y - H * 0.5 * z)) / z));
                d.flow_amount = 0;
              }
            }
          }
        }
        bub->update(clock_ms());
      }
      if (!w.mouse_down || r.liquid_height > 1.0) bub->draw(*work.Canvas);
    }
  }
  if (r.type == 108) blend_bmp(0, 0, *glass, work, 0.3);
  if (mask) clip_by_mask(work, *mask);
  blend_rq_contents(0, 0, *glass, work, (r.type == 201 || r.type == 202) && r.variant == 1000 ? 0.3 : 1.0);
  put_centred(w, &work, r.x, r.y, 0.5);
  frame_selected(w, k);
}

void BenchRenderer::draw_vessels(World& w) {
  std::vector<int> drawn;
  for (int k = 0; k < w.rq_count; ++k)
    if (is_vessel(w.rq[k].type) && admit(w, k)) drawn.push_back(k);
  for (int k : drawn) draw_vessel(w, k);
  // The control boxes of the selected dropper, burette or separating funnel.
  if (w.run_state != RUN_RUNNING || w.sel_type <= 100 || w.sel_type >= 300) return;
  const int k = w.sel_index;
  if (std::find(drawn.begin(), drawn.end(), k) == drawn.end()) return;
  const RONGQI& r = w.rq[k];
  if (r.type != 204 && r.type != 207 && r.type != 208 && r.type != 211) return;
  TCanvas& c = *canvas();
  const int W2 = work_width(w, k) / 2, H2 = work_height(w, k) / 2;
  const int left = r.x + W2 + 10, right = r.x + W2 + 45;
  struct Box {
    int top;
    const char* text;
  };
  std::vector<Box> boxes;
  if (r.type == 204) boxes = {{r.y - H2, "吸取"}, {r.y - H2 + 23, "点滴"}};
  else if (r.type == 211) boxes = {{r.y - H2, "打开"}, {r.y - H2 + 23, "关闭"}, {r.y - H2 + 46, "点滴"}};
  else boxes = {{r.y + H2 - 70, "打开"}, {r.y + H2 - 47, "关闭"}, {r.y + H2 - 24, "点滴"}};
  c.Pen->Color = static_cast<TColor>(0xC83200);
  c.Pen->Width = 2;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const bool open_fill = i == 0 && r.type != 204 && r.outlet_closed == 0;
    c.Brush->Style = open_fill ? bsSolid : bsClear;
    c.Brush->Color = static_cast<TColor>(0xC8FFC8);
    c.Rectangle(left, boxes[i].top, right, boxes[i].top + 20);
  }
  c.Pen->Width = 1;
  c.Brush->Style = bsClear;
  c.Font->Name = s_.label2.name;
  c.Font->Height = s_.label2.height;
  c.Font->Color = static_cast<TColor>(s_.label2.colour);
  for (const Box& b : boxes) c.TextOut(r.x + W2 + 14, b.top + 3, b.text);
  c.Brush->Style = bsSolid;
}

void BenchRenderer::draw_flows(World& w) {
  if (w.run_state != RUN_RUNNING || w.mouse_down) return;
  // A vessel tilted for pouring runs from its mouth straight down while it
  // holds liquid: to the liquid surface of the vessel under it, or to the
  // bench's edge.
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    const RONGQI& r = w.rq[k];
    if (!is_vessel(r.type) || r.pose != 2 || r.stopper != 0 || !(r.liquid_volume > 1e-6)) continue;
    if (r.type == 290) continue;
    const int W = work_width(w, k), H = work_height(w, k);
    const int sx = tr(r.x + W / 2.0 * z), sy = tr(r.y - H / 2.0 * z + 4 * z);
    int ey = s_.target->Height();
    for (int j = 0; j < w.rq_count; ++j) {
      const RONGQI& o = w.rq[j];
      if (j == k || !is_vessel(o.type) || o.pose != 0) continue;
      const double hw = work_width(w, j) / 2.0 * z, hh = work_height(w, j) / 2.0 * z;
      if (sx > o.x - hw && sx < o.x + hw && o.y + hh > sy) ey = std::min(ey, tr(o.y + hh - o.liquid_height * z));
    }
    const TColor col = static_cast<TColor>(get_rq_liquid_colour(w, k, 1));
    c.Pen->Color = col;
    c.Pen->Width = std::max(1, tr(3 * z));
    c.MoveTo(sx, sy);
    c.LineTo(sx, ey);
    c.Pen->Width = 1;
  }
}

void BenchRenderer::draw_captions(World& w) {
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  c.Brush->Style = bsClear;
  c.SetBkMode(TRANSPARENT);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (!admit(w, k)) continue;
    ZHU_SHI_S& cap = r.caption;
    c.Font->Charset = cap.charset;
    c.Font->Color = static_cast<TColor>(cap.colour);
    c.Font->Height = cap.font_height;
    c.Font->SetSize(std::max(1, tr(cap.font_size * z)));
    c.Font->Style = (cap.style & 1) ? TFontStyles() << fsBold : TFontStyles();
    if (!cap.font_name.IsEmpty()) c.Font->Name = cap.font_name;
    const int x0 = tr(cap.x * z + r.x);
    int widest = 0;
    for (std::size_t j = 0; j < cap.lines.size(); ++j) {
      const int y = tr(std::fabs(cap.font_height * 1.1 * static_cast<double>(j)) * z + z * cap.y + r.y);
      const int end =
          typeset_formula_line(c, x0, y, str_bl_to_str(w.bl_tab, cap.lines[j]), cap.font_size, z, c.Font->Name);
      widest = std::max(widest, end - x0);
    }
    cap.width = widest;
    if (w.sel_type == r.type && w.sel_index == k && w.sel_part == 1)
      frame(c, tr(r.x + cap.x * z), tr(r.y + cap.y * z), tr(r.x + cap.x * z + cap.width),
            tr(r.y + cap.y * z + z * cap.height), kRed);
  }
  c.Brush->Style = bsSolid;
}

void BenchRenderer::draw_balances(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type == 306) {
      // A weight box with its balance in the next slot moves with it.
      const bool next_mark = k + 1 < w.rq_count && k + 1 < 100 && s_.drag_flags[static_cast<std::size_t>(k + 1)];
      const bool mark = k < 100 && s_.drag_flags[static_cast<std::size_t>(k)];
      if (w.mouse_down &&
          !((s_.drag_static_pass && !mark && !next_mark) || (!s_.drag_static_pass && (mark || next_mark))))
        continue;
      put_still(w, slot(w, BMP_RQ_WORK, k), r.x, r.y, 1.0);
      const int* pos[6][2] = {{&r.mouth_x1, &r.mouth_y1},   {&r.mouth_x2, &r.mouth_y2}, {&r.mouth2_x1, &r.mouth2_y1},
                              {&r.mouth2_x2, &r.mouth2_y2}, {&r.aux1, &r.aux2},         {&r.aux3, &r.aux4}};
      static constexpr int kPicture[6] = {0, 1, 2, 2, 3, 4};  // the two 20 g weights share theirs
      for (int n = 5; n >= 0; --n) {
        const bool held = w.sel_index == k && w.sel_part == n + 1 && w.mouse_down;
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
    const double th = std::isfinite(r.angle) ? std::clamp(r.angle, -5.0, 5.0) : 0.0;
    const double rad = th * M_PI / 180, c = std::cos(rad), sn = std::sin(rad), t = std::tan(rad);
    const double rider = r.outlet_closed;
    r.mouth_x1 = tr(r.x + (18 * c - 7) * z), r.mouth_y1 = tr(r.y + (18 * sn + 22) * z);
    r.mouth2_x1 = tr(r.x - 99 * z), r.mouth2_y1 = tr(r.y + (22 - 92 * t) * z);
    r.mouth2_x2 = tr(r.x + 85 * z), r.mouth2_y2 = tr(r.y + (22 + 92 * t) * z);
    r.aux1 = tr(r.x + ((rider - 51) * c - 7 - 13 * sn) * z), r.aux2 = tr(r.y + ((rider - 51) * sn + 13 * c + 22) * z);
    place_on_balance(w, k);
    if (const TBitmap* base = pic(w, BMP_RQ_WORK, k)) {
      layer_.Assign(base);
      layer_.Canvas->Pen->Color = static_cast<TColor>(1315990);
      layer_.Canvas->Pen->Width = 1;
      layer_.Canvas->MoveTo(141, 116);
      layer_.Canvas->LineTo(tr(141 + 110 * sn), tr(116 - 110 * c));
      put_centred(w, &layer_, r.x, r.y, 1.0);
    }
    if (const TBitmap* beam = pic(w, BMP_RQ, k)) {
      TBitmap turned;
      rotate_bmp(*beam, turned, -th);
      put_centred(w, &turned, r.mouth_x1, r.mouth_y1, 1.0);
    }
    if (const TBitmap* pan = pic(w, BMP_RQ_MASK, k)) {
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

void BenchRenderer::draw_buttons(World& w) {
  TCanvas& c = *canvas();
  for (int k = 0; k < 100 && w.button_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    const BUTTON& b = w.button_tab[static_cast<std::size_t>(k)];
    if (w.mouse_down && w.sel_type == 2000) {
      const bool is_sel = w.sel_index == k;
      if (s_.button_static_pass ? is_sel : !is_sel) continue;
    }
    const int L = b.x - b.width / 2, R = b.x + b.width / 2, T = b.y - b.height / 2, B = b.y + b.height / 2;
    const bool hovered =
        L < s_.mouse_x && s_.mouse_x < R && T < s_.mouse_y && s_.mouse_y < B && w.run_state == RUN_RUNNING;
    const bool pressed = hovered && w.mouse_down;
    if (b.button_style == 1) {
      const TColor face = static_cast<TColor>(hovered ? b.hover_colour : b.face_colour);
      c.Pen->Color = static_cast<TColor>(b.frame_colour);
      c.Brush->Style = bsSolid;
      c.Brush->Color = face;
      c.Rectangle(L, T, R, B);
      auto per = [&](auto f) {
        int v[3];
        for (int i = 0; i < 3; ++i) v[i] = std::clamp(static_cast<int>(f((face >> (8 * i)) & 0xff)), 0, 255);
        return static_cast<TColor>(v[0] | v[1] << 8 | v[2] << 16);
      };
      const TColor light1 = per([](int v) { return (v + 1275) / 6; }),
                   light2 = per([](int v) { return (v + 127) * 2 / 3; });
      const TColor dark2 = per([](int v) { return v / 1.3; }), dark1 = per([](int v) { return v * 0.4; });
      auto line3 = [&](TColor col, int x1, int y1, int x2, int y2, int x3, int y3) {
        c.Pen->Color = col;
        c.MoveTo(x1, y1), c.LineTo(x2, y2), c.LineTo(x3, y3);
      };
      line3(pressed ? dark1 : light1, L, B - 1, L, T, R, T);
      line3(pressed ? dark2 : light2, L + 1, B - 1, L + 1, T + 1, R, T + 1);
      line3(pressed ? light2 : dark2, L + 2, B - 2, R - 2, B - 2, R - 2, T + 2);
      line3(pressed ? light1 : dark1, L + 1, B - 1, R - 1, B - 1, R - 1, T + 1);
    }
    c.Font->Charset = b.charset;
    c.Font->Color = static_cast<TColor>(b.colour);
    c.Font->Height = b.font_height;
    c.Font->Style = (b.style & 1) ? TFontStyles() << fsBold : TFontStyles();
    if (!b.font_name.IsEmpty()) c.Font->Name = b.font_name;
    c.Brush->Style = bsClear;
    const int d = pressed ? 1 : 0;
    c.TextRect(TRect(L, T, R, B), b.x - b.button_width / 2 + d, b.y - b.button_height / 2 + d, b.caption);
    if (w.sel_type == 2000 && w.sel_index == k && w.run_state == RUN_STOPPED) {
      frame(c, L, T, R, B, kRed);
      const double hw = b.width * 0.5, hh = b.height * 0.5;
      c.Brush->Color = kWhite;
      c.Pen->Color = static_cast<TColor>(0);
      c.Rectangle(tr(b.x - hw - 4), tr(b.y - hh - 4), tr(b.x - hw + 6), tr(b.y - hh + 6));
      c.Rectangle(tr(b.x - hw - 4), tr(b.y + hh - 6), tr(b.x - hw + 6), tr(b.y + hh + 4));
      c.Rectangle(tr(b.x + hw - 5), tr(b.y - hh - 4), tr(b.x + hw + 5), tr(b.y - hh + 6));
      c.Rectangle(tr(b.x + hw - 5), tr(b.y + hh - 6), tr(b.x + hw + 5), tr(b.y + hh + 4));
    }
    c.Brush->Style = bsSolid;
  }
}

void BenchRenderer::draw_notes(World& w) {
  TCanvas& c = *canvas();
  const double z = zoom_of(w);
  c.Brush->Style = bsClear;
  c.SetBkMode(TRANSPARENT);
  for (int k = 0; k < 100 && w.zhu_shi_s_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    ZHU_SHI_S& n = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
    if (w.mouse_down && !((s_.zhu_shi_s_static_pass && !n.layer) || (!s_.zhu_shi_s_static_pass && n.layer))) continue;
    c.Font->Charset = n.charset;
    c.Font->Color = static_cast<TColor>(n.colour);
    c.Font->Height = n.font_height;
    c.Font->SetSize(std::max(1, tr(n.font_size * z)));
    c.Font->Style = (n.style & 1) ? TFontStyles() << fsBold : TFontStyles();
    if (!n.font_name.IsEmpty()) c.Font->Name = n.font_name;
    int widest = 0;
    for (std::size_t i = 0; i < n.lines.size(); ++i) {
      const int y = tr(std::fabs(n.font_height * 1.1 * static_cast<double>(i)) * z + n.y);
      const int end =
          typeset_formula_line(c, n.x, y, str_bl_to_str(w.bl_tab, n.lines[i]), n.font_size, z, c.Font->Name);
      widest = std::max(widest, end - n.x);
    }
    n.width = widest;
    if (n.multi_selected == 1 || (w.sel_type == 1000 && w.sel_index == k))
      frame(c, n.x, n.y, n.x + n.width, tr(n.y + n.height * z), kRed);
    c.Brush->Style = bsClear;
  }
  c.Brush->Style = bsSolid;
}

void BenchRenderer::draw_curves(World& w) {
  for (int k = 0; k < MAX_FUN_GRAPHS && w.fun_graph_tab[static_cast<std::size_t>(k)].in_use; ++k) {
    const FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    if (w.mouse_down && !((s_.fun_graph_static_pass && !g.layer) || (!s_.fun_graph_static_pass && g.layer))) continue;
    const TBitmap* p = pic(w, 0, k);
    if (!p) continue;
    TCanvas& c = *canvas();
    c.Draw(g.x, g.y, p);
    const bool sel = (w.sel_type == 3000 && w.sel_index == k) || g.multi_selected == 1;
    frame(c, g.x - 1, g.y - 1, g.x + p->Width() + 1, g.y + p->Height() + 1, sel ? kRed : static_cast<TColor>(0x808080));
  }
}

void BenchRenderer::draw_alkali(World& w) {
  const double z = zoom_of(w);
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type != 320 || !admit(w, k)) continue;
    // A small grey piece with a shine; potassium burns lilac while it reacts.
    TCanvas& c = *canvas();
    c.Pen->Color = static_cast<TColor>(0x707070);
    c.Brush->Style = bsSolid;
    c.Brush->Color = static_cast<TColor>(0xc0c0c0);
    c.Ellipse(tr(r.x - 6 * z), tr(r.y - 5 * z), tr(r.x + 6 * z), tr(r.y + 5 * z));
    if (r.yp_count > 0 && slot_yp(w, k, 0).yp_name == "K(固体)" && r.mol[0] > 1e-20 && ignited(r) >= 2 &&
        ignited(r) <= 22)
      draw_flame(TRect(tr(r.x - 10 * z), tr(r.y - 15 * z), tr(r.x + 10 * z), tr(r.y + 1 * z)),
                 static_cast<TColor>(0xF57800), static_cast<TColor>(0xF57800), static_cast<TColor>(0xF57800), kWhite, c,
                 0.5, 1, flicker_);
    frame_selected(w, k);
  }
}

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
    case DrawLayer::draw_kipp_generator: break;  // Kipp parts 287..289 are vessels: draw_rq paints them
    case DrawLayer::draw_filter_paper: break;    // the filter paper (290) too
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
  c->ClearClipRect();
  c->Pen->Color = static_cast<TColor>(s_.bench_colour);
  c->Brush->Color = static_cast<TColor>(s_.bench_colour);
  c->Brush->Style = bsSolid;
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  // The bench colour over the whole picture: one row filled, then copied
  // down row by row.
  TBitmap& t = *s_.target;
  if (t.Width() > 0 && t.Height() > 0) {
    const std::uint32_t back = ColorToPixel(ColorToRGB(static_cast<TColor>(s_.bench_colour)));
    std::uint32_t* first = t.Row(0);
    std::fill_n(first, t.Width(), back);
    for (int y = 1; y < t.Height(); ++y) std::memcpy(t.Row(y), first, sizeof(std::uint32_t) * t.Width());
    t.Changed();
  }
  reactsim::find_heated_rq(w);
  for (int i = 0; i < DRAW_LAYER_COUNT; ++i) draw_layer(w, static_cast<DrawLayer>(i));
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
