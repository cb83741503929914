#pragma once
// The experiment settings ("实验设置") and, opened from it, the vector display
// settings ("矢量显示设置"). Both edit the world's settings; the experiment
// settings take effect only when OK finds every field valid.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

class TForm6 : public TForm {
public:
  TForm6(TComponent* owner, World& w);

  // ---- controls -----------------------------------------------------------
  TCheckBox *CheckBox2, *CheckBox5, *CheckBox4, *CheckBox6, *CheckBox3;  // physics switches
  TCheckBox* CheckBox1;                                                  // "显示坐标系"
  TPanel* Shape7;                                                        // colour of the coordinate system
  TCheckBox *CheckBox8, *CheckBox9, *CheckBox7;                          // grid, fine grid, bold lines
  TEdit *Edit6, *Edit7, *Edit8, *Edit9;                                  // g, G, k, c
  TButton* BitBtn4;                                                      // "还原为默认值"
  TRadioButton *RadioButton1, *RadioButton2;                             // significant digits / decimals
  TEdit *Edit10, *Edit4;
  TEdit *Edit1, *Edit2, *Edit3;                              // step, steps per frame, pause period
  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;  // "如何设置"
  TButton* BitBtn3;                                          // "矢量显示设置"
  TButton *BitBtn1, *BitBtn2;                                // OK, Cancel

  // ---- handlers -----------------------------------------------------------
  void FormActivate(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn4Click(TObject* sender);
  void Shape7MouseUp(TObject* sender);
  void BitBtn3Click(TObject* sender);
  void SpeedButton1Click(TObject* sender);
  void SpeedButton2Click(TObject* sender);
  void SpeedButton3Click(TObject* sender);
  void RadioButton1Click(TObject* sender);
  void RadioButton2Click(TObject* sender);

private:
  World& w_;
  // The constants as the edits showed them (4 significant digits): an edit
  // still holding its text stands for the stored value, all its digits.
  AnsiString shown_constants_[4];
};

class TForm6_sl_set : public TForm {
public:
  TForm6_sl_set(TComponent* owner, World& w);

  TEdit *Edit1, *Edit2, *Edit3;  // velocity, acceleration and force scales
  TImage *Shape1, *Shape4;       // sample arrows of velocity and acceleration
  TPanel *Shape10, *Shape11;     // velocity and acceleration colours
  // Force colours: spring, rope and rod, support, friction, gravity, applied,
  // resultant, electric, Lorentz.
  TPanel *Shape12, *Shape13, *Shape14, *Shape15, *Shape16, *Shape17, *Shape18, *Shape19, *Shape20;
  TButton *BitBtn1, *BitBtn2;

  void FormActivate(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);
  void Shape10MouseDown(TObject* sender);
  void Shape11MouseDown(TObject* sender);
  // Shape12MouseDown ... Shape20MouseDown: one handler for the nine swatches.
  void ForceShapeMouseDown(TPanel* swatch);

private:
  void paint_samples();
  TPanel* force_swatch(int i) const;
  World& w_;
};

}  // namespace mechsim
