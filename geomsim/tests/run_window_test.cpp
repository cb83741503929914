// The clock and its program from the main window: the run menu's keys, the
// program editor a failing tick opens, repairs made during a run, the
// single-step mode a page keeps, the editor's variable grid and caret line,
// and values too small for an exponent-free text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/editor/gc_form.h"
#include "geomsim/dialogs/objects/object_properties.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/mainwindow/program_editor.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/clock.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class RunWindowTest : public MainWindowFixture {
protected:
  TMenuItem* item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  // 程序 > 时钟事件程序 (a separator of 作图 bears its name too).
  TMenuItem* clock_program_item() {
    TMenuItem* programs = item("N88");
    TMenuItem* it = programs ? menu_item(programs, "N172") : nullptr;
    EXPECT_NE(it, nullptr);
    return it;
  }
  // 程序 > 时钟事件程序, the lines typed in, 确定.
  void write_clock_program(const char* text) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      editor.Memo1->Lines->SetText(text);
      editor.OkButton->Click();
    });
    seam::ChooseMenuItem(clock_program_item());
    EXPECT_EQ(driver.Count(), 1);
  }
  // 程序 > 变量编辑器: a user variable added, then the editor closed.
  void add_variable(const char* name, const char* expression, const char* unit = "") {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      d.Edit3->Text = name;
      d.Edit4->Text = expression;
      d.Edit1->Text = unit;
      d.BitBtn1->Click();
      form.ModalResult = mrOk;
    });
    seam::ChooseMenuItem(item("N89"));
  }
  Var* variable(const char* name) {
    for (Base_Transfer* o : f->world->object_list)
      if (o->name == AnsiString(name)) return dynamic_cast<Var*>(o);
    return nullptr;
  }
  AnsiString clock_line(int i) { return f->world->cx_tab.items[0].lines[std::size_t(i)]; }
  void tick(seam::ManualClock& clock) {
    clock.Advance(50);
    ASSERT_TRUE(f->run_panel->Timer1->Enabled);
    f->run_panel->Timer1->Fire();
  }
  std::filesystem::path folder() {
    const auto dir = std::filesystem::temp_directory_path() / ("geomsim_run_window_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }
};

TEST_F(RunWindowTest, AFailingClockProgramsEditorOffersStopAndARepairOutlivesStop) {
  seam::ManualClock clock(0);
  write_clock_program("x=1\r\nx=2*(3+");
  f->run_panel->SpeedButton21->Click();  // 运行
  f->run_panel->SpeedButton15->Click();  // 启动时钟
  // First failure: the editor names the line and offers 停止; the teacher
  // repairs line 2 and confirms, and the clock goes on.
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      EXPECT_NE(editor.Caption().str().find("(程序中第2行有误)"), std::string::npos) << editor.Caption().str();
      EXPECT_TRUE(editor.StopButton->Visible);
      EXPECT_TRUE(editor.StopButton->Enabled);
      editor.Memo1->Lines->SetText("x=1\r\nx=2*(3+1)");
      editor.OkButton->Click();
    });
    tick(clock);
    EXPECT_EQ(driver.Count(), 1);
  }
  EXPECT_TRUE(f->run_panel->Timer1->Enabled);
  {
    seam::ModalDriver driver([&](TForm&) { ADD_FAILURE() << "the repaired program failed again"; });
    tick(clock);
  }
  f->run_panel->SpeedButton20->Click();  // 停止
  EXPECT_EQ(f->world->run_mode, 0);
  EXPECT_EQ(clock_line(1), "x=2*(3+1)");

  // Broken again and run: 停止 in the editor ends the run there.
  write_clock_program("x=1\r\nx=2*(3+");
  f->run_panel->SpeedButton21->Click();
  f->run_panel->SpeedButton15->Click();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      ASSERT_TRUE(editor.StopButton->Enabled);
      editor.StopButton->Click();
    });
    tick(clock);
    EXPECT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(f->world->run_mode, 0);
  EXPECT_TRUE(f->run_panel->SpeedButton21->Enabled);
  EXPECT_FALSE(f->run_panel->SpeedButton20->Enabled);
  EXPECT_FALSE(f->run_panel->Timer1->Enabled);
  EXPECT_EQ(clock_line(1), "x=2*(3+");
}

