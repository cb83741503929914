// What a teacher meets first in the main window: the start-up page, the
// coordinate system and its zoom, the polar grid, twenty undo steps each
// way, the collinear arc, the area of a filled square, the program browser
// and the documents that are refused or cannot be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/editor/cx_form.h"
#include "common/editor/gc_form.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/fill_area.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {
namespace {

constexpr TColor kHalf = TColor(0x7F7F7F), kLight = TColor(0xBFBFBF), kWhite = TColor(0xFFFFFF);

class MainWindowAcceptanceTest : public MainWindowFixture {
protected:
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  TColor pixel(int x, int y) { return f->Image1->Picture->Bitmap->Canvas->Pixels[x][y]; }
  int objects() const { return int(f->world->object_list.size()); }
  Dot* point(const char* name, double x, double y) {
    auto* d = new Dot(*f->world, {x, y});
    d->name = name;
    f->world->object_list.push_back(d);
    return d;
  }
  // Where a press picks the object: a point's place, the middle of a
  // filled area's corners.
  TPoint place_of(Base_Transfer* o) const {
    const World& w = *f->world;
    auto pixel = [&](const Values& v) {
      return TPoint{int(std::lround(w.origin_x + v[0] * w.scale_x)), int(std::lround(w.origin_y - v[1] * w.scale_y))};
    };
    if (o->type_code == TYPE_DOT) return pixel(o->values);
    double x = 0, y = 0;
    for (Base_Transfer* p : o->parents) {
      x += p->values[0] / double(o->parents.size());
      y += p->values[1] / double(o->parents.size());
    }
    return pixel({x, y});
  }
  // Selects as the user does: the select tool, a press on empty canvas,
  // then a press on each object, Shift held after the first.
  void select_only(std::vector<Base_Transfer*> list) {
    seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
    seam::MouseClick(f->Image1, 3, 3);
    bool first = true;
    for (Base_Transfer* o : list) {
      const TPoint at = place_of(o);
      seam::MouseClick(f->Image1, at.x, at.y, mbLeft, first ? TShiftState(0) : TShiftState(ssShift));
      first = false;
    }
    ASSERT_EQ(f->world->selected_list, list);
  }
  std::filesystem::path folder() {
    const auto dir = std::filesystem::temp_directory_path() / ("geomsim_acceptance_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("geomsim_acceptance_test_" + std::to_string(getpid())));
  }
};

TEST_F(MainWindowAcceptanceTest, StartUpShowsOneBlankPageWithTheFiveBuiltinVariables) {
  const World& w = *f->world;
  const char* names[] = {"t", "x", "y", "p", "Φ"};
  ASSERT_EQ(objects(), 5);
  for (int i = 0; i < 5; ++i) {
    const auto* v = dynamic_cast<const Var*>(w.object_list[std::size_t(i)]);
    ASSERT_NE(v, nullptr) << i;
    EXPECT_EQ(v->name, AnsiString(names[i]));
    EXPECT_EQ(v->type, VAR_BUILTIN);
    EXPECT_EQ(v->values, Values{0.0}) << names[i];
  }
  EXPECT_EQ(w.page_list.count(), 1);
  EXPECT_EQ(w.page_list.current_page_name, AnsiString("第1页"));
  // One page: no tabs under the canvas.
  EXPECT_TRUE(f->page_tabs.empty());
  EXPECT_FALSE(f->TabControl1->Visible);
  // The origin in the middle of the canvas, 50 pixels a unit, axes hidden.
  const int width = f->Image1->Picture->Bitmap->Width(), height = f->Image1->Picture->Bitmap->Height();
  ASSERT_GT(width, 100);
  EXPECT_NEAR(w.origin_x, width / 2, 1);
  EXPECT_NEAR(w.origin_y, height / 2, 1);
  EXPECT_EQ(w.scale_x, 50.0);
  EXPECT_EQ(w.scale_y, 50.0);
  EXPECT_EQ(w.axes_shown, 0);
  EXPECT_EQ(pixel(w.origin_x + 20, w.origin_y), kWhite);
  EXPECT_FALSE(f->Undo1->Enabled || f->SpeedButton4->Enabled);
  EXPECT_FALSE(f->Redo1->Enabled || f->SpeedButton24->Enabled);
  EXPECT_FALSE(w.document_modified);
}

// 显示坐标系 at 50 px a unit: a labelled tick every 100 px (step 2), minor
// ticks every 20; 放大 makes 60 px a unit, labelled every unit.
TEST_F(MainWindowAcceptanceTest, AxesTicksBeforeAndAfterZoomingIn) {
  open_and_choose(menu_item(f->MainMenu1->Items, "N95"));
  ASSERT_EQ(f->world->axes_shown, 1);
  const struct {
    const char* what;
    double scale;
    int major, minor;  // pixels between labelled ticks, between minor ticks
  } cases[] = {{"start", 50, 100, 20}, {"zoomed in", 60, 60, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.scale != f->world->scale_x)
      seam::MouseClick(dynamic_cast<TSpeedButton*>(f->FindComponent("SpeedButton35")), 5, 5);
    ASSERT_EQ(f->world->scale_x, c.scale);
    EXPECT_EQ(f->world->scale_y, c.scale);
    const int ox = f->world->origin_x, oy = f->world->origin_y;
    // Minor ticks reach 3 px from the axis, labelled ones 10 px.
    EXPECT_EQ(pixel(ox + c.minor, oy + 2), kHalf);
    EXPECT_EQ(pixel(ox + c.minor, oy - 2), kHalf);
    EXPECT_EQ(pixel(ox + c.minor, oy - 5), kWhite);
    EXPECT_EQ(pixel(ox + c.major, oy - 8), kHalf);
    EXPECT_EQ(pixel(ox - c.major, oy - 8), kHalf);
    EXPECT_EQ(pixel(ox + 3 * c.minor, oy - 8), kWhite);
  }
}

// The axes' numbers keep the window's small font after a text label in a
// large one was drawn: when the axes are shown again and when the label is
// dragged, the canvas goes on from the label's font.
TEST_F(MainWindowAcceptanceTest, AxisNumbersKeepTheirFontAfterALargeLabel) {
  open_and_choose(menu_item(f->MainMenu1->Items, "N95"));
  ASSERT_EQ(f->world->axes_shown, 1);
  f->ToolButtons[kTextTool]->Click();
  TFont large;
  large.Height = -40;
  seam::DialogResponder dialogs;
  dialogs.Font(large);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& t = dynamic_cast<TTextForm&>(form);
      t.Memo1->Text = "大字";
      seam::MouseClick(t.Button3, 5, 5);
      seam::MouseClick(t.Button1, 5, 5);
    });
    click(140, 90);
    ASSERT_EQ(driver.Count(), 1);
  }
  const Base_Transfer* label = f->world->object_list.back();
  ASSERT_EQ(label->font->Height, -40);
  const struct {
    const char* what;
    bool drag;  // else 显示坐标系 off and on again
  } cases[] = {{"axes shown again", false}, {"label dragged", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.drag) {
      seam::MouseClick(f->ToolButtons[TOOL_SELECT], 5, 5);
      seam::MousePress(f->Image1, 150, 100, mbLeft);
      seam::MouseMove(f->Image1, 160, 110, ssLeft);
      seam::MouseMove(f->Image1, 170, 120, ssLeft);
      seam::MouseRelease(f->Image1, 170, 120, mbLeft);
      ASSERT_EQ(label->values, (Values{160, 110}));
    } else {
      open_and_choose(menu_item(f->MainMenu1->Items, "N95"));
      ASSERT_EQ(f->world->axes_shown, 0);
      open_and_choose(menu_item(f->MainMenu1->Items, "N95"));
    }
    ASSERT_EQ(f->world->axes_shown, 1);
    // The "2" under the axis, written at (ox + 102, oy + 8), ends some 15
    // pixels lower in the window's font; in the label's it would reach 40.
    const int ox = f->world->origin_x, oy = f->world->origin_y;
    int ink = 0;
    for (int y = oy + 26; y < oy + 50; ++y)
      for (int x = ox + 102; x < ox + 130; ++x) ink += pixel(x, y) != kWhite;
    EXPECT_EQ(ink, 0);
  }
}

