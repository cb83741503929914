// The property commands mark the document changed only when the user
// confirmed the dialog: Cancel leaves an unchanged experiment unchanged.
// The window's dialog port (behind the program runner) translates names and
// conditions with the active language.
#include <functional>

#include "common/dialogs/bl_form.h"
#include "common/editor/gc_form.h"
#include "platform/lang/translate.h"
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/editing/palette.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/bench_picture_fixture.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

class MainWindowConfirm : public MainWindowTest {
protected:
  void make(int type, int variant, int x, int y) {
    pick_part(type, variant);
    click(x, y);
  }
  // A right click on the object, as the user opens its context menu.
  void select(int slot) {
    click(w->rq[slot].x, w->rq[slot].y, mbRight);
    ASSERT_EQ(w->sel_index, slot);
    ASSERT_EQ(w->sel_type, w->rq[slot].type);
  }
  seam::MessageBoxResponder boxes;
};

TEST_F(MainWindowConfirm, OnlyAConfirmedPropertyDialogMarksTheDocumentChanged) {
  make(203, 10, 300, 300);   // condenser
  make(102, 200, 500, 300);  // beaker
  make(289, 2, 650, 300);    // Kipp valve
  ASSERT_EQ(w->rq_count, 3);
  struct Case {
    const char* what;
    int slot;
    const char* command;
    std::function<void(TForm&, bool)> answer;
  };
  const Case cases[] = {
      {"condenser", 0, "N46",
       [](TForm& f, bool ok) {
         auto& d = dynamic_cast<TForm13&>(f);
         d.Edit1->Text = "15";
         ok ? d.BitBtn1Click(nullptr) : d.BitBtn2Click(nullptr);
       }},
      {"vessel", 1, "Menu_property",
       [](TForm& f, bool ok) {
         auto& d = dynamic_cast<TForm4&>(f);
         d.CheckBox3->Checked = !d.CheckBox3->Checked;
         ok ? d.BitBtn1Click(nullptr) : d.BitBtn2Click(nullptr);
       }},
      {"valve", 2, "PopupMenu_property",
       [](TForm& f, bool ok) {
         auto& d = dynamic_cast<TForm14&>(f);
         d.TrackBar1->Position = 25;
         ok ? d.BitBtn1Click(nullptr) : d.BitBtn2Click(nullptr);
       }},
  };
  for (const Case& c : cases) {
    for (const bool ok : {false, true}) {
      save_as_from_menu();
      seam::ModalDriver user([&](TForm& f) { c.answer(f, ok); });
      select(c.slot);
      seam::ChooseMenuItem(f->menu_named(c.command));
      ASSERT_EQ(user.Count(), 1) << c.what;
      EXPECT_EQ(w->document_modified, ok ? 1 : 0) << c.what << " ok=" << ok;
    }
  }
  // The cancelled temperature was not kept either.
  EXPECT_DOUBLE_EQ(w->rq[0].temperature, 15.0);
}

// The valve dialog's close box is Cancel: the opening the bar gave the valve
// while the dialog was open is put back, and the document stays unchanged.
TEST_F(MainWindowConfirm, TheValveDialogsCloseBoxPutsTheOpeningBack) {
  make(289, 2, 650, 300);
  ASSERT_EQ(w->rq_count, 1);
  const double before = w->rq[0].valve;
  save_as_from_menu();
  seam::ModalDriver user([&](TForm& f) {
    auto& d = dynamic_cast<TForm14&>(f);
    d.TrackBar1->Position = 37;
    ASSERT_DOUBLE_EQ(w->rq[0].valve, 0.74);
    d.Close();
  });
  select(0);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_DOUBLE_EQ(w->rq[0].valve, before);
  EXPECT_EQ(w->document_modified, 0);
}

class MainWindowQuit : public BenchPictureTest {};

