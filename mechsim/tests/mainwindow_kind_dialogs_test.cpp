// The dialogs of strings, media and arc tracks as a teacher meets them: the
// object is drawn with its tool on the canvas, its dialog opens, what is
// typed there is checked, refused with the dialog left open, and kept.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mechsim/dialogs/objects/field_dialogs.h"
#include "mechsim/dialogs/objects/link_dialogs.h"
#include "mechsim/dialogs/objects/medium_spring_dialogs.h"
#include "mechsim/dialogs/objects/point_dialogs.h"
#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/dialogs/objects/track_dialogs.h"
#include "mechsim/model/display_list.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class KindDialogsTest : public ObjectDialogsTest {};

// A string hung from a ball: a length of 0 is refused and leaves the ball
// where it was; a length typed then hangs the ball at that distance below
// the fixed end, with the string's variables.
TEST_F(KindDialogsTest, AHangingStringsLengthIsCheckedAndHangsTheBall) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(300, 300);
  }
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const S_OBJ& ball = w->s_obj_tab[0];
  const double y_before = ball.y0;
  bool zero_refused = false, ball_stayed = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm33&>(form);
    retype(d.Edit2, "0");
    zero_refused = refused(d, "绳子的长度必须大于零。");
    ball_stayed = ball.y0 == y_before;
    retype(d.Edit2, "5");
    press_ok(d);
  });
  const int vars = w->bl_tab.count;
  tool(16);
  click(300, 300);
  click(300, 100);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_TRUE(zero_refused);
  EXPECT_TRUE(ball_stayed);
  ASSERT_FALSE(w->sh_names[0].IsEmpty());
  const SH_OBJ& s = w->sh_tab[0];
  EXPECT_NEAR(s.hang_x - ball.x0, 0, 1e-9);
  EXPECT_NEAR(s.hang_y - ball.y0, 5, 1e-6);
  EXPECT_GT(w->bl_tab.count, vars);
  EXPECT_NE(find_bl_index(w->bl_tab, w->sh_names[0] + ".l"), -1);
}

// A rope or rod drawn between two balls names both in its dialog; an empty
// name is refused with the dialog left open, and the name offered is kept
// with the link's switches as variables.
TEST_F(KindDialogsTest, AConnectingLinkShowsItsBallsAndNeedsAName) {
  for (const int kind : {17, 19}) {
    SCOPED_TRACE(kind);
    clear_all_obj(*w);
    {
      seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
      place_ball(200, 200);
      place_ball(400, 200);
    }
    ASSERT_EQ(used_s_obj_count(*w), 2);
    AnsiString first, second, offered;
    bool empty_refused = false, ball_name_refused = false;
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<PropertyDialog&>(form);
      TEdit* name = nullptr;
      auto labels = [&](auto& link) {
        name = link.Edit1;
        first = link.Label3->Caption();
        second = link.Label4->Caption();
      };
      if (kind == 17) labels(dynamic_cast<TForm37&>(form));
      else labels(dynamic_cast<TForm41&>(form));
      offered = name->Text;
      retype(name, "");
      empty_refused = refused(d, "请输入对象名称。");
      // A ball's name is taken too, though a ball has no display entry.
      retype(name, w->s_obj_tab[0].name.c_str());
      ball_name_refused = refused(d, kind == 17 ? "您输入的对象名称与以有的对象名称重复，请重新输入。"
                                                : "您输入的对象名称与已有的对象名称重复，请重新输入。");
      retype(name, offered.c_str());
      press_ok(d);
    });
    tool(kind);
    click(200, 200);
    click(400, 200);
    ASSERT_EQ(user.Count(), 1);
    EXPECT_EQ(first, w->s_obj_tab[0].name);
    EXPECT_EQ(second, w->s_obj_tab[1].name);
    EXPECT_TRUE(empty_refused);
    EXPECT_TRUE(ball_name_refused);
    const AnsiString kept = kind == 17 ? w->e_sh_names[0] : w->e_gan_names[0];
    EXPECT_EQ(kept, offered);
    EXPECT_GE(kind == 17 ? w->e_sh_tab[0].active : w->e_gan_tab[0].active, 1);
    EXPECT_NE(find_bl_index(w->bl_tab, offered + ".enable"), -1);
    EXPECT_NE(find_bl_index(w->bl_tab, offered + ".visible"), -1);
  }
}

