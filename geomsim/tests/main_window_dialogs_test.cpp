// The main window's commands that open the laboratory's dialogs: the
// transforms (平移, 旋转, 缩放) hand the accepted texts to the transform
// commands, the clock speed control sets the two timers, the properties
// command edits through the window's property dialogs, and New releases the
// formula editor's Shift key.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geomsim/commands/transforms.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/dialogs/points/plot_points.h"
#include "geomsim/dialogs/settings/clock_speed.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/graph_drawing.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

// Answers the transform dialogs from its fields and records each opening.
struct TransformAnswers : DialogsPort {
  std::vector<std::string> opened;
  bool accept = true;
  bool by_vector = false;
  AnsiString first, second;
  int shift_releases = 0;
  void rotate(World&, RotateRequest& q) override {
    opened.push_back("rotate");
    q.accepted = accept;
    if (accept) q.angle_text = first;
  }
  void scale(World&, ScaleRequest& q) override {
    opened.push_back("scale");
    q.accepted = accept;
    if (accept) q.ratio_text = first;
  }
  void translate(World&, TranslateRequest& q) override {
    opened.push_back("translate");
    q.accepted = accept;
    if (!accept) return;
    q.by_vector = by_vector;
    q.offset_x_text = first;
    q.offset_y_text = second;
  }
  void release_formula_shift() override { ++shift_releases; }
};

struct XY {
  double x, y;
};

class MainWindowDialogsTest : public MainWindowFixture {
protected:
  TMenuItem* item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  // A (100,100), B (200,100), C (150,200), the saved state of the page.
  void three_points() {
    f->ToolButtons[TOOL_POINT]->Click();
    click(100, 100);
    click(200, 100);
    click(150, 200);
    f->ToolButtons[TOOL_SELECT]->Click();
    click(300, 300);  // empty canvas: nothing selected
    save_and_reopen();
  }
  Base_Transfer* point(int i) { return f->world->object_list[5 + i]; }
  // Clicked as a teacher selects them: an empty spot first, then each point
  // in order, the later ones with Shift.
  void select(const std::vector<int>& points) {
    BASE_Transfer_LIST picks;
    for (int i : points) picks.push_back(point(i));
    select_by_presses(f, picks);
  }
  XY at(int i) { return {point(i)->values[0], point(i)->values[1]}; }
};

TEST_F(MainWindowDialogsTest, TransformsHandTheAcceptedTextsToTheirCommands) {
  struct Case {
    const char* item;
    const char* dialog;
    bool mark_vector;  // A→B marked before the command
    std::vector<int> selection;
    bool by_vector;
    const char *first, *second;
    std::size_t copies;
    // Where the last copy must lie, from A, B and C.
    std::function<XY(XY, XY, XY)> last;
  };
  const Case cases[] = {
      // No centre marked: A becomes it and only B is turned, a quarter turn.
      {"N150",
       "rotate",
       false,
       {0, 1},
       false,
       "3.14159265358979/2",
       "",
       1,
       [](XY a, XY b, XY) {
         return XY{a.x - (b.y - a.y), a.y + (b.x - a.x)};
       }},
      {"N149",
       "scale",
       false,
       {0, 1},
       false,
       "2",
       "",
       1,
       [](XY a, XY b, XY) {
         return XY{a.x + 2 * (b.x - a.x), a.y + 2 * (b.y - a.y)};
       }},
      {"N148",
       "translate",
       false,
       {0, 1},
       false,
       "1",
       "-2",
       2,
       [](XY, XY b, XY) {
         return XY{b.x + 1, b.y - 2};
       }},
      {"N148",
       "translate",
       true,
       {2},
       true,
       "",
       "",
       1,
       [](XY a, XY b, XY c) {
         return XY{c.x + b.x - a.x, c.y + b.y - a.y};
       }},
  };
  std::size_t new_page = 0;  // what 新建 leaves on the page
  bool first_case = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.first);
    {
      // The case before left its page changed (its copy made and undone):
      // 新建 asks to save it first, and is told not to.
      seam::MessageBoxResponder boxes;
      if (f->world->document_modified) boxes.Answer(IDNO);
      open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
      if (first_case) new_page = f->world->object_list.size();
      ASSERT_EQ(f->world->object_list.size(), new_page) << "a new page";
      first_case = false;
    }
    three_points();
    TransformAnswers answers;
    answers.by_vector = c.by_vector;
    answers.first = c.first;
    answers.second = c.second;
    f->world->ports.dialogs = &answers;
    if (c.mark_vector) {
      select({0, 1});
      seam::ChooseMenuItem(item("N151"));
    }
    select(c.selection);
    const XY a = at(0), b = at(1), pc = at(2);
    const std::size_t before = f->world->object_list.size();
    item("N145")->Click();
    TMenuItem* command = item(c.item);
    ASSERT_TRUE(command->Enabled);
    seam::ChooseMenuItem(command);
    ASSERT_EQ(answers.opened, (std::vector<std::string>{c.dialog}));
    World& w = *f->world;
    ASSERT_EQ(w.object_list.size(), before + c.copies);
    EXPECT_EQ(w.selected_list.size(), c.copies);
    const Base_Transfer* copy = w.object_list.back();
    EXPECT_EQ(copy->type_code, TYPE_DOT);
    EXPECT_TRUE(copy->selected);
    const XY want = c.last(a, b, pc);
    EXPECT_NEAR(copy->values[0], want.x, 1e-6);
    EXPECT_NEAR(copy->values[1], want.y, 1e-6);
    EXPECT_TRUE(w.document_modified);
    ASSERT_TRUE(f->SpeedButton4->Enabled);  // one undoable change
    seam::MouseClick(f->SpeedButton4, 5, 5);
    EXPECT_EQ(f->world->object_list.size(), before);
    EXPECT_FALSE(f->SpeedButton4->Enabled);
    f->world->ports.dialogs = f->dialog_forms.get();
  }
}

