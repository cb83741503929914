// The scene builders and the pick over the scene records, without GL.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "molecule/engine/table_utils.h"
#include "molecule/engine/templates.h"
#include "molecule/scene/builders.h"
#include "molecule/scene/pick.h"
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

// Places a few molecules in a fresh world, turns them into scene records with RebuildScene and
// checks the kinds, counts, sizes and colours that come out. Built keeps the world, settings,
// table and scene of one case together; a test changes the world or settings first and then calls
// build(), since the records show the state at that call. Later tests go the other way, from a
// pixel to a record and on to its atom row, or from moved spheres back into the tables. The last
// one holds two ways of marking drawn atoms to the same result.
struct Built {
  std::unique_ptr<World> w = fresh_world();
  ViewSettings v;
  TSence s;
  StructureTable t;
  void build() { RebuildScene(*w, t, v, s); }
  int count(int kind) const {
    int n = 0;
    for (const auto& o : s.objects) n += o.kind == kind;
    return n;
  }
};

// Style and type are set before build(), which reads them. The placing is checked with EXPECT_TRUE
// because the ASSERT macros return without a value and cannot stand in a function that returns
// one.
Built methane(int style, int type) {
  Built b;
  EXPECT_TRUE(PlaceMethane(*b.w, 0, 0));
  b.v.ModelStyle = uint8_t(style);
  b.v.BallStickType = uint8_t(type);
  b.build();
  return b;
}

TEST(SceneBuild, MethaneInEveryStyle) {
  for (int type : {0, 1}) {
    Built b = methane(STYLE_BALL_STICK, type);
    // One carbon, four hydrogen ends and four bonds make nine. It is an ASSERT because the next
    // lines index the list.
    ASSERT_EQ(b.s.objects.size(), 9u) << "type " << type;
    EXPECT_EQ(b.s.objects[0].kind, OBJ_SPHERE);
    EXPECT_FLOAT_EQ(b.s.objects[0].radius, 3.5f);
    EXPECT_EQ(b.s.objects[0].Name(), str(b.w->Molecules[0].Rows[0].Name));
    EXPECT_FLOAT_EQ(b.s.objects[0].color[0], b.v.CarbonColor.r);
    int h = 0, c = 0;
    for (const auto& o : b.s.objects) {
      // Radius tells the hydrogens (2.0) from the carbon (3.5), as both are spheres.
      if (o.kind == OBJ_SPHERE && o.radius == 2.0f) {
        ++h;
        // The methane was placed at (0, 0), so the distance from the origin is the bond length and
        // has to agree with the cylinder height of 10.7 below.
        const float d = std::sqrt(o.points[0][0] * o.points[0][0] + o.points[0][1] * o.points[0][1] +
                                  o.points[0][2] * o.points[0][2]);
        EXPECT_NEAR(d, 10.7f, 1e-4);
        EXPECT_FLOAT_EQ(o.color[1], b.v.HydrogenColor.g);
      }
      if (o.kind == OBJ_CYLINDER) {
        ++c;
        EXPECT_FLOAT_EQ(o.baseRadius, 0.5f);
        EXPECT_NEAR(o.height, 10.7f, 1e-4);
        EXPECT_EQ(o.name[0], 'B');
      }
    }
    EXPECT_EQ(h, 4);
    EXPECT_EQ(c, 4);
  }
  Built fill = methane(STYLE_SPACE_FILL, 1);
  // Space filling draws the five spheres without bonds, and the frame style further down draws the
  // four bonds without atoms.
  ASSERT_EQ(fill.s.objects.size(), 5u);
  EXPECT_FLOAT_EQ(fill.s.objects[0].radius, 14.1f);
  EXPECT_FLOAT_EQ(fill.s.objects[1].radius, 8.0f);
  Built frame = methane(STYLE_FRAME, 1);
  ASSERT_EQ(frame.s.objects.size(), 4u);
  for (const auto& o : frame.s.objects) {
    EXPECT_EQ(o.kind, OBJ_LINE);
    EXPECT_FLOAT_EQ(o.color[0], frame.v.SingleBondColor.r);
  }
  Built labels = methane(STYLE_CHARACTERS, 1);
  // Labels go to bitmapTexts, a list of their own, so the five texts do not add to the four
  // objects.
  EXPECT_EQ(labels.s.objects.size(), 4u);
  ASSERT_EQ(labels.s.bitmapTexts.size(), 5u);
  EXPECT_EQ(labels.s.bitmapTexts[0].text, "C");
  EXPECT_EQ(labels.s.bitmapTexts[1].text, "H");
}

