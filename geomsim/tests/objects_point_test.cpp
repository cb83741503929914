// Points following their constructions, and dragging them.
#include <gtest/gtest.h>

#include <cmath>
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

using testing::Page;

// The size is asserted first because a point can have no coordinates at all, as with parallel
// lines. A failed assert leaves only this helper, and the calling test goes on.
void expect_at(const Base_Transfer* o, double x, double y, double tol = 1e-6) {
  ASSERT_GE(o->values.size(), 2u) << o->name.str();
  EXPECT_NEAR(o->values[0], x, tol) << o->name.str();
  EXPECT_NEAR(o->values[1], y, tol) << o->name.str();
}

TEST(ObjectsPoint, NewPointDefaults) {
  Page page;
  Dot* p = page.point("P", 1, 2);
  // sqrt(5000) is the diagonal of a square of 50 by 50, so the distance is about 0.1414.
  EXPECT_NEAR(p->label_dist, 10 / std::sqrt(5000.0), 1e-12);
  EXPECT_EQ(p->type, DOT_FREE);
  EXPECT_EQ(p->brush_style, 1);
  EXPECT_TRUE(p->text.IsEmpty());
  EXPECT_FALSE(p->label_visible);
}

TEST(ObjectsPoint, OnSegmentCircleAndArc) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Line* s = page.line("s", TYPE_SEGMENT, a, b);
  struct Case {
    double scale;
    double x, y;
  };
  // The scale runs along the segment from A (0) to B (1): -0.5 gives -0.5·4 = -2. Recomputing does
  // not hold it to the segment, whereas a drag does.
  for (const Case& c : {Case{0.25, 1, 0}, Case{-0.5, -2, 0}, Case{1, 4, 0}}) {
    Dot* p = page.constructed("P", DOT_ON_OBJECT, {s}, c.scale);
    expect_at(p, c.x, c.y);
    EXPECT_TRUE(p->defined);
  }
  // circle (r 1, centre (2, 1)) through a point at angle π/2
  Dot* c0 = page.point("C", 2, 1);
  Dot* on = page.point("D", 3, 1);
  Cir* k = page.circle("k", c0, on);
  // On a full circle the scale is the angle in radians, not a share of the way round: a quarter
  // turn from (3, 1) about (2, 1) gives (2, 2).
  expect_at(page.constructed("Q", DOT_ON_OBJECT, {k}, 1.5707963), 2, 2, 1e-6);
  // arc 5.5 → 0.5 at 0.5: angle 6.1415926
  Cir* arc = page.add(new Cir(*page.w, {0, 0}, 1, TYPE_ARC), "arc");
  arc->begin_rad = 5.5;
  arc->end_rad = 0.5;
  // On an arc the scale is a share of its sweep. This arc passes angle 0, so a full turn is added
  // to its end before the two are interpolated; otherwise the sweep would run backwards from 5.5
  // to 0.5.
  const double ang = 5.5 + (0.5 + GEO_TWO_PI - 5.5) * 0.5;
  EXPECT_NEAR(ang, 6.1415926, 1e-7);
  expect_at(page.constructed("R", DOT_ON_OBJECT, {arc}, 0.5), std::cos(ang), std::sin(ang));
  // Unlike on a segment, a scale below 0 is held to the arc's beginning.
  expect_at(page.constructed("R1", DOT_ON_OBJECT, {arc}, -1), std::cos(5.5), std::sin(5.5));
}

TEST(ObjectsPoint, CircleFromIssueCase) {
  // circle (2, 1, 1): r 2 about (1, 1); at 1.5707963 the point is (1, 3)
  Page page;
  Cir* k = page.add(new Cir(*page.w, {1, 1}, 2, TYPE_CIRCLE), "k");
  expect_at(page.constructed("P", DOT_ON_OBJECT, {k}, 1.5707963), 1, 3, 1e-6);
}

