/*
 * Runs the property dialog for moving objects, which come as a free body, a slider, a plate or a
 * slope. The constructor builds the pages once, and Form_set_by_obj_type then shows and fills the
 * groups that fit the sub-kind in edit_rec. Change handlers and the switches between rectangular
 * and polar input write into edit_rec, while the object itself stays in the world's table at
 * cur_index. Cancelling an object being placed with the mouse takes it out of that table. re_set
 * finds the user's variables bound to the object, and make_bl lists its variable names.
 */
#include "mechsim/dialogs/objects/moving_object_dialog.h"

#include <cmath>

#include "mechsim/dialogs/objects/angles.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::make_check;
using common::make_edit;
using common::make_field;
using common::make_group;
using common::make_label;
using common::make_radio;
using common::ROW_HEIGHT;

namespace {

// Boxes of the live vectors and of the snapshots, by their position in the
// record's vector_show and in flash_show after the 11 values, with their
// numbers and captions.
struct VectorBox {
  int position;
  // The numbers are the N in a control's name CheckBoxN and also the index into numbered_box.
  int show_number;
  const char* show_caption;
  int flash_number;
  const char* flash_caption;
};
// Positions 10 and 12 have no box, so build_vector_pages assigns nothing to those entries of
// show_vector_box and flash_vector_box.
const VectorBox VECTOR_BOXES[] = {
    {0, 4, "显示速度矢量", 27, "速度矢量"},
    {1, 6, "显示速度 Vx 分矢量", 28, "速度 Vx 分矢量"},
    {2, 7, "显示速度 Vy 分矢量", 29, "速度 Vy 分矢量"},
    {3, 8, "显示加速度矢量", 34, "加速度矢量"},
    {4, 9, "显示加速度 ax 分矢量", 35, "加速度 ax 分矢量"},
    {5, 10, "显示加速度 ay 分矢量", 36, "加速度 ay 分矢量"},
    {6, 19, "显示人为外力矢量", 44, "显示人为外力矢量"},
    {7, 20, "显示合力的矢量", 45, "显示合力的矢量"},
    {8, 18, "显示重力矢量", 43, "显示重力矢量"},
    {9, 16, "显示电场力", 41, "显示电场力"},
    {11, 17, "显示洛仑兹力", 42, "显示洛仑兹力"},
    {13, 12, "显示弹簧的弹力", 37, "显示弹簧的弹力"},
    {14, 14, "显示支持力", 39, "显示支持力"},
    {15, 15, "显示摩擦力", 40, "显示摩擦力"},
    {16, 13, "显示绳子和刚杆的力", 38, "显示绳子和刚杆的力"},
};

// One of the 11 snapshot values that stand before the vectors in flash_show. Positions run from 0
// to 10 but the box numbers follow another order, so each row stores both.
struct ValueBox {
  int position;
  int number;
  const char* caption;
};
const ValueBox VALUE_BOXES[] = {
    {0, 5, "闪照点显示时间"}, {1, 21, "X 分量值"},  {2, 22, "Y 分量值"},     {3, 25, "速度绝对值"},
    {4, 23, "Vx 分量值"},     {5, 24, "Vy 分量值"}, {6, 26, "速度角(°)"},    {7, 32, "加速度绝对值"},
    {8, 30, "ax 分量值"},     {9, 31, "ay 分量值"}, {10, 33, "加速度角(°)"},
};

AnsiString box_name(int number) { return AnsiString("CheckBox") + AnsiString(number); }

}  // namespace

// Scales a frame's delay by the speed slider, where position 10 is the GIF's own speed: a delay of
// 100 ms gives 100 at 10, 50 at 20 and 200 at 5. The result 0 tells the caller to stop the timer.
// It comes from position 0, from a delay of 0, and from a value too large for the cast.
unsigned gif_interval(int delay_ms, int speed_position) {
  if (speed_position <= 0) return 0;
  const double v = std::trunc(delay_ms / (speed_position * 0.1));
  return v > 0 && v < 4e9 ? static_cast<unsigned>(v) : 0;
}

