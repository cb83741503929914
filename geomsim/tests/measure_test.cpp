/*
 * Checks the pixel sizes that MathCal gives to formula trees, and the signs it shows for
 * operators. Most measuring cases hand a formula in prefix form, such as "add(a;b)", to a Typeset
 * and read the sizes left on the nodes of its tree. Expected values are built from tw and th, the
 * width and height of a plain text in that same fixture, plus fixed gaps in pixels, so they follow
 * the font in use. The bracket count lives in the MathCal object and adds up over calls, hence a
 * new object wherever it is compared.
 */
#include <gtest/gtest.h>

#include "geomsim/tests/typeset_fixture.h"

namespace geomsim {
namespace {

using testing::Typeset;

TEST(MeasureTest, NullTreeMeasuresNothing) {
  MathCal m;
  TBitmap b(10, 10);
  EXPECT_EQ(m.measure_heights(nullptr, b.Canvas), 0);
  EXPECT_EQ(m.measure_widths(nullptr, b.Canvas), 0);
}

// The sign of muw is an empty text, so the head is 0 wide, but the gap of 5 that add leaves around
// its sign stays.
TEST(MeasureTest, ProductWithoutSignAndNamedFunctions) {
  Typeset t("muw(a;b)");
  EXPECT_EQ(t.root()->head_width, 0);
  EXPECT_EQ(t.root()->box_width, t.tw("a") + t.tw("b") + 5);

  // A single name as argument is set off by the gap of 5; a compound one gets the width of "()"
  // instead and counts as one bracket pair.
  Typeset leaf("sin(x)");
  EXPECT_EQ(leaf.root()->box_width, leaf.tw("sin") + leaf.tw("x") + 5);
  EXPECT_EQ(leaf.m.bracket_count, 0);
  Typeset sum("sin(add(x;1))");
  EXPECT_EQ(sum.root()->box_width, sum.tw("sin") + sum.root()->first->box_width + sum.tw("()"));
  EXPECT_EQ(sum.m.bracket_count, 1);

  Typeset add("add(a;b)");
  EXPECT_EQ(add.root()->head_width, add.tw("+"));
  EXPECT_EQ(add.root()->box_width, add.tw("a") + add.tw("b") + add.tw("+") + 5);
  EXPECT_EQ(add.root()->box_height, add.th("a"));
}

TEST(MeasureTest, BracketsUnderAFractionTakeNoWidth) {
  Typeset t("div((a);b)");
  EXPECT_EQ(t.root()->first->box_width, t.tw("a"));
  EXPECT_EQ(t.root()->first->head_width, 0);
  Typeset plain("(a)");
  EXPECT_EQ(plain.root()->box_width, plain.tw("a") + plain.tw("()"));
  // The wider part decides: parts 8 and 12 wide make a fraction 22 wide.
  EXPECT_EQ(t.root()->box_width, std::max(t.tw("a"), t.tw("b")) + 10);
  EXPECT_EQ(t.root()->box_height, t.th("a") + t.th("b") + 6);
  EXPECT_EQ(t.root()->head_height, 1);
}

TEST(MeasureTest, HeightsOfStackedConstructs) {
  Typeset sys("lak(3;a:b:c)");
  EXPECT_EQ(sys.root()->box_height, 3 * sys.th("a") + 10);
  EXPECT_EQ(sys.root()->head_height, sys.root()->box_height);

  // A limit is at least its head plus the taller subscript plus 1.
  Typeset lim("lim(x;0;y)");
  const int sub = lim.root()->first->box_height;  // measured small
  EXPECT_EQ(lim.root()->box_height, lim.root()->head_height + sub + 1);

  Typeset root("sqrt(x)");
  EXPECT_EQ(root.root()->box_height, root.th("x") + 5);
  // The product is cut, not rounded: a head 24 high is 9 wide, from 9.6.
  EXPECT_EQ(root.root()->head_width, int(0.4 * root.root()->head_height));

  // A big operator takes its body's height only when the body is at least
  // 2 px taller than limits plus sign.
  Typeset big("sum(i;n;x)");
  // With t = 40, a body of 41 leaves the box at 40, while a body of 42 makes it 42.
  const int t = big.root()->first->box_height + big.root()->second->box_height + big.root()->head_height;
  EXPECT_EQ(big.root()->box_height,
            std::max(t, big.root()->third->box_height >= t + 2 ? big.root()->third->box_height : t));
  Typeset tall("sum(i;n;div(div(a;b);div(c;d)))");
  const TreeNode* r = tall.root();
  const int t2 = r->first->box_height + r->second->box_height + r->head_height;
  // Without this the last check could fail merely because the fraction is too low in some font to
  // reach the other branch.
  ASSERT_GE(r->third->box_height, t2 + 2);
  EXPECT_EQ(r->box_height, r->third->box_height);
}

TEST(MeasureTest, UnderscoredNamesAndMatrices) {
  // The head is the bare letter; the underscored parts only enlarge the box around it.
  Typeset t("add(x_2_1;y)");
  const TreeNode* x = t.root()->first;
  EXPECT_EQ(x->head_width, t.tw("x"));
  EXPECT_GT(x->box_width, x->head_width);
  EXPECT_GT(x->box_height, x->head_height);

  Typeset m("matrix(2;2;a:b:c:d)");
  // Entries run row by row, so a and c share the first column, and each column is as wide as its
  // widest entry.
  EXPECT_EQ(m.root()->box_width, std::max(m.tw("a"), m.tw("c")) + std::max(m.tw("b"), m.tw("d")) + 20 + 12);
  EXPECT_EQ(m.root()->head_width, m.root()->box_width - 2);
  EXPECT_EQ(m.root()->box_height, 2 * m.th("a") + 5);
}

TEST(MeasureTest, FailedJobsMeasureNothing) {
  // A matrix of 10^10 cells, a row count that is not whole and a con that starts with a name: each
  // fails the job and leaves the root at size 0.
  for (const char* text : {"matrix(100000;100000;x)", "lak(1.5;a:b)", "con(n;x;a)"}) {
    Typeset t(text);
    EXPECT_TRUE(t.m.job_failed()) << text;
    EXPECT_EQ(t.root()->box_width, 0) << text;
    EXPECT_EQ(t.root()->box_height, 0) << text;
  }
}

TEST(SymbolsTest, DisplaySymbolsAndBracketNames) {
  EXPECT_EQ(MathCal::display_symbol("mul"), AnsiString("×"));
  EXPECT_EQ(MathCal::display_symbol("muw"), AnsiString(""));
  EXPECT_EQ(MathCal::display_symbol("prod"), AnsiString("П"));
  // Compared as bytes too, since a literal and the table could change encoding together and still
  // be equal.
  EXPECT_EQ(MathCal::display_symbol("prod").str(), std::string("\xA7\xB1"));
  EXPECT_EQ(MathCal::display_symbol("sum").str(), std::string("\xA6\xB2"));
  EXPECT_EQ(MathCal::display_symbol("foo"), AnsiString("foo"));
  MathCal m;
  EXPECT_EQ(m.needs_brackets("add"), 1);
  EXPECT_EQ(m.needs_brackets("div"), 0);
  EXPECT_EQ(m.needs_brackets("con"), 1);
  // add and con were counted, div was not: the query itself raises the count.
  EXPECT_EQ(m.bracket_count, 2);
}

// Every symbol of the table is a glyph of the installed fonts: it draws ink.
TEST(SymbolsTest, EverySymbolRendersInk) {
  const char* names[] = {"add", "mul", "mud", "sub",  "derive", "pderive", "mod",  "pom", "abs", "eql",
                         "par", "sum", "p",   "ing1", "usu",    "app",     "inc",  "exp", "fac", "les",
                         "ges", "lts", "gts", "nes",  "upr",    "res",     "prod", "c",   "gru"};
  for (const char* n : names) {
    const AnsiString sym = MathCal::display_symbol(n);
    TBitmap b(60, 40);
    b.Canvas->Font->Name = "Times New Roman";
    b.Canvas->Font->SetSize(16);
    b.Canvas->Font->Color = clBlack;
    b.Canvas->TextOut(2, 2, sym);
    int ink = 0;
    // The mask drops the top byte of the pixel; just pure black counts, so smoothed edges of a
    // glyph add nothing.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) ink += (b.Canvas->Pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_GT(ink, 3) << n;
    EXPECT_GT(b.Canvas->TextWidth(sym), 0) << n;
  }
}

}  // namespace
}  // namespace geomsim
