/*
 * Passes the movement of one object on to whatever hangs on it. move_attached_rq goes down the
 * holder names recursively and, for each object it shifts, calls move_dg_ends for the tubes
 * entering it. A tube held at both ends then has snap_joined_dg pull along the tubes joined to it.
 * The named object itself is not moved, so its caller shifts it and asks for its own tube ends.
 * The end-moved flags in the tube table are shared state, cleared at the start of each
 * move_dg_ends call.
 */
#include "reactsim/relations/attachment.h"

#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

bool balance_family(int type) { return type == 305 || type == 306; }

// The weights that lie on a balance's pans (or in its box) go with it.
void carry_weights(World& w, int i, int dx, int dy) {
  // A weight's state tells where it lies: 306 in the box, 3051 or 3052 on a pan. Moving the box
  // takes only the first kind, moving the balance only the other two. The box has to be the record
  // just before its balance.
  RONGQI& r = w.rq[i];
  RONGQI* box = nullptr;
  int place_a = 306, place_b = 306;
  if (r.type == 306) {
    box = &r;
  } else if (r.type == 305 && i > 0 && w.rq[i - 1].type == 306) {
    box = &w.rq[i - 1];
    place_a = 3051, place_b = 3052;
  }
  if (!box) return;
  int32_t* pos[6][2] = {{&box->mouth_x1, &box->mouth_y1},   {&box->mouth_x2, &box->mouth_y2},
                        {&box->mouth2_x1, &box->mouth2_y1}, {&box->mouth2_x2, &box->mouth2_y2},
                        {&box->aux1, &box->aux2},           {&box->aux3, &box->aux4}};
  for (int k = 0; k < 6; ++k)
    if (box->state[k] == place_a || box->state[k] == place_b) *pos[k][0] += dx, *pos[k][1] += dy;
}

bool follows_part(int part, int holder_type) {
  // What stands on the base plate (301) follows only when the whole stand moves (part 0); 3011 and
  // 3012 are the clamp and the ring.
  const bool plain = holder_type != 0 && holder_type != 301 && holder_type != 3011 && holder_type != 3012;
  switch (part) {
    case 0: return holder_type != 0;
    case 1: return holder_type == 3011 || plain;
    case 2: return holder_type == 3012 || plain;
    default: return false;
  }
}

// A holding chain is at most as long as the table; a damaged one that loops
// stops there.
void move_attached(World& w, const AnsiString& name, int dx, int dy, int depth) {
  if (name.IsEmpty() || depth > MAX_RQ) return;
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.multi_selected == 1 || r.holder_name != name || !follows_part(w.sel_part, r.holder_type)) continue;
    r.x += dx;
    r.y += dy;
    if (balance_family(r.type)) carry_weights(w, k, dx, dy);
    const AnsiString own = r.name;
    move_attached(w, own, dx, dy, depth + 1);
    move_dg_ends(w, own, dx, dy);
  }
}

// The end just placed is kept and the other gives way: shape 3 shares one y, shape 4 one x.
void straighten(DAOGUAN& d, bool from_end1) {
  if (from_end1) {
    if (d.shape == 3) d.y2 = d.y1;
    if (d.shape == 4) d.x2 = d.x1;
  } else {
    if (d.shape == 3) d.y1 = d.y2;
    if (d.shape == 4) d.x1 = d.x2;
  }
}

bool joined(int type) { return type == 1001 || type == 1002; }

}  // namespace

void move_attached_rq(World& w, const AnsiString& name, int dx, int dy) { move_attached(w, name, dx, dy, 0); }

void move_dg_ends(World& w, const AnsiString& name, int dx, int dy) {
  // Cleared even for an empty name, so such a call just resets the flags.
  for (int k = 0; k < w.dg_count; ++k) w.dg[k].end1_moved = w.dg[k].end2_moved = 0;
  if (name.IsEmpty()) return;
  for (int k = 0; k < w.dg_count; ++k) {
    DAOGUAN& d = w.dg[k];
    if (d.multi_selected == 1) continue;
    if (d.end1_type >= 1 && d.end1_type <= 1000 && d.end1_name == name && d.straightened == 0) {
      d.x1 += dx, d.y1 += dy;
      d.end1_moved = 1;
      if (d.end2_type == 0) {
        d.x2 += dx, d.y2 += dy;
        straighten(d, true);
      } else {
        // While this is set, both tube functions pass the tube over.
        if (d.shape == 3 || d.shape == 4) d.straightened = 1;
        straighten(d, true);
        snap_joined_dg(w, d.name);
      }
    }
    if (d.end2_type >= 1 && d.end2_type <= 1000 && d.end2_name == name && d.straightened == 0) {
      d.x2 += dx, d.y2 += dy;
      d.end2_moved = 1;
      if (d.end1_type == 0) {
        d.x1 += dx, d.y1 += dy;
        straighten(d, false);
      } else {
        if (d.shape == 3 || d.shape == 4) d.straightened = 1;
        straighten(d, false);
        snap_joined_dg(w, d.name);
      }
    }
  }
}

void snap_joined_dg(World& w, const AnsiString& name) {
  if (name.IsEmpty()) return;
  for (int k = 0; k < w.dg_count; ++k) {
    DAOGUAN& d = w.dg[k];
    if (d.name == name || (w.sel_type == 1001 && w.sel_index == k) || d.multi_selected == 1) continue;
    for (int end = 1; end <= 2; ++end) {
      const int type = end == 1 ? d.end1_type : d.end2_type;
      const AnsiString& to = end == 1 ? d.end1_name : d.end2_name;
      int32_t& moved = end == 1 ? d.end1_moved : d.end2_moved;
      if (!joined(type) || to != name || moved != 0 || d.straightened != 0) continue;
      const int m = find_dg_index(w, name);
      if (m < 0) continue;
      const DAOGUAN& t = w.dg[m];
      // 1001 means joined to the target's end 1, 1002 to its end 2. With that end at (120, 80) and
      // this one at (100, 80), cx is 20, and a loose far end moves by 20 too.
      const int nx = type == 1001 ? t.x1 : t.x2, ny = type == 1001 ? t.y1 : t.y2;
      int32_t& ex = end == 1 ? d.x1 : d.x2;
      int32_t& ey = end == 1 ? d.y1 : d.y2;
      int32_t& ox = end == 1 ? d.x2 : d.x1;
      int32_t& oy = end == 1 ? d.y2 : d.y1;
      const int cx = nx - ex, cy = ny - ey;
      ex = nx, ey = ny;
      moved = 1;
      const int other_type = end == 1 ? d.end2_type : d.end1_type;
      if (other_type == 0) {
        ox += cx, oy += cy;
        straighten(d, end == 1);
      } else {
        straighten(d, end == 1);
        snap_joined_dg(w, d.name);
      }
    }
  }
}

}  // namespace reactsim