TEST(ObjectsPoint, MidpointImagesAndIntersections) {
  Page page;
  Dot* o = page.point("O", 0, 0);
  Dot* s = page.point("S", 1, 0);
  Dot* x = page.point("X", 4, 0);
  Line* seg = page.line("s", TYPE_SEGMENT, o, x);
  expect_at(page.constructed("M", DOT_MIDPOINT, {seg}), 2, 0);

  Dot* ratio = page.constructed("K", DOT_RATIO, {}, 0);
  ratio->bhs1 = "2";
  ratio->parents = {s, o};
  // The point was first computed with neither ratio nor parents, so it needs a second computation
  // once both are set.
  page.refresh(ratio);
  // The point is S + ratio·(O - S), here 1 + 2·(0 - 1) = -1.
  expect_at(ratio, -1, 0);
  // The value of the expression is kept in scale.
  EXPECT_EQ(ratio->scale, 2);

  Dot* rot = page.add(new Dot(*page.w, {0, 0}), "T", {s, o});
  rot->type = DOT_ROTATED;
  // S at (1, 0) turns counterclockwise about O by a quarter turn, to (0, 1).
  rot->bhs1 = "3.1415926/2";
  page.refresh(rot);
  expect_at(rot, 0, 1, 1e-6);

  Dot* v2 = page.point("V", 1, 2);
  Dot* s3 = page.point("S3", 3, 3);
  // The first parent is the point moved; the next two are the start and end of the vector. (3, 3)
  // + ((1, 2) - (0, 0)) = (4, 5).
  Dot* tr = page.constructed("U", DOT_TRANSLATED, {s3, o, v2});
  expect_at(tr, 4, 5);
  EXPECT_EQ(tr->parallel_move_x, 1);
  EXPECT_EQ(tr->parallel_move_y, 2);
  // A vector without its end: undefined rather than a guess.
  EXPECT_FALSE(page.constructed("U2", DOT_TRANSLATED, {s3, o})->defined);

  Dot* m1 = page.point("m1", 0, 1);
  Dot* m2 = page.point("m2", 1, 1);
  Line* mirror = page.line("m", TYPE_LINE, m1, m2);
  // The mirror is the line y = 1. (3, 3) lies 2 above it, so its image lies 2 below, at y = -1.
  expect_at(page.constructed("Y", DOT_MIRRORED, {s3, mirror}), 3, -1);

  // Unit circles about (0, 0) and (1, 0).
  Cir* c1 = page.add(new Cir(*page.w, {0, 0}, 1, TYPE_CIRCLE), "c1");
  Cir* c2 = page.add(new Cir(*page.w, {1, 0}, 1, TYPE_CIRCLE), "c2");
  // The circles cross at x = 0.5, y = ±√3/2. For parents in this order the first intersection is
  // the upper one.
  expect_at(page.constructed("I4", DOT_FIRST_INTERSECTION, {c1, c2}), 0.5, 0.8660254);
  expect_at(page.constructed("I5", DOT_SECOND_INTERSECTION, {c1, c2}), 0.5, -0.8660254);
}

TEST(ObjectsPoint, IntersectionsOfLinesComeAndGo) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Dot* c = page.point("C", 2, -1);
  Dot* d = page.point("D", 2, 3);
  Line* ab = page.line("ab", TYPE_SEGMENT, a, b);
  Line* cd = page.line("cd", TYPE_SEGMENT, c, d);
  Dot* i = page.constructed("I", DOT_FIRST_INTERSECTION, {ab, cd});
  EXPECT_TRUE(i->defined);
  expect_at(i, 2, 0);
  // Shorten cd so it no longer reaches ab: undefined, coordinates kept.
  page.drag(c, 0, 2);
  // C is now at (2, 1), so cd runs from y = 1 to y = 3 and misses ab, which lies on y = 0.
  EXPECT_FALSE(i->defined);
  expect_at(i, 2, 0);
  page.drag(c, 0, -2);
  EXPECT_TRUE(i->defined);
  // Parallel lines: no coordinates and undefined.
  Dot* e = page.point("E", 0, 1);
  Dot* f = page.point("F", 4, 1);
  Line* ef = page.line("ef", TYPE_LINE, e, f);
  Dot* none = page.constructed("N", DOT_FIRST_INTERSECTION, {ab, ef});
  EXPECT_FALSE(none->defined);
  // The point was made at (0, 0), so its coordinates were really removed. Code that reads values
  // must check their size, not only trust that two numbers are there.
  EXPECT_TRUE(none->values.empty());
  // A tangent line: both intersection points at the tangent point.
  Cir* k = page.add(new Cir(*page.w, {2, 2}, 1, TYPE_CIRCLE), "k");
  Dot* g = page.point("G", 0, 3);
  Dot* h = page.point("H", 4, 3);
  Line* t = page.line("t", TYPE_LINE, g, h);
  // The tolerance is wider because a tangent is sensitive to rounding: an error e in the line's
  // distance from the centre shifts the crossings by about the square root of 2e.
  expect_at(page.constructed("T1", DOT_FIRST_INTERSECTION, {t, k}), 2, 3, 1e-4);
  expect_at(page.constructed("T2", DOT_SECOND_INTERSECTION, {t, k}), 2, 3, 1e-4);
}

