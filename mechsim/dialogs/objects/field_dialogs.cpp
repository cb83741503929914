/*
 * Builds and runs two property dialogs for field regions kept in the world's tables, one always
 * rectangular, the other rectangular or circular. Activation copies the slot's record into
 * edit_rec and fills the edits from that copy. OK parses the edits back into edit_rec, checks
 * them, asks about a zero strength during placing, and then assigns the record, writes name and
 * look and refills the grid through make_bl. A refusal leaves the stored record as it was, though
 * edit_rec may already hold some of the new numbers.
 */
#include "mechsim/dialogs/objects/field_dialogs.h"

#include <cmath>
#include <utility>

#include "mechsim/dialogs/objects/angles.h"
#include "mechsim/model/compaction.h"

namespace mechsim {

using common::make_field;
using common::make_group;
using common::make_label;
using common::make_page_control;
using common::make_radio;
using common::ROW_HEIGHT;

// ---- TForm11: uniform electric field -----------------------------------------

TForm11::TForm11(World& world, const DialogOpening& opening)
    : SmallKindDialog(world, opening, &World::ea_tab, &World::ea_names, pack_EA, "Form11", "匀强电场设置", 460, 400) {
  Edit1 = name_row(PhysPage, "名称:", "Edit1");
  TGroupBox* region = make_group(PhysPage, "GroupBox1", "电场区域:", 12, 50, 416, 100);
  Edit2 = make_field(region, "上边界:", "Edit2", "m", 12, 24, 60, 110).edit;
  Edit3 = make_field(region, "下边界:", "Edit3", "m", 212, 24, 60, 110).edit;
  Edit4 = make_field(region, "左边界:", "Edit4", "m", 12, 62, 60, 110).edit;
  Edit5 = make_field(region, "右边界:", "Edit5", "m", 212, 62, 60, 110).edit;
  TGroupBox* strength = make_group(PhysPage, "GroupBox2", "电场强度:", 12, 160, 200, 64);
  Edit6 = make_field(strength, "E:", "Edit6", "N/C", 12, 26, 30, 110).edit;
  Edit7 = make_field(PhysPage, "电场方向:", "Edit7", "deg", 228, 186, 70, 90).edit;

  Shape1 = look_swatch(LookPage, "边框颜色：", "Shape1", 0);
  Shape2 = look_swatch(LookPage, "电力线颜色：", "Shape2", 1);
  Shape3 = look_swatch(LookPage, "箭头颜色：", "Shape3", 2);
  ComboBox1 = look_list(LookPage, "边框样式：", "ComboBox1", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  ComboBox2 = look_list(LookPage, "电力线样式：", "ComboBox2", {"无", "实线", "粗实线", "虚线"}, 1, 1);
  ComboBox3 = look_list(LookPage, "箭头样式：", "ComboBox3", {"无", "实心", "空心"}, 2, 1);
  TrackBar1 = look_slider(LookPage, "电力线密度：", "TrackBar1", "疏", "密", 4);
  // Swatch and list at the same place in the two braces style the same part: border, field line,
  // arrow.
  set_look_controls({Shape1, Shape2, Shape3}, {ComboBox1, ComboBox2, ComboBox3}, TrackBar1, true);
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

std::unique_ptr<ObjectDialog> TForm11::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm11>(w, opening);
}

// An invalid slot leaves the edits unfilled. The record keeps its angle in radians while Edit7
// works in degrees, so pi/2 is shown as 90 and ok must convert back.
void TForm11::activate() {
  if (!slot_valid()) return;
  edit_rec = rec();
  show_region({Edit2, Edit3, Edit4, Edit5}, edit_rec);
  Edit6->Text = real_text(edit_rec.strength);
  Edit7->Text = real_text(to_degrees(edit_rec.angle));
  activate_name(slot_name());
}

bool TForm11::ok() {
  if (!slot_valid()) return false;
  if (!name_given(Edit1, "提示", "请输入对象的名称。")) return false;
  const AnsiString suffix = tr(199, "  不是一个有效的实数!");
  // Degrees go into a local first, so edit_rec.angle holds nothing but radians. The chain below
  // stops at the first edit that fails to parse; the later ones are not read.
  double direction_deg = 0;
  if (!parse_region({Edit2, Edit3, Edit4, Edit5}, edit_rec, suffix, "提示") ||
      !parse(Edit6, edit_rec.strength, suffix, "提示") || !parse(Edit7, direction_deg, suffix, "提示"))
    return false;
  edit_rec.angle = to_radians(direction_deg);
  const AnsiString caption = tr(201, "提示");
  // Zero is allowed, but has to be confirmed while the object is being placed. An object edited
  // later may be set to 0 without the question. Declining returns to the strength edit.
  if (edit_rec.strength == 0 && placing() && !confirm(tr(200, "您确定这个匀强电场的电场强度为 0 吗?"), caption)) {
    focus(Edit6);
    return false;
  }
  // Both ends are excluded: -90 and 359.5 pass, 360 and -360 are refused. The negated form also
  // refuses NaN, which fails both comparisons.
  if (!(edit_rec.angle > -TWO_PI && edit_rec.angle < TWO_PI)) {
    box(tr(215, "电场方向的范围是(-360,+360)。"), caption);
    focus(Edit7);
    return false;
  }
  order_region(edit_rec);
  if (!name_free(Edit1, slot_name(), caption)) return false;
  // The first write to the world's table. It stays below the last check, since a return false
  // after it would leave a half-accepted edit behind.
  rec() = edit_rec;
  write_name_and_look(slot_name());
  make_bl();
  return true;
}

void TForm11::make_bl() {
  fill_grid({{220, "上边界", ".top"},
             {221, "下边界", ".bottom"},
             {222, "左边界", ".left"},
             {223, "右边界", ".right"},
             {224, "电场强度", ".e"},
             {225, "电场方向(度)", ".deg"},
             {226, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

// ---- TForm13: uniform magnetic field -----------------------------------------

TForm13::TForm13(World& world, const DialogOpening& opening)
    : SmallKindDialog(world, opening, &World::ba_tab, &World::ba_names, pack_BA, "Form13", "匀强磁场设置", 460, 420) {
  // The outer pages are named before the inner control below takes PageControl1, TabSheet1 and
  // TabSheet2, so the two sets of names stay distinct.
  Pages->Name = "PageControl2";
  PhysPage->Name = "TabSheet3";
  LookPage->Name = "TabSheet4";
  VarPage->Name = "TabSheet5";
  Edit1 = name_row(PhysPage, "名称:", "Edit1");
  make_label(PhysPage, "磁场区域:", 16, 50);
  PageControl1 = make_page_control(PhysPage, "PageControl1", 12, 70, 416, 124);
  TabSheet1 = PageControl1->AddPage("TabSheet1", "矩形");
  TabSheet2 = PageControl1->AddPage("TabSheet2", "圆形");
  Edit2 = make_field(TabSheet1, "上边界:", "Edit2", "m", 12, 14, 60, 110).edit;
  Edit3 = make_field(TabSheet1, "下边界:", "Edit3", "m", 212, 14, 60, 110).edit;
  Edit4 = make_field(TabSheet1, "左边界:", "Edit4", "m", 12, 52, 60, 110).edit;
  Edit5 = make_field(TabSheet1, "右边界:", "Edit5", "m", 212, 52, 60, 110).edit;
  TGroupBox* centre = make_group(TabSheet2, "GroupBox3", "中心坐标:", 8, 4, 398, 52);
  Edit7 = make_field(centre, "X:", "Edit7", "m", 12, 20, 24, 110).edit;
  Edit8 = make_field(centre, "Y:", "Edit8", "m", 212, 20, 24, 110).edit;
  Edit9 = make_field(TabSheet2, "半径:", "Edit9", "m", 20, 62, 40, 110).edit;
  TGroupBox* strength = make_group(PhysPage, "GroupBox1", "磁感应强度:", 12, 204, 200, 64);
  Edit6 = make_field(strength, "B:", "Edit6", "T", 12, 26, 30, 110).edit;
  TGroupBox* sense = make_group(PhysPage, "GroupBox2", "磁场方向:", 228, 204, 200, 64);
  RadioButton1 = make_radio(sense, "RadioButton1", "垂直向外", 12, 26, 88, ROW_HEIGHT - 2);
  RadioButton2 = make_radio(sense, "RadioButton2", "垂直向内", 104, 26, 88, ROW_HEIGHT - 2);

  Shape1 = look_swatch(LookPage, "边框颜色：", "Shape1", 0);
  Shape2 = look_swatch(LookPage, "磁力线颜色：", "Shape2", 1);
  ComboBox1 = look_list(LookPage, "边框样式：", "ComboBox1", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  ComboBox2 = look_list(LookPage, "磁力线样式：", "ComboBox2", {"无", "实线", "粗实线"}, 1, 1);
  TrackBar1 = look_slider(LookPage, "磁力线密度：", "TrackBar1", "疏", "密", 3);
  set_look_controls({Shape1, Shape2}, {ComboBox1, ComboBox2}, TrackBar1, true);
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

std::unique_ptr<ObjectDialog> TForm13::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm13>(w, opening);
}

// Fills the edits of both region pages whatever the shape, so switching pages starts from the same
// region.
void TForm13::activate() {
  if (!slot_valid()) return;
  edit_rec = rec();
  show_region({Edit2, Edit3, Edit4, Edit5}, edit_rec);
  Edit6->Text = real_text(edit_rec.strength);
  // A circle has no fields of its own: centre and radius are worked out from the four borders.
  // Left 1 and right 3 give X 2 and radius 1. For a rectangle the radius comes from the width
  // alone.
  Edit7->Text = real_text((edit_rec.left + edit_rec.right) * 0.5);
  Edit8->Text = real_text((edit_rec.bottom + edit_rec.top) * 0.5);
  Edit9->Text = real_text(std::fabs(edit_rec.left - edit_rec.right) * 0.5);
  // The size of the code tells the shape (1 rectangle, 10 circle) and its sign the direction
  // (positive outward, negative inward). The test against 5 separates the two sizes. A code of 0
  // selects the rectangle page with neither button checked.
  const double code = edit_rec.shape;
  RadioButton1->Checked = false;
  RadioButton2->Checked = false;
  // A region being placed with the mouse starts as a rectangle pointing outward, whatever code the
  // record holds.
  if (mouse_placing()) {
    RadioButton1->Checked = true;
    PageControl1->SetActivePage(TabSheet1);
  } else if (std::fabs(code) >= 5) {
    PageControl1->SetActivePage(TabSheet2);
    if (code == 10) RadioButton1->Checked = true;
    if (code == -10) RadioButton2->Checked = true;
  } else {
    PageControl1->SetActivePage(TabSheet1);
    if (code == 1) RadioButton1->Checked = true;
    if (code == -1) RadioButton2->Checked = true;
  }
  activate_name(slot_name());
}

bool TForm13::ok() {
  if (!slot_valid()) return false;
  const AnsiString suffix = tr(228, "  不是一个有效的实数!");
  const AnsiString caption = tr(201, "提示");
  // The page in front decides the shape, and the edits on the hidden page are not parsed, so bad
  // text there cannot block OK.
  const bool rectangle = PageControl1->ActivePage() == TabSheet1;
  if (rectangle) {
    if (!parse_region({Edit2, Edit3, Edit4, Edit5}, edit_rec, suffix, caption)) return false;
  } else {
    double x = 0, y = 0, r = 0;
    if (!parse(Edit7, x, suffix, caption) || !parse(Edit8, y, suffix, caption) || !parse(Edit9, r, suffix, caption))
      return false;
    // The circle is stored as its enclosing square, the form activate reads back: centre (2, 3)
    // with radius 1 gives left 1, right 3 and horizontal borders at 2 and 4.
    edit_rec.left = x - r;
    edit_rec.right = x + r;
    edit_rec.bottom = y + r;
    edit_rec.top = y - r;
  }
  if (!parse(Edit6, edit_rec.strength, suffix, caption)) return false;
  if (edit_rec.strength == 0 && placing() && !confirm(tr(229, "您确定这个匀强磁场的磁感应强度为 0 吗?"), caption)) {
    focus(Edit6);
    return false;
  }
  order_region(edit_rec);
  // Builds the code activate decodes: an inward circle is 10 x -1 = -10, an outward rectangle 1.
  // With neither button checked the result is positive, so outward.
  edit_rec.shape = (rectangle ? 1.0 : 10.0) * (RadioButton2->Checked ? -1.0 : 1.0);
  if (!name_accepted(Edit1, slot_name(), caption)) return false;
  rec() = edit_rec;
  write_name_and_look(slot_name());
  make_bl();
  return true;
}

// Picks the rows by the page in front rather than by the stored shape. When called from ok the two
// agree, as the shape was just taken from that page. A circle offers centre and radius in place of
// the four borders.
void TForm13::make_bl() {
  if (PageControl1->ActivePage() == TabSheet1) {
    fill_grid({{220, "上边界", ".top"},
               {221, "下边界", ".bottom"},
               {222, "左边界", ".left"},
               {223, "右边界", ".right"},
               {232, "磁感应强度", ".b"},
               {233, "磁场方向", ".deg"},
               {226, "有效性", ".enable"},
               {227, "可见性", ".visible"}});
  } else {
    fill_grid({{234, "圆心坐标x", ".x"},
               {235, "圆心坐标y", ".y"},
               {236, "半径", ".r"},
               {232, "磁感应强度", ".b"},
               {233, "磁场方向", ".deg"},
               {226, "有效性", ".enable"},
               {227, "可见性", ".visible"}});
  }
}

}  // namespace mechsim
