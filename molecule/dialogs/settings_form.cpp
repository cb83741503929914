#include "molecule/dialogs/settings_form.h"

#include <exception>

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace molecule {

namespace {

const char* const kSwatchCaptions[8] = {"碳原子颜色", "氢原子颜色", "单键颜色",   "双键颜色",
                                        "叁键颜色",   "苯环键颜色", "氮原子颜色", "氧原子颜色"};
const char* const kSwatchNames[8] = {"Label5", "Label7", "Label8", "Label9", "Label6", "Label10", "Label32", "Label33"};

// A document may hold any finite number: what lies beyond a bar stands at
// its end on that side, as the view, which clamps a colour, draws it. The
// clamp comes before the conversion, which a number beyond int cannot take.
int within(float v, int lo, int hi) { return v >= float(hi) ? hi : (v > float(lo) ? int(v) : lo); }

TColor colour_of(const Rgb& c) {
  return RGB(within(c.r * 255, 0, 255), within(c.g * 255, 0, 255), within(c.b * 255, 0, 255));
}

int bar_step(TScrollBar* bar, float v) { return within(v, bar->Min, bar->Max); }

Rgb rgb_of(TColor c) { return {GetRValue(c) / 255.0f, GetGValue(c) / 255.0f, GetBValue(c) / 255.0f}; }

TScrollBar* make_bar(TWinControl* parent, const char* name, int left, int top, int max) {
  auto* b = new TScrollBar(common::owner_of(parent));
  b->Name = name;
  b->Parent = parent;
  b->Max = max;
  b->SetBounds(left, top, 180, 16);
  return b;
}

}  // namespace

TForm2::TForm2(TComponent* owner, ViewSettings& view, LightSetting& light, int& change_count,
               const std::string& preview_path)
    : TForm(owner), view_(view), light_(light), change_count_(change_count) {
  common::set_up_dialog(this, "Form2", "环境设置", 642, 409);

  TGroupBox* back = common::make_group(this, "GroupBox1", "背景色设置", 8, 8, 310, 190);
  TGroupBox* ambient = common::make_group(this, "GroupBox2", "环境光设置", 8, 206, 310, 150);
  TGroupBox* lamp = common::make_group(this, "GroupBox3", "照射光设置", 326, 8, 308, 250);
  TGroupBox* objects = common::make_group(this, "GroupBox4", "对象颜色设置", 326, 264, 308, 100);
  static const char* const channel[3] = {"红色分量", "绿色分量", "蓝色分量"};
  static const char* const light_channel[3] = {"红光量", "绿光量", "蓝光量"};
  // Made in the order Tab takes them: the groups as they stand, each from
  // the top down (the light's direction stands above its colour).
  for (int c = 0; c < 3; ++c) {
    common::make_label(back, channel[c], 10, 24 + 28 * c);
    ScrollBar[c] = make_bar(back, ("ScrollBar" + std::to_string(c + 1)).c_str(), 80, 24 + 28 * c, 255);
  }
  for (int c = 0; c < 3; ++c) {
    common::make_label(ambient, light_channel[c], 10, 28 + 36 * c);
    ScrollBar[3 + c] = make_bar(ambient, ("ScrollBar" + std::to_string(c + 4)).c_str(), 80, 28 + 36 * c, 100);
  }
  Image1 = common::make_image(back, "Image1", 110, 104, 97, 81);
  common::make_label(lamp, "灯光空间方向", 10, 20);
  static const char* const axis[3] = {"X--坐标方向", "Y--坐标方向", "Z--坐标方向"};
  for (int a = 0; a < 3; ++a) {
    common::make_label(lamp, axis[a], 10, 46 + 36 * a);
    common::make_label(lamp, "-5", 96, 46 + 36 * a);
    TrackBar[a] =
        common::make_slider(lamp, ("TrackBar" + std::to_string(a + 1)).c_str(), 112, 40 + 36 * a, 150, 0, 10, 8);
    common::make_label(lamp, "5", 268, 46 + 36 * a);
  }
  for (int c = 0; c < 3; ++c) {
    common::make_label(lamp, light_channel[c], 10, 160 + 28 * c);
    ScrollBar[6 + c] = make_bar(lamp, ("ScrollBar" + std::to_string(c + 7)).c_str(), 80, 160 + 28 * c, 100);
  }
  for (int i = 0; i < 8; ++i) {
    const int col = i % 4, row = i / 4;
    common::make_label(objects, kSwatchCaptions[i], 8 + 75 * col, 22 + 38 * row);
    Swatch[i] = common::make_swatch(objects, kSwatchNames[i], 8 + 75 * col, 40 + 38 * row, 64, 14);
    Swatch[i]->OnClick = [this, i](TObject*) {
      TColor chosen = Swatch[i]->Colour();
      if (common::choose_colour(this, Swatch[i]->Colour(), chosen)) SetSwatch(i, chosen);
    };
  }
  SpeedButton1 = common::make_speed_button(this, "SpeedButton1", "确定", 440, 372, 90, 28);
  SpeedButton2 = common::make_speed_button(this, "SpeedButton2", "取消", 540, 372, 90, 28);
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  // Enter is 确定; Esc and the close box leave as 取消 does: what the dialog
  // wrote while it was open is put back.
  KeyPreview = true;
  OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE && key != VK_RETURN) return;
    const bool confirm = key == VK_RETURN;
    key = 0;
    if (confirm) SpeedButton1Click(s);
    else SpeedButton2Click(s);
  };
  OnClose = [this](TObject*, TCloseAction&) {
    if (!confirmed_) put_back();
  };

  // Positions before handlers, so building fires none of them.
  for (int c = 0; c < 3; ++c) {
    ScrollBar[3 + c]->Position = 30;
    ScrollBar[6 + c]->Position = 100;
  }
  for (int c = 0; c < 3; ++c) {
    ScrollBar[c]->OnChange = [this, c](TObject*) { background_changed(c); };
    ScrollBar[3 + c]->OnChange = [this, c](TObject*) { background_changed(c); };
    ScrollBar[6 + c]->OnChange = [this, c](TObject*) {
      const float v = float(ScrollBar[6 + c]->Position) * 0.01f;
      light_.LightDiffuse[c] = bar_value(6 + c, v, saved_light_.LightDiffuse[c]);
      light_.LightSpecular[c] = bar_value(6 + c, v, saved_light_.LightSpecular[c]);
    };
    TrackBar[c]->OnChange = [this, c](TObject*) { light_.LightPosition[c] = float(TrackBar[c]->Position - 5); };
  }

  // The preview picture, black transparent over the background colour.
  picture_.SetSize(97, 81);
  picture_.Canvas->Brush->Color = clBlack;
  picture_.Canvas->FillRect(Rect(0, 0, 97, 81));
  try {
    picture_.LoadFromFile(preview_path.c_str());
    PictureLoaded = true;
  } catch (const std::exception&) {
    ShowMessage(Translate(MSG_PICTURE_MISSING, "相关目录下的文件被不恰当的修改致使无法打开图片"));
  }
  picture_.SetTransparentColor(clBlack);
  picture_.SetTransparent(true);
  draw_preview();
  saved_light_.AmbientSetting[3] = light_.AmbientSetting[3] = 1;
  saved_light_.LightPosition[3] = light_.LightPosition[3] = 0;
  saved_light_.LightDiffuse[3] = saved_light_.LightSpecular[3] = 1;
  light_.LightDiffuse[3] = light_.LightSpecular[3] = 1;
  OnShow = [this](TObject* s) { FormShow(s); };
}

