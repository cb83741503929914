// The second relation pass: which apparatus each tube end enters, and which
// loose tube ends are joined. Every bound is strict; a later object that
// accepts the same end overwrites an earlier one.
#include <cmath>
#include <cstdlib>

#include "reactsim/relations/attachment.h"
#include "reactsim/relations/holders.h"

namespace reactsim {

namespace {

// Tube slopes below are given in degrees, which std::tan does not take.
constexpr double pi = 3.14159265358979323846;
double tan_deg(double a) { return std::tan(a * pi / 180.0); }

struct End {
  double x, y;
};

// Tests one tube against one object. d and r refer into the world, so a hit is written there
// directly. The offsets in the tests are for zoom 1, from the object's centre, and are multiplied
// by Z.
class TubePass {
public:
  TubePass(World& world, int tube, int object)
      : w(world),
        d(world.dg[tube]),
        r(world.rq[object]),
        Z(world.zoom),
        x(r.x),
        y(r.y),
        W(work_width(world, object)),
        H(work_height(world, object)) {}

  // A kind, variant or pose not listed leaves the tube as it was. The two reaches are left and
  // right of the centre, and pose 1 swaps unequal ones: kind 102, variant 100 spans x-14 to x+18
  // in pose 0 and x-18 to x+14 in pose 1.
  void run() {
    switch (r.type) {
      case 101:
        if (r.pose == 1) return vertical(5, 5, false);
        if (r.pose == 0 && r.variant == 0) return vertical(5, 5, true);
        if (r.pose == 0 && r.variant == 45) return tube45();
        if (r.pose == 0 && r.variant == 97) return tube97();
        return;
      case 102: {
        double a = 0, b = 0;
        if (r.variant == 100) a = 14, b = 18;
        else if (r.variant == 200) a = 19, b = 25;
        else if (r.variant == 500) a = 30, b = 35;
        else return;
        if (r.pose == 0) return vertical(a, b, true);
        if (r.pose == 1) return vertical(b, a, false);
        return;
      }
      case 103:
        if (r.variant == 100) return vertical(5, 5, true);
        if (r.variant == 250) return vertical(7, 7, true);
        return;
      case 104:
      case 105:
        if (r.pose == 0) return vertical(6, 6, true);
        if (r.pose == 1) return vertical(6, 6, false);
        return;
      case 107:
        if (r.pose == 0) return vertical(8, 8, true);
        if (r.pose == 1) return vertical(8, 8, false);
        return;
      case 108: return u_tube();
      case 106: return hard_glass();
      case 203: return condenser();
      case 289: return valve();
      default: return;
    }
  }

private:
  World& w;
  DAOGUAN& d;
  RONGQI& r;
  double Z, x, y, W, H;

  double top() const { return y - H / 2 * Z; }
  double bottom() const { return y + H / 2 * Z; }

  void accept(int end) {
    (end == 1 ? d.end1_type : d.end2_type) = r.type;
    (end == 1 ? d.end1_name : d.end2_name) = r.name;
  }

  template <class Column>
  void entry(Column column, bool from_above) {
    // An end enters when it lies between top and bottom while the other end is outside on the
    // mouth's side, so a tube wholly inside or passing right through is refused. e1 and e2 cannot
    // both hold.
    const bool in1 = column(d.x1), in2 = column(d.x2);
    auto inside = [&](double ey) { return top() < ey && ey < bottom(); };
    auto beyond = [&](double ey) { return from_above ? ey < top() : ey > bottom(); };
    const bool e1 = inside(d.y1) && beyond(d.y2), e2 = inside(d.y2) && beyond(d.y1);
    switch (d.shape) {
      case 1:
        if (in1 && e1) accept(1);
        break;
      case 2:
        if (in2 && e2) accept(2);
        break;
      case 4:
        if (in1) {
          if (e1) accept(1);
          else if (e2) accept(2);
        }
        break;
      case 5:
        if (in1 && in2) {
          if (e1) accept(1);
          else if (e2) accept(2);
        }
        break;
      default: break;
    }
  }

  void vertical(double a, double b, bool from_above) {
    entry([&](double ex) { return x - a * Z < ex && ex < x + b * Z; }, from_above);
  }

  // Two mouths, 11 to 22 units either side of the centre. At zoom 1 with x = 100, an end at 85 or
  // 115 fits and one at 100 does not.
  void u_tube() {
    entry([&](double ex) { return (x - 22 * Z < ex && ex < x - 11 * Z) || (x + 11 * Z < ex && ex < x + 22 * Z); },
          true);
  }

