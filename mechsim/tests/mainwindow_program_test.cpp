// The clock program as a teacher writes it: 程序 → 程序编辑器, a variable
// put in by a double click on its row, the rest typed, OK; the run then
// carries the program out every frame. Cancel keeps the program as it was.
#include <cmath>
#include <string>

#include "common/dialogs/bl_form.h"
#include "common/editor/gc_form.h"
#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"
#include "platform/win/locale.h"

namespace mechsim {
namespace {

class ProgramMenuTest : public MainWindowTest {
protected:
  ProgramMenuTest() { with_dialogs = true; }

  // The row of the editor's variable list that names `name`, 0 if none.
  static int row_of(common::TGcForm& e, const AnsiString& name) {
    for (int r = 1; r < e.StringGrid1->RowCount; ++r)
      if (e.StringGrid1->GetCell(1, r) == name) return r;
    return 0;
  }
  // Goes down the list with the arrow keys to `row` and double-clicks it.
  static void double_click_row(common::TGcForm& e, int row) {
    TStringGrid* g = e.StringGrid1;
    const TRect first = g->CellRect(1, 1);
    seam::MouseClick(g, first.Left + 3, first.Top + 3);
    for (int k = 0; k < 500 && g->Row < row; ++k) seam::PressKey(g, VK_DOWN);
    const TRect cell = g->CellRect(1, row);
    seam::MouseDoubleClick(g, cell.Left + 3, cell.Top + 3);
  }
};

TEST_F(ProgramMenuTest, AClockProgramWrittenInTheEditorRunsEveryFrame) {
  {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<PropertyDialog&>(form).OkButton, 5, 5); });
    place_ball(300, 300);
  }
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const AnsiString vx = w->s_obj_tab[0].name + ".vx";
  AnsiString caption;
  int row = 0;
  {
    seam::ModalDriver write([&](TForm& form) {
      auto& e = dynamic_cast<common::TGcForm&>(form);
      caption = e.Caption;
      row = row_of(e, vx);
      if (row == 0) return;
      double_click_row(e, row);
      seam::PressKey(e.Memo1, VK_END);  // the caret after the name
      seam::TypeText(e.Memo1, "=2");
      seam::MouseClick(e.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);  // 程序 → 程序编辑器
    ASSERT_EQ(write.Count(), 1);
  }
  EXPECT_EQ(caption, "程序编辑器-系统时钟事件");
  ASSERT_NE(row, 0) << "the ball's velocity is listed";
  ASSERT_EQ(w->cx_tab.items[0].line_count, 1);
  EXPECT_EQ(w->cx_tab.items[0].lines[0], vx + "=2");

  {
    seam::ModalDriver cancel([](TForm& form) {
      auto& e = dynamic_cast<common::TGcForm&>(form);
      seam::PressKey(e.Memo1, VK_END);
      seam::TypeText(e.Memo1, "zz");
      seam::MouseClick(e.CancelButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);
    ASSERT_EQ(cancel.Count(), 1);
  }
  ASSERT_EQ(w->cx_tab.items[0].line_count, 1);
  EXPECT_EQ(w->cx_tab.items[0].lines[0], vx + "=2");

  const S_OBJ& ball = w->s_obj_tab[0];
  const double x0 = ball.x0;
  seam::ModalDriver no_failure([](TForm& form) {
    ADD_FAILURE() << "a window opened during the run: " << form.Caption().str();
    form.ModalResult = mrCancel;
  });
  f->SpeedButton1->Click();  // 运行
  ASSERT_EQ(w->run_state, 1);
  for (int i = 0; i < 20; ++i) Timing(*w);
  ASSERT_GT(w->sim_time, 0);
  EXPECT_NEAR(ball.vx, 2, 1e-9);
  EXPECT_NEAR((ball.x - x0) / w->sim_time, 2, 0.2);
  f->SpeedButton2->Click();  // 停止
}

// 变量编辑器 reached from the program editor's button is the one of the
// 程序 menu: it lists what the ball holds, and a new value moves the ball.
TEST_F(ProgramMenuTest, TheEditorsVariableButtonShowsAndChangesWhatTheObjectsHold) {
  {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<PropertyDialog&>(form).OkButton, 5, 5); });
    place_ball(300, 300);
  }
  const AnsiString x = w->s_obj_tab[0].name + ".x";
  const double placed = w->s_obj_tab[0].x;
  AnsiString listed;
  seam::ModalDriver user([&](TForm& form) {
    if (auto* bl = dynamic_cast<common::TBlForm*>(&form)) {
      for (int row = 1; row < bl->StringGrid1->RowCount; ++row)
        if (bl->StringGrid1->GetCell(1, row) == x) {
          listed = bl->StringGrid1->GetCell(3, row);
          const TRect cell = bl->StringGrid1->CellRect(1, row);
          seam::MouseClick(bl->StringGrid1, cell.Left + 3, cell.Top + 3);
        }
      bl->Edit4->SetFocus();
      bl->Edit4->Text = "";
      seam::TypeText(bl->Edit4, "2.5");
      seam::MouseClick(bl->SpeedButton4, 5, 5);  // 修改
      seam::MouseClick(bl->SpeedButton3, 5, 5);  // 关闭
      return;
    }
    auto& e = dynamic_cast<common::TGcForm&>(form);
    seam::MouseClick(e.VariableButton, 5, 5);
    seam::MouseClick(e.OkButton, 5, 5);
  });
  seam::ChooseMenuItem(f->N78);
  ASSERT_EQ(user.Count(), 2);
  EXPECT_EQ(StrToFloat(listed), placed) << listed.str();
  EXPECT_EQ(w->s_obj_tab[0].x, 2.5);
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// 判断 puts the conditional's three lines into the program.
TEST_F(ProgramMenuTest, TheConditionalButtonPutsItsLinesIntoTheProgram) {
  {
    seam::ModalDriver write([&](TForm& form) {
      auto& e = dynamic_cast<common::TGcForm&>(form);
      ASSERT_FALSE(e.TemplateButtons.empty());
      seam::MouseClick(e.TemplateButtons[0], 5, 5);  // 判断
      seam::MouseClick(e.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);
    ASSERT_EQ(write.Count(), 1);
  }
  const cx_record& p = w->cx_tab.items[0];
  ASSERT_EQ(p.line_count, 3);
  EXPECT_EQ(p.lines[0], "if(    )");
  EXPECT_EQ(p.lines[1], AnsiString(std::string(22, ' ').c_str()));
  EXPECT_EQ(p.lines[2], "endif");
}

// An item chosen in the function list or the statement list goes into the
// program where the caret stands, and the list shows its prompt again, so
// that the same item can be chosen once more.
TEST_F(ProgramMenuTest, TheListsPutTheChosenFunctionAndStatementAtTheCaret) {
  AnsiString function_prompt, statement_prompt;
  {
    seam::ModalDriver write([&](TForm& form) {
      auto& e = dynamic_cast<common::TGcForm&>(form);
      e.Memo1->SetFocus();
      seam::TypeText(e.Memo1, "x=");
      e.ComboBox1->SetFocus();
      seam::PressKey(e.ComboBox1, VK_DOWN);  // the first function
      function_prompt = e.ComboBox1->Text;
      e.ComboBox2->SetFocus();
      seam::PressKey(e.ComboBox2, VK_DOWN);  // the first statement
      seam::PressKey(e.ComboBox2, VK_DOWN);  // the first again: the prompt came back
      statement_prompt = e.ComboBox2->Text;
      seam::MouseClick(e.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);
    ASSERT_EQ(write.Count(), 1);
  }
  EXPECT_EQ(function_prompt, "Math function");
  EXPECT_EQ(statement_prompt, "Other function");
  const cx_record& p = w->cx_tab.items[0];
  ASSERT_EQ(p.line_count, 1);
  EXPECT_EQ(p.lines[0], "x=cos()beepbeep");
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// A clock program typed line by line that pauses the run once t passes 0.1:
// the run stops advancing there and keeps its time, as 暂停 leaves it.
TEST_F(ProgramMenuTest, APauseTypedIntoTheClockProgramPausesTheRun) {
  {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<PropertyDialog&>(form).OkButton, 5, 5); });
    place_ball(300, 300);
  }
  {
    seam::ModalDriver write([](TForm& form) {
      auto& e = dynamic_cast<common::TGcForm&>(form);
      for (const char* line : {"if(t>0.1)", "pause", "endif"}) {
        seam::TypeText(e.Memo1, line);
        seam::PressKey(e.Memo1, VK_RETURN);
      }
      seam::MouseClick(e.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);
    ASSERT_EQ(write.Count(), 1);
  }
  ASSERT_GE(w->cx_tab.items[0].line_count, 3);
  EXPECT_EQ(w->cx_tab.items[0].lines[1], "pause");
  seam::ModalDriver no_failure([](TForm& form) {
    ADD_FAILURE() << "a window opened during the run: " << form.Caption().str();
    form.ModalResult = mrCancel;
  });
  f->SpeedButton1->Click();  // 运行
  ASSERT_EQ(w->run_state, 1);
  for (int i = 0; i < 5000 && w->run_state == 1; ++i) Timing(*w);
  EXPECT_EQ(w->run_state, 0);
  EXPECT_GT(w->sim_time, 0.1);
  EXPECT_LT(w->sim_time, 0.2);
  const double paused_at = w->sim_time;
  for (int i = 0; i < 10; ++i) Timing(*w);
  EXPECT_EQ(w->sim_time, paused_at);
  f->SpeedButton2->Click();  // 停止
  EXPECT_EQ(w->sim_time, 0);
}

// A clock program that opens the next lesson, in an experiment not saved
// yet: it runs at every repaint and every frame, and frames keep coming
// while its message is up. The message is said once, and once more at the
// next Run, never a box over a box.
TEST_F(ProgramMenuTest, AnOpenInAnUnsavedExperimentIsToldOnceNotAtEveryFrame) {
  {
    seam::ModalDriver ok([](TForm& form) { seam::MouseClick(dynamic_cast<PropertyDialog&>(form).OkButton, 5, 5); });
    place_ball(300, 300);
  }
  int ticks_while_shown = 6;
  boxes.WhileShown([&](const seam::ShownMessage&) {
    while (ticks_while_shown-- > 0) f->Timer1->OnTimer(f->Timer1);
  });
  {
    seam::ModalDriver write([](TForm& form) {
      auto& e = dynamic_cast<common::TGcForm&>(form);
      seam::TypeText(e.Memo1, "open(next.exp)");
      seam::MouseClick(e.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);
    ASSERT_EQ(write.Count(), 1);
  }
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "请先保存当前的实验。");
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    boxes.Clear();
    ticks_while_shown = 6;
    seam::MouseClick(f->SpeedButton1, 5, 5);  // 运行
    for (int i = 0; i < 10; ++i) f->Timer1->OnTimer(f->Timer1);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_GT(w->sim_time, 0) << "the run goes on";
    seam::MouseClick(f->SpeedButton2, 5, 5);  // 停止
    f->FormActivate(f);                       // the window in front again, repainted
    EXPECT_EQ(boxes.Count(), 1);
  }
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// 变量编辑器 in the program editor: a variable added there is listed in the
// editor's variable list on coming back, ready to be put into the program.
TEST_F(ProgramMenuTest, AVariableAddedThroughTheEditorsButtonIsListedOnReturn) {
  int listed_before = -1, listed_after = -1;
  seam::ModalDriver user([&](TForm& form) {
    if (auto* bl = dynamic_cast<common::TBlForm*>(&form)) {
      seam::TypeText(bl->Edit1, "k");
      seam::TypeText(bl->Edit2, "5");
      seam::MouseClick(bl->SpeedButton1, 5, 5);  // 添加
      seam::MouseClick(bl->SpeedButton3, 5, 5);  // 关闭
      return;
    }
    auto& e = dynamic_cast<common::TGcForm&>(form);
    listed_before = row_of(e, "k");
    seam::MouseClick(e.VariableButton, 5, 5);
    listed_after = row_of(e, "k");
    seam::MouseClick(e.CancelButton, 5, 5);
  });
  seam::ChooseMenuItem(f->N78);
  ASSERT_EQ(user.Count(), 2);
  EXPECT_EQ(listed_before, 0);
  EXPECT_GT(listed_after, 0);
  EXPECT_NE(find_bl_index(w->bl_tab, "k"), -1);
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// A clock program typed into the editor runs at once as it would once saved
// and opened again: its decimals in the machine's separator, and the power
// the editor's template writes with a comma between its two arguments.
TEST_F(ProgramMenuTest, AProgramTypedInTheEditorRunsAsItWillAfterOpening) {
  const struct {
    char separator;
    const char* typed;
    double k;
  } cases[] = {{',', "k=1.5*2", 3}, {'.', "k=2,5", 2.5}, {'.', "k=pow(2,3)", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TearDown();
    SetUp();
    DecimalSeparatorScope machine(c.separator);
    seam::ModalDriver user([&](TForm& form) {
      if (auto* bl = dynamic_cast<common::TBlForm*>(&form)) {
        seam::TypeText(bl->Edit1, "k");
        seam::TypeText(bl->Edit2, "0");
        seam::MouseClick(bl->SpeedButton1, 5, 5);  // 添加
        seam::MouseClick(bl->SpeedButton3, 5, 5);  // 关闭
        return;
      }
      auto& e = dynamic_cast<common::TGcForm&>(form);
      if (!e.message.IsEmpty()) {  // the run failed on the program
        ADD_FAILURE() << e.Caption().str();
        seam::MouseClick(e.StopButton, 5, 5);
        return;
      }
      seam::MouseClick(e.VariableButton, 5, 5);
      seam::TypeText(e.Memo1, c.typed);
      seam::MouseClick(e.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->N78);
    f->SpeedButton1->Click();  // 运行
    for (int i = 0; i < 3; ++i) Timing(*w);
    f->SpeedButton2->Click();  // 停止
    const int k = find_bl_index(w->bl_tab, "k");
    ASSERT_NE(k, -1);
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(w->bl_tab.items[std::size_t(k)].value, v)) << w->bl_tab.items[std::size_t(k)].value.str();
    EXPECT_EQ(v, c.k);
  }
}

}  // namespace
}  // namespace mechsim
