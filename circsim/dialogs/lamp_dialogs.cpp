/*
 * Lets the user edit a lamp or a signal lamp, choose a brightness picture, or give a lamp one of
 * six sets of ready values, and draws the small bulb and ball pictures for these windows. The two
 * property dialogs fill their boxes from the part's record in FormShow and write it back in
 * BitBtn1Click once the checks have passed. The lamp's record holds resistance and power while its
 * box shows a voltage, so that dialog converts in both directions. The brightness picker reports
 * its choice through picked and leaves the record alone; the common-bulb picker writes straight
 * into the slot selected when it was built.
 */
#include "circsim/dialogs/lamp_dialogs.h"

#include <cmath>

#include "circsim/variables/part_variables.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace circsim {

namespace {

bool positive(double v) { return v > 0; }

// One row of PRESETS. TForm32::choose copies the numbers into the lamp's record unchanged, so they
// must already be in the units and ranges the lamp dialog accepts, with level between 3 and 10.
struct BulbPreset {
  const char* caption;
  double r, rated_r, power;
  int level;
  double max_i;
};
// The usual bulbs: the values are the makers' figures, not the captions'
// products (the 2.5 V bulb is 8.3 ohm).
constexpr BulbPreset PRESETS[6] = {
    {"2.5V   0.3A   0.75W", 8.3, 8.3, 0.75, 3, 0.6}, {"3.8V   0.3A   1.14W", 12.7, 12.7, 1.14, 7, 0.6},
    {"6.3V  0.15A  0.95W", 42, 42, 0.95, 4, 0.3},    {"220V   40W", 1210, 1210, 40, 3, 0.36},
    {"220V   60W", 806.7, 806.7, 60, 6, 0.54},       {"220V  100W", 484, 484, 100, 8, 0.9},
};

struct SignalColour {
  const char* caption;
  TColor colour;
};
// The order is the colour code itself: entry k stands for code k + 1, which is what p3 stores.
// Reordering the list would recolour the lamps in saved records.
constexpr SignalColour COLOURS[7] = {
    {"红色", RGB(240, 30, 30)},  {"橙色", RGB(250, 150, 30)}, {"黄色", RGB(250, 235, 40)}, {"绿色", RGB(40, 200, 60)},
    {"青色", RGB(40, 220, 220)}, {"蓝色", RGB(40, 90, 240)},  {"紫色", RGB(160, 50, 200)},
};

// Blends each colour channel on its own: t = 0 gives c and t = 1 gives d. A channel going from 240
// to 255 at t = 0.55 becomes 248.25, rounded to 248. For t within 0..1 the result stays in 0..255,
// as nothing clamps it.
TColor mix(TColor c, TColor d, double t) {
  auto ch = [&](int shift) {
    const int a = (c >> shift) & 0xFF, b = (d >> shift) & 0xFF;
    return static_cast<int>(std::lround(a + (b - a) * t));
  };
  return RGB(ch(0), ch(8), ch(16));
}

}  // namespace

// Repaints the whole bitmap, white background first, so it can be called again on the same bitmap
// when the colour changes. The white also serves as the transparent colour in show_colour.
void draw_signal_ball(TBitmap& b, TColor colour) {
  b.SetSize(81, 38);
  TCanvas& c = *b.Canvas;
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, 81, 38});
  c.Pen->Width = 2;
  c.Pen->Color = RGB(90, 90, 90);
  c.MoveTo(0, 19);
  c.LineTo(81, 19);
  // The glow, then the ball, lighter towards its middle.
  c.Pen->Width = 1;
  // The discs must go from large to small, because each one covers the middle of the one before.
  // At k = 0 the blend is 0.85 towards white and the disc spans 22..59 across; at k = 3 it is 0.55
  // and spans 28..53, the width of the ball itself.
  for (int k = 0; k < 4; ++k) {
    const TColor g = mix(colour, clWhite, 0.55 + 0.1 * (3 - k));
    c.Pen->Color = g;
    c.Brush->Color = g;
    c.Ellipse(40 - 18 + k * 2, 1 + k * 2, 41 + 18 - k * 2, 37 - k * 2);
  }
  c.Pen->Color = mix(colour, clBlack, 0.3);
  c.Brush->Color = colour;
  c.Ellipse(28, 7, 53, 32);
  c.Pen->Color = mix(colour, clWhite, 0.6);
  c.Brush->Color = c.Pen->Color;
  c.Ellipse(34, 11, 42, 19);
}

