// The calculators: matrices, linear systems, counting and sequences, driven
// through their controls with the message boxes answered by a recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/calc/equation_solver.h"
#include "geomsim/dialogs/calc/matrix_calculator.h"
#include "geomsim/numeric/matrix.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows are written row by row, but Cells takes the column first, hence the swapped indexes. A row0
// of 1 skips the heading row of the linear system's grids. Cells outside the given rows keep their
// old text.
void fill(TStringGrid* g, const Rows& rows, int row0 = 0) {
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) g->Cells(int(c), int(r) + row0) = rows[r][c].c_str();
}

// Reads from the given corner to the grid's last row and column, so comparing the result also
// checks the grid's size. The linear system test passes 1, 1 to leave out the names.
Rows cells(const TStringGrid* g, int row0 = 0, int col0 = 0) {
  Rows out;
  for (int r = row0; r < g->RowCount; ++r) {
    out.emplace_back();
    for (int c = col0; c < g->ColCount; ++c) out.back().push_back(g->Cells(c, r).str());
  }
  return out;
}

class CalcTest : public ::testing::Test {
protected:
  seam::MessageBoxResponder boxes;
  // Gives an empty string when no box was shown, so a table can use "" for a case without a
  // message.
  std::string last_box() const { return boxes.Count() ? boxes.Last().text.str() : std::string(); }
};

// The short form keeps five significant digits, the long form fifteen. 17! = 355687428096000 has
// exactly fifteen digits and stays plain, while 18! has sixteen and changes to the E form.
// Negative zero loses its sign.
TEST(CalcTextTest, NumberForms) {
  struct Case {
    double v;
    const char* short_form;
    const char* long_form;
  };
  const Case cases[] = {
      {2, "2", "2"},
      {1.0 / 3, "0.33333", "0.333333333333333"},
      {123456, "1.2346e+05", "123456"},
      {-0.0, "0", "0"},
      {355687428096000.0, "3.5569e+14", "355687428096000"},
      {6402373705728000.0, "6.4024e+15", "6.402373705728E15"},
      {2432902008176640000.0, "2.4329e+18", "2.43290200817664E18"},
      {-1.5, "-1.5", "-1.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calc::short_number(c.v).str(), c.short_form) << c.v;
    EXPECT_EQ(calc::long_number(c.v).str(), c.long_form) << c.v;
  }
  int n = 0;
  EXPECT_TRUE(calc::read_whole("-12", n));
  EXPECT_EQ(n, -12);
  // Only a whole number that fits an int is read: 1e3 is refused for its form, 99999999999 because
  // it is above 2147483647, and a lone minus because it has no digits.
  for (const char* bad : {"", "3.5", "1e3", "abc", "99999999999", "-"}) EXPECT_FALSE(calc::read_whole(bad, n)) << bad;
}

TEST(MatrixInverseTest, SingularRelativeToScale) {
  const Values small = mat_inverse(3, 3, {0.01, 0, 0, 0, 0.01, 0, 0, 0, 0.01});
  ASSERT_EQ(small.size(), 9u);
  // The values lie in one flat list of nine, so indexes 0, 4 and 8 are the diagonal.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(small[i], i % 4 == 0 ? 100.0 : 0.0, 1e-9) << i;
  EXPECT_TRUE(mat_inverse(3, 3, Values(9, 1.0)).empty());
  EXPECT_TRUE(mat_inverse(3, 3, Values(9, 1e-6)).empty());
  EXPECT_TRUE(mat_inverse(2, 2, {1e6, 2e6, 2e6, 4e6}).empty());
  EXPECT_TRUE(mat_inverse(2, 2, {0, 0, 0, 0}).empty());
  EXPECT_EQ(mat_inverse(1, 1, {1e-7}).size(), 1u);
}

TEST_F(CalcTest, MatrixOperations) {
  TForm31 f(nullptr);
  // Changing a size field resizes its grid at once. Edit1 and Edit3 are the rows and columns of A,
  // Edit2 and Edit4 those of B.
  f.Edit1->Text = "2";
  f.Edit3->Text = "2";
  ASSERT_EQ(f.StringGrid1->RowCount, 2);
  ASSERT_EQ(f.StringGrid1->ColCount, 2);
  fill(f.StringGrid1, {{"1", "2"}, {"3", "4"}});
  // A radio button's handler selects the operation and BitBtn1 carries it out. Here the
  // determinant is 1*4 - 2*3 = -2, shown in a box rather than in the result grid.
  f.RadioButton6Click(nullptr);
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "矩阵A的值|A|=-2");
  f.RadioButton4Click(nullptr);
  f.BitBtn1Click(nullptr);
  // Dividing 4, -2, -3, 1 by the determinant -2 gives these four cells.
  EXPECT_EQ(cells(f.StringGrid3), (Rows{{"-2", "1"}, {"1.5", "-0.5"}}));
  fill(f.StringGrid1, {{"2", "0"}, {"0", "4"}});
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(cells(f.StringGrid3), (Rows{{"0.5", "0"}, {"0", "0.25"}}));
  EXPECT_EQ(f.GroupBox4->Caption().str(), "矩阵A的逆");
  EXPECT_FALSE(f.GroupBox3->Enabled);

  // Transpose of a 2 x 3; B is never read, so it may be empty.
  f.Edit3->Text = "3";
  fill(f.StringGrid1, {{"1", "2", "3"}, {"4", "5", "6"}});
  f.BitBtn3Click(nullptr);
  f.RadioButton5Click(nullptr);
  // The determinant's box is still in the recorder, so the test compares counts instead of
  // expecting zero.
  const int shown = boxes.Count();
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(boxes.Count(), shown);
  EXPECT_EQ(cells(f.StringGrid3), (Rows{{"1", "4"}, {"2", "5"}, {"3", "6"}}));

  // 2 x 3 times 3 x 2, then upload the result into B.
  f.RadioButton3Click(nullptr);
  f.Edit2->Text = "3";
  f.Edit4->Text = "2";
  fill(f.StringGrid2, {{"1", "0"}, {"0", "1"}, {"1", "1"}});
  f.BitBtn1Click(nullptr);
  // The first row is 1*1 + 2*0 + 3*1 = 4 and 1*0 + 2*1 + 3*1 = 5; the second is 4 + 6 = 10 and 5 +
  // 6 = 11.
  EXPECT_EQ(cells(f.StringGrid3), (Rows{{"4", "5"}, {"10", "11"}}));
  f.BitBtn7Click(nullptr);
  EXPECT_EQ(cells(f.StringGrid2), (Rows{{"4", "5"}, {"10", "11"}}));
  // The upload also resizes B from 3 x 2 to the result's 2 x 2, and its size field must follow.
  EXPECT_EQ(f.Edit2->Text().str(), "2");
  // Now 2 x 3 times 2 x 2 is refused and the result stays.
  f.BitBtn1Click(nullptr);
  EXPECT_NE(last_box().find("不能相乘"), std::string::npos);
  EXPECT_EQ(cells(f.StringGrid3), (Rows{{"4", "5"}, {"10", "11"}}));
}

