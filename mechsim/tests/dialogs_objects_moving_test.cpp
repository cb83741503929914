// The moving object dialog: activation, the checks of OK in their order, the
// write-back, the polar input, Cancel, the custom variables, the slider on
// its support, the slot pictures and the ball preview.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/wood_texture.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/tests/dialogs_objects_fixture.h"
#include "mechsim/tests/dialogs_objects_scenes.h"

namespace mechsim {
namespace {

// Every test starts with fresh slot pictures and with the dialog's wood painted instead of loaded,
// so picture sizes and pixels do not depend on files installed beside the program. Tests either
// run the dialog through run_shown or call FormActivate and ok_click by hand, in that order, and
// then read the record back from w.
class MovingObjectDialog : public ObjectDialogTest {
protected:
  void SetUp() override {
    ObjectDialogTest::SetUp();
    create_object_pictures(w);
    w.exe_dir = "/nonexistent";  // no texture files: the painted grain stands in
  }
  // A body just placed in slot i.
  S_OBJ& place_body(int i, const char* name) {
    S_OBJ& o = put_moving_object(w, i, SK_BODY, name, 1, 2);
    // The dialog edits the slot named by cur_index, so this must be set before FormActivate runs.
    // Tests that place several objects set it again for the one they mean.
    w.cur_index = i;
    return o;
  }
  // The true flag marks a placing run, in which giving up removes the object. A default
  // DialogOpening{} is a properties run on an object that stays whatever the user does.
  const DialogOpening placing{1, true};
};

TEST_F(MovingObjectDialog, PlacingABodyProposesItsColourAndWritesTheRecord) {
  S_OBJ& o = place_body(0, "运动对象1");
  // These values differ from what the dialog proposes (100, 255, 100 and a trail), so the
  // expectations below cannot be met by what was already in the record.
  o.red = o.green = o.blue = 7;
  o.trail = 0;
  o.r = 1.0;  // 10 pixels at the scale of 0.1 m per pixel
  TForm4 d(w, placing);
  const int result = run_shown(d, [&](TForm&) {
    EXPECT_EQ(d.ScrollBar1->Position, 100);
    EXPECT_EQ(d.ScrollBar2->Position, 255);
    EXPECT_EQ(d.ScrollBar3->Position, 100);
    EXPECT_TRUE(d.CheckBox1->Checked);
    EXPECT_EQ(d.Edit4->Text(), "1");
    EXPECT_EQ(d.Edit27->Text(), "1");  // elasticity 1 - loss
    type(d.Edit1, "2.5");
    type(d.Edit27, "0.75");
    type(d.Edit6, "3");
    d.OkButton->Click();
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(o.m0, 2.5);
  // The edit shows elasticity while the record stores loss, so OK writes 1 - 0.75 = 0.25.
  EXPECT_EQ(o.loss, 0.25);
  EXPECT_EQ(o.vx0, 3);
  EXPECT_EQ(o.red, 100);
  // Red is the lowest byte, then green, then blue: 100 + 65280 + 6553600 = 6618980.
  EXPECT_EQ(o.color, 100 + 256 * 255 + 65536 * 100);
  EXPECT_EQ(o.trail, 1);
  EXPECT_EQ(o.sx, 210);  // trunc(200 + 1 / 0.1 + 0.5)
  EXPECT_EQ(o.sy, 130);
  EXPECT_EQ(o.sr, 10);
  // The ball picture: (2 x 10 + 2) square, keyed by the canvas colour.
  const TBitmap* b = w.obj_bitmaps[0];
  EXPECT_EQ(b->Width(), 22);
  EXPECT_EQ(b->Height(), 22);
  EXPECT_TRUE(b->Transparent());
  EXPECT_EQ(o.pic_mode, 0);
  // The offsets are counted from the ball's centre and span the radius, -10 to 10, without the 2
  // extra pixels of the bitmap's width.
  EXPECT_EQ(o.pic_left, -10);
  EXPECT_EQ(o.pic_bottom, 10);
  // One heading row and 13 variable rows. Cells are addressed column first, so (1, 13) is the name
  // in the last row.
  ASSERT_EQ(d.grid_row_count(), 14);
  EXPECT_EQ(d.grid_cell(0, 0), "变量说明");
  EXPECT_EQ(d.grid_cell(1, 1), "运动对象1.m");
  EXPECT_EQ(d.grid_cell(1, 13), "运动对象1.visible");
}

// Zoom scales the whole bitmap, margin included: (2 x 10 + 2) x 2 = 44, not 2 x 20 + 2 = 42. The
// offsets stay in unzoomed pixels, so code that draws the picture has to apply the zoom to them
// itself.
TEST_F(MovingObjectDialog, BallPictureFollowsTheZoomAndKeepsItsOffsets) {
  S_OBJ& o = place_body(0, "A");
  o.r = 1.0;
  w.view_zoom = 2;
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  EXPECT_EQ(w.obj_bitmaps[0]->Width(), 44);
  EXPECT_EQ(o.pic_left, -10);
  EXPECT_EQ(o.pic_right, 10);
}

struct MovingRefusal {
  const char* what;
  std::int32_t sub_kind;
  // A pointer to member lets the table name an edit before any dialog exists. It is bound to the
  // row's own dialog with d.*c.edit.
  TEdit* TForm4::*edit;
  const char* text;
  const char* message;
  // Sets the object's flash flag. The comparison of the period with the step is tested with it
  // set, while a period that is no number is refused even with it clear.
  bool flash_on;
};

// Each row spoils one field of an otherwise valid object, expects its message as the last box, and
// then checks that the refused OK left the stored mass and name as they were.
TEST_F(MovingObjectDialog, EachBadFieldIsRefusedInItsOrder) {
  const MovingRefusal cases[] = {
      {"empty name", SK_BODY, &TForm4::Edit10, "", "请输入运动对象的名称。", false},
      {"name of another moving object", SK_BODY, &TForm4::Edit10, "运动对象2",
       "已经有同名的运动对象，请输入其它的名称。", false},
      {"radius no number", SK_BODY, &TForm4::Edit2, "r", "这是一个无效的数据! 运动对象的半径不能小于零!", false},
      // 5 m passes the live check at 0.1 m per pixel; OK runs at 0.04.
      {"radius above 100 pixels", SK_BODY, &TForm4::Edit2, "5", "在当前坐标设置中,运动对象的半径必需小于4米", false},
      {"negative radius", SK_BODY, &TForm4::Edit2, "-1", "运动对象的半径不能小于零!", false},
      {"mass no number", SK_BODY, &TForm4::Edit1, "1kg", "1kg  不是一个有效的实数!", false},
      {"elasticity above 1", SK_BODY, &TForm4::Edit27, "1.5", "弹性系数的范围是[0,1]", false},
      {"elasticity no number", SK_BODY, &TForm4::Edit27, "abc", "弹性系数的范围是[0,1]", false},
      {"snapshot period no number", SK_BODY, &TForm4::Edit15, "x", "请输入一个实数。", false},
      {"mass 0", SK_BODY, &TForm4::Edit1, "0", "运动对象的质量必须大于零！", false},
      {"period below the step", SK_BODY, &TForm4::Edit15, "0.0001", "闪照周期必须大于最小扫描时间。", true},
      {"plate too long", SK_PLATE, &TForm4::Edit19, "80.5", "在当前的比例下,木块的长度必须大于0且小于80.", false},
      {"plate height 0", SK_PLATE, &TForm4::Edit20, "0", "在当前的比例下,平板的高度必须大于0且小于60.", false},
      {"plate friction negative", SK_PLATE, &TForm4::Edit22, "-0.1", "平板与木块间的摩擦系数不能是负数。", false},
      {"slope angle 90", SK_SLOPE, &TForm4::Edit24, "90", "斜面的倾斜角度必须大于0且小于90度。", false},
      {"slope too big", SK_SLOPE, &TForm4::Edit24, "1", "这个斜面太大了。", false},
  };
  for (const MovingRefusal& c : cases) {
    SCOPED_TRACE(c.what);
    clear_all_obj(w);
    S_OBJ& o = put_moving_object(w, 0, c.sub_kind, "运动对象1", 1, 2);
    // The height gives the slope rows their size. At 1 degree a slope 2 m high would be 2 /
    // tan(1°), about 114.6 m long, hence the refusal as too big.
    o.height = 2;
    o.flash = c.flash_on ? 1 : 0;
    // Gives the duplicate-name row something to collide with. In the other rows it is only a
    // neighbour.
    put_moving_object(w, 1, SK_BODY, "运动对象2", 0, 0);
    w.cur_index = 0;
    const double mass_before = o.m0;
    // Without this a box left by the previous row could satisfy the count and message checks of
    // this one.
    boxes.Clear();
    TForm4 d(w, DialogOpening{});
    d.FormActivate();
    (d.*c.edit)->Text = c.text;
    // At 0.1 m per pixel 5 m is 50 pixels and passes while being entered. At 0.04 it is 125
    // pixels, over the limit of 100, and the message gives that limit as 100 x 0.04 = 4 m.
    if (c.edit == &TForm4::Edit2 && std::string(c.text) == "5") w.metres_per_pixel = 0.04;
    d.ok_click();
    // Restored before the checks, so that the next row's object and dialog are made at the usual
    // scale again.
    w.metres_per_pixel = 0.1;
    EXPECT_FALSE(d.accepted());
    ASSERT_GE(boxes.Count(), 1);
    EXPECT_EQ(last_text(), c.message);
    EXPECT_EQ(o.m0, mass_before);
    EXPECT_EQ(o.name, "运动对象1");
  }
}

TEST_F(MovingObjectDialog, BoundsThatPass) {
  // Exactly 100 pixels, elasticity 0 and 1, a period equal to the step, and
  // a moving object named like a field.
  w.ea_names[0] = "同名";
  for (const char* elasticity : {"0", "1"}) {
    // The second pass must start from a new record, not from the one the first OK has written.
    clear_all_obj(w);
    S_OBJ& o = place_body(0, "同名");
    o.flash = 1;
    TForm4 d(w, DialogOpening{});
    d.FormActivate();
    // 10 m at 0.1 m per pixel is exactly 100 pixels, so the radius limit includes its end point.
    type(d.Edit2, "10");
    type(d.Edit27, elasticity);
    // Only a period shorter than the step is refused, so the text made from the step must not read
    // back as anything smaller.
    d.Edit15->Text = real_text(w.time_step);
    d.ok_click();
    EXPECT_TRUE(d.accepted()) << elasticity;
    EXPECT_EQ(o.r, 10);
  }
}

// The check made while typing works on edit_rec, the dialog's own copy, and not on the slot. Text
// that is not yet a number is let through silently, an empty edit counts as 0, and a radius over
// 100 pixels resets both the edit and the copy to 0.
TEST_F(MovingObjectDialog, LiveRadiusCheckWaitsForANumber) {
  place_body(0, "A");
  TForm4 d(w, placing);
  d.FormActivate();
  // Only boxes raised by the typing below are to be counted.
  boxes.Clear();
  type(d.Edit2, "-");  // typed before the digits: no box
  type(d.Edit2, "");   // empty: radius 0
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(d.edit_rec.r, 0);
  type(d.Edit2, "20");  // 200 pixels: refused and reset
  EXPECT_EQ(last_text(), "在当前坐标设置中,运动对象的半径必需小于10米");
  EXPECT_EQ(d.Edit2->Text(), "0");
  EXPECT_EQ(d.edit_rec.r, 0);
}

// Switching the radio buttons converts the pair at once. Angles run counter-clockwise from 0 up to
// 360, so (1, -1) gives 315 and not -45, and a zero vector gets angle 0 instead of an error.
TEST_F(MovingObjectDialog, PolarInputConvertsBothWays) {
  place_body(0, "A");
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  struct Case {
    const char* x;
    const char* y;
    const char* magnitude;
    const char* angle;
  } cases[] = {
      {"0", "0", "0", "0"}, {"-1", "0", "1", "180"}, {"0", "-2", "2", "270"}, {"1", "-1", "1.4142135623731", "315"}};
  for (const Case& c : cases) {
    // Each round goes back to components first, because the switch to polar empties and hides
    // Edit6 and Edit7.
    d.RadioButton1->Checked = true;
    type(d.Edit6, c.x);
    type(d.Edit7, c.y);
    d.RadioButton2->Checked = true;
    EXPECT_EQ(d.Edit11->Text(), c.magnitude) << c.x << "," << c.y;
    EXPECT_EQ(d.Edit12->Text(), c.angle);
    EXPECT_TRUE(d.Edit6->Text().IsEmpty());
    EXPECT_TRUE(d.Edit11->Visible);
    EXPECT_FALSE(d.Edit6->Visible);
  }
  type(d.Edit11, "3");
  type(d.Edit12, "90");
  d.ok_click();  // OK brings the pair back to components first
  ASSERT_TRUE(d.accepted());
  // A plain 3 x cos(pi / 2) in doubles is about 1.8e-16, which would fail here and leave the
  // object with a slight sideways drift.
  EXPECT_EQ(w.s_obj_tab[0].vx0, 0);  // exactly
  EXPECT_EQ(w.s_obj_tab[0].vy0, 3);
  EXPECT_TRUE(d.RadioButton1->Checked);
}

TEST_F(MovingObjectDialog, CancelWhilePlacingRemovesTheObject) {
  put_moving_object(w, 0, SK_BODY, "运动对象1", 0, 0);
  place_body(1, "运动对象2");
  w.s_obj_count = 2;
  w.sel_kind = 1;
  TForm4 d(w, placing);
  run_shown(d, [&](TForm&) { d.CancelButton->Click(); });
  EXPECT_FALSE(d.object_kept());
  // A sub_kind of 0 marks the slot as empty. The object in slot 0 must not be touched by the
  // removal.
  EXPECT_EQ(w.s_obj_tab[1].sub_kind, 0);
  EXPECT_EQ(w.s_obj_tab[0].name, "运动对象1");
  EXPECT_EQ(w.s_obj_count, 1);  // the next object takes the same number
  EXPECT_EQ(w.sel_kind, 0);

  // In a properties run Cancel changes nothing.
  w.cur_index = 0;
  // The same button in a properties run: the typed 9 is dropped with the dialog's copy and the
  // stored mass stays 1.
  TForm4 edit(w, DialogOpening{});
  run_shown(edit, [&](TForm&) {
    type(edit.Edit1, "9");
    edit.CancelButton->Click();
  });
  EXPECT_TRUE(edit.object_kept());
  EXPECT_EQ(w.s_obj_tab[0].m0, 1);
}

// Closing the window counts as Cancel, with the same removal of the object. Without that, a
// half-defined object would stay in the table.
TEST_F(MovingObjectDialog, ClosingThePlacingWindowGivesThePlacingUp) {
  place_body(0, "A");
  TForm4 d(w, placing);
  EXPECT_EQ(run_shown(d, [&](TForm& f) { f.Close(); }), mrCancel);
  EXPECT_FALSE(d.object_kept());
  EXPECT_EQ(w.s_obj_tab[0].sub_kind, 0);
  EXPECT_EQ(w.s_obj_count, 0);
}

// The form object outlives its window here, so destruction cannot be what stops the timer. The
// check inside the run shows that it was on before the close.
TEST_F(MovingObjectDialog, PreviewTimerStopsWhenTheDialogCloses) {
  place_body(0, "A");
  TForm4 d(w, DialogOpening{});
  run_shown(d, [&](TForm&) {
    EXPECT_TRUE(d.Timer1->Enabled);
    d.OkButton->Click();
  });
  EXPECT_FALSE(d.Timer1->Enabled);
}

// A paste passes the record through the dialog without showing it and must leave what a shown OK
// leaves, including the rounding a value suffers on its way through an edit's text.
TEST_F(MovingObjectDialog, UnshownPasteGivesTheRecordOfTheShownRun) {
  S_OBJ& o = place_body(0, "A");
  // One third has no finite decimal text, so it shows whether both runs round alike. The tiny
  // charge below would be lost if the edits kept only a few decimals.
  o.vx0 = 1.0 / 3.0;
  o.q = 2e-7;
  o.red = 12;
  TForm4 shown(w, DialogOpening{});
  run_shown(shown, [&](TForm&) { shown.OkButton->Click(); });
  // A copy, because the unshown run writes to the same slot.
  const S_OBJ after_shown = o;
  // Put back to the unrounded value. Starting from the first run's result would hide a difference
  // in rounding.
  o.vx0 = 1.0 / 3.0;
  TForm4 hidden(w, DialogOpening{});
  hidden.run_unshown();
  EXPECT_TRUE(hidden.accepted());
  EXPECT_EQ(o.vx0, after_shown.vx0);
  EXPECT_EQ(o.q, 2e-7);
  EXPECT_EQ(o.red, 12);  // a paste keeps the copied colour
  EXPECT_EQ(o.sx, after_shown.sx);
  EXPECT_EQ(boxes.Count(), 0);
}

// ---- custom variables ---------------------------------------------------------

class CustomVariables : public MovingObjectDialog {
protected:
  void SetUp() override {
    MovingObjectDialog::SetUp();
    S_OBJ& o = place_body(0, "球");
    // Differs from the starting x of 1, so a new variable's value tells which of the two positions
    // it was taken from.
    o.x = 4.5;  // the running position
  }
  // Activation fills the custom edits from the tables, so a test opens a second dialog to see what
  // the first one really stored.
  std::unique_ptr<TForm4> open() {
    auto d = std::make_unique<TForm4>(w, DialogOpening{});
    d->FormActivate();
    return d;
  }
};

TEST_F(CustomVariables, ANameCreatesAMeasurementAndAVariable) {
  auto d = open();
  d->custom_edit[0]->Text = "xx";
  d->ok_click();
  ASSERT_TRUE(d->accepted());
  const DU_LIANG& m = w.du_liang_tab[0];
  // Kind -1 marks a record that exists only to carry the variable, and such a record goes when its
  // name is cleared. Edit i stands for quantity 100 + i: 100 for edit 0 here, 107 for edit 7
  // further down.
  EXPECT_EQ(m.kind, -1);
  EXPECT_EQ(m.obj_kind1, 1);
  EXPECT_EQ(m.quantity, 100);
  EXPECT_EQ(m.obj_name1, "球");
  EXPECT_EQ(m.label_text, "球 坐标 x ");
  const int v = find_bl_index(w.bl_tab, "xx");
  // A missing name gives -1, and index 0 is not expected for a user's variable: the tests that
  // fill the table by hand begin at items[1] with a count of 2.
  ASSERT_GT(v, 0);
  EXPECT_EQ(w.bl_tab.items[v].kind, 1);
  EXPECT_EQ(w.bl_tab.items[v].value, "4.5");
  // The next activation shows it; clearing the edit removes both.
  auto again = open();
  EXPECT_EQ(again->custom_edit[0]->Text(), "xx");
  again->custom_edit[0]->Text = "";
  again->ok_click();
  EXPECT_EQ(w.du_liang_tab[0].kind, 0);
  EXPECT_EQ(find_bl_index(w.bl_tab, "xx"), -1);
}

// OK stores the custom names one after another and does not take back the earlier ones when a
// later one is refused. A repeated OK must therefore recognise a and b as its own, not as taken
// names.
TEST_F(CustomVariables, ATakenNameIsRefusedAndEarlierEditsStay) {
  w.bl_tab.items[1].name = "taken";
  w.bl_tab.count = 2;
  auto d = open();
  d->custom_edit[0]->Text = "a";
  d->custom_edit[1]->Text = "b";
  d->custom_edit[2]->Text = "taken";
  d->ok_click();
  EXPECT_FALSE(d->accepted());
  EXPECT_EQ(last_text(), "已经有此名称的变量,请用另外一个名称");
  EXPECT_NE(find_bl_index(w.bl_tab, "a"), -1);
  EXPECT_NE(find_bl_index(w.bl_tab, "b"), -1);
  // The next OK does not make them twice.
  d->custom_edit[2]->Text = "c";
  d->ok_click();
  EXPECT_TRUE(d->accepted());
  // The 2 entries at the start plus a, b and c make 5. Creating a and b a second time would make
  // 7.
  EXPECT_EQ(w.bl_tab.count, 5);
  EXPECT_EQ(w.du_liang_tab[3].kind, 0);
}

TEST_F(CustomVariables, RenameRenamesRecordAndVariable) {
  auto d = open();
  d->custom_edit[4]->Text = "v1";
  d->ok_click();
  auto again = open();
  again->custom_edit[4]->Text = "v2";
  // A measurement refers to its object by name, so renaming the object has to rewrite obj_name1
  // too, or the next activation would not find the record.
  again->Edit10->Text = "新球";  // and the object's name in the same OK
  again->ok_click();
  ASSERT_TRUE(again->accepted());
  EXPECT_EQ(w.du_liang_tab[0].var_name, "v2");
  EXPECT_EQ(w.du_liang_tab[0].obj_name1, "新球");
  EXPECT_EQ(find_bl_index(w.bl_tab, "v1"), -1);
  EXPECT_NE(find_bl_index(w.bl_tab, "v2"), -1);
}

// A positive kind is a measurement in its own right. Clearing the edit removes the variable but
// keeps the record, unlike the kind -1 records that the dialog makes for itself.
TEST_F(CustomVariables, AMeasurementLosesItsVariableButStays) {
  DU_LIANG& m = w.du_liang_tab[0];
  m.kind = 1;
  m.obj_kind1 = 1;
  m.quantity = 107;
  m.obj_name1 = "球";
  m.var_name = "角";
  w.bl_tab.items[1].name = "角";
  w.bl_tab.count = 2;
  auto d = open();
  EXPECT_EQ(d->custom_edit[7]->Text(), "角");
  d->custom_edit[7]->Text = "";
  d->ok_click();
  EXPECT_EQ(m.kind, 1);
  EXPECT_EQ(find_bl_index(w.bl_tab, "角"), -1);
  // Named again, the vanished variable is made anew; nothing is written
  // anywhere else.
  const int count = w.bl_tab.count;
  auto again = open();
  again->custom_edit[7]->Text = "角2";
  again->ok_click();
  ASSERT_TRUE(again->accepted());
  EXPECT_EQ(m.var_name, "角2");
  EXPECT_EQ(w.bl_tab.count, count + 1);
  EXPECT_EQ(w.bl_tab.items[count].name, "角2");
}

// Both limits are met before anything is added: 98 used measurements leave no room for another,
// and a variable count of 9999 is refused without being raised.
TEST_F(CustomVariables, FullTablesAreRefused) {
  for (int i = 0; i < 98; ++i) w.du_liang_tab[i].kind = 2;
  auto d = open();
  d->custom_edit[0]->Text = "a";
  d->ok_click();
  EXPECT_EQ(last_text(), "您的变量定义的太多了。");
  // Frees the measurements again, so that the second dialog can be stopped only by the variable
  // table.
  for (int i = 0; i < 98; ++i) w.du_liang_tab[i].kind = 0;
  w.bl_tab.count = 9999;
  auto full = open();
  full->custom_edit[0]->Text = "a";
  full->ok_click();
  EXPECT_FALSE(full->accepted());
  EXPECT_EQ(last_text(), "变量数量溢出。");
  EXPECT_EQ(w.bl_tab.count, 9999);
}

// ---- sliders, plates, slopes -----------------------------------------------------

TEST_F(MovingObjectDialog, SliderOnALeftSlopeSitsOnTheIncline) {
  S_OBJ& slope = put_moving_object(w, 0, SK_SLOPE, "斜面", 5, 1);
  slope.slope_side = 0;
  slope.slope_angle_left = 30;
  slope.height = 3;
  // The base of a slope 3 m high at 30 degrees, 3 / tan(30°), about 5.196 m. The expected height
  // below is worked out from this length.
  slope.length = 3 / std::tan(30 * 3.141592653589793 / 180);
  // The y of 99 is deliberately far off. The dialog must replace it with the height that the
  // support dictates at x = 4.
  S_OBJ& s = put_moving_object(w, 1, SK_SLIDER, "木块", 4, 99);
  s.support = 0;
  s.length = 1;
  s.height = 0.5;
  w.cur_index = 1;
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  EXPECT_FALSE(d.CheckBox3->Visible);
  EXPECT_FALSE(d.Edit7->Visible);
  EXPECT_FALSE(d.RadioButton2->Visible);
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  const double a = 30 * 3.141592653589793 / 180;
  // The slope's position is its centroid, two thirds of the base from the low end and a third of
  // the height above the bottom. The low end is at 5 - 3.464 = 1.536, so the surface at x = 4 is
  // 1.423 above the bottom, which lies at 1 - 1 = 0. Half the block's thickness, measured
  // vertically, adds 0.25 / cos(30°) = 0.289, giving about 1.711.
  const double expected = 0.5 * 0.5 / std::cos(a) + std::tan(a) * (4 - (5 - slope.length * 2 / 3)) + 1 - 3.0 / 3;
  EXPECT_NEAR(s.y0, expected, 1e-12);
  EXPECT_EQ(s.slope_angle_left, 30);
  // The slider keeps its offset from the support's position: 4 - 5 = -1 across and about 0.711 up.
  EXPECT_NEAR(s.fix_dy, s.y0 - 1, 1e-12);
  EXPECT_EQ(s.fix_dx, -1);
  // A slider at 30 degrees: the turned block is made and keyed by white.
  EXPECT_TRUE(w.obj_bitmaps[1]->Transparent());
  EXPECT_EQ(s.pic_mode, 1);
}

TEST_F(MovingObjectDialog, PlateAndSlopePictures) {
  w.metres_per_pixel = 0.5;
  S_OBJ& plate = put_moving_object(w, 0, SK_PLATE, "平板", 0, 0);
  plate.length = 100;
  plate.height = 25;
  w.cur_index = 0;
  {
    // The dialog is gone before the picture is measured, so the picture has to live in w and not
    // in the form.
    TForm4 d(w, DialogOpening{});
    d.FormActivate();
    d.ok_click();
    ASSERT_TRUE(d.accepted());  // no texture file: painted wood, OK completes
  }
  EXPECT_EQ(w.obj_bitmaps[0]->Width(), 200);
  EXPECT_EQ(w.obj_bitmaps[0]->Height(), 50);
  EXPECT_EQ(plate.pic_left, -100);
  EXPECT_EQ(plate.pic_top, -25);
  EXPECT_EQ(plate.pic_right, 100);
  EXPECT_EQ(plate.pic_bottom, 25);

  // A slope at 45 degrees, 150 by 150 pixels, on either side: the cut-away
  // corner is white, the centroid of what stays is the object's position.
  struct Side {
    // In a right triangle of 150 pixels the centroid is 100 from the thin end and 50 from the
    // upright side. Side 0 has its thin end on the left and spans -100 to 50, and side 1 is its
    // mirror image. The cut-away corner is above the thin end, hence cut_x 2 or 147.
    std::int32_t side;
    int left, right;
    int cut_x;
  } sides[] = {{0, -100, 50, 2}, {1, -50, 100, 147}};
  for (const Side& c : sides) {
    S_OBJ& slope = put_moving_object(w, 1, SK_SLOPE, "斜面", 0, 0);
    slope.slope_side = c.side;
    // Both angles are set, so the result is the same whichever of them the chosen side reads.
    slope.slope_angle_left = slope.slope_angle_right = 45;
    // 75 m at 0.5 m per pixel is 150 pixels, and at 45 degrees the base is as long as the height.
    slope.height = 75;
    w.cur_index = 1;
    TForm4 d(w, DialogOpening{});
    d.FormActivate();
    d.ok_click();
    ASSERT_TRUE(d.accepted());
    const TBitmap* b = w.obj_bitmaps[1];
    ASSERT_EQ(b->Width(), 150);
    ASSERT_EQ(b->Height(), 150);
    EXPECT_TRUE(b->Transparent());
    EXPECT_EQ(b->TransparentColor(), clWhite);
    EXPECT_EQ(slope.pic_left, c.left) << c.side;
    EXPECT_EQ(slope.pic_top, -100);
    EXPECT_EQ(slope.pic_right, c.right);
    EXPECT_EQ(slope.pic_bottom, 50);
    EXPECT_EQ(b->Canvas->Pixel(c.cut_x, 2), clWhite);
    EXPECT_NE(b->Canvas->Pixel(75, 147), clWhite);  // the wood that stays
  }
}

TEST_F(MovingObjectDialog, OddBlockWidthPutsTheExtraPixelRight) {
  S_OBJ& plate = put_moving_object(w, 0, SK_PLATE, "平板", 0, 0);
  plate.length = 0.75;
  plate.height = 0.3;
  w.cur_index = 0;
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  // 0.75 m at 0.1 m per pixel is 7.5 pixels, cut to 7. Half of that, 3, goes to the left and the
  // remaining 4 to the right, so the offsets still add up to the full width.
  EXPECT_EQ(w.obj_bitmaps[0]->Width(), 7);
  EXPECT_EQ(plate.pic_left, -3);
  EXPECT_EQ(plate.pic_right, 4);
}

// ---- pictures -----------------------------------------------------------------------

// A GIF of two 1 x 1 frames (black, then white), each lasting 10 hundredths.
const unsigned char TWO_FRAME_GIF[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF,
    0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
    0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C,
    0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00, 0x3B};

std::string temp_path(const char* name) {
  // An unset or empty TEST_TMPDIR falls back to /tmp. The tests that write a file here remove it
  // at their end.
  const char* dir = std::getenv("TEST_TMPDIR");
  // Named for this process: another run of the tests may be writing its own.
  return std::string(dir && *dir ? dir : "/tmp") + "/" + std::to_string(::getpid()) + "_" + name;
}

TEST_F(MovingObjectDialog, LoadedPictureIsCentredAndBecomesTheSlotPicture) {
  S_OBJ& o = place_body(0, "A");
  const std::string path = temp_path("dialogs_objects_ball.BMP");  // typed by the last letter, any case
  {
    TBitmap picture(9, 5);
    picture.Canvas->Brush->Color = clRed;
    picture.Canvas->FillRect(Rect(0, 0, 9, 5));
    picture.SaveToFile(path.c_str());
  }
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  d.PageControl1->SetActivePage(d.TabSheet2);
  d.load_picture(path.c_str());
  EXPECT_EQ(d.edit_rec.pic_mode, 1);
  // Half of 9 by 5 in whole pixels is 4 by 2, so the edges start out symmetric about the centre.
  EXPECT_EQ(d.edit_rec.pic_left, -4);
  EXPECT_EQ(d.edit_rec.pic_top, -2);
  EXPECT_EQ(d.edit_rec.pic_right, 4);
  EXPECT_EQ(d.pic_w, 9);
  EXPECT_FALSE(d.TrackBar1->Visible);  // no speed for a still picture
  // A double click on the picture's top-left pixel puts the centre there.
  d.Image2MouseMove(d.Image2->Width / 2 - 9 / 2, d.Image2->Height / 2 - 5 / 2);
  // The double click carries no position and uses the one from the last mouse move, so the move
  // has to come first. The picture is drawn in the middle of Image2, which puts its top-left pixel
  // at half the control's size less 4 and 2.
  d.Image2DblClick();
  EXPECT_EQ(d.edit_rec.pic_left, 0);
  EXPECT_EQ(d.edit_rec.pic_top, 0);
  EXPECT_EQ(d.edit_rec.pic_bottom, 5);
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  EXPECT_EQ(o.pic_mode, 1);
  EXPECT_EQ(o.pic_name, path.c_str());
  EXPECT_EQ(w.obj_bitmaps[0]->Width(), 9);
  // The middle pixel of the 9 by 5 picture. Red proves that the loaded picture, and not a
  // generated ball, reached the slot.
  EXPECT_EQ(w.obj_bitmaps[0]->Canvas->Pixel(4, 2), clRed);
  EXPECT_EQ(o.pic_left, 0);

  // Cleared, with the picture page still shown: a ball again.
  TForm4 again(w, DialogOpening{});
  again.FormActivate();
  EXPECT_EQ(again.PageControl1->ActivePage(), again.TabSheet2);
  again.Button2Click();
  again.ok_click();
  EXPECT_EQ(o.pic_mode, 0);
  EXPECT_TRUE(o.pic_name.IsEmpty());
  std::remove(path.c_str());
}

TEST_F(MovingObjectDialog, GifPreviewCyclesItsFramesAtTheSlidersSpeed) {
  S_OBJ& o = place_body(0, "A");
  const std::string path = temp_path("dialogs_objects_anim.gif");
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(TWO_FRAME_GIF, 1, sizeof TWO_FRAME_GIF, f);
    std::fclose(f);
  }
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  d.Pages->SetActivePage(d.LookPage);
  d.PageControl1->SetActivePage(d.TabSheet2);
  d.load_picture(path.c_str());
  ASSERT_EQ(d.gif->FrameCount(), 2);
  EXPECT_EQ(d.Timer1->Interval, 100u);  // 10 hundredths at speed 10
  EXPECT_TRUE(d.RadioButton7->Checked);
  EXPECT_EQ(d.edit_rec.gif_mode, 2);
  EXPECT_TRUE(d.TrackBar1->Visible);
  // The interval is the frame's delay times 10 over the speed: 100 x 10 / 20 = 50 ms.
  d.TrackBar1->Position = 20;
  EXPECT_EQ(d.Timer1->Interval, 50u);
  d.TrackBar1->Position = 0;  // the least speed is 1
  EXPECT_EQ(d.TrackBar1->Position, 1);
  EXPECT_EQ(d.Timer1->Interval, 1000u);
  TColor shown[3];
  // The timer's handler is called directly, so the frame order is checked without waiting for real
  // time. The first tick shows frame 0.
  for (TColor& c : shown) {
    d.Timer1Timer();
    c = d.preview_bitmap->Canvas->Pixel(0, 0);
  }
  EXPECT_EQ(shown[0], clBlack);
  EXPECT_EQ(shown[1], clWhite);
  EXPECT_EQ(shown[2], clBlack);    // and round again
  d.RadioButton9->Checked = true;  // "始终静止": frame 0 only
  d.Timer1Timer();
  d.Timer1Timer();
  EXPECT_EQ(d.preview_bitmap->Canvas->Pixel(0, 0), clBlack);
  EXPECT_EQ(d.edit_rec.gif_mode, 0);
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  // The slot receives the whole animation even when it is set to stand still, so a later change of
  // mode needs no second load.
  EXPECT_EQ(w.obj_gifs[0]->FrameCount(), 2);
  EXPECT_EQ(w.obj_bitmaps[0]->Width(), 1);
  EXPECT_EQ(o.gif_mode, 0);
  EXPECT_EQ(o.anim_speed, 1);
  std::remove(path.c_str());
}

TEST_F(MovingObjectDialog, UnreadablePictureKeepsTheFields) {
  place_body(0, "A");
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  d.load_picture("/nonexistent/picture.jpg");
  EXPECT_EQ(d.edit_rec.pic_mode, 0);
  EXPECT_TRUE(d.edit_rec.pic_name.IsEmpty());
}

TEST_F(MovingObjectDialog, ActivationReadsFlagsAndSpeedAsStored) {
  S_OBJ& plate = put_moving_object(w, 0, SK_PLATE, "平板", 0, 0);
  // The slider holds whole numbers, so 7.9 is cut to 7 and OK writes the 7 back.
  plate.anim_speed = 7.9;
  plate.flash = 1;
  // Only the value 1 counts as set. A stored 2 appears unchecked, and OK then replaces it with 0.
  plate.vector_show[VS_V] = 2;  // not 1: shown clear
  plate.flash_show[FS_X] = 1;
  plate.loss = 0.25;
  w.cur_index = 0;
  TForm4 d(w, DialogOpening{});
  d.FormActivate();
  EXPECT_EQ(d.TrackBar1->Position, 7);
  EXPECT_EQ(d.Edit27->Text(), "0.75");
  EXPECT_FALSE(d.show_vector_box[0]->Checked);
  EXPECT_TRUE(d.flash_value_box[1]->Checked);
  EXPECT_TRUE(d.numbered_box[21]->Enabled);
  EXPECT_FALSE(d.numbered_box[37]->Enabled);  // force vectors: not for plates
  EXPECT_FALSE(d.numbered_box[12]->Enabled);
  EXPECT_FALSE(d.GroupBox21->Visible);
  EXPECT_FALSE(d.Edit2->Visible);
  d.CheckBox2->Checked = false;
  EXPECT_FALSE(d.Edit15->Enabled);
  EXPECT_FALSE(d.numbered_box[21]->Enabled);
  // Switching the flash on again must not simply enable every box: number 45 stays off for a
  // plate.
  d.CheckBox2->Checked = true;
  EXPECT_FALSE(d.numbered_box[45]->Enabled);
  d.ok_click();
  ASSERT_TRUE(d.accepted());
  EXPECT_EQ(plate.vector_show[VS_V], 0);
  EXPECT_EQ(plate.anim_speed, 7);

  TForm4 zero(w, DialogOpening{});
  // Changed after construction but before activation, which is when the record is read. A stored
  // speed of 0 is raised to the slider's least value, 1.
  plate.anim_speed = 0;
  zero.FormActivate();
  EXPECT_EQ(zero.TrackBar1->Position, 1);
}

// ---- previews ---------------------------------------------------------------------

TEST_F(MovingObjectDialog, BallPreviewIsShadedFromItsHighlight) {
  for (TColor background : {TColor(0x000000), TColor(0x0000FF)}) {
    w.canvas_colour = background;
    place_body(0, "A").r = 1.0;  // R = 11 pixels
    TForm4 d(w, placing);
    d.FormActivate();
    // Set after activation, because a placing run first puts its own proposed colour into the
    // scroll bars.
    d.ScrollBar1->Position = 200;
    d.ScrollBar2->Position = 10;
    d.ScrollBar3->Position = 250;
    TCanvas& c = *d.Image1->Picture->Bitmap->Canvas;
    // The highlight sits a fifth of the radius up and to the left, 11 / 5 = 2 whole pixels. There
    // 200, 10 and 250 become 250, 60 and 255, the last one capped from 300.
    const int cx = d.Image1->Width / 2, cy = d.Image1->Height / 2, h = 11 / 5;
    // At the highlight d = 0: the scroll-bar colour plus 50, capped.
    EXPECT_EQ(c.Pixel(cx - h, cy - h), RGB(250, 60, 255)) << background;
    // 20 pixels each way is about 28 from the centre, well outside the radius of 11, so the canvas
    // colour must show through unshaded.
    EXPECT_EQ(c.Pixel(cx - 20, cy - 20), background);
    EXPECT_EQ(d.Shape2->Colour(), RGB(200, 10, 250));
  }
}

TEST(GifInterval, FollowsTheSpeedSlider) {
  EXPECT_EQ(gif_interval(100, 10), 100u);
  EXPECT_EQ(gif_interval(100, 20), 50u);
  EXPECT_EQ(gif_interval(100, 1), 1000u);
  // A frame without a delay gives 0 at any speed, since the speed only scales the delay.
  EXPECT_EQ(gif_interval(0, 10), 0u);
}

TEST(WoodTexture, MissingFileIsPaintedAtTheAskedSize) {
  TBitmap b;
  // The false result reports only that the file was not read. The bitmap is filled all the same,
  // so a caller can go on with it.
  EXPECT_FALSE(load_wood_texture(b, "/nonexistent/res/muwen1.bmp", WoodKind::plate, 30, 20));
  EXPECT_EQ(b.Width(), 30);
  EXPECT_EQ(b.Height(), 20);
  // White is the transparent colour of the slope pictures, so grain painted in it would vanish
  // there.
  EXPECT_NE(b.Canvas->Pixel(5, 5), clWhite);
}

}  // namespace
}  // namespace mechsim
