/*
 * Builds two settings dialogs and moves values between their controls and the world. Each
 * constructor only lays out controls and connects handlers; FormActivate loads the current
 * settings, and the OK handler checks the fields before it stores them. The experiment dialog
 * reads all its fields into locals first, so a refused field changes nothing. The vector dialog,
 * opened from it, writes to the world by itself: scales and force colours on OK, the velocity and
 * acceleration colours as soon as they are chosen.
 */
#include "mechsim/dialogs/data/experiment_settings.h"

#include <cstdlib>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::choose_colour;
using common::make_button;
using common::make_check;
using common::make_edit;
using common::make_image;
using common::make_label;
using common::make_radio;
using common::make_swatch;
using common::set_up_dialog;

using namespace data_dialogs;

namespace {

const char* const HELP_STEP =
    "这是一个十分重要的参数。它的设定直接关系到实验的精度和动画演示的速度。实验室将以实验最小扫描时间为计算步长，"
    "逐步计算实验的状态，并对计算出的状态进行演示。从理论上讲，实验最小扫描时间越小，实验的精度可能越高；但同时会"
    "耗费大量的计算时间，演示的速度也会变慢。在研究宏观世界中，实验最小扫描时间可以设定的大一些，而研究微观世界时，"
    "应设定的非常小。例如在自由落体实验中设定为0.0002秒左右；在地球人造卫星实验中设定为1.0秒左右就可以了。而在电场"
    "对电子的加速与偏转的实验中应设定为1e-12秒左右。在具体制作过程中，可以试着找一个比较合适的数值。比如说，你觉得"
    "实验运行得太快了，你就可以试着减小这个参数，同时仿真的精度也高了；如果你觉得实验运行太慢了，你就可以试着增大这个参"
    "数。";
const char* const HELP_STEPS =
    "每脉扫描次数是指在一次封闭的计算中，连续计算实验最小扫描时间的次数。例如：实验最小扫描时间 是0.001秒，每脉扫描"
    "时间是100，则在演示中以0.1秒实验时间为单位进行刷新；一般设定为100比较合适。";
const char* const HELP_PAUSE =
    "如果把它设置成一个非零的值，软件将每隔等于此值的时间暂停一次，以便于分析和研究实验现象和数据。";

AnsiString caption_6() { return tr(155, "提示"); }

// The most steps a frame may take: a hundred times the usual hundred.
constexpr int kMostFrameSteps = 10000;

TCheckBox* box(TForm* f, const char* name, const char* caption, int top, int left = 16) {
  return make_check(f, name, caption, left, top, 220);
}

// An arrow 50 pixels long from left to right, as the vectors are drawn.
void paint_arrow(TImage* img, TColor colour) {
  // The picture is repainted after each colour change, so the old arrow is first covered with a
  // rectangle whose fill and outline both have the button face colour.
  TCanvas* c = img->Canvas;
  c->Brush->Color = clBtnFace;
  c->Brush->Style = bsSolid;
  c->Pen->Color = clBtnFace;
  c->Rectangle(0, 0, img->Width, img->Height);
  const int y = img->Height / 2;
  c->Pen->Color = colour;
  c->Pen->Width = 2;
  c->MoveTo(2, y);
  c->LineTo(52, y);
  c->Brush->Color = colour;
  // The tip lies at the end of the line and the base 8 pixels back: in an image 24 high, y is 12
  // and the corners are (52,12), (44,8) and (44,16).
  const TPoint head[] = {{52, y}, {44, y - 4}, {44, y + 4}};
  c->Polygon(head, 3);
  // The canvas keeps its pen, so the width goes back to 1 for the outline of the next clearing
  // rectangle.
  c->Pen->Width = 1;
}

}  // namespace

// ---- TForm6 ------------------------------------------------------------------

