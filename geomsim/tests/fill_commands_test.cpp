// The filled areas: which selections each fill command takes, what the
// fill depends on, its name and colour, and what stays selected.
#include <gtest/gtest.h>

#include "geomsim/commands/fill_commands.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::select;

// Tries the fill commands on a small figure: four points at the corners of a 2 by 2 square, a
// segment, a circle and an arc on it. Each test builds its own Figure, chooses objects with
// select, runs a command and inspects what was added to the world. The commands take their input
// from the world's selection and current colour, and some replace that selection with the new
// fill. A test must therefore select again when the previous fill took the selection over.
struct Figure {
  Page p;
  Dot *a, *b, *c, *d;
  Line* ab;
  Cir *circle, *arc;
  Figure() {
    a = p.point("A", 0, 0);
    b = p.point("B", 2, 0);
    c = p.point("C", 2, 2);
    d = p.point("D", 0, 2);
    ab = p.line("AB", TYPE_SEGMENT, a, b);
    circle = p.circle("k", a, b);
    arc = p.arc_on("弧A", circle, b, d);
    // Set before any fill is made, since the polygon test expects the fill to carry this colour.
    p.w->current_colour = TColor(0x0000FF);
  }
  World& w() { return *p.w; }
  // Valid only straight after a fill was made: the cast is unchecked, and before that the last
  // object is the arc.
  FillArea* last() { return static_cast<FillArea*>(w().object_list.back()); }
};

TEST(FillCommands, WhichSelectionsFit) {
  Figure f;
  // Each row gives a selection and what the three predicates should say. Three points fit an area,
  // but two points with their segment do not, so the count of picks alone does not decide. No row
  // expects a curve fill to fit.
  struct Case {
    BASE_Transfer_LIST picks;
    bool area, arc, curve;
  } cases[] = {
      {{f.circle}, true, false, false},  {{f.a, f.b, f.c}, true, false, false},
      {{f.a, f.b}, false, false, false}, {{f.a, f.b, f.ab}, false, false, false},
      {{f.arc}, false, true, false},     {{f.circle, f.a}, false, false, false},
      {{f.ab}, false, false, false},     {{}, false, false, false},
  };
  for (const Case& c : cases) {
    select(f.w(), c.picks);
    // Only the commands expected to refuse are run, so the count must hold for every row and one
    // Figure can serve them all.
    const std::size_t before = f.w().object_list.size();
    EXPECT_EQ(fits_fill_area(f.w()), c.area) << c.picks.size();
    EXPECT_EQ(fits_fill_arc(f.w()), c.arc) << c.picks.size();
    EXPECT_EQ(fits_fill_curve(f.w()), c.curve) << c.picks.size();
    if (!c.area) { EXPECT_EQ(fill_area(f.w()), 0); }
    if (!c.arc) { EXPECT_EQ(fill_arc(f.w(), false), 0); }
    if (!c.curve) { EXPECT_EQ(fill_curve(f.w()), 0); }
    EXPECT_EQ(f.w().object_list.size(), before) << "a refused fill makes nothing";
  }
}

TEST(FillCommands, EachKindDependsOnItsSelection) {
  Figure f;
  // The polygon keeps the pick order and becomes the selection.
  select(f.w(), {f.a, f.c, f.b, f.d});
  ASSERT_EQ(fill_area(f.w()), 1);
  FillArea* polygon = f.last();
  EXPECT_EQ(polygon->type, FILL_POLYGON);
  EXPECT_EQ(polygon->parents, (BASE_Transfer_LIST{f.a, f.c, f.b, f.d}));
  EXPECT_EQ(polygon->name, AnsiString("填充1"));
  EXPECT_EQ(polygon->color, TColor(0x0000FF));
  EXPECT_EQ(f.w().selected_list, (BASE_Transfer_LIST{polygon}));
  EXPECT_TRUE(polygon->selected && !f.a->selected);

  // The circle's disc leaves the circle selected.
  select(f.w(), {f.circle});
  ASSERT_EQ(fill_area(f.w()), 1);
  EXPECT_EQ(f.last()->type, FILL_CIRCLE);
  EXPECT_EQ(f.last()->parents, (BASE_Transfer_LIST{f.circle}));
  EXPECT_EQ(f.w().selected_list, (BASE_Transfer_LIST{f.circle}));

  // The same arc yields a sector for false and a segment for true. It is selected again on each
  // pass because the first fill becomes the selection.
  for (bool segment : {false, true}) {
    select(f.w(), {f.arc});
    ASSERT_EQ(fill_arc(f.w(), segment), 1);
    EXPECT_EQ(f.last()->type, segment ? FILL_SEGMENT : FILL_SECTOR);
    EXPECT_EQ(f.last()->parents, (BASE_Transfer_LIST{f.arc}));
    EXPECT_EQ(f.w().selected_list, (BASE_Transfer_LIST{f.last()}));
    EXPECT_TRUE(f.last()->defined);
  }
}

TEST(FillCommands, NamesSkipThoseInUseAndAreNotReused) {
  Figure f;
  f.p.point("填充1", 5, 5);  // a name the user gave
  select(f.w(), {f.circle});
  fill_area(f.w());
  EXPECT_EQ(f.last()->name, AnsiString("填充2"));
  // A deleted fill's number is not handed out again.
  delete f.last();
  f.w().object_list.pop_back();
  // The circle is still selected, since its disc does not take the selection, so no new pick is
  // needed. The counter passed 1 because the point holds that name, gave 2 to the deleted fill and
  // now gives 3.
  fill_area(f.w());
  EXPECT_EQ(f.last()->name, AnsiString("填充3"));
  EXPECT_EQ(f.w().name_counters.fill_counter, 3);
}

TEST(FillCommands, AFillOfAnUndefinedParentIsUndefined) {
  Figure f;
  // An undefined parent does not make the command refuse: it still returns 1, and only the new
  // fill's defined flag shows the state.
  f.circle->defined = false;
  select(f.w(), {f.circle});
  ASSERT_EQ(fill_area(f.w()), 1);
  EXPECT_FALSE(f.last()->defined);
}

}  // namespace
}  // namespace geomsim
