// The first relation pass: which object holds or supports which, and where
// the held object then sits. Every test is strict and in floating point;
// every constant is in unzoomed pixels times the zoom; a position written
// back is truncated toward zero.
#include "reactsim/relations/holders.h"

#include <cmath>
#include <initializer_list>

#include "reactsim/relations/attachment.h"

namespace reactsim {

namespace {

constexpr double pi = 3.14159265358979323846;
double sin_deg(double a) { return std::sin(a * pi / 180.0); }
int trunc_i(double v) { return static_cast<int>(v); }

bool one_of(int v, std::initializer_list<int> set) {
  for (int s : set)
    if (v == s) return true;
  return false;
}

// The geometry of one object at the present zoom.
struct Geo {
  // x and y are zoomed bench coordinates while W and H are unzoomed picture sizes, so only the
  // sizes are multiplied by z. With x = 200, W = 60 and z = 1.5 the left edge is at 155.
  double x, y, W, H, z;
  int half_h;  // H/2 rounded down
  // The values are copied once, so a Geo no longer describes its object after hold() has moved it.
  // The rules therefore build the partner's Geo inside the search and return after a move.
  Geo(const World& w, int k)
      : x(w.rq[k].x),
        y(w.rq[k].y),
        W(work_width(w, k)),
        H(work_height(w, k)),
        z(w.zoom),
        half_h(work_height(w, k) / 2) {}
  double left() const { return x - W / 2 * z; }
  double right() const { return x + W / 2 * z; }
  double top() const { return y - H / 2 * z; }
  double bottom() const { return y + H / 2 * z; }
};

// Iron stand: clamp fitted, clamp and ring heights above the picture's bottom edge.
int32_t clamp_on(const RONGQI& r) { return r.outlet_closed; }
// aux4 is measured up from the picture's bottom edge. With y = 300, H = 200, aux4 = 120 and zoom 1
// the bottom is at 400 and the ring at 280.
double ring_level(const RONGQI& s, const Geo& g) { return g.y + (g.H / 2 - s.aux4) * g.z; }
double clamp_level(const RONGQI& s, const Geo& g) { return g.y + (g.H / 2 - s.aux2) * g.z; }
// For an odd H this lies half an unzoomed pixel above clamp_level. The rules mix the two on
// purpose of their own bounds, so swapping one for the other shifts a limit or a seat.
double clamp_level_floor(const RONGQI& s, const Geo& g) { return g.y + (g.half_h - s.aux2) * g.z; }

// Holds a reference to the world and a copy of its zoom for the length of one pass. A rule that
// returns true has written the relation, and the object's turn is then over.
class FirstPass {
public:
  explicit FirstPass(World& world) : w(world), z(world.zoom) {}

  void run() {
    // All relations are cleared before the first turn. While object i is placed, only relations
    // found earlier in this same pass exist, so followers of i are those already matched to it;
    // later ones are tested against its new position.
    for (int k = 0; k < w.rq_count; ++k) {
      w.rq[k].holder_type = 0;
      w.rq[k].holder_name = AnsiString();
    }
    for (int i = 0; i < w.rq_count; ++i) turn(i);
  }

private:
  World& w;
  double z;

  // Writes i's relation to j and moves i to (nx, ny); what i holds follows
  // when asked.
  void hold(int i, int j, int code, double nx, double ny, bool follows) {
    RONGQI& r = w.rq[i];
    r.holder_type = code;
    r.holder_name = w.rq[j].name;
    // The shift handed on is the difference of the truncated positions, so followers move by
    // exactly the whole pixels the object itself moved.
    const int ox = r.x, oy = r.y;
    r.x = trunc_i(nx);
    r.y = trunc_i(ny);
    if (follows) {
      const AnsiString name = r.name;
      // Moves the held objects and the tubes entering those, but not the tubes entering i itself;
      // the call below does that. Which held objects follow still depends on w.sel_part.
      move_attached_rq(w, name, r.x - ox, r.y - oy);
      move_dg_ends(w, name, r.x - ox, r.y - oy);
    }
  }

