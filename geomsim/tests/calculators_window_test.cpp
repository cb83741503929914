// The calculators opened from the main window's 数学工具 menu as a teacher
// opens them: the determinant of large and tiny matrices, cells named from
// 1, no result left from an earlier question, and result cells wide enough
// for their numbers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/calc/equation_solver.h"
#include "geomsim/dialogs/calc/matrix_calculator.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class CalculatorsWindowTest : public MainWindowFixture {
protected:
  // 数学工具 > `name`; `user` works the dialog, then it is closed.
  template <class Dialog>
  void open(const char* name, const std::function<void(Dialog&)>& user) {
    seam::ModalDriver driver([&](TForm& form) {
      user(dynamic_cast<Dialog&>(form));
      form.ModalResult = mrCancel;
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, name));
    EXPECT_EQ(driver.Count(), 1);
  }
  static void size_a(TForm31& d, int rows, int cols) {
    d.Edit1->Text = IntToStr(rows);
    d.Edit3->Text = IntToStr(cols);
  }
  std::string last_box() const { return boxes.Count() ? boxes.Last().text.str() : std::string(); }
  seam::MessageBoxResponder boxes;
};

TEST_F(CalculatorsWindowTest, TheDeterminantOfLargeAndTinyMatricesAndCellsNamedFromOne) {
  open<TForm31>("N282", [&](TForm31& d) {
    d.RadioButton6->Checked = true;  // 值
    // The 30 x 30 I + J: 31.
    size_a(d, 30, 30);
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 30; ++c) d.StringGrid1->Cells(c, r) = r == c ? "2" : "1";
    d.BitBtn1->Click();  // 计算
    EXPECT_EQ(last_box(), "矩阵A的值|A|=31");
    // 1e-8 · I of side 4: 1e-32, not 0.
    size_a(d, 4, 4);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) d.StringGrid1->Cells(c, r) = r == c ? "0.00000001" : "0";
    d.BitBtn1->Click();
    EXPECT_EQ(last_box(), "矩阵A的值|A|=1e-32");
    // A letter in the middle of a 3 x 3: its row and column counted from 1.
    size_a(d, 3, 3);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) d.StringGrid1->Cells(c, r) = r == c ? "1" : "0";
    d.StringGrid1->Cells(1, 1) = "a";
    d.BitBtn1->Click();
    EXPECT_EQ(last_box(), "矩阵A第2行第2列数据不是数字类型，不能计算！");
  });
}

TEST_F(CalculatorsWindowTest, AnInverseWithoutResultLeavesNoOldOneAndCellsFitTheirNumbers) {
  open<TForm31>("N282", [&](TForm31& d) {
    d.RadioButton4->Checked = true;  // 逆
    size_a(d, 2, 2);
    // The inverse of [[131.5, 0], [0, 1]] holds 0.0076046: its cell shows it whole.
    d.StringGrid1->Cells(0, 0) = "131.5";
    d.StringGrid1->Cells(1, 0) = "0";
    d.StringGrid1->Cells(0, 1) = "0";
    d.StringGrid1->Cells(1, 1) = "1";
    d.BitBtn1->Click();
    ASSERT_EQ(d.StringGrid3->Cells(0, 0).get().str(), "0.0076046");
    d.StringGrid3->Canvas->Font->Assign(*d.StringGrid3->Font);
    EXPECT_GT(d.StringGrid3->ColWidths(0), d.StringGrid3->Canvas->TextWidth("0.0076046"));
    // A singular matrix: the message, and no inverse shown under 矩阵A的逆.
    d.StringGrid1->Cells(0, 0) = "1";
    d.StringGrid1->Cells(1, 0) = "2";
    d.StringGrid1->Cells(0, 1) = "2";
    d.StringGrid1->Cells(1, 1) = "4";
    int filled_under_box = -1;
    boxes.WhileShown([&](const seam::ShownMessage&) {
      filled_under_box = 0;
      for (int r = 0; r < d.StringGrid3->RowCount; ++r)
        for (int c = 0; c < d.StringGrid3->ColCount; ++c) filled_under_box += d.StringGrid3->Cells(c, r).get() != "";
    });
    d.BitBtn1->Click();
    boxes.WhileShown(nullptr);
    EXPECT_EQ(last_box(), "该矩阵没有逆矩阵！");
    EXPECT_EQ(filled_under_box, 0) << "the old inverse showed under the message";
    for (int r = 0; r < d.StringGrid3->RowCount; ++r)
      for (int c = 0; c < d.StringGrid3->ColCount; ++c) EXPECT_EQ(d.StringGrid3->Cells(c, r).get(), "") << r << c;
  });
}