  // At zoom 1 an end 20 right of the centre is expected 20 higher, within 8, and the far end
  // within 10 of the same line. Between x+29 and x+32 an end is neither in nor out.
  void tube45() {
    if (d.shape != 5) return;
    const double dx1 = d.x1 - x, dx2 = d.x2 - x;
    const double off1 = std::fabs(d.y1 - (y - dx1 * Z)), off2 = std::fabs(d.y2 - (y - dx2 * Z));
    if (x - 30 * Z < d.x1 && d.x1 < x + 29 * Z && d.x2 > x + 32 * Z && off1 < 8 * Z && off2 < 10 * Z) accept(1);
    if (x - 30 * Z < d.x2 && d.x2 < x + 29 * Z && d.x1 > x + 32 * Z && off2 < 8 * Z && off1 < 10 * Z) accept(2);
  }

  // A sideways mouth: `in` tells an end in it, `beyond` the other end past it.
  template <class In, class Beyond>
  void sideways(In in, Beyond beyond, bool both_level_needed, double level) {
    auto level_ok = [&](double ey) { return std::fabs(ey - y) < level * Z; };
    // Here shape 1 enters with end 2 and shape 2 with end 1, the reverse of the pairing in entry.
    switch (d.shape) {
      case 1:
        if (in(2) && beyond(1)) accept(2);
        break;
      case 2:
        if (in(1) && beyond(2)) accept(1);
        break;
      case 3:
        if (both_level_needed && !(level_ok(d.y1) && level_ok(d.y2))) break;
        if (in(1) && beyond(2)) accept(1);
        if (in(2) && beyond(1)) accept(2);
        break;
      default: break;
    }
  }

  void tube97() {
    auto in = [&](int e) {
      const double ex = e == 1 ? d.x1 : d.x2, ey = e == 1 ? d.y1 : d.y2;
      return std::fabs(ey - y) < 6 * Z && x - 45 * Z < ex && ex < x + 40 * Z;
    };
    auto beyond = [&](int e) { return (e == 1 ? d.x1 : d.x2) > x + 43 * Z; };
    // The far end must follow a slight fall to the right: at zoom 1, 100 right of the centre it is
    // expected about 7 lower (100 * tan 4°), within 12.
    if (d.shape == 5) {
      const double t = tan_deg(4);
      if (in(1) && beyond(2) && std::fabs(d.y2 - (y + (d.x2 - x) * Z * t)) < 12 * Z) accept(1);
      if (in(2) && beyond(1) && std::fabs(d.y1 - (y + (d.x1 - x) * Z * t)) < 12 * Z) accept(2);
      return;
    }
    sideways(in, beyond, true, 6);
  }

  void hard_glass() {
    const double l = x - W / 2 * Z, rr = x + W / 2 * Z;
    auto in = [&](int e) {
      const double ex = e == 1 ? d.x1 : d.x2, ey = e == 1 ? d.y1 : d.y2;
      return std::fabs(ey - y) < 7 * Z && l < ex && ex < rr;
    };
    auto outside = [&](int e) {
      const double ex = e == 1 ? d.x1 : d.x2;
      return ex < l || ex > rr;
    };
    if (d.shape == 5) {
      if (!(std::fabs(d.y1 - y) < 7 * Z && std::fabs(d.y2 - y) < 7 * Z)) return;
      if (in(1) && outside(2)) accept(1);
      if (in(2) && outside(1)) accept(2);
      return;
    }
    sideways(in, outside, true, 7);
  }

  void condenser() {
    auto in = [&](int e) {
      const double ex = e == 1 ? d.x1 : d.x2, ey = e == 1 ? d.y1 : d.y2;
      return y - 22 * Z < ey && ey < y - 16 * Z && x - 90 * Z < ex && ex < x - 76 * Z;
    };
    auto beyond = [&](int e) { return (e == 1 ? d.x1 : d.x2) < x - 92 * Z; };
    if (d.shape == 3) {
      if (in(2) && beyond(1)) accept(2);
      if (in(1) && beyond(2)) accept(1);
      return;
    }
    // The line climbs to the left: at zoom 1 a far end 100 left of the centre is expected about 23
    // higher (100 * tan 13°), within 12.
    if (d.shape == 5) {
      const double t = tan_deg(13);
      if (in(1) && beyond(2) && std::fabs(d.y2 - (y - (x - d.x2) * Z * t)) < 12 * Z) accept(1);
      if (y - 22 * Z < d.y2 && d.y2 < y - 16 * Z && x - 90 * Z < d.x2 && d.x2 < x - 78 * Z && beyond(1) &&
          std::fabs(d.y1 - (y - (x - d.x1) * Z * t)) < 12 * Z)
        accept(2);
      return;
    }
    // Shapes 3 and 5 have returned, so the level of 0 is never looked at.
    sideways(in, beyond, false, 0);
  }