TForm4::TForm4(World& world, const DialogOpening& opening)
    : PropertyDialog(world, opening, "Form4", "运动对象设置", 640, 520, false),
      preview_bitmap(std::make_unique<TBitmap>()),
      gif(std::make_unique<TGIFImage>()) {
  // -1 stands for no variable bound to that quantity; re_set fills in the table indexes.
  for (int& r : var_rec) r = -1;
  Pages->Name = "PageControl2";
  PhysPage = Pages->AddPage("TabSheet3", "物理属性");
  LookPage = Pages->AddPage("TabSheet4", "外观属性");
  // build_vector_pages fetches this page and the next by index, as Page(2) and Page(3), so the
  // order of the AddPage calls must be kept.
  TPanel* dynamic_page = Pages->AddPage("TabSheet5", "动态显示");
  TPanel* flash_page = Pages->AddPage("TabSheet6", "闪照设置");
  VarPage = Pages->AddPage("TabSheet7", "变量列表");
  TabSheet8 = Pages->AddPage("TabSheet8", "自定义变量");
  (void)dynamic_page;
  (void)flash_page;

  StringGrid1 = new TStringGrid(this);
  StringGrid1->Parent = VarPage;
  StringGrid1->Name = "StringGrid1";
  StringGrid1->SetBounds(6, 6, Pages->PageWidth() - 12, Pages->PageHeight() - 12);
  StringGrid1->ColCount = 2;
  StringGrid1->FixedCols = 0;
  StringGrid1->FixedRows = 1;
  // One heading row and the 13 variables that make_bl lists.
  StringGrid1->RowCount = 14;
  StringGrid1->SetColWidths(0, (Pages->PageWidth() - 40) / 2);
  StringGrid1->SetColWidths(1, (Pages->PageWidth() - 40) / 2);

  // The physical page comes first because it creates Image3, into which the previews of the
  // appearance page are copied.
  build_physical_page();
  build_appearance_page();
  build_vector_pages();
  build_custom_page();

  OpenPictureDialog1 = new TOpenPictureDialog(this);
  OpenPictureDialog1->Name = "OpenPictureDialog1";
  OpenPictureDialog1->Filter =
      "图片|*.bmp;*.jpg;*.gif|图片bmp (*.bmp)|*.bmp|图片jpg(*.jpg)|*.jpg|动画图片Gif(*.gif)|*.gif";
  OpenPictureDialog1->InitialDir = ".";
  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->Interval = 10;
  // Ticks that come before a GIF is loaded do nothing, as Timer1Timer returns early without
  // frames.
  Timer1->OnTimer = [this](TObject*) { Timer1Timer(); };

  EnableBox->Caption = "有效(enable)";
  VisibleBox->Caption = "可见(visible)";
  finish_build("BitBtn2", "BitBtn3", "CheckBox46", "CheckBox47");
}

// gif and preview_bitmap are destroyed before the base part of the dialog, so ticks must end
// before then.
TForm4::~TForm4() { Timer1->Enabled = false; }

std::unique_ptr<ObjectDialog> TForm4::create(World& w, const DialogOpening& opening) {
  return std::make_unique<TForm4>(w, opening);
}

bool TForm4::slot_valid() const { return w.cur_index >= 0 && w.cur_index < S_OBJ_CAP; }
// Does not check the index itself; callers must have tested slot_valid first.
S_OBJ& TForm4::slot() { return w.s_obj_tab[w.cur_index]; }

// The flag is tested as well as the slot, because after a discard the packing may have put another
// object at cur_index, and that one must not be taken for the dialog's own.
bool TForm4::object_kept() const { return !discarded_ && slot_valid() && w.s_obj_tab[w.cur_index].sub_kind != 0; }

// Removes the object being placed and closes the gap in the tables. A second call does nothing:
// cur_index may by then name a different object, which would otherwise be deleted.
void TForm4::discard_placing() {
  if (discarded_ || !slot_valid()) return;
  S_OBJ& o = slot();
  if (o.sub_kind == 0) return;
  // The slot is marked empty in both fields before packing. A mass of 0 is also what ends the
  // object lists in the spring dialogs.
  o.sub_kind = 0;
  o.m0 = 0;
  w.sel_kind = 0;
  pack_obj(w);
  pack_du_liang(w);
  // The guard keeps the count from dropping below zero.
  if (w.s_obj_count > 0) --w.s_obj_count;
  discarded_ = true;
}

// ---- the window --------------------------------------------------------------