void draw_small_bulb(TBitmap& b) {
  b.SetSize(27, 46);
  TCanvas& c = *b.Canvas;
  c.Brush->Style = bsSolid;
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, 27, 46});
  c.Pen->Width = 1;
  c.Pen->Color = RGB(255, 240, 160);
  c.Brush->Color = RGB(255, 240, 160);
  c.Ellipse(0, 0, 27, 30);
  c.Pen->Color = RGB(150, 140, 90);
  c.Brush->Color = RGB(255, 245, 120);
  c.Ellipse(3, 3, 24, 27);
  c.Pen->Color = RGB(255, 130, 0);
  c.MoveTo(10, 22);
  c.LineTo(12, 13);
  c.LineTo(15, 13);
  c.LineTo(17, 22);
  c.Pen->Color = RGB(90, 90, 90);
  c.Brush->Color = RGB(170, 170, 170);
  c.Rectangle(8, 27, 19, 38);
  c.Rectangle(10, 38, 17, 44);
}

// ---- lamp -----------------------------------------------------------------------------------

TForm10::TForm10(TComponent* owner, World& w)
    : TPartForm(owner, w, {"Form10", "电灯参数设置", nullptr, 74, 8, true, true, false, 340, 380}) {
  Edit4 = name_edit;
  Edit1 = field("额定电压:", "伏特", 1);
  Edit2 = field("额定功率:", "瓦特", 2);
  Edit3 = field("最大电流:", "安培", 3);
  const int y = 8 + 4 * common::ROW_STEP;
  common::make_label(TabSheet1, "视觉亮度:", 8, y + 14);
  SpeedButton1 = common::make_speed_button(TabSheet1, "SpeedButton1", "", 118, y, 42, 45);
  SpeedButton1->Flat = true;
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  CheckBox1->Caption = "显示名称与参数";
  CheckBox1->SetBounds(8, y + 52, 160, 20);
}

void TForm10::FormShow(TObject*) {
  const FACT_TWO_OBJ& p = rec();
  // From P = U * U / R the voltage is the square root of resistance times power. The 2.5 V preset
  // holds 8.3 ohm and 0.75 W, which gives sqrt(6.225), about 2.495, and the box shows it rounded.
  rated_volts_ = std::sqrt(p.p4 * p.p2);
  shown_volts_ = FloatToStrF(rated_volts_, ffGeneral, 2, 0);
  Edit1->Text = shown_volts_;
  Edit2->Text = FloatToStr(p.p2);
  Edit3->Text = FloatToStr(p.p1);
  Edit4->Text = p.name;
  // The header: the unlit bulb.
  if (w_.bulb_bmp[0]) {
    Image1->SetBounds(layout_.picture_x, layout_.picture_y, 42, 45);
    Image1->Picture->Bitmap->Assign(w_.bulb_bmp[0].get());
    Image1->Transparent = true;
    Image1->Picture->Bitmap->SetTransparent(true);
    Image1->Picture->Bitmap->SetTransparentColor(clWhite);
  }
  // Converting a double that is not finite or does not fit an int is undefined, so such a value
  // becomes -1, a level without a picture. OK writes this level back, so a damaged value is
  // replaced by -1 unless a bulb is picked.
  lamp_bright_level = std::isfinite(p.p3) && std::fabs(p.p3) < 1e9 ? static_cast<int>(p.p3) : -1;
  show_level_glyph();
  CheckBox1->Checked = p.show_label == 1;
}

void TForm10::show_level_glyph() {
  const int k = lamp_bright_level;
  // Levels 0 and 1 share the first picture and 2..10 use the one before their number, so level 3
  // shows bulb_bmp[2]. For another level, or a picture that is not loaded, the glyph is emptied so
  // that the old one does not stay on the button.
  const int index = k == 0 || k == 1 ? 0 : k >= 2 && k <= 10 ? k - 1 : -1;
  if (index >= 0 && w_.bulb_bmp[static_cast<std::size_t>(index)])
    SpeedButton1->Glyph->Assign(w_.bulb_bmp[static_cast<std::size_t>(index)].get());
  else SpeedButton1->Glyph->SetSize(0, 0);
  SpeedButton1->GlyphChanged();
}

void TForm10::pick_level(int level) {
  // A picker closed without a choice reports 0, which ends here and keeps the current level.
  if (level < 3 || level > 10) return;
  lamp_bright_level = level;
  show_level_glyph();
}

void TForm10::SpeedButton1Click(TObject*) {
  TBrightnessForm picker(this, w_);
  picker.ShowModal();
  pick_level(picker.picked);
}

