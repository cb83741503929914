/*
 * Lets the user set up a graph, runs the experiment and collects the plotted points in one bitmap.
 * Most controls write straight into the world's graph_set and redraw the frame, which wipes the
 * points because both share that bitmap. The run button checks the settings, locks the inputs and
 * starts the run; points then arrive through plot_dot, called by way of the world's data curve
 * port. FormActivate fills the fields once per opening and turns recording on, and FormClose
 * undoes both and puts the time range in order.
 */
#include "mechsim/dialogs/data/data_curve.h"

#include <cmath>

#include "common/dialogs/dialog_controls.h"
#include "mechsim/dialogs/data/field_values.h"
#include "mechsim/dialogs/data/snapshot_output.h"
#include "mechsim/model/world.h"
#include "mechsim/run/run_control.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

using common::make_button;
using common::make_combo;
using common::make_edit;
using common::make_image;
using common::make_label;

using namespace data_dialogs;

// The position in this list is the quantity code kept in graph_set and the ItemIndex of both combo
// boxes. set_units also relies on the order, with the accelerations from 7 on, so a new entry must
// keep the groups together and be matched in CURVE_AXIS_LABELS.
const char* const CURVE_QUANTITY_ITEMS[CURVE_QUANTITY_COUNT] = {
    "时间 T", "位移 X", "位移 Y", "位移 |r|", "速度 Vx", "速度 Vy", "速度 |V|", "加速度 ax", "加速度 ay", "加速度 |a|"};
const char* const CURVE_AXIS_LABELS[CURVE_QUANTITY_COUNT] = {"T",  "X",   "Y",  "|r|", "Vx",
                                                             "Vy", "|V|", "ax", "ay",  "|a|"};