  // The first partner j (type `partner`, accepted by `fits`) in table order.
  template <class Fits>
  int find(int i, int partner, Fits fits) {
    // When two partners fit, the one with the lower index wins. An object is never its own
    // partner, which matters for a wood block resting on another one.
    for (int j = 0; j < w.rq_count; ++j)
      if (j != i && w.rq[j].type == partner && fits(j)) return j;
    return -1;
  }

  // Tries base plate, ring, clamp and wood block in that order and stops at the first match. Since
  // relations are cleared on every run, a seat has to lie inside the window that accepts it, or
  // the next pass would drop the object again.
  bool stand_rules(int i) {
    const RONGQI& r = w.rq[i];
    const Geo a(w, i);
    const int t = r.type;
    if (one_of(t, {102, 103, 105, 107, 302, 315})) {  // the base plate
      const int j = find(i, 301, [&](int j) {
        const Geo b(w, j);
        // The object's bottom edge decides. For a stand at y = 300 with H = 200 and zoom 1,
        // bottoms between 385 and 401 are accepted and then set to 393, 7 above the stand's lower
        // edge.
        return a.left() > b.x - (b.W / 2 + 10) * z && a.right() < b.x + (b.W / 2 + 10) * z &&
               b.y + (b.half_h - 15) * z < a.bottom() && a.bottom() < b.y + (b.half_h + 1) * z;
      });
      if (j >= 0) {
        const Geo b(w, j);
        hold(i, j, 301, a.x, b.y + (b.H / 2 - 7 - a.H / 2) * z, true);
        return true;
      }
    }
    // The ring: with gauze for beakers and conical flasks, bare for funnels,
    // dishes and an inverted round-bottom flask.
    struct Ring {
      bool applies;
      // The ring_mode the stand must have: 2 for the beaker and flask row, 1 for the others.
      int mode;
      // in_left and in_right widen the stand's half width, or narrow it when negative. low, high
      // and seat are measured downwards from the ring to the object's bottom edge. In the first
      // row a ring at 280 accepts bottoms between 278 and 294 and seats them at 284.
      double in_left, in_right, low, high, seat;
    };
    const Ring rings[] = {
        {t == 102 || t == 103, 2, 10, 6, -2, 14, 4},
        {t == 209, 1, 10, 6, 46, 62, 54},
        {t == 121, 1, 10, 6, 10, 26, 18},
        {t == 104 && r.pose == 1, 1, -4, -4, 46, 66, 56},
    };
    for (const Ring& g : rings) {
      if (!g.applies) continue;
      const int j = find(i, 301, [&](int j) {
        const Geo b(w, j);
        const double R = ring_level(w.rq[j], b);
        return w.rq[j].ring_mode == g.mode && a.left() > b.x - (b.W / 2 + g.in_left) * z &&
               a.right() < b.x + (b.W / 2 + g.in_right) * z && R + g.low * z < a.bottom() &&
               a.bottom() < R + g.high * z;
      });
      if (j >= 0) {
        const Geo b(w, j);
        // Only the height is corrected; the object stays where it was put sideways.
        hold(i, j, 3012, a.x, ring_level(w.rq[j], b) + (g.seat - a.H / 2) * z, true);
        return true;
      }
    }
    // The clamp.
    auto clamp = [&](int variant, auto fits, auto place) {
      // The stand must have its clamp fitted and be of the asked variant, since each variant has
      // its arm at another offset from the centre and so needs its own windows below.
      const int j = find(i, 301, [&](int j) {
        const RONGQI& s = w.rq[j];
        return clamp_on(s) == 1 && s.variant == variant && fits(s, Geo(w, j));
      });
      if (j < 0) return false;
      // Starts from the present position, so a `place` that sets one coordinate leaves the other
      // as it was.
      double nx = a.x, ny = a.y;
      place(w.rq[j], Geo(w, j), nx, ny);
      hold(i, j, 3011, nx, ny, true);
      return true;
    };
    const bool flask = t == 104 || t == 105, tube0 = t == 101 && r.variant == 0;
    // On a variant 0 stand the neck is centred 7 right of the stand: at x = 200 and zoom 1, a
    // flask between 203 and 210 goes to 207. Its height is free within the window, so y is kept.
    if (flask && clamp(
                     0,
                     [&](const RONGQI& s, const Geo& b) {
                       const double C = clamp_level(s, b);
                       return b.x + 3 * z < a.x && a.x < b.x + 10 * z && C - 26 * z < a.top() && a.top() < C + 2 * z;
                     },
                     [&](const RONGQI&, const Geo& b, double& nx, double&) { nx = b.x + 7 * z; }))
      return true;
    // A test tube has to reach past the clamp on both sides: its top above C + 2 and its bottom
    // below C + 15.
    if (tube0 && clamp(
                     0,
                     [&](const RONGQI& s, const Geo& b) {
                       const double C = clamp_level_floor(s, b);
                       return b.x + 3 * z < a.x && a.x < b.x + 10 * z && a.top() < C + 2 * z && a.bottom() > C + 15 * z;
                     },
                     [&](const RONGQI&, const Geo& b, double& nx, double&) { nx = b.x + 7 * z; }))
      return true;
    // On a variant 1 stand the window runs from 8 left to 5 right of the centre, and the flask is
    // set 2 left of it.
    if (flask && clamp(
                     1,
                     [&](const RONGQI& s, const Geo& b) {
                       const double C = clamp_level(s, b);
                       return b.x - 8 * z < a.x && a.x < b.x + 5 * z && C - 26 * z < a.top() && a.top() < C + 2 * z;
                     },
                     [&](const RONGQI&, const Geo& b, double& nx, double&) { nx = b.x - 2 * z; }))
      return true;
    if (tube0 && clamp(
                     1,
                     [&](const RONGQI& s, const Geo& b) {
                       const double C = clamp_level(s, b);
                       return b.x - 8 * z < a.x && a.x < b.x + 5 * z && a.top() < C + 2 * z && a.bottom() > C + 15 * z;
                     },
                     [&](const RONGQI&, const Geo& b, double& nx, double&) { nx = b.x - 1 * z; }))
      return true;
    // For pieces lying across the clamp: they must stick out on both sides of it. These are then
    // corrected in y and keep their x.
    auto across = [&](const Geo& b) { return a.left() < b.x - 8 * z && a.right() > b.x + 4 * z; };
    if (t == 106 && clamp(
                        1,
                        [&](const RONGQI& s, const Geo& b) {
                          const double C = clamp_level_floor(s, b);
                          return across(b) && a.top() < C + 8 * z && a.bottom() > C + 14 * z;
                        },
                        [&](const RONGQI& s, const Geo& b, double&, double& ny) { ny = clamp_level(s, b) + 11 * z; }))
      return true;
    // The tube slopes by 3 degrees, so its centre must be lower the further right of the clamp it
    // lies. With a centre 38 right of the stand at zoom 1, 40 * sin 3 adds about 2 pixels.
    if (t == 101 && r.variant == 97 &&
        clamp(
            1,
            [&](const RONGQI& s, const Geo& b) {
              const double C = clamp_level(s, b);
              return across(b) && a.top() < C + 8 * z && a.bottom() > C + 14 * z;
            },
            [&](const RONGQI& s, const Geo& b, double&, double& ny) {
              ny = clamp_level_floor(s, b) + 12 * z + sin_deg(3) * (a.x - b.x + 2 * z);
            }))
      return true;
    if (t == 101 && r.variant == 45) {
      // How far the centre of the 45 degree tube stands above the point where it passes the clamp.
      // For a centre 48 right of the stand at zoom 1 that is about 49 pixels. Adding it to a.y
      // tests the tube at the clamp and not at its centre; the seat C + 13 is the middle of the
      // window.
      auto d = [&](const Geo& b) { return 1.38 * sin_deg(45) * (a.x - b.x + 2 * z); };
      if (clamp(
              1,
              [&](const RONGQI& s, const Geo& b) {
                const double C = clamp_level(s, b);
                return across(b) && C + 5 * z < a.y + d(b) && a.y + d(b) < C + 21 * z;
              },
              [&](const RONGQI& s, const Geo& b, double&, double& ny) { ny = clamp_level(s, b) + 13 * z - d(b); }))
        return true;
    }
    // The vertical extent is given by set distances from the centre, 17 up and 14 down, instead of
    // the picture's edges, and the seat follows a 10 degree slope.
    if (t == 203 && clamp(
                        1,
                        [&](const RONGQI& s, const Geo& b) {
                          const double C = clamp_level(s, b);
                          return b.x - 32 * z < a.x && a.x < b.x + 28 * z && a.y - 17 * z < C + 8 * z &&
                                 a.y + 14 * z > C + 14 * z;
                        },
                        [&](const RONGQI& s, const Geo& b, double&, double& ny) {
                          ny = clamp_level_floor(s, b) + 12 * z + sin_deg(10) * (a.x - b.x + 2 * z);
                        }))
      return true;
    // The wood block.
    if (one_of(t, {102, 103, 105, 107, 201, 202, 212, 213, 214, 287, 301, 302, 305, 315, 316})) {
      // The bottom edge may be up to 10 above or below the block's top and is then set exactly on
      // it. A stand put on a block takes along what this pass has already hung on it.
      const int j = find(i, 316, [&](int j) {
        const Geo b(w, j);
        return a.left() > b.x - (b.W / 2 + 15) * z && a.right() < b.x + (b.W / 2 + 15) * z &&
               b.y - (b.half_h + 10) * z < a.bottom() && a.bottom() < b.y - (b.half_h - 10) * z;
      });
      if (j >= 0) {
        const Geo b(w, j);
        hold(i, j, 316, a.x, b.y - (b.H / 2 + a.H / 2) * z, true);
        return true;
      }
    }
    return false;
  }

