/*
 * Decides which items of the two menus are shown, ticked and enabled for the present selection,
 * and carries out the chosen action on the selected apparatus. The rule functions read the world
 * without changing it, while the actions change the selected record and tell the window through
 * ActionResult what to refresh. Where an action needs a new picture, the bitmaps are read before
 * the record is touched, so a missing file leaves record and pictures in agreement. Changes to
 * stoppers, clamp, ring or inversion also find the holders and tube ends again.
 */
#include "reactsim/editing/bench_actions.h"

#include <initializer_list>

#include "reactsim/relations/holders.h"
#include "reactsim/render/picture_names.h"

namespace reactsim {

namespace {

bool one_of(int v, std::initializer_list<int> set) {
  for (int s : set)
    if (v == s) return true;
  return false;
}

// Gives null when the selection is no apparatus, such as a note (1000) or a tube (1001), or when
// its index is outside the used records. The pointer aims at a slot of w.rq, so after a deletion
// it may name another object.
RONGQI* selected(World& w) {
  if (w.sel_type < 101 || w.sel_type > 399 || w.sel_index < 0 || w.sel_index >= w.rq_count) return nullptr;
  return &w.rq[w.sel_index];
}

// A null result has already been reported through show_text when that callback is set, so callers
// just stop.
std::shared_ptr<TBitmap> read(const AnsiString& path, const CreationServices& s) {
  auto pic = s.load_picture ? s.load_picture(path) : load_bmp_file(path);
  if (!pic && s.show_text) s.show_text(AnsiString("缺少器件图片：") + path);
  return pic;
}

// Reads the picture and mask of object n as they are for `pose` (and the
// stopper and filter paper given); installs them, with a fresh work copy,
// only when both were read. False (the file named) when one is missing.
bool reload_pictures(World& w, int n, int pose, int stopper, int filter, const CreationServices& s) {
  const RONGQI& r = w.rq[n];
  const RqPictureNames names = rq_picture_names(r.type, r.variant, pose, stopper, filter);
  if (names.picture.IsEmpty()) return true;  // a size without pictures keeps the old ones
  const AnsiString folder = names.tool_folder ? w.program_folder + "/res" : w.picture_folder;
  auto pic = read(folder + "/" + names.picture + ".bmp", s);
  if (!pic) return false;
  auto mask = read(folder + "/" + names.mask + ".bmp", s);
  if (!mask) return false;
  // Assign gives the work bitmap contents of its own. Sharing the pointer instead would let
  // drawing on the work copy show in the picture it is restored from.
  auto work = std::make_shared<TBitmap>();
  work->Assign(pic.get());
  // The three groups of slots are indexed by the object's number, so object 3 has its picture at
  // BMP_RQ + 3 and its mask at BMP_RQ_MASK + 3.
  w.bitmap[static_cast<std::size_t>(BMP_RQ + n)] = pic;
  w.bitmap[static_cast<std::size_t>(BMP_RQ_MASK + n)] = mask;
  w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = work;
  return true;
}

// Only the picture (the mask stays): the volumetric flask's stopper and the
// funnel's filter paper.
bool reload_picture_only(World& w, int n, const AnsiString& stem, const CreationServices& s) {
  auto pic = read(w.picture_folder + "/" + stem + ".bmp", s);
  if (!pic) return false;
  auto work = std::make_shared<TBitmap>();
  work->Assign(pic.get());
  w.bitmap[static_cast<std::size_t>(BMP_RQ + n)] = pic;
  w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = work;
  return true;
}

// Holders are found first and tube ends attached second. The actions share this one function so
// that the order is the same for all of them.
ActionResult with_relations(World& w) {
  find_rq_holders(w);
  attach_dg_ends(w);
  return ActionResult::relations;
}

// Mouth rectangles of the kinds whose mouth moves when they are turned over.
bool mouth_for(int type, int pose, int32_t (&m)[4]) {
  static constexpr int32_t up[3][4] = {{-7, -38, 7, -48}, {-6, -45, 7, -35}, {-9, -31, 9, -21}};
  const int row = type == 101 ? 0 : type == 104 ? 1 : type == 107 ? 2 : -1;
  // m is not written for these kinds, so a caller has to test the result before reading it.
  if (row < 0) return false;
  // Turning over negates the offsets. Type 101 first becomes {7, 38, -7, 48}, and the line below
  // puts its x values back, giving {-7, 38, 7, 48}. Type 104 keeps the negated ones, {6, 45, -7,
  // 35}.
  for (int k = 0; k < 4; ++k) m[k] = pose == 1 ? -up[row][k] : up[row][k];
  // The gas jar and the test tube keep their sides when inverted.
  if (type != 104) m[0] = up[row][0], m[2] = up[row][2];
  return true;
}

// A vessel that is already tilted (pose 2) still qualifies, because the same item sets it upright
// again. A stopper or the inverted pose rules pouring out.
bool can_pour(const RONGQI& r) {
  const bool kind = one_of(r.type, {102, 103, 104, 105, 106, 107, 121, 201, 202, 213, 214, 290}) ||
                    (r.type == 101 && (r.variant == 0 || r.variant == 45));
  return kind && r.stopper == 0 && r.pose != 1;
}

// An inverted vessel (pose 1) still qualifies so that it can be turned back, but a tilted one does
// not: it has to be set upright before it can be inverted.
bool can_invert(const RONGQI& r) {
  const bool kind =
      one_of(r.type, {102, 104, 107, 204}) || (r.type == 101 && r.variant == 0) || (r.type == 214 && r.stopper == 1);
  return kind && r.pose != 2;
}

}  // namespace

std::vector<MenuItemState> object_menu_rules(const World& w) {
  std::vector<MenuItemState> items;
  // The reference points into the vector, and the next push_back may move the elements. Each one
  // is therefore used up before item is called again.
  auto item = [&](const char* name, bool visible) -> MenuItemState& {
    items.push_back(MenuItemState{name});
    items.back().visible = visible;
    return items.back();
  };
  const int t = w.sel_type;
  const RONGQI* r = t >= 101 && t <= 399 && w.sel_index >= 0 && w.sel_index < w.rq_count ? &w.rq[w.sel_index] : nullptr;
  // When the record disagrees with sel_type, r becomes null and the items that depend on the
  // record stay hidden.
  if (r && r->type != t) r = nullptr;
  const bool vessel = r && t > 100 && t < 300 && !one_of(t, {203, 204, 289, 291});
  bool n1 = false, n2 = false, n2_checked = false, n44 = false, n44_checked = false;
  int n2_caption = 0;
  if (vessel) {
    // These kinds take a rubber stopper (1) or a glass one (2). While one is in, the item for the
    // other is hidden: stopper == 2 shows N44 ticked and hides N2, so it must come out before
    // rubber can go in.
    if (one_of(t, {103, 104, 105, 201, 202}) && r->pose != 2) {
      n1 = true;
      n2_caption = 39;
      n2 = n44 = true;
      n2_checked = r->stopper == 1;
      n44_checked = r->stopper == 2;
      if (r->stopper == 1) n44 = false;
      if (r->stopper == 2) n2 = false;
    } else if ((one_of(t, {101, 106, 107, 108}) || (t == 214 && r->pose == 0)) && r->pose != 2) {
      // There is one sort of stopper here, so N44 stays hidden. Type 214 gets here only when
      // upright, which means the menu does not offer to unstopper it while it is inverted.
      n1 = n2 = true;
      n2_caption = 40;
      n2_checked = r->stopper == 1;
    }
  }
  item("N16", vessel);
  item("N1", n1);
  MenuItemState& stopper = item("N2", n2);
  stopper.checked = n2_checked;
  stopper.caption_id = n2_caption;
  stopper.caption = n2_caption == 39 ? "橡皮塞" : n2_caption == 40 ? "塞子" : nullptr;
  item("N44", n44).checked = n44_checked;
  item("N5", false);
  const bool lamp = r && (t == 302 || t == 315);
  item("N7", lamp);
  MenuItemState& n9 = item("N9", lamp);
  if (lamp) {
    // For a lamp the stopper field tells whether it is out: 0 is burning and 1 is out.
    const bool burning = r->stopper == 0;
    n9.caption_id = t == 302 ? (burning ? 41 : 42) : (burning ? 43 : 44);
    n9.caption = t == 302 ? (burning ? "熄灭酒精灯" : "点燃酒精灯") : (burning ? "熄灭酒精喷灯" : "点燃酒精喷灯");
  }
  const bool stand = r && t == 301;
  item("N10", stand);
  item("N11", stand).checked = stand && r->outlet_closed == 1;
  // ring_mode is 0 for no ring, 1 for the ring alone and 2 for the ring with gauze, so mode 2
  // ticks both N12 and N14.
  item("N12", stand).checked = stand && (r->ring_mode == 1 || r->ring_mode == 2);
  item("N14", stand).checked = stand && r->ring_mode == 2;
  const bool pour = r && can_pour(*r), invert = r && can_invert(*r);
  item("N15", pour || invert);
  item("N18", pour).checked = pour && r->pose == 2;
  item("N45", invert).checked = invert && r->pose == 1;
  const bool funnel = r && t == 209;
  item("N39", funnel);
  item("N40", funnel).checked = funnel && r->ring_mode == 1;
  // copy_selection refuses these same types, so a change to one list has to be made in the other.
  const bool no_copy = one_of(t, {0, 305, 306, 1001, 2000, 3000});
  item("PopupMenu_copy", true).enabled = !no_copy;
  item("PopupMenu_cut", true).enabled = !no_copy;
  item("PopupMenu_paste", true).enabled = w.clip_type != 0;
  // A weight box (306) cannot be deleted alone; it goes when its balance is deleted.
  item("PopupMenu_delete", true).enabled = t != 0 && t != 306;
  const bool no_property = t == 0 || t == 1001 || (t >= 301 && t <= 499) || t == 204 || t == 291 ||
                           (t == 3000 && w.run_state == RUN_RUNNING);
  item("PopupMenu_property", true).enabled = !no_property;
  item("N61", true).enabled = !no_property;
  item("N46", t == 203);
  return items;
}

std::vector<MenuItemState> edit_menu_rules(const World& w, bool has_multi_selection, bool can_undo, bool can_redo) {
  const int t = w.sel_type;
  const bool no_copy = one_of(t, {0, 305, 306, 1001, 2000, 3000});
  const bool no_property = t == 0 || t == 1001 || (t >= 301 && t <= 499) || t == 204;
  const bool stopped = w.run_state == RUN_STOPPED;
  std::vector<MenuItemState> items;
  // The braces fill name, visible, checked and enabled in that order, so only the last value
  // varies in this menu.
  for (const char* name : {"Menu_copy", "Menu_cut"}) items.push_back({name, true, false, !no_copy});
  items.push_back({"Menu_paste", true, false, w.clip_type != 0});
  items.push_back({"Menu_delete", true, false, has_multi_selection || (t != 0 && t != 306)});
  items.push_back({"Menu_property", true, false, !no_property});
  items.push_back({"N6", true, false, !no_property});
  items.push_back({"Menu_undo", true, false, can_undo && stopped});
  items.push_back({"Menu_redo", true, false, can_redo && stopped});
  return items;
}

ActionResult toggle_rubber_stopper(World& w, const CreationServices& s) {
  RONGQI* r = selected(w);
  if (!r) return ActionResult::none;
  if (r->type == 214) {
    const bool on = r->stopper != 1;
    // These variants have a picture for each state: variant 100 loads grlp_100 when the stopper
    // goes in and rlp_100 when it comes out. A failed read returns before the stopper field
    // changes.
    if (one_of(r->variant, {50, 100, 250})) {
      const AnsiString stem = AnsiString(on ? "grlp_" : "rlp_") + AnsiString(r->variant);
      if (!reload_picture_only(w, w.sel_index, stem, s)) return ActionResult::none;
    }
    r->stopper = on ? 1 : 0;
    return ActionResult::redraw;
  }
  // A glass stopper (2) counts as in too, so this takes out whichever kind is there.
  if (r->stopper != 0) {
    r->stopper = r->stopper2 = 0;
  } else {
    r->stopper = r->stopper2 = 1;
    r->stopper_colour = r->stopper2_colour = 0x6e6e6e;
  }
  return with_relations(w);
}

ActionResult toggle_glass_stopper(World& w) {
  RONGQI* r = selected(w);
  if (!r) return ActionResult::none;
  if (r->stopper != 0) {
    r->stopper = r->stopper2 = 0;
  } else {
    // The value 2 is what the menu rules read to tick N44 and hide N2.
    r->stopper = r->stopper2 = 2;
    r->stopper_colour = 0xcbc8c8;
    r->stopper2_colour = 0x696464;
  }
  return with_relations(w);
}

// The type is not checked, so the caller must offer this only where the menu shows N9. The same
// goes for the clamp, ring and gauze below, which belong to type 301.
ActionResult toggle_lamp(World& w) {
  RONGQI* r = selected(w);
  if (!r) return ActionResult::none;
  r->stopper = r->stopper == 0 ? 1 : 0;
  return ActionResult::redraw;
}

ActionResult toggle_clamp(World& w) {
  RONGQI* r = selected(w);
  if (!r) return ActionResult::none;
  r->outlet_closed = r->outlet_closed == 1 ? 0 : 1;
  return with_relations(w);
}

ActionResult toggle_ring(World& w) {
  RONGQI* r = selected(w);
  if (!r) return ActionResult::none;
  // Mode 2 goes to 0 as well, so removing the ring takes the gauze with it. Putting the ring back
  // gives mode 1, without gauze.
  r->ring_mode = r->ring_mode == 1 || r->ring_mode == 2 ? 0 : 1;
  return with_relations(w);
}

ActionResult toggle_gauze(World& w) {
  RONGQI* r = selected(w);
  if (!r) return ActionResult::none;
  // From mode 0 this goes straight to 2, so the gauze brings its ring along. Taking the gauze off
  // leaves the ring.
  r->ring_mode = r->ring_mode == 2 ? 1 : 2;
  return with_relations(w);
}

ActionResult toggle_filter_paper(World& w, const CreationServices& s) {
  RONGQI* r = selected(w);
  if (!r || r->type != 209) return ActionResult::none;
  const bool paper = r->ring_mode == 0;
  // On this kind ring_mode serves as the paper flag, and values other than 0 and 1 are left alone.
  if (r->ring_mode != 0 && r->ring_mode != 1) return ActionResult::none;
  if (!reload_picture_only(w, w.sel_index, paper ? "ld_lz" : "ld", s)) return ActionResult::none;
  r->ring_mode = paper ? 1 : 0;
  // During a run the result is none even though the paper has changed, so a caller cannot read
  // none as a refusal here. Pouring and inverting answer the same way.
  return w.run_state == RUN_RUNNING ? ActionResult::none : ActionResult::redraw;
}

ActionResult pour_selected(World& w, const CreationServices& s) {
  RONGQI* r = selected(w);
  if (!r || r->pose == 1) return ActionResult::none;
  const int pose = r->pose == 0 ? 2 : 0;
  // The pictures are asked for with the pose to come while the record still holds the old one.
  if (!reload_pictures(w, w.sel_index, pose, r->stopper, r->ring_mode, s)) return ActionResult::none;
  r->pose = pose;
  return w.run_state == RUN_RUNNING ? ActionResult::none : ActionResult::redraw;
}

ActionResult invert_selected(World& w, const CreationServices& s) {
  RONGQI* r = selected(w);
  if (!r || r->pose == 2) return ActionResult::none;
  const int pose = r->pose == 0 ? 1 : 0;
  // Back upright, a volumetric flask (only a stoppered one turns over)
  // shows its stoppered picture with the plain mask.
  if (!reload_pictures(w, w.sel_index, pose, r->type == 214 ? 1 : r->stopper, r->ring_mode, s))
    return ActionResult::none;
  r->pose = pose;
  int32_t m[4];
  // Uses the new pose. Kinds without a row in the mouth table keep the mouth they have.
  if (mouth_for(r->type, pose, m)) r->mouth_x1 = m[0], r->mouth_y1 = m[1], r->mouth_x2 = m[2], r->mouth_y2 = m[3];
  // Its mouth is at the other end now: the tube ends it takes (and what it
  // holds in its mouth) are found again at once.
  with_relations(w);
  return w.run_state == RUN_RUNNING ? ActionResult::none : ActionResult::redraw;
}

}  // namespace reactsim