TEST_F(CalcTest, MatrixRefusals) {
  TForm31 f(nullptr);
  // Singular: message, and the old result is gone.
  fill(f.StringGrid1, {{"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}});
  // Plants an old value in the result grid so that the clearing can be seen.
  fill(f.StringGrid3, {{"7", "", ""}});
  f.RadioButton4Click(nullptr);
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "该矩阵没有逆矩阵！");
  EXPECT_EQ(cells(f.StringGrid3), (Rows(3, {"", "", ""})));
  // 0.01 * I has an inverse.
  fill(f.StringGrid1, {{"0.01", "0", "0"}, {"0", "0.01", "0"}, {"0", "0", "0.01"}});
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(cells(f.StringGrid3), (Rows{{"100", "0", "0"}, {"0", "100", "0"}, {"0", "0", "100"}}));
  // An empty cell names its row and column from 1 and becomes current.
  f.StringGrid1->Cells(2, 1) = "";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "矩阵A第2行第3列数据不是数字类型，不能计算！");
  // The grid's own Col and Row count from 0, so row 2, column 3 of the message is Row 1, Col 2
  // here.
  EXPECT_EQ(f.StringGrid1->Col, 2);
  EXPECT_EQ(f.StringGrid1->Row, 1);
  // Addition reads B: an empty B is named.
  f.RadioButton1Click(nullptr);
  f.StringGrid1->Cells(2, 1) = "1";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "矩阵B第1行第1列数据不是数字类型，不能计算！");
  // Sizes: 0 and over the bound refused, letters ignored; rows differ.
  struct SizeCase {
    const char* text;
    const char* message;  // empty: none
    int rows;
  };
  // A refused or ignored size leaves B at its three rows. The order matters: the last case shrinks
  // B to two rows, which the addition after the loop needs to be refused against the three rows of
  // A.
  const SizeCase sizes[] = {{"0", "矩阵行数不能是小于零的整数。", 3},
                            {"abc", "", 3},
                            {"1234567890", "矩阵的行数和列数不能大于30。", 3},
                            {"31", "矩阵的行数和列数不能大于30。", 3},
                            {"2", "", 2}};
  for (const SizeCase& c : sizes) {
    boxes.Clear();
    f.Edit2->Text = c.text;
    EXPECT_EQ(last_box(), c.message) << c.text;
    EXPECT_EQ(f.StringGrid2->RowCount, c.rows) << c.text;
  }
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "矩阵A和矩阵B的行数不相等，不能相加减！");
  f.BitBtn5Click(nullptr);
  EXPECT_EQ(cells(f.StringGrid1), (Rows(3, {"", "", ""})));
}

