// The main window as a teacher uses it: start-up, placing, selecting,
// dragging, deleting, the enabling of the edit commands, zoom and the
// in-place value editor.
#include <cmath>

#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/dialogs/objects/track_dialogs.h"
#include "mechsim/model/display_list.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/controls_extra.h"
#include "platform/win/keys.h"

namespace mechsim {

namespace {

TEST_F(MainWindowTest, StartsWithAnOpenEmptyWorldAndTheBoxShown) {
  EXPECT_EQ(f->editing.world_open, 1);
  EXPECT_EQ(used_s_obj_count(*w), 0);
  EXPECT_EQ(w->origin_x, f->Image1->Width / 2 - f->ComponentBox->Width);
  EXPECT_EQ(w->origin_y, f->Image1->Height / 2);
  EXPECT_TRUE(f->ComponentBox->Visible);
  EXPECT_TRUE(f->N94->Checked);
  EXPECT_TRUE(f->N7->Enabled);
  EXPECT_TRUE(f->N34->Enabled);
  EXPECT_FALSE(f->SpeedButton2->Enabled);  // nothing to stop yet
  EXPECT_FALSE(f->SpeedButton3->Enabled);
}

TEST_F(MainWindowTest, PlacingNamesObjectsByKindAndSerialAndHandsTheToolBack) {
  const int b = place_ball(300, 200);
  ASSERT_EQ(b, 0);
  EXPECT_EQ(w->s_obj_tab[0].name, "运动对象1");
  EXPECT_EQ(w->cur_tool, 0);
  EXPECT_NEAR(w->s_obj_tab[0].x0, (300 - w->origin_x) * w->metres_per_pixel, 1e-12);
  EXPECT_NEAR(w->s_obj_tab[0].y0, (w->origin_y - 200) * w->metres_per_pixel, 1e-12);
  EXPECT_NEAR(w->s_obj_tab[0].r, 10 * w->metres_per_pixel, 1e-12);
  EXPECT_TRUE(f->ComponentBox->button_of(0, 1)->Down);  // the arrow again

  tool(2);
  click(450, 120);
  tool(2);
  click(500, 120);
  EXPECT_EQ(w->e_names[0], "点电荷1");
  EXPECT_EQ(w->e_names[1], "点电荷2");
  ASSERT_GE(find_sub_struct(*w, "点电荷2"), 0);
  EXPECT_EQ(sub_struct_of(*w, "点电荷2")->size, 15);

  // A name taken by hand is skipped.
  w->s_obj_tab[0].name = "运动对象2";
  place_ball(350, 260);
  EXPECT_EQ(w->s_obj_tab[1].name, "运动对象3");
}

TEST_F(MainWindowTest, TheLastSlotStaysFreeAndThePressSaysSo) {
  for (int i = 0; i < S_OBJ_CAP - 1; ++i) place_ball(20 + (i % 10) * 30, 20 + (i / 10) * 30);
  EXPECT_EQ(used_s_obj_count(*w), S_OBJ_CAP - 1);
  boxes.Clear();
  tool(1, 1);
  click(600, 400);
  EXPECT_EQ(used_s_obj_count(*w), S_OBJ_CAP - 1);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "实验室中的这种元件已经用完了。");
  EXPECT_EQ(boxes.Last().caption, "提示");
  EXPECT_EQ(w->cur_tool, 1);  // the tool stays, every further press says it again
}

TEST_F(MainWindowTest, TwoPressKindsWaitForTheirSecondPoint) {
  tool(14);
  click(100, 300);
  EXPECT_TRUE(w->tb_names[0].IsEmpty());
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "再用鼠标确定它的另一个端点.");
  click(400, 350);
  ASSERT_EQ(w->tb_names[0], "直线轨道1");
  EXPECT_LT(w->tb_tab[0].x1, w->tb_tab[0].x2);
  EXPECT_NE(w->tb_tab[0].line_norm, 0);

