#pragma once
// What the sub-steps of one frame read of the world and what does not change
// between them: the enable switches of the small-kind objects, the straight
// tracks with their segments and the box around them, the slots of the plates
// and slopes with the parts of their sizes their edges are formed from, and
// which objects the link records name.
//
// Finding a display entry by name compares strings over the whole display
// list, and the force and constraint routines ask for every object and every
// evaluation; tracks do not move, and every body asks for them several times
// a step. What the copy holds is changed only by the user, the documents, the
// variables written back and the frame program, never by the engine: none of
// them runs between the sub-steps of one frame. So the frame loop reads one
// copy for all sub-steps of a frame (movin), and a scratch made for one
// sub-step alone (kernel(w), the preparation, tests) reads its own.
#include <cstdint>

#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/records_objects.h"
#include "mechsim/model/small_kinds.h"

namespace mechsim {

struct FrameCopy {
  // k[n]: record n of small kind k takes part. An object of the small kinds
  // takes part only while its display-list entry is enabled; one without a
  // name or an entry takes no part.
#define MECHSIM_KIND_SWITCHES(R, k, code) bool k[KIND_CAP];
  MECHSIM_SMALL_KINDS(MECHSIM_KIND_SWITCHES)
#undef MECHSIM_KIND_SWITCHES
  // Slots of the plates and slopes, in slot order: their edges act as
  // tracks, and the contact tests would otherwise scan the whole table for
  // every body. No slot changes kind inside a frame.
  int edge_slots[S_OBJ_CAP];
  int edge_count = 0;
  // How the end points of edge_slots[n] are formed from its position: the
  // parts of its length and height that edge_points adds to x and y, formed
  // as it forms them (shape 1 plate, 2 slope rising to the left, 3 slope
  // rising to the right, 0 no edge). Sizes and sides do not change inside a
  // frame.
  struct EdgeParts {
    int shape;
    double a, b, c, d;
  };
  EdgeParts edge_parts[S_OBJ_CAP];
  // The straight tracks in use (a prefix of the table) with their segments:
  // tracks do not move, and every body asks for them several times a step.
  TrackSegment tb_seg[KIND_CAP];
  int tb_used = 0;
  // The box around all of them: a body that fails its sides cannot touch
  // any. A side is left out (box_x, box_y false) when some segment leaves
  // it open to the touching test (equal or unordered end coordinates).
  bool tb_box_x = false, tb_box_y = false;
  double tb_lo_x = 0, tb_hi_x = 0, tb_lo_y = 0, tb_hi_y = 0;
  // False only when no straight track in the copy can touch body (x, y, r):
  // each track's own box test compares the same x - r, x + r, y - r, y + r
  // with its end coordinates, which lie inside this box.
  bool may_touch_tracks(double x, double y, double r) const {
    if (tb_box_x && !(x - r <= tb_hi_x && x + r >= tb_lo_x)) return false;
    if (tb_box_y && !(y - r <= tb_hi_y && y + r >= tb_lo_y)) return false;
    return true;
  }
  // Bit i is set when some record of the kind names moving object i (any
  // record, used or not, enabled or not): an object whose bit is clear has
  // none of these links, and the routines that look for its links return at
  // once. Records do not change inside a frame.
  std::uint64_t named_by_th = 0, named_by_e_th = 0, named_by_sh = 0, named_by_gan = 0, named_by_e_gan = 0;
  // The same for the connecting ropes (their positions routine moves the far
  // end, as that of the connecting rods does).
  std::uint64_t named_by_e_sh = 0;
  // False only for an object no record of the kind names.
  bool may_name(std::uint64_t named, int i) const { return i < 0 || i >= 64 || ((named >> i) & 1) != 0; }
  // The slots the link records name, as obj_slot reads them (-1 for none):
  // the routines ask for every record at every object and evaluation, and
  // neither the records nor the kinds of the slots change inside a frame.
  int sh_slot[KIND_CAP], gan_slot[KIND_CAP];
  int e_th_a[KIND_CAP], e_th_b[KIND_CAP], e_gan_a[KIND_CAP], e_gan_b[KIND_CAP], e_sh_a[KIND_CAP], e_sh_b[KIND_CAP];
};

// The end points of the edge of list entry n, whose plate or slope is o, from
// the frame's parts of its size: the same values edge_points forms.
inline bool listed_edge_points(const FrameCopy& c, int n, const S_OBJ& o, TrackSegment& seg) {
  const FrameCopy::EdgeParts& e = c.edge_parts[n];
  switch (e.shape) {
    case 1:
      seg.x1 = o.x - e.a;
      seg.y1 = o.y + e.b;
      seg.x2 = o.x + e.a;
      seg.y2 = o.y + e.b;
      return true;
    case 2:
      seg.x1 = o.x - e.a;
      seg.y1 = o.y - e.b;
      seg.x2 = o.x + e.c;
      seg.y2 = o.y + e.d;
      return true;
    case 3:
      seg.x1 = o.x - e.c;
      seg.y1 = o.y + e.d;
      seg.x2 = o.x + e.a;
      seg.y2 = o.y - e.b;
      return true;
    default: return false;
  }
}

struct World;

// Reads the copy from the world as it is now.
void read_frame_copy(World& w, FrameCopy& c);

}  // namespace mechsim