void TForm10::BitBtn1Click(TObject*) {
  double v = 0, p = 0, imax = 0;
  // First every box must hold a number, then every number must be positive,
  // each time in the order of the boxes.
  TEdit* boxes[3] = {Edit1, Edit2, Edit3};
  // Runs parallel to boxes and messages: index k must mean the same field in all three arrays.
  double* values[3] = {&v, &p, &imax};
  static const struct {
    int id;
    const char* text;
  } messages[3] = {{85, "额定电压必须是正实数."}, {86, "额定功率必须是正实数."}, {87, "最大限流必须是正实数."}};
  for (int k = 0; k < 3; ++k)
    if (!read_number(boxes[k]->Text, *values[k])) {
      refuse(boxes[k], messages[k].id, messages[k].text);
      return;
    }
  // Written as a negated comparison so that a value that does not compare, such as a NaN, would be
  // refused too.
  for (int k = 0; k < 3; ++k)
    if (!(*values[k] > 0)) {
      refuse(boxes[k], messages[k].id, messages[k].text);
      return;
    }
  // An untouched voltage box stands for the voltage the lamp had: a lamp of
  // 2.45 V would otherwise become one of 2.5 V whenever its dialog is closed
  // with OK. A valid record's voltage is positive, as the box demands.
  if (Edit1->Text == shown_volts_ && rated_volts_ > 0 && std::isfinite(rated_volts_)) v = rated_volts_;
  // The filament's rated resistance follows from the two: a tiny voltage
  // can work out to none at all, a lamp without a filament.
  const double rated_ohms = v * v / p;
  // For 220 V and 40 W this is 48400 / 40 = 1210 ohm. With a voltage like 1e-200 the square
  // underflows to 0 and the entry is refused here, although both boxes passed the checks above.
  if (!(rated_ohms > 0)) {
    refuse(Edit1, 265, "额定电压和额定功率算出的灯丝电阻太小，请检查这两个值。");
    return;
  }
  // The last check that can refuse. The record is written from here on, so a refused entry leaves
  // the lamp as it was.
  if (!check_name(88)) return;
  store_name_and_flag();
  FACT_TWO_OBJ& r = rec();
  r.p4 = rated_ohms;
  r.p2 = p;
  r.p1 = imax;
  r.p3 = lamp_bright_level;
  ModalResult = mrOk;
}

TBrightnessForm::TBrightnessForm(TComponent* owner, World& w) : TForm(owner) {
  // A bare strip of the eight glowing bulbs on white in a maroon edge, a
  // navy line under them; a click on a bulb picks it.
  Name = "Form20";
  Caption = "额定功率的视觉亮度";
  Position = poScreenCenter;
  BorderIcons = TBorderIcons();
  BorderStyle = bsNone;
  ClientWidth = 347;
  ClientHeight = 63;
  SetColor(clMaroon);
  auto* panel = new TPanel(this);
  panel->Parent = this;
  panel->Name = "Panel1";
  panel->SetBounds(2, 2, 343, 60);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clWhite);
  for (int k = 3; k <= 10; ++k) {
    // Bulb k stands at 4 + (k - 3) * 42, so the eighth starts at 298 and ends at 340, inside the
    // 343 pixel panel.
    TImage* im = common::make_image(panel, ("Image" + IntToStr(k)).c_str(), 4 + (k - 3) * 42, 4, 42, 45);
    if (w.bulb_bmp[static_cast<std::size_t>(k - 1)]) im->Picture->Bitmap->Assign(w.bulb_bmp[k - 1].get());
    // The handler keeps its own copy of k, since the loop variable is gone by the time of a click.
    // picked is set along with the modal result, so the caller can read it after ShowModal.
    im->OnMouseUp = [this, k](TObject*, TMouseButton, TShiftState, int, int) {
      picked = k;
      ModalResult = mrOk;
    };
    Image[k - 1] = im;
  }
  auto* line = new TPanel(this);
  line->Parent = panel;
  line->Name = "Shape1";
  line->SetBounds(4, 53, 333, 2);
  line->SetBevelOuter(bvNone);
  line->SetColor(clNavy);
  // Without a close box, Esc is the way out: nothing picked.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    key = 0;
    ModalResult = mrCancel;
  };
}

// ---- common bulbs ---------------------------------------------------------------------------

TForm32::TForm32(TComponent* owner, World& w) : TForm(owner), w_(w), slot_(w.editor.sel_index) {
  common::set_up_dialog(this, "Form32", "选择常用的灯泡", 324, 191);
  TGroupBox* lab = common::make_group(this, "GroupBox1", "实验室常用灯泡", 6, 4, 153, 182);
  TGroupBox* home = common::make_group(this, "GroupBox2", "照明常用灯泡", 165, 4, 153, 182);
  // Presets 0..2 go into the first group and 3..5 into the second. k % 3 gives the place within a
  // group, so preset 4 stands second in the right one, at y = 72.
  for (int k = 0; k < 6; ++k) {
    TGroupBox* g = k < 3 ? lab : home;
    const AnsiString name = "SpeedButton" + IntToStr(k + 2);
    Preset[k] = common::make_speed_button(g, name.c_str(), PRESETS[k].caption, 4, 18 + (k % 3) * 54, 145, 53);
    draw_small_bulb(*Preset[k]->Glyph);
    Preset[k]->GlyphChanged();
    Preset[k]->OnClick = [this, k](TObject*) { choose(k); };
  }
  // Esc leaves as the close box does: the lamp keeps its placement values.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    key = 0;
    ModalResult = mrCancel;
  };
}