TForm2::~TForm2() = default;

Rgb& TForm2::swatch_colour(int i) {
  Rgb* const members[8] = {&view_.CarbonColor,     &view_.HydrogenColor, &view_.SingleBondColor, &view_.DoubleBondColor,
                           &view_.TripleBondColor, &view_.RingBondColor, &view_.NitrogenColor,   &view_.OxygenColor};
  return *members[i < 0 || i > 7 ? 0 : i];
}

void TForm2::background_changed(int c) {
  const int p = ScrollBar[c]->Position & 0xFF;
  const int r = c == 0 ? p : GetRValue(preview_), g = c == 1 ? p : GetGValue(preview_),
            b = c == 2 ? p : GetBValue(preview_);
  preview_ = RGB(r, g, b);
  float* const back[3] = {&view_.BackgroundColor.r, &view_.BackgroundColor.g, &view_.BackgroundColor.b};
  const float saved_back[3] = {saved_background_.r, saved_background_.g, saved_background_.b};
  *back[c] = bar_value(c, float(p) / 255.0f, saved_back[c]);
  draw_preview();
  light_.AmbientSetting[c] =
      bar_value(3 + c, float(ScrollBar[3 + c]->Position) * 0.01f, saved_light_.AmbientSetting[c]);
}

float TForm2::bar_value(int bar, float value, float opened_with) const {
  // A bar where the dialog opened on it stands for the value it opened
  // with, to the last digit: moving one bar, or moving it and back, leaves
  // the others' values, and its own, as the document had them.
  return ScrollBar[bar]->Position == saved_positions_[bar] ? opened_with : value;
}