void TForm4::build_physical_page() {
  TPanel* p = PhysPage;
  GroupBox4 = make_group(p, "GroupBox4", "基本属性", 8, 6, 300, 180);
  make_label(GroupBox4, "名称:", 12, 26);
  Edit10 = make_edit(GroupBox4, "Edit10", 86, 22, 150, ROW_HEIGHT);
  // Points NameEdit at the same box, so code that reads the name through NameEdit sees what is
  // typed here.
  NameEdit = Edit10;
  Edit1 = make_field(GroupBox4, "质量 M:", "Edit1", "Kg", 12, 52, 74, 150).edit;
  radius_row = make_field(GroupBox4, "半径 R:", "Edit2", "m", 12, 82, 74, 150);
  Edit2 = radius_row.edit;
  charge_row = make_field(GroupBox4, "电量 Q:", "Edit3", "C", 12, 112, 74, 150);
  Edit3 = charge_row.edit;
  elasticity_row = make_field(GroupBox4, "弹性系数:", "Edit27", "", 12, 142, 74, 150);
  Edit27 = elasticity_row.edit;

  GroupBox3 = make_group(p, "GroupBox3", "初位移", 316, 6, 300, 62);
  Edit4 = make_field(GroupBox3, "X:", "Edit4", "m", 12, 26, 22, 96).edit;
  Edit5 = make_field(GroupBox3, "Y:", "Edit5", "m", 156, 26, 22, 96).edit;

  GroupBox1 = make_group(p, "GroupBox1", "初速度", 316, 76, 300, 96);
  RadioButton1 = make_radio(GroupBox1, "RadioButton1", "直角坐标方式", 12, 22, 130, ROW_HEIGHT - 2);
  RadioButton2 = make_radio(GroupBox1, "RadioButton2", "极坐标方式", 150, 22, 130, ROW_HEIGHT - 2);
  RadioButton1->Checked = true;
  // The rectangular and polar rows lie in the same place, so only one pair may be visible at a
  // time. The polar rows are hidden further down, to match the button checked above.
  vx_row = make_field(GroupBox1, "Vx:", "Edit6", "m/s", 12, 56, 32, 76);
  vy_row = make_field(GroupBox1, "Vy:", "Edit7", "m/s", 152, 56, 32, 76);
  v_row = make_field(GroupBox1, "|V|:", "Edit11", "m/s", 12, 56, 32, 76);
  v_deg_row = make_field(GroupBox1, "V_deg:", "Edit12", "deg", 152, 56, 46, 66);
  Edit6 = vx_row.edit;
  Edit7 = vy_row.edit;
  Edit11 = v_row.edit;
  Edit12 = v_deg_row.edit;

  GroupBox2 = make_group(p, "GroupBox2", "其它外力作用", 316, 180, 300, 96);
  RadioButton3 = make_radio(GroupBox2, "RadioButton3", "直角坐标方式", 12, 22, 130, ROW_HEIGHT - 2);
  RadioButton4 = make_radio(GroupBox2, "RadioButton4", "极坐标方式", 150, 22, 130, ROW_HEIGHT - 2);
  RadioButton3->Checked = true;
  // Laid out like the velocity rows, with both pairs of force boxes sharing one place.
  fx_row = make_field(GroupBox2, "Fx:", "Edit8", "N", 12, 56, 32, 76);
  fy_row = make_field(GroupBox2, "Fy:", "Edit9", "N", 152, 56, 32, 76);
  f_row = make_field(GroupBox2, "|F|:", "Edit13", "N", 12, 56, 32, 76);
  f_deg_row = make_field(GroupBox2, "F_deg:", "Edit14", "deg", 152, 56, 46, 66);
  Edit8 = fx_row.edit;
  Edit9 = fy_row.edit;
  Edit13 = f_row.edit;
  Edit14 = f_deg_row.edit;
  v_row.SetVisible(false);
  v_deg_row.SetVisible(false);
  f_row.SetVisible(false);
  f_deg_row.SetVisible(false);

  // The sub-kind's own group and the preview share one place.
  GroupBox21 = make_group(p, "GroupBox21", "预览", 8, 192, 300, 240);
  Image3 = new TImage(this);
  Image3->Parent = GroupBox21;
  Image3->Name = "Image3";
  Image3->SetBounds(70, 36, 160, 160);
  Image3->OnClick = [this](TObject*) { Image3Click(); };

  GroupBox7 = make_group(p, "GroupBox7", "滑块属性", 8, 192, 300, 240);
  Edit16 = make_field(GroupBox7, "滑块长度:", "Edit16", "m", 12, 26, 80, 150).edit;
  Edit17 = make_field(GroupBox7, "滑块高度:", "Edit17", "m", 12, 58, 80, 150).edit;
  resistance_row = make_field(GroupBox7, "运动对象在其中受到的阻力:", "Edit18", "N", 12, 124, 170, 80);
  resistance_row.SetVisible(false);  // kept for the record; never shown
  Edit18 = resistance_row.edit;
  CheckBox3 = make_check(GroupBox7, "CheckBox3", "固定在对象上", 12, 92, 200, ROW_HEIGHT - 2);

  GroupBox6 = make_group(p, "GroupBox6", "平板属性", 8, 192, 300, 240);
  Edit19 = make_field(GroupBox6, "平板长度:", "Edit19", "m", 12, 26, 172, 80).edit;
  Edit20 = make_field(GroupBox6, "平板高度:", "Edit20", "m", 12, 58, 172, 80).edit;
  Edit21 = make_field(GroupBox6, "平板与地面的摩擦系数:", "Edit21", "", 12, 90, 172, 80).edit;
  Edit22 = make_field(GroupBox6, "平板与滑块间的摩擦系数:", "Edit22", "", 12, 122, 172, 80).edit;

  GroupBox5 = make_group(p, "GroupBox5", "斜面属性", 8, 192, 300, 240);
  RadioButton5 = make_radio(GroupBox5, "RadioButton5", "左边", 12, 22, 80, ROW_HEIGHT - 2);
  RadioButton6 = make_radio(GroupBox5, "RadioButton6", "右边", 100, 22, 80, ROW_HEIGHT - 2);
  Edit23 = make_field(GroupBox5, "斜面高度:", "Edit23", "m", 12, 52, 172, 80).edit;
  Edit24 = make_field(GroupBox5, "倾斜角度:", "Edit24", "deg", 12, 84, 172, 80).edit;
  Edit25 = make_field(GroupBox5, "斜面与地面的摩擦系数:", "Edit25", "", 12, 116, 172, 80).edit;
  Edit26 = make_field(GroupBox5, "斜面与滑块间的摩擦系数:", "Edit26", "", 12, 148, 172, 80).edit;
  // The three groups lie on top of the preview group and start hidden; Form_set_by_obj_type picks
  // the one to show.
  GroupBox7->Visible = false;
  GroupBox6->Visible = false;
  GroupBox5->Visible = false;

  // The handlers are attached after the buttons have been checked. Otherwise that first check
  // could run the conversion on empty polar boxes and bring up the message that the input is not a
  // number.
  RadioButton1->OnClick = [this](TObject*) { RadioButton1Click(); };
  RadioButton2->OnClick = [this](TObject*) { RadioButton2Click(); };
  RadioButton3->OnClick = [this](TObject*) { RadioButton3Click(); };
  RadioButton4->OnClick = [this](TObject*) { RadioButton4Click(); };
  Edit2->OnChange = [this](TObject*) { Edit2Change(); };
  for (TEdit* e : {Edit10, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25, Edit26})
    e->OnChange = [this](TObject*) { Edit10Change(); };
}