// 放大 and 缩小 drop the selection: no object stays marked as selected.
TEST_F(MainWindowAcceptanceTest, ZoomingDropsTheSelectionWhole) {
  World& w = *f->world;
  f->ToolButtons[TOOL_POINT]->Click();
  for (const bool in : {true, false}) {
    SCOPED_TRACE(in);
    seam::MousePress(f->Image1, 200, 200, mbLeft);
    seam::MouseRelease(f->Image1, 200, 200, mbLeft);
    Base_Transfer* p = w.object_list.back();
    ASSERT_EQ(w.selected_list, (BASE_Transfer_LIST{p})) << "the point tool selects what it makes";
    auto* zoom = dynamic_cast<TSpeedButton*>(f->FindComponent(in ? "SpeedButton35" : "SpeedButton36"));
    ASSERT_NE(zoom, nullptr);
    seam::MouseClick(zoom, 5, 5);
    EXPECT_TRUE(w.selected_list.empty());
    for (const Base_Transfer* o : w.object_list) EXPECT_FALSE(o->selected) << o->name.c_str();
  }
}

// While a two-click tool waits for its second click, what it would make is
// drawn from the first point to the pointer; completing or taking it back
// leaves only the page.
TEST_F(MainWindowAcceptanceTest, APendingConstructionIsDrawnToThePointer) {
  const struct {
    int tool;
    int px, py;  // a pixel the preview covers, with the pointer at (300, 200)
  } cases[] = {{TOOL_SEGMENT, 250, 200}, {TOOL_RAY, 350, 200}, {TOOL_LINE, 150, 200}, {TOOL_CIRCLE, 200, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    f->ToolButtons[c.tool]->Click();
    seam::MousePress(f->Image1, 200, 200, mbLeft);
    seam::MouseRelease(f->Image1, 200, 200, mbLeft);
    ASSERT_TRUE(f->editing.construction_pending);
    EXPECT_EQ(pixel(c.px, c.py), kWhite);
    seam::MouseMove(f->Image1, 300, 200);
    EXPECT_EQ(pixel(c.px, c.py), f->world->current_colour);
    // A right press takes the construction back and the preview with it.
    seam::MousePress(f->Image1, 300, 200, mbRight);
    seam::MouseRelease(f->Image1, 300, 200, mbRight);
    seam::MouseMove(f->Image1, 310, 200);
    EXPECT_FALSE(f->editing.construction_pending);
    EXPECT_EQ(pixel(c.px, c.py), kWhite);
  }
}

// The polar grid: rays every 15 degrees but the axis's own, 23 of them,
// each drawn up to the border of the canvas.
TEST(PolarGrid, TwentyThreeRaysReachTheBorder) {
  const int width = 500, height = 360;
  World w;
  reset_to_blank_page(w, width, height);
  w.axes_shown = 1;
  w.coord_kind = 2;
  w.grid_shown = true;
  TBitmap bm(width, height);
  redraw_all(w, bm.Canvas, width, height);
  const int ox = w.origin_x, oy = w.origin_y;
  auto light_near = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int px = std::clamp(x + dx, 0, width - 1), py = std::clamp(y + dy, 0, height - 1);
        if (bm.Canvas->Pixels[px][py] == kLight) return true;
      }
    return false;
  };
  int rays = 0;
  for (int deg = 0; deg < 360; deg += 15) {
    const double t = deg * 3.14159265358979 / 180, dx = std::cos(t), dy = -std::sin(t);
    double k = 1e18;
    if (dx > 1e-12) k = std::min(k, (width - 1 - ox) / dx);
    if (dx < -1e-12) k = std::min(k, -ox / dx);
    if (dy > 1e-12) k = std::min(k, (height - 1 - oy) / dy);
    if (dy < -1e-12) k = std::min(k, -oy / dy);
    // Two pixels short of the border, and midway: the ray is there.
    const bool at_border = light_near(int(std::lround(ox + (k - 2) * dx)), int(std::lround(oy + (k - 2) * dy)));
    const bool midway = light_near(int(std::lround(ox + k / 2 * dx)), int(std::lround(oy + k / 2 * dy)));
    EXPECT_EQ(at_border, midway) << deg;
    EXPECT_EQ(at_border, deg != 0) << deg;
    rays += at_border;
  }
  EXPECT_EQ(rays, 23);
}