  void valve() {
    auto in = [&](int e) {
      const double ex = e == 1 ? d.x1 : d.x2, ey = e == 1 ? d.y1 : d.y2;
      return y - 1 * Z < ey && ey < y + 4 * Z && x + 5 * Z < ex && ex < x + 10 * Z;
    };
    auto beyond = [&](int e) { return (e == 1 ? d.x1 : d.x2) > x + 10 * Z; };
    const int px = static_cast<int>(x + 8 * Z), py = static_cast<int>(y + 2 * Z);
    // Also moves the end onto the valve's fixed point and sets stopper. At zoom 1 with the valve
    // at (100, 50), an end at (106, 50) goes to (108, 52). The tube itself changes, so objects
    // tested later see the new position.
    auto take = [&](int e) {
      accept(e);
      (e == 1 ? d.x1 : d.x2) = px;
      (e == 1 ? d.y1 : d.y2) = py;
      r.stopper = 1;
    };
    switch (d.shape) {
      case 1:
        if (in(2) && beyond(1)) take(2);
        break;
      case 2:
        if (in(1) && beyond(2)) take(1);
        break;
      case 3:
        if (in(2) && beyond(1)) take(2), d.y1 = d.y2;
        if (in(1) && beyond(2)) take(1), d.y2 = d.y1;
        break;
      default: break;
    }
  }
};

// Each axis is tested on its own: at zoom 1 a gap of 4 joins and 5 does not.
bool meet(int ax, int ay, int bx, int by, double z) { return std::abs(ax - bx) < 5 * z && std::abs(ay - by) < 5 * z; }

// Joins end `ke` of tube k to end `me` of tube m when both are loose and meet.
void join(World& w, int k, int ke, int m, int me) {
  DAOGUAN& K = w.dg[k];
  DAOGUAN& M = w.dg[m];
  int32_t& kt = ke == 1 ? K.end1_type : K.end2_type;
  int32_t& mt = me == 1 ? M.end1_type : M.end2_type;
  // A nonzero type means the end already holds an object or a join, so the first partner found
  // keeps it.
  if (kt != 0 || mt != 0) return;
  if (!meet(ke == 1 ? K.x1 : K.x2, ke == 1 ? K.y1 : K.y2, me == 1 ? M.x1 : M.x2, me == 1 ? M.y1 : M.y2, w.zoom)) return;
  // The code names the partner's end: joining end 1 of k to end 2 of m stores 1002 in k and 1001
  // in m. Both links stand before the snap is called.
  kt = 1000 + me;
  (ke == 1 ? K.end1_name : K.end2_name) = M.name;
  mt = 1000 + ke;
  (me == 1 ? M.end1_name : M.end2_name) = K.name;
  snap_joined_dg(w, AnsiString(M.name));
}

}  // namespace

// Clears all ends, lets objects claim them, and only then joins what is still loose. Joining first
// would let a later accept overwrite one side of a link and leave the other side pointing at it.
void attach_dg_ends(World& w) {
  for (int k = 0; k < w.dg_count; ++k) {
    DAOGUAN& d = w.dg[k];
    d.end1_type = d.end1_moved = d.end2_type = d.end2_moved = 0;
    d.end1_name = AnsiString();
    d.end2_name = AnsiString();
  }
  // A tube in the valve sets this again; without the reset a valve would stay marked after its
  // tube was pulled out.
  for (int i = 0; i < w.rq_count; ++i)
    if (w.rq[i].type == 289) w.rq[i].stopper = 0;
  for (int k = 0; k < w.dg_count; ++k)
    for (int i = 0; i < w.rq_count; ++i) TubePass(w, k, i).run();
  // End 1 of each tube looks for partners before any end 2 does, and tries the other tubes' end 1
  // first. Since a joined end is closed to others, this order settles who is joined when three or
  // more ends meet.
  for (int k = 0; k < w.dg_count; ++k) {
    for (int m = 0; m < w.dg_count; ++m)
      if (m != k) join(w, k, 1, m, 1);
    for (int m = 0; m < w.dg_count; ++m)
      if (m != k) join(w, k, 1, m, 2);
  }
  for (int k = 0; k < w.dg_count; ++k) {
    for (int m = 0; m < w.dg_count; ++m)
      if (m != k) join(w, k, 2, m, 1);
    for (int m = 0; m < w.dg_count; ++m)
      if (m != k) join(w, k, 2, m, 2);
  }
}

}  // namespace reactsim
