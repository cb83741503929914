#include "mechsim/dialogs/data/realtime_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/drawing/screen.h"
#include "mechsim/model/world.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"

namespace mechsim {

using common::make_button;
using common::make_combo;
using common::make_edit;
using common::make_image;
using common::make_label;
using common::set_up_dialog;

using namespace data_dialogs;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int PICTURE = 54, CENTRE = 27, SHAFT = 22, HEAD = 14;
constexpr double HEAD_ANGLE = 0.22;

int px(double v) { return static_cast<int>(std::trunc(v)); }

void fill_object_list(World& w, TComboBox* box) {
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].m0 != 0; ++i) box->Items->Add(w.s_obj_tab[i].name);
}

void set_time_variable_zero(World& w) {
  if (w.bl_tab.capacity() > 0) w.bl_tab.items[0].value = "0";
}

}  // namespace

DirectionBlock direction_block(double u, double w) {
  DirectionBlock b;
  if (u != 0) {
    const double theta = std::atan(w / u) + (u < 0 ? PI : 0);
    const double tx = CENTRE + SHAFT * std::cos(theta), ty = CENTRE - SHAFT * std::sin(theta);
    b.segments.push_back(
        {px(CENTRE - SHAFT * std::cos(theta)), px(CENTRE + SHAFT * std::sin(theta)), px(tx), px(ty), clBlack});
    for (double side : {HEAD_ANGLE, -HEAD_ANGLE})
      b.segments.push_back(
          {px(tx), px(ty), px(tx - HEAD * std::cos(theta + side)), px(ty + HEAD * std::sin(theta + side)), clRed});
    b.magnitude = std::sqrt(u * u + w * w);
    b.angle_numeric = true;
    b.angle_deg = theta * 180 / PI;
    return b;
  }
  b.magnitude = std::fabs(w);
  if (w > 0) {
    b.segments = {{27, 5, 27, 49, clBlack}, {27, 5, 24, 18, clRed}, {27, 5, 31, 18, clRed}};
    b.angle_text = "90";
  } else if (w < 0) {
    b.segments = {{27, 5, 27, 49, clBlack}, {27, 49, 24, 36, clRed}, {27, 49, 31, 36, clRed}};
    b.angle_text = "-90";
  }
  return b;
}

int panel_digits(int data_digits) {
  const int p = std::abs(data_digits);
  if (p == 0) return 3;
  return p > 18 ? 18 : p;
}

// ---- settings dialog -------------------------------------------------------------

TForm26::TForm26(TComponent* owner, World& w) : TForm(owner), w_(w) {
  set_up_dialog(this, "Form26", "实时数据输出设置", 312, 78);
  make_label(this, "对运动对象", 8, 14);
  ComboBox1 = make_combo(this, "ComboBox1", 80, 10, 140, csDropDown);
  make_label(this, "输出实时数据。", 226, 14);
  BitBtn1 = make_button(this, "BitBtn1", "确定", 128, 44, 84);
  BitBtn1->Default = true;
  BitBtn1->ModalResult = mrOk;
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2 = make_button(this, "BitBtn2", "取消", 220, 44, 84);
  BitBtn2->Cancel = true;
  BitBtn2->ModalResult = mrCancel;
  OnActivate = [this](TObject* s) { FormActivate(s); };
  DoCreate();
}

void TForm26::FormActivate(TObject*) {
  ComboBox1->Items->Clear();
  ComboBox1->Items->Add(tr(24, "不输出数据"));
  fill_object_list(w_, ComboBox1);
  const int item = w_.cur_index + 1;
  ComboBox1->ItemIndex = item >= 0 && item < ComboBox1->Items->Count() ? item : 0;
}

void TForm26::BitBtn1Click(TObject*) {
  // Item 0 gives -1; a typed text that selects no item gives -2: nothing watched.
  const int i = ComboBox1->ItemIndex;
  w_.followed_obj = (i < 0 ? -1 : i) - 1;
}

// ---- the panel -------------------------------------------------------------------

