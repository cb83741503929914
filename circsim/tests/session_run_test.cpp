// The live circuit's run through the window's life: event programs run
// once the window has first been activated, with or without a document on
// the command line, and go on after New and Open; the time goes on too.
#include <gtest/gtest.h>

#include <string>

#include "circsim/documents/ele_document.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/clock.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/stringlist.h"

namespace circsim::testing {
namespace {

class SessionRun : public Session {
protected:
  // A document whose clock program sets 超限 from the time; its "t" as
  // the run that saved it left it.
  AnsiString program_document(const char* t_value) {
    auto doc = std::make_unique<World>();
    clear_all_obj(*doc);
    doc->bl_tab.items[0].value = t_value;
    doc->bl_tab.items[1].name = "超限";
    doc->bl_tab.items[1].value = "0";
    doc->bl_tab.count = 2;
    doc->cx_tab.items[0].lines[0] = "超限=t+1";
    doc->cx_tab.items[0].line_count = 1;
    TStringList lines;
    write_ele(*doc, lines);
    const AnsiString path = dir + "超限.ele";
    lines.SaveToFile(path);
    return path;
  }
  void tick(int n) {
    for (int k = 0; k < n; ++k) f->Timer1->OnTimer(f->Timer1);
  }
  std::string value_of(const char* name) {
    for (int k = 0; k < w().bl_tab.count; ++k)
      if (w().bl_tab.items[static_cast<std::size_t>(k)].name == AnsiString(name))
        return w().bl_tab.items[static_cast<std::size_t>(k)].value.str();
    return "(none)";
  }
};

TEST_F(SessionRun, TheClockProgramRunsAfterTheFirstActivationAndThroughNewAndOpen) {
  seam::ManualClock clock(100000);
  const AnsiString path = program_document("76.4");
  // Started with the document on the command line.
  ASSERT_TRUE(set_command_line(CommandLinePath(GbkToUtf8(path)).c_str()));
  restart();
  ASSERT_EQ(w().ele_file_name, path);
  tick(3);
  EXPECT_GE(std::stod(value_of("超限")), 1.0);

  // After New nothing is left to run; Open brings the program back and it runs.
  choose({"文件(&F)", "新建 (&N)"});
  EXPECT_EQ(value_of("超限"), "(none)");
  clock.Advance(5000);
  tick(2);
  dialogs.FileName(path);
  choose({"文件(&F)", "打开 (&O)"});
  tick(3);
  EXPECT_GE(std::stod(value_of("超限")), 1.0);
  // The time of the document's run is not the time since the program began.
  EXPECT_LT(std::stod(value_of("t")), 1.0);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

}  // namespace
}  // namespace circsim::testing

#include "common/editor/gc_form.h"

namespace circsim::testing {
namespace {

class SessionPrograms : public SessionRun {
protected:
  // A document without parts whose clock program is `lines`.
  AnsiString document(std::initializer_list<const char*> lines) {
    auto doc = std::make_unique<World>();
    clear_all_obj(*doc);
    doc->bl_tab.items[1].name = "n";
    doc->bl_tab.items[1].value = "0";
    doc->bl_tab.count = 2;
    int k = 0;
    for (const char* line : lines) doc->cx_tab.items[0].lines[k++] = line;
    doc->cx_tab.items[0].line_count = k;
    TStringList text;
    write_ele(*doc, text);
    const AnsiString path = dir + "程序.ele";
    text.SaveToFile(path);
    return path;
  }
};

// With nothing to solve, each tick of the shown window still runs the
// clock program once.
TEST_F(SessionPrograms, WithoutPartsEveryTickRunsTheClockProgram) {
  dialogs.FileName(document({"n=n+1"}));
  choose({"文件(&F)", "打开 (&O)"});
  tick(1);
  const double first = std::stod(value_of("n"));
  EXPECT_GE(first, 1);
  tick(1);
  EXPECT_EQ(std::stod(value_of("n")), first + 1);
  tick(3);
  EXPECT_EQ(std::stod(value_of("n")), first + 4);
}

// A program failing on its second line opens the program editor once with
// the line named; the ticks inside its modal loop open no second one; once
// it is closed the next failure opens it again.
TEST_F(SessionPrograms, AFailingProgramOpensTheEditorOnceWhileTheTicksGoOn) {
  std::vector<std::string> captions;
  int nested = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto* gc = dynamic_cast<common::TGcForm*>(&form);
    ASSERT_NE(gc, nullptr);
    captions.push_back(gc->GetCaption().str());
    for (int k = 0; k < 3; ++k, ++nested) tick(1);
  });
  dialogs.FileName(document({"n=1", "判断1:如果(a>1)"}));
  choose({"文件(&F)", "打开 (&O)"});  // its solve runs the program
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_NE(captions[0].find("(程序中第2行有误)"), std::string::npos);
  EXPECT_EQ(nested, 3);
  tick(1);
  EXPECT_EQ(driver.Count(), 2);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// Nothing moving, the ticks leave the canvas as it is but for a refresh
// twice a second; a program that changes a value has it drawn at once.
TEST_F(SessionPrograms, QuietTicksDrawOnlyWhatChanged) {
  dialogs.FileName(document({"n=1"}));
  choose({"文件(&F)", "打开 (&O)"});
  tick(2);
  long before = w().editor.repaints;
  tick(20);
  EXPECT_EQ(w().editor.repaints, before);
  tick(30);  // half a second of ticks
  EXPECT_EQ(w().editor.repaints, before + 1);

  dialogs.FileName(document({"n=n+1"}));
  boxes.Answer(IDNO);
  choose({"文件(&F)", "打开 (&O)"});
  tick(1);
  before = w().editor.repaints;
  tick(10);
  EXPECT_EQ(w().editor.repaints, before + 10);
}

}  // namespace
}  // namespace circsim::testing

