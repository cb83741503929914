// The main window's menus: the calculators and lists reached through the
// world's dialogs port, the selection commands (which leave the document
// unmodified), the fills (undoable changes) and the help command.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/editor/cx_form.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/standard_curve.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/shell.h"

namespace geomsim {
namespace {

// Takes the place of the window's dialogs and notes which one was asked for, in order, without
// showing a form. The two reference lists share one method, so its flag decides which name is
// noted.
struct DialogsRecorder : DialogsPort {
  std::vector<std::string> opened;
  void open_matrix_calculator() override { opened.push_back("matrix"); }
  void open_linear_system() override { opened.push_back("system"); }
  void open_counting() override { opened.push_back("counting"); }
  void open_sequences() override { opened.push_back("sequences"); }
  void open_reference_list(bool theorems) override { opened.push_back(theorems ? "theorems" : "constants"); }
};

class MainWindowMenusTest : public MainWindowFixture {
protected:
  TMenuItem* item(const char* name) {
    // EXPECT is used because ASSERT cannot return from a function that gives back a value. An
    // unknown name is recorded as a failure and comes back as null, which callers that click at
    // once do not check.
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  // Three points made with the point tool, then the select tool again.
  void three_points() {
    // On a new page the points land at places 5, 6 and 7 of object_list, behind the five variables
    // the page starts with. Tests that index the list rely on this order.
    f->ToolButtons[TOOL_POINT]->Click();
    click(100, 100);
    click(200, 100);
    click(150, 200);
    f->ToolButtons[TOOL_SELECT]->Click();
    click(300, 300);  // empty canvas: nothing selected
  }
  // Selects what lies at the canvas points as the user does: the select
  // tool, a press on empty canvas, then presses with Shift after the first.
  void select_at(std::vector<TPoint> at) {
    // The order of the points given is the order of selected_list, which commands use as the order
    // of parents. The press at (3, 3) drops the old selection, so nothing may be drawn there.
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    click(3, 3);
    for (std::size_t i = 0; i < at.size(); ++i)
      seam::MouseClick(f->Image1, at[i].x, at[i].y, mbLeft, i ? TShiftState(ssShift) : TShiftState(0));
  }
};

TEST_F(MainWindowMenusTest, TheDialogsPortIsInstalledIntoEveryWorldShown) {
  ASSERT_NE(f->dialog_forms, nullptr);
  // The window owns the dialogs and a world only points to them. A world that replaces another
  // must be given the pointer again, so it is compared after New and after an undo.
  EXPECT_EQ(f->world->ports.dialogs, f->dialog_forms.get());
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));  // New
  EXPECT_EQ(f->world->ports.dialogs, f->dialog_forms.get());
  three_points();
  seam::MouseClick(f->SpeedButton4, 5, 5);  // undo hands in a fresh world
  EXPECT_EQ(f->world->ports.dialogs, f->dialog_forms.get());
}

TEST_F(MainWindowMenusTest, MathToolsOpenTheirDialogs) {
  DialogsRecorder recorder;
  // The port is swapped on the world itself, so the menu handlers run unchanged and only the last
  // step, opening a form, is replaced.
  f->world->ports.dialogs = &recorder;
  const struct {
    const char* item;
    const char* dialog;
  } cases[] = {{"N283", "constants"}, {"N284", "theorems"}, {"N280", "counting"},
               {"N281", "sequences"}, {"N282", "matrix"},   {"N279", "system"}};
  for (const auto& c : cases) {
    TMenuItem* it = item(c.item);
    ASSERT_NE(it, nullptr);
    it->Click();
    // Guards back() on the next line, which has no meaning on an empty vector.
    ASSERT_FALSE(recorder.opened.empty()) << c.item;
    EXPECT_EQ(recorder.opened.back(), c.dialog) << c.item;
  }
  // With the check of the last name after each click, the equal count shows that no click opened a
  // second dialog.
  EXPECT_EQ(recorder.opened.size(), std::size(cases));
  EXPECT_TRUE(item("N278")->Visible);
  EXPECT_FALSE(f->world->document_modified);
}

TEST_F(MainWindowMenusTest, TheViewMenuTicksTheBarsAndTheToolBoxShown) {
  TMenuItem *tool_bar = item("T3"), *tool_box = item("N290"), *status_bar = item("S2");
  // The ticks are read after the menu's opening handler has run, and all three parts are shown in
  // a new window.
  item("V1")->Click();  // the menu opens
  EXPECT_TRUE(tool_bar->Checked);
  EXPECT_TRUE(tool_box->Checked);
  EXPECT_TRUE(status_bar->Checked);
  open_and_choose(tool_box);  // 器件箱: the tool box goes, its tick too
  EXPECT_FALSE(f->Panel3->Visible);
  EXPECT_FALSE(tool_box->Checked);
  open_and_choose(tool_box);
  EXPECT_TRUE(f->Panel3->Visible);
  EXPECT_TRUE(tool_box->Checked);
}

TEST_F(MainWindowMenusTest, SelectionCommandsChangeNoDocument) {
  three_points();
  // Reopening leaves a page that is unmodified and has nothing to undo, so the last two
  // expectations can only fail because of the selection commands.
  save_and_reopen();  // the three points are the saved state
  item("E1")->Click();
  EXPECT_FALSE(f->N123->Enabled);  // nothing selected to start from
  item("N126")->Click();
  // Three and not eight: selecting all takes the points but leaves out the page's five variables.
  EXPECT_EQ(f->world->selected_list.size(), 3u);
  // The enabled state is worked out when the menu opens, so the menu is opened again after the
  // selection has changed.
  item("E1")->Click();
  EXPECT_TRUE(f->N123->Enabled && f->N124->Enabled && f->N125->Enabled);
  // The parents replace the selection instead of joining it, so objects without parents leave it
  // empty.
  item("N123")->Click();  // free points have no parents
  EXPECT_TRUE(f->world->selected_list.empty());
  EXPECT_FALSE(f->world->document_modified);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
}

TEST_F(MainWindowMenusTest, AFillIsOneUndoableChange) {
  three_points();
  save_and_reopen();
  // Counted after the reopening, which is also where undo starts: the single undo below must come
  // back to exactly this number.
  const std::size_t before = f->world->object_list.size();
  item("N16")->Click();
  EXPECT_FALSE(f->N83->Enabled);
  item("N126")->Click();
  item("N16")->Click();
  ASSERT_TRUE(f->N83->Enabled);
  // Three free points are enough for the polygon but for none of these commands, so the menu must
  // tell the kinds of selection apart and not merely see that something is selected.
  EXPECT_FALSE(f->N85->Enabled || f->N87->Enabled || f->N179->Enabled);
  f->N83->Click();
  ASSERT_EQ(f->world->object_list.size(), before + 1);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_FILL_AREA);
  EXPECT_TRUE(f->world->document_modified);
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  seam::MouseClick(f->SpeedButton4, 5, 5);
  EXPECT_EQ(f->world->object_list.size(), before);
}