TEST_F(MainWindowDialogsTest, CancelledOrRefusedTransformsChangeNoPage) {
  three_points();
  TransformAnswers answers;
  answers.accept = false;
  f->world->ports.dialogs = &answers;
  const std::size_t before = f->world->object_list.size();
  for (const char* name : {"N148", "N150", "N149"}) {
    select({0, 1});
    seam::ChooseMenuItem(item(name));
  }
  EXPECT_EQ(answers.opened, (std::vector<std::string>{"translate", "rotate", "scale"}));
  EXPECT_EQ(f->world->object_list.size(), before);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  // The rotate dialog took A as the centre before it was cancelled.
  EXPECT_EQ(f->world->transform_marks.centre_mark, point(0)->name);

  // One point and no centre: the menu offers neither rotate nor scale (the
  // commands' own message for it is the transform commands' test's).
  f->world->transform_marks.centre_mark = AnsiString();
  answers.opened.clear();
  seam::MessageBoxResponder boxes;
  for (const char* name : {"N150", "N149"}) {
    select({1});
    item("N145")->Click();  // the 变换 menu opened
    EXPECT_FALSE(item(name)->Enabled) << name;
    seam::ChooseMenuItem(item(name));
  }
  EXPECT_TRUE(answers.opened.empty());
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(f->world->object_list.size(), before);
  f->world->ports.dialogs = f->dialog_forms.get();
}

TEST_F(MainWindowDialogsTest, TheTransformMenuOffersTheTransformsThatFitTheSelection) {
  three_points();
  item("N145")->Click();
  TMenuItem *translate = item("N148"), *rotate = item("N150"), *scale = item("N149");
  EXPECT_FALSE(translate->Enabled || rotate->Enabled || scale->Enabled);
  select({0, 1});
  item("N145")->Click();
  EXPECT_TRUE(translate->Enabled && rotate->Enabled && scale->Enabled);
  select({0});
  item("N145")->Click();
  EXPECT_TRUE(translate->Enabled);
  EXPECT_FALSE(rotate->Enabled || scale->Enabled);  // no centre to turn about
}

TEST_F(MainWindowDialogsTest, RotateThroughTheWindowsOwnDialog) {
  three_points();
  select({0, 1});
  int shows = 0;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto* r = dynamic_cast<TForm2*>(&form);
      ASSERT_NE(r, nullptr);
      ++shows;
      r->Edit1->Text = "90";  // degrees
      r->BitBtn1->Click();
    });
    seam::ChooseMenuItem(item("N150"));
  }
  EXPECT_EQ(shows, 1);
  const XY a = at(0), b = at(1);
  const Base_Transfer* copy = f->world->object_list.back();
  ASSERT_EQ(f->world->object_list.size(), 9u);
  // A quarter turn, to the digits of π the angle text holds.
  EXPECT_NEAR(copy->values[0], a.x - (b.y - a.y), 1e-6);
  EXPECT_NEAR(copy->values[1], a.y + (b.x - a.x), 1e-6);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
}

