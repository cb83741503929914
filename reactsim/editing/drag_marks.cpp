/*
 * Splits the bench picture in two while the mouse is held: items flagged as moving, and the rest,
 * which is painted once and then copied back. mark_moving sets the flags in DrawState and the
 * layer fields of annotations and curves, and the painting and moving_extent work from those
 * marks, so marking has to come first. DragPainter::paint then restores the saved picture with
 * put_back, draws the marked items over it with paint_moving_layer and measures the area they
 * cover with moving_extent. DragPainter::end drops the marks and the saved state.
 */
#include "reactsim/editing/drag_marks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/vcl/graphics.h"

namespace reactsim {

namespace {

// Types 101 to 399 select an object. The index is checked against rq_count too, so a selection
// that points past the table marks nothing.
bool is_object_selection(const World& w) {
  return w.sel_type > 100 && w.sel_type < 400 && w.sel_index >= 0 && w.sel_index < w.rq_count;
}

}  // namespace

void clear_moving_marks(World& w, DrawState& d) {
  d.drag_flags.fill(0);
  d.dg_drag_flags.fill(0);
  for (auto& n : w.zhu_shi_s_tab) n.layer = 0;
  for (auto& g : w.fun_graph_tab) g.layer = 0;
}

void mark_moving(World& w, DrawState& d, RenderPort& render, bool pan) {
  clear_moving_marks(w, d);
  // The object and tube flags are handled for the first 100 records at most, whatever the table
  // counts say.
  const int n = w.rq_count < 100 ? w.rq_count : 100;
  if (pan) {
    // The whole bench moves: everything is on the moving layer.
    for (int k = 0; k < n; ++k) d.drag_flags[static_cast<std::size_t>(k)] = 1;
    for (int t = 0; t < w.dg_count && t < 100; ++t) d.dg_drag_flags[static_cast<std::size_t>(t)] = 1;
    // Unused slots get 0 even on a pan, so a layer of 1 implies a slot in use.
    for (auto& z : w.zhu_shi_s_tab) z.layer = z.in_use ? 1 : 0;
    for (auto& g : w.fun_graph_tab) g.layer = g.in_use ? 1 : 0;
    return;
  }
  for (int k = 0; k < n; ++k) {
    const RONGQI& r = w.rq[static_cast<std::size_t>(k)];
    if (r.multi_selected || (is_object_selection(w) && w.sel_index == k)) d.drag_flags[static_cast<std::size_t>(k)] = 1;
  }
  // What stands on or hangs from a marked object moves with it, in chains.
  for (bool more = true; more;) {
    // Passes repeat until one adds nothing, since a holder may come later in the table than what
    // it holds. With record 0 held by 1, 1 held by 2, and 2 selected, the first pass marks 1, the
    // second marks 0 and the third ends the loop. Flags are only set here, so even a ring of
    // holders ends.
    more = false;
    for (int k = 0; k < n; ++k) {
      if (d.drag_flags[static_cast<std::size_t>(k)]) continue;
      const AnsiString& holder = w.rq[static_cast<std::size_t>(k)].holder_name;
      // Without this, an object with no holder would match a marked object whose name is empty.
      if (holder.IsEmpty()) continue;
      for (int j = 0; j < n; ++j)
        if (d.drag_flags[static_cast<std::size_t>(j)] && w.rq[static_cast<std::size_t>(j)].name == holder) {
          d.drag_flags[static_cast<std::size_t>(k)] = 1;
          more = true;
          break;
        }
    }
  }
  // A balance's weights are drawn with its box, the record before it.
  for (int k = 1; k < n; ++k)
    if (d.drag_flags[static_cast<std::size_t>(k)] && w.rq[static_cast<std::size_t>(k)].type == 305 &&
        w.rq[static_cast<std::size_t>(k - 1)].type == 306)
      d.drag_flags[static_cast<std::size_t>(k - 1)] = 1;
  // Tubes: selected, in the group, or ending in a marked object; with the
  // tubes joined to them.
  auto marked_name = [&](const AnsiString& name) {
    // A free tube end has no name and must not match an unnamed object.
    if (name.IsEmpty()) return false;
    for (int j = 0; j < n; ++j)
      if (d.drag_flags[static_cast<std::size_t>(j)] && w.rq[static_cast<std::size_t>(j)].name == name) return true;
    return false;
  };
  const int tubes = w.dg_count < 100 ? w.dg_count : 100;
  std::vector<int> first;
  for (int t = 0; t < tubes; ++t) {
    const DAOGUAN& g = w.dg[static_cast<std::size_t>(t)];
    if ((w.sel_type == 1001 && w.sel_index == t) || g.multi_selected || marked_name(g.end1_name) ||
        marked_name(g.end2_name))
      first.push_back(t);
  }
  // The loop below zeroes dg_state[2] of each tube before every set_can_draw_dg call, so the
  // present values are kept here and put back afterwards.
  std::vector<int32_t> visited(static_cast<std::size_t>(tubes));
  for (int t = 0; t < tubes; ++t) visited[static_cast<std::size_t>(t)] = w.dg[static_cast<std::size_t>(t)].dg_state[2];
  for (int t : first) {
    d.dg_drag_flags[static_cast<std::size_t>(t)] = 1;
    for (int end : {1, 2}) {
      // Each end of each starting tube begins from zeroed state, so what one call leaves there
      // cannot affect the next.
      for (int u = 0; u < tubes; ++u) w.dg[static_cast<std::size_t>(u)].dg_state[2] = 0;
      render.set_can_draw_dg(w, t, end);
    }
  }
  for (int t = 0; t < tubes; ++t) w.dg[static_cast<std::size_t>(t)].dg_state[2] = visited[static_cast<std::size_t>(t)];
  // The selected annotation or curve, and those of the group.
  for (int k = 0; k < MAX_NOTES; ++k) {
    ZHU_SHI_S& z = w.zhu_shi_s_tab[static_cast<std::size_t>(k)];
    z.layer = z.in_use && (z.multi_selected || (w.sel_type == 1000 && w.sel_index == k)) ? 1 : 0;
  }
  for (int k = 0; k < MAX_FUN_GRAPHS; ++k) {
    FUN_GRAPH& g = w.fun_graph_tab[static_cast<std::size_t>(k)];
    g.layer = g.in_use && (g.multi_selected || (w.sel_type == 3000 && w.sel_index == k)) ? 1 : 0;
  }
}

void DragPainter::end(World& w, DrawState& d) {
  // The bitmap itself is kept for reuse; only its contents count as stale. Emptying last_moving_
  // keeps the next press from joining its area to this one's.
  static_ready_ = false;
  last_moving_ = TRect();
  clear_moving_marks(w, d);
  set_static_passes(d, false);
}

void set_static_passes(DrawState& d, bool on) {
  const std::uint8_t v = on ? 1 : 0;
  d.drag_static_pass = d.dg_static_pass = d.fun_graph_static_pass = d.zhu_shi_s_static_pass = d.button_static_pass = v;
}

std::shared_ptr<TBitmap> copy_of_target(const DrawState& d, std::shared_ptr<TBitmap> reuse) {
  // A bitmap passed in is overwritten and returned, so a new one is allocated only when the caller
  // has none.
  if (!reuse) reuse = std::make_shared<TBitmap>();
  reuse->Assign(d.target);
  return reuse;
}

void put_back(DrawState& d, const TBitmap& from) {
  TBitmap& t = *d.target;
  // Copying rows needs equal sizes; otherwise Assign replaces the target's picture, size included.
  if (t.Width() != from.Width() || t.Height() != from.Height()) {
    t.Assign(&from);
    return;
  }
  for (int y = 0; y < t.Height(); ++y)
    std::memcpy(t.Row(y), from.Row(y), sizeof(std::uint32_t) * static_cast<std::size_t>(t.Width()));
  // The rows were written directly, not through the canvas, so the bitmap has to be told that its
  // pixels changed.
  t.Changed();
}

void paint_moving_layer(World& w, DrawState& d, RenderPort& render) {
  for (int i = 0; i < DRAW_LAYER_COUNT; ++i) render.draw_layer(w, static_cast<DrawLayer>(i));
  const auto& b = d.rubber_band;
  // A band with no width or no height is not drawn.
  if (b[0] != b[2] && b[1] != b[3]) {
    TCanvas* c = d.target->Canvas;
    c->Pen->Color = static_cast<TColor>(200);
    c->Pen->Style = psDot;
    c->Brush->Style = bsClear;
    c->Rectangle(b[0], b[1], b[2], b[3]);
    // The canvas is shared with the other drawing, so the dotted pen and clear brush must not stay
    // set.
    c->Pen->Style = psSolid;
    c->Brush->Style = bsSolid;
  }
}

}  // namespace reactsim