  // A hanging spring on a ball: first the ball, then the hanging point.
  const int b = place_ball(500, 250);
  tool(12);
  click(200, 200);  // no ball there: the tool waits
  EXPECT_EQ(f->editing.click_phase, 0);
  click(500, 250);
  EXPECT_EQ(f->editing.click_phase, 1);
  click(500, 100);
  ASSERT_EQ(w->th_names[0], "悬挂弹簧1");
  EXPECT_EQ(static_cast<int>(w->th_tab[0].obj_index), b);
  EXPECT_NEAR(w->th_tab[0].rest_length, 150 * w->metres_per_pixel, 1e-9);
  EXPECT_EQ(w->th_tab[0].stiffness, 5.0);
}

struct HitCase {
  const char* what;
  int dx, dy;  // press offset from the object's pixel
  int sel_kind;
};

TEST_F(MainWindowTest, APressSelectsByTheHitRules) {
  place_ball(300, 200);
  tool(2);
  click(500, 200);
  tool(12);
  click(300, 200);
  click(300, 80);  // spring hung 120 pixels above the ball
  const HitCase cases[] = {
      {"ball centre", 0, 0, 1},
      {"ball edge", 9, 0, 1},
      {"on the spring's line", 0, -60, 12},
      {"near the hanging point, off the line", 5, -120, 12},
      {"charge inside its radius", 200 + 14, 0, 2},
      {"charge outside its radius", 200 + 17, 0, -1},
      {"empty canvas", 100, 100, -1},
  };
  for (const HitCase& c : cases) {
    click(300 + c.dx, 200 + c.dy);
    EXPECT_EQ(w->sel_kind, c.sel_kind) << c.what;
  }
  click(400, 300);
  EXPECT_EQ(f->editing.anchor_x, 400 - w->origin_x);
  EXPECT_EQ(f->editing.anchor_y, 300 - w->origin_y);
}

TEST_F(MainWindowTest, DraggingMovesTheObjectOrPansTheCanvas) {
  place_ball(300, 200);
  drag(303, 202, 353, 152);  // the grab offset is kept
  EXPECT_EQ(w->s_obj_tab[0].sx, 350);
  EXPECT_EQ(w->s_obj_tab[0].sy, 150);
  EXPECT_NEAR(w->s_obj_tab[0].x0, (350 - w->origin_x) * w->metres_per_pixel, 1e-12);

  const int ox = w->origin_x, oy = w->origin_y;
  const double x0 = w->s_obj_tab[0].x0;
  drag(600, 400, 640, 380);
  EXPECT_EQ(w->origin_x, ox + 40);
  EXPECT_EQ(w->origin_y, oy - 20);
  EXPECT_EQ(w->s_obj_tab[0].x0, x0);  // world objects keep their world place
  EXPECT_EQ(w->s_obj_tab[0].sx, 390);
}

