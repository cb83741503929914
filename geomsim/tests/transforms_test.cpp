// The transforms of the selection: where the copies land, what is copied
// and selected, the centre taken from the selection, and the menu.
#include <gtest/gtest.h>

#include "geomsim/commands/transforms.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"
#include "geomsim/tests/window_recorder.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::select;
using testing::WindowRecorder;

// Runs the transform commands on small pages whose results can be worked out by hand. A test
// places its objects, sets a centre, mirror or vector mark, selects the sources and runs a
// command, then checks the returned count and the copies. Marks hold object names, so a test may
// assign a name directly instead of using the marking command. Copies are appended to the object
// list, so the first one's index equals the number of objects before the command. Marks and
// selection must be in place before the command runs.
struct TransformPage {
  Page p;
  // Must be declared after p: members are initialised in order, and the recorder is given p's
  // world.
  WindowRecorder window{*p.w};
  World& w() { return *p.w; }
  // A wrong index throws, and an object that is not a point gives null.
  Dot* copy_at(std::size_t i) { return dynamic_cast<Dot*>(w().object_list.at(i)); }
};

TEST(GeomsimTransforms, RotateAboutTheMarkedCentre) {
  TransformPage t;
  World& w = t.w();
  Dot* c = t.p.point("点A", 0, 0);
  Dot* p = t.p.point("点B", 1, 0);
  // With the counter at 2 the next point takes the third letter, hence 点C below.
  w.name_counters.point_counter = 2;
  select(w, {c});
  mark_centre(w);
  select(w, {p});
  AnsiString message;
  ASSERT_TRUE(take_transform_centre(w, message));
  ASSERT_EQ(rotate_selection(w, radians_text_from_degrees("90")), 1);
  ASSERT_EQ(w.object_list.size(), 3u);
  Dot* r = t.copy_at(2);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->type, DOT_ROTATED);
  EXPECT_EQ(r->bhs1, AnsiString("3.1415926*(90)/180.0"));
  EXPECT_EQ(r->name, AnsiString("点C"));
  EXPECT_FALSE(r->draggable);
  // The command's π is 3.1415926, so x comes out near 2.7e-8 instead of 0; the tolerance of 1e-7
  // allows for that.
  EXPECT_NEAR(r->values[0], 0, 1e-7);  // a quarter turn of (1, 0)
  EXPECT_NEAR(r->values[1], 1, 1e-7);
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{r});
  EXPECT_EQ(t.window.snapshots, 1);
  EXPECT_EQ(t.window.redraws, 1);
  // The copy follows its source.
  t.p.drag(p, 1, 0);
  // The source's distance from the centre has gone from 1 to 2, and the copy's y follows it.
  EXPECT_NEAR(r->values[1], 1.99999936, 1e-6);
}

TEST(GeomsimTransforms, WithoutACentreTheFirstSelectedPointBecomesIt) {
  TransformPage t;
  World& w = t.w();
  Dot* a = t.p.point("点A", 0, 0);
  Dot* b = t.p.point("点B", 2, 0);
  w.name_counters.point_counter = 2;
  select(w, {a, b});
  AnsiString message;
  // Besides storing A's name as the centre, this takes A out of the selection, so the rotation
  // below copies B alone and returns 1.
  ASSERT_TRUE(take_transform_centre(w, message));
  EXPECT_EQ(w.transform_marks.centre_mark, AnsiString("点A"));
  EXPECT_FALSE(a->selected);
  ASSERT_EQ(rotate_selection(w, "3.1415926"), 1);
  Dot* r = t.copy_at(2);
  EXPECT_EQ(r->parents[0], b);
  EXPECT_EQ(r->parents[1], a);
  // Half a turn about A at the origin takes (2, 0) to (-2, 0).
  EXPECT_NEAR(r->values[0], -2, 1e-6);

  // One object and no centre: message 40; no point among several: 41.
  struct Case {
    int objects;
    bool points;
    const char* start;
  } cases[] = {{1, true, "只选择了一个对象"}, {2, false, "没有中心点"}};
  for (const Case& c : cases) {
    TransformPage u;
    World& v = u.w();
    Dot* x = u.p.point("点X", 0, 0);
    Dot* y = u.p.point("点Y", 1, 0);
    Line* l = u.p.line("线X", TYPE_SEGMENT, x, y);
    Line* m = u.p.line("线Y", TYPE_LINE, x, y);
    if (c.points) select(v, {x});
    else select(v, {l, m});
    AnsiString msg;
    EXPECT_FALSE(take_transform_centre(v, msg));
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test.
    EXPECT_EQ(msg.str().rfind(c.start, 0), 0u) << msg.str();
    EXPECT_TRUE(v.transform_marks.centre_mark.IsEmpty());
  }
}