TForm6::TForm6(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "Form6", "实验设置", 640, 380);

  make_label(this, "功能设置:", 12, 10);
  CheckBox2 = box(this, "CheckBox2", "考虑重力作用", 32);
  CheckBox5 = box(this, "CheckBox5", "考虑运动对象间电荷吸引", 56);
  CheckBox4 = box(this, "CheckBox4", "考虑运动对象间万有引力", 80);
  CheckBox6 = box(this, "CheckBox6", "考虑运动对象间的碰撞", 104);
  CheckBox3 = box(this, "CheckBox3", "考虑相对论", 128);
  CheckBox1 = make_check(this, "CheckBox1", "显示坐标系", 16, 160, 120);
  Shape7 = make_swatch(this, "Shape7", 150, 161);
  Shape7->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape7MouseUp(s); };
  CheckBox8 = box(this, "CheckBox8", "显示坐标格", 184);
  CheckBox9 = box(this, "CheckBox9", "显示细网格", 208);
  CheckBox7 = box(this, "CheckBox7", "加粗线条", 232);

  make_label(this, "物理常量设置:", 250, 10);
  make_label(this, "重力加速度：", 250, 36);
  Edit6 = make_edit(this, "Edit6", 350, 32, 100);
  make_label(this, "万有引力恒量：", 250, 64);
  Edit7 = make_edit(this, "Edit7", 350, 60, 100);
  make_label(this, "静电力恒量：", 250, 92);
  Edit8 = make_edit(this, "Edit8", 350, 88, 100);
  make_label(this, "真空光速：", 250, 120);
  Edit9 = make_edit(this, "Edit9", 350, 116, 100);
  BitBtn4 = make_button(this, "BitBtn4", "还原为默认值", 350, 146, 100);
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  RadioButton1 = make_radio(this, "RadioButton1", "数据输出有效位数：", 250, 190, 150);
  Edit10 = make_edit(this, "Edit10", 404, 188, 46);
  RadioButton2 = make_radio(this, "RadioButton2", "数据保留小数位数：", 250, 218, 150);
  Edit4 = make_edit(this, "Edit4", 404, 216, 46);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };

  make_label(this, "实验最小扫描时间 ", 470, 10);
  make_label(this, "T:", 470, 36);
  Edit1 = make_edit(this, "Edit1", 490, 32, 90);
  make_label(this, "(秒)", 584, 36);
  make_label(this, "每脉扫描次数:", 470, 70);
  Edit2 = make_edit(this, "Edit2", 490, 92, 90);
  make_label(this, "(次)", 584, 96);
  make_label(this, "暂停时刻：", 470, 130);
  Edit3 = make_edit(this, "Edit3", 490, 152, 90);
  make_label(this, "(秒)", 584, 156);
  // Pointers to the three members let one loop make the buttons and still fill SpeedButton1 to
  // SpeedButton3, which the handlers below are then attached to.
  TSpeedButton** helps[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3};
  const int help_tops[] = {8, 66, 126};
  for (int i = 0; i < 3; ++i) {
    auto* b = new TSpeedButton(this);
    b->Name = AnsiString("SpeedButton") + IntToStr(i + 1);
    b->Parent = this;
    b->Caption = "?";
    b->Hint = "如何设置";
    b->ShowHint = true;
    b->SetBounds(600, help_tops[i], 22, 22);
    *helps[i] = b;
  }
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };

  BitBtn3 = make_button(this, "BitBtn3", "矢量显示设置", 490, 200, 120);
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn1 = make_button(this, "BitBtn1", "确定", 440, 330, 88);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 536, 330, 88);
  BitBtn2->Cancel = true;
  // Cancel needs no handler: the modal result closes the dialog, and what the controls hold is
  // dropped.
  BitBtn2->ModalResult = mrCancel;

  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