// A ball dropped just above a plate sits on it without a question; one
// dropped inside an arc track near its circle asks, and 紧贴在轨道上 puts it
// inside against the arc on the ray through the point it was dropped at.
TEST_F(MainWindowTest, ABallDroppedOnAPlateSitsOnItAndOneNearAnArcIsAsked) {
  tool(1, 3);
  click(300, 420);
  const S_OBJ plate = w->s_obj_tab[0];
  ASSERT_EQ(plate.sub_kind, SK_PLATE);
  const int plate_top = plate.sy + plate.pic_top;
  {
    seam::ModalDriver none([](TForm&) { ADD_FAILURE() << "a plate asks nothing"; });
    const int i = place_ball(300, 150);
    click(600, 500);  // nothing selected
    const S_OBJ& o = w->s_obj_tab[i];
    const int r = int(o.r / w->metres_per_pixel);
    drag(300, 150, 300, plate_top - r + 2);  // sunk two pixels into it
    const double top = (w->origin_y - plate_top) * w->metres_per_pixel;
    EXPECT_NEAR(o.y0 - o.r, top, w->metres_per_pixel);
  }
  tool(15);
  click(600, 200);
  click(700, 200);  // the lower half of a circle of 100 pixels about (600, 200)
  const CT_OBJ arc = w->ct_tab[0];
  ASSERT_GT(arc.radius, 0);
  int asked = 0;
  seam::ModalDriver user([&](TForm& form) {
    auto& q = dynamic_cast<TForm38&>(form);
    ++asked;
    seam::MouseClick(q.RadioButton2, 5, 5);
    seam::MouseClick(q.BitBtn1, 5, 5);
  });
  const int i = [&] {
    seam::ModalDriver none([](TForm&) { ADD_FAILURE() << "asked away from the arc"; });
    return place_ball(450, 100);
  }();
  click(450, 500);                     // nothing selected
  drag(450, 100, 600 + 65, 200 + 65);  // inside the circle, within its radius of it
  ASSERT_EQ(asked, 1);
  const S_OBJ& o = w->s_obj_tab[i];
  const double dx = o.x0 - arc.cx, dy = o.y0 - arc.cy;
  EXPECT_NEAR(std::hypot(dx, dy), (arc.radius - o.r) * 0.999999999, 1e-9);
  EXPECT_NEAR(std::atan2(dy, dx), std::atan2(-1.0, 1.0), 0.02);
}

// A ball dragged to just above a straight track and dropped there asks
// 位置设定 just below the pointer; each answer places it as chosen: where it
// was dropped, against the track, on its line.
TEST_F(MainWindowTest, ABallDroppedNearATrackIsPlacedAsTheQuestionIsAnswered) {
  tool(14);
  click(100, 300);
  click(500, 300);
  const TB_OBJ track = w->tb_tab[0];
  ASSERT_NEAR(track.y1, track.y2, 1e-12);
  for (const int answer : {1, 2, 3}) {
    SCOPED_TRACE(answer);
    int asked = 0;
    TPoint opened_at{-1, -1};
    seam::ModalDriver user([&](TForm& form) {
      auto& q = dynamic_cast<TForm38&>(form);
      ++asked;
      opened_at = TPoint(q.Left, q.Top);
      TRadioButton* b[] = {q.RadioButton1, q.RadioButton2, q.RadioButton3};
      seam::MouseClick(b[answer - 1], 5, 5);
      seam::MouseClick(q.BitBtn1, 5, 5);
    });
    const int x = 150 + 100 * answer;
    const int i = [&] {
      seam::ModalDriver none([](TForm&) { ADD_FAILURE() << "asked away from the track"; });
      return place_ball(x, 150);
    }();
    click(600, 500);  // nothing selected
    drag(x, 150, x, 299);
    ASSERT_EQ(asked, 1);
    const TPoint drop = f->Image1->ClientToScreen(TPoint(x, 299 + 10));
    EXPECT_EQ(opened_at.x, drop.x) << "the question opens at the pointer";
    EXPECT_EQ(opened_at.y, drop.y);
    const S_OBJ& o = w->s_obj_tab[i];
    ASSERT_GT(o.r, w->metres_per_pixel);  // dropped within its radius of the line
    const double want = answer == 1   ? (w->origin_y - 299) * w->metres_per_pixel
                        : answer == 2 ? track.y1 + o.r
                                      : track.y1;
    EXPECT_NEAR(o.y0, want, answer == 1 ? w->metres_per_pixel : 1e-9);
  }
}

TEST_F(MainWindowTest, MovingThePointerShowsItsWorldPoint) {
  seam::MouseMove(f->Image1, w->origin_x + 20, w->origin_y - 30);
  EXPECT_EQ(f->StatusBar1->Panels->Items[0]->Text, "坐标:(2.000,3.000)");
}