TEST_F(CalcTest, LinearSystems) {
  TForm32 f(nullptr);
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "您还没有输入方程组的元数或者输入的不是数字！");
  f.Edit1->Text = "2";
  ASSERT_TRUE(f.StringGrid1->Enabled);
  // Row 0 holds the names of the unknowns, so two unknowns need three rows, and the coefficients
  // start at row 1. The result grid has its names in column 0 and the values in column 1.
  EXPECT_EQ(cells(f.StringGrid1, 0), (Rows{{"x1", "x2"}, {"", ""}, {"", ""}}));
  EXPECT_EQ(f.StringGrid3->Cells(0, 2).get().str(), "x2");
  struct Case {
    Rows a;
    Rows b;
    const char* x1;  // nullptr: no solution
    const char* x2;
  };
  // The first system checks as 2*1 + 3*2 = 8 and 1 - 2 = -1. The second has a zero in the top left
  // corner, so dividing by that coefficient without first exchanging rows would fail.
  const Case cases[] = {
      {{{"2", "3"}, {"1", "-1"}}, {{"8"}, {"-1"}}, "1", "2"},
      {{{"0", "1"}, {"1", "0"}}, {{"1"}, {"2"}}, "2", "1"},  // x2 = 1, x1 = 2
      {{{"1", "1"}, {"1", "1"}}, {{"1"}, {"2"}}, nullptr, nullptr},
      {{{"1", "1"}, {"1", "1"}}, {{"1"}, {"1"}}, nullptr, nullptr},
      {{{"3", "0"}, {"0", "1"}}, {{"1"}, {"0"}}, "0.33333", "0"},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    // Clearing between cases makes the empty result cell of an unsolved system meaningful; the
    // check after the loop leaves the clearing out on purpose.
    f.BitBtn3Click(nullptr);
    fill(f.StringGrid1, c.a, 1);
    fill(f.StringGrid2, c.b, 1);
    f.BitBtn1Click(nullptr);
    if (c.x1) {
      EXPECT_EQ(boxes.Count(), 0);
      EXPECT_EQ(f.StringGrid3->Cells(1, 1).get().str(), c.x1);
      EXPECT_EQ(f.StringGrid3->Cells(1, 2).get().str(), c.x2);
    } else {
      EXPECT_EQ(last_box(), "该方程无解！");
      EXPECT_EQ(f.StringGrid3->Cells(1, 1).get().str(), "");
    }
  }
  // A system without a solution right after one with: no old values stay.
  fill(f.StringGrid1, {{"2", "3"}, {"1", "-1"}}, 1);
  fill(f.StringGrid2, {{"8"}, {"-1"}}, 1);
  f.BitBtn1Click(nullptr);
  ASSERT_EQ(f.StringGrid3->Cells(1, 2).get().str(), "2");
  // Only the left side changes. The right side still holds 8 and -1, so x1+x2 would have to equal
  // both.
  fill(f.StringGrid1, {{"1", "1"}, {"1", "1"}}, 1);
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "该方程无解！");
  EXPECT_EQ(cells(f.StringGrid3, 1, 1), (Rows{{""}, {""}}));
  // The written system: cell texts as typed, zero terms left out.
  f.Edit1->Text = "3";
  fill(f.StringGrid1, {{"2", "-3", "1"}, {"0", "2.50", "0"}, {"0", "0", "0"}}, 1);
  fill(f.StringGrid2, {{"5"}, {"1"}, {"4"}}, 1);
  f.BitBtn2Click(nullptr);
  // A negative coefficient brings its own minus, a later positive one gets a plus, and a 1 is
  // written out. A row of zeros leaves only its right side, as in =4.
  EXPECT_EQ(f.Memo1->Lines->Text().str(), "2x1-3x2+1x3=5\r\n2.50x2=1\r\n=4\r\n");
  // A bad coefficient: the memo stays empty, the cell is current.
  f.StringGrid1->Cells(0, 2) = "";
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(last_box(), "填写方程中左边第2行第1列数据不是数字类型，不能形成方程组！");
  EXPECT_EQ(f.Memo1->Lines->Count(), 0);
  // The heading takes row 0, so here the grid row and the equation's number in the message are the
  // same.
  EXPECT_EQ(f.StringGrid1->Row, 2);
  // Mending the left cell leaves the x on the right as the only bad entry, so the next message
  // must name the right side.
  f.StringGrid1->Cells(0, 2) = "1";
  f.StringGrid2->Cells(0, 3) = "x";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(last_box(), "填写方程中右边数据第3列数据不是数字类型，不能计算！");
  // Clear keeps the names; a negative size disables the grids.
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(f.StringGrid3->Cells(0, 3).get().str(), "x3");
  EXPECT_EQ(f.StringGrid1->Cells(0, 0).get().str(), "x1");
  EXPECT_EQ(f.StringGrid1->Cells(1, 1).get().str(), "");
  f.Edit1->Text = "-1";
  EXPECT_FALSE(f.StringGrid1->Enabled);
  // A refused size counts as no size at all, so writing the system gives the same message as
  // before any number was typed.
  f.BitBtn2Click(nullptr);
  EXPECT_EQ(last_box(), "您还没有输入方程组的元数或者输入的不是数字！");
}