TEST(ObjectsPoint, ExpressionPointsAndUndefinedParents) {
  Page page;
  Dot* e = page.add(new Dot(*page.w, {0, 0}), "E");
  e->type = DOT_EXPRESSION;
  e->bhs1 = "1+2";
  e->bhs2 = "sqrt(4)";
  Dot* a = page.point("A", 0, 0);
  e->parents = {a};  // anything moving makes it recompute
  page.refresh(e);
  expect_at(e, 3, 2);
  // Both coordinates must have a value: x is still 3, yet the point becomes undefined.
  e->bhs2 = "1/0";
  page.refresh(e);
  EXPECT_FALSE(e->defined);
  // A name that is no parent and no built-in name: message 454 each step.
  seam::MessageBoxResponder boxes;
  e->bhs2 = "1+unknown";
  page.refresh(e);
  page.refresh(e);
  EXPECT_FALSE(e->defined);
  // Each computation reports again; the message is not held back after the first.
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text, "表达式中含有不知道值的变量！");
  // Dependants of an undefined point become undefined in the same pass.
  Dot* m = page.point("M", 1, 1);
  // The segment and the midpoint are appended after their parents, so a single pass in list order
  // can carry the undefined state down to them.
  Line* l = page.line("l", TYPE_SEGMENT, e, m);
  Dot* mid = page.constructed("Mid", DOT_MIDPOINT, {l});
  // Only A is marked. E depends on it, the segment on E, and the midpoint on the segment.
  a->moving = true;
  update_pass(*page.w);
  EXPECT_FALSE(l->defined);
  EXPECT_FALSE(mid->defined);
}

TEST(ObjectsPoint, OtherCurveCarrierSkipsUndefinedSamples) {
  Page page;
  auto* curve = page.add(new Dot(*page.w, {}), "curve");  // any object with samples
  // The type code makes the point's recompute treat this object as a sampled curve.
  curve->type_code = TYPE_OTHER_CURVE;
  curve->values = {0, 0, 1, 1, UNDEFINED_SAMPLE, UNDEFINED_SAMPLE, 3, 3};
  Dot* p = page.constructed("P", DOT_ON_OBJECT, {curve}, 0.5);  // index 4: undefined
  expect_at(p, 1, 1);
  // 0.5 of the 8 numbers is index 4, a gap, so the point falls back to the sample at index 2. Its
  // scale is rewritten to match, 2/8.
  EXPECT_DOUBLE_EQ(p->scale, 2.0 / 8);
  // A parameter beyond the samples is held to the last one.
  p->scale = 3;
  page.refresh(p);
  expect_at(p, 3, 3);
  // With no defined sample left to fall back to, the point itself becomes undefined.
  curve->values = {UNDEFINED_SAMPLE, UNDEFINED_SAMPLE};
  page.refresh(p);
  EXPECT_FALSE(p->defined);
}

