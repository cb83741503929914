// The selection commands along the dependency graph: which objects each
// selects, in which order, and that variables and hidden objects stay out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "geomsim/commands/selection_commands.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::select;

// A, B, C; segment AB, its midpoint M, segment MC, a point P on AB, a
// hidden point H on MC and a measurement (a variable) of AB.
struct Graph {
  Page p;
  Dot *a, *b, *c, *m, *on_ab, *hidden;
  Line *ab, *mc;
  Var* length;
  Graph() {
    a = p.point("A", 0, 0);
    b = p.point("B", 4, 0);
    c = p.point("C", 0, 4);
    ab = p.line("AB", TYPE_SEGMENT, a, b);
    m = p.constructed("M", DOT_MIDPOINT, {ab});
    mc = p.line("MC", TYPE_SEGMENT, m, c);
    on_ab = p.constructed("P", DOT_ON_OBJECT, {ab});
    hidden = p.constructed("H", DOT_ON_OBJECT, {mc});
    hidden->visible = false;
    length = p.add(new Var(*p.w, "l", 1), "l", {ab});
  }
  World& w() { return *p.w; }
  // The selection, checked against the flags of every object.
  BASE_Transfer_LIST selection() {
    for (Base_Transfer* o : w().object_list) {
      const bool listed = std::find(w().selected_list.begin(), w().selected_list.end(), o) != w().selected_list.end();
      EXPECT_EQ(o->selected, listed) << o->name.str();
    }
    return w().selected_list;
  }
};

TEST(SelectionCommands, SelectAllKeepsThePicksAndLeavesOutVariablesAndHidden) {
  Graph g;
  select(g.w(), {g.mc});
  select_all(g.w());
  const BASE_Transfer_LIST all{g.mc, g.a, g.b, g.c, g.ab, g.m, g.on_ab};
  EXPECT_EQ(g.selection(), all);
  select_all(g.w());
  EXPECT_EQ(g.selection(), all);
  g.ab->defined = false;
  select(g.w(), {});
  select_all(g.w());
  EXPECT_EQ(g.selection(), (BASE_Transfer_LIST{g.a, g.b, g.c, g.m, g.mc, g.on_ab}));
}

TEST(SelectionCommands, AlongTheGraph) {
  struct Case {
    const char* what;
    std::function<BASE_Transfer_LIST(Graph&)> picks;
    int command;  // 0 parents, 1 children, 2 descendants
    std::function<BASE_Transfer_LIST(Graph&)> expected;
  };
  const Case cases[] = {
      {"parents of a segment", [](Graph& g) { return BASE_Transfer_LIST{g.ab}; }, 0,
       [](Graph& g) {
         return BASE_Transfer_LIST{g.a, g.b};
       }},
      {"parents of a free point", [](Graph& g) { return BASE_Transfer_LIST{g.a}; }, 0,
       [](Graph&) { return BASE_Transfer_LIST{}; }},
      // AB stays because it is P's parent; it was appended after A and B.
      {"parents of a segment and a point on it",
       [](Graph& g) {
         return BASE_Transfer_LIST{g.ab, g.on_ab};
       },
       0,
       [](Graph& g) {
         return BASE_Transfer_LIST{g.a, g.b, g.ab};
       }},
      {"parents of a measurement", [](Graph& g) { return BASE_Transfer_LIST{g.length}; }, 0,
       [](Graph& g) { return BASE_Transfer_LIST{g.ab}; }},
      {"children of an endpoint", [](Graph& g) { return BASE_Transfer_LIST{g.a}; }, 1,
       [](Graph& g) { return BASE_Transfer_LIST{g.ab}; }},
      // The measurement is a variable, the point on MC is hidden.
      {"children of a segment", [](Graph& g) { return BASE_Transfer_LIST{g.ab}; }, 1,
       [](Graph& g) {
         return BASE_Transfer_LIST{g.m, g.on_ab};
       }},
      {"descendants of an endpoint", [](Graph& g) { return BASE_Transfer_LIST{g.a}; }, 2,
       [](Graph& g) {
         return BASE_Transfer_LIST{g.ab, g.m, g.mc, g.on_ab};
       }},
      // A former pick that is a child of another stays selected.
      {"children of A and AB",
       [](Graph& g) {
         return BASE_Transfer_LIST{g.a, g.ab};
       },
       1,
       [](Graph& g) {
         return BASE_Transfer_LIST{g.ab, g.m, g.on_ab};
       }},
  };
  for (const Case& c : cases) {
    Graph g;
    select(g.w(), c.picks(g));
    if (c.command == 0) select_parents(g.w());
    else select_children(g.w(), c.command == 2);
    EXPECT_EQ(g.selection(), c.expected(g)) << c.what;
  }
}

TEST(SelectionCommands, DescendantsStandingBeforeTheirAncestorAreFound) {
  Graph g;
  // Move MC to the front of the page: it is M's child but now precedes it.
  auto& list = g.w().object_list;
  list.erase(std::find(list.begin(), list.end(), g.mc));
  list.insert(list.begin(), g.mc);
  select(g.w(), {g.ab});
  select_children(g.w(), true);
  EXPECT_EQ(g.selection(), (BASE_Transfer_LIST{g.m, g.on_ab, g.mc}));
  select(g.w(), {g.ab});
  select_children(g.w(), false);
  EXPECT_EQ(g.selection(), (BASE_Transfer_LIST{g.m, g.on_ab}));
}

}  // namespace
}  // namespace geomsim