// A spring drawn between two balls: its second ball chosen in the dialog's
// list is the one it joins; both ends on one ball and a negative natural
// length are refused, and 拉伸时作用 keeps it acting only when stretched.
TEST_F(KindDialogsTest, AConnectingSpringJoinsTheBallsChosenInItsLists) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(200, 200);
    place_ball(320, 200);
    place_ball(440, 200);
  }
  ASSERT_EQ(used_s_obj_count(*w), 3);
  bool same_refused = false, negative_refused = false;
  int second_offered = -1;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm17&>(form);
    second_offered = d.ComboBox2->ItemIndex;
    d.ComboBox2->SetFocus();
    seam::PressKey(d.ComboBox2, VK_UP);  // the first ball, as at the other end
    same_refused = refused(d, "弹簧的两端不能连在同一个质点上。");
    seam::PressKey(d.ComboBox2, VK_DOWN);
    seam::PressKey(d.ComboBox2, VK_DOWN);  // the third ball
    retype(d.Edit5, "-1");
    negative_refused = refused(d, "弹簧的原长不能小于零。");
    retype(d.Edit5, "4");
    seam::MouseClick(d.RadioButton2, 5, 5);
    press_ok(d);
  });
  tool(13);
  click(200, 200);
  click(320, 200);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(second_offered, 1);
  EXPECT_TRUE(same_refused);
  EXPECT_TRUE(negative_refused);
  ASSERT_FALSE(w->e_th_names[0].IsEmpty());
  const E_TH_OBJ& s = w->e_th_tab[0];
  EXPECT_EQ(s.obj_a, 0);
  EXPECT_EQ(s.obj_b, 2);
  EXPECT_EQ(s.rest_length, 4);
  EXPECT_EQ(s.mode, 1);
  EXPECT_NE(find_bl_index(w->bl_tab, w->e_th_names[0] + ".type"), -1);
}

// A straight track drawn on the canvas and given in 极坐标方式: the dialog
// shows its length and angle, the end point typed as length 1 at 30 degrees
// is kept rounded as shown, and a negative friction is refused first.
TEST_F(KindDialogsTest, AStraightTrackGivenByLengthAndAngleKeepsItsShownEndPoint) {
  AnsiString length_shown, angle_shown;
  bool friction_refused = false, static_refused = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm19&>(form);
    retype(d.Edit2, "0");
    retype(d.Edit3, "0");
    retype(d.Edit4, "0");
    retype(d.Edit5, "-2");
    seam::MouseClick(d.RadioButton2, 5, 5);
    length_shown = d.Edit6->Text;
    angle_shown = d.Edit7->Text;
    retype(d.Edit6, "1");
    retype(d.Edit7, "30");
    retype(d.Edit8, "-0.001");
    retype(d.Edit9, "-0.001");
    friction_refused = refused(d, "摩擦系数不能小于零。");
    retype(d.Edit8, "0");
    static_refused = refused(d, "最大静摩擦力不能小于零。");
    retype(d.Edit9, "0");
    press_ok(d);
  });
  tool(14);
  click(200, 300);
  click(400, 250);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(length_shown, "2");
  EXPECT_EQ(angle_shown, "270");
  EXPECT_TRUE(friction_refused);
  EXPECT_TRUE(static_refused);
  ASSERT_FALSE(w->tb_names[0].IsEmpty());
  const TB_OBJ& t = w->tb_tab[0];
  EXPECT_EQ(t.x1, 0);
  EXPECT_EQ(t.y1, 0);
  EXPECT_EQ(t.x2, 0.86603);
  EXPECT_EQ(t.y2, 0.5);
  EXPECT_EQ(t.mu, 0);
  EXPECT_EQ(t.mu_static, 0);
  EXPECT_NEAR(t.angle, std::atan(0.5 / 0.86603), 1e-12);
  EXPECT_NE(find_bl_index(w->bl_tab, w->tb_names[0] + ".u0"), -1);
}