// The matrix calculator worked with the mouse and the keys only: sizes
// typed into their edits, cells typed into, the operation and 计算 clicked.
// A product, a product of sizes that do not fit, a transpose sent up into
// B, and a size of 0.
TEST_F(CalculatorsWindowTest, MatrixProductsAndTransposesTypedAndClicked) {
  auto retype = [](TEdit* e, const char* text) {
    e->SelectAll();
    seam::TypeText(e, text);
  };
  auto fill = [](TStringGrid* g, const std::vector<std::vector<const char*>>& rows) {
    for (int r = 0; r < int(rows.size()); ++r)
      for (int c = 0; c < int(rows[r].size()); ++c) ASSERT_TRUE(seam::TypeIntoCell(g, c, r, rows[r][c]));
  };
  auto cells = [](TStringGrid* g) {
    std::vector<std::vector<std::string>> out(std::size_t(g->RowCount), std::vector<std::string>());
    for (int r = 0; r < g->RowCount; ++r)
      for (int c = 0; c < g->ColCount; ++c) out[std::size_t(r)].push_back(g->Cells(c, r).get().str());
    return out;
  };
  using Cells = std::vector<std::vector<std::string>>;
  open<TForm31>("N282", [&](TForm31& d) {
    seam::MouseClick(d.RadioButton3, 5, 5);  // 乘法
    retype(d.Edit1, "2");
    retype(d.Edit3, "3");
    retype(d.Edit2, "3");
    retype(d.Edit4, "2");
    fill(d.StringGrid1, {{"1", "2", "3"}, {"4", "5", "6"}});
    fill(d.StringGrid2, {{"1", "0"}, {"0", "1"}, {"1", "1"}});
    seam::MouseClick(d.BitBtn1, 5, 5);  // 计算
    EXPECT_EQ(cells(d.StringGrid3), (Cells{{"4", "5"}, {"10", "11"}}));
    // B of 2 x 3 does not fit A's 3 columns.
    retype(d.Edit2, "2");
    retype(d.Edit4, "3");
    boxes.Clear();
    seam::MouseClick(d.BitBtn1, 5, 5);
    EXPECT_EQ(last_box(), "矩阵A的列数和矩阵B的行数不相等，不能相乘！");
    // A's transpose, then sent up into B.
    seam::MouseClick(d.RadioButton5, 5, 5);  // 转置
    seam::MouseClick(d.BitBtn1, 5, 5);
    EXPECT_EQ(cells(d.StringGrid3), (Cells{{"1", "4"}, {"2", "5"}, {"3", "6"}}));
    seam::MouseClick(d.BitBtn7, 5, 5);  // 上传结果矩阵数据到矩阵B
    EXPECT_EQ(d.Edit2->Text(), AnsiString("3"));
    EXPECT_EQ(d.Edit4->Text(), AnsiString("2"));
    EXPECT_EQ(cells(d.StringGrid2), (Cells{{"1", "4"}, {"2", "5"}, {"3", "6"}}));
    // A size of 0 is refused with its message; the grid keeps its rows.
    boxes.Clear();
    retype(d.Edit1, "0");
    EXPECT_EQ(last_box(), "矩阵行数不能是小于零的整数。");
    EXPECT_EQ(d.StringGrid1->RowCount, 2);
  });
}

