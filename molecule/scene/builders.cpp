/*
 * Turns the molecule tables and the structure table into spheres, cylinders, lines, ring disks and
 * labels, chosen by the model style. RebuildScene empties the scene's lists, clears the drawn
 * marks, then runs one molecule builder and the structure builder. The molecule builders walk the
 * rows and their four slots and share the Drawn marks, which keep a bond reached from both ends
 * from being drawn twice. The way back reads sphere centres by name into the tables and recomputes
 * the slots' directions.
 */
#include "molecule/scene/builders.h"

#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "molecule/commands/commands.h"
#include "molecule/engine/table_utils.h"
#include "molecule/geometry/vector_geometry.h"

namespace molecule {
namespace {

// The radius is ball, or fill in the space-filling style. When known is false, add_sphere ignores
// the zeros here and the object keeps the values it was created with.
struct Element {
  float ball, fill;
  Rgb colour;
  bool known;
};

Element element_of_kind(int32_t kind, const ViewSettings& v) {
  switch (kind) {
    case KIND_C: return {3.5f, 14.1f, v.CarbonColor, true};
    case KIND_H: return {2.0f, 8.0f, v.HydrogenColor, true};
    case KIND_N: return {3.3f, 13.8f, v.NitrogenColor, true};
    case KIND_O: return {3.1f, 13.8f, v.OxygenColor, true};
    case KIND_S: return {3.9f, 15.6f, {0.8f, 0.8f, 0.2f}, true};
    case KIND_F: return {3.4f, 13.5f, {0.455f, 0.91f, 0}, true};
    case KIND_CL: return {4.5f, 18.1f, {0.2f, 0.8f, 0.2f}, true};
    case KIND_BR: return {4.8f, 19.3f, {0.6f, 0.341f, 0.06f}, true};
    case KIND_I: return {5.3f, 21.2f, {0.56f, 0.2f, 0.56f}, true};
    default: return {0, 0, {0, 0, 0}, false};
  }
}

// Names beginning with X are halogens with their letter at index 7, so a C there means chlorine
// while a leading C means carbon.
Element element_of_name(const char* name, const ViewSettings& v) {
  switch (name[0]) {
    case 'C': return element_of_kind(KIND_C, v);
    case 'N': return element_of_kind(KIND_N, v);
    case 'O': return element_of_kind(KIND_O, v);
    case 'S': return element_of_kind(KIND_S, v);
    case 'H': return element_of_kind(KIND_H, v);
    case 'X':
      switch (name[7]) {
        case 'F': return element_of_kind(KIND_F, v);
        case 'C': return element_of_kind(KIND_CL, v);
        case 'B': return element_of_kind(KIND_BR, v);
        case 'I': return element_of_kind(KIND_I, v);
        default: return {0, 0, {0, 0, 0}, false};
      }
    default: return {0, 0, {0, 0, 0}, false};
  }
}

// The star stands at index 6 of a bond name, but at index 5 of the row names that ring_circles
// tests.
bool ring_bond(const BondSlot& s) { return s.BondName[6] == '*'; }

void set_colour(TOGLObject& o, Rgb c) { o.color[0] = c.r, o.color[1] = c.g, o.color[2] = c.b, o.color[3] = 1; }

// Turns the segment's unit vector into its angles with the three axes: from (0, 0, 0) to (0, 0, 2)
// they are 90, 90 and 0 degrees. Two equal points give 90 three times. The clamp is needed because
// rounding can push a component just past 1, where acos gives NaN.
void direction_from_segment(TOGLObject& o, const float a[3], const float b[3]) {
  float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
  const float len = std::sqrt(ux * ux + uy * uy + uz * uz);
  if (len > 0) ux /= len, uy /= len, uz /= len;
  auto deg = [](float c) { return std::acos(std::fmax(-1.0f, std::fmin(1.0f, c))) * 180.0f / SCENE_PI; };
  SetDirectionAngles(o, deg(ux), deg(uy), deg(uz));
}

float distance(const float a[3], const float b[3]) {
  const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void add_sphere(TSence& s, const float p[3], const Element& e, bool fill, float precision, const char* name) {
  TOGLObject& o = s.NewObject(OBJ_SPHERE, 1, p, 1);
  SetGeometry(o, OBJ_SPHERE, precision, 0, 0, 0, 0);
  if (e.known) {
    o.radius = fill ? e.fill : e.ball;
    set_colour(o, e.colour);
  }
  o.SetName(name, NAME_COPY);
}

void add_cylinder(TSence& s, const float a[3], const float b[3], float r, float length, Rgb c, float precision,
                  const char* name) {
  const float pts[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
  TOGLObject& o = s.NewObject(OBJ_CYLINDER, 2, pts, 1);
  SetGeometry(o, OBJ_CYLINDER, precision, 0, r, r, length);
  set_colour(o, c);
  o.lineWidth = 5.0f;
  direction_from_segment(o, a, b);
  o.SetName(name, NAME_COPY);
}

// The line is not in the scene until AddObject takes it, so frame_lines can settle its colour and
// width last.
TOGLObject make_line(const float a[3], const float b[3], float precision) {
  const float pts[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
  TOGLObject o = MakeObject(OBJ_LINE, 2, pts);
  SetGeometry(o, OBJ_LINE, precision, 0, 0, 0, 0);
  return o;
}

void finish_line(TSence& s, TOGLObject& o, Rgb c, float width, const char* name) {
  set_colour(o, c);
  o.lineWidth = width;
  o.standardMaterial = 0;
  o.SetName(name, NAME_COPY);
  s.AddObject(o);
}

// A ring bond of order 1 or 2 is one cylinder in the ring colour, since both order tests step
// aside for it. With BallStickType 1 a double or triple bond is one thicker cylinder; otherwise it
// is two or three thin ones side by side.
void ball_bonds(TSence& s, const ViewSettings& v, const Atom& row, const BondSlot& slot) {
  const float a[3] = {row.X, row.Y, row.Z};
  const float b[3] = {slot.NeighbourX, slot.NeighbourY, slot.NeighbourZ};
  const float L = distance(a, b);
  const float p = v.Precision;
  const bool ring = ring_bond(slot);
  if (slot.Order == 1 && !ring) add_cylinder(s, a, b, 0.5f, L, v.SingleBondColor, p, slot.BondName);
  if (ring) add_cylinder(s, a, b, 0.5f, L, v.RingBondColor, p, slot.BondName);
  if (slot.Order == 2 && !ring) {
    if (v.BallStickType == 1) {
      add_cylinder(s, a, b, 0.6f, L, v.DoubleBondColor, p, slot.BondName);
    } else {
      float side[12];  // start 1, start 2, end 1, end 2
      BondSideLines(a[0], a[1], a[2], b[0], b[1], b[2], 2.5f, side);
      // Both starts come before both ends, three floats a point, so one cylinder runs from offset
      // 0 to 6 and the other from 3 to 9.
      add_cylinder(s, side, side + 6, 0.5f, L, v.DoubleBondColor, p, slot.BondName);
      add_cylinder(s, side + 3, side + 9, 0.5f, L, v.DoubleBondColor, p, slot.BondName);
    }
  }
  if (slot.Order == 3) {
    if (v.BallStickType == 1) {
      add_cylinder(s, a, b, 0.7f, L, v.TripleBondColor, p, slot.BondName);
    } else {
      Point3 around[3];
      // These cylinders follow the slot's stored direction, not the line from a to b, so it must
      // be a unit vector in line with the positions. With L = 12 and direction (0, 0, 1), a start
      // at (1, 0, 0) ends at (1, 0, 12).
      PointsAroundAxis(slot.DirX, slot.DirY, slot.DirZ, a[0], a[1], a[2], 1.0f, around);
      for (const Point3& q : around) {
        const float st[3] = {q.x, q.y, q.z};
        const float en[3] = {q.x + L * slot.DirX, q.y + L * slot.DirY, q.z + L * slot.DirZ};
        add_cylinder(s, st, en, 0.5f, L, v.TripleBondColor, p, slot.BondName);
      }
    }
  }
}

// The centre line waits in last until the order is known. Order 2 adds it and one line beside it,
// order 3 adds it and a line on both sides, and a ring bond of order 2 stays a single line in the
// ring colour.
void frame_lines(TSence& s, const ViewSettings& v, const Atom& row, const BondSlot& slot) {
  const float a[3] = {row.X, row.Y, row.Z};
  const float b[3] = {slot.NeighbourX, slot.NeighbourY, slot.NeighbourZ};
  const float p = v.Precision, lw = v.LineWidth;
  TOGLObject last = make_line(a, b, p);
  bool coloured = false;
  Rgb colour{1, 0, 0};
  float width = 1;
  const bool ring = ring_bond(slot);
  if (slot.Order == 1) colour = v.SingleBondColor, width = lw, coloured = true;
  if (slot.Order == 2 && !ring) {
    finish_line(s, last, v.DoubleBondColor, lw, slot.BondName);
    float side[12];
    BondSideLines(a[0], a[1], a[2], b[0], b[1], b[2], lw, side);
    last = make_line(side, side + 6, p);
    colour = v.DoubleBondColor, width = lw, coloured = true;
  }
  if (slot.Order == 3) {
    finish_line(s, last, v.TripleBondColor, lw, slot.BondName);
    float side[12];
    BondSideLines(a[0], a[1], a[2], b[0], b[1], b[2], lw, side);
    TOGLObject first = make_line(side, side + 6, p);
    finish_line(s, first, v.TripleBondColor, lw, slot.BondName);
    last = make_line(side + 3, side + 9, p);
    colour = v.TripleBondColor, width = lw, coloured = true;
  }
  if (ring) colour = v.RingBondColor, width = lw, coloured = true;
  if (coloured) {
    finish_line(s, last, colour, width, slot.BondName);
  } else {
    // An order outside 1 to 3, off a ring, still gets its line, with the colour and width
    // MakeObject gave it.
    last.standardMaterial = 0;
    last.SetName(slot.BondName, NAME_COPY);
    s.AddObject(last);
  }
}

// A ring is taken to fill six consecutive rows in ring order, so rows r and r + 3 are opposite
// corners and their midpoint is the centre. The test against MAX_ROWS keeps the reads inside the
// row array. A hit jumps six rows, so the same ring is not found again from its second row.
void ring_circles(World& w, const ViewSettings& v, TSence& s) {
  for (int m = 0; m < molecules_in_use(w); ++m) {
    Molecule& mol = w.Molecules[m];
    const int n = rows_in_use(mol.RowCount);
    for (int r = 0; r < n;) {
      if (r + 5 < MAX_ROWS && mol.Rows[r].Name[5] == '*' && mol.Rows[r + 3].Name[5] == '*') {
        const Atom &a0 = mol.Rows[r], &a2 = mol.Rows[r + 2], &a3 = mol.Rows[r + 3];
        const float c[3] = {(a0.X + a3.X) / 2, (a0.Y + a3.Y) / 2, (a0.Z + a3.Z) / 2};
        const float d03[3] = {a3.X - a0.X, a3.Y - a0.Y, a3.Z - a0.Z};
        const float d02[3] = {a2.X - a0.X, a2.Y - a0.Y, a2.Z - a0.Z};
        const float d = std::sqrt(d03[0] * d03[0] + d03[1] * d03[1] + d03[2] * d03[2]);
        // A quarter of the distance between opposite corners: 28 units across give a radius of 7.
        const float R = d * 2 * 0.125f;
        TOGLObject o = MakeObject(OBJ_DISK, 1, c);
        SetGeometry(o, OBJ_DISK, v.Precision, 0, R - 0.2f * v.LineWidth, R, 0);
        set_colour(o, v.RingBondColor);
        o.standardMaterial = 1;
        // The normal is d03 x d02. For a ring numbered counter-clockwise in the xy plane, seen
        // from +z, it is (0, 0, -1); with its z negated the angles are 90, 90 and 0, so the disk
        // faces +z.
        float nx = d03[1] * d02[2] - d03[2] * d02[1];
        float ny = d03[2] * d02[0] - d03[0] * d02[2];
        float nz = d03[0] * d02[1] - d03[1] * d02[0];
        const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (nl > 0) nx /= nl, ny /= nl, nz /= nl;
        auto deg = [](float x) { return std::acos(std::fmax(-1.0f, std::fmin(1.0f, x))) * 180.0f / SCENE_PI; };
        SetDirectionAngles(o, deg(nx), deg(ny), deg(-nz));
        // For a ring parallel to the xy plane the turning axis (-ny, nx, 0) would be zero, and the
        // flat outline already lies in the ring's plane.
        const bool turn = std::fabs(ny) > 0.0001f || std::fabs(nx) > 0.0001f;
        const float tilt = -std::acos(std::fmax(-1.0f, std::fmin(1.0f, -nz)));
        for (int i = 0; i < OUTLINE_POINTS; ++i) {
          const double th = 6.0 * i * 3.141592653589793 / 180.0;
          float px = float(c[0] + R * std::cos(th)), py = float(c[1] + R * std::sin(th)), pz = c[2];
          if (turn) {
            Point3 q;
            RotateAboutLine(c[0], c[1], c[2], -ny, nx, 0, px, py, pz, tilt, q);
            px = q.x, py = q.y, pz = q.z;
          }
          o.outlineX[i] = px, o.outlineY[i] = py, o.outlineZ[i] = pz;
        }
        s.AddObject(o);
        r += 6;
      } else {
        ++r;
      }
    }
  }
}

// Marks a slot end drawn the way every builder does. A ring neighbour is not
// marked: its own row draws its atom (once more, at the same place) and its
// bonds. Marking it from row 0 would also mark the slot of the other ring
// neighbour that ends there, and that bond would never be drawn.
void mark_end(DrawnMarks& marks, BondSlot& slot) {
  slot.Drawn = 1;
  if (!ring_bond(slot)) marks.Mark(slot.NeighbourX, slot.NeighbourY, slot.NeighbourZ);
}

// A row whose atom was already drawn from an earlier row's slot gets no second sphere, but its
// slots are still walked, because its bonds to further neighbours are found there. Rows with an
// empty name are passed over.
void sphere_builder(World& w, const ViewSettings& v, TSence& s) {
  const bool fill = v.ModelStyle == STYLE_SPACE_FILL;
  for (int m = 0; m < molecules_in_use(w); ++m) {
    Molecule& mol = w.Molecules[m];
    DrawnMarks marks(w, m);
    for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
      Atom& row = mol.Rows[r];
      if (row.Name[0] == 0) continue;
      if (!row.Drawn) {
        const float p[3] = {row.X, row.Y, row.Z};
        row.Drawn = 1;
        // This also marks the slots of other rows that end here, so the bond is not drawn again
        // from its other end.
        marks.Mark(row.X, row.Y, row.Z);
        add_sphere(s, p, element_of_name(row.Name, v), fill, v.Precision, row.Name);
      }
      for (int k = 0; k < 4; ++k) {
        BondSlot& slot = row.Slots[k];
        if (slot.Drawn || slot.Kind == KIND_EMPTY) continue;
        const float e[3] = {slot.NeighbourX, slot.NeighbourY, slot.NeighbourZ};
        mark_end(marks, slot);
        add_sphere(s, e, element_of_kind(slot.Kind, v), fill, v.Precision, slot.NeighbourName);
        if (v.ModelStyle == STYLE_BALL_STICK) ball_bonds(s, v, row, slot);
      }
    }
  }
}

// The same walk as sphere_builder; rows and ends are marked although no atom is drawn, because the
// marks keep a bond from being drawn from both ends.
void frame_builder(World& w, const ViewSettings& v, TSence& s) {
  ring_circles(w, v, s);
  for (int m = 0; m < molecules_in_use(w); ++m) {
    Molecule& mol = w.Molecules[m];
    DrawnMarks marks(w, m);
    for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
      Atom& row = mol.Rows[r];
      if (row.Name[0] == 0) continue;
      if (!row.Drawn) {
        row.Drawn = 1;
        marks.Mark(row.X, row.Y, row.Z);
      }
      for (int k = 0; k < 4; ++k) {
        BondSlot& slot = row.Slots[k];
        if (slot.Drawn || slot.Kind == KIND_EMPTY) continue;
        mark_end(marks, slot);
        frame_lines(s, v, row, slot);
      }
    }
  }
}

// Colour and size are copied at build time, so a later change of either shows after the next
// build. 3-D letters are scaled by 0.2 per point, so 9 points give 1.8; planar ones take their
// size from the font's bitmaps.
void add_label(TSence& s, const ViewSettings& v, float x, float y, float z, const std::string& text) {
  if (v.Labels3D) {
    TOTexts t;
    t.text = text;
    std::copy(s.labelColor, s.labelColor + 3, t.color);
    t.glyphScale = s.labelPointSize * 0.2f;
    t.offsetX = x, t.offsetY = y, t.offsetZ = z;
    s.outlineTexts.push_back(t);
  } else {
    TBTexts t;
    t.text = text;
    std::copy(s.labelColor, s.labelColor + 3, t.color);
    t.offsetX = x, t.offsetY = y, t.offsetZ = z;
    s.bitmapTexts.push_back(t);
  }
}

}  // namespace

// Gives the first letter, or for a name beginning with X up to two characters from index 7, such
// as "Cl". An empty name gives an empty string.
std::string ElementSymbol(const char* name) {
  if (name[0] == 'X') {
    // F and I are written with a blank after them; the label drops it.
    std::string s(name + 7, strnlen(name + 7, 2));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  return std::string(name, name[0] ? 1 : 0);
}

std::string EndSymbol(const BondSlot& slot) {
  // A chlorine, bromine or iodine on a ring carbon carries '*' in place of
  // its symbol's second letter, so the name alone would read C*, B* or I*:
  // a halogen's symbol comes from its atomic number.
  if (slot.NeighbourName[0] == 'X') {
    switch (slot.Kind) {
      case KIND_F: return "F";
      case KIND_CL: return "Cl";
      case KIND_BR: return "Br";
      case KIND_I: return "I";
      default: break;
    }
  }
  return ElementSymbol(slot.NeighbourName);
}

// Draws the rings and lines of frame_builder plus a symbol at the atoms. A row's symbol comes from
// its name, an end's from its slot, where Kind settles the halogens.
void BuildLabelScene(World& w, const ViewSettings& v, TSence& s) {
  ring_circles(w, v, s);
  for (int m = 0; m < molecules_in_use(w); ++m) {
    Molecule& mol = w.Molecules[m];
    DrawnMarks marks(w, m);
    for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
      Atom& row = mol.Rows[r];
      if (row.Name[0] == 0) continue;
      if (!row.Drawn) {
        add_label(s, v, row.X, row.Y, row.Z, ElementSymbol(row.Name));
        row.Drawn = 1;
        marks.Mark(row.X, row.Y, row.Z);
      }
      for (int k = 0; k < 4; ++k) {
        BondSlot& slot = row.Slots[k];
        if (slot.Drawn || slot.Kind == KIND_EMPTY) continue;
        add_label(s, v, slot.NeighbourX, slot.NeighbourY, slot.NeighbourZ, EndSymbol(slot));
        mark_end(marks, slot);
        frame_lines(s, v, row, slot);
      }
    }
  }
}

// A count above MAX_MOLECULES adds nothing. A style other than characters or frame goes to
// sphere_builder.
void BuildScene(World& w, const ViewSettings& v, TSence& s) {
  if (w.MoleculeCount > MAX_MOLECULES) return;
  if (v.ModelStyle == STYLE_CHARACTERS) {
    BuildLabelScene(w, v, s);
  } else if (v.ModelStyle == STYLE_FRAME) {
    frame_builder(w, v, s);
  } else {
    sphere_builder(w, v, s);
  }
}

// Adds up to MAX_STRUCTURES structures without using the drawn marks. From 300 spheres on, a
// structure's spheres are cut with StructurePrecision, and from 200 bonds on, its ball-and-stick
// bonds become lines. The bar receives Close even when Show was not called, so an implementation
// must accept that.
void BuildStructureScene(const StructureTable& t, const ViewSettings& v, TSence& s, StructureProgress* progress) {
  StructureProgress quiet;
  StructureProgress& bar = progress ? *progress : quiet;
  const int count = int(t.structures.size() < MAX_STRUCTURES ? t.structures.size() : MAX_STRUCTURES);
  // At least 1, because it is a divisor below; 250 items give a step of 25, which puts item 249 at
  // position 9.
  const int step = v.StructureItemCount < 10 ? 1 : v.StructureItemCount / 10;
  if (v.ModelStyle == STYLE_CHARACTERS && v.StructureItemCount > 500) bar.Show();
  for (int j = 0; j < count; ++j) {
    const ExistingStructure& st = t.structures[std::size_t(j)];
    // One byte names the spheres and cylinders of a structure, 1 for the first and 2 for the
    // second; without the + 1 the first would have an empty name.
    const char label[2] = {char(j + 1), 0};
    const int spheres = int(st.spheres.size());
    if (v.ModelStyle == STYLE_BALL_STICK || v.ModelStyle == STYLE_SPACE_FILL) {
      const float prec = st.spheres.size() < 300 ? v.Precision : v.StructurePrecision;
      int k = 0;
      for (const StructureSphere& sp : st.spheres) {
        bar.SetPosition(k++ / step);
        const float p[3] = {sp.x, sp.y, sp.z};
        TOGLObject o = MakeObject(OBJ_SPHERE, 1, p);
        SetGeometry(o, OBJ_SPHERE, prec, 0, 0, v.ModelStyle == STYLE_BALL_STICK ? sp.ballRadius : sp.fillRadius, 0);
        set_colour(o, {sp.r, sp.g, sp.b});
        o.standardMaterial = 1;
        o.SetName(label, 1);
        s.AddObject(o);
      }
      k = 0;
      for (const StructureBond& b : st.bonds) {
        bar.SetPosition((k++ + spheres) / step);
        // Space filling counts the bonds for the bar but draws none.
        if (v.ModelStyle != STYLE_BALL_STICK) continue;
        const float a[3] = {b.x1, b.y1, b.z1}, e[3] = {b.x2, b.y2, b.z2};
        if (st.bonds.size() < 200) {
          add_cylinder(s, a, e, b.radius, distance(a, e), {b.r, b.g, b.b}, v.Precision, label);
        } else {
          TOGLObject o = make_line(a, e, v.Precision);
          set_colour(o, {b.r, b.g, b.b});
          o.lineWidth = v.LineWidth;
          o.standardMaterial = 1;
          s.AddObject(o);
        }
      }
    } else {
      int k = 0;
      if (v.ModelStyle == STYLE_CHARACTERS)
        for (const StructureSphere& sp : st.spheres) {
          if (spheres > 200) bar.SetPosition(2 * k / step);
          ++k;
          // These labels are planar whatever v.Labels3D says.
          TBTexts l;
          l.text = sp.name;
          std::copy(s.labelColor, s.labelColor + 3, l.color);
          l.offsetX = sp.x, l.offsetY = sp.y, l.offsetZ = sp.z;
          s.bitmapTexts.push_back(l);
        }
      for (const StructureBond& b : st.bonds) {
        const float a[3] = {b.x1, b.y1, b.z1}, e[3] = {b.x2, b.y2, b.z2};
        TOGLObject o = make_line(a, e, v.Precision);
        finish_line(s, o, {b.r, b.g, b.b}, v.LineWidth, "");
      }
    }
  }
  bar.Close();
}

// The marks must be cleared before BuildScene: the builders skip what is marked as drawn, so marks
// left from the last build would leave atoms and bonds out.
void RebuildScene(World& w, const StructureTable& t, const ViewSettings& v, TSence& s, StructureProgress* progress) {
  s.ClearLists();
  ClearMarks(w);
  BuildScene(w, v, s);
  BuildStructureScene(t, v, s, progress);
}

// The rows are reset before RowCount and MoleculeCount become 0, since the loops run by these
// counts; zeroed first, they would leave the old atoms in the rows. The view's turn and scale are
// reset too, but zoom is not set here.
void ClearScene(World& w, StructureTable& t, TSence& s) {
  s.ClearLists();
  s.rotX = s.rotY = s.rotZ = 0;
  s.scaleX = s.scaleY = s.scaleZ = 1;
  t.structures.clear();
  for (int m = 0; m < molecules_in_use(w); ++m) {
    Molecule& mol = w.Molecules[m];
    for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
      Atom& a = mol.Rows[r];
      a = Atom{};
      a.Id = -1;
    }
    mol.RowCount = 0;
  }
  w.MoleculeCount = 0;
  w.SelectedMolecule = w.SelectedAtom = -1;
}

namespace {

// Takes the positions of the scene's spheres into the tables and the slots'
// directions from them; true when any number changed.
bool take_scene_positions(World& w, const TSence& s) {
  // Each table name takes the centre of the last sphere of that name (the
  // names compared on their first NAME_COPY characters), found through an
  // index of the spheres rather than by comparing every sphere with every
  // row and slot.
  std::unordered_map<std::string_view, const float*> centres;
  // Keys and values point into the scene's own objects, so the index holds only while s.objects is
  // unchanged; it is gone before a caller rebuilds the scene.
  centres.reserve(s.objects.size());
  for (const TOGLObject& o : s.objects)
    if (o.kind == OBJ_SPHERE && o.name[0] != 0)
      centres[std::string_view(o.name, strnlen(o.name, NAME_COPY))] = o.points[0];
  auto centre = [&](const char* name) -> const float* {
    if (name[0] == 0) return nullptr;
    const auto it = centres.find(std::string_view(name, strnlen(name, NAME_COPY)));
    return it == centres.end() ? nullptr : it->second;
  };
  bool changed = false;
  // Compares bits, not values: a NaN that stays the same is no change, though != would report one
  // each time, while 0 turning into -0 is.
  auto take = [&changed](float& to, float from) {
    if (std::memcmp(&to, &from, sizeof to) != 0) changed = true, to = from;
  };
  for (int m = 0; m < molecules_in_use(w); ++m) {
    Molecule& mol = w.Molecules[m];
    for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
      Atom& a = mol.Rows[r];
      if (const float* p = centre(a.Name)) take(a.X, p[0]), take(a.Y, p[1]), take(a.Z, p[2]);
      for (BondSlot& sl : a.Slots)
        if (const float* p = centre(sl.NeighbourName))
          take(sl.NeighbourX, p[0]), take(sl.NeighbourY, p[1]), take(sl.NeighbourZ, p[2]);
    }
  }
  // Runs on the positions just taken and also covers slots whose neighbour has no sphere, so a
  // direction out of line with its positions is replaced and counts as a change. An end lying on
  // its own atom gives a zero direction.
  for (int m = 0; m < molecules_in_use(w); ++m) {
    Molecule& mol = w.Molecules[m];
    for (int r = 0; r < rows_in_use(mol.RowCount); ++r) {
      Atom& a = mol.Rows[r];
      for (BondSlot& sl : a.Slots) {
        if (sl.Kind == KIND_EMPTY) continue;
        float dx = sl.NeighbourX - a.X, dy = sl.NeighbourY - a.Y, dz = sl.NeighbourZ - a.Z;
        const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (len > 0) dx /= len, dy /= len, dz /= len;
        take(sl.DirX, dx), take(sl.DirY, dy), take(sl.DirZ, dz);
      }
    }
  }
  return changed;
}

}  // namespace

// Rebuilds whether or not a number changed, so the scene need not match the tables on entry.
void StoreScenePositions(World& w, const StructureTable& t, const ViewSettings& v, TSence& s) {
  take_scene_positions(w, s);
  RebuildScene(w, t, v, s);
}

// The scene must already be a build of these tables under the same settings. A change in t or v
// alone is not noticed here and would leave the old scene standing.
void StoreBuiltScenePositions(World& w, const StructureTable& t, const ViewSettings& v, TSence& s) {
  // When no number changes, the scene already is what a build of the tables
  // gives (the build depends on nothing else), and it is kept.
  if (take_scene_positions(w, s)) RebuildScene(w, t, v, s);
}

}  // namespace molecule