TEST(SceneBuild, HalogenLabels) {
  // A name starting with X gives the text after its dashes, without a trailing blank: "X1AAD--F "
  // becomes "F". "C1AAA" gives its first letter, and an empty name an empty symbol.
  const struct {
    const char* name;
    const char* symbol;
  } cases[] = {{"X1AAD--Cl", "Cl"}, {"X1AAD--F ", "F"}, {"X1AAD--I", "I"}, {"C1AAA", "C"}, {"", ""}};
  for (const auto& c : cases) {
    // The copy below leaves out the terminator; the zero fill ends any name shorter than the
    // field.
    char field[NAME_BYTES] = {};
    std::memcpy(field, c.name, std::strlen(c.name));
    EXPECT_EQ(ElementSymbol(field), c.symbol) << c.name;
  }
}

TEST(SceneBuild, BenzeneFrameHasTheDiskFirst) {
  Built b;
  ASSERT_TRUE(PlaceBenzene(*b.w, 0, 0));
  b.v.ModelStyle = STYLE_FRAME;
  b.v.LineWidth = 2;
  b.build();
  // The disk, six ring bonds and six further bonds make 13.
  ASSERT_EQ(b.s.objects.size(), 13u);
  const TOGLObject& disk = b.s.objects[0];
  EXPECT_EQ(disk.kind, OBJ_DISK);
  EXPECT_NEAR(disk.outerRadius, 7.0f, 1e-3);
  EXPECT_NEAR(disk.innerRadius, 7.0f - 0.4f, 1e-3);
  int ring = 0;
  for (std::size_t i = 1; i < b.s.objects.size(); ++i) {
    EXPECT_EQ(b.s.objects[i].kind, OBJ_LINE);
    // Ring bonds are told apart by the red component alone, so the count of six needs the other
    // lines to have a different red.
    ring += b.s.objects[i].color[0] == b.v.RingBondColor.r;
  }
  EXPECT_EQ(ring, 6);
  // The outline lies on the circle, in the ring's plane (z = 0 here).
  for (int i = 0; i < OUTLINE_POINTS; ++i) {
    const float dx = disk.outlineX[i] - disk.points[0][0], dy = disk.outlineY[i] - disk.points[0][1];
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), disk.outerRadius, 1e-3);
    EXPECT_NEAR(disk.outlineZ[i], 0, 1e-4);
  }
}

TEST(SceneBuild, DoubleAndTripleBondsByType) {
  // A double and a triple bond on one carbon row.
  for (int order : {2, 3}) {
    for (int type : {0, 1}) {
      Built b;
      ASSERT_TRUE(PlaceMethane(*b.w, 0, 0));
      Atom& a = b.w->Molecules[0].Rows[0];
      // The slot keeps its hydrogen end; the raised order is what changes the drawing.
      a.Slots[0].Order = order;
      b.v.BallStickType = uint8_t(type);
      b.build();
      // These pointers reach into the scene's object list and hold until the next build.
      std::vector<const TOGLObject*> cyl;
      for (const auto& o : b.s.objects)
        if (o.kind == OBJ_CYLINDER && o.Name() == str(a.Slots[0].BondName)) cyl.push_back(&o);
      // Type 1 draws one cylinder that thickens with the order, 0.6 for a double and 0.7 for a
      // triple bond. Type 0 draws as many cylinders as the order, at the single bond's 0.5.
      if (type == 1) {
        ASSERT_EQ(cyl.size(), 1u);
        EXPECT_FLOAT_EQ(cyl[0]->baseRadius, order == 2 ? 0.6f : 0.7f);
      } else {
        ASSERT_EQ(cyl.size(), std::size_t(order)) << order;
        const Point3 start{a.X, a.Y, a.Z};
        for (const auto* c : cyl) {
          EXPECT_FLOAT_EQ(c->baseRadius, 0.5f);
          // Each lies 1.0 beside the bond axis.
          const Point3 p{c->points[0][0], c->points[0][1], c->points[0][2]};
          // The three cylinders of a triple bond are held to 1.0 as well, so none of them runs
          // along the axis itself.
          EXPECT_NEAR(dist(p, start), 1.0, 1e-3);
        }
      }
    }
  }
}