namespace {

constexpr TColor BACK = RGB(240, 240, 240);
// Button1Click also compares the panel's position with this value to tell whether the settings are
// showing.
constexpr int GRAPH_TOP = 184;  // the graph panel's place under the settings

// A pixel position that can be drawn: the real value well inside int range.
bool drawable(double v) { return v > -200 && v < 1200; }

void line(TCanvas& c, int x0, int y0, int x1, int y1) {
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

// A solid background blanks the grid behind the text, a clear one lets it show through. The brush
// is solid again on return, since later shapes expect to be filled.
void text(TCanvas& c, int x, int y, const AnsiString& s, TColor colour, bool solid) {
  c.Font->Color = colour;
  if (solid) {
    c.Brush->Style = bsSolid;
    c.Brush->Color = BACK;
  } else {
    c.Brush->Style = bsClear;
  }
  c.TextOut(x, y, s);
  c.Brush->Style = bsSolid;
}

// Guards the label arrays: a stored code of 10 or more is treated as 0, the time.
int quantity_index(std::uint8_t q) { return q < CURVE_QUANTITY_COUNT ? q : 0; }

}  // namespace

// The plot area is 200 pixels square with its origin at (30, 225). One coarse cell of 40 pixels
// stands for one unit of scale, and five fine cells of 8 pixels fill it.
void draw_graph_frame(TCanvas& c, const GRAPH_SET& g, const TFont& font) {
  c.Pen->Width = 1;
  c.Pen->Mode = pmCopy;
  c.Pen->Style = psSolid;
  c.Brush->Style = bsSolid;
  c.Pen->Color = c.Brush->Color = BACK;
  // Pen and brush share the colour, so no border shows. The rectangle is larger than the picture
  // and clears everything in it, earlier points included.
  c.Rectangle(0, 0, 1200, 1200);
  c.Pen->Color = c.Brush->Color = RGB(40, 40, 200);
  c.Rectangle(27, 222, 33, 228);
  c.Pen->Color = RGB(190, 190, 190);
  // The fine lines stop 8 pixels short of the far edges, at x = 222 and y = 217; the coarse grid
  // below draws those edges.
  for (int k = 0; k <= 24; ++k) {
    line(c, 30 + 8 * k, 25, 30 + 8 * k, 225);
    line(c, 30, 25 + 8 * k, 230, 25 + 8 * k);
  }
  c.Pen->Color = RGB(100, 100, 100);
  // Each coarse line runs 5 pixels past the axis and so serves as its tick mark.
  for (int k = 0; k <= 5; ++k) {
    line(c, 30 + 40 * k, 25, 30 + 40 * k, 230);
    line(c, 25, 25 + 40 * k, 230, 25 + 40 * k);
  }
  c.Font->Assign(font);
  text(c, 100, 8, g.title, RGB(120, 60, 60), true);
  c.Pen->Color = RGB(100, 100, 100);
  line(c, 30, 225, 30, 10);
  line(c, 30, 10, 27, 22);
  line(c, 30, 10, 33, 22);
  line(c, 30, 225, 245, 225);
  line(c, 245, 225, 233, 222);
  line(c, 245, 225, 233, 228);
  text(c, 40, 6, CURVE_AXIS_LABELS[quantity_index(g.v_quantity)], clBlack, true);
  text(c, 230, 230, CURVE_AXIS_LABELS[quantity_index(g.h_quantity)], clBlack, true);

  // A scale is briefly zero while a number is being typed, as NumberChange stores 0 for "0" or a
  // lone sign. The frame is then left without zero lines and tick values instead of dividing by
  // zero.
  if (g.h_scale == 0 || g.v_scale == 0) return;
  // Pixel positions of the value 0 on each axis. With h_origin -2 and h_scale 1, zx is 2 * 40 + 30
  // = 110; with v_origin -1 and v_scale 0.5, zy is 225 - 80 = 145. The signs differ because y
  // grows downwards.
  const double zx = (-g.h_origin / g.h_scale) * 40 + 30;
  const double zy = 225 + (g.v_origin / g.v_scale) * 40;
  c.Pen->Color = RGB(255, 0, 0);
  if (drawable(zy)) line(c, 0, static_cast<int>(zy), 300, static_cast<int>(zy));
  if (drawable(zx)) line(c, static_cast<int>(zx), 0, static_cast<int>(zx), 300);
  // The "0" sits beside the crossing, which may lie far off the picture.
  if (std::fabs(zx) < 1e6 && std::fabs(zy) < 1e6)
    text(c, static_cast<int>(zx) + 5, static_cast<int>(zy) + 2, "0", RGB(200, 0, 0), false);
  // Stops at 4, as a fifth number would run into the axis label at (230, 230).
  for (int k = 0; k <= 4; ++k)
    text(c, 25 + 40 * k, 230, general_text(g.h_origin + k * g.h_scale, 3), RGB(120, 120, 120), false);
  for (int k = 0; k <= 5; ++k)
    text(c, 8, 218 - 40 * k, general_text(g.v_origin + k * g.v_scale, 3), RGB(120, 120, 120), true);
}

// The previous port is saved in the initializer list, before the body replaces it. The destructor
// puts it back, so windows that overlap in lifetime must be destroyed in reverse order of
// creation.
TForm29::TForm29(TComponent* owner, World& w) : TForm(owner), w_(w), previous_port_(w.ports.data_curve) {
  Name = "Form29";
  Caption = "实验数据曲线";
  ClientWidth = 411;
  ClientHeight = 501;
  BorderStyle = bsDialog;        // fixes the size: after it is set
  BorderIcons = TBorderIcons();  // closed by its own "关闭" only
  w_.ports.data_curve = this;

  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->Parent = this;
  Panel1->SetBounds(0, 0, 411, 181);
  make_label(Panel1, "名称:", 10, 12);
  Edit1 = make_edit(Panel1, "Edit1", 50, 8, 350);
  // Large enough to read from the back of a classroom; the graph's texts use it.
  Edit1->Font->SetSize(11);
  Edit1->FontChanged();
  make_label(Panel1, "时域设置:", 10, 42);
  make_label(Panel1, "起始时刻:", 80, 42);
  Edit2 = make_edit(Panel1, "Edit2", 140, 38, 70);
  make_label(Panel1, "(秒)", 212, 42);
  make_label(Panel1, "终止时刻:", 250, 42);
  Edit3 = make_edit(Panel1, "Edit3", 310, 38, 70);
  make_label(Panel1, "(秒)", 382, 42);
  make_label(Panel1, "坐标设置:", 10, 72);
  make_label(Panel1, "纵坐标变量:", 20, 96);
  ComboBox2 = make_combo(Panel1, "ComboBox2", 96, 92, 100);
  make_label(Panel1, "起点值:", 204, 84);
  Edit6 = make_edit(Panel1, "Edit6", 248, 80, 70);
  VUnit1 = make_label(Panel1, "", 322, 84);
  VSquare1 = make_label(Panel1, "2", 380, 80);
  make_label(Panel1, "比例:", 204, 110);
  Edit7 = make_edit(Panel1, "Edit7", 248, 106, 70);
  VUnit2 = make_label(Panel1, "", 322, 110);
  VSquare2 = make_label(Panel1, "2", 394, 106);
  make_label(Panel1, "横坐标变量:", 20, 148);
  ComboBox1 = make_combo(Panel1, "ComboBox1", 96, 144, 100);
  make_label(Panel1, "起点值:", 204, 136);
  Edit4 = make_edit(Panel1, "Edit4", 248, 132, 70);
  HUnit1 = make_label(Panel1, "", 322, 136);
  HSquare1 = make_label(Panel1, "2", 380, 132);
  make_label(Panel1, "比例:", 204, 160);
  Edit5 = make_edit(Panel1, "Edit5", 248, 156, 70);
  HUnit2 = make_label(Panel1, "", 322, 160);
  HSquare2 = make_label(Panel1, "2", 394, 156);
  // Both boxes take the items in list order, which lets ItemIndex serve as the quantity code.
  for (const char* item : CURVE_QUANTITY_ITEMS) {
    ComboBox1->Items->Add(item);
    ComboBox2->Items->Add(item);
  }
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
  // The start and end times, Edit2 and Edit3, get no change handler. They reach graph_set only
  // when a run is started or the window closes.
  for (TEdit* e : {Edit4, Edit5, Edit6, Edit7}) e->OnChange = [this, e](TObject*) { NumberChange(e); };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };

  Panel2 = new TPanel(this);
  Panel2->Name = "Panel2";
  Panel2->Parent = this;
  Panel2->SetBounds(0, GRAPH_TOP, 411, 317);
  Image1 = make_image(Panel2, "Image1", 8, 8, CURVE_PICTURE, CURVE_PICTURE);
  // The bitmap needs its size before the first drawing, as everything is painted into it and not
  // onto the control.
  Image1->Picture->Bitmap->SetSize(CURVE_PICTURE, CURVE_PICTURE);
  const char* hints[] = {"运行实验", "停止实验", "暂停/继续"};
  const char* captions[] = {"运行", "停止", "暂停"};
  TSpeedButton** buttons[] = {&SpeedButton1, &SpeedButton2, &SpeedButton3};
  for (int i = 0; i < 3; ++i) {
    auto* b = new TSpeedButton(this);
    b->Name = AnsiString("SpeedButton") + AnsiString(i + 1);
    b->Parent = Panel2;
    b->Caption = captions[i];
    b->Hint = hints[i];
    b->ShowHint = true;
    b->SetBounds(272 + 44 * i, 8, 40, 28);
    *buttons[i] = b;
  }
  // A group of its own with AllowAllUp lets the pause button latch on one press and come up on the
  // next. It stays disabled until the run or stop button has been used.
  SpeedButton3->GroupIndex = 1;
  SpeedButton3->AllowAllUp = true;
  SpeedButton3->Enabled = false;
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  BitBtn1 = make_button(Panel2, "BitBtn1", "对象设置", 272, 60, 128);
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn4 = make_button(Panel2, "BitBtn4", "保存图片", 272, 96, 128);
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  Button1 = make_button(Panel2, "Button1", "隐藏\\显示 曲线设置", 272, 132, 128);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  BitBtn5 = make_button(Panel2, "BitBtn5", "关闭", 272, 228, 128);
  BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };

  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->Title = "生成实验曲线图象";
  SaveDialog1->Filter = "(图象 *.Bmp)|*.bmp";
  SaveDialog1->DefaultExt = "bmp";
  SaveDialog1->Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly << ofPathMustExist;

  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  DoCreate();
}