// A sum, a difference and an inverse of sizes that do not fit are refused
// with the message that names the mismatch; a column count of 0 too; a
// square A is inverted.
TEST_F(CalculatorsWindowTest, SumsAndInversesRefuseSizesThatDoNotFit) {
  auto retype = [](TEdit* e, const char* text) {
    e->SelectAll();
    seam::TypeText(e, text);
  };
  open<TForm31>("N282", [&](TForm31& d) {
    struct Case {
      TRadioButton* mode;
      const char *a_rows, *a_cols, *b_rows, *b_cols;
      const char* message;
    };
    const Case cases[] = {
        {d.RadioButton1, "2", "2", "3", "2", "矩阵A和矩阵B的行数不相等，不能相加减！"},
        {d.RadioButton2, "2", "2", "2", "3", "矩阵A和矩阵B的列数不相等，不能相加减！"},
        {d.RadioButton4, "2", "3", "2", "3", "矩阵A行数和矩阵A的列数不相等，不能进行求逆运算！"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      seam::MouseClick(c.mode, 5, 5);
      retype(d.Edit1, c.a_rows);
      retype(d.Edit3, c.a_cols);
      if (d.Edit2->Enabled) {
        retype(d.Edit2, c.b_rows);
        retype(d.Edit4, c.b_cols);
      }
      boxes.Clear();
      seam::MouseClick(d.BitBtn1, 5, 5);  // 计算
      EXPECT_EQ(last_box(), c.message);
    }
    boxes.Clear();
    retype(d.Edit3, "0");
    EXPECT_EQ(last_box(), "矩阵列数不能是小于零的整数。");
    EXPECT_EQ(d.StringGrid1->ColCount, 3);
    retype(d.Edit3, "2");
    const char* a[2][2] = {{"1", "2"}, {"3", "4"}};
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 2; ++col) ASSERT_TRUE(seam::TypeIntoCell(d.StringGrid1, col, r, a[r][col]));
    boxes.Clear();
    seam::MouseClick(d.BitBtn1, 5, 5);
    EXPECT_EQ(boxes.Count(), 0);
    ASSERT_EQ(d.StringGrid3->RowCount, 2);
    EXPECT_EQ(StrToFloat(d.StringGrid3->Cells(0, 0)), -2.0);
    EXPECT_EQ(StrToFloat(d.StringGrid3->Cells(1, 1)), -0.5);
  });
}

// A combination of numbers it cannot count is refused with the message of
// the combination, and the caret goes to the number at fault.
TEST_F(CalculatorsWindowTest, ACombinationRefusesWhatItCannotCount) {
  auto retype = [](TEdit* e, const char* text) {
    e->SetFocus();
    e->SelectAll();
    seam::TypeText(e, text);
  };
  open<TForm33>("N280", [&](TForm33& d) {
    seam::ActivateWindow(&d);
    struct Case {
      const char *upper, *lower, *message;
      TEdit* at_fault;  // null: the caret stays
    };
    const Case cases[] = {
        {"x", "5", "所求组合的两个数中有不是数字的，不能计算！", nullptr},
        {"0", "5", "所求数的组合必须是自然数，不能为零，或者负数！", d.Edit6},
        {"101", "5", "所求数的组合数太大了，占不支持计算！", d.Edit6},
        {"2", "0", "所求数的组合必须是自然数，不能为零，或者负数！", d.Edit7},
        {"2", "101", "所求数的组合数太大了，占不支持计算！", d.Edit7},
        {"3", "2", "所求组合右上角数不能大于右下角的数字，请重新输入！", d.Edit6},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      retype(d.Edit6, c.upper);
      retype(d.Edit7, c.lower);
      boxes.Clear();
      seam::MouseClick(d.BitBtn3, 3, 3);  // =
      EXPECT_EQ(last_box(), c.message);
      EXPECT_EQ(d.Edit8->Text(), AnsiString());
      if (c.at_fault) EXPECT_TRUE(c.at_fault->Focused());
    }
  });
}

TEST_F(CalculatorsWindowTest, ASystemWithoutSolutionShowsNoOldSolution) {
  open<TForm32>("N279", [&](TForm32& d) {
    d.Edit1->Text = "3";
    const char* a[3][3] = {{"1", "1", "1"}, {"0", "1", "1"}, {"0", "0", "1"}};
    const char* b[3] = {"6", "5", "3"};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) d.StringGrid1->Cells(c, r + 1) = a[r][c];
      d.StringGrid2->Cells(0, r + 1) = b[r];
    }
    d.BitBtn1->Click();  // 求解
    EXPECT_EQ(d.StringGrid3->Cells(1, 1).get(), "1");
    EXPECT_EQ(d.StringGrid3->Cells(1, 2).get(), "2");
    EXPECT_EQ(d.StringGrid3->Cells(1, 3).get(), "3");
    // The third row made a copy of the second: no solution, none shown.
    for (int c = 0; c < 3; ++c) d.StringGrid1->Cells(c, 3) = a[1][c];
    d.BitBtn1->Click();
    EXPECT_EQ(last_box(), "该方程无解！");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.StringGrid3->Cells(1, k).get(), "") << k;
  });
}