void TForm4::build_vector_pages() {
  TPanel* dyn = Pages->Page(2);
  CheckBox1 = make_check(dyn, "CheckBox1", "显示运动轨迹", 16, 10, 200, ROW_HEIGHT - 2);
  TGroupBox* groups[4] = {make_group(dyn, "GroupBox8", "速度矢量", 8, 42, 300, 110),
                          make_group(dyn, "GroupBox9", "加速度矢量", 316, 42, 300, 110),
                          make_group(dyn, "GroupBox10", "被动力矢量", 8, 160, 300, 140),
                          make_group(dyn, "GroupBox11", "其它力矢量", 316, 160, 300, 168)};
  // Live vectors: the group and row of each box.
  struct Place {
    int number, group, row;
  } places[] = {{4, 0, 0},  {6, 0, 1},  {7, 0, 2},  {8, 1, 0},  {9, 1, 1},  {10, 1, 2}, {12, 2, 0}, {13, 2, 1},
                {14, 2, 2}, {15, 2, 3}, {16, 3, 0}, {17, 3, 1}, {18, 3, 2}, {19, 3, 3}, {20, 3, 4}};
  // Caption and place are matched by box number, so the two tables may be ordered independently. A
  // number found in only one of them gets no box.
  for (const VectorBox& v : VECTOR_BOXES) {
    for (const Place& pl : places) {
      if (pl.number != v.show_number) continue;
      // Rows are 28 pixels apart: row 4 of the last group lies at 22 + 112 = 134, inside the
      // group's height of 168.
      TCheckBox* c = make_check(groups[pl.group], box_name(v.show_number).c_str(), v.show_caption, 12, 22 + 28 * pl.row,
                                270, ROW_HEIGHT - 2);
      show_vector_box[v.position] = c;
      numbered_box[v.show_number] = c;
    }
  }

  TPanel* fl = Pages->Page(3);
  CheckBox2 = make_check(fl, "CheckBox2", "进行闪照处理", 16, 10, 140, ROW_HEIGHT - 2);
  make_label(fl, "闪照周期：", 170, 14);
  Edit15 = make_edit(fl, "Edit15", 244, 10, 80, ROW_HEIGHT);
  make_label(fl, "S", 330, 14);
  // Ticking this box enables or disables the rest of the page through CheckBox2Click.
  CheckBox2->OnClick = [this](TObject*) { CheckBox2Click(); };
  TGroupBox* fg[5] = {make_group(fl, "GroupBox12", "位移显示", 8, 42, 196, 82),
                      make_group(fl, "GroupBox13", "速度显示", 212, 42, 200, 226),
                      make_group(fl, "GroupBox14", "加速度显示", 420, 42, 196, 226),
                      make_group(fl, "GroupBox15", "被动力矢量", 8, 130, 196, 138),
                      make_group(fl, "GroupBox16", "其它力矢量", 8, 276, 608, 110)};
  // Snapshot boxes: number -> group, column, row.
  struct FlashPlace {
    int number, group, column, row;
  } fplaces[] = {{21, 0, 0, 0}, {22, 0, 0, 1}, {23, 1, 0, 0}, {24, 1, 0, 1}, {25, 1, 0, 2},
                 {26, 1, 0, 3}, {27, 1, 0, 4}, {28, 1, 0, 5}, {29, 1, 0, 6}, {30, 2, 0, 0},
                 {31, 2, 0, 1}, {32, 2, 0, 2}, {33, 2, 0, 3}, {34, 2, 0, 4}, {35, 2, 0, 5},
                 {36, 2, 0, 6}, {37, 3, 0, 0}, {38, 3, 0, 1}, {39, 3, 0, 2}, {40, 3, 0, 3},
                 {41, 4, 0, 0}, {42, 4, 0, 1}, {43, 4, 0, 2}, {44, 4, 1, 0}, {45, 4, 1, 1}};
  // Looks a number up in both tables. Vector and value numbers do not overlap, so the order of the
  // search does not matter; an unknown number gets an empty caption.
  auto caption_of = [](int number) -> const char* {
    for (const VectorBox& v : VECTOR_BOXES)
      if (v.flash_number == number) return v.flash_caption;
    for (const ValueBox& v : VALUE_BOXES)
      if (v.number == number) return v.caption;
    return "";
  };
  for (const FlashPlace& pl : fplaces) {
    // Only the wide last group uses a second column, which starts at 12 + 300 = 312; its boxes are
    // 280 wide and end at 592, inside the group's 608.
    TCheckBox* c = make_check(fg[pl.group], box_name(pl.number).c_str(), caption_of(pl.number), 12 + 300 * pl.column,
                              22 + 28 * pl.row, pl.group == 4 ? 280 : 178, ROW_HEIGHT - 2);
    numbered_box[pl.number] = c;
  }
  CheckBox5 = make_check(fl, "CheckBox5", "闪照点显示时间", 380, 10, 200, ROW_HEIGHT - 2);
  // This box stands outside the groups and so is missing from fplaces. It must be entered by hand
  // before the loops below, because position 0 of the values refers to number 5.
  numbered_box[5] = CheckBox5;
  // Sorts the finished boxes by record position. This has to wait until numbered_box is filled, or
  // null pointers would be copied.
  for (const VectorBox& v : VECTOR_BOXES) flash_vector_box[v.position] = numbered_box[v.flash_number];
  for (const ValueBox& v : VALUE_BOXES) flash_value_box[v.position] = numbered_box[v.number];
}

