#pragma once
// How the field of the point charges is drawn: "电力线绘制设置" (field lines)
// and "等势面绘制设置" (equipotential lines). They edit no object, only the
// world's two settings groups; the main window runs one and then draws.
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

class TBitmap;

namespace mechsim {

struct World;

class FieldDrawingDialog : public TForm {
public:
  common::ColourSwatch* Shape1;
  TComboBox* ComboBox2;  // "更新方式："
  TCheckBox* CheckBox1;  // "设置为底图："
  TButton *BitBtn2, *BitBtn3;
  TColorDialog* ColorDialog1;

  void Shape1MouseUp();

protected:
  // `background` is the experiment's background picture (the canvas size).
  FieldDrawingDialog(World& w, TBitmap* background, const char* form_name, const char* caption);
  void finish();
  // With "设置为底图" ticked and no background picture yet, the picture is
  // started in the canvas colour.
  void start_background();
  virtual void FormShow() = 0;
  virtual void BitBtn2Click() = 0;
  World& w;
  TBitmap* background_;
};

class TForm42 : public FieldDrawingDialog {
public:
  TForm42(World& w, TBitmap* background);
  TTrackBar* TrackBar1;  // lines per charge
  TComboBox* ComboBox1;  // width
  void FormShow() override;
  void BitBtn2Click() override;
};

class TForm40 : public FieldDrawingDialog {
public:
  TForm40(World& w, TBitmap* background);
  TTrackBar* TrackBar1;  // band width
  TTrackBar* TrackBar2;  // opacity
  void FormShow() override;
  void BitBtn2Click() override;
};

}  // namespace mechsim