// Rows typed with decimals that are multiples of each other: the system of
// two parallel lines (0.3x + 0.9y is three times 0.1x + 0.3y, the right
// sides are not) or of three planes through no common point (the first row
// and the third add up to twice the second, 1 + 4 to 5, not 2·2), or of four
// rows that step by the same row (the right sides step by 1, 1, then 2) has no
// solution, and the determinant of such rows is 0, as by hand; a regular
// system of decimals keeps its solution (0.1 + 0.4 = 0.5, 0.3 - 0.2 = 0.1).
TEST_F(CalculatorsWindowTest, DecimalRowsThatAreMultiplesHaveNoSolutionAndDeterminantZero) {
  struct Case {
    std::vector<std::vector<const char*>> a;
    std::vector<const char*> b;
    std::vector<const char*> x;  // empty: no solution
  };
  const Case cases[] = {
      {{{"0.1", "0.3"}, {"0.3", "0.9"}}, {"1", "5"}, {}},
      {{{"0.1", "0.2", "0.3"}, {"0.4", "0.5", "0.6"}, {"0.7", "0.8", "0.9"}}, {"1", "2", "4"}, {}},
      {{{"0.1", "0.2", "0.3", "0.4"},
        {"0.5", "0.6", "0.7", "0.8"},
        {"0.9", "1.0", "1.1", "1.2"},
        {"1.3", "1.4", "1.5", "1.6"}},
       {"1", "2", "3", "5"},
       {}},
      {{{"0.1", "0.2"}, {"0.3", "-0.1"}}, {"0.5", "0.1"}, {"1", "2"}},
  };
  for (const Case& c : cases) {
    const int n = int(c.b.size());
    SCOPED_TRACE(n);
    open<TForm32>("N279", [&](TForm32& d) {
      seam::MouseClick(d.Edit1, 3, 3);
      d.Edit1->SelectAll();
      seam::TypeText(d.Edit1, IntToStr(n).c_str());
      for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) ASSERT_TRUE(seam::TypeIntoCell(d.StringGrid1, k, r + 1, c.a[r][k]));
        ASSERT_TRUE(seam::TypeIntoCell(d.StringGrid2, 0, r + 1, c.b[r]));
      }
      boxes.Clear();
      seam::MouseClick(d.BitBtn1, 5, 5);  // 求解
      if (c.x.empty()) {
        EXPECT_EQ(last_box(), "该方程无解！") << d.StringGrid3->Cells(1, 1).get().str();
      } else {
        EXPECT_EQ(boxes.Count(), 0) << last_box();
        for (int k = 0; k < n; ++k) EXPECT_EQ(d.StringGrid3->Cells(1, k + 1).get().str(), c.x[std::size_t(k)]);
      }
    });
    open<TForm31>("N282", [&](TForm31& d) {
      seam::MouseClick(d.RadioButton6, 3, 3);  // 值
      size_a(d, n, n);
      for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k) ASSERT_TRUE(seam::TypeIntoCell(d.StringGrid1, k, r, c.a[r][k]));
      boxes.Clear();
      seam::MouseClick(d.BitBtn1, 5, 5);  // 计算
      // 0.1·(-0.1) - 0.2·0.3 = -0.07 for the regular rows.
      EXPECT_EQ(last_box(), c.x.empty() ? "矩阵A的值|A|=0" : "矩阵A的值|A|=-0.07");
    });
  }
}

// Systems whose solution is a plain number though their sums on the way
// overflow a double: each solved, none called without solution.
TEST_F(CalculatorsWindowTest, ASystemOfHugeNumbersIsSolved) {
  struct Case {
    const char* a[2][2];
    const char* b[2];
    const char* x[2];
  };
  const Case cases[] = {
      {{{"1", "1"}, {"1", "-1"}}, {"1e308", "-1e308"}, {"0", "1e+308"}},
      {{{"1e308", "1e308"}, {"1e308", "-1e308"}}, {"1e308", "1e308"}, {"1", "0"}},
      {{{"1e308", "0"}, {"0", "1e-308"}}, {"1e308", "2e-308"}, {"1", "2"}},
  };
  open<TForm32>("N279", [&](TForm32& d) {
    d.Edit1->Text = "2";
    for (const Case& c : cases) {
      for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 2; ++k) d.StringGrid1->Cells(k, r + 1) = c.a[r][k];
        d.StringGrid2->Cells(0, r + 1) = c.b[r];
      }
      const int before = boxes.Count();
      d.BitBtn1->Click();  // 求解
      EXPECT_EQ(boxes.Count(), before) << last_box();
      EXPECT_EQ(d.StringGrid3->Cells(1, 1).get().str(), c.x[0]) << c.b[0];
      EXPECT_EQ(d.StringGrid3->Cells(1, 2).get().str(), c.x[1]) << c.b[0];
    }
  });
}

