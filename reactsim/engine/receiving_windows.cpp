/*
 * Picks the object on the bench that receives at a screen point. find_receiver goes through the
 * objects in index order and asks window_accepts whether the point lies in the window that the
 * table gives for the object's type and variant. The windows are built on frame_of, which turns an
 * object's position, work size and zoom into screen edges. window_accepts also returns a reference
 * height in ref, and the point's distance below it is the score by which overlapping windows
 * compete. Screen y grows downward.
 */
#include <cmath>
#include <initializer_list>
#include <utility>

#include "reactsim/engine/flow.h"

namespace reactsim {

namespace {

// h and hi are half heights before zoom; the four edges already include it.
struct Frame {
  double x, y, z, h, hi, top, bottom, left, right;
};

Frame frame_of(const World& w, int c) {
  const RONGQI& r = w.rq[c];
  const double z = w.zoom, H = work_height(w, c), W = work_width(w, c);
  Frame f{};
  f.x = r.x;
  f.y = r.y;
  f.z = z;
  f.h = H / 2;
  // Whole-number halving drops the half pixel: a height of 75 gives hi 37 but h 37.5. The neck
  // limits use hi, the edges h.
  f.hi = static_cast<int>(H) / 2;
  f.top = r.y - f.h * z;
  f.bottom = r.y + f.h * z;
  f.left = r.x - W / 2 * z;
  f.right = r.x + W / 2 * z;
  return f;
}

// Even-odd test: each polygon edge crossed by a ray from the point toward larger x flips the
// answer. Points are offsets from the object's position at zoom 1, scaled and then cut to whole
// pixels. Starting j at the last point closes the outline.
bool inside_polygon(const Frame& f, std::initializer_list<std::pair<int, int>> pts, int px, int py) {
  bool in = false;
  const std::pair<int, int>* v = pts.begin();
  const std::size_t n = pts.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = std::trunc(f.x + v[i].first * f.z), yi = std::trunc(f.y + v[i].second * f.z);
    const double xj = std::trunc(f.x + v[j].first * f.z), yj = std::trunc(f.y + v[j].second * f.z);
    // The first half is true only when the edge's ends lie on different sides of py, so horizontal
    // edges drop out before the division by yj - yi.
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

}  // namespace

// All bounds are strict, and a type or variant with no entry in the table accepts nothing. At zoom
// 1, type 101 variant 0 with its top at 225 takes a stream at y 176 to 229, less than 7 pixels
// either side of its centre; a point at y 220 then scores 220 - 175 = 45.
bool window_accepts(const World& w, int c, WindowTable table, int px, int py, double& ref) {
  const RONGQI& r = w.rq[c];
  const Frame f = frame_of(w, c);
  const double z = f.z;
  auto inx = [&](double a, double b) { return a < px && px < b; };
  auto iny = [&](double a, double b) { return a < py && py < b; };
  auto around = [&](double k) { return inx(f.x - k * z, f.x + k * z); };
  const double top50 = f.top - 50 * z;
  const double neck_top = f.y - f.hi * z - 50 * z, neck_bottom = f.y + f.hi * z - 3 * z;
  // The default reference; cases that measure from another height overwrite it before they return.
  ref = top50;
  const int v = r.variant;
  switch (table) {
    case WindowTable::stream: {
      const double yb = f.top + 5 * z;
      switch (r.type) {
        case 101:
          if (v == 0) return around(7) && iny(top50, yb);
          if (v == 45) return inx(f.x + 24 * z, f.x + 36 * z) && iny(top50, f.top + 13 * z);
          return false;
        case 102: return inx(f.left + 7 * z, f.right - 2 * z) && iny(top50, yb);
        case 103:
          if (v == 100) return around(5) && iny(top50, yb);
          if (v == 250) return around(7) && iny(top50, yb);
          return false;
        case 104:
        case 105: return around(5) && iny(top50, yb);
        case 107:
        case 201: return around(7) && iny(top50, yb);
        case 121: return inx(f.left, f.right) && iny(top50, yb);
        case 202: return around(5) && iny(top50, yb);
        case 207:
        case 208: return inx(f.x - 19 * z, f.x - 7 * z) && iny(top50, f.top - 5 * z);
        case 209: return around(18) && iny(top50, yb);
        case 210: return around(10) && iny(top50, yb);
        case 213:
          if (v == 50) return inx(f.x - 19 * z, f.x - 1 * z) && iny(top50, f.top);
          if (v == 100) return inx(f.x - 24 * z, f.x - 5 * z) && iny(top50, f.top);
          if (v == 250) return inx(f.x - 25 * z, f.x - 4 * z) && iny(top50, f.top);
          return false;
        case 290: return inx(f.left + 7 * z, f.right - 2 * z) && iny(top50, yb);
        default: return false;
      }
    }
    case WindowTable::outlet: {
      const double yb = f.bottom - 3 * z;
      switch (r.type) {
        case 101: return v == 0 && around(7) && iny(top50, yb);
        case 102: return inx(f.left + 7 * z, f.right - 1 * z) && iny(top50, yb);
        case 103:
          if (v == 100) return around(5) && iny(top50, yb);
          if (v == 250) return around(7) && iny(top50, yb);
          return false;
        case 104:
        case 105: return around(7) && iny(top50, yb);
        case 107:
        case 201: ref = neck_top; return around(7) && iny(neck_top, neck_bottom);
        case 202: ref = neck_top; return around(5) && iny(neck_top, neck_bottom);
        case 121: return inx(f.left, f.right) && iny(top50, yb);
        case 207:
        case 208: return inx(f.x - 19 * z, f.x - 7 * z) && iny(top50, f.top + 15 * z);
        case 209: return around(18) && iny(top50, f.top + 5 * z);
        case 210: return around(10) && iny(top50, f.top + 5 * z);
        case 214: {
          // The reference lies 10 zoomed pixels above the window's upper limit, so an accepted
          // point scores more than that.
          ref = f.top - 20 * z;
          if (v == 50) return inx(f.x - 3 * z, f.x + 4 * z) && iny(f.top - 10 * z, f.y - 15 * z);
          if (v == 100) return inx(f.x - 3 * z, f.x + 5 * z) && iny(f.top - 10 * z, f.y - 35 * z);
          if (v == 250) return inx(f.x - 3 * z, f.x + 6 * z) && iny(f.top - 10 * z, f.y - 60 * z);
          return false;
        }
        default: return false;
      }
    }
    case WindowTable::rod_tip:
    case WindowTable::rod_tip_with_burettes: {
      const double yb = f.bottom - 3 * z;
      // The straight column through the neck, which also covers the space above the mouth where
      // the polygons end.
      auto neck = [&](double k) { return around(k) && iny(neck_top, neck_bottom); };
      switch (r.type) {
        case 101: return v == 0 && around(7) && iny(top50, yb);
        case 102: return inx(f.left + 7 * z, f.right - 1 * z) && iny(top50, yb);
        case 103:
          // The polygon adds the wide body to the column, and both must still lie between the neck
          // limits.
          if (v == 100)
            return (inside_polygon(f, {{-5, -26}, {-5, -14}, {-19, 18}, {19, 18}, {5, -14}, {5, -26}}, px, py) ||
                    around(5)) &&
                   iny(neck_top, neck_bottom);
          if (v == 250)
            return (inside_polygon(f, {{-7, -33}, {-7, -20}, {-27, 29}, {27, 29}, {7, -20}, {7, -33}}, px, py) ||
                    around(7)) &&
                   iny(neck_top, neck_bottom);
          return false;
        case 104:
        case 105: return around(7) && iny(top50, yb);
        case 107:
          return inside_polygon(f,
                                {{-8, -27}, {-8, -17}, {-17, -14}, {-17, 24}, {17, 24}, {17, -14}, {8, -17}, {8, -27}},
                                px, py) ||
                 neck(7);
        case 121: return inx(f.left, f.right) && iny(top50, yb);
        case 201:
        case 202:
          return inside_polygon(f,
                                {{-7, -25}, {-7, -16}, {-14, -13}, {-14, 22}, {14, 22}, {14, -13}, {7, -16}, {7, -25}},
                                px, py) ||
                 neck(r.type == 201 ? 7 : 5);
        case 207:
        case 208:
          // The one difference between the two rod tables: these types accept only in the table
          // with burettes.
          return table == WindowTable::rod_tip_with_burettes && inx(f.x - 19 * z, f.x - 7 * z) &&
                 iny(top50, f.top + 15 * z);
        case 209:
          // The window reaches above this reference. A point accepted up there scores zero or
          // less, and find_receiver passes it over.
          ref = f.top - 25 * z;
          return inside_polygon(f, {{-20, -28}, {0, 0}, {20, -28}}, px, py) ||
                 (around(18) && iny(top50, f.top + 5 * z));
        case 210: ref = f.top - 29 * z; return around(12) && iny(top50, f.top + 21 * z);
        // Uses the outlet window of the same type, and its reference as well.
        case 214: return window_accepts(w, c, WindowTable::outlet, px, py, ref);
        default: return false;
      }
    }
  }
  return false;
}

// Returns the object's index, or -1 when nothing receives. The world is not const because a hit on
// type 311 records the contact point in that object.
int find_receiver(World& w, WindowTable table, int px, int py) {
  int receiver = -1;
  // Starting at 0 means a window must score above zero to win.
  int kept = 0;
  for (int c = 0; c < w.rq_count; ++c) {
    RONGQI& r = w.rq[c];
    if (r.pose == 1 || r.pose == 2) continue;
    if (table == WindowTable::stream && r.type == 311) {
      if (r.variant != 2 || r.stopper != 1) continue;
      const double z = w.zoom;
      const double ax = r.x + r.mouth_x1 * z, ay = r.y + r.mouth_y1 * z;
      const double bx = r.x + r.mouth_x2 * z, by = r.y + r.mouth_y2 * z;
      // The way from one end to the other through the point, less the straight distance between
      // the ends: zero on the segment and growing away from it. With ends 30 pixels apart at zoom
      // 1, a point 3 pixels off the middle gives about 0.59 and hits; 4 pixels off gives about
      // 1.05 and misses.
      const double d = std::hypot(px - ax, py - ay) + std::hypot(px - bx, py - by) - std::hypot(ax - bx, ay - by);
      if (std::fabs(d) <= 1 * z) {
        receiver = c;
        // A later window takes over from this hit only with a score above 1000.
        kept = 1000;
        rod_contact_x(r) = px;
        rod_contact_y(r) = py;
      }
      continue;
    }
    if (work_width(w, c) == 0 || work_height(w, c) == 0) continue;  // no picture: catches nothing
    double ref = 0;
    if (!window_accepts(w, c, table, px, py, ref)) continue;
    const double score = py - ref;
    if (score > kept) {
      receiver = c;
      kept = static_cast<int>(score);
    }
  }
  return receiver;
}

}  // namespace reactsim