// Twenty-five points: twenty of them can be taken back and brought back, a
// change after an undo ends the redo steps, and while the page runs both
// commands only ask to stop it first.
TEST_F(MainWindowAcceptanceTest, TwentyUndoStepsEachWay) {
  f->ToolButtons[TOOL_POINT]->Click();
  for (int k = 0; k < 25; ++k) click(30 + 20 * (k % 10), 40 + 30 * (k / 10));
  ASSERT_EQ(objects(), 30);
  for (int k = 1; k <= 20; ++k) {
    ASSERT_TRUE(f->Undo1->Enabled) << k;
    seam::MouseClick(f->SpeedButton4, 5, 5);
    EXPECT_EQ(objects(), 30 - k);
  }
  EXPECT_FALSE(f->Undo1->Enabled || f->SpeedButton4->Enabled);
  for (int k = 1; k <= 20; ++k) {
    ASSERT_TRUE(f->Redo1->Enabled) << k;
    seam::MouseClick(f->SpeedButton24, 5, 5);
    EXPECT_EQ(objects(), 10 + k);
  }
  EXPECT_FALSE(f->Redo1->Enabled || f->SpeedButton24->Enabled);

  seam::MouseClick(f->SpeedButton4, 5, 5);
  seam::MouseClick(f->SpeedButton4, 5, 5);
  ASSERT_TRUE(f->Redo1->Enabled);
  f->ToolButtons[TOOL_POINT]->Click();
  click(300, 250);
  EXPECT_EQ(objects(), 29);
  EXPECT_FALSE(f->Redo1->Enabled || f->SpeedButton24->Enabled);
  seam::MouseClick(f->SpeedButton4, 5, 5);
  EXPECT_EQ(objects(), 28);

  f->run_panel->SpeedButton21->Click();  // 运行
  ASSERT_NE(f->world->run_mode, 0);
  seam::MessageBoxResponder boxes;
  seam::MouseClick(f->SpeedButton4, 5, 5);
  seam::MouseClick(f->SpeedButton24, 5, 5);
  ASSERT_EQ(boxes.Count(), 2);
  for (const auto& shown : boxes.Shown()) EXPECT_EQ(shown.text, AnsiString("运行过程中不能执行撤消和重做操作！"));
  EXPECT_EQ(objects(), 28);
}

