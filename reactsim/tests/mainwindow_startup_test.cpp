// Start-up, the run controls of the main window, screen move, New and the
// emptying of the bench.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/testing/clock.h"
#include "platform/testing/control_picture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/modal.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/documents/experiment_text.h"
#include "reactsim/editing/bench_reset.h"
#include "reactsim/editing/hit_test.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, StartLeavesAnEmptyBenchWithTheDatabasesLoaded) {
  EXPECT_EQ(w->rq_count, 0);
  EXPECT_EQ(w->dg_count, 0);
  EXPECT_GT(w->yp_count, 0);
  EXPECT_GT(w->fcs_count, 0);
  ASSERT_GE(w->water_yp, 0);
  EXPECT_EQ(w->yp[static_cast<std::size_t>(w->water_yp)].yp_name, AnsiString("H2O(液体)"));
  EXPECT_EQ(w->background_mode, 1);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_EQ(w->bl_tab.count, 1);
  EXPECT_TRUE(f->world->file_name.IsEmpty());
  for (TSpeedButton* b : {f->SpeedButton34, f->SpeedButton35, f->SpeedButton20, f->SpeedButton21, f->SpeedButton29})
    EXPECT_FALSE(b->Enabled) << b->GetName().c_str();
  EXPECT_TRUE(f->SpeedButton19->Enabled);
  EXPECT_TRUE(f->SpeedButton28->Enabled);
  EXPECT_FALSE(f->menu_named("N24")->Enabled);
  EXPECT_FALSE(f->menu_named("N25")->Enabled);
  EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), f->Image1->Width);
}

// The bench is drawn once, at its first paint, at the size shown: the same
// picture the window draws at that size (the start picture in the middle);
// asked for before that paint, it is drawn then.
TEST_F(MainWindowTest, TheBenchDrawnAtTheFirstPaintIsTheOneAResizeDraws) {
  ASSERT_FALSE(f->bench_waits_for_paint);
  ASSERT_TRUE(f->start_picture_shown);
  TBitmap first;
  first.Assign(f->Image1->Picture->Bitmap);
  EXPECT_EQ(first.Width(), f->Image1->Width);
  EXPECT_EQ(first.Height(), f->Image1->Height);
  f->FormResize(nullptr);
  EXPECT_TRUE(CompareBitmaps(first, *f->Image1->Picture->Bitmap));

  // Made to wait again, with a stale picture: asked for, it is drawn first.
  f->bench_waits_for_paint = true;
  f->redraw();
  f->Image1->Picture->Bitmap->SetSize(8, 8);
  TBitmap asked;
  asked.Assign(w->ports.bench->image1());
  EXPECT_FALSE(f->bench_waits_for_paint);
  f->redraw();
  EXPECT_TRUE(CompareBitmaps(asked, *f->Image1->Picture->Bitmap));
}

TEST_F(MainWindowTest, RunAndStopSwitchTheWindowsControlsByName) {
  f->SpeedButton19->Click();
  EXPECT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_TRUE(f->Timer1->Enabled);
  EXPECT_TRUE(f->SpeedButton20->Enabled);
  EXPECT_TRUE(f->menu_named("N24")->Enabled);
  EXPECT_FALSE(f->SpeedButton_new->Enabled);
  EXPECT_FALSE(f->menu_named("Menu_new")->Enabled);
  // While it runs, the window refuses to close.
  bool can_close = true;
  f->FormCloseQuery(f, can_close);
  EXPECT_FALSE(can_close);
  f->SpeedButton20->Click();
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_FALSE(f->Timer1->Enabled);
  EXPECT_FALSE(f->SpeedButton20->Enabled);
  EXPECT_TRUE(f->SpeedButton_new->Enabled);
}