// Recording is ended here too, for a window destroyed without passing through FormClose.
TForm29::~TForm29() {
  w_.ports.data_curve = previous_port_;
  w_.curve_recording = 0;
}

// Every call erases the plotted points. The drawing goes to the bitmap behind the image, so the
// control has to be told to repaint.
void TForm29::Draw_gra_kuang() {
  draw_graph_frame(*Image1->Picture->Bitmap->Canvas, w_.graph_set, *Edit1->Font);
  Image1->Invalidate();
}

void TForm29::set_units() {
  struct Axis {
    std::uint8_t q;
    TLabel *unit1, *unit2, *sq1, *sq2;
  };
  const Axis axes[] = {{w_.graph_set.v_quantity, VUnit1, VUnit2, VSquare1, VSquare2},
                       {w_.graph_set.h_quantity, HUnit1, HUnit2, HSquare1, HSquare2}};
  for (const Axis& a : axes) {
    const int q = quantity_index(a.q);
    if (q <= 3) {
      a.unit1->Caption = tr(202, "(秒)");
      a.unit2->Caption = tr(203, "(米/格)");
    } else {
      a.unit1->Caption = tr(204, "(米/秒)");
      a.unit2->Caption = tr(205, "(米/秒/格)");
    }
    // The raised 2 belongs to the accelerations, codes 7 to 9, and turns metres per second into
    // metres per second squared.
    a.sq1->Visible = q >= 7;
    a.sq2->Visible = q >= 7;
  }
}

// Runs each time the window regains the focus, but fills the fields only the first time after
// opening. Filling them again would discard times that have been typed and not yet stored.
void TForm29::FormActivate(TObject*) {
  w_.curve_recording = 1;  // the frame loop plots while the window is open
  if (graph_settings_loaded == 1) return;
  graph_settings_loaded = 1;
  const GRAPH_SET& g = w_.graph_set;
  // Setting Text fires the change handlers. The flag keeps them from writing the formatted text
  // back into graph_set and redrawing for each field.
  filling_ = true;
  Edit1->Text = g.title;
  Edit2->Text = real_text(g.t_start);
  Edit3->Text = real_text(g.t_end);
  Edit4->Text = real_text(g.h_origin);
  Edit5->Text = real_text(g.h_scale);
  Edit6->Text = real_text(g.v_origin);
  Edit7->Text = real_text(g.v_scale);
  ComboBox1->ItemIndex = quantity_index(g.h_quantity);
  ComboBox2->ItemIndex = quantity_index(g.v_quantity);
  filling_ = false;
  set_units();
  Draw_gra_kuang();
}

void TForm29::Edit1Change(TObject*) {
  if (filling_) return;
  w_.graph_set.title = Edit1->Text;
  Draw_gra_kuang();
}

// Maps a field to its place in graph_set. Any edit that is not named here ends up at t_end, so
// pass only Edit2 to Edit7.
double* TForm29::field_value(TEdit* e) const {
  GRAPH_SET& g = w_.graph_set;
  if (e == Edit4) return &g.h_origin;
  if (e == Edit5) return &g.h_scale;
  if (e == Edit6) return &g.v_origin;
  if (e == Edit7) return &g.v_scale;
  if (e == Edit2) return &g.t_start;
  return &g.t_end;
}