// A right press while a segment waits for its second click takes the
// segment back whole: the names it took are free again and no menu opens.
TEST_F(MainWindowAcceptanceTest, ARightPressGivesBackThePendingSegmentsNames) {
  const NameCounters before = f->world->name_counters;
  choose_tool(TOOL_SEGMENT);
  click(120, 100);
  ASSERT_TRUE(f->editing.construction_pending);
  ASSERT_GT(f->world->name_counters.point_counter, before.point_counter);
  seam::MousePress(f->Image1, 300, 200, mbRight);
  seam::MouseRelease(f->Image1, 300, 200, mbRight);
  EXPECT_FALSE(f->editing.construction_pending);
  EXPECT_EQ(objects(), 5);
  EXPECT_EQ(f->world->name_counters.point_counter, before.point_counter);
  EXPECT_EQ(f->world->name_counters.line_counter, before.line_counter);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), 0);
  EXPECT_FALSE(f->Undo1->Enabled);
  // The next segment takes the first names again.
  click(120, 100);
  click(220, 100);
  ASSERT_EQ(objects(), 8);
  EXPECT_EQ(f->world->object_list[5]->name, AnsiString("点A"));
  EXPECT_EQ(f->world->object_list[6]->name, AnsiString("点B"));
  EXPECT_EQ(f->world->object_list[7]->name, AnsiString("线A"));
}