TEST(GeomsimTransforms, ScaleMirrorAndTranslateLandWhereATeacherExpects) {
  struct Case {
    const char* what;
    double px, py;
    double want_x, want_y;
  } cases[] = {
      {"2", 1, 0, 2, 0},
      {"1", 1, 0, 1, 0},
      {"0.5", 1, 0, 0.5, 0},
      {"0.5", 4, 2, 3, 1},
  };
  for (const Case& c : cases) {
    TransformPage t;
    World& w = t.w();
    // The last case is the one with its centre off the origin, at (2, 0): halving the offset (2,
    // 2) of (4, 2) gives (1, 1), so the copy lands on (3, 1).
    const bool about_two = c.px == 4;
    Dot* centre = t.p.point("点O", about_two ? 2 : 0, 0);
    Dot* p = t.p.point("点P", c.px, c.py);
    w.transform_marks.centre_mark = centre->name;
    select(w, {p});
    ASSERT_EQ(scale_selection(w, c.what), 1);
    Dot* s = t.copy_at(2);
    EXPECT_EQ(s->type, DOT_RATIO);
    // The stored parameter is the share of the way from the source to the centre. For factor 2 it
    // is -1, which takes 1 to 1 - (0 - 1) = 2.
    EXPECT_EQ(s->bhs1, AnsiString("1-(") + AnsiString(c.what) + AnsiString(")"));
    EXPECT_NEAR(s->values[0], c.want_x, 1e-9) << c.what << " of " << c.px;
    EXPECT_NEAR(s->values[1], c.want_y, 1e-9) << c.what << " of " << c.px;
  }
  {
    TransformPage t;
    World& w = t.w();
    Dot* o = t.p.point("点O", 0, 0);
    Dot* e = t.p.point("点E", 1, 1);
    Line* mirror = t.p.line("线M", TYPE_SEGMENT, o, e);
    Dot* p = t.p.point("点P", 1, 2);
    w.transform_marks.mirror_mark = mirror->name;
    select(w, {p});
    ASSERT_EQ(mirror_selection(w), 1);
    // Two points, the mirror and the source fill indices 0 to 3, so the image is 4 and the two
    // translated copies below are 5 and 6. The mirror lies on y = x, which swaps (1, 2) to (2, 1).
    Dot* m = t.copy_at(4);
    // The line's direction angle goes through the library's rounded π.
    EXPECT_NEAR(m->values[0], 2, 1e-7);
    EXPECT_NEAR(m->values[1], 1, 1e-7);
    // The source is selected again before each command so that the copy starts from (1, 2) and not
    // from the previous result.
    select(w, {p});
    ASSERT_EQ(translate_selection(w, "1", "-0.5"), 1);
    Dot* d = t.copy_at(5);
    EXPECT_NEAR(d->values[0], 2, 1e-9);
    EXPECT_NEAR(d->values[1], 1.5, 1e-9);
    w.transform_marks.vector_start_mark = o->name;
    w.transform_marks.vector_end_mark = e->name;
    select(w, {p});
    ASSERT_EQ(translate_selection_by_vector(w), 1);
    Dot* v = t.copy_at(6);
    // The marked vector runs from (0, 0) to (1, 1), so (1, 2) moves to (2, 3).
    EXPECT_NEAR(v->values[0], 2, 1e-9);
    EXPECT_NEAR(v->values[1], 3, 1e-9);
  }
}

// What a curve or variable dialog left in the parent list is no parent of
// a mirror image: deleting that variable keeps the image.
TEST(GeomsimTransforms, AMirrorImagesParentsAreItsSourceAndTheMirrorOnly) {
  TransformPage t;
  World& w = t.w();
  Dot* o = t.p.point("点O", 0, 0);
  Dot* e = t.p.point("点E", 1, 1);
  Line* mirror = t.p.line("线M", TYPE_SEGMENT, o, e);
  Dot* p = t.p.point("点P", 1, 2);
  Var* a = t.p.add(new Var(w, "a", VAR_CALCULATED), "a");
  w.parent_list = {a};
  w.transform_marks.mirror_mark = mirror->name;
  select(w, {p});
  ASSERT_EQ(mirror_selection(w), 1);
  Dot* image = dynamic_cast<Dot*>(w.object_list.back());
  ASSERT_NE(image, nullptr);
  // Compares the whole list, order included: source first, then mirror.
  EXPECT_EQ(image->parents, (BASE_Transfer_LIST{p, mirror}));
  EXPECT_NEAR(image->values[0], 2, 1e-7);
  EXPECT_NEAR(image->values[1], 1, 1e-7);
}