// 实验控制 as the user works it: 运行实验, 暂停/继续 twice (the paused time
// is not simulated), 停止实验; while it runs the file commands and their
// keys do nothing.
TEST_F(MainWindowTest, TheExperimentMenuRunsPausesContinuesAndStops) {
  seam::ManualClock clock(1000);
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  auto item = [&](const char* name) { return f->menu_named(name); };
  seam::ChooseMenuItem(item("N23"));
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_FALSE(item("N23")->Enabled);
  EXPECT_TRUE(item("N24")->Enabled && item("N25")->Enabled);
  EXPECT_FALSE(item("Menu_save")->Enabled);
  seam::DialogResponder dialogs;
  seam::PressKey(f, 'S', ssCtrl);
  EXPECT_TRUE(dialogs.Requests().empty());
  clock.Advance(16);
  f->Timer1->OnTimer(f->Timer1);
  const double ran = w->sim_total;
  EXPECT_GT(ran, 0.0);
  seam::ChooseMenuItem(item("N25"));
  EXPECT_EQ(w->run_state, RUN_PAUSED);
  EXPECT_TRUE(f->SpeedButton21->Down);
  EXPECT_FALSE(f->Timer1->Enabled);
  clock.Advance(10000);
  seam::ChooseMenuItem(item("N25"));
  EXPECT_EQ(w->run_state, RUN_RUNNING);
  EXPECT_FALSE(f->SpeedButton21->Down);
  clock.Advance(16);
  f->Timer1->OnTimer(f->Timer1);
  EXPECT_LT(w->sim_total - ran, 0.1);
  seam::ChooseMenuItem(item("N24"));
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_TRUE(item("N23")->Enabled);
  EXPECT_FALSE(item("N24")->Enabled || item("N25")->Enabled);
  EXPECT_FALSE(f->SpeedButton21->Down);
  EXPECT_EQ(w->rq_count, 1);
}

TEST_F(MainWindowTest, ScreenMoveTogglesTheButtonAndTheCursor) {
  f->SpeedButton57->Click();
  EXPECT_EQ(f->editing.screen_move_mode, 1);
  EXPECT_TRUE(f->SpeedButton57->Down);
  EXPECT_EQ(f->Image1->Cursor, crSizeAll);
  f->SpeedButton57->Click();
  EXPECT_EQ(f->editing.screen_move_mode, 0);
  EXPECT_FALSE(f->SpeedButton57->Down);
  EXPECT_EQ(f->Image1->Cursor, crDefault);
}

TEST_F(MainWindowTest, NewAsksOnlyAfterAnEditAndCancelKeepsTheBench) {
  place_flask(300, 300);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->document_modified, 1);
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    f->SpeedButton_new->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, AnsiString("您是否保存当前的实验？"));
    EXPECT_EQ(w->rq_count, 1);
    // A close answered with Cancel keeps the program open too.
    boxes.Answer(IDCANCEL);
    bool can_close = true;
    f->FormCloseQuery(f, can_close);
    EXPECT_FALSE(can_close);
    EXPECT_EQ(w->rq_count, 1);
    boxes.Answer(IDNO);
    f->SpeedButton_new->Click();
    EXPECT_EQ(w->rq_count, 0);
    EXPECT_EQ(w->document_modified, 0);
    boxes.Clear();
    f->SpeedButton_new->Click();
    EXPECT_EQ(boxes.Count(), 0);
  }
}

