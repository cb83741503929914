// The main window's commands that hand the page to the laboratory's dialogs
// (描点, 跟踪点, 作图过程, 项目页设置, the two managers, 关于), the labels
// the properties command edits through them, and the selection manager
// following the selection and the world shown.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/dialogs/managers/selection_manager.h"
#include "geomsim/dialogs/points/trace_point.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/labels.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

// Records each request with the world it was given.
struct DialogRecorder : DialogsPort {
  std::vector<std::string> calls;
  const World* seen = nullptr;
  int canvas_height = -1;
  int refreshes = 0;
  // What the page set-up does to the pages before it answers.
  std::function<bool(World&)> pages;
  std::size_t pages_seen_selection = 99;
  void note(const char* what, const World& w) {
    calls.push_back(what);
    seen = &w;
  }
  bool measurement_label(World& w) override {
    note("measurement_label", w);
    return false;
  }
  bool trace_point(World& w, int height) override {
    note("trace_point", w);
    canvas_height = height;
    return false;
  }
  bool edit_trace_point(World& w) override {
    note("edit_trace_point", w);
    return false;
  }
  bool plot_points(World& w) override {
    note("plot_points", w);
    return false;
  }
  void about_box() override { calls.push_back("about_box"); }
  void hidden_objects(World& w) override { note("hidden_objects", w); }
  void construction_steps(World& w) override { note("construction_steps", w); }
  bool page_setup(World& w) override {
    note("page_setup", w);
    pages_seen_selection = w.selected_list.size();
    return pages ? pages(w) : false;
  }
  void open_selection_manager(World& w) override { note("open_selection_manager", w); }
  void refresh_selection_manager() override { ++refreshes; }
};

