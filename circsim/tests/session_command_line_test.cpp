// Documents named on the command line that cannot be opened, and what the
// command line keeps of a document that the Open command changes.
#include <gtest/gtest.h>

#include <cmath>

#include "circsim/tests/session_fixture.h"
#include "common/dialogs/bl_form.h"
#include "platform/testing/modal.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"

namespace circsim::testing {
namespace {

// A file that is no experiment, or none at all, is named once in a message
// at the start; the window comes up empty with its commands ready, and a
// later activation tries nothing again.
TEST_F(Session, ADocumentOnTheCommandLineThatCannotBeOpenedIsNamedOnce) {
  const AnsiString not_an_experiment = dir + "笔记.ele";
  WriteFileAtomically(not_an_experiment, "不是实验\r\n1\r\n");
  const struct {
    AnsiString path;
    const char* message;
  } cases[] = {{not_an_experiment, "这不是一个有效的实验文件,或版本不同！请打开其他文件。"},
               {dir + "没有的实验.ele", "打开不成功。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.str());
    ASSERT_TRUE(set_command_line(CommandLinePath(GbkToUtf8(c.path)).c_str()));
    boxes.Clear();
    restart();
    ASSERT_EQ(boxes.Count(), 1) << shown_texts();
    EXPECT_EQ(boxes.Last().text.str().rfind(c.message, 0), 0u) << shown_texts();
    EXPECT_EQ(two_obj_count(w()), 0);
    EXPECT_TRUE(w().ele_file_name.IsEmpty());
    for (TMenuItem* i : {f->Edit1, f->Parts1, f->View1, f->N_save, f->N_save_as})
      EXPECT_TRUE(i->Enabled) << AnsiString(i->Caption).str();
    // The user goes to another window and comes back.
    TForm other(nullptr);
    other.Show();
    seam::ActivateWindow(&other);
    seam::ActivateWindow(f.get());
    EXPECT_EQ(boxes.Count(), 1) << shown_texts();
    // The empty experiment takes a part and the tick solves it.
    place("电源", "1.5 V 干电池", 300, 200);
    tick();
    EXPECT_EQ(two_obj_count(w()), 1);
  }
}

// A user variable named with ".v", saved, keeps its name when the document
// is opened from the command line; Open reads it as ".u".
TEST_F(Session, AVariableEndingInVKeepsItsNameOnlyFromTheCommandLine) {
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    e.Edit1->Text = "速度.v";
    e.Edit2->Text = "3";
    e.SpeedButton1->Click();  // 添加
    e.SpeedButton3->Click();  // 关闭
  });
  choose({"程序(&Y)", "变量编辑器"});
  ASSERT_GE(find_bl_index(w().bl_tab, "速度.v"), 0);
  const AnsiString path = dir + "速度.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(FileExists(path));

  ASSERT_TRUE(set_command_line(CommandLinePath(GbkToUtf8(path)).c_str()));
  restart();
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(w().ele_file_name, path);
  EXPECT_GE(find_bl_index(w().bl_tab, "速度.v"), 0);

  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(find_bl_index(w().bl_tab, "速度.v"), -1);
  EXPECT_GE(find_bl_index(w().bl_tab, "速度.u"), 0);
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/dialogs/lamp_dialogs.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace circsim::testing {
namespace {

// Where the user's decimal separator is ",", a document saved and named on
// the command line gets the real values Open gives it, and the separator is
// "," again afterwards.
TEST_F(Session, ACommaLocaleReadsTheSameRealsFromTheCommandLineAsFromOpen) {
  DecimalSeparatorScope comma(',');
  {
    seam::ModalDriver picker([](TForm& form) {
      if (auto* p = dynamic_cast<TForm32*>(&form)) p->Preset[1]->Click();  // 3.8 V 0.3 A
    });
    place("输出", "小灯泡", 400, 300);
  }
  const FACT_TWO_OBJ saved = w().fact_two_obj_tab[0];
  ASSERT_NE(saved.p4, std::floor(saved.p4));
  const AnsiString path = dir + "逗号.ele";
  dialogs.FileName(path);
  choose({"文件(&F)", "另存为 ...(&A)"});
  ASSERT_TRUE(FileExists(path));
  EXPECT_NE(ReadFileBytes(path).find("\r\n12.7\r\n"), std::string::npos);  // written with "."
  EXPECT_EQ(DecimalSeparator(), ',');

  ASSERT_TRUE(set_command_line(CommandLinePath(GbkToUtf8(path)).c_str()));
  restart();
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  const FACT_TWO_OBJ& from_command_line = w().fact_two_obj_tab[0];
  EXPECT_EQ(from_command_line.p4, saved.p4);
  EXPECT_EQ(from_command_line.p1, saved.p1);
  EXPECT_EQ(from_command_line.p2, saved.p2);
  EXPECT_EQ(DecimalSeparator(), ',');

  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  EXPECT_EQ(w().fact_two_obj_tab[0].p4, saved.p4);
  EXPECT_EQ(w().fact_two_obj_tab[0].p1, saved.p1);
  EXPECT_EQ(DecimalSeparator(), ',');
}

}  // namespace
}  // namespace circsim::testing