// A medium drawn with N = 0 asks first; No leaves the dialog open on N,
// and 取消 then leaves no medium behind.
TEST_F(KindDialogsTest, AMediumWithNoDragIsQuestionedAndCancelDropsIt) {
  bool asked_and_open = false, on_n = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm23&>(form);
    seam::ActivateWindow(&d);  // as the window manager gives it the keys
    retype(d.Edit6, "0");
    boxes.Clear();
    boxes.Answer(IDNO);
    press_ok(d);
    asked_and_open =
        boxes.Count() == 1 && boxes.Last().text == "您确定这个阻尼系数'N'小于或等于 0 吗?" && d.ModalResult == mrNone;
    on_n = d.Edit6->Focused();
    seam::MouseClick(d.CancelButton, 5, 5);
  });
  tool(7);
  click(100, 300);
  click(250, 400);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_TRUE(asked_and_open);
  EXPECT_TRUE(on_n);
  EXPECT_TRUE(w->z_names[0].IsEmpty());
  EXPECT_EQ(find_sub_struct(*w, "阻尼介质1"), -1);
}

// A charge or centre placed with nothing in it asks first: No leaves the
// dialog open, Yes keeps the object at 0.
TEST_F(KindDialogsTest, AChargeOrCentreOfNothingIsQuestionedWhenPlaced) {
  struct Case {
    int tool;
    const char* question;
  } cases[] = {{2, "您确定这个点电荷电量为 0 吗?"}, {6, "您确定这个万有引力质心的质量为 0 吗?"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    bool open_after_no = false;
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<PropertyDialog&>(form);
      retype(c.tool == 2 ? dynamic_cast<TForm7&>(form).Edit4 : dynamic_cast<TForm9&>(form).Edit4, "0");
      boxes.Clear();
      boxes.Answer(IDNO);
      press_ok(d);
      open_after_no = boxes.Count() == 1 && boxes.Last().text == c.question && d.ModalResult == mrNone;
      boxes.Answer(IDYES);
      press_ok(d);
    });
    tool(c.tool);
    click(400, 200);
    ASSERT_EQ(user.Count(), 1);
    EXPECT_TRUE(open_after_no);
    if (c.tool == 2) {
      ASSERT_FALSE(w->e_names[0].IsEmpty());
      EXPECT_EQ(w->e_tab[0].charge, 0);
    } else {
      ASSERT_FALSE(w->m_names[0].IsEmpty());
      EXPECT_EQ(w->m_tab[0].mass, 0);
    }
  }
}

// An arc drawn on the canvas proposes the full circle; angles out of order
// or out of range are refused in their order, and 0 to 90 is kept as a
// quarter circle, shown again in degrees by a double click on it.
TEST_F(KindDialogsTest, AnArcTracksAnglesAreCheckedAndKeptInRadians) {
  struct Refusal {
    const char *start, *end, *message;
  };
  const Refusal refusals[] = {
      {"360", "360", "终止角必须大于起始角。"},
      {"-361", "10", "起始角的范围是[-360,+360]。"},
      {"0", "400", "终止角的范围是[-360,+360]。"},
  };
  AnsiString proposed_start, proposed_end;
  int refused_count = 0;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm21&>(form);
    proposed_start = d.Edit5->Text;
    proposed_end = d.Edit6->Text;
    for (const Refusal& r : refusals) {
      retype(d.Edit5, r.start);
      retype(d.Edit6, r.end);
      if (refused(d, r.message)) ++refused_count;
    }
    retype(d.Edit5, "0");
    retype(d.Edit6, "90");
    press_ok(d);
  });
  tool(15);
  click(200, 300);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(proposed_start.str(), "0");
  EXPECT_EQ(proposed_end.str(), "360");
  EXPECT_EQ(refused_count, 3);
  ASSERT_FALSE(w->ct_names[0].IsEmpty());
  const CT_OBJ& arc = w->ct_tab[0];
  EXPECT_NEAR(arc.radius, 100 * w->metres_per_pixel, 1e-9);
  EXPECT_EQ(arc.start_angle, 0);
  EXPECT_NEAR(arc.end_angle, M_PI / 2, 1e-12);

  AnsiString shown_end;
  seam::ModalDriver again([&](TForm& form) {
    auto& d = dynamic_cast<TForm21&>(form);
    shown_end = d.Edit6->Text;
    seam::MouseClick(d.CancelButton, 5, 5);
  });
  seam::MouseDoubleClick(f->Image1, 200 + 71, 300 - 71);  // on the arc at 45 degrees
  ASSERT_EQ(again.Count(), 1);
  // The end angle travels through its variable's 15-digit text on the way,
  // so it reads back as 90 up to the last digits.
  EXPECT_NEAR(std::stod(shown_end.str()), 90, 1e-9);
  EXPECT_NEAR(w->ct_tab[0].end_angle, M_PI / 2, 1e-12);
}

