#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "geomsim/tests/typeset_fixture.h"
#include "platform/vcl/metafile.h"

namespace geomsim {
namespace {

// A formula drawn on a recording canvas, so the calls can be read back.
struct Drawn {
  explicit Drawn(const char* text, int size = 12) {
    picture.SetWidth(600);
    picture.SetHeight(300);
    canvas = std::make_unique<TMetafileCanvas>(&picture, nullptr);
    canvas->Font->Name = "Times New Roman";
    canvas->Font->SetSize(size);
    m.root = m.parse(text);
    m.link_parents(m.root);
    m.measure_heights(m.root, canvas.get());
    m.measure_widths(m.root, canvas.get());
    picture.Clear();  // only the drawing
    m.cursor_x = 5;
    m.cursor_y = 100;
    m.draw_tree(m.root, canvas.get());
  }
  ~Drawn() { m.free_tree(m.root); }
  std::vector<const TMetafile::Record*> texts() const {
    std::vector<const TMetafile::Record*> out;
    for (const auto& r : picture.Records())
      if (r.call.kind == CanvasCall::Text) out.push_back(&r);
    return out;
  }
  std::string text_sequence() const {
    std::string s;
    for (const auto* r : texts()) s += r->call.text.str();
    return s;
  }
  int tw(const char* s) { return canvas->TextWidth(s); }

  TMetafile picture;
  std::unique_ptr<TMetafileCanvas> canvas;
  MathCal m;
};

// One text of every construct, some in more than one form.
const char* const EVERY_CONSTRUCT[] = {
    "add(a;b)",
    "div(a;b)",
    "sqrt(x)",
    "ext(3;x)",
    "cub(x;2)",
    "cub(sin(x);2)",
    "cub(add(a;b);2)",
    "exp(x)",
    "ind(x;2)",
    "log(2;x)",
    "lim(x;0;sin(x))",
    "sum(i;n;x)",
    "prod(i;n;add(x;1))",
    "ing1(1:0;x;x)",
    "matrix(2;2;a:b:c:d)",
    "range(2;2;a:b:c:d)",
    "lak(2;eql(x;1):eql(y;2))",
    "con(1;x;gts(x;0))",
    "vec(a)",
    "abs(x)",
    "fac(n)",
    "c(5;2)",
    "tab(i;j;a)",
    "x_1_2",
    "f(a;b)",
    "derive(y;x)",
    "bus(a;b)",
    "mus(x)",
    "sin(add(x;1))",
    "div(div(a;b);c)",
};

TEST(DrawTest, InfixOperatorWithoutBrackets) {
  Drawn d("add(a;b)");
  const auto t = d.texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0]->call.text, AnsiString("a"));
  EXPECT_EQ(t[0]->call.points[0].x, 5);
  EXPECT_EQ(t[1]->call.text, AnsiString("+"));
  EXPECT_EQ(t[1]->call.points[0].x, 5 + d.tw("a") + 2);
  EXPECT_EQ(t[2]->call.points[0].x, 5 + d.tw("a") + 2 + d.tw("+") + 2);
  EXPECT_EQ(d.m.cursor_x, 5 + d.tw("a") + d.tw("+") + d.tw("b") + 4);
}

TEST(DrawTest, BracketShapes) {
  struct Case {
    const char* text;
    const char* sequence;
  };
  const Case cases[] = {
      {"div((a);b)", "ab"},               // a bracket under a bar loses its brackets
      {"cub(add(a;b);2)", "(a+b)2"},      // a compound base in parentheses
      {"cub(add((a);b);2)", "[(a)+b]2"},  // around parentheses: square brackets
      {"cub(add([a];b);2)", "{[a]+b}2"},  // around square brackets: braces
      {"sum(i;n;sin(x))", "inΣsinx"},     // no brackets round a function body
      {"derive(add(a;b);)", "d(a+b)"},    // empty variable: once, no bar
  };
  for (const Case& c : cases) {
    Drawn d(c.text);
    const std::string want = c.sequence;
    EXPECT_EQ(d.text_sequence(), want) << c.text;
  }
}

TEST(DrawTest, PowerOfACompoundBase) {
  Drawn d("cub(add(a;b);2)");
  const auto t = d.texts();
  ASSERT_EQ(t.size(), 6u);
  const TreeNode* base = d.m.root->second;
  // The exponent is raised by a third of the base's box height, then 5 px.
  const int exp_centre = 100 - base->box_height / 3;
  const int exp_height = t[5]->font.Height < 0 ? -t[5]->font.Height : t[5]->font.Height;
  EXPECT_LT(exp_height, -d.canvas->Font->Height);
  EXPECT_NEAR(t[5]->call.points[0].y + exp_height / 2, exp_centre, 3);
  EXPECT_EQ(d.m.cursor_x, t[5]->call.points[0].x + d.m.root->first->box_width + 5);
}