// 旋转 and 缩放 typed from the keyboard: every opening takes the keys in its
// field, also after 确定 had been clicked the time before.
TEST_F(MainWindowDialogsTest, TheTransformDialogsTakeTheTypedAmountEveryTimeTheyOpen) {
  struct Case {
    const char* item;
    const char* typed;
    double cos_k, sin_k;  // the copy is A + (cos_k, sin_k) applied to P - A
  };
  const Case cases[] = {
      {"N149", "3", 3, 0},   // 缩放 by 3
      {"N150", "90", 0, 1},  // 旋转 by 90 degrees
  };
  three_points();
  select({0, 1});  // A becomes the centre, B is transformed
  const XY a = at(0);
  for (const Case& c : cases) {
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE(std::string(c.item) + " opening " + std::to_string(opening));
      ASSERT_FALSE(f->world->selected_list.empty());
      const Base_Transfer* source = f->world->selected_list.back();
      const XY p{source->values[0] - a.x, source->values[1] - a.y};
      {
        seam::ModalDriver driver([&](TForm& form) {
          for (const char* k = c.typed; *k; ++k) seam::PressKeyWhereFocused(&form, static_cast<unsigned short>(*k));
          TButton* ok = dynamic_cast<TButton*>(form.FindComponent("BitBtn1"));
          ASSERT_NE(ok, nullptr);
          seam::MouseClick(ok, 5, 5);
        });
        seam::ChooseMenuItem(item(c.item));
        ASSERT_EQ(driver.Count(), 1);
      }
      const Base_Transfer* copy = f->world->object_list.back();
      ASSERT_NE(copy, source);
      // A quarter turn, to the digits of π the angle text holds.
      const double near = 1e-6 * std::hypot(p.x, p.y);
      EXPECT_NEAR(copy->values[0], a.x + c.cos_k * p.x - c.sin_k * p.y, near);
      EXPECT_NEAR(copy->values[1], a.y + c.sin_k * p.x + c.cos_k * p.y, near);
    }
  }
}

TEST_F(MainWindowDialogsTest, ClockSpeedSetsBothTimers) {
  RunPanel& run = *f->run_panel;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TTimeForm&>(form);
      EXPECT_EQ(int(d.ScrollBar1->Position), 25);  // 500 / 20 ms
      EXPECT_EQ(int(d.ScrollBar2->Position), 80);  // 100 - 20 ms
      d.ScrollBar1->Position = 50;
      d.ScrollBar2->Position = 60;
      d.BitBtn1->Click();
    });
    seam::ChooseMenuItem(item("N260"));
  }
  EXPECT_EQ(f->world->clock_interval, 10);
  EXPECT_EQ(f->world->button_interval, 40);
  EXPECT_EQ(run.Timer1->GetInterval(), 10u);
  EXPECT_EQ(run.Timer2->GetInterval(), 40u);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TTimeForm&>(form);
      EXPECT_EQ(int(d.ScrollBar1->Position), 50);  // opens at the intervals set
      d.ScrollBar1->Position = 5;
      d.BitBtn2->Click();
    });
    seam::ChooseMenuItem(item("N260"));
  }
  EXPECT_EQ(f->world->clock_interval, 10);
  EXPECT_EQ(run.Timer1->GetInterval(), 10u);
}