TEST_F(MainWindowTest, WithTheBoardsPenChosenTheCanvasDrawsAndLeavesTheExperimentAlone) {
  place_ball(300, 200);
  common::TForm43& board = f->data_windows().drawing_board();
  board.Show();  // showing arms the pen
  ASSERT_TRUE(w->ports.board->tool_chosen());
  const TColor ink = board.pen_colour;
  drag(100, 400, 200, 400);  // the half-way move is where the stroke turns
  EXPECT_EQ(board.overlay()->Canvas->Pixel(125, 400), ink);
  EXPECT_EQ(board.overlay()->Canvas->Pixel(175, 400), ink);
  EXPECT_EQ(f->Image1->Canvas->Pixel(175, 400), ink);  // shown on the canvas after the release too
  EXPECT_FALSE(w->ports.board->stroke_in_progress());
  // A stroke across the ball neither selects nor moves it.
  drag(300, 200, 340, 240);
  EXPECT_EQ(w->sel_kind, 0);
  EXPECT_EQ(w->s_obj_tab[0].sx, 300);
  board.Close();
  drag(300, 200, 340, 240);  // with the board closed the ball moves again
  EXPECT_EQ(w->s_obj_tab[0].sx, 340);
}

TEST_F(MainWindowTest, TheBoardOpensBesideTheWindowShowsItsCursorAndClearingRedrawsTheCanvas) {
  f->Left = 40;
  f->Top = 30;
  common::TForm43& board = f->data_windows().drawing_board();
  f->NPal->Click();  // the canvas menu's "画布" opens the board
  ASSERT_TRUE(board.Visible);
  EXPECT_EQ(board.Left, 50);
  EXPECT_EQ(board.Top, 130);
  seam::MouseMove(f->Image1, 120, 300);  // armed, no stroke: the pen's cursor
  EXPECT_EQ(f->Image1->Cursor, common::PEN_CURSOR_ID);
  const TColor ink = board.pen_colour;
  drag(100, 400, 200, 400);
  ASSERT_EQ(f->Image1->Canvas->Pixel(175, 400), ink);
  board.Button1->Click();  // clear: the scene is drawn again without the stroke
  EXPECT_NE(f->Image1->Canvas->Pixel(175, 400), ink);
  EXPECT_NE(board.overlay()->Canvas->Pixel(175, 400), ink);
  board.Close();
  EXPECT_EQ(f->Image1->Cursor, crDefault);
}

TEST_F(MainWindowTest, DeletingAskForTheSmallKindsAndTakesTheirVariables) {
  tool(2);
  click(400, 200);
  // A variable of the charge and one of another object.
  w->bl_tab.items[1].name = "点电荷1.q";
  w->bl_tab.items[2].name = "点电荷10.q";
  w->bl_tab.count = 3;
  click(400, 200);
  ASSERT_EQ(w->sel_kind, 2);
  boxes.Answer(IDCANCEL);
  f->N68->Click();
  EXPECT_EQ(w->e_names[0], "点电荷1");
  EXPECT_EQ(boxes.Last().text, "确定删除选定的点电荷？");
  boxes.Answer(IDOK);
  f->SpeedButton18->Click();
  EXPECT_TRUE(w->e_names[0].IsEmpty());
  EXPECT_EQ(find_sub_struct(*w, "点电荷1"), -1);
  EXPECT_EQ(find_bl_index(w->bl_tab, "点电荷1.q"), -1);
  EXPECT_NE(find_bl_index(w->bl_tab, "点电荷10.q"), -1);
}

TEST_F(MainWindowTest, ABallHeldByASpringIsNotDeleted) {
  place_ball(300, 200);
  tool(12);
  click(300, 200);
  click(300, 80);
  click(300, 200);
  ASSERT_EQ(w->sel_kind, 1);
  f->N68->Click();
  EXPECT_EQ(used_s_obj_count(*w), 1);
  EXPECT_EQ(boxes.Last().text, "请先删除与这个对象相连的弹簧(细绳或刚杆)。");
  EXPECT_EQ(boxes.Last().caption, "提示");
}