TEST_F(RunWindowTest, AProgramEditedThroughTheMenuDuringARunOutlivesStop) {
  write_clock_program("x=1");
  const std::size_t objects = f->world->object_list.size();
  f->run_panel->SpeedButton21->Click();
  write_clock_program("x=2\r\ny=3");
  f->run_panel->SpeedButton20->Click();
  EXPECT_EQ(f->world->object_list.size(), objects);
  EXPECT_EQ(f->world->cx_tab.items[0].line_count, 2);
  EXPECT_EQ(clock_line(0), "x=2");
  EXPECT_EQ(clock_line(1), "y=3");
  // And the next run starts from it, the Stop after that keeping it too.
  f->run_panel->SpeedButton21->Click();
  f->run_panel->SpeedButton20->Click();
  EXPECT_EQ(clock_line(0), "x=2");
}

TEST_F(RunWindowTest, APageSavedInSingleStepModeReopensWithTheModeCheckedAndF7Enabled) {
  TMenuItem* mode = item("N261");
  TMenuItem* step = item("N262");
  EXPECT_FALSE(mode->Checked);
  EXPECT_FALSE(step->Enabled);
  seam::ChooseMenuItem(mode);
  EXPECT_TRUE(mode->Checked);
  const std::string page = (folder() / "single.jvq").string();
  save_as(page);
  ASSERT_TRUE(std::filesystem::exists(page));
  seam::ChooseMenuItem(mode);  // off again, saved, then a new page
  save_unchanged();
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_FALSE(mode->Checked);
  open_file(page);
  ASSERT_EQ(f->world->page_list.current_file_name, AnsiString(page.c_str()));
  EXPECT_EQ(f->world->clock_single_step, 1);
  EXPECT_TRUE(mode->Checked);
  EXPECT_TRUE(step->Enabled);
  // A new page is back in the ordinary mode; the page opened is unchanged.
  ASSERT_FALSE(f->world->document_modified);
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_FALSE(mode->Checked);
  EXPECT_FALSE(step->Enabled);
  std::filesystem::remove_all(folder());
}

TEST_F(RunWindowTest, APausedClocksToolButtonStaysDownAndOffersToContinue) {
  seam::ManualClock clock(0);
  RunPanel& p = *f->run_panel;
  p.SpeedButton21->Click();  // 运行
  p.SpeedButton15->Click();  // 启动时钟
  TSpeedButton* pause = p.SpeedButton29;
  // Each pause or continue by the tool button or by 运行's item: the button
  // and the item as the user sees them afterwards.
  struct Step {
    bool by_button;
    bool down;
    const char* caption;
  };
  const Step steps[] = {
      {true, true, "继续时钟"}, {true, false, "暂停时钟"}, {false, true, "继续时钟"}, {false, false, "暂停时钟"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.caption);
    clock.Advance(500);
    if (s.by_button) seam::MouseClick(pause, 5, 5);
    else seam::ChooseMenuItem(p.N257);
    EXPECT_EQ(pause->Down, s.down);
    EXPECT_EQ(pause->Caption, AnsiString(s.caption));
    EXPECT_EQ(p.N257->Caption, AnsiString(s.caption));
    EXPECT_EQ(p.Timer1->Enabled, !s.down);
  }
  p.SpeedButton20->Click();  // 停止
  EXPECT_FALSE(pause->Down);
  EXPECT_EQ(pause->Caption, AnsiString("暂停时钟"));
}

