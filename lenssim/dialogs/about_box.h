#pragma once
// The about box ("关于Kestavon——光学"), also the start-up splash: a
// 480 x 360 picture (res/about.bmp when present, else a plain panel with
// the program's name) that closes on a click, or on its 3000 ms timer in
// splash mode.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/timer.h"

namespace lenssim {

class TForm_about : public TForm {
public:
  explicit TForm_about(TComponent* owner);

  bool splash = false;
  TImage* Image1;
  TLabel* Label1;
  TTimer* Timer1;

  void FormShow(TObject* sender);
  void Image1MouseUp(TObject* sender);
  void Timer1Timer(TObject* sender);
};

}  // namespace lenssim