// 退出 after an edit asks whether to save; Cancel keeps the window and the
// bench. While the experiment runs, 退出 is refused without a word.
TEST_F(MainWindowQuit, QuitAfterAnEditAsksAndCancelKeepsTheWindowAndWhileRunningItIsRefused) {
  seam::MessageBoxResponder boxes;
  from_parts_box("锥形瓶", 0, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(f->menu_named("Menu_file"));
  seam::ChooseMenuItem(f->menu_named("Menu_quit"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("您是否保存当前的实验？"));
  EXPECT_TRUE(f->Visible);
  EXPECT_EQ(w->rq_count, 1);
  EXPECT_FALSE(Application->Terminated);
  seam::MouseClick(f->SpeedButton19, 5, 5);  // 运行
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  seam::ChooseMenuItem(f->menu_named("Menu_quit"));
  EXPECT_EQ(boxes.Count(), 1) << "refused without a message";
  EXPECT_TRUE(f->Visible);
  EXPECT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_FALSE(Application->Terminated);
  seam::MouseClick(f->SpeedButton20, 5, 5);  // 停止
}

TEST_F(MainWindowConfirm, ACancelledTemperatureKeepsTheOldValue) {
  make(203, 10, 300, 300);
  const double before = w->rq[0].temperature;
  seam::ModalDriver user([&](TForm& f) {
    auto& d = dynamic_cast<TForm13&>(f);
    d.Edit1->Text = "77";
    d.BitBtn2Click(nullptr);
  });
  save_as_from_menu();
  select(0);
  seam::ChooseMenuItem(f->menu_named("N46"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_DOUBLE_EQ(w->rq[0].temperature, before);
  EXPECT_EQ(w->document_modified, 0);
}

// A program or a variable written in its editor is part of the experiment:
// New asks whether to save it, and Cancel there keeps it. An editor left
// without a change leaves the document unchanged.
TEST_F(MainWindowConfirm, TheProgramAndVariableEditorsMarkTheDocumentChanged) {
  struct Case {
    const char* item;
    std::function<void(TForm&, bool)> edit;  // with a change, or left as it is
  };
  const Case cases[] = {
      {"N21",
       [](TForm& form, bool change) {
         auto& d = dynamic_cast<common::TGcForm&>(form);
         if (change) d.Memo1->Lines->Add("a=1");
         d.OkButtonClick(nullptr);
       }},
      {"N20",
       [](TForm& form, bool change) {
         auto& d = dynamic_cast<common::TBlForm&>(form);
         if (change) {
           d.Edit1->Text = "v1";
           d.Edit2->Text = "2";
           d.SpeedButton1Click(nullptr);
         }
         d.SpeedButton3Click(nullptr);
       }},
  };
  for (const Case& c : cases) {
    for (const bool change : {false, true}) {
      f->SpeedButton_newClick(nullptr);  // nothing to ask: the experiment is unchanged
      ASSERT_EQ(w->document_modified, 0) << c.item;
      const std::string before = f->doc_list.bench_text(*w);
      const int steps = f->undo_list.count();
      seam::ModalDriver user([&](TForm& form) { c.edit(form, change); });
      seam::ChooseMenuItem(f->menu_named(c.item));
      ASSERT_EQ(user.Count(), 1) << c.item;
      ASSERT_EQ(f->doc_list.bench_text(*w) != before, change) << c.item;
      EXPECT_EQ(w->document_modified, change ? 1 : 0) << c.item;
      EXPECT_EQ(f->undo_list.count(), steps + (change ? 1 : 0)) << c.item;
      if (!change) continue;
      boxes.Clear();
      boxes.Answer(IDCANCEL);
      f->SpeedButton_newClick(nullptr);
      ASSERT_EQ(boxes.Count(), 1) << c.item;
      EXPECT_EQ(boxes.Last().text, AnsiString("您是否保存当前的实验？")) << c.item;
      EXPECT_NE(f->doc_list.bench_text(*w), before) << c.item << ": the edit is still there";
      save_as_from_menu();
    }
  }
}

// A clock program corrected in the editor its failing line opens during a
// run, with the variable added there for it, is kept after 停止, which gives
// back the rest of the bench; a run that changed no program leaves no step to
// undo.
TEST_F(MainWindowConfirm, AClockProgramCorrectedDuringARunIsKeptAfterStop) {
  place_flask(300, 300);
  auto program_shown = [&] {
    AnsiString text;
    seam::ModalDriver look([&](TForm& form) {
      auto& d = dynamic_cast<common::TGcForm&>(form);
      text = d.Memo1->Lines->Text();
      d.CancelButtonClick(nullptr);
    });
    seam::ChooseMenuItem(f->menu_named("N21"));
    return text;
  };
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<common::TGcForm&>(form);
      seam::TypeText(d.Memo1, "a=1");  // no such variable
      d.OkButtonClick(nullptr);
    });
    seam::ChooseMenuItem(f->menu_named("N21"));
  }
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  seam::ModalDriver fix([&](TForm& form) {
    if (auto* v = dynamic_cast<common::TBlForm*>(&form)) {
      v->Edit1->Text = "a";
      v->Edit2->Text = "0";
      v->SpeedButton1Click(nullptr);
      v->SpeedButton3Click(nullptr);
      return;
    }
    auto& d = dynamic_cast<common::TGcForm&>(form);
    d.VariableButtonClick(nullptr);
    d.Memo1->Lines->Clear();
    seam::TypeText(d.Memo1, "a=a+1");
    d.OkButtonClick(nullptr);
  });
  auto a = [&] {
    const int v = find_variable(w->bl_tab, "a");
    return v < 0 ? AnsiString("none") : w->bl_tab.items[static_cast<std::size_t>(v)].value;
  };
  for (int k = 0; k < 10; ++k) {
    clock.Advance(16);
    timer_tick(*w);
  }
  ASSERT_EQ(fix.Count(), 2) << "the corrected program runs without a fault";
  EXPECT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_NE(a(), AnsiString("0"));
  seam::MouseClick(f->SpeedButton20, 5, 5);
  EXPECT_EQ(w->rq_count, 1);
  EXPECT_EQ(program_shown().Trim(), AnsiString("a=a+1"));
  EXPECT_EQ(a(), AnsiString("0"));
  EXPECT_EQ(w->document_modified, 1);
  const int steps = f->undo_list.count();
  seam::MouseClick(f->SpeedButton19, 5, 5);
  clock.Advance(16);
  timer_tick(*w);
  seam::MouseClick(f->SpeedButton20, 5, 5);
  EXPECT_EQ(f->undo_list.count(), steps);
  EXPECT_EQ(program_shown().Trim(), AnsiString("a=a+1"));
  EXPECT_EQ(a(), AnsiString("0"));
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MainWindowConfirm, TheWindowsDialogPortTranslatesWithTheActiveLanguage) {
  DialogPort& d = *w->ports.dialogs;
  EXPECT_EQ(d.yp_name_to_lang("H2O(液体)"), "H2O(液体)");
  lang::SetActive(lang::Dictionary::FromBytes("[Texts]\n116=(liquid)\n213=heat\n"), ".eng");
  EXPECT_EQ(d.yp_name_to_lang("H2O(液体)"), "H2O(liquid)");
  EXPECT_EQ(d.yp_name_from_lang("H2O(liquid)"), "H2O(液体)");
  EXPECT_EQ(d.condition_to_lang("加热"), "heat");
  EXPECT_EQ(d.condition_from_lang("heat"), "加热");
  lang::ResetActive();
}

}  // namespace
}  // namespace reactsim::test