// The bars of 时钟速度控制 moved with the keyboard show their positions in
// their labels; 恢复默认状态 puts each back, and 确定 sets the timers from
// where the bars then are.
TEST_F(MainWindowDialogsTest, ClockSpeedBarsShowTheirPositionsAndGoBackToTheDefaults) {
  std::vector<std::string> labels;
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<TTimeForm&>(form);
    for (int i = 0; i < 3; ++i) seam::PressKey(d.ScrollBar1, VK_RIGHT);
    seam::PressKey(d.ScrollBar2, VK_LEFT);
    labels = {d.Label3->Caption().str(), d.Label6->Caption().str()};
    seam::MouseClick(d.Button4, 5, 5);  // the animation's 恢复默认状态
    labels.push_back(d.Label6->Caption().str());
    seam::MouseClick(d.BitBtn1, 5, 5);  // 确定
  });
  seam::ChooseMenuItem(item("N260"));  // 时钟速度控制
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(labels, (std::vector<std::string>{"28", "79", "80"}));
  EXPECT_EQ(f->world->clock_interval, 500 / 28);
  EXPECT_EQ(f->world->button_interval, 20);
  seam::ModalDriver again([&](TForm& form) {
    auto& d = dynamic_cast<TTimeForm&>(form);
    labels = {d.Label3->Caption().str()};
    seam::MouseClick(d.Button3, 5, 5);  // the clock's 恢复默认状态
    labels.push_back(d.Label3->Caption().str());
    seam::MouseClick(d.BitBtn1, 5, 5);
  });
  seam::ChooseMenuItem(item("N260"));
  EXPECT_EQ(labels, (std::vector<std::string>{"29", "25"}));  // 500 / 17 ms
  EXPECT_EQ(f->world->clock_interval, 20);
}

TEST_F(MainWindowDialogsTest, ThePropertyDialogsFollowEveryWorldShown) {
  auto installed = [&] {
    EXPECT_EQ(f->world->ports.dialogs, f->dialog_forms.get());
    EXPECT_EQ(f->world->ports.property_dialogs, static_cast<PropertyDialogs*>(f->property_forms.get()));
  };
  installed();
  three_points();
  open_and_choose(menu_item(f->MainMenu1->Items, "N95"));  // axes: an undoable change
  seam::MouseClick(f->SpeedButton4, 5, 5);                 // undo hands in a fresh world
  installed();
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));  // New
  installed();

  // The properties command edits a graph of the world shown now, that of
  // the page saved and opened again.
  testing_graphs::draw_graph(f, "x*x/4-3");
  Base_Transfer* graph = testing_graphs::graphs(f).at(0);
  reopen(graph);
  installed();
  select_by_presses(f, {graph});
  int shows = 0;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto* e = dynamic_cast<Tformularymain*>(&form);
      ASSERT_NE(e, nullptr);
      ++shows;
      EXPECT_EQ(e->input_text(), AnsiString("x*x/4-3"));
      e->set_input("x/2");
      e->BitBtn8->Click();
    });
    seam::ChooseMenuItem(item("N54"));
  }
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(graph->text, AnsiString("x/2"));
  EXPECT_TRUE(f->SpeedButton4->Enabled);
}

TEST_F(MainWindowDialogsTest, ACalculationIsAVariableOverTheVariablesItNames) {
  three_points();
  select({0, 1});
  seam::ChooseMenuItem(item("N25"));  // 距离
  auto* distance = dynamic_cast<Var*>(f->world->object_list[8]);
  ASSERT_NE(distance, nullptr);
  ASSERT_EQ(distance->type, VAR_DISTANCE);
  reopen(distance);
  World& w = *f->world;
  const struct {
    AnsiString text;
    bool ok;       // OK, else Cancel
    bool named;    // its parent is the distance
    double value;  // once computed
  } cases[] = {
      {distance->name + "*2", true, true, 2 * distance->values[0]},
      {"2+3", true, false, 5},
      {"7", false, false, 0},
      {"", true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.str());
    seam::MessageBoxResponder boxes;  // an empty text may be refused
    const std::size_t before = w.object_list.size();
    const bool undoable = f->SpeedButton4->Enabled;
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto& e = dynamic_cast<Tformularymain&>(form);
        EXPECT_EQ(e.mode, Tformularymain::Mode::CALCULATION);
        e.set_input(c.text);
        if (c.ok) e.BitBtn8->Click();
        else e.BitBtn4->Click();
      });
      seam::ChooseMenuItem(item("N82"));
    }
    const bool made = c.ok && !c.text.IsEmpty();
    ASSERT_EQ(w.object_list.size(), before + (made ? 2 : 0));
    EXPECT_EQ(f->SpeedButton4->Enabled, made || undoable);
    if (!made) continue;
    auto* v = dynamic_cast<Var*>(w.object_list[before]);
    auto* label = dynamic_cast<Labels*>(w.object_list[before + 1]);
    ASSERT_NE(v, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(v->type, VAR_CALCULATED);
    EXPECT_EQ(v->expression, c.text);
    EXPECT_EQ(v->parents, c.named ? BASE_Transfer_LIST{distance} : BASE_Transfer_LIST{});
    ASSERT_EQ(v->values.size(), 1u);
    EXPECT_NEAR(v->values[0], c.value, 1e-9);
    EXPECT_EQ(label->type, LABEL_CALCULATION);
    EXPECT_EQ(label->parents, BASE_Transfer_LIST{v});
  }
}

