/*
 * Edits straight and arc tracks, and asks how a moving object sits on a track. Both track dialogs
 * follow one path: activate copies the slot's record into edit_rec and fills the edits, ok parses
 * and checks them in a fixed order, and the record is written only after the last check has
 * passed. The name and appearance and then the variable grid follow that write. The straight track
 * can be entered by two end points or by length and angle, but it is stored as end points. The
 * position question is a separate small modal form that returns a number.
 */
#include "mechsim/dialogs/objects/track_dialogs.h"

#include <cmath>

#include "mechsim/dialogs/objects/angles.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/model/compaction.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::make_button;
using common::make_field;
using common::make_group;
using common::make_radio;
using common::ROW_HEIGHT;

namespace {

AnsiString short_text(double v) { return real_text_digits(v, 5); }

}  // namespace

// ---- TForm19: straight track --------------------------------------------------------

TForm19::TForm19(World& world, const DialogOpening& opening)
    : SmallKindDialog(world, opening, &World::tb_tab, &World::tb_names, pack_TB, "Form19", "直线型轨道设置", 460, 400) {
  TPanel* p = PhysPage;
  Edit1 = name_row(p, "名称:", "Edit1");
  RadioButton1 = make_radio(p, "RadioButton1", "直角坐标方式", 16, 48, 130, ROW_HEIGHT - 2);
  RadioButton2 = make_radio(p, "RadioButton2", "极坐标方式", 160, 48, 130, ROW_HEIGHT - 2);
  // Set before the click handlers are hooked up below, so that no conversion runs while the edits
  // do not exist yet.
  RadioButton1->Checked = true;
  TGroupBox* end1 = make_group(p, "GroupBox1", "端点[1]坐标:", 12, 78, 416, 60);
  Edit2 = make_field(end1, "X:", "Edit2", "m", 12, 24, 24, 120).edit;
  Edit3 = make_field(end1, "Y:", "Edit3", "m", 212, 24, 24, 120).edit;
  TGroupBox* end2 = make_group(p, "GroupBox2", "端点[2]坐标:", 12, 144, 416, 60);
  Edit4 = make_field(end2, "X:", "Edit4", "m", 12, 24, 24, 120).edit;
  Edit5 = make_field(end2, "Y:", "Edit5", "m", 212, 24, 24, 120).edit;
  TGroupBox* polar = make_group(p, "GroupBox3", "", 12, 210, 416, 44);
  Edit6 = make_field(polar, "长度:", "Edit6", "m", 12, 12, 40, 110).edit;
  Edit7 = make_field(polar, "角度:", "Edit7", "deg", 212, 12, 40, 110).edit;
  Edit8 = make_field(p, "摩擦系数:", "Edit8", "", 16, 266, 70, 110).edit;
  Edit9 = make_field(p, "静摩擦系数:", "Edit9", "", 228, 266, 80, 110).edit;
  RadioButton1->OnClick = [this](TObject*) { RadioButton1Click(); };
  RadioButton2->OnClick = [this](TObject*) { RadioButton2Click(); };

  Shape1 = look_swatch(LookPage, "轨道颜色：", "Shape1", 0);
  ComboBox1 = look_list(LookPage, "轨道样式：", "ComboBox1", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  set_look_controls({Shape1}, {ComboBox1});
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

std::unique_ptr<ObjectDialog> TForm19::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm19>(w, opening);
}

// Shows one pair of edits and empties the other. Callers must therefore read the old pair before
// calling this and fill the new pair afterwards.
void TForm19::show_mode(bool cartesian) {
  Edit4->Visible = cartesian;
  Edit5->Visible = cartesian;
  Edit6->Visible = !cartesian;
  Edit7->Visible = !cartesian;
  if (cartesian) {
    Edit6->Text = AnsiString();
    Edit7->Text = AnsiString();
  } else {
    Edit4->Text = AnsiString();
    Edit5->Text = AnsiString();
  }
}

void TForm19::activate() {
  if (!slot_valid()) return;
  // A working copy: a refused OK may leave it half changed, while the record in the table stays as
  // it was.
  edit_rec = rec();
  Edit2->Text = real_text(edit_rec.x1);
  Edit3->Text = real_text(edit_rec.y1);
  Edit8->Text = real_text(edit_rec.mu);
  Edit9->Text = real_text(edit_rec.mu_static);
  // The radio button is only read here, so the dialog opens in the mode it is already set to.
  const bool cartesian = RadioButton1->Checked;
  show_mode(cartesian);
  if (cartesian) {
    Edit4->Text = real_text(edit_rec.x2);
    Edit5->Text = real_text(edit_rec.y2);
  } else {
    const double dx = edit_rec.x2 - edit_rec.x1, dy = edit_rec.y2 - edit_rec.y1;
    Edit6->Text = short_text(std::sqrt(dx * dx + dy * dy));
    Edit7->Text = short_text(direction_degrees(dx, dy));
  }
  activate_name(slot_name());
}

// Turns end point 2 into length and angle. It returns false, with the Cartesian mode restored,
// when one of the four edits is not a number; nothing has been cleared by then, because show_mode
// runs only after all four have been read.
bool TForm19::RadioButton2Click() {
  // Setting Checked in code fires the click handler too; switching_ makes that call return without
  // converting.
  if (switching_) return true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (auto [e, v] : {std::pair{Edit2, &x1}, std::pair{Edit3, &y1}, std::pair{Edit4, &x2}, std::pair{Edit5, &y2}})
    if (!TryStrToFloat(e->Text, *v)) {
      box_ok_only(tr(258, "请输入一个实数。"), tr(201, "提示"));
      focus(e);
      // The Cartesian values stay shown, and so does their mode.
      switching_ = true;
      RadioButton1->Checked = true;
      switching_ = false;
      return false;
    }
  const double dx = x2 - x1, dy = y2 - y1;
  show_mode(false);
  Edit6->Text = short_text(std::sqrt(dx * dx + dy * dy));
  Edit7->Text = short_text(direction_degrees(dx, dy));
  return true;
}

// Turns length and angle into end point 2, the reverse of RadioButton2Click. ok also calls it
// directly and goes by the result: false means an edit was not a number and the polar mode is
// back.
bool TForm19::RadioButton1Click() {
  if (switching_) return true;
  double x1 = 0, y1 = 0, L = 0, a = 0;
  for (auto [e, v] : {std::pair{Edit2, &x1}, std::pair{Edit3, &y1}, std::pair{Edit6, &L}, std::pair{Edit7, &a}})
    if (!TryStrToFloat(e->Text, *v)) {
      box_ok_only(tr(258, "请输入一个实数。"), tr(201, "提示"));
      focus(e);
      switching_ = true;
      RadioButton2->Checked = true;
      switching_ = false;
      return false;
    }
  // The angle is in degrees and is counted from the x axis: from (1,1), length 2 at 90 degrees
  // gives (1,3).
  const double x2 = x1 + L * std::cos(a * (1.0 / 180.0) * DIALOG_PI);
  const double y2 = y1 + L * std::sin(a * (1.0 / 180.0) * DIALOG_PI);
  show_mode(true);
  Edit4->Text = short_text(x2);
  Edit5->Text = short_text(y2);
  return true;
}

bool TForm19::ok() {
  if (!slot_valid()) return false;
  // 1. A polar entry becomes end point 2 first; the dialog is then in the
  // Cartesian mode, which shows what will be stored.
  if (RadioButton2->Checked) {
    // The flag keeps the button's own handler quiet, so the conversion runs once, in the call
    // below, where its result can be tested. It must be cleared before that call, or
    // RadioButton1Click would return true without converting.
    switching_ = true;
    RadioButton1->Checked = true;
    switching_ = false;
    if (!RadioButton1Click()) return false;
  }
  const AnsiString suffix = tr(228, "  不是一个有效的实数!");
  const AnsiString caption = tr(201, "提示");
  // The chain stops at the first edit that is refused, so the user sees one message at a time.
  // After a polar entry, Edit4 and Edit5 hold the rounded texts, and those are what gets stored.
  if (!parse(Edit2, edit_rec.x1, suffix, caption) || !parse(Edit3, edit_rec.y1, suffix, caption) ||
      !parse(Edit4, edit_rec.x2, suffix, caption) || !parse(Edit5, edit_rec.y2, suffix, caption))
    return false;
  // A track of no length has no line to guide a body along.
  if (edit_rec.x1 == edit_rec.x2 && edit_rec.y1 == edit_rec.y2) {
    box(tr(0, "轨道的两个端点不能重合。"), caption);
    focus(Edit4);
    return false;
  }
  double u = 0, u0 = 0;
  if (!parse(Edit8, u, suffix, caption)) return false;
  // Zero is accepted and stands for a track without friction.
  if (u < 0) {
    plain(tr(254, "摩擦系数不能小于零。"));
    focus(Edit8);
    return false;
  }
  if (!parse(Edit9, u0, suffix, caption)) return false;
  if (u0 < 0) {
    plain(tr(255, "最大静摩擦力不能小于零。"));
    focus(Edit9);
    return false;
  }
  if (Edit1->Text().IsEmpty()) {
    box(tr(256, "请输入对象名称。"), caption);
    focus(Edit1);
    return false;
  }
  if (name_taken(Edit1->Text, slot_name())) {
    box(tr(257, "您输入的对象名称与以有的对象名称重复，请重新输入。"), caption);
    focus(Edit1);
    return false;
  }
  // Only the six values edited here are copied, so the record's other fields keep what the table
  // holds.
  TB_OBJ& t = rec();
  t.x1 = edit_rec.x1;
  t.y1 = edit_rec.y1;
  t.x2 = edit_rec.x2;
  t.y2 = edit_rec.y2;
  t.mu = u;
  t.mu_static = u0;
  // Called with the slot's index, so the new end points have to be in the record before it runs.
  set_TB_line(w, w.cur_index);
  write_name_and_look(slot_name());
  make_bl();
  return true;
}

// The grid joins each suffix to the name edit's text, so a track named T1 gives T1.x1, T1.y1 and
// so on. Changing a suffix changes the variable's name.
void TForm19::make_bl() {
  fill_grid({{259, "端点1坐标x", ".x1"},
             {260, "端点1坐标y", ".y1"},
             {261, "端点2坐标x", ".x2"},
             {262, "端点2坐标y", ".y2"},
             {263, "摩擦系数", ".u"},
             {264, "静摩擦系数", ".u0"},
             {226, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

// ---- TForm21: arc track ------------------------------------------------------------

TForm21::TForm21(World& world, const DialogOpening& opening)
    : SmallKindDialog(world, opening, &World::ct_tab, &World::ct_names, pack_CT, "Form21", "圆弧型轨道设置", 460, 380) {
  TPanel* p = PhysPage;
  Edit1 = name_row(p, "名称:", "Edit1");
  TGroupBox* centre = make_group(p, "GroupBox1", "中心坐标:", 12, 48, 416, 60);
  Edit2 = make_field(centre, "X:", "Edit2", "m", 12, 24, 24, 120).edit;
  Edit3 = make_field(centre, "Y:", "Edit3", "m", 212, 24, 24, 120).edit;
  Edit4 = make_field(p, "半径:", "Edit4", "m", 16, 120, 60, 110).edit;
  Edit5 = make_field(p, "起始角:", "Edit5", "deg", 16, 156, 60, 110).edit;
  Edit6 = make_field(p, "终止角:", "Edit6", "deg", 228, 156, 60, 110).edit;
  Edit8 = make_field(p, "摩擦系数:", "Edit8", "", 16, 200, 70, 110).edit;
  Edit9 = make_field(p, "静摩擦系数:", "Edit9", "", 228, 200, 80, 110).edit;

  Shape1 = look_swatch(LookPage, "轨道颜色：", "Shape1", 0);
  ComboBox1 = look_list(LookPage, "轨道样式：", "ComboBox1", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  set_look_controls({Shape1}, {ComboBox1});
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

std::unique_ptr<ObjectDialog> TForm21::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm21>(w, opening);
}

void TForm21::activate() {
  if (!slot_valid()) return;
  edit_rec = rec();
  // Only the working copy is changed, so the proposal reaches the table with OK and not before.
  // The edits then show 0 and 360.
  if (mouse_placing()) {
    // A new arc is proposed as a full circle.
    edit_rec.start_angle = 0;
    edit_rec.end_angle = TWO_PI;
  }
  Edit2->Text = real_text(edit_rec.cx);
  Edit3->Text = real_text(edit_rec.cy);
  Edit4->Text = real_text(edit_rec.radius);
  // The record holds radians and the edits show degrees; ok converts back.
  Edit5->Text = real_text(to_degrees(edit_rec.start_angle));
  Edit6->Text = real_text(to_degrees(edit_rec.end_angle));
  Edit8->Text = real_text(edit_rec.mu);
  Edit9->Text = real_text(edit_rec.mu_static);
  activate_name(slot_name());
}

bool TForm21::ok() {
  if (!slot_valid()) return false;
  const AnsiString suffix = tr(228, "  不是一个有效的实数!");
  const AnsiString caption = tr(201, "提示");
  // Parsed into locals because they are in degrees, while edit_rec holds radians.
  double start = 0, end = 0;
  if (!parse(Edit2, edit_rec.cx, suffix, caption) || !parse(Edit3, edit_rec.cy, suffix, caption) ||
      !parse(Edit4, edit_rec.radius, suffix, caption) || !parse(Edit5, start, suffix, caption) ||
      !parse(Edit6, end, suffix, caption))
    return false;
  edit_rec.start_angle = to_radians(start);
  edit_rec.end_angle = to_radians(end);
  // All four conditions are worked out first and the first one that fails is reported, so the
  // order of the rows sets which message appears. From 30 to 10 is refused by the first row. From
  // 350 to 370 passes it but fails the last, so an arc across the zero direction is entered as -10
  // to 10.
  struct Check {
    bool passes;
    int id;
    const char* text;
    TEdit* edit;
  } checks[] = {
      {edit_rec.end_angle > edit_rec.start_angle, 265, "终止角必须大于起始角。", Edit5},
      {edit_rec.radius > 0, 266, "圆弧型轨道的半径必须大于零.", Edit4},
      {edit_rec.start_angle >= -TWO_PI && edit_rec.start_angle <= TWO_PI, 267, "起始角的范围是[-360,+360]。", Edit5},
      {edit_rec.end_angle >= -TWO_PI && edit_rec.end_angle <= TWO_PI, 268, "终止角的范围是[-360,+360]。", Edit6},
  };
  for (const Check& c : checks)
    if (!c.passes) {
      box(tr(c.id, c.text), caption);
      focus(c.edit);
      return false;
    }
  if (!parse(Edit8, edit_rec.mu, suffix, caption)) return false;
  if (edit_rec.mu < 0) {
    plain(tr(270, "摩擦系数不能小于零。"));
    focus(Edit8);
    return false;
  }
  if (!parse(Edit9, edit_rec.mu_static, suffix, caption)) return false;
  if (edit_rec.mu_static < 0) {
    plain(tr(269, "最大静摩擦力不能小于零。"));
    focus(Edit9);
    return false;
  }
  // The last check, and it comes before the write: a refused name leaves the table untouched.
  if (!name_accepted(Edit1, slot_name(), caption)) return false;
  // The whole record is replaced, unlike the straight track's six fields, so any change made to
  // the slot since activate is overwritten by the copy taken there.
  rec() = edit_rec;
  write_name_and_look(slot_name());
  make_bl();
  return true;
}

// Acts only while an arc is being placed by mouse, so cancelling the edit of an existing arc
// changes nothing here. The radius becomes 0, which ok never accepts, before pack_CT runs on the
// tables.
void TForm21::BitBtn2Click() {
  if (!mouse_placing() || !slot_valid()) return;
  rec().radius = 0;
  pack_CT(w);
}

// The two angle variables carry the suffix _deg and are described in degrees, although the record
// stores radians.
void TForm21::make_bl() {
  fill_grid({{273, "中心坐标x", ".x"},
             {274, "中心坐标y", ".y"},
             {275, "半径", ".r"},
             {276, "起始角(度)", ".s_deg"},
             {277, "终止角(度)", ".e_deg"},
             {226, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

// ---- TForm38: the position on a track --------------------------------------------------

TForm38::TForm38(TComponent* owner) : TForm(owner) {
  Name = "Form38";
  Caption = "位置设定";
  ClientWidth = 300;
  ClientHeight = 190;
  BorderStyle = bsDialog;
  Left = 319;
  Top = 202;
  GroupBox1 = make_group(this, "GroupBox1", "运动对象与轨道的位置设定", 12, 10, 276, 124);
  RadioButton1 = make_radio(GroupBox1, "RadioButton1", "自定义位置", 20, 26, 200, ROW_HEIGHT - 2);
  RadioButton2 = make_radio(GroupBox1, "RadioButton2", "紧贴在轨道上", 20, 56, 200, ROW_HEIGHT - 2);
  RadioButton3 = make_radio(GroupBox1, "RadioButton3", "穿在轨道中间", 20, 86, 200, ROW_HEIGHT - 2);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 106, 148, 88);
  BitBtn1->Default = true;
  // A modal result on the button makes a click end ShowModal, so no click handler is needed.
  BitBtn1->ModalResult = mrOk;
  OnActivate = [this](TObject*) { FormActivate(); };
  DoCreate();
}

// Runs each time the form is activated, so an earlier answer is not carried into the next
// question.
void TForm38::FormActivate() { RadioButton1->Checked = true; }

// Returns 1 for a position of the user's own, 2 for resting against the track and 3 for threaded
// on it. With left = -1 the form stays where it is and top is ignored.
int TForm38::ask(int left, int top) {
  if (left != -1) {
    Left = left;
    Top = top;
  }
  ShowModal();
  // The buttons are read whichever way the form was closed, so there is no cancelled result:
  // closing it untouched gives 1.
  if (RadioButton2->Checked) return 2;
  if (RadioButton3->Checked) return 3;
  return 1;
}

}  // namespace mechsim