// Deleting a ball before two joined by a spring moves them down a slot: the
// spring still joins the same two balls, and their names stay with them.
TEST_F(MainWindowTest, DeletingABallKeepsASpringOnTheBallsAfterIt) {
  place_ball(200, 300);
  const int b = place_ball(320, 300), c = place_ball(440, 300);
  const AnsiString nb = w->s_obj_tab[b].name, nc = w->s_obj_tab[c].name;
  tool(13);
  click(320, 300);
  click(440, 300);
  ASSERT_FALSE(w->e_th_names[0].IsEmpty());
  ASSERT_EQ(w->e_th_tab[0].obj_a, b);
  ASSERT_EQ(w->e_th_tab[0].obj_b, c);
  click(200, 300);
  ASSERT_EQ(w->sel_kind, 1);
  boxes.Answer(IDOK);
  seam::PressKey(f->Image1, VK_DELETE);
  ASSERT_EQ(used_s_obj_count(*w), 2);
  EXPECT_EQ(w->s_obj_tab[0].name, nb);
  EXPECT_EQ(w->s_obj_tab[1].name, nc);
  EXPECT_EQ(w->e_th_tab[0].obj_a, 0);
  EXPECT_EQ(w->e_th_tab[0].obj_b, 1);
  click(380, 300);  // the spring between them is still there to pick
  EXPECT_EQ(w->sel_kind, 13);
}

// A rope placed over two pulleys, pressed one after the other: a pulley
// picked twice counts once; deleting the first pulley with the Del key takes
// it out of the rope's list and the other pulley moves down in it.
TEST_F(MainWindowTest, DeletingAPulleyTakesItOutOfTheRopeOverIt) {
  place_ball(200, 300);
  place_ball(500, 300);
  tool(21);
  click(280, 150);
  tool(21);
  click(420, 150);
  ASSERT_EQ(w->hua_lun_tab[1].used, 1);
  tool(17);
  click(200, 300);
  click(280, 150);
  click(280, 150);  // the same pulley again
  click(420, 150);
  click(500, 300);
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  const E_SH_PATH& path = w->e_sh_path_tab[0];
  ASSERT_EQ(path.count, 2);
  EXPECT_EQ(path.pulley[0], 0);
  EXPECT_EQ(path.pulley[1], 1);
  const double l1 = std::hypot(80, 150) * w->metres_per_pixel, l2 = 140 * w->metres_per_pixel;
  EXPECT_NEAR(w->e_sh_tab[0].length, 2 * l1 + l2, 1e-9);

  click(280, 150);
  ASSERT_EQ(w->sel_kind, 21);
  boxes.Answer(IDOK);
  seam::PressKey(f->Image1, VK_DELETE);
  EXPECT_EQ(w->hua_lun_tab[1].used, 0);
  EXPECT_EQ(path.count, 1);
  EXPECT_EQ(path.pulley[0], 0);  // the second pulley, now in slot 0
  EXPECT_FALSE(w->e_sh_names[0].IsEmpty());
}

// A right click opens the canvas menu on what lies under the pointer: on an
// object its commands are offered, on the empty canvas only paste (with
// something copied) and the drawing board, in the menu as in 编辑.
TEST_F(MainWindowTest, TheCanvasMenuOnEmptyCanvasOffersOnlyPasteAndTheBoard) {
  place_ball(300, 200);
  const int menus = f->PopupMenu1->PopupCount();
  click(300, 200, mbRight);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), menus + 1);
  ASSERT_EQ(w->sel_kind, 1);
  for (TMenuItem* i : {f->N50, f->N53, f->N62, f->N63}) EXPECT_TRUE(i->Enabled) << i->Caption().str();
  f->N50->Click();  // 复制: the clipboard now holds the ball

  click(100, 400, mbRight);
  EXPECT_EQ(f->PopupMenu1->PopupCount(), menus + 2);
  EXPECT_EQ(w->sel_kind, 0);
  for (TMenuItem* i : {f->N50, f->N53, f->N62, f->N63, f->N65, f->N66, f->N68, f->N69})
    EXPECT_FALSE(i->Enabled) << i->Caption().str();
  EXPECT_TRUE(f->N51->Enabled);
  EXPECT_TRUE(f->NPal->Enabled);
  // 删除 chosen anyway (its shortcut) takes nothing away.
  f->N68->Click();
  EXPECT_EQ(used_s_obj_count(*w), 1);
}