TEST_F(MainWindowAcceptanceTest, AnArcThroughThreePointsOnALineIsRefusedAndChangesNothing) {
  Base_Transfer* a = place(0, 0);
  Base_Transfer* b = place(1, 1);
  Base_Transfer* c = place(2, 2);
  reopen(a, b, c);
  select_only({a, b, c});
  seam::MessageBoxResponder boxes;
  open_and_choose(menu_item(f->MainMenu1->Items, "N80"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, AnsiString("三点一线，不能构造圆弧！"));
  EXPECT_EQ(objects(), 8);
  EXPECT_EQ(f->world->name_counters.circle_counter, 0);
  EXPECT_FALSE(f->world->document_modified);
  EXPECT_FALSE(f->Undo1->Enabled);

  // Off the line, each point dragged there alone, the same command builds
  // the arc, one undo step.
  for (auto [from, to] : {std::pair{TPoint{2, 2}, TPoint{-1, 0}}, {{0, 0}, {1, 0}}, {{1, 1}, {0, 1}}}) {
    seam::MouseClick(f->Image1, 3, 3);
    seam::MousePress(f->Image1, px(from.x), py(from.y));
    seam::MouseMove(f->Image1, px(to.x), py(to.y), ssLeft);
    seam::MouseRelease(f->Image1, px(to.x), py(to.y));
  }
  ASSERT_EQ(c->values, (Values{-1, 0}));
  ASSERT_EQ(a->values, (Values{1, 0}));
  ASSERT_EQ(b->values, (Values{0, 1}));
  select_only({a, b, c});
  open_and_choose(menu_item(f->MainMenu1->Items, "N80"));
  EXPECT_EQ(boxes.Count(), 1);
  ASSERT_EQ(objects(), 9);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_ARC);
  EXPECT_EQ(f->world->object_list.back()->name, AnsiString("弧A"));
  EXPECT_TRUE(f->Undo1->Enabled);
}

// 面积 of the filled square (0,0), (2,0), (2,2), (0,2): 4; 距离 of two of
// its corners (0,0), (2,2): 2√2 centimetres.
TEST_F(MainWindowAcceptanceTest, TheAreaOfAFilledSquareAndTheDistanceOfTwoCorners) {
  Dot* corners[] = {point("A", 0, 0), point("B", 2, 0), point("C", 2, 2), point("D", 0, 2)};
  select_only({corners[0], corners[1], corners[2], corners[3]});
  open_and_choose(menu_item(f->MainMenu1->Items, "N83"));
  Base_Transfer* fill = f->world->object_list.back();
  ASSERT_EQ(fill->type_code, TYPE_FILL_AREA);
  select_only({fill});
  open_and_choose(menu_item(f->MainMenu1->Items, "N34"));  // 度量 > 面积
  const Var* area = nullptr;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_VAR && static_cast<Var*>(o)->type == VAR_FILL_AREA) area = static_cast<Var*>(o);
  ASSERT_NE(area, nullptr);
  ASSERT_FALSE(area->values.empty());
  EXPECT_NEAR(area->values[0], 4.0, 1e-9);
  EXPECT_EQ(area->v_unit, AnsiString("平方厘米"));

  World& w = *f->world;
  Base_Transfer* a = find_by_name(w.object_list, "A");
  Base_Transfer* c = find_by_name(w.object_list, "C");
  select_only({a, c});
  open_and_choose(menu_item(f->MainMenu1->Items, "N25"));  // 度量 > 距离
  const auto* d = dynamic_cast<const Var*>(f->world->object_list[f->world->object_list.size() - 2]);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type, VAR_DISTANCE);
  EXPECT_NEAR(d->values.at(0), 2 * std::sqrt(2.0), 1e-9);
  EXPECT_EQ(d->v_unit, AnsiString("厘米"));
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_LABELS);
}