// A uniform electric field drawn on the canvas takes its bounds in any order
// and its direction in degrees; a magnetic field given on its 圆形 page as a
// centre and radius, 垂直向内, is kept as its square with the circle's code.
TEST_F(KindDialogsTest, UniformFieldsTakeTheirRegionAndDirectionFromTheirDialogs) {
  bool out_of_range = false;
  seam::ModalDriver electric([&](TForm& form) {
    auto& d = dynamic_cast<TForm11&>(form);
    retype(d.Edit2, "-2");  // top below bottom, left right of right
    retype(d.Edit3, "3");
    retype(d.Edit4, "5");
    retype(d.Edit5, "1");
    retype(d.Edit6, "40");
    retype(d.Edit7, "360");
    out_of_range = refused(d, "电场方向的范围是(-360,+360)。");
    retype(d.Edit7, "90");
    press_ok(d);
  });
  tool(3);
  click(100, 100);
  click(220, 160);
  ASSERT_EQ(electric.Count(), 1);
  EXPECT_TRUE(out_of_range);
  ASSERT_FALSE(w->ea_names[0].IsEmpty());
  const EA_OBJ& e = w->ea_tab[0];
  EXPECT_EQ(e.left, 1);
  EXPECT_EQ(e.right, 5);
  EXPECT_EQ(e.bottom, -2);
  EXPECT_EQ(e.top, 3);
  EXPECT_EQ(e.strength, 40);
  EXPECT_NEAR(e.angle, std::acos(-1.0) / 2, 1e-12);

  seam::ModalDriver magnetic([&](TForm& form) {
    auto& d = dynamic_cast<TForm13&>(form);
    seam::MouseClick(d.PageControl1->Tab(1), 5, 5);
    retype(d.Edit7, "2");
    retype(d.Edit8, "-1");
    retype(d.Edit9, "3");
    retype(d.Edit6, "0.5");
    seam::MouseClick(d.RadioButton2, 5, 5);
    press_ok(d);
  });
  tool(5);
  click(300, 300);
  click(420, 400);
  ASSERT_EQ(magnetic.Count(), 1);
  ASSERT_FALSE(w->ba_names[0].IsEmpty());
  const BA_OBJ& b = w->ba_tab[0];
  EXPECT_EQ(b.left, -1);
  EXPECT_EQ(b.right, 5);
  EXPECT_EQ(b.bottom, -4);
  EXPECT_EQ(b.top, 2);
  EXPECT_EQ(b.shape, -10);
  EXPECT_EQ(b.strength, 0.5);
  EXPECT_NE(find_bl_index(w->bl_tab, w->ba_names[0] + ".r"), -1);
  EXPECT_EQ(find_bl_index(w->bl_tab, w->ba_names[0] + ".top"), -1);
}

