#pragma once
// "图片": the file of a picture object and whether it is drawn transparently.
// For a new picture (the request without a caption) a file is required; an
// edit without a new file keeps the picture and changes only the drawing
// style. A chosen file must load as a picture (470 without one, 471 for one
// that does not load); the dialog then stays open.
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace geomsim {

struct PictureRequest;

class TForm26 : public TForm {
public:
  explicit TForm26(TComponent* owner);

  TEdit* Edit5;      // the chosen file, read-only
  TButton* BitBtn3;  // "打开"
  TScrollBox* ScrollBox1;
  TImage* Image1;                             // in ScrollBox1, the picture's size
  TRadioButton *RadioButton1, *RadioButton2;  // transparent, opaque
  TButton *BitBtn1, *BitBtn2;
  TOpenPictureDialog* OpenPictureDialog1;
  int accepted = 0;
  bool new_picture = true;

  void prepare_open(const PictureRequest& q);
  // The preview sized to its picture.
  void fit_preview();
  void read_back(PictureRequest& q) const;

  void BitBtn3Click(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
};

}  // namespace geomsim
