/*
 * Fills a FrameCopy from the world's tables. Switches are looked up by name; tracks are copied as
 * segments first and then reduced to one bounding box. The scan for plates and slopes writes
 * edge_slots and edge_parts at the same index, which listed_edge_points relies on. Link records
 * are read in two forms, as bit masks of the slots they name and as checked slot numbers. Counts
 * and masks are reset first, so a copy can be filled again.
 */
#include "mechsim/engine/frame_copy.h"

#include <algorithm>

#include "mechsim/engine/engine_support.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"

namespace mechsim {

namespace {

void read_switches(World& w, bool (&out)[KIND_CAP], const AnsiString (&names)[KIND_CAP]) {
  for (int k = 0; k < KIND_CAP; ++k) out[k] = !names[k].IsEmpty() && sub_struct_enabled(w, names[k]);
}

// The slot a record's object field may name, read as obj_slot reads it and
// as the springs compare it.
void name_slot(std::uint64_t& named, double v) {
  if (v > -1.0 && v < S_OBJ_CAP) named |= std::uint64_t(1) << static_cast<int>(v);
}

// The parts of edge_points for plate or slope o, formed as it forms them.
FrameCopy::EdgeParts edge_parts(const S_OBJ& o) {
  const double L = o.length, H = o.height;
  if (o.sub_kind == SK_PLATE) return {1, L / 2, H / 2, 0, 0};
  // The position lies a third of the way in from the right-angled corner: with length 3 and height
  // 3, side 0 gives an edge from (x - 2, y - 1) to (x + 1, y + 2).
  return {o.slope_side == 0 ? 2 : 3, 2 * L / 3, H / 3, L / 3, 2 * H / 3};
}

}  // namespace

void read_frame_copy(World& w, FrameCopy& c) {
#define MECHSIM_READ_SWITCHES(R, k, code) read_switches(w, c.k, w.k##_names);
  MECHSIM_SMALL_KINDS(MECHSIM_READ_SWITCHES)
#undef MECHSIM_READ_SWITCHES
  c.tb_used = 0;
  while (c.tb_used < KIND_CAP && tb_in_use(w, c.tb_used)) {
    c.tb_seg[c.tb_used] = tb_segment(w, c.tb_used);
    fill_trig(c.tb_seg[c.tb_used]);
    ++c.tb_used;
  }
  // Without tracks both flags stay false, and may_touch_tracks then rejects nothing.
  c.tb_box_x = c.tb_box_y = c.tb_used > 0;
  for (int k = 0; k < c.tb_used; ++k) {
    const TrackSegment& t = c.tb_seg[k];
    // Negating both comparisons catches NaN as well as equal ends. A level track from (0, 2) to
    // (5, 2) clears tb_box_y and keeps tb_box_x.
    if (!(t.x1 < t.x2 || t.x1 > t.x2)) c.tb_box_x = false;
    if (!(t.y1 < t.y2 || t.y1 > t.y2)) c.tb_box_y = false;
    const double lx = std::min(t.x1, t.x2), hx = std::max(t.x1, t.x2);
    const double ly = std::min(t.y1, t.y2), hy = std::max(t.y1, t.y2);
    c.tb_lo_x = k == 0 ? lx : std::min(c.tb_lo_x, lx);
    c.tb_hi_x = k == 0 ? hx : std::max(c.tb_hi_x, hx);
    c.tb_lo_y = k == 0 ? ly : std::min(c.tb_lo_y, ly);
    c.tb_hi_y = k == 0 ? hy : std::max(c.tb_hi_y, hy);
  }
  c.edge_count = 0;
  for (int p = 0; p < S_OBJ_CAP && w.s_obj_tab[p].sub_kind != SK_EMPTY; ++p)
    if (w.s_obj_tab[p].sub_kind == SK_PLATE || w.s_obj_tab[p].sub_kind == SK_SLOPE) {
      c.edge_parts[c.edge_count] = edge_parts(w.s_obj_tab[p]);
      c.edge_slots[c.edge_count++] = p;
    }
  c.named_by_th = c.named_by_e_th = c.named_by_sh = c.named_by_gan = c.named_by_e_gan = c.named_by_e_sh = 0;
  for (int k = 0; k < KIND_CAP; ++k) {
    name_slot(c.named_by_th, w.th_tab[k].obj_index);
    name_slot(c.named_by_e_th, w.e_th_tab[k].obj_a);
    name_slot(c.named_by_e_th, w.e_th_tab[k].obj_b);
    name_slot(c.named_by_sh, w.sh_tab[k].obj_index);
    name_slot(c.named_by_gan, w.gan_tab[k].obj_index);
    name_slot(c.named_by_e_gan, w.e_gan_tab[k].obj_a);
    name_slot(c.named_by_e_gan, w.e_gan_tab[k].obj_b);
    name_slot(c.named_by_e_sh, w.e_sh_tab[k].obj_a);
    name_slot(c.named_by_e_sh, w.e_sh_tab[k].obj_b);
    // Unlike the masks, obj_slot also checks that the slot is occupied: 2.7 sets bit 2 above, but
    // stores -1 here if slot 2 is free.
    c.sh_slot[k] = engine_support::obj_slot(w, w.sh_tab[k].obj_index);
    c.gan_slot[k] = engine_support::obj_slot(w, w.gan_tab[k].obj_index);
    c.e_th_a[k] = engine_support::obj_slot(w, w.e_th_tab[k].obj_a);
    c.e_th_b[k] = engine_support::obj_slot(w, w.e_th_tab[k].obj_b);
    c.e_gan_a[k] = engine_support::obj_slot(w, w.e_gan_tab[k].obj_a);
    c.e_gan_b[k] = engine_support::obj_slot(w, w.e_gan_tab[k].obj_b);
    c.e_sh_a[k] = engine_support::obj_slot(w, w.e_sh_tab[k].obj_a);
    c.e_sh_b[k] = engine_support::obj_slot(w, w.e_sh_tab[k].obj_b);
  }
}

}  // namespace mechsim
