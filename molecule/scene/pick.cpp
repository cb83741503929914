/*
 * Finds the scene object under a window pixel and traces it back to the molecule tables.
 * PickObject turns the pixel into view-plane units and runs a hit test suited to each object's
 * kind; PickAndMark stores the outcome as selected flags. FindPickedAtom reads those flags, so it
 * must run after marking, and matches object names against rows and slots, starting a rotation for
 * a cylinder if asked. PixelToPlacement is a separate pixel conversion.
 */
#include "molecule/scene/pick.h"

#include "molecule/scene/manipulation.h"

#include <cmath>
#include <cstring>

namespace molecule {
namespace {

// Squared distance in the view plane from (x, y) to the segment a-b.
double seg_dist2(double x, double y, const float a[3], const float b[3]) {
  const double vx = b[0] - a[0], vy = b[1] - a[1];
  const double wx = x - a[0], wy = y - a[1];
  const double l2 = vx * vx + vy * vy;
  // t is the position of the nearest point along the segment, clamped to 0..1 so that a point
  // beyond an end is measured to that end. A segment seen end-on has l2 = 0 and is treated as the
  // point a.
  double t = l2 > 0 ? (wx * vx + wy * vy) / l2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const double dx = wx - t * vx, dy = wy - t * vy;
  return dx * dx + dy * dy;
}

bool in_depth(const TSence& s, float z, float extent) {
  // glOrtho's near -80 and far 80 keep eye z in [-80, 80].
  return z + extent >= -s.farPlane && z - extent <= -s.nearPlane;
}

bool hits(const TSence& s, const TOGLObject& o, double ex, double ey, double half_pixel) {
  if (!o.visible) return false;
  const float scale = s.scaleX;
  switch (o.kind) {
    case OBJ_SPHERE: {
      float c[3];
      ViewTransform(s, o.points[0], c);
      const double r = double(o.radius) * std::fabs(scale);
      const double dx = ex - c[0], dy = ey - c[1];
      return r > 0 && dx * dx + dy * dy <= r * r && in_depth(s, c[2], float(r));
    }
    case OBJ_CYLINDER:
    case OBJ_CONE: {
      float dir[3];
      DrawnDirection(o, dir);
      const float end[3] = {o.points[0][0] + dir[0] * o.height, o.points[0][1] + dir[1] * o.height,
                            o.points[0][2] + dir[2] * o.height};
      float a[3], b[3];
      ViewTransform(s, o.points[0], a);
      ViewTransform(s, end, b);
      // The wider radius is used along the whole length, so a cone is hit as widely at its narrow
      // end as at its broad one.
      const double r = double(std::fmax(o.baseRadius, o.topRadius)) * std::fabs(scale);
      return r > 0 && seg_dist2(ex, ey, a, b) <= r * r && (in_depth(s, a[2], float(r)) || in_depth(s, b[2], float(r)));
    }
    case OBJ_LINE: {
      float a[3], b[3];
      ViewTransform(s, o.points[0], a);
      ViewTransform(s, o.points[1], b);
      // half_pixel is half a pixel in view units, so a line of width 3 can be hit up to 1.5 pixels
      // from its centre.
      const double tol = half_pixel * (o.lineWidth > 1 ? o.lineWidth : 1);
      return seg_dist2(ex, ey, a, b) <= tol * tol && (in_depth(s, a[2], 0) || in_depth(s, b[2], 0));
    }
    case OBJ_DISK: {
      // The disk's normal is +z turned by +angleZ about the axis.
      TOGLObject t = o;
      t.angleZ = -o.angleZ;
      float n[3], c[3], nv[3];
      DrawnDirection(t, n);
      ViewTransform(s, o.points[0], c);
      const float origin[3] = {0, 0, 0};
      float o0[3];
      ViewTransform(s, origin, o0);
      ViewTransform(s, n, nv);
      // Subtracting the transformed origin removes any translation in the view and leaves only the
      // normal's direction.
      for (int i = 0; i < 3; ++i) nv[i] -= o0[i];
      // A disk seen edge-on has no single z under the pixel, and the division below would fail.
      if (std::fabs(nv[2]) < 1e-6) return false;
      // The ray (ex, ey, z) meets the disk's plane.
      const double z = c[2] - (nv[0] * (ex - c[0]) + nv[1] * (ey - c[1])) / nv[2];
      const double dx = ex - c[0], dy = ey - c[1], dz = z - c[2];
      const double d2 = dx * dx + dy * dy + dz * dz;
      const double ro = o.outerRadius * std::fabs(scale), ri = o.innerRadius * std::fabs(scale);
      return d2 <= ro * ro && d2 >= ri * ri && in_depth(s, float(z), 0);
    }
    default: return false;
  }
}

bool name_eq(const char* a, const char* b) { return std::strncmp(a, b, NAME_COPY) == 0; }

}  // namespace

int PickObject(const TSence& s, float x, float y) {
  // One pixel is 2 / zoom units, counted from the view's centre with y upwards: for viewWidth 800
  // and zoom 20, x = 600 gives 20.
  const double ex = (double(x) - s.viewWidth / 2.0) * 2.0 / s.zoom;
  const double ey = (s.viewHeight / 2.0 - double(y)) * 2.0 / s.zoom;
  const double half_pixel = 1.0 / s.zoom;
  // The lowest index that is hit wins; depths are not compared.
  for (std::size_t i = 0; i < s.objects.size(); ++i)
    if (hits(s, s.objects[i], ex, ey, half_pixel)) return int(i);
  return -1;
}

int PickAndMark(TSence& s, float x, float y) {
  const int hit = PickObject(s, x, y);
  for (TOGLObject& o : s.objects) o.selected = 0;
  if (hit < 0) return -1;
  TOGLObject& h = s.objects[std::size_t(hit)];
  h.selected = 1;
  h.highlightColor[0] = h.highlightColor[1] = h.highlightColor[2] = 0.9f;
  // Objects sharing the hit's name are selected with it. An unnamed hit stays alone, since empty
  // names would all match one another.
  if (h.name[0])
    for (TOGLObject& o : s.objects)
      if (name_eq(o.name, h.name)) o.selected = 1;
  return hit;
}

PickResult FindPickedAtom(World& w, TSence& s, PickModes modes) {
  PickResult out;
  // The pivot, axis and branch flags of an earlier gesture are cleared before anything can return.
  s.pivotX = s.pivotY = s.pivotZ = 0;
  ClearRotationAxis(s);
  for (TOGLObject& o : s.objects) o.inBranch = 0;
  for (const TOGLObject& o : s.objects) {
    if (!o.selected) continue;
    // A selected object named with O, N or S ends the search with no row or slot matched.
    if (o.name[0] == 'O' || o.name[0] == 'N' || o.name[0] == 'S') return out;
    for (int i = 0; i < molecules_in_use(w); ++i) {
      Molecule& mol = w.Molecules[i];
      for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
        Atom& a = mol.Rows[r];
        if (o.kind == OBJ_SPHERE) {
          out.release_turn = true;
          if (a.Name[0] && name_eq(a.Name, o.name)) {
            out.molecule = i;
            out.atom_picked = true;
            out.terminal = a.Name[0] == 'H';
            if (!out.terminal && modes.drag) {
              out.branch_drag = true;
              out.drag_digit = a.Name[1];
            }
            out.row = a.Id;
            return out;
          }
          for (int k = 0; k < 4; ++k) {
            BondSlot& sl = a.Slots[k];
            if ((sl.NeighbourName[0] == 'H' || sl.NeighbourName[0] == 'X') && name_eq(sl.NeighbourName, o.name)) {
              sl.Picked = 1;
              out.molecule = i;
              out.slot = k;
              out.terminal = sl.NeighbourName[0] == 'H' || sl.NeighbourName[8] != '*';
              out.row = a.Id;
              return out;
            }
          }
        } else if (o.kind == OBJ_CYLINDER || o.kind == OBJ_LINE) {
          for (int k = 0; k < 4; ++k) {
            BondSlot& sl = a.Slots[k];
            if (sl.BondName[0] && name_eq(sl.BondName, o.name)) {
              sl.Picked = 1;
              out.molecule = i;
              out.slot = k;
              out.row = a.Id;
              // The rotation needs the table index r, whereas out.row carries the row's Id.
              if (modes.turn && o.kind == OBJ_CYLINDER) out.rotation_started = StartSpecialRotation(w, i, r, k, s);
              return out;
            }
          }
        }
      }
    }
  }
  return out;
}

void PixelToPlacement(const TSence& s, int x, int y, float& px, float& py) {
  const int W = int(s.viewWidth), H = int(s.viewHeight);
  // The centre is a whole pixel here: a width of 801 puts it at 400, where PickObject uses 400.5.
  px = (2.0f * float(W) / s.zoom) * float(x - W / 2) / float(W);
  py = (2.0f * float(H) / s.zoom) * float(H - y - H / 2) / float(H);
}

}  // namespace molecule