TEST_F(CalcTest, FactorialsPermutationsCombinations) {
  TForm33 f(nullptr);
  struct Fact {
    const char* n;
    const char* result;  // nullptr: refused with `message`
    const char* message;
  };
  // 100 is the largest number accepted. 101 is refused by that limit, not by overflow, since 101!
  // would still fit a double.
  const Fact facts[] = {
      {"1", "1", ""},
      {"5", "120", ""},
      {"17", "355687428096000", ""},
      {"18", "6.402373705728E15", ""},
      {"100", "9.33262154439441E157", ""},
      {"101", nullptr, "所求数的阶乘数太大了，占不支持计算！"},
      {"3.5", nullptr, "所求数的阶乘数不是数字，不能计算！"},
      {"0", nullptr, "所求数的阶乘必须是自然数，不能为零，或者负数！"},
  };
  for (const Fact& c : facts) {
    boxes.Clear();
    // Puts a marker in the result field: a refusal must leave it there, a success must replace it.
    f.Edit2->Text = "old";
    f.Edit1->Text = c.n;
    f.BitBtn1Click(nullptr);
    EXPECT_EQ(f.Edit2->Text().str(), c.result ? c.result : "old") << c.n;
    EXPECT_EQ(last_box(), c.message) << c.n;
  }
  struct Arr {
    const char *m, *n, *a, *c, *a_message;
  };
  // m is the upper number and n the lower: 2 of 5 gives 5*4 = 20 arrangements and 20/2 = 10
  // combinations. For 2 of 150 the result would be only 22350, so the limit is on n and not on the
  // result.
  const Arr arrs[] = {
      {"2", "5", "20", "10", ""},
      {"3", "10", "720", "120", ""},
      {"4", "4", "24", "1", ""},
      {"3", "2", "", "", "所求排列右上角数不能大于右下角的数字，请重新输入！"},
      {"2", "150", "", "", "所求数的排列数太大了，占不支持计算！"},
      {"2", "x", "", "", "所求排列的两个数中有不是数字的，不能计算！"},
      {"-1", "3", "", "", "所求数的排列必须是自然数，不能为零，或者负数！"},
  };
  for (const Arr& c : arrs) {
    boxes.Clear();
    f.Edit5->Text = "";
    f.Edit8->Text = "";
    f.Edit3->Text = c.m;
    f.Edit4->Text = c.n;
    f.Edit6->Text = c.m;
    f.Edit7->Text = c.n;
    f.BitBtn2Click(nullptr);
    EXPECT_EQ(last_box(), c.a_message) << c.m << " " << c.n;
    f.BitBtn3Click(nullptr);
    EXPECT_EQ(f.Edit5->Text().str(), c.a);
    EXPECT_EQ(f.Edit8->Text().str(), c.c);
    // A refused pair brings one box from each of the two buttons. Only the wording of the first is
    // compared; the second is just counted.
    EXPECT_EQ(boxes.Count(), *c.a_message ? 2 : 0);
  }
}