TEST(DrawTest, PowerOfASineRaisesTheExponentAfterTheName) {
  Drawn d("cub(sin(x);2)");
  const auto t = d.texts();
  // The sine draws its name and argument first, leaving room for the
  // exponent, which goes right after the name.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0]->call.text, AnsiString("sin"));
  EXPECT_EQ(t[1]->call.text, AnsiString("x"));
  EXPECT_EQ(t[2]->call.text, AnsiString("2"));
  const TreeNode* sine = d.m.root->second;
  EXPECT_EQ(t[2]->call.points[0].x, 5 + sine->head_width);
  EXPECT_EQ(t[1]->call.points[0].x, 5 + d.tw("sin") + d.m.root->first->box_width + 5);
}

TEST(DrawTest, DerivativeWithoutVariableHasNoBar) {
  Drawn d("derive(add(a;b);)");
  for (const auto& r : d.picture.Records()) EXPECT_NE(r.call.kind, CanvasCall::Line);
  Drawn bar("derive(y;x)");
  int lines = 0;
  for (const auto& r : bar.picture.Records()) lines += r.call.kind == CanvasCall::Line;
  EXPECT_EQ(lines, 1);
}

TEST(DrawTest, CursorReturnsToItsLine) {
  for (const char* text : EVERY_CONSTRUCT) {
    Drawn d(text);
    EXPECT_EQ(d.m.cursor_y, 100) << text;
    EXPECT_FALSE(d.picture.Records().empty()) << text;
  }
}

// The calls of one formula drawn with a colour of its own for every role, one
// line per call: kind, points, box, text, pen, brush and font.
std::string recorded_drawing(const char* text) {
  TMetafile picture;
  picture.SetWidth(600);
  picture.SetHeight(300);
  TMetafileCanvas canvas(&picture, nullptr);
  canvas.Font->Name = "Times New Roman";
  canvas.Font->SetSize(12);
  MathCal m;
  m.text_color = 0x000001;
  m.bracket_color = 0x000002;
  m.condition_color = 0x000003;
  m.operator_color = 0x000004;
  m.function_color = 0x000005;
  m.script_color = 0x000006;
  m.root = m.parse(text);
  m.link_parents(m.root);
  m.measure_heights(m.root, &canvas);
  m.measure_widths(m.root, &canvas);
  picture.Clear();
  m.cursor_x = 5;
  m.cursor_y = 100;
  m.draw_tree(m.root, &canvas);
  std::ostringstream out;
  out << "== " << text << " -> " << m.cursor_x << "," << m.cursor_y << "\n";
  for (const TMetafile::Record& r : picture.Records()) {
    out << int(r.call.kind);
    for (const TPoint& q : r.call.points) out << " " << q.x << "," << q.y;
    const TRect& b = r.call.box;
    if (b.Left || b.Top || b.Right || b.Bottom)
      out << " box " << b.Left << "," << b.Top << "," << b.Right << "," << b.Bottom;
    if (!r.call.text.IsEmpty()) out << " \"" << r.call.text.str() << "\"";
    out << " pen " << r.pen.Color << "/" << r.pen.Width << " brush " << r.brush.Color << "/" << int(r.brush.Style)
        << " font " << r.font.Color << "/" << r.font.Height << "/" << r.font.Name.str() << " bk " << r.bk_mode << "\n";
  }
  m.free_tree(m.root);
  return out.str();
}

// Text widths and heights of the font the drawings were recorded with: where
// they differ the positions cannot match, and only the calls' order, texts
// and colours are compared.
std::string font_metrics() {
  TMetafile picture;
  TMetafileCanvas canvas(&picture, nullptr);
  canvas.Font->Name = "Times New Roman";
  canvas.Font->SetSize(12);
  std::ostringstream out;
  out << "metrics " << canvas.TextWidth("Ag(x)+1") << " " << canvas.TextHeight("Ag(x)+1") << "\n";
  return out.str();
}

// A line of a recording without its positions: kinds, texts, pens, brushes
// and fonts stay.
std::string without_positions(const std::string& line) {
  const std::regex position(R"(-?[0-9]+,-?[0-9]+(,-?[0-9]+,-?[0-9]+)?)");
  return std::regex_replace(line, position, "#");
}