class MainWindowDialogWiringTest : public MainWindowFixture {
protected:
  TMenuItem* item(TMenuItem* root, const char* name) {
    TMenuItem* it = menu_item(root, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  // Points A (100,100) and B (200,100), the saved state of the page.
  void two_points() {
    f->ToolButtons[TOOL_POINT]->Click();
    click(100, 100);
    click(200, 100);
    f->ToolButtons[TOOL_SELECT]->Click();
    click(150, 250);  // empty canvas: nothing selected
    save_and_reopen();
  }
  Base_Transfer* point(int i) { return f->world->object_list[5 + std::size_t(i)]; }
  // Selects the point as the user does: the select tool, a press on empty
  // canvas, a press on the point.
  void select_only(Base_Transfer* o) { select_points({o}); }
  void select_points(const std::vector<Base_Transfer*>& points) {
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    seam::MouseClick(f->Image1, 3, 3);
    const World& w = *f->world;
    bool first = true;
    for (Base_Transfer* o : points) {
      ASSERT_EQ(o->type_code, TYPE_DOT);
      const int x = int(std::lround(w.origin_x + o->values[0] * w.scale_x));
      const int y = int(std::lround(w.origin_y - o->values[1] * w.scale_y));
      seam::MouseClick(f->Image1, x, y, mbLeft, first ? TShiftState(0) : TShiftState(ssShift));
      first = false;
    }
    ASSERT_EQ(f->world->selected_list, points);
  }
};

TEST_F(MainWindowDialogWiringTest, MenuAndContextItemsOpenTheirDialogsOnTheWorldShown) {
  two_points();
  struct Case {
    bool popup;
    const char* item;
    const char* call;
  };
  const Case cases[] = {
      {false, "N127", "plot_points"},
      {false, "N121", "construction_steps"},
      {false, "N166", "open_selection_manager"},
      {false, "N167", "hidden_objects"},
      {false, "A2", "about_box"},
      {false, "N176", "trace_point"},
      {true, "N183", "plot_points"},
      {true, "N203", "construction_steps"},
      {true, "N185", "trace_point"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    DialogRecorder rec;
    f->world->ports.dialogs = &rec;
    select_only(point(0));
    TMenuItem* root = c.popup ? f->PopupMenu1->Items : f->MainMenu1->Items;
    // Opening the menus decides what is offered, as the user sees it.
    if (c.popup) f->PopupMenu1->OnPopup(nullptr);
    else item(root, "N16")->Click();
    TMenuItem* it = item(root, c.item);
    ASSERT_NE(it, nullptr);
    EXPECT_TRUE(it->Enabled);
    if (c.popup) { EXPECT_TRUE(it->Visible); }
    it->Click();
    ASSERT_EQ(rec.calls, std::vector<std::string>{c.call});
    if (std::string(c.call) != "about_box") { EXPECT_EQ(rec.seen, f->world.get()); }
    if (std::string(c.call) == "trace_point") { EXPECT_EQ(rec.canvas_height, f->Image1->Height); }
  }
}

TEST_F(MainWindowDialogWiringTest, TracePointIsOfferedForOnePointOnly) {
  two_points();
  DialogRecorder rec;
  f->world->ports.dialogs = &rec;
  const std::vector<std::vector<int>> selections = {{}, {0, 1}};
  for (const auto& sel : selections) {
    SCOPED_TRACE(sel.size());
    std::vector<Base_Transfer*> chosen;
    for (int i : sel) chosen.push_back(point(i));
    select_points(chosen);
    item(f->MainMenu1->Items, "N16")->Click();
    EXPECT_FALSE(f->N176->Enabled);
    f->PopupMenu1->OnPopup(nullptr);
    EXPECT_FALSE(item(f->PopupMenu1->Items, "N185")->Visible);
    // Even called directly, the command does not open the dialog.
    open_and_choose(menu_item(f->MainMenu1->Items, "N176"));
    EXPECT_TRUE(rec.calls.empty());
  }
  // 描点 and 作图过程 stay offered without a selection.
  for (const char* name : {"N183", "N203"}) EXPECT_TRUE(item(f->PopupMenu1->Items, name)->Visible) << name;
}

TEST_F(MainWindowDialogWiringTest, PageSetUpSeesTheLivePageAndShowsTheCurrentPageItLeaves) {
  two_points();
  DialogRecorder rec;
  f->world->ports.dialogs = &rec;
  select_only(point(0));
  // Cancelled: the pages are as they were and nothing is undoable.
  item(f->MainMenu1->Items, "N164")->Click();
  ASSERT_EQ(rec.calls, std::vector<std::string>{"page_setup"});
  EXPECT_EQ(rec.pages_seen_selection, 0u);
  EXPECT_FALSE(f->Undo1->Enabled);

  // The dialog copies the written-back page as a second page and makes a
  // blank first page current by moving it in front.
  std::size_t written_lines = 0;
  rec.pages = [&](World& w) {
    PageList& pl = w.page_list;
    written_lines = std::size_t(pl.pages[0]->Count());
    auto copy = std::make_unique<TStringList>();
    copy->Assign(*pl.pages[0]);
    copy->SetStrings(0, "第2页");
    World blank;
    blank.ports = w.ports;
    reset_to_blank_page(blank, 800, 600);
    auto empty = std::make_unique<TStringList>();
    empty->Assign(*blank.page_list.pages.front());
    empty->SetStrings(0, "空白");
    pl.pages[0] = std::move(empty);
    pl.pages.push_back(std::move(copy));
    pl.current_page = 1;
    return true;
  };
  item(f->MainMenu1->Items, "N164")->Click();
  World& w = *f->world;
  ASSERT_EQ(w.page_list.count(), 2);
  EXPECT_GT(written_lines, 0u);
  // The live page is the blank block now: only the five built-in variables.
  EXPECT_EQ(w.object_list.size(), 5u);
  EXPECT_EQ(w.page_list.current_page_name, AnsiString("空白"));
  ASSERT_EQ(f->page_tabs.size(), 2u);
  EXPECT_TRUE(f->page_tabs[0]->Down);
  EXPECT_EQ(f->page_tabs[1]->Caption, AnsiString("第2页"));
  EXPECT_TRUE(f->Undo1->Enabled);
  // The second page holds the two points written back before the dialog.
  f->TabControl1Change(2);
  EXPECT_EQ(f->world->object_list.size(), 7u);
}

TEST_F(MainWindowDialogWiringTest, SelectionManagerFollowsCanvasSelectionAndTheWorldAfterUndo) {
  two_points();
  DialogRecorder rec;
  f->world->ports.dialogs = &rec;
  // A press on a point selects it and the manager hears of it.
  click(100, 100);
  ASSERT_EQ(f->world->selected_list.size(), 1u);
  EXPECT_GE(rec.refreshes, 1);
  const int after_press = rec.refreshes;
  // A change of the page refreshes it as well.
  f->page_changed();
  EXPECT_GT(rec.refreshes, after_press);

  // With the real manager open, undo puts another world in place: the
  // manager lists that world's selection, not the freed one's.
  f->install_dialogs();
  item(f->MainMenu1->Items, "N166")->Click();
  TForm17& manager = f->dialog_forms->selection_manager();
  ASSERT_FALSE(manager.manager_closed);
  seam::MouseClick(f->SpeedButton4, 5, 5);  // undo the page_changed above
  World& w = *f->world;
  select_only(w.object_list[6]);
  f->world->ports.main_window->refresh_selection_manager();
  EXPECT_EQ(manager.StringGrid1->RowCount, 2);
  EXPECT_EQ(manager.StringGrid1->Cells(0, 1), w.object_list[6]->name);
  // New (nothing to save once saved) closes it.
  save_unchanged();
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_TRUE(manager.manager_closed);
  EXPECT_FALSE(manager.Visible);
}

// 停止 puts the document of before 运行 back: the open manager no longer
// lists what was built during the run.
TEST_F(MainWindowDialogWiringTest, SelectionManagerForgetsWhatStopThrewAway) {
  two_points();
  f->install_dialogs();
  open_and_choose(item(f->MainMenu1->Items, "N166"));
  TForm17& manager = f->dialog_forms->selection_manager();
  ASSERT_FALSE(manager.manager_closed);
  seam::MouseClick(f->run_panel->SpeedButton21, 5, 5);  // 运行
  ASSERT_NE(f->world->run_mode, 0);
  seam::MouseClick(f->ToolButtons[TOOL_POINT], 5, 5);
  click(300, 300);
  const AnsiString made = f->world->object_list.back()->name;
  auto listed = [&](const AnsiString& name) {
    for (int r = 0; r < manager.StringGrid1->RowCount; ++r)
      if (manager.StringGrid1->Cells(0, r) == name) return true;
    return false;
  };
  ASSERT_TRUE(listed(made));
  seam::MouseClick(f->run_panel->SpeedButton20, 5, 5);  // 停止
  ASSERT_EQ(f->world->run_mode, 0);
  EXPECT_FALSE(listed(made));
}

// 属性 on labels, each made as the user makes it: measurement and
// calculation labels open the number-format dialog, a point trace's label
// the trace settings, a text label its own editor and the label of a line
// trace nothing.
// The dialogs take their own undo step; the command takes none.
TEST_F(MainWindowDialogWiringTest, PropertiesOfALabelOpenTheDialogOfItsKind) {
  two_points();  // A (100, 100), B (200, 100)
  World& w = *f->world;
  Base_Transfer* a = point(0);
  Base_Transfer* b = point(1);
  struct Made {
    const char* what;
    Base_Transfer* label;
    const char* call;  // nullptr: no dialog
  };
  std::vector<Made> made;
  auto last_label = [&](const char* what) {
    Base_Transfer* l = w.object_list.back();
    EXPECT_EQ(l->type_code, TYPE_LABELS) << what;
    return l;
  };
  // 度量 > 距离 of A and B.
  select_points({a, b});
  open_and_choose(item(f->MainMenu1->Items, "N25"));
  made.push_back({"distance", last_label("distance"), "measurement_label"});
  EXPECT_EQ(static_cast<Labels*>(made.back().label)->type, LABEL_MEASUREMENT);
  // 度量 > 计算… "2+3" typed into the editor, 确定.
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.set_input("2+3");
      e.BitBtn8->Click();
    });
    open_and_choose(item(f->MainMenu1->Items, "N82"));
    ASSERT_EQ(driver.Count(), 1);
  }
  made.push_back({"calculation", last_label("calculation"), "measurement_label"});
  EXPECT_EQ(static_cast<Labels*>(made.back().label)->type, LABEL_CALCULATION);
  // 作图 > 跟踪点 of A, its dialog confirmed as it opens.
  select_points({a});
  {
    seam::ModalDriver driver([](TForm& form) { seam::MouseClick(dynamic_cast<TForm18&>(form).BitBtn1, 5, 5); });
    open_and_choose(item(f->MainMenu1->Items, "N176"));
    ASSERT_EQ(driver.Count(), 1);
  }
  made.push_back({"point trace", last_label("point trace"), "edit_trace_point"});
  // 跟踪线 of a segment from C, a point on AB, to a new point D.
  seam::MouseClick(f->ToolButtons[TOOL_SEGMENT], 5, 5);
  click(100, 100);
  click(200, 100);
  seam::MouseClick(f->ToolButtons[TOOL_POINT], 5, 5);
  click(150, 100);
  Base_Transfer* c = w.object_list.back();
  ASSERT_EQ(c->type_code, TYPE_DOT);
  seam::MouseClick(f->ToolButtons[TOOL_SEGMENT], 5, 5);
  click(150, 100);
  click(150, 200);
  Base_Transfer* cd = w.object_list.back();
  ASSERT_EQ(cd->type_code, TYPE_SEGMENT);
  ASSERT_EQ(cd->parents.front(), c);
  ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {cd}));
  open_and_choose(item(f->MainMenu1->Items, "N177"));
  made.push_back({"line trace", last_label("line trace"), nullptr});
  // A text label placed with the text tool.
  seam::MouseClick(f->ToolButtons[kTextTool], 5, 5);
  {
    seam::ModalDriver driver([](TForm& form) {
      auto& t = dynamic_cast<TTextForm&>(form);
      seam::TypeText(t.Memo1, "说明");
      seam::MouseClick(t.Button1, 5, 5);
    });
    click(400, 300);
    ASSERT_EQ(driver.Count(), 1);
  }
  made.push_back({"text", last_label("text"), nullptr});

  DialogsPort* dialogs = w.ports.dialogs;
  for (const Made& m : made) {
    SCOPED_TRACE(m.what);
    ASSERT_NO_FATAL_FAILURE(select_by_presses(f, {m.label}));
    DialogRecorder rec;
    w.ports.dialogs = &rec;
    const bool undoable = f->SpeedButton4->Enabled;
    const std::size_t objects = w.object_list.size();
    {
      // A text label's own editor is the one window that opens; cancelled.
      bool text_editor = false;
      seam::ModalDriver other([&](TForm& form) {
        text_editor = dynamic_cast<TTextForm*>(&form) != nullptr;
        form.ModalResult = mrCancel;
      });
      open_and_choose(item(f->MainMenu1->Items, "N54"));
      EXPECT_EQ(other.Count(), m.label == made.back().label ? 1 : 0);
      EXPECT_EQ(text_editor, m.label == made.back().label);
    }
    w.ports.dialogs = dialogs;
    if (m.call) {
      ASSERT_EQ(rec.calls, std::vector<std::string>{m.call});
      EXPECT_EQ(rec.seen, f->world.get());
    } else {
      EXPECT_TRUE(rec.calls.empty());
    }
    // The dialogs work on the first selected object: the label, alone.
    EXPECT_EQ(w.selected_list, std::vector<Base_Transfer*>{m.label});
    EXPECT_EQ(f->SpeedButton4->Enabled, undoable);
    EXPECT_EQ(w.object_list.size(), objects);
  }
}