void TForm4::build_custom_page() {
  struct Group {
    const char* caption;
    const char* labels[4];
  } groups[4] = {{"位移变量", {"x:", "y:", "r:", "deg:"}},
                 {"速度变量", {"Vx:", "Vy:", "|V|:", "v_deg:"}},
                 {"加速度变量 (只读)", {"ax:", "ay:", "|a|:", "a_deg:"}},
                 {"外力变量", {"Fx:", "Fy:", "|F|:", "F_deg:"}}};
  for (int g = 0; g < 4; ++g) {
    TGroupBox* box = make_group(TabSheet8, (AnsiString("GroupBox") + AnsiString(17 + g)).c_str(), groups[g].caption,
                                8 + 308 * (g % 2), 8 + 208 * (g / 2), 300, 200);
    for (int k = 0; k < 4; ++k) {
      // Numbers the boxes 0 to 15 across the groups, the same range re_set uses for var_rec. The
      // speed |V| has g = 1 and k = 2, so n = 6 and the control is named Edit34.
      const int n = 4 * g + k;
      make_label(box, groups[g].labels[k], 16, 28 + 40 * k);
      custom_edit[n] =
          make_edit(box, (AnsiString("Edit") + AnsiString(28 + n)).c_str(), 80, 24 + 40 * k, 200, ROW_HEIGHT);
    }
  }
}

