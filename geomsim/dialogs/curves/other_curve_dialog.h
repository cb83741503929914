#pragma once
// "其他曲线": a circle, an ellipse or a hyperbola by its parameters, a
// parametric curve x(Φ), y(Φ) or a polar curve r(Φ), with the range of Φ,
// the sample count and the drawing mode. The dialog only validates; the
// openers build or change the curve. Made once, it keeps its fields.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;

class Tothercurve : public TForm {
public:
  explicit Tothercurve(TComponent* owner);

  // The page whose variables the fields may name (and whose parent_list
  // receives them); 1 "." or 2 "," for the range's default end.
  World* world = nullptr;
  int decimal_kind = 1;

  int accepted = 0;
  int curve_kind = 1;  // 1 circle … 5 polar
  double phi_from = 0, phi_to = 0;

  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;
  TEdit *Edit6, *Edit7, *Edit8;  // circle a, b, r
  TEdit *Edit9, *Edit10;         // ellipse a, b
  TEdit *Edit12, *Edit13;        // hyperbola a, b
  TEdit *Edit11, *Edit14;        // parametric x, y
  TEdit* Edit4;                  // polar r
  TEdit *Edit2, *Edit3;          // the range of Φ
  TEdit* Edit5;                  // sample count
  TComboBox* ComboBox1;
  TButton *BitBtn1, *BitBtn2;

  void FormShow(TObject*);
  // The user picked a kind: the range resets, the kind's fields open.
  void kind_clicked(int kind);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  void enable_kind(int kind);
  // Set while the show selects the opener's kind, whose range stays.
  bool presetting_ = false;
};

}  // namespace geomsim