  // A funnel in the mouth of a vessel: left and right widths of the mouth
  // and the depth bound per funnel kind; false when the vessel takes none.
  static bool funnel_mouth(const RONGQI& v, int funnel, double& a, double& b, double& c, bool& floor_half) {
    // Column 0, 1 or 2 for funnel types 209, 210 and 211; the caller lets no other type through.
    const int col = funnel - 209;
    floor_half = false;
    switch (v.type) {
      case 103:
        if (v.variant == 100) a = 4, b = 5, c = col == 0 ? 25 : 0;
        else if (v.variant == 250) a = 6, b = 6, c = col == 0 ? 39 : 0;
        else return false;
        return true;
      case 104:
        // c keeps the funnel's lower end that many pixels above the vessel's bottom edge, so the
        // long column 0 kind gets the largest value here.
        a = 4, b = 5, c = col == 0 ? 56 : col == 1 ? 9 : 14;
        floor_half = col == 0;
        return true;
      case 105: a = 4, b = 5, c = col == 0 ? 53 : col == 1 ? 6 : 11; return true;
      case 107: a = 7, b = 7, c = col == 0 ? 28 : 0; return true;
      case 101:
        if (v.variant != 0) return false;
        a = 4, b = 4, c = col == 0 ? 42 : 0;
        return true;
      default: return false;
    }
  }