TEST(ObjectsPoint, Drags) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Line* s = page.line("s", TYPE_SEGMENT, a, b);
  struct Case {
    double dx, dy;
    double x, y, scale;
  };
  // Each point starts at (2, 0). A drag is projected onto the segment and then held to its ends:
  // 10 to the right stops at B with scale 1, while 1 to the right gives 3/4.
  for (const Case& c : {Case{10, 3, 4, 0, 1}, Case{-10, 0, 0, 0, 0}, Case{1, 0, 3, 0, 0.75}}) {
    Dot* p = page.constructed("P", DOT_ON_OBJECT, {s}, 0.5);
    EXPECT_EQ(p->drag_by({c.dx, c.dy}, false), 1);
    expect_at(p, c.x, c.y);
    EXPECT_NEAR(p->scale, c.scale, 1e-9);
    p->moving = false;
  }
  // Free point: once per step.
  Dot* f = page.point("F", 1, 1);
  f->drag_by({0.5, -1}, false);
  f->drag_by({0.5, -1}, false);
  // The first drag marks the point as moving, and the second is ignored until that flag is
  // cleared; otherwise the point would end at (2, -1).
  expect_at(f, 1.5, 0);
  // Radius-2 circle: (2, 0) by (0, 5) → the angle of (2, 5).
  Cir* k = page.add(new Cir(*page.w, {0, 0}, 2, TYPE_CIRCLE), "k");
  Dot* q = page.constructed("Q", DOT_ON_OBJECT, {k}, 0);
  q->drag_by({0, 5}, false);
  // atan(5/2) = 1.19029. The target (2, 5) lies off the circle, so only its angle is kept and the
  // radius stays 2.
  EXPECT_NEAR(q->scale, 1.19029, 1e-5);
  expect_at(q, 2 * std::cos(q->scale), 2 * std::sin(q->scale));
  // Arc 0 … π/2: to angle 4 → its beginning; to angle 2 → its end.
  Cir* arc = page.add(new Cir(*page.w, {0, 0}, 1, TYPE_ARC), "arc");
  arc->end_rad = 1.5707963;
  // Angle 4 is 2.28 short of a full turn, where the arc begins, and 2.43 past its end, so the
  // beginning is nearer. Angle 2 is only 0.43 past the end.
  for (auto [angle, x, y, scale] : {std::tuple{4.0, 1.0, 0.0, 0.0}, std::tuple{2.0, 0.0, 1.0, 1.0}}) {
    Dot* r = page.constructed("R", DOT_ON_OBJECT, {arc}, 0.5);
    // drag_by takes a shift, not a target, so the present position is subtracted.
    r->drag_by({std::cos(angle) - r->values[0], std::sin(angle) - r->values[1]}, false);
    expect_at(r, x, y, 1e-6);
    EXPECT_NEAR(r->scale, scale, 1e-6);
  }
  // Vertical line x = 2: only y changes.
  Dot* v1 = page.point("V1", 2, 0);
  Dot* v2 = page.point("V2", 2, 1);
  Line* vl = page.line("vl", TYPE_LINE, v1, v2);
  Dot* on = page.constructed("On", DOT_ON_OBJECT, {vl}, 0);
  on->drag_by({5, 1}, false);
  // The target (7, 1) is projected back to x = 2. A vertical line has no slope, so it needs its
  // own handling.
  expect_at(on, 2, 1, 1e-6);
  // Ray: behind its origin goes to the origin.
  Line* ray = page.line("ray", TYPE_RAY, a, b);
  a->moving = b->moving = false;
  Dot* rp = page.constructed("RP", DOT_ON_OBJECT, {ray}, 1);
  rp->drag_by({-8, 0}, false);
  // Scale 1 starts the point at B (4, 0). The drag aims at (-4, 0), which is behind A.
  expect_at(rp, 0, 0);
}

