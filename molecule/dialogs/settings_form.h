#pragma once
// "环境设置" (TForm2): the background, the ambient light, the main light's
// direction and colour and the eight element and bond colours. The dialog
// writes the main window's values while it is open and puts them back on
// 取消; the main window applies them to the scene when it closes.
#include <string>

#include "common/dialogs/dialog_controls.h"
#include "molecule/scene/settings.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

namespace molecule {

inline constexpr int MSG_PICTURE_MISSING = 47;  // "相关目录下的文件被不恰当的修改致使无法打开图片"

// The light values of the main window that the dialog edits.
struct LightSetting {
  float AmbientSetting[4] = {0.3f, 0.3f, 0.3f, 1};
  float LightPosition[4] = {1, 1, 1, 0};
  float LightDiffuse[4] = {1, 1, 1, 1};
  float LightSpecular[4] = {1, 1, 1, 1};
  bool operator==(const LightSetting&) const = default;
};

class TForm2 : public TForm {
public:
  // `preview_path`: the preview picture ("myres\chem.bmp"); a missing or
  // unreadable one is reported once and the preview shows the plain colour.
  TForm2(TComponent* owner, ViewSettings& view, LightSetting& light, int& change_count,
         const std::string& preview_path);
  ~TForm2() override;

  TScrollBar* ScrollBar[9];         // ScrollBar1 .. ScrollBar9: background, ambient, light colour (r, g, b each)
  TTrackBar* TrackBar[3];           // TrackBar1 .. TrackBar3: light direction x, y, z, 0 .. 10 for -5 .. 5
  common::ColourSwatch* Swatch[8];  // in the order of swatch_colour()
  TImage* Image1;                   // the background preview
  TSpeedButton *SpeedButton1, *SpeedButton2;  // 确定, 取消
  bool PictureLoaded = false;

  // The main window's values into the controls (before the dialog shows).
  void Load();
  void FormShow(TObject* sender);
  void SpeedButton1Click(TObject* sender);
  void SpeedButton2Click(TObject* sender);
  // A swatch took `c` (the colour dialog's answer): it and its colour member.
  void SetSwatch(int i, TColor c);
  // The colour member of swatch i: carbon, hydrogen, single, double, triple
  // and ring bond, nitrogen, oxygen.
  Rgb& swatch_colour(int i);
  // Runs Load, shows the dialog modally; the values stay as the buttons left
  // them. True when it was left with 确定 (or Enter).
  bool Edit();

private:
  void background_changed(int channel);
  // What scroll bar `bar` gives: `value`, its position's, or `opened_with`
  // while the bar stands where the dialog opened.
  float bar_value(int bar, float value, float opened_with) const;
  // The values of the dialog's show back in the controls and the members.
  void put_back();
  void draw_preview();
  ViewSettings& view_;
  LightSetting& light_;
  int& change_count_;
  TBitmap picture_;
  TColor preview_ = clBlack;
  // What 取消 puts back.
  int saved_positions_[12] = {};
  Rgb saved_colours_[8] = {};
  Rgb saved_background_{0, 0, 0};
  LightSetting saved_light_;
  bool confirmed_ = false;  // 确定 was clicked since Load
};

}  // namespace molecule