// 排列组合阶乘的计算 and 等比等差数列的计算 opened from the menu, the numbers
// typed into their fields and the buttons clicked: the answers shown, and a
// permutation of more than there are refused.
TEST_F(CalculatorsWindowTest, CountingAndSequencesAnswerWhatIsTypedIn) {
  auto type = [](TEdit* e, const char* text) {
    seam::MouseClick(e, 3, 3);
    seam::TypeText(e, text);
  };
  open<TForm33>("N280", [&](TForm33& d) {
    type(d.Edit1, "5");
    seam::MouseClick(d.BitBtn1, 3, 3);
    EXPECT_EQ(d.Edit2->Text(), AnsiString("120"));
    type(d.Edit3, "2");  // A of 5 taken 2 at a time
    type(d.Edit4, "5");
    seam::MouseClick(d.BitBtn2, 3, 3);
    EXPECT_EQ(d.Edit5->Text(), AnsiString("20"));
    type(d.Edit6, "2");  // C of 5 choose 2
    type(d.Edit7, "5");
    seam::MouseClick(d.BitBtn3, 3, 3);
    EXPECT_EQ(d.Edit8->Text(), AnsiString("10"));
    type(d.Edit3, "4");  // 2 becomes 24 or 42, taken from 5: refused
    seam::MouseClick(d.BitBtn2, 3, 3);
    EXPECT_EQ(last_box(), "所求排列右上角数不能大于右下角的数字，请重新输入！");
  });
  open<TForm34>("N281", [&](TForm34& d) {
    seam::MouseClick(d.RadioButton1, 3, 3);  // 等差数列
    type(d.Edit1, "1");
    type(d.Edit2, "2");
    type(d.Edit3, "5");
    seam::MouseClick(d.BitBtn1, 3, 3);  // 生成数列
    ASSERT_EQ(d.Memo1->Lines->Count(), 5);
    EXPECT_EQ(d.Memo1->Lines->Strings(4), AnsiString("9"));
    seam::MouseClick(d.BitBtn4, 3, 3);  // 求n项和
    EXPECT_NE(last_box().find("25"), std::string::npos);
  });
}

// Sequences whose terms outgrow a double: each button tells so in words,
// and the list keeps the terms within range, none shown as "inf".
TEST_F(CalculatorsWindowTest, ASequenceBeyondRangeIsToldNotShownAsInf) {
  // The window keeps what was typed last: the field is emptied first.
  auto type = [](TEdit* e, const char* text) {
    seam::MouseClick(e, 3, 3);
    seam::PressKey(e, 'A', ssCtrl);
    seam::PressKey(e, VK_DELETE);
    seam::TypeText(e, text);
  };
  struct Case {
    bool geometric;
    const char* a1;
    const char* step;
  };
  const Case cases[] = {{true, "1e300", "1e5"}, {false, "1e308", "1e308"}, {true, "-1e200", "-1e200"}};
  for (const Case& c : cases)
    open<TForm34>("N281", [&](TForm34& d) {
      seam::MouseClick(c.geometric ? d.RadioButton2 : d.RadioButton1, 3, 3);
      type(d.Edit1, c.a1);
      type(d.Edit2, c.step);
      type(d.Edit3, "4");
      for (TButton* b : {d.BitBtn3, d.BitBtn4, d.BitBtn1}) {  // 求第n项, 求n项和, 生成数列
        seam::MouseClick(b, 3, 3);
        EXPECT_EQ(last_box(), "结果太大，超出了能计算的范围！") << c.a1 << " " << b->Name().str();
      }
      for (int i = 0; i < d.Memo1->Lines->Count(); ++i)
        EXPECT_EQ(d.Memo1->Lines->Strings(i).str().find("inf"), std::string::npos) << c.a1;
      EXPECT_GE(d.Memo1->Lines->Count(), 1) << c.a1;
    });
}

}  // namespace
}  // namespace geomsim