// ---- sub-kinds ---------------------------------------------------------------

void TForm4::Form_set_by_obj_type() {
  // Everything a sub-kind may hide is shown again first, so the result does not depend on which
  // sub-kind the dialog showed before.
  Edit2->Visible = true;
  Edit3->Visible = true;
  Edit7->Visible = true;
  RadioButton2->Visible = true;
  radius_row.SetVisible(true);
  charge_row.SetVisible(true);
  elasticity_row.SetVisible(true);
  // switch_velocity reads this flag at the end, so a value left from an earlier slider must not
  // survive for another sub-kind.
  slider_on_slope_ = false;
  const S_OBJ& o = edit_rec;
  // The groups of the sub-kinds cover each other, so each case shows its own and hides the others.
  switch (o.sub_kind) {
    case SK_BODY:
      Caption = tr(117, "运动对象设置");
      PageControl1->Visible = true;
      GroupBox21->Visible = true;
      GroupBox7->Visible = GroupBox6->Visible = GroupBox5->Visible = false;
      break;
    case SK_SLIDER:
      Caption = tr(118, "木块对象设置");
      GroupBox7->Visible = true;
      PageControl1->Visible = GroupBox21->Visible = GroupBox6->Visible = GroupBox5->Visible = false;
      radius_row.SetVisible(false);
      Edit16->Text = real_text(o.length);
      Edit17->Text = real_text(o.height);
      Edit18->Text = real_text(o.mu_ground);
      CheckBox3->Checked = o.fixed_on_support == 1;
      break;
    case SK_PLATE:
      Caption = tr(119, "平板对象设置");
      GroupBox6->Visible = true;
      PageControl1->Visible = GroupBox21->Visible = GroupBox7->Visible = GroupBox5->Visible = false;
      radius_row.SetVisible(false);
      charge_row.SetVisible(false);
      elasticity_row.SetVisible(false);
      Edit19->Text = real_text(o.length);
      Edit20->Text = real_text(o.height);
      Edit21->Text = real_text(o.mu_ground);
      Edit22->Text = real_text(o.mu_slider);
      break;
    case SK_SLOPE:
      Caption = tr(120, "斜面对象设置");
      GroupBox5->Visible = true;
      PageControl1->Visible = GroupBox21->Visible = GroupBox7->Visible = GroupBox6->Visible = false;
      radius_row.SetVisible(false);
      charge_row.SetVisible(false);
      elasticity_row.SetVisible(false);
      Edit23->Text = real_text(o.height);
      // One angle box serves both sides, and slope_side decides which of the two stored angles it
      // shows. Any other side only brings up a message and leaves the buttons and the angle as
      // they are.
      if (o.slope_side == 0) {
        RadioButton5->Checked = true;
        Edit24->Text = real_text(o.slope_angle_left);
      } else if (o.slope_side == 1) {
        RadioButton6->Checked = true;
        Edit24->Text = real_text(o.slope_angle_right);
      } else {
        plain(tr(7011, "斜面的倾斜方向有误。"));
      }
      Edit25->Text = real_text(o.mu_ground);
      Edit26->Text = real_text(o.mu_slider);
      break;
    // An unknown sub-kind returns here, before the velocity rows are switched.
    default: return;
  }
  if (o.sub_kind == SK_SLIDER) {
    // The range test has to stand first, because support may hold no valid slot and is used as an
    // index right after.
    const bool on_slope = o.support >= 0 && o.support < S_OBJ_CAP && w.s_obj_tab[o.support].sub_kind == SK_SLOPE;
    slider_on_slope_ = on_slope;
    CheckBox3->Visible = !on_slope;
    // On a slope the polar choice is hidden together with its rows, which leaves Vx as the one
    // velocity to enter.
    RadioButton2->Visible = !on_slope;
  }
  // Comes last because it needs the final value of slider_on_slope_.
  switch_velocity(RadioButton1->Checked);
}

// ---- polar and rectangular input ----------------------------------------------