// The 运行 menu's keys as the teacher presses them: F9 runs, F10 starts the
// clock, whose ticks set t to the time gone by, F11 pauses it, F8 stops it
// with t left where it was, F12 stops the run and gives the page back.
TEST_F(RunWindowTest, TheRunMenusKeysRunTheClockAndStopIt) {
  seam::ManualClock clock(0);
  RunPanel& p = *f->run_panel;
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MouseClick(f->Image1, 100, 100);
  f->ToolButtons[TOOL_SELECT]->Click();
  const std::size_t objects = f->world->object_list.size();
  Base_Transfer* t = f->world->object_list[0];
  seam::PressKey(f->Image1, VK_F9);  // 开始
  EXPECT_EQ(f->world->run_mode, 1);
  EXPECT_FALSE(p.SpeedButton21->Enabled);
  EXPECT_TRUE(p.SpeedButton20->Enabled);
  seam::PressKey(f->Image1, VK_F10);  // 启动时钟
  EXPECT_EQ(f->world->run_mode, 2);
  ASSERT_TRUE(p.Timer1->Enabled);
  clock.Advance(1500);
  p.Timer1->Fire();
  t = f->world->object_list[0];
  EXPECT_NEAR(t->values[0], 1.5, 1e-9);
  EXPECT_EQ(p.Label1->Caption, AnsiString("t:1.500"));
  seam::PressKey(f->Image1, VK_F11);  // 暂停时钟
  EXPECT_FALSE(p.Timer1->Enabled);
  EXPECT_EQ(p.N257->Caption, AnsiString("继续时钟"));
  seam::PressKey(f->Image1, VK_F11);  // continued
  EXPECT_TRUE(p.Timer1->Enabled);
  clock.Advance(500);
  p.Timer1->Fire();
  EXPECT_NEAR(t->values[0], 2.0, 1e-9);
  seam::PressKey(f->Image1, VK_F8);  // 停止时钟
  EXPECT_FALSE(p.Timer1->Enabled);
  EXPECT_FALSE(p.Label1->Visible);
  EXPECT_EQ(f->world->run_mode, 1);
  EXPECT_NEAR(f->world->object_list[0]->values[0], 2.0, 1e-9);
  // A point placed while running is gone after 停止.
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MouseClick(f->Image1, 200, 100);
  f->ToolButtons[TOOL_SELECT]->Click();
  ASSERT_EQ(f->world->object_list.size(), objects + 1);
  seam::PressKey(f->Image1, VK_F12);  // 停止
  EXPECT_EQ(f->world->run_mode, 0);
  EXPECT_TRUE(p.SpeedButton21->Enabled);
  EXPECT_EQ(f->world->object_list.size(), objects);
}

TEST_F(RunWindowTest, TheEditorListsThePagesVariablesAndTellsTheCaretLine) {
  add_variable("a", "2*sin(t)", "厘米");
  ASSERT_NE(variable("a"), nullptr);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> caret_lines;
  seam::ModalDriver driver([&](TForm& form) {
    auto& editor = dynamic_cast<common::TGcForm&>(form);
    TStringGrid& g = *editor.StringGrid1;
    for (int r = 1; r < g.RowCount; ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < g.ColCount; ++c) row.push_back(g.Cells(c, r).get().str());
      rows.push_back(row);
    }
    editor.Memo1->Lines->SetText("x=1\r\ny=2\r\nx=3\r\ny=4\r\nx=5");
    editor.Memo1->SetFocus();
    editor.Memo1->TMemo::SetSelStart(0);  // the caret the user sees
    seam::PressKey(editor.Memo1, VK_DOWN);
    caret_lines.push_back(editor.CaretLabel->Caption().str());
    seam::PressKey(editor.Memo1, VK_DOWN);
    caret_lines.push_back(editor.CaretLabel->Caption().str());
    seam::MouseClick(editor.Memo1, 5, 5);
    caret_lines.push_back(editor.CaretLabel->Caption().str());
    editor.CancelButton->Click();
  });
  seam::ChooseMenuItem(clock_program_item());
  ASSERT_EQ(driver.Count(), 1);
  ASSERT_GE(rows.size(), 2u);
  // The built-in variables first, as system variables at their values.
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 3),
            (std::vector<std::string>{"t", "系统变量", "0"}));
  EXPECT_EQ(rows.back(), (std::vector<std::string>{"a", "自定义变量", "2*sin(t)", "厘米", ""}));
  for (const auto& r : rows) EXPECT_EQ(r.size(), 5u);
  EXPECT_EQ(caret_lines, (std::vector<std::string>{"第2行   共5行", "第3行   共5行", "第1行   共5行"}));
}