// The browser's second column names each program by its kind and object; a
// program of kind 0 has no name. Edit opens the program editor on the row.
TEST_F(MainWindowAcceptanceTest, TheProgramBrowserNamesTheProgramsAndEditsTheOneChosen) {
  common::allcx& tab = f->world->cx_tab;
  tab.count = 4;
  tab.items[1].event_kind = 1;
  tab.items[1].obj_name = "A";
  tab.items[2].event_kind = 2;
  tab.items[2].obj_name = "按钮1";
  tab.items[3].event_kind = 0;
  tab.items[3].obj_name = "B";
  save_and_reopen();  // the four programs are the document opened
  std::vector<std::string> names;
  int edited = -1;
  {
    seam::ModalDriver driver([&](TForm& form) {
      if (auto* editor = dynamic_cast<common::TGcForm*>(&form)) {
        edited = editor->program_index;
        form.ModalResult = mrCancel;
        return;
      }
      auto& b = dynamic_cast<common::TCxForm&>(form);
      for (int r = 1; r < b.StringGrid1->RowCount; ++r) names.push_back(b.StringGrid1->Cells(1, r).get().str());
      b.select_row(3);
      b.EditButtonClick(nullptr);
      form.ModalResult = mrCancel;
    });
    open_and_choose(menu_item(f->MainMenu1->Items, "N168"));
    EXPECT_EQ(driver.Count(), 2);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"时钟事件", "A移动事件", "按钮1点击事件", ""}));
  EXPECT_EQ(edited, 2);
  EXPECT_FALSE(f->Undo1->Enabled);  // looking and cancelling change nothing
}

// A document whose page has a scale of zero, below zero or not finite is
// refused whole with message 30 naming the file; the page shown stays.
TEST_F(MainWindowAcceptanceTest, ADocumentWithABadScaleIsRefusedAndTheOpenPageStays) {
  place(1, 1);
  const AnsiString good = save_unchanged(), bad = (folder() / "bad.jvq").string();
  TStringList lines;
  lines.LoadFromFile(good);
  const int scale_x_line = 7, scale_y_line = 8;  // the page block's lines 5 and 6
  ASSERT_EQ(lines.Strings(scale_x_line), AnsiString("50"));
  ASSERT_EQ(lines.Strings(scale_y_line), AnsiString("50"));
  const struct {
    int line;
    const char* text;
  } cases[] = {{scale_x_line, "0"},    {scale_x_line, "-50"}, {scale_x_line, "nan"},  {scale_x_line, "inf"},
               {scale_y_line, "-0.5"}, {scale_y_line, "NAN"}, {scale_y_line, "-inf"}, {scale_y_line, "1e999"}};
  const World* shown = f->world.get();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " on line " + std::to_string(c.line));
    TStringList damaged;
    damaged.Assign(lines);
    damaged.SetStrings(c.line, c.text);
    damaged.SaveToFile(bad);
    // Chosen in 打开's dialog: the reader says what failed.
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(bad);
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "O1"));
    ASSERT_EQ(boxes.Count(), 1);
    const std::string text = boxes.Last().text.str();
    EXPECT_NE(text.find("不能打开"), std::string::npos) << text;
    EXPECT_NE(text.find(bad.str()), std::string::npos) << text;
    EXPECT_EQ(f->world.get(), shown);
    EXPECT_EQ(objects(), 6);
    EXPECT_EQ(f->world->page_list.current_file_name, good);
  }
  // The undamaged document still opens.
  open_file(good.str());
  EXPECT_NE(f->world.get(), shown);
  EXPECT_EQ(f->world->page_list.current_file_name, good);
  EXPECT_EQ(objects(), 6);
}

// Saving where nothing can be written names the target; the document
// stays unsaved under its old name.
TEST_F(MainWindowAcceptanceTest, AnUnwritableTargetIsNamed) {
  f->ToolButtons[TOOL_POINT]->Click();
  click(100, 100);
  ASSERT_TRUE(f->world->document_modified);
  const std::filesystem::path dir = folder();
  std::filesystem::create_directories(dir / "a folder.jvq");
  const std::string targets[] = {(dir / "no such folder" / "x.jvq").string(), (dir / "a folder.jvq").string()};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    seam::MessageBoxResponder boxes;
    save_as(target);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.str().find(target), std::string::npos) << boxes.Last().text.str();
    EXPECT_TRUE(f->world->document_modified);
    EXPECT_TRUE(f->world->page_list.current_file_name.IsEmpty());
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a folder.jvq"));
}

}  // namespace
}  // namespace geomsim