// 新建 answered 否 takes every kind of piece off the bench, as the user sees
// it and as the document holds it, with nothing left to undo.
TEST_F(MainWindowTest, NewTakesEveryKindOfPieceOffTheBench) {
  click(700, 500);  // the start picture gives way to the empty bench
  seam::ProcessEvents();
  TBitmap empty;
  empty.Assign(f->Image1->Picture->Bitmap);
  const std::string nothing = write_experiment(*w);
  seam::ModalDriver user([](TForm& form) {
    if (auto* note = dynamic_cast<TForm7*>(&form)) {
      note->RichEdit1->Lines->Add("甲");
      note->BitBtn2Click(nullptr);
    } else if (auto* button = dynamic_cast<TForm_button*>(&form)) {
      button->BitBtn2Click(nullptr);
    }
  });
  struct Piece {
    const char* hint;
    int x, y;
  };
  const Piece pieces[] = {
      {"圆底烧瓶 100ml", 200, 300},
      {"注释对象", 400, 150},
      {"按钮对象", 600, 150},
      {"曲线对象", 600, 400},
  };
  for (const Piece& p : pieces) {
    seam::MouseClick(part_button(p.hint), 5, 5);
    click(p.x, p.y);
  }
  pick_part(1001, 1);  // and a tube
  click(100, 100);
  click(150, 200);
  ASSERT_EQ(w->rq_count, 1);
  ASSERT_EQ(w->dg_count, 1);
  ASSERT_TRUE(w->zhu_shi_s_tab[0].in_use);
  ASSERT_TRUE(w->button_tab[0].in_use);
  ASSERT_TRUE(w->fun_graph_tab[0].in_use);
  ASSERT_NE(write_experiment(*w), nothing);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->menu_named("Menu_new"));
  ASSERT_EQ(boxes.Count(), 1);
  seam::ProcessEvents();
  EXPECT_EQ(write_experiment(*w), nothing);
  EXPECT_EQ(w->rq_count + w->dg_count, 0);
  EXPECT_FALSE(w->zhu_shi_s_tab[0].in_use || w->button_tab[0].in_use || w->fun_graph_tab[0].in_use);
  EXPECT_TRUE(CompareBitmaps(empty, *f->Image1->Picture->Bitmap)) << "the bench is drawn empty";
  EXPECT_FALSE(f->SpeedButton34->Enabled) << "nothing to undo";
  EXPECT_EQ(w->document_modified, 0);
}

TEST_F(MainWindowTest, WindowMenuChecksWhatIsShown) {
  f->Menu_vessel_barClick(nullptr);
  f->Menu_windowClick(nullptr);
  EXPECT_FALSE(f->menu_named("Menu_vessel_bar")->Checked);
  EXPECT_TRUE(f->menu_named("Menu_tools_bar")->Checked);
  f->Menu_vessel_barClick(nullptr);
  f->Menu_windowClick(nullptr);
  EXPECT_TRUE(f->menu_named("Menu_vessel_bar")->Checked);
}

TEST_F(MainWindowTest, HidingAndShowingTheToolBarLeavesTheBenchTheScrollBoxsSize) {
  auto fits = [&](const char* when) {
    seam::ProcessEvents();
    EXPECT_EQ(f->Image1->Width, f->ScrollBox1->GetClientWidth()) << when;
    EXPECT_EQ(f->Image1->Height, f->ScrollBox1->GetClientHeight()) << when;
    EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), f->Image1->Width) << when;
    EXPECT_EQ(f->Image1->Picture->Bitmap->Height(), f->Image1->Height) << when;
  };
  fits("at start");
  seam::ChooseMenuItem(f->menu_named("Menu_tools_bar"));
  EXPECT_FALSE(f->ControlBar1->Visible);
  fits("hidden");
  seam::ChooseMenuItem(f->menu_named("Menu_tools_bar"));
  EXPECT_TRUE(f->ControlBar1->Visible);
  fits("shown again");
}