TEST(SceneBuild, TenMoleculesDrawnElevenNot) {
  Built b;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(PlaceMethane(*b.w, float(i * 30), 0));
  b.build();
  EXPECT_EQ(b.s.objects.size(), 90u);
  // The count alone is raised, with no eleventh molecule placed. The rebuild must then leave an
  // empty list, neither the 90 old records nor the first ten molecules.
  b.w->MoleculeCount = 11;
  b.build();
  EXPECT_TRUE(b.s.objects.empty());
}

TEST(SceneBuild, CylinderDirectionFromAngles) {
  // The temporary array lives until the end of this statement, long enough for the call to read
  // both end points.
  TOGLObject o = MakeObject(OBJ_CYLINDER, 2, std::array<float, 6>{0, 0, 0, 0, 0, 1}.data());
  float d[3];
  // The angles are those to the x, y and z axes in degrees, and the direction is their cosines:
  // (90, 90, 0) gives (0, 0, 1).
  SetDirectionAngles(o, 90, 90, 0);
  DrawnDirection(o, d);
  EXPECT_NEAR(d[2], 1, 1e-6);
  // Along +x: angles (0, 90, 90).
  SetDirectionAngles(o, 0, 90, 90);
  DrawnDirection(o, d);
  EXPECT_NEAR(d[0], 1, 1e-5);
  EXPECT_NEAR(d[2], 0, 1e-5);
  // cos 180 is -1, so this one points along -y and shows that the sign survives.
  SetDirectionAngles(o, 90, 180, 90);
  DrawnDirection(o, d);
  EXPECT_NEAR(d[1], -1, 1e-5);
}

TEST(ScenePick, PixelsAndListOrder) {
  TSence s;
  s.Resize(400, 300);
  auto sphere = [&](float x, float z, float r) {
    const float p[3] = {x, 0, z};
    TOGLObject o = MakeObject(OBJ_SPHERE, 1, p);
    o.radius = r;
    return s.AddObject(o);
  };
  sphere(10, 0, 1);
  // At scale 1 the sphere at x = 10 is 100 px right of the centre; at 2, 200.
  EXPECT_EQ(PickObject(s, 300, 150), 0);
  // At 10 px per unit the radius of 1 covers 10 px, so 9 px off the centre hits and 11 px misses.
  EXPECT_EQ(PickObject(s, 300 + 9, 150), 0);
  EXPECT_EQ(PickObject(s, 300 + 11, 150), -1);
  s.scaleX = s.scaleY = s.scaleZ = 2;
  EXPECT_EQ(PickObject(s, 400, 150), 0);
  EXPECT_EQ(PickObject(s, 300, 150), -1);
  s.scaleX = s.scaleY = s.scaleZ = 1;
  // Two overlapping: the lower list index wins even when it lies behind.
  s.objects.clear();
  sphere(0, -20, 3);
  sphere(0, 20, 3);
  EXPECT_EQ(PickObject(s, 200, 150), 0);
  EXPECT_EQ(PickAndMark(s, 200, 150), 0);
  EXPECT_TRUE(s.objects[0].selected);
  // A miss also takes away the mark left by the hit before it.
  EXPECT_EQ(PickAndMark(s, 10, 10), -1);
  for (const auto& o : s.objects) EXPECT_FALSE(o.selected);
}

TEST(ScenePick, HydrogenEndGivesItsCarbonRow) {
  Built b = methane(STYLE_BALL_STICK, 1);
  b.s.Resize(800, 600);
  // Find the first hydrogen end's pixel.
  int hi = -1;
  for (std::size_t i = 0; i < b.s.objects.size(); ++i)
    if (b.s.objects[i].kind == OBJ_SPHERE && b.s.objects[i].name[0] == 'H') {
      hi = int(i);
      break;
    }
  ASSERT_GE(hi, 0);
  float eye[3], px, py;
  // The pixel is computed with the view's own transform, so the test does not depend on where the
  // hydrogen happens to be drawn.
  ViewTransform(b.s, b.s.objects[std::size_t(hi)].points[0], eye);
  EyeToPixel(b.s, eye, px, py);
  ASSERT_GE(PickAndMark(b.s, px, py), 0);
  // This call gets no pixel, just the world and the scene, so PickAndMark has to leave its mark in
  // the scene first.
  const PickResult r = FindPickedAtom(*b.w, b.s);
  // A hydrogen end has no row of its own: the result names the carbon's row, the slot that holds
  // the end, and sets terminal.
  EXPECT_EQ(r.row, 0);
  EXPECT_EQ(r.molecule, 0);
  EXPECT_TRUE(r.terminal);
  ASSERT_GE(r.slot, 0);
  EXPECT_EQ(b.w->Molecules[0].Rows[0].Slots[r.slot].Picked, 1);
  EXPECT_EQ(str(b.w->Molecules[0].Rows[0].Slots[r.slot].NeighbourName), b.s.objects[std::size_t(hi)].Name());
}