// Loads the world's settings into the controls. Besides filling them it records the shown texts of
// the constants, which BitBtn1Click compares with to find out which ones were edited.
void TForm6::FormActivate(TObject*) {
  World& w = w_;
  CheckBox1->Checked = w.show_axes != 0;
  CheckBox2->Checked = w.use_gravity != 0;
  CheckBox3->Checked = w.use_relativity != 0;
  CheckBox4->Checked = w.use_gravitation != 0;
  CheckBox5->Checked = w.use_coulomb != 0;
  CheckBox6->Checked = w.use_collision != 0;
  // A width above 1 counts as bold, and OK writes back 2 or 1, so a width of 3 would come out as
  // 2.
  CheckBox7->Checked = w.line_width > 1;
  CheckBox8->Checked = w.show_grid == 1;
  CheckBox9->Checked = w.show_fine_grid == 1;
  Shape7->Color = w.axes_colour;

  Edit1->Text = real_text(w.time_step);
  Edit3->Text = real_text(w.pause_period);
  Edit2->Text = IntToStr(w.frame_steps);

  const double constants[4] = {w.const_g, w.const_G, w.const_k, w.const_c};
  TEdit* const edits[4] = {Edit6, Edit7, Edit8, Edit9};
  for (int i = 0; i < 4; ++i) {
    // Four digits can hide part of the value: 9.80665 is shown as 9.807. The text is kept so that
    // an untouched edit does not replace the stored value with the rounded one.
    shown_constants_[i] = general_text(constants[i], 4);
    edits[i]->Text = shown_constants_[i];
  }

  // A setting of 0 means nothing; the dialog makes it 3 significant digits.
  if (w.data_digits == 0) w.data_digits = 3;
  // The sign of data_digits holds the mode and its size the count. With -2 both edits show 2 and
  // the decimals button is chosen; with 2 it is the significant digits button.
  const AnsiString digits = IntToStr(std::abs(w.data_digits));
  Edit10->Text = digits;
  Edit4->Text = digits;
  if (w.data_digits > 0) {
    RadioButton1->Checked = true;
    // Called directly so that the right edit is enabled whether or not setting Checked raises
    // OnClick.
    RadioButton1Click(nullptr);
  } else {
    RadioButton2->Checked = true;
    RadioButton2Click(nullptr);
  }
}