TEST_F(MainWindowTest, TheToolBarDocksTopOrBottomOrFloatsFromItsMenu) {
  EXPECT_EQ(f->ControlBar1->PopupMenu, f->PopupMenu_tool);
  EXPECT_EQ(f->Tool->PopupMenu, f->PopupMenu_tool);
  auto fits = [&](const char* when) {
    seam::ProcessEvents();
    EXPECT_EQ(f->Image1->Width, f->ScrollBox1->GetClientWidth()) << when;
    EXPECT_EQ(f->Image1->Height, f->ScrollBox1->GetClientHeight()) << when;
  };
  seam::ChooseMenuItem(f->menu_named("N_tool_bottom"));
  EXPECT_EQ(f->Tool->Parent, f->ControlBar2);
  EXPECT_TRUE(f->ControlBar2->Visible);
  EXPECT_FALSE(f->ControlBar1->Visible);
  EXPECT_GE(f->ControlBar2->Top, f->ScrollBox1->Top + f->ScrollBox1->Height) << "below the bench";
  fits("bottom");
  seam::ChooseMenuItem(f->menu_named("N_tool_float"));
  ASSERT_NE(f->ToolBarForm, nullptr);
  EXPECT_EQ(f->Tool->Parent, f->ToolBarForm);
  EXPECT_EQ(f->ToolBarForm->Caption, AnsiString("工具栏"));
  EXPECT_TRUE(f->ToolBarForm->Visible);
  EXPECT_FALSE(f->ControlBar2->Visible);
  EXPECT_EQ(f->ScrollBox1->Top, 0) << "the bench took the bar's room";
  fits("floating");
  // 工具栏 of the window menu hides and shows it where it is.
  seam::ChooseMenuItem(f->menu_named("Menu_tools_bar"));
  EXPECT_FALSE(f->ToolBarForm->Visible);
  seam::ChooseMenuItem(f->menu_named("Menu_window"));
  EXPECT_FALSE(f->menu_named("Menu_tools_bar")->Checked);
  seam::ChooseMenuItem(f->menu_named("Menu_tools_bar"));
  EXPECT_TRUE(f->ToolBarForm->Visible);
  // Its buttons still work there.
  seam::MouseClick(f->SpeedButton57, 5, 5);
  EXPECT_EQ(f->editing.screen_move_mode, 1);
  seam::MouseClick(f->SpeedButton57, 5, 5);
  // Back at the top.
  seam::ChooseMenuItem(f->menu_named("N_tool_top"));
  EXPECT_EQ(f->Tool->Parent, f->ControlBar1);
  EXPECT_TRUE(f->ControlBar1->Visible);
  EXPECT_FALSE(f->ToolBarForm->Visible);
  EXPECT_GE(f->ScrollBox1->Top, f->ControlBar1->Top + f->ControlBar1->Height) << "below the bar";
  fits("top");
}