  // Records the first fitting vessel in table order and leaves the funnel where it is; nothing is
  // snapped.
  bool funnel_rule(int i) {
    const Geo f(w, i);
    for (int j = 0; j < w.rq_count; ++j) {
      if (j == i) continue;
      double a = 0, b = 0, c = 0;
      bool floor_half = false;
      if (!funnel_mouth(w.rq[j], w.rq[i].type, a, b, c, floor_half)) continue;
      const Geo v(w, j);
      const double half = floor_half ? v.half_h : v.H / 2;
      // The lower end must be more than 6 below the vessel's top edge and above the depth bound.
      // For type 103, variant 100, with y = 300, H = 80, zoom 1 and funnel 209, that is between
      // 266 and 315.
      if (v.x - a * z < f.x && f.x < v.x + b * z && v.y - (half - 6) * z < f.bottom() &&
          f.bottom() < v.y + (half - c) * z) {
        w.rq[i].holder_type = w.rq[j].type;
        w.rq[i].holder_name = w.rq[j].name;
        return true;
      }
    }
    return false;
  }

  // Works in both directions: an inverted vessel (pose 1) is set on the plate and held by it,
  // while otherwise the plate is set on the vessel's mouth and held by the vessel. The first fit
  // ends the search.
  void slide_rule(int i) {
    const Geo s(w, i);
    for (int j = 0; j < w.rq_count; ++j) {
      RONGQI& v = w.rq[j];
      if (j == i || !one_of(v.type, {101, 102, 107})) continue;
      // The marks 3 and 4 are taken back before the position is tested, so a vessel whose plate
      // was pulled away does not stay covered. Other stopper values are left alone.
      if (v.stopper == 3 || v.stopper == 4) v.stopper = 0;
      if (v.pose == 2) continue;
      const Geo g(w, j);
      if (!(g.left() > s.x - (s.W / 2 + 15) * z && g.right() < s.x + (s.W / 2 + 15) * z)) continue;
      if (v.pose == 1) {
        if (!(s.top() - 3 * z < g.bottom() && g.bottom() < s.top() + 3 * z)) continue;
        hold(j, i, 317, g.x, s.y - (g.H / 2 + s.H / 2) * z, true);
      } else {
        if (!(s.y + (s.half_h - 3) * z < g.top() && g.top() < s.y + (s.half_h + 3) * z)) continue;
        hold(i, j, v.type, s.x, g.y - (s.H / 2 + g.H / 2) * z, true);
      }
      // Written only over 0, so a stopper already in the vessel is not replaced by the plate's
      // mark.
      if (v.stopper == 0) v.stopper = 3;
      return;
    }
  }