TEST(ObjectsPoint, DragHandOverAndMovedFlag) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Dot* c = page.point("C", 0, 3);
  Line* ab = page.line("ab", TYPE_SEGMENT, a, b);
  Line* ac = page.line("ac", TYPE_SEGMENT, a, c);
  Dot* m = page.constructed("M", DOT_MIDPOINT, {ab});
  // Dragging the midpoint drags the segment's ends, once each.
  m->drag_by({1, 1}, false);
  ac->drag_by({1, 1}, false);  // shares A: A does not move twice
  // The drags moved only the end points; this pass brings the lines and the midpoint after them.
  update_pass(*page.w);
  // Moved twice, A would be at (2, 2).
  expect_at(a, 1, 1);
  expect_at(b, 5, 1);
  expect_at(m, 3, 1);
  expect_at(c, 1, 4);
  // Not draggable and no draggable parents: nothing moves.
  Dot* stuck = page.point("S", 7, 7);
  stuck->draggable = false;
  EXPECT_EQ(stuck->drag_by({1, 1}, false), 0);
  expect_at(stuck, 7, 7);
  // The moved flag only during a run and only for a real move.
  page.w->run_mode = 1;
  Dot* f = page.point("F", 0, 0);
  f->drag_by({0, 0}, false);
  EXPECT_FALSE(f->moved);
  // Even a drag by nothing marks the point as moving, so the flag is cleared or the next drag
  // would be ignored.
  f->moving = false;
  f->drag_by({0.5, 0}, false);
  EXPECT_TRUE(f->moved);
}

TEST(ObjectsPoint, DeletionCascade) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Dot* keep = page.point("K", 9, 9);
  Line* s = page.line("s", TYPE_SEGMENT, a, b);
  Dot* m = page.constructed("M", DOT_MIDPOINT, {s});
  Cir* k = page.circle("k", m, keep);
  Dot* bound = page.point("Z", 1, 1);
  bound->bound_to = "k";
  Dot* unbound = page.point("U", 2, 2);
  unbound->bound_to = "nothing";
  page.w->selected_list = {a, keep};
  // The five are A, the segment, its midpoint, the circle about that midpoint, and Z, which is
  // tied to the circle by name only.
  EXPECT_EQ(delete_with_dependants(*page.w, {a}), 5);
  (void)k;
  std::vector<std::string> left;
  for (auto* o : page.w->object_list) left.push_back(o->name.str());
  // Deletion goes down to dependants, never up to parents: B stays although its segment is gone. U
  // stays because its bound name matches no deleted object.
  EXPECT_EQ(left, (std::vector<std::string>{"B", "K", "U"}));
  EXPECT_EQ(page.w->selected_list, (BASE_Transfer_LIST{keep}));
}

TEST(ObjectsPoint, MarkingForCopies) {
  Page page;
  Dot* a = page.point("A", 0, 0);
  Dot* b = page.point("B", 4, 0);
  Line* s = page.line("s", TYPE_LINE, a, b);
  Dot* src = page.point("S", 1, 1);
  Dot* mid = page.constructed("M", DOT_MIDPOINT, {s});
  mid->mark_needed(1);
  // Marking the midpoint does not mark its segment, so the marks checked below come from the
  // mirrored point alone.
  EXPECT_EQ(s->mark, 0);
  Dot* img = page.constructed("I", DOT_MIRRORED, {src, s});
  img->mark_needed(1);
  EXPECT_EQ(src->mark, 1);
  EXPECT_EQ(s->mark, 1);
  // The mark grows by one with each step up: the mirror line gets 1, the points that define it get
  // 2.
  EXPECT_EQ(a->mark, 2);
  EXPECT_EQ(b->mark, 2);

  // The copy keeps kind, expression and last ratio, without parents.
  Dot* r = page.constructed("R", DOT_RATIO, {src, a});
  r->bhs1 = "0.5";
  page.refresh(r);
  // Set away from 0 so that the last check can show the copy does not take it over.
  r->zuobiao_type = 3;
  Dot copy(*page.w, *r);
  EXPECT_EQ(copy.type, DOT_RATIO);
  EXPECT_EQ(copy.bhs1, "0.5");
  // The ratio was evaluated by the refresh above; the copy has it without being computed itself.
  EXPECT_EQ(copy.scale, 0.5);
  EXPECT_TRUE(copy.parents.empty());
  EXPECT_EQ(copy.zuobiao_type, 0);
}

}  // namespace
}  // namespace geomsim