// A right click while a placing tool is chosen gives the tool up: the next
// left click places nothing, and the box shows its arrow again.
TEST_F(MainWindowTest, ARightClickGivesUpThePlacingTool) {
  place_ball(300, 200);
  tool(2);  // 点电荷
  ASSERT_EQ(w->cur_tool, 2);
  click(300, 200, mbRight);
  EXPECT_EQ(w->cur_tool, 0);
  EXPECT_EQ(w->sel_kind, 1);  // the ball under the pointer
  EXPECT_TRUE(f->ComponentBox->button_of(0, 0)->Down);
  EXPECT_FALSE(f->ComponentBox->button_of(2, 1)->Down);
  click(100, 400);
  EXPECT_TRUE(w->e_names[0].IsEmpty());
}

TEST_F(MainWindowTest, EditCommandsFollowTheSelectionAndTheRun) {
  f->PopupMenu1Popup(f);
  EXPECT_FALSE(f->N50->Enabled);  // nothing selected
  EXPECT_FALSE(f->N62->Enabled);
  EXPECT_FALSE(f->N51->Enabled);  // empty clipboard
  EXPECT_TRUE(f->NPal->Enabled);

  place_ball(300, 200);
  tool(12);
  click(300, 200);
  click(300, 80);
  click(300, 140);  // the spring
  ASSERT_EQ(w->sel_kind, 12);
  f->PopupMenu1Popup(f);
  EXPECT_FALSE(f->N50->Enabled);
  EXPECT_FALSE(f->N66->Enabled);
  EXPECT_TRUE(f->N62->Enabled);
  EXPECT_TRUE(f->N69->Enabled);
  // Cut of a spring is refused: the spring stays.
  f->N66->Click();
  EXPECT_EQ(w->th_names[0], "悬挂弹簧1");

  // A measurement's label: 属性 of the tool bar and the menu's, but not the
  // canvas menu's own 属性.
  {
    seam::ModalDriver distance([](TForm& form) { dynamic_cast<TF_duliangjl&>(form).BitBtn1->Click(); });
    tool(51);
    click(420, 260);
    seam::ChooseMenuItem(f->N70);
    seam::ChooseMenuItem(f->N72);
    click(300, 200);
    click(421, 261);
    ASSERT_EQ(distance.Count(), 1);
  }
  const DU_LIANG& d = w->du_liang_tab[0];
  ASSERT_NE(d.kind, 0);
  ASSERT_GT(d.label_w, 2);
  click(d.label_x + 2, d.label_y + 2);
  ASSERT_EQ(w->sel_kind, 101);
  f->PopupMenu1Popup(f);
  EXPECT_FALSE(f->N63->Enabled);
  EXPECT_TRUE(f->N69->Enabled);

  // During a run and while paused the selection commands do nothing.
  click(300, 200);
  ASSERT_EQ(w->sel_kind, 1);
  f->SpeedButton1->Click();
  EXPECT_EQ(w->run_state, 1);
  EXPECT_FALSE(f->N7->Enabled);
  for (TSpeedButton* b : {f->SpeedButton16, f->SpeedButton17, f->SpeedButton18, f->SpeedButton19})
    EXPECT_FALSE(b->Enabled) << b->Name().str();
  EXPECT_FALSE(f->SpeedButton10->Enabled);
  EXPECT_TRUE(f->SpeedButton2->Enabled);
  click(300, 200);  // a click on the ball while it runs
  seam::PressKey(f, VK_DELETE);
  f->N68Click(nullptr);
  EXPECT_EQ(used_s_obj_count(*w), 1);
  Timing(*w);
  f->SpeedButton3->Click();  // pause
  EXPECT_EQ(w->run_state, 0);
  EXPECT_NE(w->sim_time, 0);
  f->N68Click(nullptr);
  EXPECT_EQ(used_s_obj_count(*w), 1);
  EXPECT_FALSE(f->SpeedButton18->Enabled);
  f->SpeedButton2->Click();  // stop
  EXPECT_EQ(w->sim_time, 0);
  EXPECT_TRUE(f->N7->Enabled);
  EXPECT_TRUE(f->SpeedButton18->Enabled);
  EXPECT_FALSE(f->SpeedButton2->Enabled);
}

