/*
 * Builds three property dialogs, one for a damping region and two for kinds of spring, and carries
 * their values to and from the world's tables. Each constructor lays out a physical page and a
 * look page, then hands the controls to the shared base code. On opening, activate copies the
 * table slot into edit_rec and shows it. On OK, ok parses the boxes into edit_rec, checks them,
 * and only then assigns the whole record to the slot, writes name and look and rebuilds the
 * variable grid. A refused OK therefore leaves the slot's record as it was, though edit_rec may
 * already hold some new values.
 */
#include "mechsim/dialogs/objects/medium_spring_dialogs.h"

#include <cmath>
#include <utility>

#include "mechsim/model/compaction.h"
#include "mechsim/model/display_list.h"

namespace mechsim {

using common::make_field;
using common::make_group;
using common::make_label;
using common::make_list;
using common::make_radio;
using common::ROW_HEIGHT;

void fill_moving_object_list(World& w, TComboBox* list) {
  list->Clear();
  // Stopping at the first empty slot, instead of skipping it, keeps item number and slot number
  // equal. The spring dialogs rely on that when they store ItemIndex as an object slot.
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].m0 != 0; ++i) list->Items->Add(w.s_obj_tab[i].name);
}

// The cast cuts toward zero, so 2.9 gives slot 2 and -0.4 gives slot 0, while -1 and S_OBJ_CAP
// both give -1. NaN fails the first comparison and also gives -1, so the cast sees only values
// that fit an int.
int slot_of(double v) { return v > -1.0 && v < S_OBJ_CAP ? static_cast<int>(v) : -1; }

namespace {

// The radio button of an action type; another value leaves them as they are.
void select_mode(double mode, TRadioButton* b0, TRadioButton* b1, TRadioButton* b2) {
  // The mode arrives as a real number; 1.7 is read as 1 and -0.5 as 0.
  const int m = static_cast<int>(std::trunc(mode));
  if (m == 0) b0->Checked = true;
  if (m == 1) b1->Checked = true;
  if (m == 2) b2->Checked = true;
}

// The inverse of select_mode. The first button needs no test of its own, because 0 is what remains
// when neither of the others is checked.
double mode_of(TRadioButton* b1, TRadioButton* b2) { return b1->Checked ? 1 : b2->Checked ? 2 : 0; }

// The three action types of a spring in a row of `group`, the first (acting
// both ways, `always` its caption) chosen.
void make_mode_radios(TWinControl* group, const char* always, TRadioButton*& b0, TRadioButton*& b1, TRadioButton*& b2) {
  b0 = make_radio(group, "RadioButton1", always, 12, 24, 120, ROW_HEIGHT - 2);
  b1 = make_radio(group, "RadioButton2", "拉伸时作用", 146, 24, 120, ROW_HEIGHT - 2);
  b2 = make_radio(group, "RadioButton3", "压缩时作用", 280, 24, 120, ROW_HEIGHT - 2);
  // Gives the group a defined choice from the start, since select_mode checks no button for a mode
  // outside 0 to 2.
  b0->Checked = true;
}

}  // namespace

// ---- TForm23: damping medium -----------------------------------------------------