TEST_F(RunWindowTest, VariablesTooSmallOrTooLargeForAPlainPrintedFormStillEvaluate) {
  seam::MessageBoxResponder boxes;
  add_variable("a", "0.00001");
  add_variable("b", "a*2");
  add_variable("c", "a*a");
  add_variable("d", "b*10000000000000000000000000");
  add_variable("e", "d+1");
  const struct {
    const char* name;
    double value;
  } cases[] = {{"b", 2e-5}, {"c", 1e-10}, {"d", 2e20}, {"e", 2e20 + 1}};
  for (const auto& c : cases) {
    Var* v = variable(c.name);
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_TRUE(v->defined) << c.name;
    ASSERT_FALSE(v->values.empty()) << c.name;
    EXPECT_DOUBLE_EQ(v->values[0], c.value) << c.name;
  }
  EXPECT_EQ(boxes.Count(), 0);
}

// A long clock program that fails far down opens with the caret on the
// failing line, the line under the program telling which it is, so the
// teacher need not look for it; lines with Chinese names come before it.
TEST_F(RunWindowTest, AFailingLineFarDownALongProgramHasTheCaret) {
  add_variable("速度", "1");
  std::string program;
  for (int i = 0; i < 40; ++i) program += "速度=速度+1\r\n";
  program += "速度=2*(3+\r\n速度=1";
  write_clock_program(program.c_str());
  seam::ManualClock clock(0);
  f->run_panel->SpeedButton21->Click();  // 运行
  f->run_panel->SpeedButton15->Click();  // 启动时钟
  seam::ModalDriver driver([&](TForm& form) {
    auto& editor = dynamic_cast<common::TGcForm&>(form);
    EXPECT_NE(editor.Caption().str().find("(程序中第41行有误)"), std::string::npos) << editor.Caption().str();
    EXPECT_EQ(editor.Memo1->CaretLine(), 40);
    EXPECT_EQ(editor.Memo1->SelStart, editor.Memo1->Lines->Text().str().find("速度=2*("));
    ASSERT_NE(editor.CaretLabel, nullptr);
    EXPECT_EQ(editor.CaretLabel->Caption, caret_line_text(41, 42));
    editor.StopButton->Click();
  });
  tick(clock);
  EXPECT_EQ(driver.Count(), 1);
}

// A page whose program table is full says so when one more is asked for.
TEST_F(RunWindowTest, AProgramPastTheFullTableIsRefusedWithAMessage) {
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  f->ToolButtons[TOOL_SELECT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  ASSERT_EQ(f->world->selected_list.size(), 1u);
  // A document with as many programs as the table holds, none of them the point's.
  common::allcx& t = f->world->cx_tab;
  for (int k = 1; k < t.capacity(); ++k) {
    t.items[std::size_t(k)].event_kind = 1;
    t.items[std::size_t(k)].obj_name = AnsiString("P") + IntToStr(k);
  }
  t.count = t.capacity();
  seam::MessageBoxResponder boxes;
  seam::ModalDriver driver([&](TForm&) { ADD_FAILURE() << "no editor for a program the table cannot hold"; });
  seam::ChooseMenuItem(item("N169"));  // 程序 > 点移动事件程序
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "程序表已满,不能再添加程序。");
  EXPECT_EQ(t.count, t.capacity());
}