  // Writes the relation only; the spoon keeps its position.
  bool spoon_rule(int i) {
    const Geo s(w, i);
    const int j = [&] {
      for (int j = 0; j < w.rq_count; ++j) {
        const RONGQI& v = w.rq[j];
        if (j == i || (v.type != 102 && v.type != 107) || v.pose != 0) continue;
        const Geo g(w, j);
        // The spoon must dip into the vessel without reaching its bottom. With y = 300, H = 80 and
        // zoom 1 its lower edge has to lie between 273 and 340.
        if (!(s.bottom() < g.y + g.half_h * z && s.y + (s.H / 2 - 10) * z > g.y - (g.half_h - 3) * z)) continue;
        // Type 102 is tested against its edges with 5 to spare, type 107 against a narrow window
        // about its centre.
        const bool across = v.type == 102 ? s.x - 7 * z > g.left() - 5 * z && s.x + 2 * z < g.right() + 5 * z
                                          : g.x - 11 * z < s.x && s.x < g.x + 4 * z;
        if (across) return j;
      }
      return -1;
    }();
    if (j < 0) return false;
    w.rq[i].holder_type = w.rq[j].type;
    w.rq[i].holder_name = w.rq[j].name;
    return true;
  }

  bool kipp_rule(int i) {
    // Type 288 is marked in the body's stopper, type 289 in stopper2. The mark is cleared before
    // the fit is tested and set again on a match, so taking the part out leaves the opening
    // unmarked.
    const bool funnel = w.rq[i].type == 288;
    const Geo p(w, i);
    for (int j = 0; j < w.rq_count; ++j) {
      RONGQI& body = w.rq[j];
      if (j == i || body.type != 287) continue;
      (funnel ? body.stopper : body.stopper2) = 0;
      const Geo b(w, j);
      if (funnel) {
        if (!(b.x + z < p.x && p.x < b.x + 9 * z && b.top() - 4 * z < p.y - 14 * z && p.y - 14 * z < b.top() + 4 * z))
          continue;
        hold(i, j, 287, b.x + 4 * z, b.y - (b.H / 2 - 17) * z, false);
        body.stopper = 1;
      } else {
        if (!(b.x + 32 * z < p.x && p.x < b.x + 42 * z && b.y - 33 * z < p.y && p.y < b.y - 23 * z)) continue;
        // The old position is kept because hold() is told not to carry anything along; the tube
        // ends entering this part are then moved by the same shift.
        const int ox = w.rq[i].x, oy = w.rq[i].y;
        hold(i, j, 287, b.x + 34 * z, b.y - 27 * z, false);
        body.stopper2 = 1;
        move_dg_ends(w, AnsiString(w.rq[i].name), w.rq[i].x - ox, w.rq[i].y - oy);
      }
      return true;
    }
    return false;
  }

