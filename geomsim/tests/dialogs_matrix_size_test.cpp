// The matrix and determinant keys' size dialog and fill-in grid: what they
// write into the formula editor's input, and what they refuse.
#include <gtest/gtest.h>

#include <string>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/matrix_size.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

struct MatrixKeys : ::testing::Test {
  Tformularymain editor{nullptr};
  Tformulary_marrangform fill{nullptr, editor};
  Tformulary_dimension size{nullptr, editor, fill};
  seam::MessageBoxResponder boxes;

  // The key, with the size dialog answered by `answer`.
  void press(bool determinant, const std::function<void(TForm&)>& answer) {
    seam::ModalDriver driver(answer);
    matrix_key(editor, size, determinant);
  }
};

TEST_F(MatrixKeys, ComplexInputWritesNumberedPlaceholders) {
  struct Case {
    const char* rows;
    const char* cols;
    bool determinant;
    const char* input;
  };
  const Case cases[] = {
      {"2", "2", false, "matrix(2;2;X_ _11:X_ _12:X_ _21:X_ _22)"},
      {"2", "2", true, "range(2;2;X_ _11:X_ _12:X_ _21:X_ _22)"},
      {"1", "3", false, "matrix(1;3;X_ _11:X_ _12:X_ _13)"},
      {"0", "2", false, "matrix(0;2;)"},
      {"3", "0", false, "matrix(3;0;::)"},
  };
  for (const Case& c : cases) {
    editor.set_input("");
    size.RadioButton2->Checked = true;
    press(c.determinant, [&](TForm& f) {
      ASSERT_EQ(&f, &size);
      size.Edit1->Text = c.rows;
      size.Edit2->Text = c.cols;
      size.BitBtn1Click(nullptr);
      EXPECT_EQ(size.ModalResult, mrOk);
    });
    EXPECT_EQ(editor.input_text(), AnsiString(c.input)) << c.rows << "x" << c.cols;
    // The caret stays after the last insertion, inside the brackets.
    EXPECT_EQ(editor.caret_chars(), int(std::string(c.input).size()) - 1);
    // The counts stay for the next use.
    EXPECT_EQ(size.Edit1->Text(), AnsiString(c.rows));
  }
  EXPECT_EQ(boxes.Count(), 0);
  // Two-digit indices run together: row 10, column 1.
  editor.set_input("");
  press(false, [&](TForm&) {
    size.Edit1->Text = "10";
    size.Edit2->Text = "1";
    size.BitBtn1Click(nullptr);
  });
  EXPECT_NE(editor.input_text().str().find("X_ _101)"), std::string::npos);
}

TEST_F(MatrixKeys, SimpleInputFillsTheGridRowByRow) {
  size.RadioButton1->Checked = true;
  int fill_shows = 0;
  press(false, [&](TForm& f) {
    if (&f == &size) {
      size.Edit1->Text = "2";
      size.Edit2->Text = "2";
      size.BitBtn1Click(nullptr);
      return;
    }
    ASSERT_EQ(&f, &fill);
    ++fill_shows;
    EXPECT_EQ(fill.StringGrid1->RowCount, 2);
    EXPECT_EQ(fill.StringGrid1->ColCount, 2);
    EXPECT_EQ(fill.GroupBox1->Caption(), AnsiString("生成矩阵:"));
    fill.StringGrid1->Cells(0, 0) = "1";
    fill.StringGrid1->Cells(1, 0) = "2";
    fill.StringGrid1->Cells(0, 1) = "3";
    fill.StringGrid1->Cells(1, 1) = "4";
    fill.BitBtn1Click(nullptr);
  });
  EXPECT_EQ(fill_shows, 1);
  EXPECT_EQ(editor.input_text(), AnsiString("matrix(2;2;1:2:3:4)"));
  EXPECT_EQ(editor.caret_chars(), 18);  // after the 4
  // After a simple input the counts are emptied.
  EXPECT_EQ(size.Edit1->Text(), AnsiString(""));

  // A cancelled grid leaves the counts and their commas; the cells are emptied.
  editor.set_input("");
  press(true, [&](TForm& f) {
    if (&f == &size) {
      size.Edit1->Text = "3";
      size.Edit2->Text = "3";
      size.BitBtn1Click(nullptr);
      return;
    }
    EXPECT_EQ(fill.GroupBox1->Caption(), AnsiString("生成行列式"));
    EXPECT_EQ(fill.StringGrid1->Cells(0, 0).get(), AnsiString(""));  // emptied before the show
    fill.StringGrid1->Cells(2, 2) = "9";
    fill.BitBtn3Click(nullptr);
  });
  EXPECT_EQ(editor.input_text(), AnsiString("range(3;3;)"));
  EXPECT_EQ(fill.StringGrid1->Cells(2, 2).get(), AnsiString(""));
}

