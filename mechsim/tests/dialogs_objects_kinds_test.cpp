// What is particular to each small kind's dialog: its checks and questions,
// its write-back, and the mended faults (hung object missing, rounded
// lengths, the connecting rod's marker, ghost nails, tracks of no length).
#include <cmath>

#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/dialogs/objects/link_dialogs.h"
#include "mechsim/dialogs/objects/medium_spring_dialogs.h"
#include "mechsim/dialogs/objects/point_dialogs.h"
#include "mechsim/dialogs/objects/point_record_dialogs.h"
#include "mechsim/dialogs/objects/track_dialogs.h"
#include "mechsim/tests/dialogs_objects_fixture.h"
#include "mechsim/tests/dialogs_objects_scenes.h"

namespace mechsim {
namespace {

// Checks the dialogs of the point objects, the damping medium, springs, strings, ropes, rods,
// nails, pulleys and tracks, then the position question and the field-drawing settings. Most tests
// let prepare_demo_slot fill a slot of the wanted kind, change what matters in the world, open the
// dialog for placing or editing, type values and press OK. They then read the world's tables, the
// display-list entry and the message boxes. Tables of cases clear the world first wherever an
// accepted OK or a leftover entry could reach the next case. Answers to questions must be set
// before the OK that asks them.
constexpr double PI = 3.141592653589793;
// The empty opening: the slot holds an object already in place, so the questions asked of a new
// object do not appear.
const DialogOpening EDITING{};

// ---- point charge and gravitation centre ----------------------------------------

TEST_F(ObjectDialogTest, ChargeAndMassQuestionsWhilePlacingOnly) {
  // Kind 2 is asked about a charge of exactly 0, so -1e-6 passes unasked. Kind 6 is asked about a
  // mass of 0 and also about a negative one such as -5. When editing, neither is asked.
  struct Case {
    int kind;
    bool placing;
    const char* value;
    int answer;  // 0: no question expected
    bool accepted;
  } cases[] = {
      {2, true, "0", IDNO, false},  {2, true, "0", IDYES, true}, {2, true, "-1e-6", 0, true}, {2, false, "0", 0, true},
      {6, true, "-5", IDYES, true}, {6, true, "0", IDNO, false}, {6, false, "-5", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.value);
    clear_all_obj(w);
    prepare_demo_slot(w, c.kind);
    boxes.Clear();
    // An answer is set only where a question is expected, and the count of boxes below proves that
    // the other cases asked nothing.
    if (c.answer) boxes.Answer(c.answer);
    const DialogOpening opening{c.placing ? c.kind : 0, c.placing};
    std::unique_ptr<ObjectDialog> d = c.kind == 2 ? TForm7::create(w, opening) : TForm9::create(w, opening);
    d->FormActivate();
    // The cast has to follow the same test of the kind that chose the dialog above, as the two
    // forms are unrelated types behind ObjectDialog.
    TEdit* value = c.kind == 2 ? static_cast<TForm7&>(*d).Edit4 : static_cast<TForm9&>(*d).Edit4;
    value->Text = c.value;
    d->ok_click();
    EXPECT_EQ(d->accepted(), c.accepted);
    EXPECT_EQ(boxes.Count(), c.answer ? 1 : 0);
    if (c.answer) {
      EXPECT_EQ(last_text(), c.kind == 2 ? "您确定这个点电荷电量为 0 吗?" : "您确定这个万有引力质心的质量为 0 吗?");
    }
    // The stored value must equal the typed one exactly, so -1e-6 may not be rounded to 0 on its
    // way into the record.
    if (c.accepted) { EXPECT_EQ(c.kind == 2 ? w.e_tab[0].charge : w.m_tab[0].mass, std::stod(c.value)); }
  }
}

TEST_F(ObjectDialogTest, CentrePositionIsReadWhileTypedWithoutErrorBoxes) {
  prepare_demo_slot(w, 6);
  TForm9 d(w, EDITING);
  d.FormActivate();
  // Each change of the text is read at once into edit_rec. Text that is not yet a number, such as
  // an empty edit or a lone minus sign, leaves the last good value in place.
  type(d.Edit2, "");  // emptied: no box, the working copy keeps 1
  type(d.Edit2, "-");
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(d.edit_rec.cx, 1);
  type(d.Edit2, "-3.5");
  EXPECT_EQ(d.edit_rec.cx, -3.5);
  d.TrackBar1->Position = 20;
  d.ComboBox3->ItemIndex = 2;
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  // The table gets the value from the working copy on OK, not while typing.
  EXPECT_EQ(w.m_tab[0].cx, -3.5);
  const SUB_STRUCT* e = sub_struct_of(w, "万有引力质心1");
  EXPECT_EQ(e->size, 20);  // the slider position itself
  EXPECT_EQ(e->style3, 2);
  EXPECT_EQ(d.grid_cell(1, 3), "万有引力质心1.m");
}

TEST_F(ObjectDialogTest, ChargeDialogLeavesTheMarkStyleAlone) {
  prepare_demo_slot(w, 2);
  // A value that add_entry does not give, so that an OK which wrote the style would be noticed.
  sub_struct_of(w, "点电荷1")->style3 = 7;
  TForm7 d(w, EDITING);
  d.FormActivate();
  d.ok_click();
  EXPECT_EQ(sub_struct_of(w, "点电荷1")->style3, 7);
  EXPECT_EQ(d.grid_cell(1, 3), "点电荷1.q");
}

// ---- damping medium ---------------------------------------------------------------

TEST_F(ObjectDialogTest, MediumLawsCoefficientAndCancel) {
  prepare_demo_slot(w, 7);
  // Not a whole number on purpose: 1.7 is cut to 1, which selects RadioButton2, and OK stores the
  // plain 1. Rounding would have given 2.
  w.z_tab[0].method = 1.7;
  {
    TForm23 d(w, EDITING);
    d.FormActivate();
    EXPECT_TRUE(d.RadioButton2->Checked);  // by truncation
    type(d.Edit6, "-1");                   // editing: no question
    d.TrackBar1->Position = 20;
    d.ok_click();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(w.z_tab[0].method, 1);
    EXPECT_EQ(w.z_tab[0].coef_n, -1);
    EXPECT_EQ(sub_struct_of(w, "阻尼介质1")->size, 20);
  }
  {
    TForm23 d(w, DialogOpening{7, true});
    // The medium is opened again as a new one, so the coefficient 0 is now questioned, and the
    // answer No keeps it from being accepted.
    boxes.Answer(IDNO);
    d.FormActivate();
    type(d.Edit6, "0");
    d.ok_click();
    EXPECT_FALSE(d.accepted());
    EXPECT_EQ(last_text(), "您确定这个阻尼系数'N'小于或等于 0 吗?");
    d.CancelButton->Click();  // the medium just drawn loses its law
    // The first block left the method at 1, so the 0 here comes from the Cancel button.
    EXPECT_EQ(w.z_tab[0].method, 0);
    EXPECT_FALSE(d.object_kept());
  }
}

// ---- springs ----------------------------------------------------------------------

TEST_F(ObjectDialogTest, HangingSpringChecks) {
  // A natural length of 0 is allowed and a negative one is refused in both modes. A stiffness of 0
  // is questioned while placing, and -5 passes unasked when editing.
  struct Case {
    bool placing;
    const char* length;
    const char* stiffness;
    int answer;
    const char* message;  // null: accepted
  } cases[] = {
      {true, "0", "5", 0, nullptr},
      {true, "-0.1", "5", 0, "弹簧的原长不能小于零。"},
      {false, "-0.1", "5", 0, "弹簧的原长不能小于零。"},
      {true, "1", "0", IDYES, nullptr},
      {true, "1", "0", IDNO, "您确定这个弹簧的倔强系数小于或等于 0 吗?"},
      {false, "1", "-5", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " " + c.stiffness);
    clear_all_obj(w);
    prepare_demo_slot(w, 12);
    boxes.Clear();
    if (c.answer) boxes.Answer(c.answer);
    TForm15 d(w, DialogOpening{c.placing ? 12 : 0, c.placing});
    d.FormActivate();
    type(d.Edit6, c.length);
    type(d.Edit5, c.stiffness);
    d.ok_click();
    EXPECT_EQ(d.accepted(), c.message == nullptr);
    if (c.message) {
      EXPECT_EQ(last_text(), c.message);
    } else {
      // Reached for the accepted cases alone. The length 0 of the first row must arrive as 0, not
      // be replaced by a default.
      EXPECT_EQ(w.th_tab[0].rest_length, std::stod(c.length));
    }
  }
}

TEST_F(ObjectDialogTest, HangingSpringObjectAndMode) {
  prepare_demo_slot(w, 12);
  // A mode outside the choices falls back to the first button, and OK then stores 0 in its place.
  w.th_tab[0].mode = 7;  // no such action type
  TForm15 d(w, EDITING);
  d.FormActivate();
  EXPECT_TRUE(d.RadioButton1->Checked);
  ASSERT_EQ(d.ComboBox1->Items->Count(), 2);
  // The second line of the list is the object in slot 1, which OK writes to obj_index.
  d.ComboBox1->ItemIndex = 1;
  d.TrackBar1->Position = 3;
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  EXPECT_EQ(w.th_tab[0].mode, 0);
  EXPECT_EQ(w.th_tab[0].obj_index, 1);
  // This dialog keeps its slider in style3, where the medium and the gravitation centre keep
  // theirs in size.
  EXPECT_EQ(sub_struct_of(w, "悬挂弹簧1")->style3, 3);
  EXPECT_EQ(d.grid_cell(1, 3), "悬挂弹簧1.k");

  // A spring hung on no object is refused rather than stored with slot -1.
  w.th_tab[0].obj_index = -1;
  // A fresh dialog, because the list and the selection are taken from the record when the dialog
  // is activated.
  TForm15 none(w, EDITING);
  none.FormActivate();
  none.ok_click();
  EXPECT_FALSE(none.accepted());
  EXPECT_EQ(w.th_tab[0].obj_index, -1);
}

TEST_F(ObjectDialogTest, ConnectingSpringEndsMustDiffer) {
  prepare_demo_slot(w, 13);
  TForm17 d(w, EDITING);
  d.FormActivate();
  d.ComboBox2->ItemIndex = 0;
  // Setting ItemIndex from code does not raise OnChange in the VCL, so the handler is called by
  // hand as a choice from the list would do.
  d.ComboBox2->OnChange(d.ComboBox2);  // the user's choice
  type(d.Edit5, "-1");                 // reported second
  d.ok_click();
  EXPECT_FALSE(d.accepted());
  // Both ends now name object 0 and the length is negative too. The ends are checked first, so
  // their message is the one shown.
  EXPECT_EQ(last_text(), "弹簧的两端不能连在同一个质点上。");
  EXPECT_EQ(w.e_th_tab[0].obj_b, 1);  // nothing written
  d.ComboBox2->ItemIndex = 1;
  d.ComboBox2->OnChange(d.ComboBox2);
  type(d.Edit5, "3");
  d.RadioButton3->Checked = true;
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  EXPECT_EQ(w.e_th_tab[0].rest_length, 3);
  // The modes count from 0, so the third button is stored as 2.
  EXPECT_EQ(w.e_th_tab[0].mode, 2);
}

// ---- strings, ropes, rods -----------------------------------------------------------

TEST_F(ObjectDialogTest, HangingStringPullsItsObjectTaut) {
  // Start and expected end of the hung object, for a string of length 1 from the origin. The
  // object keeps its direction: (0, 2) comes in to (0, 1) and (-3, 0) to (-1, 0). At the origin
  // there is no direction to keep, and it goes to (1, 0).
  struct Case {
    double ox, oy;
    double ex, ey;
  } cases[] = {{0, 2, 0, 1}, {-3, 0, -1, 0}, {0, 0, 1, 0}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    prepare_demo_slot(w, 16);
    w.s_obj_tab[0].x0 = c.ox;
    w.s_obj_tab[0].y0 = c.oy;
    TForm33 d(w, EDITING);
    d.FormActivate();
    d.ok_click();
    ASSERT_TRUE(d.accepted());
    EXPECT_NEAR(w.s_obj_tab[0].x0, c.ex, 1e-12) << c.ox << "," << c.oy;
    EXPECT_NEAR(w.s_obj_tab[0].y0, c.ey, 1e-12);
    // The stored length is shorter than the distance by 1e-8, while the object itself sits at
    // distance 1.
    EXPECT_NEAR(w.sh_tab[0].length, 0.99999999, 1e-12);
    EXPECT_EQ(w.sh_tab[0].active, 1);
    EXPECT_EQ(w.sh_tab[0].reserved, 1);
  }
}

TEST_F(ObjectDialogTest, RoundedLengthIsNotStoredUnlessEdited) {
  for (int kind : {16, 18}) {
    clear_all_obj(w);
    prepare_demo_slot(w, kind);
    // A reference into the table of the kind, so the assignment below changes the record itself
    // before the dialog opens.
    double& length = kind == 16 ? w.sh_tab[0].length : w.gan_tab[0].length;
    length = 1.23456;
    std::unique_ptr<ObjectDialog> d = kind == 16 ? TForm33::create(w, EDITING) : TForm39::create(w, EDITING);
    d->FormActivate();
    TEdit* edit = kind == 16 ? static_cast<TForm33&>(*d).Edit2 : static_cast<TForm39&>(*d).Edit2;
    // The edit shows three decimals. Were this text read back on an untouched OK, the length would
    // become 1.235.
    EXPECT_EQ(edit->Text(), "1.235");
    d->ok_click();
    ASSERT_TRUE(d->accepted());
    // The object sits at the stored length, not at the shown one.
    EXPECT_NEAR(std::hypot(w.s_obj_tab[0].x0, w.s_obj_tab[0].y0), 1.23456, 1e-12) << kind;
    // Typing a length stores it.
    std::unique_ptr<ObjectDialog> again = kind == 16 ? TForm33::create(w, EDITING) : TForm39::create(w, EDITING);
    again->FormActivate();
    (kind == 16 ? static_cast<TForm33&>(*again).Edit2 : static_cast<TForm39&>(*again).Edit2)->Text = "2";
    again->ok_click();
    EXPECT_NEAR(std::hypot(w.s_obj_tab[0].x0, w.s_obj_tab[0].y0), 2, 1e-12);
  }
}

TEST_F(ObjectDialogTest, HangingLinkRefusals) {
  // Unlike a spring's natural length, the length of a string or rod may not be 0. Text that is no
  // number is reported before any question of its sign.
  struct Case {
    int kind;
    const char* length;
    const char* message;
  } cases[] = {
      {16, "0", "绳子的长度必须大于零。"}, {16, "-1", "绳子的长度必须大于零。"},    {16, "x", "x  不是一个有效的实数!"},
      {18, "0", "刚杆的长度必须大于零。"}, {18, "abc", "abc  不是一个有效的实数!"},
  };
  for (const Case& c : cases) {
    clear_all_obj(w);
    prepare_demo_slot(w, c.kind);
    // Kept for comparison, because an accepted length moves the hung object as well as changing
    // the link.
    const double y0 = w.s_obj_tab[0].y0;
    boxes.Clear();
    std::unique_ptr<ObjectDialog> d = c.kind == 16 ? TForm33::create(w, EDITING) : TForm39::create(w, EDITING);
    d->FormActivate();
    (c.kind == 16 ? static_cast<TForm33&>(*d).Edit2 : static_cast<TForm39&>(*d).Edit2)->Text = c.length;
    d->ok_click();
    EXPECT_FALSE(d->accepted());
    EXPECT_EQ(last_text(), c.message);
    EXPECT_EQ(w.s_obj_tab[0].y0, y0);  // the object did not move
  }
  // A rod renamed after another object: the rod's wording.
  clear_all_obj(w);
  prepare_demo_slot(w, 18);
  // Adds a display-list entry with no record behind it. That is enough for the name to count as
  // taken.
  put_entry(w, 3, "电场");
  TForm39 d(w, EDITING);
  d.FormActivate();
  type(d.Edit1, "电场");
  d.ok_click();
  EXPECT_EQ(last_text(), "您输入的对象名称与已有的对象名称重复，请重新输入。");
  // A string whose object is gone moves nothing.
  clear_all_obj(w);
  prepare_demo_slot(w, 16);
  // No object lives in slot 7. The dialog must open with an empty object label and refuse OK,
  // rather than move something by a slot number that leads nowhere.
  w.sh_tab[0].obj_index = 7;
  TForm33 lost(w, EDITING);
  lost.FormActivate();
  lost.ok_click();
  EXPECT_FALSE(lost.accepted());
  EXPECT_TRUE(lost.Label4->Caption().IsEmpty());
}

TEST_F(ObjectDialogTest, HangingRodMovesItsObjectAlongItsLine) {
  prepare_demo_slot(w, 18);
  w.s_obj_tab[0].x0 = 0;
  w.s_obj_tab[0].y0 = -1;
  TForm39 d(w, EDITING);
  d.FormActivate();
  type(d.Edit2, "3");
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  EXPECT_NEAR(w.s_obj_tab[0].x0, 0, 1e-12);
  // The object was at (0, -1). Its distance from the origin grows to 3 along the same line, which
  // gives (0, -3).
  EXPECT_NEAR(w.s_obj_tab[0].y0, -3, 1e-12);
  // A rod keeps the full length, without the 1e-8 that a string is shortened by. The reserved
  // member also differs: 0 for the rod, 1 for the string.
  EXPECT_NEAR(w.gan_tab[0].length, 3, 1e-12);
  EXPECT_EQ(w.gan_tab[0].active, 1);
  EXPECT_EQ(w.gan_tab[0].reserved, 0);
}

TEST_F(ObjectDialogTest, ConnectingRodMarkerCannotVanish) {
  // The second mass is 0.5 and then 1e-6, against a first mass of 2, to show that even a very
  // light end leaves the marker in place.
  for (double small_mass : {0.5, 1e-6}) {
    clear_all_obj(w);
    prepare_demo_slot(w, 19);
    w.s_obj_tab[0].m0 = 2;
    w.s_obj_tab[1].m0 = small_mass;
    TForm41 d(w, EDITING);
    d.FormActivate();
    EXPECT_EQ(d.Label3->Caption(), "运动对象1");
    EXPECT_EQ(d.Label4->Caption(), "运动对象2");
    d.ok_click();
    ASSERT_TRUE(d.accepted());
    EXPECT_EQ(w.e_gan_tab[0].length, 1.0);
    // The whole part is what is tested, because a marker between 0 and 1 would be cut to 0 and the
    // rod would read as absent.
    EXPECT_GE(std::trunc(w.e_gan_tab[0].active), 1) << small_mass;
    EXPECT_EQ(w.e_gan_tab[0].reserved, 0);
  }
  clear_all_obj(w);
  prepare_demo_slot(w, 17);
  TForm37 rope(w, EDITING);
  rope.FormActivate();
  rope.ok_click();
  EXPECT_EQ(w.e_sh_tab[0].active, 1);
  EXPECT_EQ(w.e_sh_tab[0].reserved, 1);
  // The dialog of the connecting rope sets the two markers but must leave the length at the demo
  // slot's 2.
  EXPECT_EQ(w.e_sh_tab[0].length, 2);  // the rope's length is the run's to set
}

// ---- nails and pulleys ------------------------------------------------------------

TEST_F(ObjectDialogTest, NailChecksInTheirOrder) {
  // The first row has a bad name and a bad x, and the name is reported. The second has a bad x and
  // a bad y, and x is reported. The third has good numbers and fails on the name of another entry.
  struct Case {
    const char* name;
    const char* x;
    const char* y;
    const char* message;
  } cases[] = {
      {"", "a", "1", "请输入对象名称。"},
      {"钉子1", "a", "b", "a  不是一个有效的实数!"},
      {"电场", "1", "1", "您输入的对象名称与以有的对象名称重复，请重新输入。"},
  };
  for (const Case& c : cases) {
    clear_all_obj(w);
    prepare_demo_slot(w, 20);
    put_entry(w, 3, "电场");
    boxes.Clear();
    TForm_ding_zi d(w, DialogOpening{20, true});
    d.FormActivate();
    type(d.Edit1, c.name);
    type(d.Edit2, c.x);
    type(d.Edit3, c.y);
    d.ok_click();
    EXPECT_FALSE(d.accepted());
    // One box for rows with two mistakes shows that the checks stop at the first.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(last_text(), c.message);
    // The slot must stay free after a refusal, since a nail counts as present by this member.
    EXPECT_EQ(w.ding_zi_tab[0].used, 0);
  }
}

TEST_F(ObjectDialogTest, NailOkClosesTheWindowAndKeepsTheNail) {
  prepare_demo_slot(w, 20);
  TForm_ding_zi d(w, DialogOpening{20, true});
  const int result = run_shown(d, [&](TForm&) {
    EXPECT_EQ(d.Edit1->Text(), "钉子1");  // the slot's name is never emptied
    type(d.Edit1, "钉子A");
    d.TrackBar1->Position = 20;
    d.OkButton->Click();
  });
  EXPECT_EQ(result, mrCancel);  // closed, not OK: the caller goes by in_use
  EXPECT_TRUE(d.object_kept());
  EXPECT_EQ(w.ding_zi_tab[0].used, 1);
  // A nail's name lives in its own record, so OK has to change it there and in the display-list
  // entry alike.
  EXPECT_EQ(w.ding_zi_tab[0].name, "钉子A");
  EXPECT_EQ(sub_struct_of(w, "钉子A")->size, 20);
  EXPECT_EQ(d.grid_cell(1, 2), "钉子A.y");
}

TEST_F(ObjectDialogTest, CancelledPulleyLeavesNoGhost) {
  prepare_demo_slot(w, 21);
  // Marks the demo pulley in slot 0 as kept, so that it stands for an older object which the
  // cancelled one must not take along.
  w.hua_lun_tab[0].used = 1;  // one pulley placed before
  w.hua_lun_tab[1].x = 3;
  w.hua_lun_tab[1].name = "滑轮2";
  put_entry(w, 21, "滑轮2");
  // The dialog works on the slot in cur_index, so the second pulley needs its record, its entry
  // and this index before the dialog opens.
  w.cur_index = 1;
  TForm_hua_lun d(w, DialogOpening{21, true});
  run_shown(d, [&](TForm&) { d.CancelButton->Click(); });
  ASSERT_FALSE(d.object_kept());
  // Clears slot 1 and removes its entry: the name becomes empty and x goes from 3 back to 0. Slot
  // 0 and its entry stay.
  d.discard_placing();
  EXPECT_EQ(find_sub_struct(w, "滑轮2"), -1);
  EXPECT_TRUE(w.hua_lun_tab[1].name.IsEmpty());
  EXPECT_EQ(w.hua_lun_tab[1].x, 0);
  EXPECT_EQ(w.hua_lun_tab[0].name, "滑轮1");
  EXPECT_NE(find_sub_struct(w, "滑轮1"), -1);
}

// ---- straight track ---------------------------------------------------------------

class StraightTrackDialog : public ObjectDialogTest {
protected:
  void SetUp() override {
    // The base set-up clears the world, so it has to come before the demo track is filled in.
    ObjectDialogTest::SetUp();
    prepare_demo_slot(w, 14);
  }
};

TEST_F(StraightTrackDialog, PolarEntryIsStoredInTheShortForm) {
  TForm19 d(w, EDITING);
  d.FormActivate();
  type(d.Edit2, "0");
  type(d.Edit3, "0");
  d.RadioButton2->Checked = true;
  type(d.Edit6, "1");
  type(d.Edit7, "30");
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  // The end point goes through its text form. cos 30° = 0.8660254 becomes "0.86603", and the
  // number read from that text is stored, which is why exact equality holds.
  EXPECT_EQ(w.tb_tab[0].x2, 0.86603);
  EXPECT_EQ(w.tb_tab[0].y2, 0.5);
  EXPECT_EQ(d.Edit4->Text(), "0.86603");
}

TEST_F(StraightTrackDialog, SwitchingToPolarShowsLengthAndDirection) {
  struct Case {
    const char* x2;
    const char* y2;
    const char* length;
    const char* angle;
  } cases[] = {{"0", "-2", "2", "270"}, {"-1", "0", "1", "180"}, {"1", "-1", "1.4142", "315"}};
  // From the origin, the end (0, -2) has length 2 and direction -90°, shown as 270. The end (1,
  // -1) has length √2, shown as "1.4142", and direction 315 rather than -45.
  for (const Case& c : cases) {
    TForm19 d(w, EDITING);
    d.FormActivate();
    type(d.Edit2, "0");
    type(d.Edit3, "0");
    type(d.Edit4, c.x2);
    type(d.Edit5, c.y2);
    // Checking the button is what converts the Cartesian texts, so the four edits must be filled
    // before it.
    d.RadioButton2->Checked = true;
    EXPECT_EQ(d.Edit6->Text(), c.length);
    EXPECT_EQ(d.Edit7->Text(), c.angle);
    EXPECT_FALSE(d.Edit4->Visible);
  }
  // A bad end point keeps the Cartesian mode and its values.
  TForm19 d(w, EDITING);
  d.FormActivate();
  type(d.Edit4, "x");
  d.RadioButton2->Checked = true;
  EXPECT_EQ(last_text(), "请输入一个实数。");
  EXPECT_EQ(boxes.Last().flags, MB_OK);
  EXPECT_TRUE(d.RadioButton1->Checked);
  EXPECT_TRUE(d.Edit4->Visible);
  EXPECT_EQ(d.Edit4->Text(), "x");
}

TEST_F(StraightTrackDialog, ChecksAndTheDerivedLine) {
  // The third row breaks both friction rules, and the coefficient is reported. The fourth breaks
  // the second rule alone. The first row is a vertical track, which has no finite slope but must
  // still be accepted.
  struct Case {
    const char* x1;
    const char* y1;
    const char* x2;
    const char* y2;
    const char* u;
    const char* u0;
    const char* message;
  } cases[] = {
      {"2", "1", "2", "5", "0", "0", nullptr},
      {"1", "1", "1", "1", "0", "0", "轨道的两个端点不能重合。"},
      {"0", "0", "1", "0", "-0.001", "-0.001", "摩擦系数不能小于零。"},
      {"0", "0", "1", "0", "0", "-0.001", "最大静摩擦力不能小于零。"},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    TForm19 d(w, EDITING);
    d.FormActivate();
    type(d.Edit2, c.x1);
    type(d.Edit3, c.y1);
    type(d.Edit4, c.x2);
    type(d.Edit5, c.y2);
    type(d.Edit8, c.u);
    type(d.Edit9, c.u0);
    d.ok_click();
    EXPECT_EQ(d.accepted(), c.message == nullptr);
    if (c.message) { EXPECT_EQ(last_text(), c.message); }
  }
  // The vertical track accepted first: x = 2, direction -pi/2.
  clear_all_obj(w);
  // The loop left its accepted track in the slot, so the derived values are checked on a fresh
  // one.
  prepare_demo_slot(w, 14);
  TForm19 d(w, EDITING);
  d.FormActivate();
  type(d.Edit2, "2");
  type(d.Edit3, "1");
  type(d.Edit4, "2");
  type(d.Edit5, "5");
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  const TB_OBJ& t = w.tb_tab[0];
  EXPECT_EQ(t.line_a, 1);
  EXPECT_NEAR(t.angle, -PI / 2, 1e-12);
  // The point (2, 3) lies between the ends (2, 1) and (2, 5), so it has to satisfy the stored line
  // equation.
  EXPECT_NEAR(t.line_a * 2 + t.line_b * 3 + t.line_c, 0, 1e-9);
  EXPECT_GE(t.line_norm, 1);
}

// ---- arc track ------------------------------------------------------------------

TEST_F(ObjectDialogTest, NewArcIsProposedAsAFullCircle) {
  prepare_demo_slot(w, 15);
  // Equal angles stand for an arc that has no extent yet. For a new arc the dialog proposes 0 to
  // 360 instead, and an unchanged OK stores 0 and 2π.
  w.ct_tab[0].start_angle = w.ct_tab[0].end_angle = 0;
  TForm21 d(w, DialogOpening{15, true});
  run_shown(d, [&](TForm&) {
    EXPECT_EQ(d.Edit5->Text(), "0");
    EXPECT_EQ(d.Edit6->Text(), "360");
    d.OkButton->Click();
  });
  EXPECT_EQ(w.ct_tab[0].start_angle, 0);
  EXPECT_EQ(w.ct_tab[0].end_angle, 2 * PI);
}

TEST_F(ObjectDialogTest, ArcChecksInTheirOrder) {
  // Both ends of the angle range are allowed, so -360 to 360 passes, but equal angles do not. Row
  // four shows the order of the angles reported before a zero radius, and row five the radius
  // before the friction.
  struct Case {
    const char* r;
    const char* start;
    const char* end;
    const char* u;
    const char* message;
  } cases[] = {
      {"3", "-360", "360", "0", nullptr},
      {"3", "90", "180", "0", nullptr},
      {"3", "360", "360", "0", "终止角必须大于起始角。"},
      {"0", "20", "10", "0", "终止角必须大于起始角。"},
      {"0", "0", "10", "-1", "圆弧型轨道的半径必须大于零."},
      {"3", "-361", "10", "0", "起始角的范围是[-360,+360]。"},
      {"3", "0", "361", "0", "终止角的范围是[-360,+360]。"},
      {"3", "0", "10", "-1", "摩擦系数不能小于零。"},
  };
  for (const Case& c : cases) {
    clear_all_obj(w);
    prepare_demo_slot(w, 15);
    boxes.Clear();
    TForm21 d(w, EDITING);
    d.FormActivate();
    type(d.Edit4, c.r);
    type(d.Edit5, c.start);
    type(d.Edit6, c.end);
    type(d.Edit8, c.u);
    d.ok_click();
    EXPECT_EQ(d.accepted(), c.message == nullptr) << c.start << " " << c.end;
    if (c.message) {
      EXPECT_EQ(last_text(), c.message);
      // The demo arc ends at 2π, and a refused OK must leave that in the record whatever was
      // typed.
      EXPECT_EQ(w.ct_tab[0].end_angle, 2 * PI);
    }
  }
  EXPECT_EQ(w.ct_tab[0].radius, 3);
}

TEST_F(ObjectDialogTest, CancelledArcIsDroppedFromTheTable) {
  prepare_demo_slot(w, 15);
  TForm21 d(w, DialogOpening{15, true});
  run_shown(d, [&](TForm&) { d.CancelButton->Click(); });
  ASSERT_FALSE(d.object_kept());
  // Dropping the arc resets its record as well as removing the entry, so the radius falls back to
  // 0.
  d.discard_placing();
  EXPECT_EQ(w.ct_tab[0].radius, 0);
  EXPECT_EQ(w.sub_struct_count, 0);
}

TEST_F(ObjectDialogTest, PositionQuestionStartsAtKeepingThePlace) {
  TForm38 q(nullptr);
  // The driver stays in place for both calls of ask below, so its check that the first button is
  // selected runs at each showing, although the third was chosen the time before.
  seam::ModalDriver driver([&](TForm&) {
    EXPECT_TRUE(q.RadioButton1->Checked);
    q.RadioButton3->Checked = true;
    q.BitBtn1->Click();
  });
  // The answer is the number of the chosen button, counted from 1, and the first argument becomes
  // the left edge of the window.
  EXPECT_EQ(q.ask(40, 60), 3);
  EXPECT_EQ(q.Left, 40);
  EXPECT_EQ(q.ask(-1, 0), 3);  // each showing starts again at "自定义位置"
  EXPECT_EQ(driver.Count(), 2);
}

// ---- field-line and equipotential settings -------------------------------------------

TEST_F(ObjectDialogTest, FieldLineSettingsStoredOnOkOnly) {
  TBitmap background(20, 10);
  w.canvas_colour = 0x102030;
  {
    TForm42 d(w, &background);
    seam::ModalDriver driver([&](TForm&) {
      EXPECT_EQ(d.ComboBox1->ItemIndex, 1);  // "粗线2" before the first confirmation
      EXPECT_EQ(d.TrackBar1->Position, 10);
      EXPECT_EQ(d.Shape1->Colour(), RGB(128, 255, 255));
      // Moves the slider away from its opening value of 10 before leaving by BitBtn3. The two
      // zeros checked below show that nothing of it was stored.
      d.TrackBar1->Position = 4;
      d.BitBtn3->Click();
    });
    d.ShowModal();
  }
  EXPECT_EQ(w.field_line_settings.field_line_given, 0);
  EXPECT_EQ(w.field_line_settings.field_line_density, 0);
  {
    TForm42 d(w, &background);
    seam::ModalDriver driver([&](TForm&) {
      d.TrackBar1->Position = 4;
      d.ComboBox1->ItemIndex = 2;
      d.ComboBox2->ItemIndex = 1;
      d.CheckBox1->Checked = true;
      d.BitBtn2->Click();
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
  }
  // List positions are stored as they are: the third line as width 2 and the second as update 1.
  const FIELD_LINE_SETTINGS& s = w.field_line_settings;
  EXPECT_EQ(s.field_line_given, 1);
  EXPECT_EQ(s.field_line_density, 4);
  EXPECT_EQ(s.field_line_width, 2);
  EXPECT_EQ(s.field_line_update, 1);
  EXPECT_EQ(s.field_line_to_background, 1);
  // A background picture in the canvas colour was started.
  EXPECT_EQ(w.back_pic_mode, 1);
  // (19, 9) is the far corner of the 20 by 10 bitmap, so the fill must have covered its full size.
  EXPECT_EQ(background.Canvas->Pixel(19, 9), 0x102030);
}

TEST_F(ObjectDialogTest, EquipotentialSettingsKeepAnExistingBackground) {
  TBitmap background(8, 8);
  // A mark in the existing picture. If the dialog started a new background, the fill would wipe it
  // out.
  background.Canvas->SetPixel(3, 3, clRed);
  // Says that a background is already there, so the ticked box may neither change the mode nor
  // repaint the bitmap.
  w.back_pic_mode = 2;
  TForm40 d(w, &background);
  seam::ModalDriver driver([&](TForm&) {
    EXPECT_EQ(d.TrackBar1->Position, 16);
    EXPECT_EQ(d.TrackBar2->Position, 16);
    d.TrackBar2->Position = 0;
    d.CheckBox1->Checked = true;
    d.BitBtn2->Click();
  });
  d.ShowModal();
  EXPECT_EQ(w.equipotential_settings.equipot_given, 1);
  EXPECT_EQ(w.equipotential_settings.equipot_opacity, 0);
  EXPECT_EQ(w.back_pic_mode, 2);
  EXPECT_EQ(background.Canvas->Pixel(3, 3), clRed);
  // The next showing starts from the stored settings.
  TForm40 again(w, &background);
  again.FormShow();
  // A stored 0 has to come back as 0 and not be taken for a missing setting, which would show the
  // opening value 16.
  EXPECT_EQ(again.TrackBar2->Position, 0);
  EXPECT_TRUE(again.CheckBox1->Checked);
}

}  // namespace
}  // namespace mechsim