TEST(GeomsimTransforms, ASegmentPullsInItsPointsAndNeededObjectsAreHidden) {
  TransformPage t;
  World& w = t.w();
  Dot* c = t.p.point("点C", 0, 0);
  Dot* a = t.p.point("点A", 1, 0);
  Dot* b = t.p.point("点B", 2, 0);
  Line* ab = t.p.line("线A", TYPE_SEGMENT, a, b);
  w.transform_marks.centre_mark = c->name;
  select(w, {ab});
  // Only the segment is selected, yet three copies are made: its endpoints at 4 and 5, then the
  // segment at 6, built on those copies and not on A and B.
  ASSERT_EQ(rotate_selection(w, "3.1415926/2"), 3);
  ASSERT_EQ(w.object_list.size(), 7u);
  Line* copy = dynamic_cast<Line*>(w.object_list[6]);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->bound_to, ab->name);
  EXPECT_EQ(copy->parents[0], w.object_list[4]);
  EXPECT_EQ(copy->parents[1], w.object_list[5]);
  EXPECT_EQ(w.selected_list.size(), 3u);
  for (std::size_t i = 4; i < 7; ++i) EXPECT_TRUE(w.object_list[i]->visible);

  // A circle through a rotated point: that point's own parents are copied too, hidden.
  Dot* r = dynamic_cast<Dot*>(w.object_list[4]);
  Cir* k = t.p.circle("圆A", b, r);
  select(w, {k});
  // Taken after the circle is added, so everything from this index on was made by the scaling.
  const std::size_t before = w.object_list.size();
  ASSERT_GT(scale_selection(w, "2"), 0);
  int hidden = 0;
  for (std::size_t i = before; i < w.object_list.size(); ++i) hidden += !w.object_list[i]->visible;
  EXPECT_GT(hidden, 0);
  // Scaling selects the hidden copies too.
  EXPECT_EQ(w.selected_list.size(), w.object_list.size() - before);
}

TEST(GeomsimTransforms, CopiesTakeNamesNotInUseAndAParameterThatCannotEvaluateLeavesTheCopyUndefined) {
  TransformPage t;
  World& w = t.w();
  Dot* c = t.p.point("点A", 0, 0);
  Dot* p = t.p.point("点B", 1, 0);
  t.p.point("点C", 5, 5);
  w.name_counters.point_counter = 2;
  w.transform_marks.centre_mark = c->name;
  select(w, {p});
  // The logarithm of -1 has no real value. The copy is still made and counted, but it is left
  // undefined.
  ASSERT_EQ(rotate_selection(w, "ln(0-1)"), 1);
  Dot* r = t.copy_at(3);
  // The counter alone would give 点C, which the third point already bears, so the name moves on to
  // 点D.
  EXPECT_EQ(r->name, AnsiString("点D"));
  EXPECT_FALSE(r->defined);
}

TEST(GeomsimTransforms, TheMenuOffersWhatTheSelectionAndTheMarksAllow) {
  TransformPage t;
  World& w = t.w();
  Dot* a = t.p.point("点A", 0, 0);
  Dot* b = t.p.point("点B", 1, 0);
  Line* l = t.p.line("线A", TYPE_LINE, a, b);
  w.transform_marks.centre_mark = "点Z";  // no object bears it
  TransformMenu m = prepare_transform_menu(w);
  // Preparing the menu also changes the world: a mark whose name matches no object is dropped.
  EXPECT_TRUE(w.transform_marks.centre_mark.IsEmpty());
  EXPECT_FALSE(m.translate || m.clear_centre);
  select(w, {a, b});
  m = prepare_transform_menu(w);
  // Rotation and scaling are offered with no centre marked, since the first of two selected points
  // can serve as one.
  EXPECT_TRUE(m.mark_vector && m.rotate && m.scale && m.translate);
  EXPECT_FALSE(m.mirror || m.mark_centre);
  mark_vector(w);
  select(w, {l});
  m = prepare_transform_menu(w);
  EXPECT_TRUE(m.mark_mirror && m.clear_vector && m.translate);
  // A single line supplies no centre, and none is marked, so rotation is withheld; the vector just
  // marked is enough for translation.
  EXPECT_FALSE(m.rotate || m.mark_centre);
}

}  // namespace
}  // namespace geomsim