TEST(BenchReset, ClearLabEmptiesTheBenchAndKeepsWhatItsCallersOwn) {
  auto wp = std::make_unique<World>();
  World& w = *wp;
  EditingState e;
  w.rq_count = w.rq_next_number = 3;
  w.rq[1].in_use = 1;
  w.rq[1].name = "容器1";
  w.bitmap[BMP_RQ_WORK + 1] = std::make_shared<TBitmap>(10, 10);
  w.dg_count = w.dg_next_number = 2;
  w.zhu_shi_s_tab[5].in_use = 1;
  w.zhu_shi_s_tab[5].lines = {"注释"};
  w.zhu_shi_s_tab[5].x = 40;
  w.button_tab[2].in_use = 1;
  w.button_tab[2].face_colour = 0x123456;
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].x_origin = 3;
  w.zoom = 2.0;
  w.background_mode = 2;
  w.clip_type = 102;
  w.palette_type = 1001;
  w.palette_variant = 3;
  w.sel_type = 102;
  w.sel_index = 1;
  w.run_state = RUN_PAUSED;
  w.sim_total = 4.5;
  w.document_modified = 1;
  e.tube_pending = 1;
  e.rubber_band = {1, 2, 3, 4};
  e.bl_show_digits = 6;
  TextBox font = default_note_font();
  font.font_name = "黑体";

  clear_lab(w, e, font);

  EXPECT_EQ(w.rq_count + w.rq_next_number + w.dg_count + w.dg_next_number, 0);
  EXPECT_EQ(w.rq[1].in_use, 0);
  EXPECT_FALSE(w.bitmap[BMP_RQ_WORK + 1]);
  EXPECT_EQ(e.tube_pending, 0);
  EXPECT_EQ(e.rubber_band, (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(e.bl_show_digits, 3);
  EXPECT_EQ(w.clip_type + w.palette_type + w.palette_variant + w.sel_type + w.sel_index, 0);
  EXPECT_EQ(w.run_state, RUN_STOPPED);
  EXPECT_EQ(w.sim_total, 0.0);
  const ZHU_SHI_S& n = w.zhu_shi_s_tab[5];
  EXPECT_EQ(n.in_use, 0);
  EXPECT_TRUE(n.lines.empty());
  EXPECT_EQ(n.font_name, AnsiString("黑体"));
  EXPECT_EQ(n.x, 40);  // the other fields keep their values
  EXPECT_EQ(w.button_tab[2].in_use, 0);
  EXPECT_EQ(w.button_tab[2].face_colour, 0xbfbfbf);
  EXPECT_EQ(w.button_tab[2].font_name, AnsiString("黑体"));
  EXPECT_EQ(w.fun_graph_tab[0].in_use, 0);
  EXPECT_EQ(w.fun_graph_tab[0].x_origin, 120.0);
  EXPECT_EQ(w.fun_graph_tab[0].x_bl[4], AnsiString("数值0"));
  // What the callers handle stays.
  EXPECT_EQ(w.zoom, 2.0);
  EXPECT_EQ(w.background_mode, 2);
  EXPECT_EQ(w.document_modified, 1);
  EXPECT_GT(w.yp.size(), 0u);
}

TEST(Palette, ButtonsChooseTheirKindAndSizesOpenTheirPalette) {
  struct Case {
    const char* hint;
    int type, variant;
    int width, height;  // of the size palette; 0 without sizes
  };
  const Case cases[] = {
      {"胶头滴管 2ml", 204, 4, 0, 0}, {"烧杯", 0, 0, 90, 30},   {"锥形瓶", 0, 0, 60, 30},    {"导管", 0, 0, 210, 30},
      {"启普发生器", 0, 0, 90, 60},   {"铁架台", 0, 0, 60, 30}, {"按钮对象", 2000, 0, 0, 0}, {"水槽", 212, 1000, 0, 0},
  };
  for (const Case& c : cases) {
    const PaletteButton* found = nullptr;
    for (const PaletteGroup& g : palette_groups())
      for (const PaletteButton& b : g.buttons)
        if (AnsiString(b.hint) == c.hint) found = &b;
    ASSERT_NE(found, nullptr) << c.hint;
    EXPECT_EQ(found->type, c.type) << c.hint;
    EXPECT_EQ(found->variant, c.variant) << c.hint;
    if (c.width) {
      int width = 0, height = 0;
      size_palette_extent(*found, width, height);
      EXPECT_EQ(width, c.width) << c.hint;
      EXPECT_EQ(height, c.height) << c.hint;
    }
  }
}

TEST_F(MainWindowTest, PartButtonChoosesAndTheArrowClears) {
  part_button("胶头滴管 2ml")->Click();
  EXPECT_EQ(w->palette_type, 204);
  EXPECT_EQ(w->palette_variant, 4);
  EXPECT_TRUE(part_button("胶头滴管 2ml")->Down);
  f->SpeedButton0->Click();
  EXPECT_EQ(w->palette_type, 0);
  EXPECT_EQ(w->palette_variant, 0);
  EXPECT_FALSE(part_button("胶头滴管 2ml")->Down);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, APressWithAChosenPartMakesItAndTheHeldButtonDragsIt) {
  part_button("圆底烧瓶 100ml")->Click();
  press(200, 150);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].type, 104);
  EXPECT_EQ(w->document_modified, 1);
  EXPECT_FALSE(part_button("圆底烧瓶 100ml")->Down);  // the press releases the palette
  move(230, 160);
  release(230, 160);
  EXPECT_EQ(w->rq[0].x, 230);
  EXPECT_EQ(w->rq[0].y, 160);
  EXPECT_EQ(w->mouse_down, 0);
  // A second press selects and drags instead of creating.
  drag(230, 160, 260, 170);
  EXPECT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].x, 260);
  // Red frame of the selection on the bench picture, 2 pixels outside the
  // object's rectangle.
  const TRect r = object_rect(*w, 0);
  EXPECT_EQ(f->Image1->Picture->Bitmap->Canvas->Pixels[r.Left - 2][r.Top + 5], static_cast<TColor>(0x0000ff));
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