TEST_F(MainWindowMenusTest, LineStyleMenuStylesTheSelectionAndNewLines) {
  f->ToolButtons[TOOL_SEGMENT]->Click();
  click(100, 100);
  click(200, 100);
  f->ToolButtons[TOOL_SELECT]->Click();
  ASSERT_EQ(f->world->object_list.back()->type_code, TYPE_SEGMENT);
  // Drawing the segment was itself undoable. After the reopening the style change is the only
  // step, so one undo returns to the page just read.
  save_and_reopen();
  item("N126")->Click();
  item("N115")->Click();  // 虚线(划)
  // Styles count from 1 in the order of the menu, and this one is the sixth entry. The same choice
  // restyles the selected segment and becomes the style for new lines.
  EXPECT_EQ(f->world->current_line_style, 6);
  EXPECT_EQ(f->SpeedButton26->Caption, AnsiString("虚线(划)"));
  EXPECT_TRUE(f->world->document_modified);
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  seam::MouseClick(f->SpeedButton4, 5, 5);     // the old style comes back with the page
  EXPECT_LE(f->world->current_line_style, 1);  // never set: drawn as 细线
  EXPECT_EQ(f->SpeedButton26->Caption, AnsiString("细线"));
  item("N102")->Click();
  EXPECT_TRUE(f->LineStyleItems[0]->Checked);
  EXPECT_FALSE(f->N96->Enabled);  // no grid without axes
}

TEST_F(MainWindowMenusTest, AxesAndCoordinateKinds) {
  item("N95")->Click();
  EXPECT_EQ(f->world->axes_shown, 1);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  item("N102")->Click();
  EXPECT_TRUE(f->N96->Enabled && f->N97->Enabled && f->N98->Checked);
  // Makes the two scales differ first. With equal scales the comparison after choosing polar would
  // hold even if nothing had been done.
  f->world->scale_y = 80;
  item("N100")->Click();  // polar: one scale again
  EXPECT_EQ(f->world->coord_kind, 2);
  EXPECT_EQ(f->world->scale_y, f->world->scale_x);
  item("N102")->Click();
  EXPECT_TRUE(f->N100->Checked && !f->N98->Checked);
  // One undo takes back the coordinate kind and leaves the axes shown, so the two menu choices are
  // separate steps.
  seam::MouseClick(f->SpeedButton4, 5, 5);
  EXPECT_EQ(f->world->coord_kind, 0);
  EXPECT_EQ(f->world->axes_shown, 1);
}

