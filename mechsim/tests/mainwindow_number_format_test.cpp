// Experiments carried between machines with different decimal separators:
// the variables' values a teacher typed come back as the same numbers.
#include <fstream>

#include "common/dialogs/bl_form.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace mechsim {
namespace {

using MainWindowNumberFormat = MainWindowTest;

// The initial value the variable editor lists for `name`, or "" when the
// variable is not there.
AnsiString listed_value(TForm1* f, const AnsiString& name) {
  AnsiString value;
  seam::ModalDriver editor([&](TForm& form) {
    auto& bl = dynamic_cast<common::TBlForm&>(form);
    for (int row = 1; row < bl.StringGrid1->RowCount; ++row)
      if (bl.StringGrid1->GetCell(1, row) == name) value = bl.StringGrid1->GetCell(3, row);
    seam::MouseClick(bl.SpeedButton3, 5, 5);  // 关闭
  });
  seam::ChooseMenuItem(f->N77);
  return value;
}

// A variable added in the variable editor with the separator of the machine
// it was typed on is listed with the separator of the machine that opens the
// experiment, as the same number; a document saved where "," is the
// separator opens where "." is and the other way round.
TEST_F(MainWindowNumberFormat, AVariablesValueOpensAsTheSameNumberUnderTheOtherSeparator) {
  const struct {
    char saved_with, opened_with;
    const char *typed, *listed;
  } cases[] = {{',', '.', "2,5", "2.5"}, {'.', ',', "-0.25", "-0,25"}, {',', ',', "1,5e3", "1,5e3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case on a program started afresh.
    TearDown();
    SetUp();
    TempFolder folder;
    const AnsiString path = folder.file("variable.exp");
    {
      DecimalSeparatorScope typing(c.saved_with);
      seam::ModalDriver editor([&](TForm& form) {
        auto& bl = dynamic_cast<common::TBlForm&>(form);
        seam::TypeText(bl.Edit1, "k");
        seam::TypeText(bl.Edit2, c.typed);
        seam::MouseClick(bl.SpeedButton1, 5, 5);  // 添加
        seam::MouseClick(bl.SpeedButton3, 5, 5);  // 关闭
      });
      seam::ChooseMenuItem(f->N77);
      save_as(path);
    }
    ASSERT_TRUE(FileExists(path));
    DecimalSeparatorScope opening(c.opened_with);
    open_document(path);
    const AnsiString listed = listed_value(f, "k");
    EXPECT_EQ(listed, c.listed) << listed.str();
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(listed, v)) << listed.str();
  }
}

// An experiment saved with a "," before this program wrote its numbers with
// "." still opens where "." is the separator with the values it held.
TEST_F(MainWindowNumberFormat, AnExperimentHoldingACommaValueOpensWhereThePointIsInForce) {
  TempFolder folder;
  const AnsiString path = folder.file("comma.exp");
  {
    seam::ModalDriver editor([&](TForm& form) {
      auto& bl = dynamic_cast<common::TBlForm&>(form);
      seam::TypeText(bl.Edit1, "k");
      seam::TypeText(bl.Edit2, "7.75");
      seam::MouseClick(bl.SpeedButton1, 5, 5);
      seam::MouseClick(bl.SpeedButton3, 5, 5);
    });
    seam::ChooseMenuItem(f->N77);
    save_as(path);
  }
  std::string bytes = ReadFileBytes(path);
  const std::size_t at = bytes.find("7.75");
  ASSERT_NE(at, std::string::npos);
  bytes[at + 1] = ',';
  std::ofstream(path.c_str(), std::ios::binary | std::ios::trunc) << bytes;

  DecimalSeparatorScope point('.');
  open_document(path);
  EXPECT_EQ(listed_value(f, "k"), "7.75");
}

}  // namespace
}  // namespace mechsim