// Checks the fields in a fixed order and stops at the first bad one with a message and the focus
// on that field. Only after the last check are the values stored and the dialog closed.
void TForm6::BitBtn1Click(TObject*) {
  World& w = w_;
  // With no result set, each early return below leaves the dialog open for correction.
  ModalResult = mrNone;
  const AnsiString caption = caption_6();

  // Every field is read and checked before anything is stored, so that a
  // refusal or Cancel leaves the experiment as it was.
  double g = w.const_g, G = w.const_G, k = w.const_k, c = w.const_c;
  {
    // The locals start with the stored constants. An edit whose text is unchanged is not parsed
    // and so keeps the full value; a changed one is read into its local, and the world is still
    // untouched if a later field fails.
    TEdit* const edits[4] = {Edit6, Edit7, Edit8, Edit9};
    double* const values[4] = {&g, &G, &k, &c};
    for (int i = 0; i < 4; ++i)
      if (edits[i]->Text() != shown_constants_[i] &&
          !read_real_asking(edits[i], *values[i], tr(154, "  不是一个有效的实数!"), caption))
        return;
  }
  // Relativity divides by c squared.
  if (!(c > 0)) {
    ask_box(tr(0, "真空光速必须大于零。"), caption);
    focus(Edit9);
    return;
  }

  // Only the edit of the chosen mode is read, so whatever stands in the other, disabled one cannot
  // cause a refusal.
  TEdit* digits_edit = RadioButton1->Checked ? Edit10 : Edit4;
  int digits = 0;
  // The count is typed without a sign; 1 and 10 are both accepted, 0 and 11 are not.
  if (!TryStrToInt(digits_edit->Text, digits) || digits < 1 || digits > 10) {
    plain_box(tr(156, "请输入一个小于10的正整数。"));
    focus(digits_edit);
    return;
  }
  // Decimals are stored as a negative count: 3 with RadioButton2 chosen becomes -3, which
  // FormActivate turns back into 3 and the same button.
  if (!RadioButton1->Checked) digits = -digits;

  double step = 0, pause = 0;
  int steps = 0;
  if (!read_real_asking(Edit1, step, tr(154, "  不是一个有效的实数!"), caption)) return;
  if (!TryStrToInt(Edit2->Text, steps)) {
    ask_box(Edit2->Text + tr(157, "  不是一个有效的整数!"), caption);
    focus(Edit2);
    return;
  }
  if (!read_real_asking(Edit3, pause, tr(157, "  不是一个有效的整数!"), caption)) return;

  // Written as a negation so that a value that is not a number is refused too; step <= 0 would be
  // false for it and let it through.
  if (!(step > 0)) {
    ask_box(tr(158, "实验最小扫描时间必须大于零。"), caption);
    focus(Edit1);
    return;
  }
  if (steps <= 0) {
    ask_box(tr(159, "每脉扫描次数必须大于1。"), caption);
    focus(Edit2);
    return;
  }
  // Every frame computes all its steps before the window answers again: a
  // count of millions kept the window from answering, 停止 among it, for
  // minutes on end.
  if (steps > kMostFrameSteps) {
    // The limit itself is accepted: 10000 passes and 10001 is refused.
    ask_box(tr(0, "每脉扫描次数不能大于10000。"), caption);
    focus(Edit2);
    return;
  }
  // Zero passes and, as the message tells the user, means no pause.
  if (pause < 0) {
    ask_box(tr(160, "暂停时刻必须大于或等于零，等于零时不考虑暂停。"), caption);
    focus(Edit3);
    return;
  }

  // Nothing below can refuse, so the settings change together or not at all.
  w.const_g = g;
  w.const_G = G;
  w.const_k = k;
  w.const_c = c;
  w.data_digits = digits;
  w.show_axes = CheckBox1->Checked ? 1 : 0;
  w.use_gravity = CheckBox2->Checked ? 1 : 0;
  w.use_relativity = CheckBox3->Checked ? 1 : 0;
  w.use_gravitation = CheckBox4->Checked ? 1 : 0;
  w.use_coulomb = CheckBox5->Checked ? 1 : 0;
  w.use_collision = CheckBox6->Checked ? 1 : 0;
  w.line_width = CheckBox7->Checked ? 2 : 1;
  w.show_grid = CheckBox8->Checked ? 1 : 0;
  w.show_fine_grid = CheckBox9->Checked ? 1 : 0;
  w.axes_colour = Shape7->Color;
  w.time_step = step;
  w.frame_steps = steps;
  w.pause_period = pause;
  ModalResult = mrOk;
}

// Puts the default constants into the edits only; the world gets them when OK reads the texts, and
// Cancel still drops them.
void TForm6::BitBtn4Click(TObject*) {
  // The defaults are what the edits now stand for, even where one shows the same digits.
  for (AnsiString& shown : shown_constants_) shown = AnsiString();
  Edit6->Text = "9.8";
  Edit7->Text = general_text(6.672e-11, 4);
  Edit8->Text = general_text(9e9, 4);
  Edit9->Text = general_text(3e8, 4);
}

// The chosen colour waits in the swatch until OK copies it to the world; leaving the colour choice
// without a colour keeps the old one.
void TForm6::Shape7MouseUp(TObject*) {
  TColor c = 0;
  if (choose_colour(this, Shape7->Color, c)) Shape7->Color = c;
}

// The vector dialog stores into the world by itself, so what it changed stays even if this dialog
// is cancelled afterwards. It lives on the stack, which is sound because ShowModal returns only
// when it has been closed.
void TForm6::BitBtn3Click(TObject*) {
  TForm6_sl_set dlg(this, w_);
  dlg.ShowModal();
}

void TForm6::SpeedButton1Click(TObject*) { plain_box(tr(161, HELP_STEP)); }
void TForm6::SpeedButton2Click(TObject*) { plain_box(tr(162, HELP_STEPS)); }
void TForm6::SpeedButton3Click(TObject*) { plain_box(tr(163, HELP_PAUSE)); }