TEST_F(MainWindowMenusTest, TheProgramBrowserListsAndADeletionIsUndoable) {
  common::allcx& tab = f->world->cx_tab;
  // The first program is left at its defaults and must be listed as the clock's. Kind 1 is listed
  // as the move event of the named object and kind 2 as its click event.
  tab.count = 3;
  tab.items[1].event_kind = 1;
  tab.items[1].obj_name = "点A";
  tab.items[2].event_kind = 2;
  tab.items[2].obj_name = "按钮1";
  save_and_reopen();  // the three programs are the document opened
  std::vector<std::string> names;
  {
    // The driver acts on the form while the menu click below is still waiting for it to close, so
    // names is filled by the time that click returns. Each driver has its own block, so the first
    // is gone before the second is made.
    seam::ModalDriver driver([&](TForm& form) {
      auto* b = dynamic_cast<common::TCxForm*>(&form);
      ASSERT_NE(b, nullptr);
      // Row 0 is passed over because the programs start at row 1: row r shows items[r - 1].
      for (int r = 1; r < b->StringGrid1->RowCount; ++r) names.push_back(b->StringGrid1->Cells(1, r).get().str());
    });
    item("N168")->Click();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"时钟事件", "点A移动事件", "按钮1点击事件"}));
  EXPECT_FALSE(f->SpeedButton4->Enabled);  // looking changes nothing
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& b = dynamic_cast<common::TCxForm&>(form);
      // Row 2 is items[1], the program of 点A. The deletion takes effect at once and stays although
      // the form is closed without OK, yet undo still brings the program back.
      b.select_row(2);
      b.DeleteButtonClick(nullptr);
    });
    item("N168")->Click();  // left without OK
  }
  EXPECT_EQ(f->world->cx_tab.count, 2);
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  seam::MouseClick(f->SpeedButton4, 5, 5);
  EXPECT_EQ(f->world->cx_tab.count, 3);
  EXPECT_EQ(f->world->cx_tab.items[1].obj_name, AnsiString("点A"));
}