TEST(SceneBuild, StoreScenePositionsMovesRowsAndEnds) {
  Built b = methane(STYLE_BALL_STICK, 1);
  for (auto& o : b.s.objects)
    if (o.kind == OBJ_SPHERE) o.points[0][0] += 5;
  // The spheres moved by 5 in x while the cylinders stayed, so the new positions must come from
  // the spheres: the carbon goes from 0 to 5.
  StoreScenePositions(*b.w, b.t, b.v, b.s);
  const Atom& a = b.w->Molecules[0].Rows[0];
  EXPECT_FLOAT_EQ(a.X, 5);
  for (const auto& sl : a.Slots) {
    const float len = std::sqrt(sl.DirX * sl.DirX + sl.DirY * sl.DirY + sl.DirZ * sl.DirZ);
    EXPECT_NEAR(len, 1, 1e-5);
  }
  EXPECT_EQ(b.s.objects.size(), 9u);
}

// The marks of a scene build found through the sorted entries are those of
// the walk over every row, for every point of the tables and for points just
// beside them, on a benzene, a methane with a methyl and a damaged row.
TEST(DrawnMarks, MarkWhatTheWalkMarks) {
  auto w = fresh_world();
  PlaceBenzene(*w, 0, 0);
  PlaceMethane(*w, 30, 0);
  ASSERT_TRUE(build(*w, 1, 0, 0, 1));
  // NaN compares false with any number and so has no place in a sorted order; the sorted lookup
  // must still mark what the walk marks.
  w->Molecules[1].Rows[1].Slots[2].NeighbourX = std::nanf("");
  w->Molecules[1].Rows[1].Slots[3].NeighbourY = INFINITY;
  std::vector<std::array<float, 3>> points;
  for (int m = 0; m < 2; ++m)
    for (int r = 0; r < w->Molecules[m].RowCount; ++r) {
      const Atom& a = w->Molecules[m].Rows[r];
      points.push_back({a.X, a.Y, a.Z});
      for (const BondSlot& sl : a.Slots) {
        points.push_back({sl.NeighbourX, sl.NeighbourY, sl.NeighbourZ});
        // Near x = 40 neighbouring floats lie about 0.0000038 apart, so even this smaller shift
        // still changes the value.
        points.push_back({sl.NeighbourX + 0.000005f, sl.NeighbourY, sl.NeighbourZ - 0.000005f});
        points.push_back({sl.NeighbourX + 0.00002f, sl.NeighbourY, sl.NeighbourZ});
      }
    }
  for (int m = 0; m < 2; ++m)
    for (std::size_t i = 0; i < points.size(); i += 7) {
      // Fresh copies for each batch of up to seven points keep marks from piling up until a
      // difference no longer shows. The points are tried on both molecules, so also on the one
      // they were not taken from.
      World walked = *w, sorted = *w;
      for (std::size_t j = i; j < points.size() && j < i + 7; ++j) {
        MarkDrawn(walked, m, points[j][0], points[j][1], points[j][2]);
        // The DrawnMarks object is gone after this statement, so its marks have to be in the world
        // itself for the comparison below.
        DrawnMarks(sorted, m).Mark(points[j][0], points[j][1], points[j][2]);
      }
      for (int r = 0; r < w->Molecules[m].RowCount; ++r) {
        const Atom &a = walked.Molecules[m].Rows[r], &b = sorted.Molecules[m].Rows[r];
        EXPECT_EQ(a.Drawn, b.Drawn) << m << " " << r;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(a.Slots[k].Drawn, b.Slots[k].Drawn) << m << " " << r << " " << k;
      }
    }
}

}  // namespace
}  // namespace molecule::test