// Keeps only the edit of the chosen mode enabled, the same one BitBtn1Click reads and may have to
// focus.
void TForm6::RadioButton1Click(TObject*) {
  Edit10->Enabled = true;
  Edit4->Enabled = false;
}

void TForm6::RadioButton2Click(TObject*) {
  Edit4->Enabled = true;
  Edit10->Enabled = false;
}

// ---- TForm6_sl_set -----------------------------------------------------------

TForm6_sl_set::TForm6_sl_set(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "Form6_sl_set", "矢量显示设置", 470, 330);
  Position = poDesigned;  // centred on the window that opens it

  make_label(this, "速度：", 12, 16);
  Edit1 = make_edit(this, "Edit1", 70, 12, 80);
  make_label(this, "(值)", 156, 16);
  make_label(this, "加速度：", 12, 46);
  Edit2 = make_edit(this, "Edit2", 70, 42, 80);
  make_label(this, "(值)", 156, 46);
  make_label(this, "力：", 12, 76);
  Edit3 = make_edit(this, "Edit3", 70, 72, 80);
  make_label(this, "(值)", 156, 76);

  Shape1 = make_image(this, "Shape1", 200, 10, 56, 24);
  Shape10 = make_swatch(this, "Shape10", 270, 13);
  Shape10->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape10MouseDown(s); };
  Shape4 = make_image(this, "Shape4", 200, 40, 56, 24);
  Shape11 = make_swatch(this, "Shape11", 270, 43);
  Shape11->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { Shape11MouseDown(s); };

  make_label(this, "被动力：", 12, 112);
  make_label(this, "其它力矢量：", 240, 112);
  // One row for each force colour: the member to fill, its name and caption, and the place of its
  // label. The swatch stands 130 pixels right of the label.
  struct Row {
    TPanel** swatch;
    const char* name;
    const char* caption;
    int left, top;
  };
  const Row rows[] = {
      {&Shape12, "Shape12", "弹簧弹力：", 12, 136},  {&Shape13, "Shape13", "绳子和刚杆的力：", 12, 162},
      {&Shape14, "Shape14", "支持力：", 12, 188},    {&Shape15, "Shape15", "摩擦力：", 12, 214},
      {&Shape16, "Shape16", "重力：", 240, 136},     {&Shape17, "Shape17", "人为外力：", 240, 162},
      {&Shape18, "Shape18", "合力：", 240, 188},     {&Shape19, "Shape19", "电场力：", 240, 214},
      {&Shape20, "Shape20", "洛仑兹力：", 240, 240},
  };
  for (const Row& r : rows) {
    make_label(this, r.caption, r.left, r.top + 2);
    TPanel* p = make_swatch(this, r.name, r.left + 130, r.top);
    // The panel is captured by value, since p ends with each turn of the loop while the handler
    // lives on; this is how one method serves all nine swatches.
    p->OnMouseDown = [this, p](TObject*, TMouseButton, TShiftState, int, int) { ForceShapeMouseDown(p); };
    *r.swatch = p;
  }

  BitBtn1 = make_button(this, "BitBtn1", "确定", 270, 286, 88);
  BitBtn1->Default = true;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 366, 286, 88);
  BitBtn2->Cancel = true;
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };

  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

// The index runs from 0 to 8 and is not checked. The order must match force_colours, because index
// alone ties a swatch to its setting: 4 is Shape16 here and gravity_color there.
TPanel* TForm6_sl_set::force_swatch(int i) const {
  TPanel* const all[] = {Shape12, Shape13, Shape14, Shape15, Shape16, Shape17, Shape18, Shape19, Shape20};
  return all[i];
}