TEST_F(MainWindowMenusTest, AMeasuredFilledTriangleIsSavedAndReadWhole) {
  three_points();
  World* w = f->world.get();
  Base_Transfer* corners[3] = {w->object_list[5], w->object_list[6], w->object_list[7]};
  f->ToolButtons[TOOL_SEGMENT]->Click();
  const int xy[3][2] = {{100, 100}, {200, 100}, {150, 200}};
  // Each side runs from corner i to the next, and the remainder closes the triangle: for i = 2 it
  // goes from (150, 200) back to (100, 100). The presses fall on existing points, so only the
  // three segments are added, at places 8 to 10.
  for (int i = 0; i < 3; ++i) {
    click(xy[i][0], xy[i][1]);
    click(xy[(i + 1) % 3][0], xy[(i + 1) % 3][1]);
  }
  f->ToolButtons[TOOL_SELECT]->Click();
  w = f->world.get();
  ASSERT_EQ(w->object_list.size(), 11u);  // five variables, three points, three sides
  // The colour must be set before the fill is made, since the fill takes the current one. The
  // unusual value lets the test recognise it after reading the file.
  w->current_colour = TColor(0xC0FFC0);
  select_at({{100, 100}, {200, 100}, {150, 200}});
  ASSERT_EQ(w->selected_list, BASE_Transfer_LIST(std::begin(corners), std::end(corners)));
  open_and_choose(menu_item(f->MainMenu1->Items, "N83"));
  Base_Transfer* side = f->world->object_list[8];
  ASSERT_EQ(side->type_code, TYPE_SEGMENT);
  // The middle of the side from (100, 100) to (200, 100), away from both end points. The fill
  // borders on this spot too, but the press must take the segment.
  select_at({{150, 100}});
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{side}));
  open_and_choose(item("N22"));  // 度量 > 长度
  // The axes come first because the grid can be chosen only while they are shown.
  item("N95")->Click();
  item("N96")->Click();
  // A graph as a document brings it, and its derivative from the menu.
  auto* graph = new Standard_Curve(*f->world, CURVE_FUNCTION, "x*x/4-3", 101, -6, 6, 1, 2);
  graph->name = "f";
  // The points are computed before the press below, which has to find the curve where it is drawn.
  graph->compute_points();
  f->world->object_list.push_back(graph);
  // At x = 0 the function gives 0 * 0 / 4 - 3 = -3. Canvas y grows downwards, so that point lies
  // three units of scale_y below the origin.
  select_at({{f->world->origin_x, int(f->world->origin_y + 3 * f->world->scale_y)}});  // (0, -3) on the graph
  ASSERT_EQ(f->world->selected_list, (BASE_Transfer_LIST{graph}));
  item("N16")->Click();
  ASSERT_TRUE(f->N90->Enabled && f->N91->Enabled);
  EXPECT_FALSE(f->N83->Enabled);
  f->N90->Click();
  ASSERT_EQ(f->world->selected_list.size(), 1u);
  EXPECT_EQ(f->world->selected_list[0]->type_code, TYPE_STANDARD_CURVE);
  EXPECT_EQ(f->world->selected_list[0]->parents, (BASE_Transfer_LIST{graph}));
  const std::size_t count = f->world->object_list.size();
  // Eleven objects from the triangle, the fill, the length's variable and its label, and the two
  // graphs make 16.
  ASSERT_GE(count, 16u);  // the measurement, the graphs and what shows them

  const AnsiString last_corner = corners[2]->name;  // the objects go with New
  const std::string path = save_unchanged();
  // With this variable set, a copy of the saved page is kept in that directory, and a copy from an
  // earlier run is replaced.
  if (const char* keep = std::getenv("GEOMSIM_TEST_KEEP_DIR"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / "triangle.jvq",
                               std::filesystem::copy_options::overwrite_existing);
  // New clears the page first, so what is checked below can come only from the file. Objects held
  // by pointer before this line must not be used after it.
  open_and_choose(menu_item(f->MainMenu1->Items, "N1"));
  open_file(path);
  ASSERT_EQ(f->world->page_list.current_file_name, AnsiString(path.c_str()));
  const World& back = *f->world;
  ASSERT_EQ(back.object_list.size(), count);
  // The file keeps the order of the objects, so the fill is still at place 11, right behind the
  // three sides.
  const Base_Transfer* fill = back.object_list[11];
  ASSERT_EQ(fill->type_code, TYPE_FILL_AREA);
  EXPECT_EQ(static_cast<const FillArea*>(fill)->type, FILL_POLYGON);
  ASSERT_EQ(fill->parents.size(), 3u);
  EXPECT_EQ(fill->parents[2]->name, last_corner);
  EXPECT_EQ(fill->color, TColor(0xC0FFC0));
  const Base_Transfer* length = nullptr;
  // The search starts behind the fill, because the page's own five variables at the front have the
  // same type code and would be found first.
  for (std::size_t i = 12; i < back.object_list.size() && !length; ++i)
    if (back.object_list[i]->type_code == TYPE_VAR) length = back.object_list[i];
  ASSERT_NE(length, nullptr);
  EXPECT_NEAR(length->values[0], 2.0, 1e-9);  // 100 px at 50 px a unit
  EXPECT_EQ(back.axes_shown, 1);
  EXPECT_TRUE(back.grid_shown);
}

TEST_F(MainWindowMenusTest, DoubleClicks) {
  // Two crossing segments: (100,100)-(200,200) and (100,200)-(200,100).
  f->ToolButtons[TOOL_SEGMENT]->Click();
  // Each pair of presses on empty canvas makes two end points and their segment. With the five
  // variables that gives 5 + 2 * 3 = 11 objects.
  click(100, 100);
  click(200, 200);
  click(100, 200);
  click(200, 100);
  f->ToolButtons[TOOL_SELECT]->Click();
  const std::size_t before = f->world->object_list.size();
  ASSERT_EQ(before, 11u);
  seam::MouseDoubleClick(f->Image1, 150, 150);
  ASSERT_EQ(f->world->object_list.size(), before + 1);
  const Base_Transfer* p = f->world->object_list.back();
  EXPECT_EQ(p->type_code, TYPE_DOT);
  // Object 5 is the end point at (100, 100). The crossing lies 50 pixels to its right, which is 1
  // unit at 50 pixels a unit.
  EXPECT_NEAR(p->values[0], f->world->object_list[5]->values[0] + 1, 1e-6);  // the middle of both
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  // The crossing has its point: a second double click there adds none.
  save_and_reopen();
  seam::MouseDoubleClick(f->Image1, 150, 150);
  EXPECT_EQ(f->world->object_list.size(), before + 1);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  // A point: its name label is switched, an undoable change.
  Base_Transfer* corner = f->world->object_list[5];
  // Read from the page as it was opened again, and compared by its negation, so the test does not
  // depend on whether labels start out shown.
  const bool shown = corner->label_visible;
  seam::MouseDoubleClick(f->Image1, 100, 100);
  EXPECT_EQ(corner->label_visible, !shown);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  EXPECT_EQ(f->world->object_list.size(), before + 1);
}