// A spring hung from the second of two balls: its dialog offers that ball and
// the fixed end clicked; text and a negative natural length are refused, a
// stiffness of 0 is questioned and No keeps the dialog open; the action type
// and the ball chosen in the list are the ones kept.
TEST_F(KindDialogsTest, AHangingSpringsDialogChecksItsFieldsAndHangsTheChosenBall) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(200, 300);
    place_ball(400, 300);
  }
  ASSERT_EQ(used_s_obj_count(*w), 2);
  int offered = -1;
  bool text_refused = false, negative_refused = false, zero_asked = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm15&>(form);
    offered = d.ComboBox1->ItemIndex;
    retype(d.Edit6, "abc");
    text_refused = refused(d, "abc  不是一个有效的实数!");
    retype(d.Edit6, "-1");
    negative_refused = refused(d, "弹簧的原长不能小于零。");
    retype(d.Edit6, "3");
    retype(d.Edit5, "0");
    boxes.Answer(IDNO);
    zero_asked = refused(d, "您确定这个弹簧的倔强系数小于或等于 0 吗?");
    retype(d.Edit5, "8");
    seam::MouseClick(d.RadioButton3, 5, 5);
    d.ComboBox1->SetFocus();
    seam::PressKey(d.ComboBox1, VK_UP);  // the first ball
    press_ok(d);
  });
  tool(12);
  click(400, 300);
  click(400, 150);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(offered, 1);
  EXPECT_TRUE(text_refused);
  EXPECT_TRUE(negative_refused);
  EXPECT_TRUE(zero_asked);
  ASSERT_FALSE(w->th_names[0].IsEmpty());
  const TH_OBJ& s = w->th_tab[0];
  EXPECT_NEAR(s.hang_x, (400 - w->origin_x) * w->metres_per_pixel, 1e-9);
  EXPECT_NEAR(s.hang_y, (w->origin_y - 150) * w->metres_per_pixel, 1e-9);
  EXPECT_EQ(s.rest_length, 3);
  EXPECT_EQ(s.stiffness, 8);
  EXPECT_EQ(s.mode, 2);
  EXPECT_EQ(s.obj_index, 0);
  EXPECT_NE(find_bl_index(w->bl_tab, w->th_names[0] + ".k"), -1);
}

// An arc's frictions below zero and a name already taken are refused in
// turn; 取消 then leaves no arc, no display entry and no variables behind,
// and an arc placed after it takes the first slot.
TEST_F(KindDialogsTest, AnArcTrackCancelledAfterItsRefusalsLeavesNothing) {
  {
    seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
    place_ball(500, 100);
  }
  const int vars = w->bl_tab.count, entries = w->sub_struct_count;
  AnsiString proposed;
  bool friction_refused = false, static_refused = false, name_refused = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm21&>(form);
    proposed = d.Edit1->Text;
    retype(d.Edit8, "-0.5");
    retype(d.Edit9, "-1");
    friction_refused = refused(d, "摩擦系数不能小于零。");
    retype(d.Edit8, "0.2");
    static_refused = refused(d, "最大静摩擦力不能小于零。");
    retype(d.Edit9, "0.3");
    retype(d.Edit1, w->s_obj_tab[0].name.c_str());
    name_refused = refused(d, "您输入的对象名称与以有的对象名称重复，请重新输入。");
    seam::MouseClick(d.CancelButton, 5, 5);
  });
  tool(15);
  click(200, 300);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_TRUE(friction_refused);
  EXPECT_TRUE(static_refused);
  EXPECT_TRUE(name_refused);
  EXPECT_EQ(w->ct_tab[0].radius, 0);
  EXPECT_TRUE(w->ct_names[0].IsEmpty());
  EXPECT_EQ(find_sub_struct(*w, proposed), -1);
  EXPECT_EQ(w->sub_struct_count, entries);
  EXPECT_EQ(w->bl_tab.count, vars);

  seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
  tool(15);
  click(200, 300);
  click(250, 300);
  ASSERT_EQ(ok.Count(), 1);
  EXPECT_NEAR(w->ct_tab[0].radius, 50 * w->metres_per_pixel, 1e-9);
  EXPECT_EQ(w->ct_tab[1].radius, 0);
  EXPECT_NE(find_bl_index(w->bl_tab, w->ct_names[0] + ".r"), -1);
}