TEST_F(CalcTest, Sequences) {
  TForm34 f(nullptr);
  auto lines = [&] {
    std::vector<std::string> out;
    for (int i = 0; i < f.Memo1->Lines->Count(); ++i) out.push_back(f.Memo1->Lines->Strings(i).str());
    return out;
  };
  // Edit1 is the first term, Edit2 the difference or ratio, Edit3 the number of terms. The fifth
  // term is 1 + 4*2 = 9 and the sum (1 + 9)*5/2 = 25.
  f.Edit1->Text = "1";
  f.Edit2->Text = "2";
  f.Edit3->Text = "5";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(lines(), (std::vector<std::string>{"1", "3", "5", "7", "9"}));
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(last_box(), "第5项为：9");
  f.BitBtn4Click(nullptr);
  EXPECT_EQ(last_box(), "第5项和为：25");

  f.RadioButton2->Checked = true;
  f.RadioButton2Click(nullptr);
  EXPECT_EQ(f.Label2->Caption().str(), "公比q");
  EXPECT_TRUE(f.Label8->Visible);
  f.Edit1->Text = "2";
  f.Edit2->Text = "3";
  f.Edit3->Text = "4";
  f.BitBtn1Click(nullptr);
  EXPECT_EQ(lines(), (std::vector<std::string>{"2", "6", "18", "54"}));
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(last_box(), "第4项为：54");
  f.BitBtn4Click(nullptr);
  // The sum is 2*(3*3*3*3 - 1)/(3 - 1) = 80.
  EXPECT_EQ(last_box(), "第4项和为：80");
  // With ratio 1 the closed formula would divide by zero, so this case needs its own sum: 4*2 = 8.
  f.Edit2->Text = "1";
  f.BitBtn4Click(nullptr);
  EXPECT_EQ(last_box(), "第4项和为：8");

  struct Bad {
    const char *a1, *q, *n, *message;
  };
  const Bad bads[] = {
      {"x", "1", "4", "你输入的首项不是数字，请重新输入！"},
      {"1", "", "4", "你输入的公比q不是数字，请重新输入！"},
      {"1", "2", "0", "项数必须是大于0的整数!"},
      {"1", "2", "-3", "项数必须是大于0的整数!"},
  };
  // The list from the last good run is kept for comparison, because a refused input must not clear
  // or change it.
  const std::vector<std::string> before = lines();
  for (const Bad& c : bads) {
    f.Edit1->Text = c.a1;
    f.Edit2->Text = c.q;
    f.Edit3->Text = c.n;
    f.BitBtn1Click(nullptr);
    EXPECT_EQ(last_box(), c.message);
    EXPECT_EQ(lines(), before);
  }
  // The ratio is still 2 from the last bad case, but with one term the first term itself is the
  // answer. It appears in the short form with five digits.
  f.Edit1->Text = "123456";
  f.Edit3->Text = "1";
  f.BitBtn3Click(nullptr);
  EXPECT_EQ(last_box(), "第1项为：1.2346e+05");

  // The form is still in the geometric mode with a filled list, so this shows that preparing it
  // resets the mode, the labels and the list together.
  f.prepare_open();
  EXPECT_EQ(f.Label2->Caption().str(), "公差d");
  EXPECT_TRUE(f.RadioButton1->Checked);
  EXPECT_FALSE(f.Label8->Visible);
  EXPECT_EQ(f.Memo1->Lines->Count(), 0);
}

}  // namespace
}  // namespace geomsim