TEST_F(MainWindowMenusTest, LinksOpenWebAddressesAndAskBeforeAnythingElse) {
  // The list of opened addresses is shared by the tests of the program, so it is emptied before
  // this one counts its own.
  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  // The scheme is in capitals to show that its case does not matter: the address opens without a
  // question.
  f->open_link("HTTPS://example.org/a");
  EXPECT_EQ(boxes.Count(), 0);
  // The answer is set before the call that asks. After No the list still holds one entry, the web
  // address, so the path was not opened.
  boxes.Answer(IDNO);
  f->open_link("/bin/sh");
  EXPECT_EQ(boxes.Count(), 1);
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_NE(seam::ShellOpened()[0].str().find("example.org"), std::string::npos);
}

// Plays an iteration dialog that stays open: returning true makes the window start waiting for
// points, and each accepted press comes back as a name.
struct IterationRecorder : DialogsPort {
  int opened = 0;
  std::vector<std::string> picked;
  bool open_iteration(World&) override {
    ++opened;
    return true;
  }
  void iteration_point_picked(const AnsiString& name) override { picked.push_back(name.str()); }
};

TEST_F(MainWindowMenusTest, IterationWaitsForImagePointsPickedOnTheCanvas) {
  IterationRecorder dialog;
  f->world->ports.dialogs = &dialog;
  three_points();  // A (100,100), B (200,100), C (150,200)
  World& w = *f->world;
  Base_Transfer *a = w.object_list[5], *b = w.object_list[6];
  select_at({{100, 100}, {200, 100}});
  ASSERT_EQ(w.selected_list, (BASE_Transfer_LIST{a, b}));
  open_and_choose(menu_item(f->MainMenu1->Items, "N44"));  // the midpoint of AB, through a hidden segment
  Base_Transfer* m = w.object_list.back();
  // Making the midpoint changed the selection, so A and B are picked again. Their order matters,
  // as it becomes the order of iteration_starts.
  select_at({{100, 100}, {200, 100}});
  ASSERT_EQ(w.selected_list, (BASE_Transfer_LIST{a, b}));
  item("N16")->Click();
  ASSERT_TRUE(f->N19->Enabled);
  f->N19->Click();
  EXPECT_EQ(dialog.opened, 1);
  EXPECT_EQ(w.iteration_pick_mode, 1);
  EXPECT_EQ(w.iteration_starts, (BASE_Transfer_LIST{a, b}));
  // The sources are the starting points and what is built on them, hidden objects included. C
  // hangs on neither A nor B and is left out, which is why the press on it below reports nothing.
  ASSERT_EQ(w.iteration_sources.size(), 4u);  // A, B, the segment, M
  EXPECT_TRUE(w.selected_list.empty());
  click(200, 100);  // B
  click(150, 200);  // C is no source: not taken
  click(150, 100);  // M
  EXPECT_EQ(dialog.picked, (std::vector<std::string>{b->name.str(), m->name.str()}));
  // Without a dialog nothing waits.
  f->world->ports.dialogs = f->dialog_forms.get();
  w.iteration_pick_mode = 0;
}

TEST_F(MainWindowMenusTest, HelpOpensThePageBesideTheProgramOrSaysItIsMissing) {
  // The path is built from the program's own directory, so the result does not depend on the
  // directory the tests are run from.
  const AnsiString page = ExtractFileDir(Application->ExeName) + "/help/index.htm";
  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  item("H2")->Click();
  // Which half runs depends on whether the page stands beside the test program. Either way exactly
  // one thing must happen: the page opens, or one message gives its full path.
  if (FileExists(page)) {
    ASSERT_EQ(seam::ShellOpened().size(), 1u);
    EXPECT_NE(seam::ShellOpened()[0].str().find("help/index.htm"), std::string::npos);
    EXPECT_EQ(boxes.Count(), 0);
  } else {
    EXPECT_TRUE(seam::ShellOpened().empty());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.str().find(page.str()), std::string::npos);
  }
}

}  // namespace
}  // namespace geomsim