// Answers the background and variables dialogs as a user would.
struct PageAnswers : DialogsPort {
  BackgroundRequest asked;
  bool background_ok = false;
  bool variables_changed = false;
  int variables_calls = 0;
  void background(BackgroundRequest& q) override {
    asked = q;
    q.accepted = background_ok;
    q.background = 0x000000;
    q.axes = 0xFFFFFF;
  }
  bool variables(World&) override {
    ++variables_calls;
    return variables_changed;
  }
};

TEST_F(MainWindowDialogWiringTest, BackgroundAndVariablesEditorsAreOneUndoStepWhenTheyChangeThePage) {
  World& w = *f->world;
  PageAnswers answers;
  w.ports.dialogs = &answers;
  // The page the window starts with: white, black axes, nothing to undo.
  ASSERT_EQ(int(w.background_colour), 0xFFFFFF);
  ASSERT_EQ(int(w.axes_colour), 0x000000);
  ASSERT_FALSE(f->Undo1->Enabled);
  TMenuItem* background = item(f->MainMenu1->Items, "N270");
  TMenuItem* variables = item(f->MainMenu1->Items, "N89");
  ASSERT_TRUE(background && variables);
  EXPECT_EQ(variables->Caption, "变量编辑器");

  // Cancelled: the page's colours were offered and stay; nothing to undo.
  background->Click();
  EXPECT_EQ(answers.asked.background, 0xFFFFFF);
  EXPECT_EQ(answers.asked.axes, 0x000000);
  EXPECT_EQ(int(w.background_colour), 0xFFFFFF);
  EXPECT_FALSE(f->Undo1->Enabled);
  variables->Click();
  EXPECT_EQ(answers.variables_calls, 1);
  EXPECT_FALSE(f->Undo1->Enabled) << "an unchanged page takes no undo step";

  // Accepted: the page takes the colours, and undo brings the old ones back.
  answers.background_ok = true;
  background->Click();
  EXPECT_EQ(int(f->world->background_colour), 0x000000);
  EXPECT_EQ(int(f->world->axes_colour), 0xFFFFFF);
  ASSERT_TRUE(f->Undo1->Enabled);
  seam::MouseClick(f->SpeedButton4, 5, 5);
  EXPECT_EQ(int(f->world->background_colour), 0xFFFFFF);
  f->world->ports.dialogs = &answers;  // undo shows another world
  answers.variables_changed = true;
  variables->Click();
  EXPECT_TRUE(f->Undo1->Enabled);
}