// The 变量列表 page of a string's, rope's, rod's or arc's dialog lists the
// name being typed with each property before OK, and OK registers those
// variables under that name.
TEST_F(KindDialogsTest, TheVariablePageOfALinkOrArcFollowsTheNameTyped) {
  struct Case {
    int tool;
    std::vector<std::pair<const char*, const char*>> rows;
  };
  const std::pair<const char*, const char*> enable{"有效性", ".enable"}, visible{"可见性", ".visible"};
  const Case cases[] = {
      {16, {{"固定端坐标x", ".x"}, {"固定端坐标y", ".y"}, {"细绳长度", ".l"}, enable, visible}},
      {17, {enable, visible}},
      {18, {{"固定端坐标x", ".x"}, {"固定端坐标y", ".y"}, {"刚杆长度", ".l"}, enable, visible}},
      {19, {enable, visible}},
      {15,
       {{"中心坐标x", ".x"},
        {"中心坐标y", ".y"},
        {"半径", ".r"},
        {"起始角(度)", ".s_deg"},
        {"终止角(度)", ".e_deg"},
        enable,
        visible}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    clear_all_obj(*w);
    if (c.tool != 15) {
      seam::ModalDriver ok([](TForm& form) { press_ok(dynamic_cast<PropertyDialog&>(form)); });
      place_ball(200, 300);
      place_ball(400, 300);
    }
    std::vector<std::pair<std::string, std::string>> shown;
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<PropertyDialog&>(form);
      retype(d.NameEdit, "新名");
      seam::MouseClick(d.Pages->Tab(2), 5, 5);
      for (int row = 1; row < d.StringGrid1->RowCount; ++row)
        shown.emplace_back(d.StringGrid1->GetCell(0, row).str(), d.StringGrid1->GetCell(1, row).str());
      press_ok(d);
    });
    tool(c.tool);
    if (c.tool == 16 || c.tool == 18) {
      click(200, 300);
      click(200, 150);
    } else {
      click(c.tool == 15 ? 300 : 200, 300);
      click(400, 300);
    }
    ASSERT_EQ(user.Count(), 1);
    ASSERT_EQ(shown.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(shown[i].first, c.rows[i].first);
      EXPECT_EQ(shown[i].second, std::string("新名") + c.rows[i].second);
      EXPECT_NE(find_bl_index(w->bl_tab, AnsiString("新名") + c.rows[i].second), -1) << c.rows[i].second;
    }
  }
}

// An arc whose angles span a full turn or more is a whole circle to the balls
// that meet it, and the canvas shows the whole circle: -360 to 360, typed in
// its dialog, is not left as a speck where the two radials nearly meet.
TEST_F(KindDialogsTest, AnArcOfAFullTurnOrMoreIsDrawnAsAWholeCircle) {
  const struct { const char *start, *end; } spans[] = {{"-360", "360"}, {"-300", "300"}, {"-90", "300"}, {"0", "360"}};
  int cx = 100;
  for (const auto& span : spans) {
    SCOPED_TRACE(std::string(span.start) + " to " + span.end);
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm21&>(form);
      retype(d.Edit5, span.start);
      retype(d.Edit6, span.end);
      press_ok(d);
    });
    tool(15);
    click(cx, 300);
    click(cx + 50, 300);
    ASSERT_EQ(user.Count(), 1);
    int k = 0;
    while (!w->ct_names[k + 1].IsEmpty()) ++k;
    const SUB_STRUCT* e = sub_struct_of(*w, w->ct_names[k]);
    ASSERT_NE(e, nullptr);
    // Every tenth degree of the circle shows the track's colour within a
    // pixel or two of the radius.
    const TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
    int shown = 0;
    for (int deg = 5; deg < 360; deg += 10) {
      const double a = deg * M_PI / 180;
      const int x = int(cx + 50 * std::cos(a)), y = int(300 - 50 * std::sin(a));
      bool lit = false;
      for (int dy = -2; dy <= 2 && !lit; ++dy)
        for (int dx = -2; dx <= 2 && !lit; ++dx) lit = c.Pixels[x + dx][y + dy] == e->colour1;
      shown += lit;
    }
    EXPECT_EQ(shown, 36);
    cx += 130;
  }
}

// A property dialog opens with the keys in its first field, the name: what
// the teacher types goes there, and a Space typed at once does not untick
// 有效(enable) at the foot of the dialog.
TEST_F(KindDialogsTest, APropertyDialogOpensWithTheKeysInTheNameField) {
  bool name_focused = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<PropertyDialog&>(form);
    seam::ActivateWindow(&form);
    name_focused = d.NameEdit->Focused();
    seam::PressKeyWhereFocused(&form, VK_SPACE);
    press_ok(d);
  });
  tool(2);  // 点电荷
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_TRUE(name_focused);
  ASSERT_FALSE(w->e_names[0].IsEmpty());
  const SUB_STRUCT* e = sub_struct_of(*w, w->e_names[0]);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->enable, 1);
}

}  // namespace
}  // namespace mechsim