TEST_F(MainWindowDialogsTest, TheFormulaToolPlacesAFormulaLabelWhereItPresses) {
  ASSERT_NE(f->ToolButtons[kFormulaTool], nullptr);
  f->ToolButtons[kFormulaTool]->Click();
  ASSERT_EQ(f->editing.current_tool, kFormulaTool);
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"1+2", true}, {"3", false}, {"", true}};
  for (const auto& c : cases) {
    World& w = *f->world;
    SCOPED_TRACE(c.text);
    seam::MessageBoxResponder boxes;
    const std::size_t before = w.object_list.size();
    int shows = 0;
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto& e = dynamic_cast<Tformularymain&>(form);
        ++shows;
        EXPECT_EQ(e.mode, Tformularymain::Mode::LABEL);
        e.set_input(c.text);
        if (c.ok) e.BitBtn8->Click();
        else e.BitBtn4->Click();
      });
      click(120, 80);
    }
    EXPECT_EQ(shows, 1);
    const bool made = c.ok && *c.text;
    ASSERT_EQ(w.object_list.size(), before + (made ? 1 : 0));
    EXPECT_EQ(f->SpeedButton4->Enabled, made);
    if (!made) continue;
    auto* label = dynamic_cast<Labels*>(w.object_list.back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type, LABEL_FORMULA);
    ASSERT_GE(label->values.size(), 2u);
    EXPECT_EQ(label->values[0], 120);
    EXPECT_EQ(label->values[1], 80);
    EXPECT_FALSE(label->selected);
    // 撤消: the next case starts from the page the window showed.
    seam::MouseClick(f->SpeedButton4, 5, 5);
    ASSERT_EQ(f->world->object_list.size(), before);
    ASSERT_FALSE(f->SpeedButton4->Enabled);
  }
}

TEST_F(MainWindowDialogsTest, NewReleasesTheFormulaShift) {
  Tformularymain& editor = f->dialog_forms->formula();
  editor.SpeedButton45->Click();
  ASSERT_EQ(editor.shift_on, 1);
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(editor.shift_on, 0);
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));  // released stays released
  EXPECT_EQ(editor.shift_on, 0);
  TransformAnswers answers;
  f->world->ports.dialogs = &answers;
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(answers.shift_releases, 1);
  f->world->ports.dialogs = f->dialog_forms.get();
}

// 描点 with one point, typed from the keyboard: Enter steps from x to y,
// and every opening takes the keys in x, also after 确定 had been clicked.
TEST_F(MainWindowDialogsTest, PlotPointsTakesTheTypedPointEveryTimeItOpens) {
  for (const XY typed : {XY{1, 2}, XY{3, 4}}) {
    SCOPED_TRACE(typed.x);
    const size_t before = f->world->object_list.size();
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto* m = dynamic_cast<TMdForm*>(&form);
        ASSERT_NE(m, nullptr);
        seam::PressKeyWhereFocused(m, static_cast<unsigned short>('0' + typed.x));
        seam::PressKeyWhereFocused(m, VK_RETURN);
        seam::PressKeyWhereFocused(m, static_cast<unsigned short>('0' + typed.y));
        seam::MouseClick(m->Button1, 5, 5);
      });
      seam::ChooseMenuItem(item("N127"));
    }
    ASSERT_EQ(f->world->object_list.size(), before + 1);
    EXPECT_DOUBLE_EQ(f->world->object_list.back()->values[0], typed.x);
    EXPECT_DOUBLE_EQ(f->world->object_list.back()->values[1], typed.y);
  }
}

