#pragma once
// The small dialogs of the main window: the precision dialog (TForm9), the
// halogen palette (TForm6) and the about box, also shown as the splash at
// start (TAbout).
#include <functional>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/timer.h"

namespace molecule {

// "精度设置": tessellation of spheres and cylinders, 10 (low) to 40 (high).
class TForm9 : public TForm {
public:
  explicit TForm9(TComponent* owner);
  TMemo* Memo1;
  TTrackBar* ScrollBar1;
  TSpeedButton *SpeedButton1, *SpeedButton2;  // 确定, 取消
  // Shows the dialog on `precision`; true and the new value on 确定.
  bool Choose(float& precision);
};

// The halogen palette: four buttons, each attaching F, Cl, Br or I.
class TForm6 : public TForm {
public:
  TForm6(TComponent* owner, std::function<void(int)> attach);
  TSpeedButton* Buttons[4];  // F, Cl, Br, I (ConnectMode 10 .. 13)

private:
  std::function<void(int)> attach_;
};

// "关于Melkaron--三维分子模型": the picture; as a splash it closes itself
// after three seconds, on a click or on a key.
class TAbout : public TForm {
public:
  explicit TAbout(TComponent* owner);
  TImage* Image1;
  TLabel* Label3;
  TTimer* Timer1;
  bool SplashMode = false;
  void Present(bool splash);
};

}  // namespace molecule