  bool cloth_rule(int i) {
    const Geo c(w, i);
    for (int j = 0; j < w.rq_count; ++j) {
      const RONGQI& v = w.rq[j];
      if (j == i || (v.type != 102 && v.type != 107) || v.pose != 0) continue;
      const Geo g(w, j);
      // The cloth must lie wholly inside an upright vessel, 2 clear of each side. It is then laid
      // 1 above the bottom: for y = 300, H = 80 and a cloth 10 high at zoom 1, y becomes 334.
      if (c.left() > g.left() + 2 * z && c.right() < g.right() - 2 * z && c.top() > g.top() &&
          c.bottom() < g.bottom() + z) {
        hold(i, j, v.type, c.x, g.y + (g.H / 2 - c.H / 2 - 1) * z, false);
        return true;
      }
    }
    return false;
  }

  bool metal_rule(int i) {
    const Geo m(w, i);
    // For this type free_volume serves as the piece's radius in unzoomed pixels.
    const double r = w.rq[i].free_volume;
    for (int j = 0; j < w.rq_count; ++j) {
      const RONGQI& v = w.rq[j];
      if (j == i || v.type != 102) continue;
      const Geo g(w, j);
      // Without liquid (above 1e-5) the piece is not held and stays where it is.
      if (!(m.left() > g.left() + 3 * z && m.x + r * z < g.right() - z && m.y - r * z > g.top() &&
            m.y + r * z < g.bottom() + z && v.liquid_volume > 1e-5))
        continue;
      RONGQI& p = w.rq[i];
      p.holder_type = 102;
      p.holder_name = v.name;
      // The centre is put on the liquid's surface. With y = 300, H = 80 and zoom 1, a level of 30
      // gives 310.
      p.y = trunc_i(g.y + (g.H / 2 - v.liquid_height) * z);
      // In shallow liquid the piece rests just above the bottom. In the same vessel a level of 4
      // gives 336, but radius 6 would reach 342, past 339, so y becomes 333.
      if (p.y + r * z > g.y + (g.H / 2 - 1) * z) p.y = trunc_i(g.y + (g.H / 2 - 1 - r) * z);
      return true;
    }
    return false;
  }