TForm25::TForm25(TComponent* owner, World& w) : TForm(owner), w_(w) {
  Name = "Form25";
  Caption = "实时数据";
  ClientWidth = 231;
  ClientHeight = 371;
  BorderStyle = bsDialog;  // fixes the size: after it is set
  Font->Color = clNavy;

  const char* glyphs[] = {"运行", "停止", "暂停"};
  TSpeedButton** buttons[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3};
  for (int i = 0; i < 3; ++i) {
    auto* b = new TSpeedButton(this);
    b->Name = AnsiString("SpeedButton") + AnsiString(i + 1);
    b->Parent = this;
    b->Caption = glyphs[i];
    b->SetBounds(4 + 34 * i, 4, 32, 24);
    *buttons[i] = b;
  }
  SpeedButton3->GroupIndex = 1;
  SpeedButton3->AllowAllUp = true;
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  // The buttons take no more than their two characters need, so that the
  // list shows a whole object name ("运动对象12") beside them.
  make_label(this, "对象:", 108, 8);
  ComboBox1 = make_combo(this, "ComboBox1", 138, 4, 89);
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };

  struct Row {
    TEdit** edit;
    const char* name;
    const char* caption;
    const char* unit;
    int left, top;
  };
  const Row rows[] = {
      {&Edit7, "Edit7", "t:", "s", 30, 40},      {&Edit1, "Edit1", "X:", "m", 30, 80},
      {&Edit2, "Edit2", "Y:", "m", 30, 104},     {&Edit3, "Edit3", "vx:", "m/s", 30, 146},
      {&Edit4, "Edit4", "vy:", "m/s", 30, 170},  {&Edit8, "Edit8", "|v|:", "m/s", 30, 194},
      {&Edit9, "Edit9", "θ:", "deg", 30, 218},   {&Edit5, "Edit5", "ax:", "m/s", 30, 268},
      {&Edit6, "Edit6", "ay:", "m/s", 30, 292},  {&Edit10, "Edit10", "|a|:", "m/s", 30, 316},
      {&Edit11, "Edit11", "θ:", "deg", 30, 340},
  };
  make_label(this, "时刻", 4, 24);
  make_label(this, "位移", 4, 64);
  make_label(this, "速度方向：", 4, 130);
  make_label(this, "加速度方向：", 4, 252);
  for (const Row& r : rows) {
    make_label(this, r.caption, 4, r.top + 3);
    TEdit* e = make_edit(this, r.name, r.left, r.top, 90);
    e->ReadOnly = true;
    e->Color = clWhite;
    e->Font->Color = clNavy;
    e->FontChanged();
    make_label(this, r.unit, r.left + 94, r.top + 3);
    *r.edit = e;
  }
  for (int top : {268, 292, 316}) make_label(this, "2", 30 + 94 + 22, top - 2);  // the raised 2 of m/s2
  Image1 = make_image(this, "Image1", 172, 150, PICTURE, PICTURE);
  Image2 = make_image(this, "Image2", 172, 272, PICTURE, PICTURE);

  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  DoCreate();
}

void TForm25::FormActivate(TObject*) {
  ComboBox1->Items->Clear();
  fill_object_list(w_, ComboBox1);
  const int i = w_.followed_obj;
  ComboBox1->ItemIndex = i >= 0 && i < ComboBox1->Items->Count() ? i : -1;
}

void TForm25::ComboBox1Change(TObject*) { w_.followed_obj = ComboBox1->ItemIndex; }

void TForm25::show_direction(TImage* image, TEdit* magnitude, TEdit* angle, double u, double w, int digits) {
  TCanvas* c = image->Canvas;
  c->Pen->Width = 1;
  c->Pen->Color = clBlue;
  c->Brush->Color = clWhite;
  c->Brush->Style = bsSolid;
  c->Rectangle(0, 0, PICTURE, PICTURE);
  const DirectionBlock b = direction_block(u, w);
  for (const DirectionBlock::Segment& s : b.segments) {
    c->Pen->Color = s.colour;
    c->MoveTo(s.x0, s.y0);
    c->LineTo(s.x1, s.y1);
  }
  image->Invalidate();
  magnitude->Text = general_text(b.magnitude, digits);
  angle->Text = b.angle_numeric ? general_text(b.angle_deg, digits) : b.angle_text;
}