void TForm2::draw_preview() {
  TBitmap* b = Image1->Picture->Bitmap;
  b->SetSize(97, 81);
  b->Canvas->Pen->Color = preview_;
  b->Canvas->Brush->Color = preview_;
  b->Canvas->Brush->Style = bsSolid;
  b->Canvas->Rectangle(0, 0, 97, 81);
  if (PictureLoaded) b->Canvas->Draw(0, 0, &picture_);
  Image1->Invalidate();
}

void TForm2::Load() {
  confirmed_ = false;
  const Rgb back = view_.BackgroundColor;
  const LightSetting light = light_;
  const float back_values[3] = {back.r, back.g, back.b};
  for (int c = 0; c < 3; ++c) ScrollBar[c]->Position = bar_step(ScrollBar[c], back_values[c] * 255);
  for (int c = 0; c < 3; ++c)
    ScrollBar[3 + c]->Position = bar_step(ScrollBar[3 + c], light.AmbientSetting[c] * 100 + 0.5f);
  for (int c = 0; c < 3; ++c)
    ScrollBar[6 + c]->Position = bar_step(ScrollBar[6 + c], light.LightDiffuse[c] * 100 + 0.5f);
  for (int c = 0; c < 3; ++c)
    TrackBar[c]->Position = within(light.LightPosition[c] + 5, TrackBar[c]->Min, TrackBar[c]->Max);
  // The handlers re-read every bar; the values the bars cannot hold (a
  // background or a light between two steps) stay as they were until the
  // user moves the bar.
  view_.BackgroundColor = back;
  light_ = light;
  for (int i = 0; i < 8; ++i) Swatch[i]->SetColour(colour_of(swatch_colour(i)));
  preview_ = RGB(ScrollBar[0]->Position, ScrollBar[1]->Position, ScrollBar[2]->Position);
  draw_preview();
}

void TForm2::FormShow(TObject*) {
  for (int i = 0; i < 9; ++i) saved_positions_[i] = ScrollBar[i]->Position;
  for (int a = 0; a < 3; ++a) saved_positions_[9 + a] = TrackBar[a]->Position;
  for (int i = 0; i < 8; ++i) saved_colours_[i] = swatch_colour(i);
  saved_background_ = view_.BackgroundColor;
  // The light as the document has it, also where the bars show the
  // nearest step: viewing the dialog changes nothing.
  saved_light_ = light_;
  // Each opening starts on the first bar, the background's red, wherever
  // Tab had left the focus the time before.
  ScrollBar[0]->SetFocus();
}

void TForm2::SetSwatch(int i, TColor c) {
  if (i < 0 || i > 7) return;
  Swatch[i]->SetColour(c);
  swatch_colour(i) = rgb_of(c);
}

void TForm2::SpeedButton1Click(TObject*) {
  confirmed_ = true;
  ++change_count_;
  ModalResult = mrOk;
  Close();
}

void TForm2::SpeedButton2Click(TObject*) {
  put_back();
  ModalResult = mrCancel;
  Close();
}

void TForm2::put_back() {
  for (int i = 0; i < 9; ++i) ScrollBar[i]->Position = saved_positions_[i];
  for (int a = 0; a < 3; ++a) TrackBar[a]->Position = saved_positions_[9 + a];
  for (int i = 0; i < 8; ++i) {
    Swatch[i]->SetColour(colour_of(saved_colours_[i]));
    swatch_colour(i) = saved_colours_[i];
  }
  view_.BackgroundColor = saved_background_;
  light_ = saved_light_;
  preview_ = RGB(ScrollBar[0]->Position, ScrollBar[1]->Position, ScrollBar[2]->Position);
  draw_preview();
}

bool TForm2::Edit() {
  Load();
  ShowModal();
  return confirmed_;
}

}  // namespace molecule