TEST_F(MainWindowTest, ZoomInAndOutComesBackToTheStartingScale) {
  place_ball(300, 200);
  const double mpp = w->metres_per_pixel, zoom = w->view_zoom;
  for (int i = 0; i < 3; ++i) f->SpeedButton10->Click();
  EXPECT_NEAR(w->metres_per_pixel, mpp * std::pow(5.0 / 6.0, 3), 1e-15);
  EXPECT_GT(w->s_obj_tab[0].sr, 10);  // drawn larger
  for (int i = 0; i < 3; ++i) f->SpeedButton5->Click();
  EXPECT_NEAR(w->metres_per_pixel, mpp, 1e-14);
  EXPECT_NEAR(w->view_zoom, zoom, 1e-14);
  EXPECT_EQ(w->s_obj_tab[0].sx, 300);
}

TEST_F(MainWindowTest, TheInPlaceEditorRefusesABadNumberAndStoresAGoodOneVerbatim) {
  ZHU_SHI& z = note_showing_k();
  ASSERT_NE(z.frame, 0);
  z.text_width = 60;
  seam::MouseDoubleClick(f->Image1, 110, 105);
  ASSERT_TRUE(f->Edit->Visible);
  EXPECT_EQ(f->editing.edit_var_name, "k");
  EXPECT_EQ(f->Edit->Text, "1");

  f->Edit->Text = "abc";
  unsigned short enter = 13;
  f->EditKeyDown(f->Edit, enter, 0);
  EXPECT_TRUE(f->Edit->Visible);
  EXPECT_EQ(boxes.Last().text, "请输入一个实数。");
  EXPECT_EQ(w->bl_tab.items[1].value, "1");

  f->Edit->Text = "2.5e3";
  f->EditKeyDown(f->Edit, enter, 0);
  EXPECT_FALSE(f->Edit->Visible);
  EXPECT_EQ(w->bl_tab.items[1].value, "2.5e3");
  EXPECT_EQ(w->bl_tab.items[1].init_value, "2.5e3");
}

// The box of the in-place editor lies over the value the note shows, in
// the note's font, whether that font is larger or smaller than the canvas's.
TEST_F(MainWindowTest, TheInPlaceEditorCoversTheValueInTheNotesFont) {
  w->bl_tab.items[1].name = "v";
  w->bl_tab.items[1].value = "25";
  w->bl_tab.count = 2;
  tool(62);
  click(100, 100);
  for (const int height : {-40, -9}) {
    SCOPED_TRACE(height);
    ZHU_SHI& z = w->zhu_shi_tab[0];
    z.text = "速度={v}";
    z.font_height = height;
    z.font_size = -height * 3 / 4;
    prepar_obj(*w);  // draws the note, which measures its text
    seam::MouseDoubleClick(f->Image1, z.left + z.text_width - 2, z.top - height / 2);
    ASSERT_TRUE(f->Edit->Visible);
    EXPECT_EQ(f->Edit->Text, "25");
    EXPECT_GT(f->Edit->Left, z.left);
    EXPECT_LT(f->Edit->Left, z.left + z.text_width);                   // starts inside the text
    EXPECT_GE(f->Edit->Left + f->Edit->Width, z.left + z.text_width);  // and reaches its end
    EXPECT_EQ(f->Edit->Font->Height, height);
    f->Edit->Visible = false;
  }
}