#include "common/dialogs/bl_form.h"

namespace circsim::testing {
namespace {

// The 程序 menu's 程序编辑器 opens the clock program; its 变量编辑器 button
// adds the variable the program needs (an empty initial value refused with
// its message), and the program typed and taken with OK runs at each tick.
TEST_F(SessionPrograms, TheProgramEditorFromTheMenuWritesTheClockProgramThatTheTicksRun) {
  std::vector<std::string> shown;
  seam::ModalDriver driver([&](TForm& form) {
    if (auto* gc = dynamic_cast<common::TGcForm*>(&form)) {
      shown.push_back("程序编辑器");
      EXPECT_EQ(gc->program_index, 0);
      ASSERT_NE(gc->VariableButton, nullptr);
      gc->VariableButton->Click();
      gc->Memo1->SetFocus();
      seam::TypeText(gc->Memo1, "n=n+1");
      gc->OkButton->Click();
    } else if (auto* e = dynamic_cast<common::TBlForm*>(&form)) {
      shown.push_back("变量编辑器");
      e->Edit1->Text = "n";
      e->Edit2->Text = "";
      e->SpeedButton1->Click();  // 添加
      e->Edit2->Text = "0";
      e->SpeedButton1->Click();
      e->SpeedButton3->Click();  // 关闭
    }
  });
  choose({"程序(&Y)", "程序编辑器"});
  EXPECT_EQ(shown, (std::vector<std::string>{"程序编辑器", "变量编辑器"}));
  EXPECT_EQ(shown_texts(), "输入的值有误,请检查\n");
  ASSERT_EQ(w().cx_tab.count, 1);
  EXPECT_EQ(w().cx_tab.items[0].line_count, 1);
  EXPECT_EQ(w().cx_tab.items[0].lines[0].str(), "n=n+1");
  tick(1);
  const double first = std::stod(value_of("n"));
  EXPECT_GE(first, 1);
  tick(2);
  EXPECT_EQ(std::stod(value_of("n")), first + 2);
}

// A variable the clock program needs, deleted in the 变量编辑器 opened from
// the menu, makes the program fail while that editor is still open: the
// program editor waits until it is closed (its own 变量编辑器 button would
// have to open the editor that is already open), then shows the line.
TEST_F(SessionPrograms, AProgramFailingWhileTheVariableEditorIsOpenIsShownOnceItCloses) {
  dialogs.FileName(document({"n=n+1"}));
  choose({"文件(&F)", "打开 (&O)"});
  tick(1);
  std::vector<std::string> shown;
  seam::ModalDriver driver([&](TForm& form) {
    if (auto* gc = dynamic_cast<common::TGcForm*>(&form)) {
      shown.push_back("程序编辑器" + gc->GetCaption().str());
      gc->CancelButton->Click();
    } else if (auto* e = dynamic_cast<common::TBlForm*>(&form)) {
      shown.push_back("变量编辑器");
      seam::MouseClick(e->StringGrid1, 60, 2 * e->StringGrid1->DefaultRowHeight + 5);  // n
      e->SpeedButton2->Click();                                                        // 删除
      tick(3);
      e->SpeedButton3->Click();  // 关闭
    }
  });
  choose({"程序(&Y)", "变量编辑器"});
  EXPECT_EQ(w().bl_tab.count, 1);
  ASSERT_EQ(shown, std::vector<std::string>{"变量编辑器"});
  tick(1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].find("(程序中第1行有误)"), std::string::npos);
}

// The time goes on in whole milliseconds: late in a lesson, with the clock
// started over (a double click on the canvas starts it from 0), its text
// reads as many decimals as the milliseconds need and no binary remainder.
TEST_F(Session, TheTimeReadsWholeMillisecondsLateInALesson) {
  seam::ManualClock clock(3600000);
  tick(1);
  seam::MouseDoubleClick(f->Image1, 900, 150);
  ASSERT_EQ(w().bl_tab.items[0].value.str(), "0");
  for (int k = 0; k < 30; ++k) {
    clock.Advance(1);
    tick(1);
    const std::string t = w().bl_tab.items[0].value.str();
    const std::size_t point = t.find('.');
    ASSERT_TRUE(point == std::string::npos || t.size() - point - 1 <= 3) << t;
  }
  EXPECT_NEAR(std::stod(w().bl_tab.items[0].value.str()), 0.33, 0.02);
}

}  // namespace
}  // namespace circsim::testing
