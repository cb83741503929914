#pragma once
// The about box ("关于Kestavon"), also the two-second splash at start-up, and
// the sensor calibration form ("传感器校准") that is created and never shown.
#include "common/dialogs/about_box.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/timer.h"

namespace mechsim {

// The maker's home pages the link label opens (Chinese, English).
extern const char* const HOME_PAGE;
extern const char* const HOME_PAGE_ENGLISH;

// The title picture of this laboratory on the shared title form.
class TForm28 : public common::TitleBox {
public:
  explicit TForm28(TComponent* owner);
};

class TForm_sen_adjust : public TForm {
public:
  explicit TForm_sen_adjust(TComponent* owner);
  TComboBox *ComboBox1, *ComboBox2;  // channel, sensor type
  TEdit* Edit1;
  TTrackBar* ProgressBar1;     // 0 to 50
  TButton *BitBtn1, *BitBtn2;  // "校准" (does nothing), "关闭"
  void BitBtn1Click(TObject*) {}
};

}  // namespace mechsim
