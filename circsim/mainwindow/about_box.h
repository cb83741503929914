#pragma once
// The about box "关于Kestavon——电学" (480 x 360, white, centred). In splash
// mode it closes itself after 2000 ms; in about mode a click on it closes it.
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/timer.h"

namespace circsim {

class TForm5 : public TForm {
public:
  TForm5(TComponent* owner, bool splash);

  TImage* Image1;
  TLabel *Label1, *Label2, *Label3;
  TTimer* Timer1;
  bool splash;

  void FormShow(TObject* sender);
  void Image1MouseUp(TObject* sender);
  void Timer1Timer(TObject* sender);

private:
  void close_box();
};

}  // namespace circsim