// A double click on a note's value opens the box ready for typing: the
// keys go to it, after the value shown, and Enter stores what was typed.
TEST_F(MainWindowTest, TheInPlaceEditorTakesTheKeysTypedAfterTheDoubleClick) {
  ZHU_SHI& z = note_showing_k();
  prepar_obj(*w);
  seam::MouseDoubleClick(f->Image1, z.left + z.text_width - 2, z.top - z.font_height / 2);
  ASSERT_TRUE(f->Edit->Visible);
  seam::PressKeyWhereFocused(f, '7');
  seam::PressKeyWhereFocused(f, VK_RETURN);
  EXPECT_FALSE(f->Edit->Visible);
  EXPECT_EQ(w->bl_tab.items[1].value, "17");

  // The box closed, the keys reach the window's commands again: Del
  // deletes the note chosen next.
  click(z.left + 2, z.top - z.font_height / 2);
  ASSERT_EQ(w->sel_kind, 62);
  seam::PressKeyWhereFocused(f, VK_DELETE);
  EXPECT_EQ(w->zhu_shi_tab[0].frame, 0);
}

// A press that places an object opens its dialog, which takes the release.
// The pointer then moved over the canvas, no button held, drags nothing:
// neither the view nor the object chosen before.
TEST_F(MainWindowTest, APlacingPressWhoseReleaseWentToItsDialogStartsNoDrag) {
  click(600, 100);  // empty canvas: the view is chosen
  ASSERT_EQ(w->sel_kind, -1);
  const int ox = w->origin_x, oy = w->origin_y;
  tool(300);
  press(200, 300);  // the curve object's dialog took the release
  seam::MouseMove(f->Image1, 400, 350);
  EXPECT_EQ(w->origin_x, ox);
  EXPECT_EQ(w->origin_y, oy);
}

class CurveObjectEditingTest : public MainWindowTest {
protected:
  CurveObjectEditingTest() { with_dialogs = true; }
};

// A curve object put in the wrong place is picked with a press on its
// picture, dragged where it belongs, and reached by the pop-up menu's
// 属性 and 删除 like every other object.
TEST_F(CurveObjectEditingTest, ACurveObjectIsPickedMovedAndDeletedFromItsMenu) {
  int shown = 0;
  seam::ModalDriver ok([&](TForm& form) {
    ++shown;
    seam::MouseClick(dynamic_cast<TF_fun_graph&>(form).BitBtn1, 5, 5);
  });
  tool(300);
  click(200, 300);
  ASSERT_EQ(shown, 1);
  const FUN_GRAPH& g = w->fun_graph_tab[0];
  ASSERT_NE(g.in_use, 0);
  ASSERT_EQ(g.centre_x, 200);
  ASSERT_EQ(g.centre_y, 300);

  drag(210, 290, 410, 240);  // grabbed off its centre
  EXPECT_EQ(g.centre_x, 400);
  EXPECT_EQ(g.centre_y, 250);
  // The picture is drawn where the frame now stands, with its selection box.
  const TColor back = w->canvas_colour;
  EXPECT_NE(f->Image1->Canvas->Pixel(400 - 20, 250 + 20), back);

  click(420, 260, mbRight);
  EXPECT_TRUE(f->N63->Enabled);
  EXPECT_TRUE(f->N62->Enabled);
  seam::ChooseMenuItem(f->N63);
  EXPECT_EQ(shown, 2);  // its own dialog
  seam::ChooseMenuItem(f->N62);
  EXPECT_EQ(w->fun_graph_tab[0].in_use, 0);
}

TEST_F(MainWindowTest, TheProgramEditorKeepsTheNotesClickPrograms) {
  tool(62);
  click(100, 100);
  tool(62);
  click(100, 140);
  EXPECT_EQ(w->cx_tab.count, 3);
  w->cx_tab.count = 1;  // as an older document might leave it
  seam::ModalDriver driver([](TForm& form) { form.ModalResult = mrCancel; });
  f->N78->Click();
  EXPECT_EQ(w->cx_tab.count, 3);
}

}  // namespace

}  // namespace mechsim