// Runs on each keystroke, so half-typed input must be tolerated. An empty field leaves the stored
// value alone, and a lone sign counts as 0: typing "-2" stores 0 and then -2. Other text that is
// no number brings up a message and stores nothing.
void TForm29::NumberChange(TEdit* e) {
  if (filling_) return;
  const AnsiString t = e->Text;
  if (t.IsEmpty()) return;
  double v = 0;
  if (t != "-" && t != "+" && !TryStrToFloat(t, v)) {
    ask_box(t + tr(206, "  不是一个有效的实数!"), tr(201, "提示"));
    focus(e);
    return;
  }
  *field_value(e) = v;
  Draw_gra_kuang();
}

void TForm29::ComboBox1Change(TObject*) {
  // No selection is -1, which would become 255 in the unsigned byte; it is stored as 0, the time.
  w_.graph_set.h_quantity = static_cast<std::uint8_t>(ComboBox1->ItemIndex < 0 ? 0 : ComboBox1->ItemIndex);
  set_units();
  Draw_gra_kuang();
}

void TForm29::ComboBox2Change(TObject*) {
  w_.graph_set.v_quantity = static_cast<std::uint8_t>(ComboBox2->ItemIndex < 0 ? 0 : ComboBox2->ItemIndex);
  set_units();
  Draw_gra_kuang();
}

// Locks whatever could change or redraw the graph during a run, as well as the object chooser and
// picture saving. The run, stop, pause, close and settings buttons are not touched.
void TForm29::set_editing(bool editing) {
  for (TWinControl* c : std::initializer_list<TWinControl*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, ComboBox1,
                                                            ComboBox2, BitBtn1, BitBtn4})
    c->Enabled = editing;
}

// Each number is stored as soon as it is read, so the checks further down can work on graph_set.
// If a later field is refused, the earlier ones keep their new values and no run starts.
void TForm29::SpeedButton1Click(TObject*) {
  GRAPH_SET& g = w_.graph_set;
  const AnsiString caption = tr(201, "提示");
  TEdit* const order[] = {Edit2, Edit3, Edit6, Edit7, Edit4, Edit5};
  for (TEdit* e : order) {
    double v = 0;
    if (!read_real_asking(e, v, tr(206, "  不是一个有效的实数!"), caption)) return;
    *field_value(e) = v;
  }
  struct Check {
    bool failed;
    int id;
    const char* text;
    TEdit* focus_to;
  };
  bool plotted = false;
  // The flag alone is not enough: a slot counts only when it is also occupied.
  for (int i = 0; i < S_OBJ_CAP; ++i)
    if (w_.s_obj_tab[i].sub_kind != SK_EMPTY && w_.s_obj_tab[i].in_data_curve == 1) plotted = true;
  // The first failing row is the one reported, so the order matters. A start of 3 and an end of 0
  // pass the first two rows and fail the third, which also refuses equal times.
  const Check checks[] = {
      {g.t_start < 0, 212, "起始时刻不能小于零。", Edit2},
      {g.t_end < 0, 213, "终止时刻不能小于零,而且必须大于起始时刻。", Edit3},
      {g.t_start >= g.t_end, 214, "终止时刻必须大于起始时刻。", Edit2},
      {g.h_scale == 0, 210, "坐标比例不能为零。", Edit5},
      {g.v_scale == 0, 210, "坐标比例不能为零。", Edit7},
      {!plotted, 211, "请用对象设置选择绘制对象.", nullptr},
  };
  for (const Check& c : checks) {
    if (!c.failed) continue;
    ask_box(tr(c.id, c.text), caption);
    if (c.focus_to) focus(c.focus_to);
    return;
  }
  // Shows the stored numbers in their standard format. The flag holds back NumberChange, as a
  // single redraw follows below.
  filling_ = true;
  Edit7->Text = real_text(g.v_scale);
  Edit5->Text = real_text(g.h_scale);
  Edit6->Text = real_text(g.v_origin);
  Edit4->Text = real_text(g.h_origin);
  filling_ = false;
  set_editing(false);
  Draw_gra_kuang();                // the points of an earlier run go
  // The qualified name reaches the free function; the bare name would find this member instead.
  mechsim::SpeedButton1Click(w_);  // returns once a real-time panel it opened has closed
  SpeedButton3->Enabled = true;
  SpeedButton3->Down = false;
}