namespace {

// Components of magnitude m at angle a degrees, exact on the axes.
void components(double m, double a, double& x, double& y) {
  x = m * std::cos(a * DIALOG_PI * (1.0 / 180.0));
  y = m * std::sin(a * DIALOG_PI * (1.0 / 180.0));
  // Pi is not exact in floating point: magnitude 10 at 90 degrees would give x of about 6e-16
  // instead of 0, and that residue would show up in the box.
  if (a == 0 || a == 180 || a == 360 || a == -180) y = 0;
  if (a == 90 || a == 270 || a == -90 || a == -270) x = 0;
}

}  // namespace

// Changes only which rows are visible; the click handlers convert the numbers.
void TForm4::switch_velocity(bool rectangular) {
  // A slider on a slope moves along the incline: no vertical or polar velocity.
  vx_row.SetVisible(rectangular);
  vy_row.SetVisible(rectangular && !slider_on_slope_);
  v_row.SetVisible(!rectangular && !slider_on_slope_);
  v_deg_row.SetVisible(!rectangular && !slider_on_slope_);
}

// Unlike the velocity, the force keeps both components on a slope, so slider_on_slope_ is not
// consulted.
void TForm4::switch_force(bool rectangular) {
  fx_row.SetVisible(rectangular);
  fy_row.SetVisible(rectangular);
  f_row.SetVisible(!rectangular);
  f_deg_row.SetVisible(!rectangular);
}

// Converts the polar boxes to components and stores them in edit_rec: 5 at 90 degrees gives Vx 0
// and Vy 5. If a box holds no number, the rows have already been switched, but edit_rec and the
// texts stay as they were.
void TForm4::RadioButton1Click() {
  switch_velocity(true);
  double m = 0, a = 0;
  if (!TryStrToFloat(Edit11->Text, m) || !TryStrToFloat(Edit12->Text, a)) {
    box_ok_only(tr(138, "您输入的不是数字。"), tr(122, "提示"));
    return;
  }
  components(m, a, edit_rec.vx0, edit_rec.vy0);
  Edit6->Text = real_text(edit_rec.vx0);
  Edit7->Text = real_text(edit_rec.vy0);
  // The pair no longer shown is emptied, so the velocity stands in one form only.
  Edit11->Text = AnsiString();
  Edit12->Text = AnsiString();
}

// The reverse conversion: Vx 3 and Vy 4 show |V| as 5. edit_rec keeps the rectangular components,
// and the polar form exists only in the boxes.
void TForm4::RadioButton2Click() {
  switch_velocity(false);
  double x = 0, y = 0;
  if (!TryStrToFloat(Edit6->Text, x) || !TryStrToFloat(Edit7->Text, y)) {
    box_ok_only(tr(138, "您输入的不是数字。"), tr(122, "提示"));
    return;
  }
  edit_rec.vx0 = x;
  edit_rec.vy0 = y;
  Edit6->Text = AnsiString();
  Edit7->Text = AnsiString();
  Edit11->Text = real_text(std::sqrt(x * x + y * y));
  Edit12->Text = real_text(direction_degrees(x, y));
}

// Does for the external force what RadioButton1Click does for the velocity, with fx_ext and fy_ext
// as the stored components.
void TForm4::RadioButton3Click() {
  switch_force(true);
  double m = 0, a = 0;
  if (!TryStrToFloat(Edit13->Text, m) || !TryStrToFloat(Edit14->Text, a)) {
    box_ok_only(tr(138, "您输入的不是数字。"), tr(122, "提示"));
    return;
  }
  components(m, a, edit_rec.fx_ext, edit_rec.fy_ext);
  Edit8->Text = real_text(edit_rec.fx_ext);
  Edit9->Text = real_text(edit_rec.fy_ext);
  Edit13->Text = AnsiString();
  Edit14->Text = AnsiString();
}

void TForm4::RadioButton4Click() {
  switch_force(false);
  double x = 0, y = 0;
  if (!TryStrToFloat(Edit8->Text, x) || !TryStrToFloat(Edit9->Text, y)) {
    box_ok_only(tr(138, "您输入的不是数字。"), tr(122, "提示"));
    return;
  }
  // The components are stored before their boxes are cleared, so they are not lost while the polar
  // form is on screen.
  edit_rec.fx_ext = x;
  edit_rec.fy_ext = y;
  Edit8->Text = AnsiString();
  Edit9->Text = AnsiString();
  Edit13->Text = real_text(std::sqrt(x * x + y * y));
  Edit14->Text = real_text(direction_degrees(x, y));
}

// ---- live checks -------------------------------------------------------------