// 描点 with many points: a click into the list takes its hint lines away in
// either mode, so the coordinates typed after it are the whole list.
TEST_F(MainWindowDialogsTest, PlotPointsTakesTheCoordinatesTypedIntoTheList) {
  struct Case {
    bool polar;
    std::vector<const char*> lines;
    std::vector<XY> made;
  };
  const Case cases[] = {
      {false, {"1", "2", "3", "4"}, {{1, 2}, {3, 4}}}, {true, {"2", "90", "3", "0"}, {{0, 2}, {3, 0}}},  // degrees
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.polar ? "polar" : "rectangular");
    seam::MessageBoxResponder boxes;
    const size_t before = f->world->object_list.size();
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto* m = dynamic_cast<TMdForm*>(&form);
        ASSERT_NE(m, nullptr);
        seam::MouseClick(c.polar ? m->RadioButton4 : m->RadioButton3, 5, 5);
        seam::MouseClick(m->RadioButton2, 5, 5);  // 多点
        seam::MouseClick(m->Memo1, 10, 10);
        for (const char* line : c.lines) {
          seam::TypeText(m->Memo1, line);
          seam::PressKey(m->Memo1, VK_RETURN);
        }
        m->Button1->Click();
      });
      seam::ChooseMenuItem(item("N127"));
    }
    EXPECT_EQ(boxes.Count(), 0) << "a hint line was taken for a coordinate";
    ASSERT_EQ(f->world->object_list.size(), before + c.made.size());
    for (size_t i = 0; i < c.made.size(); ++i) {
      const Base_Transfer* p = f->world->object_list[before + i];
      EXPECT_NEAR(p->values[0], c.made[i].x, 1e-6) << i;
      EXPECT_NEAR(p->values[1], c.made[i].y, 1e-6) << i;
    }
  }
}

// 视图 > 隐藏管理器 opens at the screen's top right, 10 pixels in, every
// time, not centred on the main window.
TEST_F(MainWindowFixture, TheHiddenObjectManagerOpensAtTheScreensTopRight) {
  for (int opening = 0; opening < 2; ++opening) {
    int left = -1, top = -1, width = 0;
    {
      seam::ModalDriver driver([&](TForm& form) {
        left = form.Left;
        top = form.Top;
        width = form.Width;
        form.Close();
      });
      open_and_choose(menu_item(f->MainMenu1->Items, "N167"));
      ASSERT_EQ(driver.Count(), 1);
    }
    EXPECT_EQ(top, 0) << opening;
    EXPECT_EQ(left, Screen->Width - width - 10) << opening;
  }
}

// 作图 > 迭代 opens its table at the screen's top right, every time, where it
// leaves the figure free for the images to be clicked, not over the middle.
TEST_F(MainWindowFixture, TheIterationTableOpensAtTheScreensTopRight) {
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  Base_Transfer* point = f->world->object_list.back();
  TForm4& table = f->dialog_forms->iteration();
  for (int opening = 0; opening < 2; ++opening) {
    select_by_presses(f, {point});
    open_and_choose(menu_item(f->MainMenu1->Items, "N19"));
    seam::ProcessEvents();
    ASSERT_TRUE(table.Visible) << opening;
    EXPECT_EQ(table.Top, 0) << opening;
    EXPECT_EQ(table.Left, Screen->Width - table.Width) << opening;
    table.BitBtn4->Click();  // 关闭
    EXPECT_FALSE(table.Visible) << opening;
  }
}

// The point chooser of 作图 > 迭代 comes up on its first point, so 添加 at once
// writes that point into the first cell of the mapping.
TEST_F(MainWindowFixture, TheIterationChoosersFirstPointIsAddedAtOnce) {
  f->ToolButtons[TOOL_POINT]->Click();
  seam::MousePress(f->Image1, 100, 100);
  seam::MouseRelease(f->Image1, 100, 100);
  Base_Transfer* point = f->world->object_list.back();
  select_by_presses(f, {point});
  open_and_choose(menu_item(f->MainMenu1->Items, "N19"));
  TForm4& table = f->dialog_forms->iteration();
  ASSERT_TRUE(table.Visible);
  EXPECT_EQ(table.ComboBox1->Text, point->name);
  table.BitBtn5->Click();  // 添加
  EXPECT_EQ(table.StringGrid1->Cells(1, 1), point->name);
  table.BitBtn4->Click();  // 关闭
}

}  // namespace
}  // namespace geomsim
