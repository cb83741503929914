// The style commands: which selected objects take a colour, line style, dot
// style or arrow head, and that the current values for new objects follow.
#include <gtest/gtest.h>

#include "geomsim/commands/style_commands.h"
#include "geomsim/objects/labels.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

using testing::Page;
using testing::select;

// Exercises the style commands on a small page with two points, a segment, a ray and a line
// through them, a circle and a text label. Tests select some of these, run a command and compare
// three things: the count it returns, the fields of the objects, and the world's current value for
// new objects. A new Figure is built for each test and for each arrow-head case, so styles never
// carry over. Label alignment is tested on a page of its own, because it depends on label sizes
// and on the page's scales.
struct Figure {
  Page p;
  Dot *a, *b;
  Line *segment, *ray, *line;
  Cir* circle;
  Labels* label;
  Figure() {
    a = p.point("A", 0, 0);
    b = p.point("B", 2, 0);
    segment = p.line("AB", TYPE_SEGMENT, a, b);
    ray = p.line("r", TYPE_RAY, a, b);
    line = p.line("l", TYPE_LINE, a, b);
    circle = p.circle("k", a, b);
    label = p.add(new Labels(*p.w, {1, 1}, "文字", LABEL_TEXT), "标签1");
    // The colour test reads the label's font, so the label must own one before any test body runs.
    label->font = std::make_unique<TFont>();
  }
  World& w() { return *p.w; }
};

TEST(StyleCommands, LineStyleGoesToLinesAndCirclesOnly) {
  Figure f;
  select(f.w(), {f.segment, f.circle, f.a});
  // Three objects are selected, but point A takes no line style, so the count is 2.
  EXPECT_EQ(set_line_style(f.w(), 6), 2);
  EXPECT_EQ(f.segment->draw_style, 6);
  EXPECT_EQ(f.circle->draw_style, 6);
  EXPECT_EQ(f.ray->draw_style, 1);
  EXPECT_EQ(f.w().current_line_style, 6);
  // Line styles count from 1 while the name table counts from 0, so style 6 is entry 5.
  EXPECT_EQ(AnsiString(kLineStyleNames[6 - 1]), AnsiString("虚线(划)"));
  // Out of range changes nothing, not even the current style.
  EXPECT_EQ(set_line_style(f.w(), 8), 0);
  EXPECT_EQ(set_line_style(f.w(), 0), 0);
  EXPECT_EQ(f.w().current_line_style, 6);
}

TEST(StyleCommands, DotStyleGoesToPointsOnly) {
  Figure f;
  select(f.w(), {f.segment, f.b});
  EXPECT_EQ(set_dot_style(f.w(), 1), 1);
  EXPECT_EQ(f.b->brush_style, 1);
  EXPECT_EQ(f.w().current_dot_style, 1);
  select(f.w(), {});
  EXPECT_EQ(set_dot_style(f.w(), 0), 0);  // no selection: only new points
  EXPECT_EQ(f.b->brush_style, 1);
  EXPECT_EQ(f.w().current_dot_style, 0);
}

TEST(StyleCommands, ColourOfLabelsIsTheirText) {
  Figure f;
  const TColor red = TColor(0x0000FF);
  const TColor label_colour = f.label->color;
  select(f.w(), {f.label, f.a});
  // Both objects are counted, though the colour lands in different fields: the label's in its
  // font, the point's in its own colour.
  EXPECT_EQ(set_colour(f.w(), red), 2);
  EXPECT_EQ(f.label->font->Color, red);
  EXPECT_EQ(f.label->color, label_colour);
  EXPECT_EQ(f.a->color, red);
  EXPECT_EQ(f.w().current_colour, red);
}

TEST(StyleCommands, ArrowHeads) {
  const struct {
    const char* what;
    ArrowEnd end;
    bool shown;
    bool segment_begin, segment_end, ray_begin, ray_end;
  } cases[] = {
      {"show begin", ArrowEnd::begin, true, true, false, true, false},
      {"show end: rays have none", ArrowEnd::end, true, false, true, false, false},
  };
  for (const auto& c : cases) {
    Figure f;
    select(f.w(), {f.segment, f.ray, f.line});
    // The count is of objects that took the head: segment and ray for the begin side, the segment
    // alone for the end side. The line is selected too but takes neither.
    EXPECT_EQ(set_arrow_head(f.w(), c.end, c.shown), c.end == ArrowEnd::begin ? 2 : 1) << c.what;
    EXPECT_EQ(f.segment->begin_head, c.segment_begin) << c.what;
    EXPECT_EQ(f.segment->end_head, c.segment_end) << c.what;
    EXPECT_EQ(f.ray->begin_head, c.ray_begin) << c.what;
    EXPECT_EQ(f.ray->end_head, c.ray_end) << c.what;
    EXPECT_FALSE(f.line->begin_head || f.line->end_head) << c.what;
  }
  Figure f;
  select(f.w(), {});
  // Works on the whole page whatever is selected: 2 is the segment and the ray. Unlike the
  // single-end command above, it also gives the ray an end head.
  EXPECT_EQ(set_all_arrow_heads(f.w(), true), 2);
  EXPECT_TRUE(f.segment->begin_head && f.segment->end_head && f.ray->begin_head && f.ray->end_head);
  EXPECT_FALSE(f.line->begin_head);
  select(f.w(), {f.ray});
  set_arrow_head(f.w(), ArrowEnd::begin, false);
  EXPECT_FALSE(f.ray->begin_head);
  EXPECT_EQ(set_all_arrow_heads(f.w(), false), 2);
  EXPECT_FALSE(f.segment->begin_head || f.segment->end_head || f.ray->end_head);
}

TEST(StyleCommands, AlignmentLinesUpEdgesUnderUnequalScales) {
  Page p;
  p.w->scale_x = 50;
  p.w->scale_y = 80;
  auto* a = p.add(new Labels(*p.w, {100, 100}, "甲", LABEL_TEXT), "标签1");
  auto* b = p.add(new Labels(*p.w, {300, 250}, "乙", LABEL_TEXT), "标签2");
  Dot* d = p.point("A", 0, 0);
  a->width = 40;
  a->height = 30;
  b->width = 70;
  b->height = 55;
  select(*p.w, {a});
  EXPECT_FALSE(fits_alignment(*p.w));
  select(*p.w, {a, d});
  EXPECT_FALSE(fits_alignment(*p.w));
  EXPECT_EQ(align_selection(*p.w, Align::left), 0);
  select(*p.w, {a, b});
  ASSERT_TRUE(fits_alignment(*p.w));
  const struct {
    Align side;
    // Bottom edges meet at 100 + 30 = 130, so b's corner goes to 130 - 55 = 75; right edges meet
    // at 100 + 40 = 140, so it goes to 140 - 70 = 70. The scales 50 and 80 do not enter. The cases
    // run in order on the same label: x stays 300 until the right alignment, and y stays 100 after
    // the top one.
    double x, y;  // b's corner afterwards
  } cases[] = {{Align::bottom, 300, 75}, {Align::top, 300, 100}, {Align::right, 70, 100}, {Align::left, 100, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(align_selection(*p.w, c.side), 1);
    EXPECT_NEAR(b->values[0], c.x, 1e-9);
    EXPECT_NEAR(b->values[1], c.y, 1e-9);
  }
  EXPECT_NEAR(a->values[0], 100, 1e-12);  // the first stays
}

}  // namespace
}  // namespace geomsim