  // Here the holder looks for what it holds: the balance writes the relation into the objects on
  // its pans.
  void balance_rule(int i) {
    RONGQI& bal = w.rq[i];
    const Geo b(w, i);
    const auto& pan = w.bitmap[static_cast<std::size_t>(BMP_RQ_MASK + i)];
    // Without a pan picture the width is 0 and the on_pan test cannot succeed, so nothing is
    // weighed and the weights go back to the box.
    const double Wp = pan ? pan->Width() : 0, Hp = pan ? pan->Height() : 0;
    const double px[2] = {static_cast<double>(bal.mouth2_x1), static_cast<double>(bal.mouth2_x2)};
    const double py[2] = {static_cast<double>(bal.mouth2_y1), static_cast<double>(bal.mouth2_y2)};
    auto on_pan = [&](int p, double ox, double oy, double ow, double oh) {
      return ox - ow / 2 * z > px[p] - (Wp / 2 - 2) * z && ox + ow / 2 * z < px[p] + (Wp / 2 - 2) * z &&
             oy + oh / 2 * z < py[p] - (Hp / 2 - 9) * z && oy + oh / 2 * z > b.y - 26 * z;
    };
    // Puts the lower edge 8 below the top of the pan's picture. With py = 200, Hp = 20, a height
    // of 60 and zoom 1 this gives 168, with the lower edge at 198.
    auto seat = [&](int p, double oh) { return trunc_i(py[p] - (Hp / 2 + oh / 2 - 8) * z); };
    for (int j = 0; j < w.rq_count; ++j) {
      RONGQI& v = w.rq[j];
      if (j == i || !one_of(v.type, {102, 103, 290})) continue;
      const Geo g(w, j);
      for (int p = 0; p < 2; ++p) {
        if (!on_pan(p, g.x, g.y, g.W, g.H)) continue;
        // 3051 is the pan at mouth2_x1, 3052 the one at mouth2_x2.
        v.holder_type = p == 0 ? 3051 : 3052;
        v.holder_name = bal.name;
        v.y = seat(p, g.H);
        break;
      }
    }
    // The weights: in the weight box, the record before its balance.
    if (i == 0 || w.rq[i - 1].type != 306) return;
    RONGQI& box = w.rq[i - 1];
    int32_t* pos[6][2] = {{&box.mouth_x1, &box.mouth_y1},   {&box.mouth_x2, &box.mouth_y2},
                          {&box.mouth2_x1, &box.mouth2_y1}, {&box.mouth2_x2, &box.mouth2_y2},
                          {&box.aux1, &box.aux2},           {&box.aux3, &box.aux4}};
    // Picture index of each weight; the third and fourth share picture 17.
    static constexpr int slot[6] = {15, 16, 17, 17, 18, 19};
    // Each weight's place in the box, as unzoomed offsets from the box's centre. With the box at
    // (400, 300) and zoom 1 the first lies at (390, 289).
    static constexpr int home[6][2] = {{-10, -11}, {25, -11}, {50, -10}, {48, -27}, {7, -26}, {-39, -21}};
    for (int k = 0; k < 6; ++k) {
      const auto& pic = w.bitmap[static_cast<std::size_t>(slot[k])];
      const double ww = pic ? pic->Width() : 0, wh = pic ? pic->Height() : 0;
      // The position is read before it is rewritten. A weight on a pan keeps its x and gets a new
      // y; one on neither pan returns to its place in the box.
      const double wx = *pos[k][0], wy = *pos[k][1];
      if (on_pan(0, wx, wy, ww, wh)) {
        box.state[k] = 3051;
        *pos[k][1] = seat(0, wh);
      } else if (on_pan(1, wx, wy, ww, wh)) {
        box.state[k] = 3052;
        *pos[k][1] = seat(1, wh);
      } else {
        box.state[k] = 306;
        *pos[k][0] = trunc_i(box.x + home[k][0] * z);
        *pos[k][1] = trunc_i(box.y + home[k][1] * z);
      }
    }
  }

  void turn(int i) {
    const int t = w.rq[i].type;
    // Comes first for every type, so a funnel hung in a ring is not also tested against the vessel
    // below it.
    if (stand_rules(i)) return;
    if ((t == 209 || t == 210 || t == 211) && funnel_rule(i)) return;
    if (t == 317) return slide_rule(i);
    if (t == 286 && spoon_rule(i)) return;
    if ((t == 288 || t == 289) && kipp_rule(i)) return;
    if (t == 319 && cloth_rule(i)) return;
    if (t == 320 && metal_rule(i)) return;
    if (t == 305) balance_rule(i);
  }
};

}  // namespace

void find_rq_holders(World& w) { FirstPass(w).run(); }

}  // namespace reactsim