TForm23::TForm23(World& world, const DialogOpening& opening)
    : SmallKindDialog(world, opening, &World::z_tab, &World::z_names, pack_Z, "Form23", "阻尼介质设置", 460, 420) {
  TPanel* p = PhysPage;
  Edit1 = name_row(p, "名称:", "Edit1");
  TGroupBox* region = make_group(p, "GroupBox1", "阻尼介质区域:", 12, 48, 416, 98);
  Edit2 = make_field(region, "上边界:", "Edit2", "m", 12, 24, 60, 110).edit;
  Edit3 = make_field(region, "下边界:", "Edit3", "m", 212, 24, 60, 110).edit;
  Edit4 = make_field(region, "左边界:", "Edit4", "m", 12, 60, 60, 110).edit;
  Edit5 = make_field(region, "右边界:", "Edit5", "m", 212, 60, 60, 110).edit;
  TGroupBox* law = make_group(p, "GroupBox2", "计算方法选择:", 12, 152, 240, 124);
  RadioButton1 = make_radio(law, "RadioButton1", "力 = N * 速度", 12, 24, 200, ROW_HEIGHT - 2);
  RadioButton2 = make_radio(law, "RadioButton2", "力 = N * 质量 * 速度 ", 12, 56, 200, ROW_HEIGHT - 2);
  RadioButton3 = make_radio(law, "RadioButton3", "力 = N * 体积 * 速度", 12, 88, 200, ROW_HEIGHT - 2);
  // The speed's exponent, written small above the end of each law.
  TBitmap measure(1, 1);
  // Each button is narrowed to its measured caption plus 28 pixels, so that the exponent can start
  // exactly at its right edge. A caption 90 pixels wide makes a button of 118, and with Left at 12
  // the K stands at 130.
  for (TRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
    // Text width depends on the font, so the measuring canvas takes over the button's own font
    // before it measures.
    measure.Canvas->Font->Assign(*r->Font);
    r->Width = 28 + measure.Canvas->TextWidth(r->Caption);
    TLabel* k = make_label(law, "K", r->Left + r->Width, r->Top - 4);
    k->Font->SetSize(7);
    k->FontChanged();
  }
  RadioButton1->Checked = true;
  TGroupBox* coef = make_group(p, "GroupBox3", "相关系数:", 264, 152, 164, 124);
  Edit6 = make_field(coef, "N:", "Edit6", "", 12, 28, 24, 110).edit;
  Edit7 = make_field(coef, "K:", "Edit7", "", 12, 72, 24, 110).edit;

  Shape1 = look_swatch(LookPage, "边框颜色：", "Shape1", 0);
  Shape2 = look_swatch(LookPage, "填充颜色：", "Shape2", 1);
  Shape3 = look_swatch(LookPage, "杂点颜色：", "Shape3", 2);
  ComboBox1 = look_list(LookPage, "边框样式：", "ComboBox1", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  ComboBox2 = look_list(LookPage, "填充样式：", "ComboBox2", {"不填充", "填充"}, 1, 1);
  ComboBox3 = look_list(LookPage, "杂点样式：", "ComboBox3", {"无杂点", "有杂点"}, 2, 1);
  TrackBar1 = look_slider(LookPage, "杂点密度：", "TrackBar1", "疏", "密", 4);
  set_look_controls({Shape1, Shape2, Shape3}, {ComboBox1, ComboBox2, ComboBox3}, TrackBar1);
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

// Returns the dialog as its base type, so a caller can open it without knowing the concrete class.
std::unique_ptr<ObjectDialog> TForm23::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm23>(w, opening);
}

void TForm23::activate() {
  if (!slot_valid()) return;
  edit_rec = rec();
  show_region({Edit2, Edit3, Edit4, Edit5}, edit_rec);
  Edit6->Text = real_text(edit_rec.coef_n);
  Edit7->Text = real_text(edit_rec.exp_k);
  // Unlike select_mode, this choice has a default: 1 means the mass law, 2 the volume law, and
  // other values, such as 3 or -1, select the plain velocity law.
  const int law = static_cast<int>(std::trunc(edit_rec.method));
  if (law == 1) RadioButton2->Checked = true;
  else if (law == 2) RadioButton3->Checked = true;
  else RadioButton1->Checked = true;
  activate_name(slot_name());
}

bool TForm23::ok() {
  if (!slot_valid()) return false;
  const AnsiString suffix = tr(228, "  不是一个有效的实数!");
  const AnsiString caption = tr(201, "提示");
  // The chain stops at the first box that does not parse. Boxes before it have already been read
  // into edit_rec, which does no harm to the slot because the record is assigned further down.
  if (!parse_region({Edit2, Edit3, Edit4, Edit5}, edit_rec, suffix, caption) ||
      !parse(Edit6, edit_rec.coef_n, suffix, caption) || !parse(Edit7, edit_rec.exp_k, suffix, caption))
    return false;
  // Writing !(N > 0) also catches NaN, which N <= 0 would let through. The question is put only
  // while the medium is being placed; a later edit may set N to 0 or below without it.
  if (!(edit_rec.coef_n > 0) && placing() && !confirm(tr(278, "您确定这个阻尼系数'N'小于或等于 0 吗?"), caption)) {
    focus(Edit6);
    return false;
  }
  edit_rec.method = RadioButton2->Checked ? 1 : RadioButton3->Checked ? 2 : 0;
  // Works on the copy before it is stored, so the slot receives the region only after this step.
  order_region(edit_rec);
  // The check is given the slot's current name, so it has to run before write_name_and_look stores
  // a new one.
  if (!name_accepted(Edit1, slot_name(), caption)) return false;
  rec() = edit_rec;
  write_name_and_look(slot_name());
  make_bl();
  return true;
}

void TForm23::BitBtn2Click() {
  // Writes to the slot itself, because edit_rec is not stored on Cancel. Cancelling an edit of a
  // medium that was not just placed with the mouse changes nothing here.
  if (mouse_placing() && slot_valid()) rec().method = 0;
}

// Each row holds a text number, its Chinese caption and a dotted suffix for the variable name.
// Texts 226 and 227, validity and visibility, are shared by the three grids here.
void TForm23::make_bl() {
  fill_grid({{220, "上边界", ".top"},
             {221, "下边界", ".bottom"},
             {222, "左边界", ".left"},
             {223, "右边界", ".right"},
             {281, "计算类型", ".type"},
             {282, "参数n", ".n"},
             {283, "参数k", ".k"},
             {226, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

// ---- TForm15: hanging spring -------------------------------------------------------

TForm15::TForm15(World& world, const DialogOpening& opening)
    : SmallKindDialog(world, opening, &World::th_tab, &World::th_names, pack_TH, "Form15", "悬挂型弹簧设置", 460, 400) {
  TPanel* p = PhysPage;
  Edit1 = name_row(p, "名称:", "Edit1");
  TGroupBox* end = make_group(p, "GroupBox1", "固定端坐标:", 12, 48, 416, 62);
  Edit3 = make_field(end, "X:", "Edit3", "m", 12, 26, 24, 120).edit;
  Edit4 = make_field(end, "Y:", "Edit4", "m", 212, 26, 24, 120).edit;
  TGroupBox* length = make_group(p, "GroupBox2", "弹簧原长:", 12, 116, 202, 62);
  Edit6 = make_field(length, "L:", "Edit6", "m", 12, 26, 24, 120).edit;
  TGroupBox* stiff = make_group(p, "GroupBox3", "倔强系数:", 226, 116, 202, 62);
  Edit5 = make_field(stiff, "K:", "Edit5", "N/m", 12, 26, 24, 110).edit;
  TGroupBox* mode = make_group(p, "GroupBox4", "作用类型:", 12, 184, 416, 56);
  make_mode_radios(mode, "双方向作用", RadioButton1, RadioButton2, RadioButton3);
  make_label(p, "悬挂的质点名称:", 16, 256);
  ComboBox1 = make_list(p, "ComboBox1", {}, 130, 252, 180);

  Shape1 = look_swatch(LookPage, "固定端颜色：", "Shape1", 0);
  ComboBox2 = look_list(LookPage, "固定端样式：", "ComboBox2", {"无", "点", "圆", "矩形", "交叉线"}, 0, 1);
  Shape2 = look_swatch(LookPage, "弹簧颜色：", "Shape2", 1);
  ComboBox3 = look_list(LookPage, "弹簧样式：", "ComboBox3", {"无", "细线", "粗线", "虚线"}, 1, 1);
  TrackBar1 = look_slider(LookPage, "弹簧密度：", "TrackBar1", "疏", "密", 3);
  TrackBar2 = look_slider(LookPage, "弹簧粗细：", "TrackBar2", "细", "粗", 4);
  // Only the thickness slider is handed to the shared look code. The density slider TrackBar1 is
  // loaded in activate and saved in ok, so those two places must change together.
  set_look_controls({Shape1, Shape2}, {ComboBox2, ComboBox3}, TrackBar2);
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

std::unique_ptr<ObjectDialog> TForm15::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm15>(w, opening);
}

void TForm15::activate() {
  if (!slot_valid()) return;
  edit_rec = rec();
  Edit3->Text = real_text(edit_rec.hang_x);
  Edit4->Text = real_text(edit_rec.hang_y);
  Edit5->Text = real_text(edit_rec.stiffness);
  Edit6->Text = real_text(edit_rec.rest_length);
  // The list has to be filled before an item can be chosen in it.
  fill_moving_object_list(w, ComboBox1);
  const int hung = slot_of(edit_rec.obj_index);
  // A stored slot past the end of the list shows no choice: with three objects listed, slot 5
  // becomes -1, slot 2 stays 2, and -1 passes through unchanged.
  ComboBox1->ItemIndex = hung < ComboBox1->Items->Count() ? hung : -1;
  select_mode(edit_rec.mode, RadioButton1, RadioButton2, RadioButton3);
  activate_name(slot_name());
  // style3 is the coil density: a slider of its own beside the entry's size.
  if (const SUB_STRUCT* e = sub_struct_of(w, NameEdit->Text)) TrackBar1->Position = e->style3;
}

bool TForm15::ok() {
  if (!slot_valid()) return false;
  const AnsiString suffix = tr(228, "  不是一个有效的实数!");
  const AnsiString caption = tr(201, "提示");
  if (!parse(Edit3, edit_rec.hang_x, suffix, caption) || !parse(Edit4, edit_rec.hang_y, suffix, caption) ||
      !parse(Edit5, edit_rec.stiffness, suffix, caption) || !parse(Edit6, edit_rec.rest_length, suffix, caption))
    return false;
  // Zero is allowed. A negative length is refused both when placing and when editing, whereas the
  // stiffness question below is asked only when placing and can be answered with yes.
  if (edit_rec.rest_length < 0) {
    box(tr(237, "弹簧的原长不能小于零。"), caption);
    focus(Edit6);
    return false;
  }
  if (placing() && !(edit_rec.stiffness > 0) &&
      !confirm(tr(238, "您确定这个弹簧的倔强系数小于或等于 0 吗?"), caption)) {
    focus(Edit5);
    return false;
  }
  // The mode and the hung object are read from the controls here, since neither has a change
  // handler that keeps edit_rec up to date.
  edit_rec.mode = mode_of(RadioButton2, RadioButton3);
  // A spring hung on no object would name slot -1.
  if (ComboBox1->ItemIndex < 0) {
    box(tr(0, "请选择弹簧悬挂的运动对象。"), caption);
    focus(ComboBox1);
    return false;
  }
  edit_rec.obj_index = ComboBox1->ItemIndex;
  if (!name_accepted(Edit1, slot_name(), caption)) return false;
  rec() = edit_rec;
  write_name_and_look(slot_name());
  // The entry is looked up by name, so this follows write_name_and_look and reads the slot's name
  // afresh; a renamed spring is then looked up under its new name. Without an entry the density is
  // not stored.
  if (SUB_STRUCT* e = sub_struct_of(w, slot_name())) e->style3 = TrackBar1->Position;
  make_bl();
  return true;
}

// The hung object gets no row; the grid lists only the spring's own quantities and its two flags.
void TForm15::make_bl() {
  fill_grid({{241, "固定端坐标x", ".x"},
             {242, "固定端坐标y", ".y"},
             {243, "倔强系数", ".k"},
             {244, "弹簧原长", ".l"},
             {245, "作用类型", ".type"},
             {226, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

// ---- TForm17: connecting spring ---------------------------------------------------

TForm17::TForm17(World& world, const DialogOpening& opening)
    : SmallKindDialog(world, opening, &World::e_th_tab, &World::e_th_names, pack_E_TH, "Form17", "连接型弹簧设置", 460,
                      380) {
  TPanel* p = PhysPage;
  Edit1 = name_row(p, "名称:", "Edit1");
  TGroupBox* ends = make_group(p, "GroupBox1", "连接的运动对象名称:", 12, 48, 416, 62);
  make_label(ends, "质点1:", 12, 30);
  ComboBox1 = make_list(ends, "ComboBox1", {}, 60, 26, 140);
  make_label(ends, "质点2:", 212, 30);
  ComboBox2 = make_list(ends, "ComboBox2", {}, 260, 26, 140);
  TGroupBox* length = make_group(p, "GroupBox2", "弹簧原长:", 12, 116, 202, 62);
  Edit5 = make_field(length, "L:", "Edit5", "m", 12, 26, 24, 120).edit;
  TGroupBox* stiff = make_group(p, "GroupBox3", "倔强系数:", 226, 116, 202, 62);
  Edit4 = make_field(stiff, "K:", "Edit4", "N/m", 12, 26, 24, 110).edit;
  TGroupBox* mode = make_group(p, "GroupBox4", "作用条件:", 12, 184, 416, 56);
  make_mode_radios(mode, "无条件作用", RadioButton1, RadioButton2, RadioButton3);
  // The lists write each choice into edit_rec at once. ok therefore compares the two ends in
  // edit_rec and does not read the lists, unlike the hanging spring, whose ok reads ItemIndex.
  ComboBox1->OnChange = [this](TObject*) { edit_rec.obj_a = ComboBox1->ItemIndex; };
  ComboBox2->OnChange = [this](TObject*) { edit_rec.obj_b = ComboBox2->ItemIndex; };

  Shape2 = look_swatch(LookPage, "弹簧颜色：", "Shape2", 0);
  ComboBox4 = look_list(LookPage, "弹簧样式：", "ComboBox4", {"无", "实线", "粗实线", "虚线"}, 0, 1);
  TrackBar1 = look_slider(LookPage, "弹簧密度：", "TrackBar1", "疏", "密", 2);
  TrackBar2 = look_slider(LookPage, "弹簧粗细：", "TrackBar2", "细", "粗", 3);
  // This kind has no fixed end to draw. The null entries keep the spring's colour and style in
  // second place, where the hanging spring has them too.
  set_look_controls({nullptr, Shape2}, {nullptr, ComboBox4}, TrackBar2);
  finish_build("BitBtn1", "BitBtn2", "CheckBox1", "CheckBox2");
}

std::unique_ptr<ObjectDialog> TForm17::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm17>(w, opening);
}

void TForm17::activate() {
  if (!slot_valid()) return;
  edit_rec = rec();
  Edit4->Text = real_text(edit_rec.stiffness);
  Edit5->Text = real_text(edit_rec.rest_length);
  fill_moving_object_list(w, ComboBox1);
  fill_moving_object_list(w, ComboBox2);
  // Both lists hold the same names in the same order, so one slot number selects the same object
  // in either; a slot past the end shows no choice.
  const int a = slot_of(edit_rec.obj_a), b = slot_of(edit_rec.obj_b);
  ComboBox1->ItemIndex = a < ComboBox1->Items->Count() ? a : -1;
  ComboBox2->ItemIndex = b < ComboBox2->Items->Count() ? b : -1;
  select_mode(edit_rec.mode, RadioButton1, RadioButton2, RadioButton3);
  activate_name(slot_name());
  // The lookup uses the text of NameEdit, so it comes after activate_name has been given the
  // slot's name.
  if (const SUB_STRUCT* e = sub_struct_of(w, NameEdit->Text)) TrackBar1->Position = e->style3;
}

bool TForm17::ok() {
  if (!slot_valid()) return false;
  const AnsiString suffix = tr(228, "  不是一个有效的实数!");
  const AnsiString caption = tr(201, "提示");
  if (!parse(Edit4, edit_rec.stiffness, suffix, caption) || !parse(Edit5, edit_rec.rest_length, suffix, caption))
    return false;
  // The ends are compared as slots, after truncation, so 2.0 and 2.9 count as the same object. Two
  // ends that both name no slot are equal at -1 and are refused as well.
  if (slot_of(edit_rec.obj_a) == slot_of(edit_rec.obj_b)) {
    box(tr(246, "弹簧的两端不能连在同一个质点上。"), caption);
    focus(ComboBox1);
    return false;
  }
  if (edit_rec.rest_length < 0) {
    box(tr(237, "弹簧的原长不能小于零。"), caption);
    focus(Edit5);
    return false;
  }
  if (placing() && !(edit_rec.stiffness > 0) &&
      !confirm(tr(238, "您确定这个弹簧的倔强系数小于或等于 0 吗?"), caption)) {
    focus(Edit4);
    return false;
  }
  edit_rec.mode = mode_of(RadioButton2, RadioButton3);
  if (!name_accepted(Edit1, slot_name(), caption)) return false;
  rec() = edit_rec;
  write_name_and_look(slot_name());
  // As with the hanging spring, the density goes to the look entry found under the name just
  // written.
  if (SUB_STRUCT* e = sub_struct_of(w, slot_name())) e->style3 = TrackBar1->Position;
  make_bl();
  return true;
}

// Rows 243 to 245 carry the same captions and suffixes as in the hanging spring, so .k, .l and
// .type mean the same for both kinds.
void TForm17::make_bl() {
  fill_grid({{243, "倔强系数", ".k"},
             {244, "弹簧原长", ".l"},
             {245, "作用类型", ".type"},
             {226, "有效性", ".enable"},
             {227, "可见性", ".visible"}});
}

}  // namespace mechsim