// During a run 属性, the 自动按钮 commands, 束缚, the tools, a drag and Del act
// on the running page; Stop brings back the document of 运行.
TEST_F(RunWindowTest, WhatIsDoneOnTheRunningPageIsTakenBackByStop) {
  // A segment from (300, 200) to (500, 200), then the point at (100, 100).
  f->ToolButtons[TOOL_SEGMENT]->Click();
  seam::MouseClick(f->Image1, 300, 200);
  seam::MouseClick(f->Image1, 500, 200);
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  f->ToolButtons[TOOL_SELECT]->Click();
  const AnsiString name = f->world->object_list.back()->name;
  save_and_reopen();
  auto document = [&] {
    TStringList l;
    assemble_document(*f->world, &l);
    return l.Text().str();
  };
  const std::string before = document();
  const std::size_t objects = f->world->object_list.size();
  f->run_panel->SpeedButton21->Click();  // 运行
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm15&>(form);
      d.Edit1->Text = "Cz";
      d.BitBtn1->Click();
    });
    seam::ChooseMenuItem(item("N54"));
    EXPECT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(f->world->object_list[objects - 1]->text, "Cz");
  seam::ChooseMenuItem(item("N135"));  // 自动按钮 > 显示/隐藏
  EXPECT_EQ(f->world->object_list.size(), objects + 1);
  // The point bound to the segment: it lands on it.
  seam::MouseClick(f->Image1, 700, 500);  // nothing there
  seam::MouseClick(f->Image1, 400, 200);
  seam::MouseClick(f->Image1, 100, 100, mbLeft, ssShift);
  ASSERT_EQ(f->world->selected_list.size(), 2u);
  seam::ChooseMenuItem(item("N173"));  // 作图 > 束缚
  const Base_Transfer* bound = f->world->object_list[objects - 1];
  ASSERT_EQ(bound->parents.size(), 1u);
  EXPECT_EQ(bound->parents[0]->type_code, TYPE_SEGMENT);
  // A segment drawn with the tool, then the segment's end dragged.
  const std::size_t before_segment = f->world->object_list.size();
  f->ToolButtons[TOOL_SEGMENT]->Click();
  seam::MouseClick(f->Image1, 600, 400);
  seam::MouseClick(f->Image1, 700, 400);
  EXPECT_GT(f->world->object_list.size(), before_segment) << "the tool draws while the page runs";
  f->ToolButtons[TOOL_SELECT]->Click();
  seam::MousePress(f->Image1, 700, 400);
  seam::MouseMove(f->Image1, 710, 420, ssLeft);
  seam::MouseMove(f->Image1, 720, 440, ssLeft);
  seam::MouseRelease(f->Image1, 720, 440);
  // The first segment clicked and deleted with Del (the point bound to it goes too).
  seam::MouseClick(f->Image1, 700, 500);  // nothing there
  seam::MouseClick(f->Image1, 350, 200);
  ASSERT_EQ(f->world->selected_list.size(), 1u);
  const std::size_t before_delete = f->world->object_list.size();
  seam::PressKey(f->Image1, VK_DELETE);
  EXPECT_LT(f->world->object_list.size(), before_delete) << "Del deletes while the page runs";
  EXPECT_FALSE(f->SpeedButton4->Enabled);  // no undo step while running
  f->run_panel->SpeedButton20->Click();    // 停止
  EXPECT_EQ(f->world->object_list.size(), objects);
  EXPECT_EQ(f->world->object_list.back()->name, name);
  EXPECT_NE(f->world->object_list.back()->text, "Cz");
  EXPECT_EQ(document(), before);
}