// With an index or slot out of range nothing is written and the window stays open. Otherwise the
// lamp gets all its electrical values at once, r as well as the rated resistance p4, while its
// name and label flag are left alone.
void TForm32::choose(int k) {
  if (k < 0 || k >= 6 || slot_ < 0 || slot_ >= TWO_OBJ_CAP) return;
  FACT_TWO_OBJ& p = w_.fact_two_obj_tab[static_cast<std::size_t>(slot_)];
  const BulbPreset& b = PRESETS[k];
  p.r = b.r;
  p.p4 = b.rated_r;
  p.p2 = b.power;
  p.p3 = b.level;
  p.p1 = b.max_i;
  ModalResult = mrOk;
}

// ---- signal lamp ----------------------------------------------------------------------------

TForm21::TForm21(TComponent* owner, World& w)
    : TPartForm(owner, w, {"Form21", "信号灯", "Signal 1.obj", 75, 3, true, true, false, 340, 380}) {
  Edit3 = name_edit;
  Edit1 = field("电阻值：", "(欧姆)", 1);
  Edit2 = field("起亮电流：", "(安培)", 2);
  const int y = 8 + 3 * common::ROW_STEP;
  TGroupBox* g = common::make_group(TabSheet1, "GroupBox1", "发光颜色", 8, y, 300, 80);
  for (int k = 0; k < 7; ++k) {
    const AnsiString name = "RadioButton" + IntToStr(k + 1);
    Colour[k] = common::make_radio(g, name.c_str(), COLOURS[k].caption, 10 + (k % 3) * 95, 18 + (k / 3) * 20, 80);
  }
  Colour[0]->Checked = true;  // as designed: red
  // The handlers are attached after red has been checked, so building the form does not draw a lit
  // ball over the header picture.
  for (int k = 0; k < 7; ++k) Colour[k]->OnClick = [this, k](TObject*) { show_colour(k + 1); };
  CheckBox1->SetBounds(8, y + 86, 120, 20);
}

// Draws into the header image's own bitmap and replaces the picture loaded there. An invalid code
// changes nothing, so shown_colour keeps the last colour drawn.
void TForm21::show_colour(int code) {
  if (code < 1 || code > 7) return;
  TBitmap& b = *Image1->Picture->Bitmap;
  draw_signal_ball(b, COLOURS[code - 1].colour);
  Image1->SetBounds(layout_.picture_x, layout_.picture_y, 82, 40);
  Image1->Transparent = true;
  b.SetTransparent(true);
  b.SetTransparentColor(clWhite);
  Image1->Invalidate();
  shown_colour = code;
}

void TForm21::FormShow(TObject*) {
  const FACT_TWO_OBJ& p = rec();
  Edit1->Text = FloatToStr(p.r);
  Edit2->Text = FloatToStr(p.p2);
  Edit3->Text = p.name;
  CheckBox1->Checked = p.show_label == 1;
  // Red is already chosen, so a red lamp keeps the unlit picture until a
  // colour is clicked; a code outside 1..7 reads as red.
  const int c = std::isfinite(p.p3) && p.p3 >= 1 && p.p3 < 8 ? static_cast<int>(p.p3) : 1;
  Colour[c - 1]->Checked = true;
}

// Both numbers and the name are tested before the first write; take and check_name have already
// told the user what is wrong when they return false.
void TForm21::BitBtn1Click(TObject*) {
  double r = 0, start = 0;
  if (!take(Edit1, Edit1->Text, positive, 101, "信号灯的电阻必须是正实数。", r)) return;
  if (!take(Edit2, Edit2->Text, positive, 102, "信号灯的起亮电流必须是正实数。", start)) return;
  if (!check_name(92)) return;
  store_name_and_flag();
  rec().r = r;
  rec().p2 = start;
  // Red is the fallback should no button be checked. Button k gives code k + 1, the reverse of the
  // lookup in FormShow.
  int code = 1;
  for (int k = 0; k < 7; ++k)
    if (Colour[k]->Checked) code = k + 1;
  rec().p3 = code;
  ModalResult = mrOk;
}

void register_lamp_dialogs(PartDialogRegistry& r) {
  r.add(T_LAMP, part_dialog_factory<TForm10>());
  r.add(T_SIGNAL_LAMP, part_dialog_factory<TForm21>());
}

}  // namespace circsim