void TForm4::Edit2Change() {
  const AnsiString text = Edit2->Text;
  // An emptied box counts as radius 0, so the user can delete the old number and type a new one
  // without a message.
  if (text.IsEmpty()) {
    edit_rec.r = 0;
  } else {
    double r = 0;
    // A number being typed ("-", "1e") is no fault yet: OK judges the text.
    if (!TryStrToFloat(text, r)) return;
    edit_rec.r = r;
  }
  const double mpp = w.metres_per_pixel;
  // The limit is 100 pixels at the current scale: with 0.01 m per pixel, a radius above 1 m is
  // refused.
  if (edit_rec.r / mpp > 100) {
    box(tr(304, "在当前坐标设置中,运动对象的半径必需小于") + real_text(100 * mpp) + tr(305, "米"), tr(122, "提示"));
    focus(Edit2);
    edit_rec.r = 0;
    Edit2->Text = "0";  // runs the check again, which draws the ball at radius 0
    return;
  }
  // A negative radius is not drawn. The message follows, and the text stays in the box for the
  // user to correct.
  if (edit_rec.r >= 0) {
    Draw_ball();
    return;
  }
  box(tr(123, "运动对象的半径不能小于零!"), tr(122, "提示"));
  focus(Edit2);
}

void TForm4::Edit10Change() { edit_rec.name = Edit10->Text; }

void TForm4::CheckBox2Click() {
  const bool on = CheckBox2->Checked;
  Edit15->Enabled = on;
  Edit15->Color = on ? clWindow : clSilver;
  CheckBox5->Enabled = on;
  // The sub-kind is read from the table, not from edit_rec. Without a valid slot it is 0, which
  // enables only the boxes up to 36.
  const int kind = slot_valid() ? w.s_obj_tab[w.cur_index].sub_kind : 0;
  // Numbers 21 to 36 show motion and fit every sub-kind, while 37 to 45 show forces and are
  // enabled only for a body or a slider. Switching off disables them all, so on a plate or slope
  // the force boxes stay disabled when snapshots are switched on again.
  for (int n = 21; n <= 45; ++n) {
    if (!numbered_box[n]) continue;
    if (!on) {
      numbered_box[n]->Enabled = false;
    } else if (n <= 36 || kind == SK_BODY || kind == SK_SLIDER) {
      numbered_box[n]->Enabled = true;
    }
  }
}

// ---- Cancel, close -----------------------------------------------------------

void TForm4::BitBtn3Click() {
  // An object placed with the mouse is already in the table while its dialog is open, so Cancel
  // has to take it out. An object that was there before stays.
  if (mouse_placing()) discard_placing();
}

void TForm4::form_close() {
  // The preview must not tick into a closed dialog.
  Timer1->Enabled = false;
}

// ---- custom variables and the grid ---------------------------------------------

void TForm4::re_set() {
  // Clears the old indexes first, so a variable that has since been removed does not stay bound.
  for (int& r : var_rec) r = -1;
  if (!slot_valid()) return;
  // Matching uses the name stored in the table, not the one being typed, because the variables
  // refer to the object by its stored name.
  const AnsiString& name = w.s_obj_tab[w.cur_index].name;
  // The scan ends at the first entry of kind 0, so it depends on the table having no gaps.
  for (int i = 0; i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0; ++i) {
    const DU_LIANG& d = w.du_liang_tab[i];
    // The range test keeps the index within 0 to 15: quantity 106 goes to var_rec[6]. If two
    // variables name the same quantity, the later one in the table wins.
    if ((d.kind == 1 || d.kind == -1) && d.obj_kind1 == 1 && d.obj_name1 == name && d.quantity >= 100 &&
        d.quantity <= 115 && !d.var_name.IsEmpty())
      var_rec[d.quantity - 100] = i;
  }
}

// The 13 rows match the row count set in the constructor. The four arguments after the rows give
// the two column headings, each as a text number and its Chinese default.
void TForm4::make_bl() {
  fill_grid({{141, "质量", ".m"},
             {142, "电量", ".q"},
             {143, "弹性系数", ".k"},
             {144, "位移x", ".x"},
             {145, "位移y", ".y"},
             {146, "速度vx", ".vx"},
             {147, "速度vy", ".vy"},
             {148, "加速度ax", ".ax"},
             {149, "加速度ay", ".ay"},
             {150, "其它外力fx", ".fx"},
             {151, "其它外力fy", ".fy"},
             {152, "有效性", ".enable"},
             {153, "可见性", ".visible"}},
            139, "变量说明", 140, "变量名");
}

}  // namespace mechsim