void TForm29::SpeedButton2Click(TObject*) {
  set_editing(true);
  mechsim::SpeedButton2Click(w_);
  SpeedButton3->Enabled = true;
  SpeedButton3->Down = false;
}

void TForm29::SpeedButton3Click(TObject*) { mechsim::SpeedButton3Click(w_); }

void TForm29::BitBtn1Click(TObject*) {
  TForm30 chooser(this, w_);
  chooser.ShowModal();
}

// The bitmap holds frame and points together, so the file shows the graph as it stands. A failed
// write is reported with the file name and the window stays open.
void TForm29::BitBtn4Click(TObject*) {
  if (!SaveDialog1->Execute()) return;
  try {
    Image1->Picture->Bitmap->SaveToFile(SaveDialog1->WithDefaultExt(SaveDialog1->FileName));
  } catch (const Exception&) { plain_box(tr(7010, "保存失败，不能写入文件: ") + SaveDialog1->FileName); }
}

// Stops the run before closing. Setting ModalResult is enough to end a modal window; one shown
// without a modal loop has to be closed explicitly.
void TForm29::BitBtn5Click(TObject* sender) {
  SpeedButton2Click(sender);
  ModalResult = mrCancel;
  if (!IsModal()) Close();
}

void TForm29::Button1Click(TObject*) {
  // The panel's position is the only record of the state. At the top it covers the settings panel,
  // and the two heights differ by the same 184 pixels that it moves.
  const bool hide = Panel2->Top == GRAPH_TOP;
  Panel2->Top = hide ? 0 : GRAPH_TOP;
  // The dialog frame fixes the size; it is lifted for the change.
  BorderStyle = bsSizeable;
  Height = hide ? 348 : 532;
  BorderStyle = bsDialog;
}

void TForm29::FormClose(TObject*, TCloseAction&) {
  GRAPH_SET& g = w_.graph_set;
  w_.curve_recording = 0;
  // Makes the next activation fill the fields from graph_set again.
  graph_settings_loaded = 0;
  set_editing(true);
  // Repairs the times instead of refusing them, as closing cannot be held up by a message.
  // Unreadable text becomes 0 or 10, a negative start becomes 0, and an end not after the start is
  // moved: 5 and 3 become 5 and 15.
  g.t_start = StrToFloatDef(Edit2->Text, 0);
  g.t_end = StrToFloatDef(Edit3->Text, 10);
  if (g.t_start < 0) g.t_start = 0;
  if (g.t_end <= g.t_start) g.t_end = g.t_start + 10;
}

// Read from the combo boxes, which set_editing keeps locked during a run, so the quantities cannot
// change between two points of a curve.
int TForm29::x_quantity() const { return ComboBox1->ItemIndex < 0 ? 0 : ComboBox1->ItemIndex; }
int TForm29::y_quantity() const { return ComboBox2->ItemIndex < 0 ? 0 : ComboBox2->ItemIndex; }

void TForm29::plot_dot(int px, int py, TColor colour) {
  // A zero-length line of a pen 2 pixels wide: a 2 x 2 dot.
  TCanvas* c = Image1->Picture->Bitmap->Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = colour;
  // The right and bottom edges are exclusive: for (100, 50) the pixels 99 and 100 across and 49
  // and 50 down are filled.
  c->FillRect(Rect(px - 1, py - 1, px + 1, py + 1));
  Image1->Invalidate();
}

}  // namespace mechsim