// Twenty pieces placed from the parts box: 撤销 of the 编辑 menu takes back
// the last fifteen and is then greyed, the oldest states being gone; 重做
// brings the next one back.
TEST_F(MainWindowTest, TheEditMenuUndoesTheLastFifteenEditsOfTwenty) {
  for (int k = 0; k < 20; ++k) {
    seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
    click(60 + 45 * (k % 10), 150 + 150 * (k / 10));
  }
  ASSERT_EQ(w->rq_count, 20);
  TMenuItem* undo = f->menu_named("Menu_undo");
  int undone = 0;
  for (;;) {
    seam::ChooseMenuItem(f->menu_named("Menu_edit"));
    if (!undo->Enabled || undone > 20) break;
    seam::ChooseMenuItem(undo);
    ++undone;
  }
  EXPECT_EQ(undone, 15);
  EXPECT_EQ(w->rq_count, 5);
  seam::ChooseMenuItem(f->menu_named("Menu_redo"));
  EXPECT_EQ(w->rq_count, 6);
}

TEST_F(MainWindowTest, ThreeCreationsUndoneAndRedoneByTheButtons) {
  EXPECT_EQ(f->undo_list.count(), 1);  // start-up's snapshot
  for (int k = 0; k < 3; ++k) {
    part_button("圆底烧瓶 100ml")->Click();
    click(100 + 80 * k, 200);
  }
  ASSERT_EQ(w->rq_count, 3);
  EXPECT_TRUE(f->SpeedButton34->Enabled);
  // A click on an object without moving takes no snapshot.
  click(100, 200);
  EXPECT_EQ(f->undo_list.count(), 4);
  for (int k = 0; k < 3; ++k) f->SpeedButton34->Click();
  EXPECT_EQ(w->rq_count, 0);
  EXPECT_FALSE(f->SpeedButton34->Enabled);
  EXPECT_TRUE(f->SpeedButton35->Enabled);
  for (int k = 0; k < 3; ++k) f->SpeedButton35->Click();
  ASSERT_EQ(w->rq_count, 3);
  EXPECT_EQ(w->rq[2].name, AnsiString("容器2"));
  EXPECT_EQ(w->rq[2].x, 260);
  EXPECT_FALSE(f->SpeedButton35->Enabled);
  EXPECT_GT(work_width(*w, 2), 0);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(w->buble_tab[static_cast<std::size_t>(k)]) << "bubble set of " << k;
    EXPECT_TRUE(w->deposit_tab[static_cast<std::size_t>(k)]) << "precipitate set of " << k;
  }
  // Run disables both; Stop gives them back by the history.
  f->SpeedButton19->Click();
  EXPECT_FALSE(f->SpeedButton34->Enabled);
  f->SpeedButton20->Click();
  EXPECT_TRUE(f->SpeedButton34->Enabled);
  EXPECT_FALSE(f->SpeedButton35->Enabled);
  // New (not saving) empties the history and keeps one snapshot.
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);
  f->SpeedButton_new->Click();
  EXPECT_EQ(f->undo_list.count(), 1);
  EXPECT_FALSE(f->SpeedButton34->Enabled);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowTest, DeleteAsksAndCopyPasteGoesThroughTheClipboard) {
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(200, 200);
  ASSERT_EQ(w->rq_count, 1);
  click(200, 200);  // selected by a click
  ASSERT_EQ(w->sel_type, 104);
  const int snapshots = f->undo_list.count();
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    seam::MouseClick(f->SpeedButton54, 5, 5);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, AnsiString("确定要删除对象吗？"));
    EXPECT_EQ(w->rq_count, 1);
  }
  // Copy, then paste at the pointer's last place.
  seam::MouseClick(f->SpeedButton37, 5, 5);
  EXPECT_EQ(w->clip_type, 104);
  move(400, 250);
  seam::MouseClick(f->SpeedButton53, 5, 5);
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[1].name, AnsiString("容器1"));
  EXPECT_EQ(w->rq[1].x, 400);
  EXPECT_EQ(f->undo_list.count(), snapshots + 1);
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDOK);
    click(200, 200);  // the first flask
    ASSERT_EQ(w->sel_index, 0);
    seam::MouseClick(f->SpeedButton54, 5, 5);
  }
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].name, AnsiString("容器1"));
  EXPECT_EQ(w->sel_type, 0);
  // An annotation placed through its dialog travels as text through the
  // system clipboard: selected by a click, 复制 and 粘贴 of the 编辑 menu.
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm7&>(form);
      d.RichEdit1->Lines->Clear();
      d.RichEdit1->Lines->Add("注释");
      d.BitBtn2Click(nullptr);
    });
    seam::MouseClick(part_button("注释对象"), 5, 5);
    click(600, 500);
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_EQ(w->zhu_shi_s_tab[0].in_use, 1);
  const TRect r = note_rect(*w, 0);
  click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  ASSERT_EQ(w->sel_type, 1000);
  ASSERT_EQ(w->sel_index, 0);
  seam::ChooseMenuItem(f->menu_named("Menu_copy"));
  move(700, 600);
  seam::ChooseMenuItem(f->menu_named("Menu_paste"));
  EXPECT_EQ(w->zhu_shi_s_tab[1].in_use, 1);
  EXPECT_EQ(w->zhu_shi_s_tab[1].lines, std::vector<AnsiString>{"注释"});
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