namespace reactsim {

namespace {

// The bounds start inside out, so the first add sets all four, and r < l afterwards means that
// nothing was added.
struct Extent {
  double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
  void add(double x1, double y1, double x2, double y2) {
    l = std::min({l, x1, x2}), t = std::min({t, y1, y2});
    r = std::max({r, x1, x2}), b = std::max({b, y1, y2});
  }
};

}  // namespace

TRect moving_extent(const World& w, const DrawState& d) {
  const double z = w.zoom;
  Extent e;
  // Room beside a picture for what is drawn outside it: a lamp's flame, the
  // control panel of a dropper or burette, a selection frame.
  const double room = 80 * z, tube_room = std::max(12 * z, 24.0), text_room = 8;
  // During a run what moves may pour: a stream falls from it, or from a
  // tube's outlet, down to whatever receives it.
  const double below = w.run_state != 0 ? 1e9 : 0;
  const int n = w.rq_count < 100 ? w.rq_count : 100;
  for (int k = 0; k < n; ++k) {
    if (!d.drag_flags[static_cast<std::size_t>(k)]) continue;
    const RONGQI& r = w.rq[static_cast<std::size_t>(k)];
    // Sizes scale about the object's centre. A work width of 100 at zoom 0.5 gives hw 25 and room
    // 40, so the area reaches 65 to each side.
    const double hw = work_width(w, k) / 2.0 * z, hh = work_height(w, k) / 2.0 * z;
    e.add(r.x - hw - room, r.y - hh - room, r.x + hw + room, r.y + hh + room + below);
    if (r.type == 306) {
      // A weight box's weights stand where they were put, in the box or on
      // a pan.
      const int at[6][2] = {{r.mouth_x1, r.mouth_y1},   {r.mouth_x2, r.mouth_y2}, {r.mouth2_x1, r.mouth2_y1},
                            {r.mouth2_x2, r.mouth2_y2}, {r.aux1, r.aux2},         {r.aux3, r.aux4}};
      for (const auto& p : at) e.add(p[0] - room, p[1] - room, p[0] + room, p[1] + room);
    }
    const ZHU_SHI_S& c = r.caption;
    if (c.in_use || !c.lines.empty()) {
      const double x0 = r.x + c.x * z, y0 = r.y + c.y * z;
      e.add(x0 - text_room, y0 - text_room, x0 + c.width + text_room, y0 + c.height * z + text_room);
    }
  }
  const int tubes = w.dg_count < 100 ? w.dg_count : 100;
  for (int t = 0; t < tubes; ++t) {
    if (!d.dg_drag_flags[static_cast<std::size_t>(t)]) continue;
    const DAOGUAN& g = w.dg[static_cast<std::size_t>(t)];
    // The ends may lie in either order, hence min and max. The margin is 24 at zoom 1 and grows
    // only above zoom 2, to 36 at zoom 3.
    e.add(std::min(g.x1, g.x2) - tube_room, std::min(g.y1, g.y2) - tube_room, std::max(g.x1, g.x2) + tube_room,
          std::max(g.y1, g.y2) + tube_room + below);
  }
  for (const ZHU_SHI_S& a : w.zhu_shi_s_tab)
    if (a.in_use && a.layer)
      e.add(a.x - text_room, a.y - text_room, a.x + a.width * z + text_room, a.y + a.height * z + text_room);
  for (const FUN_GRAPH& g : w.fun_graph_tab)
    if (g.in_use && g.layer)
      e.add(g.x - 120 - text_room, g.y - 120 - text_room, g.x + 120 + text_room, g.y + 120 + text_room);
  // Buttons carry no moving mark here, so the selected one is taken from the selection itself, at
  // the larger of its two sizes.
  if (w.sel_type == 2000 && w.sel_index >= 0 && w.sel_index < 100) {
    const BUTTON& b = w.button_tab[static_cast<std::size_t>(w.sel_index)];
    const double hw = std::max(b.width, b.button_width) / 2.0 + text_room,
                 hh = std::max(b.height, b.button_height) / 2.0 + text_room;
    e.add(b.x - hw, b.y - hh, b.x + hw, b.y + hh);
  }
  const auto& band = d.rubber_band;
  if (band[0] != band[2] && band[1] != band[3]) e.add(band[0] - 2, band[1] - 2, band[2] + 2, band[3] + 2);
  // An empty rectangle makes DragPainter::paint return just the area covered before, unless the
  // whole picture is due.
  if (e.r < e.l) return TRect();
  const int W = d.target->Width(), H = d.target->Height();
  // Clamping is done in double, before the cast, so the huge drop added during a run simply
  // becomes the picture's bottom edge.
  const auto clip = [](double v, int hi) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(hi))); };
  // Rounding goes outward, and the extra 1 allows for the exclusive right and bottom edges: a left
  // of -12.5 becomes 0, and a right of 310.2 becomes 312 in a wider picture.
  return TRect(clip(std::floor(e.l), W), clip(std::floor(e.t), H), clip(std::ceil(e.r) + 1, W),
               clip(std::ceil(e.b) + 1, H));
}

}  // namespace reactsim