// The editor opened for a point's move program or a button's click program
// names that object and its event in the title; 取消 leaves it at that.
TEST_F(RunWindowTest, TheEditorTitleNamesTheObjectAndItsEvent) {
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  Base_Transfer* point = f->world->object_list.back();
  ASSERT_EQ(point->type_code, TYPE_DOT);
  select_by_presses(f, {point});
  seam::ChooseMenuItem(item("N135"));  // 自动按钮 > 显示/隐藏
  Base_Transfer* button = f->world->object_list.back();
  ASSERT_EQ(button->type_code, TYPE_ACTIVE_BUTTON);
  struct Case {
    Base_Transfer* object;
    const char* menu;
    const char* event;
  };
  for (const Case& c :
       {Case{point, "N169", "移动事件"}, Case{button, "N170", "移动事件"}, Case{button, "N171", "点击事件"}}) {
    SCOPED_TRACE(c.menu);
    select_by_presses(f, {c.object});
    std::string caption;
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      caption = editor.Caption().str();
      editor.CancelButton->Click();
    });
    seam::ChooseMenuItem(item(c.menu));
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_EQ(caption, c.object->name.str() + c.event);
  }
}

// A point's move program that fails while the point is dragged in a run shows
// its editor with the point's event and the line in the title; 停止 belongs to
// the clock's failures only, so the run goes on after 确定.
TEST_F(RunWindowTest, AFailingMoveProgramsEditorNamesItAndLeavesStopToTheClock) {
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  Base_Transfer* point = f->world->object_list.back();
  select_by_presses(f, {point});
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      editor.Memo1->Lines->SetText("q=(1+");
      editor.OkButton->Click();
    });
    seam::ChooseMenuItem(item("N169"));  // 程序 > 点移动事件程序
    ASSERT_EQ(driver.Count(), 1);
  }
  f->run_panel->SpeedButton21->Click();  // 运行
  std::string caption;
  bool stop_enabled = true;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      caption = editor.Caption().str();
      stop_enabled = editor.StopButton->Enabled;
      editor.OkButton->Click();
    });
    seam::MousePress(f->Image1, 100, 100);
    seam::MouseMove(f->Image1, 130, 120, ssLeft);
    seam::MouseRelease(f->Image1, 130, 120);
    seam::ProcessEvents();
    ASSERT_GE(driver.Count(), 1);
  }
  EXPECT_EQ(caption, point->name.str() + "移动事件(程序中第1行有误)");
  EXPECT_FALSE(stop_enabled);
  EXPECT_EQ(f->world->run_mode, 1);
}

// 程序 > 辅助器件移动事件程序 gives an action button a move program, which a
// drag of the button during a run runs: a failing one shows its editor.
TEST_F(RunWindowTest, AButtonsMoveProgramRunsWhenTheButtonIsDraggedInARun) {
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MouseClick(f->Image1, 300, 300);
  select_by_presses(f, {f->world->object_list.back()});
  seam::ChooseMenuItem(item("N135"));  // 自动按钮 > 显示/隐藏
  Base_Transfer* button = f->world->object_list.back();
  ASSERT_EQ(button->type_code, TYPE_ACTIVE_BUTTON);
  select_by_presses(f, {button});
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& editor = dynamic_cast<common::TGcForm&>(form);
      editor.Memo1->Lines->SetText("q=(1+");
      editor.OkButton->Click();
    });
    seam::ChooseMenuItem(item("N170"));
    ASSERT_EQ(driver.Count(), 1);
  }
  f->run_panel->SpeedButton21->Click();  // 运行
  const int x = int(button->values[0]) + 5, y = int(button->values[1]) + 5;
  std::string caption;
  {
    seam::ModalDriver driver([&](TForm& form) {
      caption = dynamic_cast<common::TGcForm&>(form).Caption().str();
      dynamic_cast<common::TGcForm&>(form).OkButton->Click();
    });
    seam::MousePress(f->Image1, x, y);
    seam::MouseMove(f->Image1, x + 30, y + 20, ssLeft);
    seam::MouseRelease(f->Image1, x + 30, y + 20);
    seam::ProcessEvents();
    ASSERT_GE(driver.Count(), 1);
  }
  EXPECT_EQ(caption, button->name.str() + "移动事件(程序中第1行有误)");
}

}  // namespace
}  // namespace geomsim