// The drawn pixels of a glyph (its bottom-left pixel's colour is the
// background the button leaves out).
int glyph_pixels(TBitmap* g) {
  if (g->Empty()) return 0;
  const TColor back = g->Canvas->Pixel(0, g->Height() - 1);
  int n = 0;
  for (int y = 0; y < g->Height(); ++y)
    for (int x = 0; x < g->Width(); ++x)
      if (g->Canvas->Pixel(x, y) != back) ++n;
  return n;
}

TEST_F(MainWindowTest, EveryToolAndPartButtonShowsAGlyphOfItsOwn) {
  std::vector<std::pair<AnsiString, std::vector<TColor>>> seen;
  // Legible at the button's size: a part's glyph inks a good share of its
  // 26 x 26 (a thin apparatus is drawn bold), a tool's a fair number.
  auto check = [&](TSpeedButton* b, int least) {
    const AnsiString name = b->Hint;
    TBitmap* g = b->Glyph;
    ASSERT_FALSE(g->Empty()) << name.str();
    EXPECT_LE(g->Width(), 30) << name.str();
    EXPECT_GT(glyph_pixels(g), least) << name.str();
    std::vector<TColor> pixels;
    for (int y = 0; y < g->Height(); ++y)
      for (int x = 0; x < g->Width(); ++x) pixels.push_back(g->Canvas->Pixel(x, y));
    for (const auto& [other, p] : seen) EXPECT_NE(p, pixels) << name.str() << " looks like " << other.str();
    seen.emplace_back(name, pixels);
  };
  for (int i = 0; i < f->Tool->GetControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(f->Tool->Controls(i))) check(b, 12);
  EXPECT_EQ(seen.size(), 17u);
  for (TSpeedButton* b : f->part_buttons()) check(b, 60);
  EXPECT_EQ(seen.size(), 17u + 23u + 19u);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

// Strongly blue pixels of what the button shows (the undo glyph's arc).
int blue_pixels(TSpeedButton* b) {
  TBitmap pic;
  seam::ControlPicture(b, pic);
  int n = 0;
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x) {
      const std::uint32_t p = pic.Row(y)[x];
      const int r = (p >> 16) & 255, bl = p & 255;
      if (bl > 150 && bl - r > 80) ++n;
    }
  return n;
}

TEST_F(MainWindowTest, UndoLooksGreyedUntilThereIsSomethingToUndo) {
  const int greyed = blue_pixels(f->SpeedButton34);
  seam::MouseClick(part_button("圆底烧瓶 100ml"), 5, 5);
  click(300, 300);
  ASSERT_TRUE(f->SpeedButton34->Enabled);
  const int shown = blue_pixels(f->SpeedButton34);
  EXPECT_GT(shown, 20);
  EXPECT_LT(greyed, shown / 10);
  seam::MouseClick(f->SpeedButton34, 5, 5);
  ASSERT_FALSE(f->SpeedButton34->Enabled);
  EXPECT_LT(blue_pixels(f->SpeedButton34), shown / 10);
}

}  // namespace
}  // namespace reactsim::test