void TForm25::show_sample(double t, double x, double y, double vx, double vy, double ax, double ay) {
  const int p = panel_digits(w_.data_digits);
  Edit7->Text = general_text(t, p);
  Edit1->Text = general_text(x, p);
  Edit2->Text = general_text(y, p);
  Edit3->Text = general_text(vx, p);
  Edit4->Text = general_text(vy, p);
  Edit5->Text = general_text(ax, p);
  Edit6->Text = general_text(ay, p);
  show_direction(Image1, Edit8, Edit9, vx, vy, p);
  show_direction(Image2, Edit10, Edit11, ax, ay, p);
}

void TForm25::SpeedButton1Click(TObject*) {
  // The run goes on from the present state with the clock back at 0; no
  // snapshot is taken or given back.
  World& w = w_;
  SpeedButton3->Down = false;
  w.sel_kind = 0;
  w.next_pause_time = w.pause_period;
  set_link_length(w);
  w.run_state = 1;
  w.sim_time = 0;
  set_time_variable_zero(w);
  w.ports.main_window->set_status_text(0, "");
  // The preparation puts the objects back to their initial state; the
  // restart goes on from where they are, so their motion is kept around it.
  struct Motion {
    double x, y, vx, vy;
  };
  Motion kept[S_OBJ_CAP];
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    const S_OBJ& o = w.s_obj_tab[i];
    kept[i] = {o.x, o.y, o.vx, o.vy};
  }
  prepar_obj(w);
  for (int i = 0; i < S_OBJ_CAP && w.s_obj_tab[i].sub_kind != SK_EMPTY; ++i) {
    S_OBJ& o = w.s_obj_tab[i];
    o.x = o.x_prev = kept[i].x;
    o.y = o.y_prev = kept[i].y;
    o.vx = o.vx_prev = kept[i].vx;
    o.vy = o.vy_prev = kept[i].vy;
  }
  update_screen_positions(w);
  for (S_OBJ& o : w.s_obj_tab) o.flash_next = o.flash_period;
  w.ports.snapshot_memo->clear();
}

void TForm25::SpeedButton2Click(TObject*) {
  // Runs once however the panel is closed (its button, then the close it causes).
  if (!stopped_) {
    stopped_ = true;
    World& w = w_;
    // Enabled first: Stop itself then leaves Stop and Pause as a stopped run wants them.
    w.ports.main_window->set_run_buttons_enabled(true);
    mechsim::SpeedButton2Click(w);
    SpeedButton3->Down = false;
    set_time_variable_zero(w);
  }
  ModalResult = mrOk;
}

void TForm25::SpeedButton3Click(TObject*) {
  if (w_.run_state == 1) {
    w_.run_state = 0;
    SpeedButton3->Down = true;
  } else {
    w_.run_state = 1;
    SpeedButton3->Down = false;
  }
}

void TForm25::FormClose(TObject* sender, TCloseAction&) { SpeedButton2Click(sender); }

// ---- the port --------------------------------------------------------------------

void RealtimePanelWindow::show_sample(double t, double x, double y, double vx, double vy, double ax, double ay) {
  if (panel_) panel_->show_sample(t, x, y, vx, vy, ax, ay);
}

namespace {

// Beside the main window's canvas, clear of its menu and tool bar: to the
// right of the window where the screen has room, else at the window's right
// edge, over the object box (the experiment lies left of it).
void place_beside_canvas(TForm& panel, const TForm& main) {
  const int bars = main.Height - main.ClientHeight + 44;
  const int right = main.Left + main.Width + 4;
  const int inside = std::min(main.Left + main.Width, int(Screen->Width)) - panel.Width - 4;
  panel.Left = right + panel.Width <= Screen->Width ? right : std::max(inside, 0);
  panel.Top = main.Top + bars;
}

}  // namespace

void RealtimePanelWindow::show_modal() {
  TForm25 panel(owner_, w_);
  // Placed as it shows, after the place a dialog takes by default (centred
  // over the window it answers, which would hide the experiment).
  if (auto* main = dynamic_cast<TForm*>(owner_))
    panel.OnShow = [&panel, main](TObject*) { place_beside_canvas(panel, *main); };
  panel_ = &panel;
  struct Reset {
    TForm25*& p;
    ~Reset() { p = nullptr; }
  } reset{panel_};
  panel.ShowModal();
  // However it closed, the run it watched is stopped.
  panel.SpeedButton2Click(nullptr);
}

}  // namespace mechsim