// 背景设置 as a teacher uses it: the scheme 黑背景白坐标 chosen from its list
// with the keys, then the axes' swatch pressed and a colour picked; 确定
// paints the canvas in the new background and is one undo step, 撤消 the
// old colours back.
TEST_F(MainWindowDialogWiringTest, TheBackgroundDialogsSchemeAndSwatchColourThePage) {
  World& w = *f->world;
  ASSERT_EQ(int(w.background_colour), 0xFFFFFF);
  ASSERT_FALSE(f->Undo1->Enabled);
  seam::DialogResponder colours;
  colours.Color(TColor(0x00FF00));
  std::vector<int> swatches;
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<TForm24&>(form);
    EXPECT_EQ(int(d.background->Colour()), 0xFFFFFF);
    d.ComboBox1->SetFocus();
    seam::PressKey(d.ComboBox1, VK_DOWN);
    seam::PressKey(d.ComboBox1, VK_DOWN);
    swatches = {int(d.background->Colour()), int(d.axes->Colour())};
    seam::MouseClick(d.axes, 5, 5);
    swatches.push_back(int(d.axes->Colour()));
    seam::MouseClick(d.Button1, 5, 5);  // 确定
  });
  seam::ChooseMenuItem(item(f->MainMenu1->Items, "N270"));  // 背景设置
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(swatches, (std::vector<int>{0x000000, 0xFFFFFF, 0x00FF00}));
  EXPECT_EQ(int(f->world->background_colour), 0x000000);
  EXPECT_EQ(int(f->world->axes_colour), 0x00FF00);
  EXPECT_EQ(int(f->Image1->Picture->Bitmap->Canvas->Pixels[5][5]), 0x000000);
  ASSERT_TRUE(f->Undo1->Enabled);
  seam::ChooseMenuItem(item(f->MainMenu1->Items, "U1"));  // 撤消
  EXPECT_EQ(int(f->world->background_colour), 0xFFFFFF);
  EXPECT_EQ(int(f->world->axes_colour), 0x000000);
}

}  // namespace
}  // namespace geomsim
