// An experiment carried between computers whose users write their decimals
// differently: the variables' numbers mean the same on both, and the
// programs that use them compute the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "circsim/dialogs/part_dialog_frame.h"
#include "circsim/documents/ele_document.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace circsim::testing {
namespace {

class SessionDecimalComma : public Session {
protected:
  // The captions of the windows that showed a failing program.
  std::vector<std::string> program_failures;
  seam::ModalDriver failures{[this](TForm& form) { program_failures.push_back(form.GetCaption().str()); }};

  // A document as a computer writing "3.5" saves it: a variable 系数 of
  // 3.5 (as `written`) and a program that doubles it into 结果.
  AnsiString dot_document(const char* written = "3.5", const char* program = "结果=系数*2") {
    auto doc = std::make_unique<World>();
    clear_all_obj(*doc);
    doc->bl_tab.items[1].name = "系数";
    doc->bl_tab.items[1].value = written;
    doc->bl_tab.items[1].init_value = written;
    doc->bl_tab.items[2].name = "结果";
    doc->bl_tab.items[2].value = "0";
    doc->bl_tab.items[2].init_value = "0";
    doc->bl_tab.count = 3;
    doc->cx_tab.items[0].lines[0] = program;
    doc->cx_tab.items[0].line_count = 1;
    TStringList lines;
    {
      DecimalSeparatorScope dot('.');
      write_ele(*doc, lines);
    }
    const AnsiString path = dir + "系数.ele";
    lines.SaveToFile(path);
    return path;
  }
  void open(const AnsiString& path) {
    dialogs.FileName(path);
    choose({"文件(&F)", "打开 (&O)"});
  }
  const bl_record& variable(const char* name) {
    for (int k = 0; k < w().bl_tab.count; ++k)
      if (w().bl_tab.items[static_cast<std::size_t>(k)].name == AnsiString(name))
        return w().bl_tab.items[static_cast<std::size_t>(k)];
    ADD_FAILURE() << name;
    return w().bl_tab.items[0];
  }
  // What the program made of the variable, read in the separator in force.
  double result() {
    double v = -1;
    EXPECT_TRUE(TryStrToFloat(variable("结果").value, v)) << variable("结果").value.str();
    return v;
  }
};

// Opened where decimals take a comma, a document saved where they take a
// point shows the variable in the comma's form and its program doubles it.
TEST_F(SessionDecimalComma, AVariableFromAPointComputerReadsAndComputesWithAComma) {
  const AnsiString path = dot_document();
  DecimalSeparatorScope comma(',');
  open(path);
  EXPECT_EQ(variable("系数").value, AnsiString("3,5"));
  EXPECT_EQ(variable("系数").init_value, AnsiString("3,5"));
  tick(3);
  EXPECT_DOUBLE_EQ(result(), 7.0);
  EXPECT_TRUE(program_failures.empty()) << program_failures.front();
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// Saved where decimals take a comma, the variables are written as every
// computer reads them; opened back where they take a point, the program
// computes as before.
TEST_F(SessionDecimalComma, AVariableSavedWithACommaComesBackOnAPointComputer) {
  const AnsiString path = dot_document(), again = dir + "逗号.ele";
  {
    DecimalSeparatorScope comma(',');
    open(path);
    dialogs.FileName(again);
    choose({"文件(&F)", "另存为 ...(&A)"});
    ASSERT_TRUE(FileExists(again));
    const std::string bytes = ReadFileBytes(again);
    EXPECT_NE(bytes.find("\r\n3.5\r\n3.5\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("3,5"), std::string::npos);
    restart();
  }
  DecimalSeparatorScope dot('.');
  open(again);
  EXPECT_EQ(variable("系数").value, AnsiString("3.5"));
  tick(3);
  EXPECT_DOUBLE_EQ(result(), 7.0);
  EXPECT_TRUE(program_failures.empty()) << program_failures.front();
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// A document that an earlier version saved where decimals take a comma
// ("3,5" in it) opens where they take a point with the variable as 3.5.
TEST_F(SessionDecimalComma, AnOlderDocumentWithCommasOpensOnAPointComputer) {
  DecimalSeparatorScope dot('.');
  open(dot_document("3,5"));
  EXPECT_EQ(variable("系数").value, AnsiString("3.5"));
  EXPECT_EQ(variable("系数").init_value, AnsiString("3.5"));
  tick(3);
  EXPECT_DOUBLE_EQ(result(), 7.0);
  EXPECT_TRUE(program_failures.empty()) << program_failures.front();
}

// The resistance box shows its value with two decimals on a comma computer
// as on a point one: only the mark between them differs on the canvas.
TEST_F(SessionDecimalComma, TheResistanceBoxShowsTwoDecimalsWithAComma) {
  DecimalSeparatorScope dot('.');
  place("电阻", "变阻箱", 400, 300);
  click(400, 300);
  auto confirm = [](TForm& form, bool tick_show) {
    auto& d = dynamic_cast<TPartForm&>(form);
    if (tick_show) seam::MouseClick(d.CheckBox1, 5, 5);
    d.BitBtn1->Click();
  };
  {
    seam::ModalDriver driver([&](TForm& form) { confirm(form, true); });
    seam::PressKey(f.get(), 'A', ssCtrl);
    ASSERT_EQ(driver.Count(), 1);
  }
  const int x0 = 200, y0 = 150, x1 = 600, y1 = 450;
  std::vector<TColor> with_point;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) with_point.push_back(pixel(x, y));
  DecimalSeparatorScope comma(',');
  {
    seam::ModalDriver driver([&](TForm& form) { confirm(form, false); });
    seam::PressKey(f.get(), 'A', ssCtrl);
    ASSERT_EQ(driver.Count(), 1);
  }
  int left = x1, right = x0;
  for (int y = y0, k = 0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++k)
      if (pixel(x, y) != with_point[static_cast<std::size_t>(k)]) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_LE(left, right) << "the label shows no decimal mark";
  EXPECT_LE(right - left, 6);
}

// A program with decimals in it computes the same on the computer that
// opens it as on the one that saved it, whichever mark each writes.
TEST_F(SessionDecimalComma, AProgramsDecimalsMeanTheSameOnEitherComputer) {
  // The program as it was saved, the mark where it is opened, its result.
  const struct {
    const char* line;
    char opened_with;
    double result;
  } cases[] = {
      {"结果=-0.25*系数", ',', -1.0}, {"结果=sqrt(2.25)*系数", ',', 6.0}, {"结果=-0,25*系数", '.', -1.0},
      {"结果=-0.25*系数", '.', -1.0}, {"结果=-0,25*系数", ',', -1.0},
  };
  for (const auto& c : cases) {
    const AnsiString path = dot_document("4", c.line);
    DecimalSeparatorScope opened(c.opened_with);
    open(path);
    tick(3);
    EXPECT_DOUBLE_EQ(result(), c.result) << c.line << " opened with " << c.opened_with;
    EXPECT_TRUE(program_failures.empty()) << c.line << " opened with " << c.opened_with;
    program_failures.clear();
    choose({"文件(&F)", "新建 (&N)"});
  }
}

}  // namespace
}  // namespace circsim::testing