namespace {

// The force colours in the order of the swatches Shape12 ... Shape20.
TColor* force_colours(VECTOR_SETTINGS& v, int i) {
  // Gives the address of the setting, so the same table serves for reading in FormActivate and for
  // writing in BitBtn1Click.
  TColor* const all[] = {&v.spring_force_color, &v.link_force_color,     &v.normal_force_color,
                         &v.friction_color,     &v.gravity_color,        &v.applied_force_color,
                         &v.total_force_color,  &v.electric_force_color, &v.lorentz_force_color};
  return all[i];
}

}  // namespace

// Draws with the colours in the world, not those of the swatches, so a new colour must be stored
// before this is called.
void TForm6_sl_set::paint_samples() {
  paint_arrow(Shape1, w_.vector_settings.v_color);
  paint_arrow(Shape4, w_.vector_settings.a_color);
}

// Shows the current vector settings. The sample arrows are painted here too, as the constructor
// leaves their images empty.
void TForm6_sl_set::FormActivate(TObject*) {
  VECTOR_SETTINGS& v = w_.vector_settings;
  Shape10->Color = v.v_color;
  Shape11->Color = v.a_color;
  paint_samples();
  for (int i = 0; i < 9; ++i) force_swatch(i)->Color = *force_colours(v, i);
  Edit1->Text = real_text(v.v_scale);
  Edit2->Text = real_text(v.a_scale);
  Edit3->Text = real_text(v.f_scale);
}

// Stores the scales and force colours once all three scales are valid. The velocity and
// acceleration colours are not handled here because their own handlers have already stored them.
void TForm6_sl_set::BitBtn1Click(TObject*) {
  VECTOR_SETTINGS& v = w_.vector_settings;
  const AnsiString caption = tr(201, "提示");
  struct Field {
    TEdit* edit;
    int range_id;
    double value;
  };
  Field fields[] = {{Edit1, 308, 0}, {Edit2, 310, 0}, {Edit3, 308, 0}};
  // All three are checked before any is stored.
  for (Field& f : fields) {
    if (!read_real_asking(f.edit, f.value, tr(309, "  不是一个有效的实数!"), caption)) return;
    // Zero, negative values and a value that is not a number all fail this test.
    if (!(f.value > 0)) {
      plain_box(tr(f.range_id, "矢量的比例必须是大于零的实数。"));
      focus(f.edit);
      return;
    }
  }
  v.v_scale = fields[0].value;
  v.a_scale = fields[1].value;
  v.f_scale = fields[2].value;
  for (int i = 0; i < 9; ++i) *force_colours(v, i) = force_swatch(i)->Color;
  ModalResult = mrOk;
  // Setting ModalResult ends a ShowModal call; a window shown without one has no such loop to end
  // and must be closed explicitly.
  if (!IsModal()) Close();
}

// Drops the edited scales and the force colours held in the swatches. It does not bring back a
// velocity or acceleration colour chosen meanwhile.
void TForm6_sl_set::BitBtn2Click(TObject*) {
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

// Stores the colour before repainting, because paint_samples reads it from the world. If no colour
// is chosen, neither the world nor the swatch changes.
void TForm6_sl_set::Shape10MouseDown(TObject*) {
  TColor c = 0;
  if (!choose_colour(this, Shape10->Color, c)) return;
  w_.vector_settings.v_color = c;  // kept even when the dialog is cancelled
  Shape10->Color = c;
  paint_samples();
}

void TForm6_sl_set::Shape11MouseDown(TObject*) {
  TColor c = 0;
  if (!choose_colour(this, Shape11->Color, c)) return;
  // Stored at once, like the velocity colour, and so also kept after Cancel.
  w_.vector_settings.a_color = c;
  Shape11->Color = c;
  paint_samples();
}

// Changes only the swatch that was pressed; unlike the two colours above, a force colour reaches
// the world only through OK.
void TForm6_sl_set::ForceShapeMouseDown(TPanel* swatch) {
  TColor c = 0;
  if (choose_colour(this, swatch->Color, c)) swatch->Color = c;
}

}  // namespace mechsim