TEST_F(MatrixKeys, RefusedCountsKeepTheDialogOpenAndInsertNothing) {
  struct Case {
    const char* rows;
    const char* cols;
    bool determinant;
    const char* message;
  };
  const Case cases[] = {
      {"", "2", false, "请输入您想创建对象的维数!!!"},
      {"-1", "2", false, "输入有误"},
      {"2", "2.5", false, "输入有误"},
      {" 2", "2", false, "输入有误"},
      {"31", "2", false, "输入有误"},          // beyond the largest side
      {"9999999999", "2", false, "输入有误"},  // too large for any count
      {"3", "03", true, "行列式的行和列的数目不等！"},
      {"2", "3", true, "行列式的行和列的数目不等！"},
  };
  for (const Case& c : cases) {
    editor.set_input("");
    boxes.Clear();
    size.RadioButton2->Checked = true;
    press(c.determinant, [&](TForm&) {
      size.Edit1->Text = c.rows;
      size.Edit2->Text = c.cols;
      size.BitBtn1Click(nullptr);
      EXPECT_EQ(size.ModalResult, mrNone) << c.rows << "/" << c.cols;
    });
    ASSERT_EQ(boxes.Count(), 1) << c.rows << "/" << c.cols;
    EXPECT_EQ(boxes.Last().text, AnsiString(c.message)) << c.rows << "/" << c.cols;
    EXPECT_EQ(editor.input_text(), AnsiString(c.determinant ? "range()" : "matrix()"));
    EXPECT_EQ(size.Edit1->Text(), AnsiString(c.rows));  // fields unchanged
  }
  // A side of 30 is taken; neither method chosen is refused.
  size.RadioButton1->Checked = false;
  size.RadioButton2->Checked = false;
  boxes.Clear();
  editor.set_input("");
  press(false, [&](TForm&) {
    size.Edit1->Text = "30";
    size.Edit2->Text = "30";
    size.BitBtn1Click(nullptr);
  });
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("你选择要输入的方式！"));
  EXPECT_EQ(editor.input_text(), AnsiString("matrix()"));
}

TEST_F(MatrixKeys, CancelAndClearLeaveTheInputAlone) {
  size.Edit1->Text = "2";
  press(false, [&](TForm&) { size.BitBtn2Click(nullptr); });
  EXPECT_EQ(editor.input_text(), AnsiString("matrix()"));
  EXPECT_EQ(editor.caret_chars(), 7);  // between the brackets
  EXPECT_EQ(size.Edit1->Text(), AnsiString(""));
  // "重填" empties a wide grid whole and keeps the grid open.
  fill.shape_grid(1, 12);
  for (int c = 0; c < 12; ++c) fill.StringGrid1->Cells(c, 0) = "x";
  fill.BitBtn2Click(nullptr);
  EXPECT_EQ(fill.joined_cells(), AnsiString(":::::::::::"));
  EXPECT_GE(fill.ClientWidth, fill.GroupBox1->Width);
}

TEST(MatrixSizeDigits, OnlyDecimalDigitsPass) {
  seam::MessageBoxResponder boxes;
  EXPECT_TRUE(Tformulary_dimension::is_digit_text(""));
  EXPECT_TRUE(Tformulary_dimension::is_digit_text("0123"));
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_FALSE(Tformulary_dimension::is_digit_text("1e2"));
  EXPECT_FALSE(Tformulary_dimension::is_digit_text("+1"));
  EXPECT_EQ(boxes.Count(), 2);  // one message each
}

}  // namespace
}  // namespace geomsim