// Every construct drawn as it was recorded (tests/data/typeset_calls.txt; run
// with GEOMSIM_WRITE_REFERENCES=1 to record it anew, and read the difference
// before committing it).
TEST(DrawTest, EveryConstructDrawsAsRecorded) {
  std::vector<const char*> texts(std::begin(EVERY_CONSTRUCT), std::end(EVERY_CONSTRUCT));
  for (const char* more :
       {"add((a);b)", "cub(add([a];b);2)", "derive(add(a;b);)", "lus(a;b)", "rus(a;b)", "fac(add(a;b))", "div((a);b)",
        "sin(x)", "lim(x;0;f(x))", "ind(add(a;b);2)", "con(2;x;gts(x;0):lts(x;1))"})
    texts.push_back(more);
  std::string recorded = font_metrics();
  for (const char* text : texts) recorded += recorded_drawing(text);
  const std::string path = std::string(LAB_TEST_DATA) + "/typeset_calls.txt";
  if (std::getenv("GEOMSIM_WRITE_REFERENCES")) {
    std::ofstream(path, std::ios::binary) << recorded;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path;
  std::stringstream stored;
  stored << in.rdbuf();
  std::istringstream want(stored.str()), got(recorded);
  std::string want_line, got_line, formula;
  ASSERT_TRUE(std::getline(want, want_line));
  ASSERT_TRUE(std::getline(got, got_line));
  const bool same_font = want_line == got_line;
  int line = 1;
  while (std::getline(want, want_line)) {
    ++line;
    ASSERT_TRUE(std::getline(got, got_line)) << "the drawing ends before line " << line;
    if (want_line.rfind("== ", 0) == 0) formula = want_line;
    if (same_font) {
      ASSERT_EQ(got_line, want_line) << formula << " (line " << line << ")";
    } else {
      ASSERT_EQ(without_positions(got_line), without_positions(want_line)) << formula << " (line " << line << ")";
    }
  }
  EXPECT_FALSE(std::getline(got, got_line)) << "the drawing goes on after line " << line;
}

TEST(DrawTest, VectorHeadBySize) {
  for (int width : {20, 21}) {
    TMetafile picture;
    picture.SetWidth(100);
    picture.SetHeight(100);
    TMetafileCanvas canvas(&picture, nullptr);
    canvas.Font->SetSize(16);  // k = 1.5: pen 1, a = 1
    MathCal m;
    TreeNode n;
    n.pos_x = 10;
    n.pos_y = 50;
    n.box_width = width;
    n.box_height = 20;
    m.draw_vector_arrow(&n, &canvas);
    const TMetafile::Record* head = nullptr;
    for (const auto& r : picture.Records())
      if (r.call.kind == CanvasCall::Polygon) head = &r;
    ASSERT_NE(head, nullptr);
    const int y1 = 40;
    if (width <= 20) {
      const int d = int(0.0625 * width + 0.5), xh = int(10 + width - 0.15 * width);
      EXPECT_EQ(head->call.points, (std::vector<TPoint>{{xh, y1 - d}, {xh, y1 + 3 * d}, {10 + width, y1 + 1}}));
    } else {
      const int c = int(5 * 1.5 + 0.5);
      EXPECT_EQ(head->call.points,
                (std::vector<TPoint>{{10 + width, y1 + 1}, {10 + width - c, y1 - 1}, {10 + width - c, y1 + 3}}));
    }
  }
}

TEST(DrawTest, LimitCentresItsSubscript) {
  Drawn wide("lim(xxxxxx;yyyyyy;f)");
  const TreeNode* n = wide.m.root;
  const auto t = wide.texts();
  // "lim" is written after the subscript parts; with a wide subscript it
  // stands right of the cursor start.
  const TMetafile::Record* lim = nullptr;
  for (const auto* r : t)
    if (r->call.text == "lim") lim = r;
  ASSERT_NE(lim, nullptr);
  EXPECT_GT(lim->call.points[0].x, 5);
  EXPECT_EQ(lim->call.points[0].x, n->pos_x);
  Drawn narrow("lim(x;0;f)");
  const TMetafile::Record* lim2 = nullptr;
  for (const auto* r : narrow.texts())
    if (r->call.text == "lim") lim2 = r;
  ASSERT_NE(lim2, nullptr);
  EXPECT_EQ(lim2->call.points[0].x, 5);
}

TEST(DrawTest, FailedJobDrawsNothing) {
  Drawn d("matrix(100000;100000;x)");
  EXPECT_TRUE(d.picture.Records().empty());
}

}  // namespace
}  // namespace geomsim
