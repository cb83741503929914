#pragma once
// TForm11, "实验室设置": black-and-white (background mode 0) or shaded (1)
// apparatus pictures for the whole laboratory.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;

class TForm11 : public TForm {
public:
  TForm11(TComponent* owner, World& w);
  TGroupBox* GroupBox1;
  TRadioButton *RadioButton1, *RadioButton2;
  TImage *Image1, *Image2;  // previews of the two styles
  TButton *BitBtn1, *BitBtn2;
  void FormShow(TObject*);
  void Image1Click(TObject*);
  void Image2Click(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  World& w_;
};

// The folder the apparatus pictures of `mode` come from.
AnsiString picture_folder_of(const AnsiString& program_folder, int mode);

// The lab-settings command: the dialog (shaded pictures only on a white
// bench), then whatever it ended with the picture folder of the mode and the
// bench written to its text, cleared, read back and prepared, so every
// object is made again with the pictures of that folder. False when the
// bench could not be read back (the document port showed why).
bool run_lab_settings(World& w, TComponent* owner, int bench_colour);

}  // namespace reactsim
