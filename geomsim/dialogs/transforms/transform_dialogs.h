#pragma once
// The small dialogs of the transforms: rotate (TForm2), scale (TForm3),
// translate (TPYForm) and the sampling of a derived curve (TForm19). Each
// collects texts the opener hands on unevaluated; amounts are expressions
// that may name the page's variables, checked only for unknown names. Each
// is made once and keeps its fields between uses; `accepted` is cleared on
// every show, so the close box counts as a cancel.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;

// True when every name in the text is a variable of the page, a number or a
// function, and the text is not empty. Without a page only numbers and
// functions are known.
bool known_names_only(World* w, const AnsiString& text);

// "旋转窗体": the angle, in degrees or radians; angle_text is in radians.
class TForm2 : public TForm {
public:
  explicit TForm2(TComponent* owner);
  World* world = nullptr;
  int accepted = 0;
  AnsiString angle_text;

  TEdit* Edit1;
  TRadioButton *RadioButton1, *RadioButton2;  // 弧度, 角度
  TLabel *Label2, *Label3;
  TButton *BitBtn1, *BitBtn2;

  void FormActivate(TObject*) { accepted = 0; }
  void RadioButton1Click(TObject*) { Label2->Visible = false; }
  void RadioButton2Click(TObject*) { Label2->Visible = true; }
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
};

// "缩放窗体": the scale ratio.
class TForm3 : public TForm {
public:
  explicit TForm3(TComponent* owner);
  World* world = nullptr;
  int accepted = 0;
  AnsiString ratio_text;

  TEdit* Edit1;
  TButton *BitBtn1, *BitBtn2;

  void FormActivate(TObject*) { accepted = 0; }
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
};

// "平移窗体": by rectangular offsets, by amount and direction, or by the
// marked vector (offered only while one is marked). A direction in degrees
// is converted to radians as the rotate dialog converts its angle.
class TPYForm : public TForm {
public:
  explicit TPYForm(TComponent* owner);
  World* world = nullptr;
  int accepted = 0;
  AnsiString offset_x_text, offset_y_text;
  // Whether the opener translates by the marked vector.
  bool by_vector() const { return RadioButton3->Visible && RadioButton3->Checked; }

  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  TEdit *Edit1, *Edit2, *Edit3, *Edit4;
  TGroupBox* GroupBox2;
  TRadioButton *RadioButton5, *RadioButton6;  // 角度, 弧度
  TLabel* Label8;
  TButton *BitBtn1, *BitBtn2;

  // Before the show: whether a vector is marked.
  void prepare_open(bool vector_marked);
  void FormShow(TObject*) { accepted = 0; }
  void RadioButton1Click(TObject*) { enable_fields(true, false); }
  void RadioButton2Click(TObject*) { enable_fields(false, true); }
  void RadioButton3Click(TObject*) { enable_fields(false, false); }
  void RadioButton5Click(TObject*) { Label8->Visible = true; }
  void RadioButton6Click(TObject*) { Label8->Visible = false; }
  void Button1Click(TObject*);
  void Button2Click(TObject*);

private:
  void enable_fields(bool rectangular, bool polar);
};

// The sampling of a curve derived by a transform: a read-only description,
// the drawing mode and the number of sample points (1 … 100,000).
class TForm19 : public TForm {
public:
  explicit TForm19(TComponent* owner);
  int accepted = 0;

  TMemo* Memo1;
  TComboBox* ComboBox1;
  TEdit* Edit5;
  TButton *BitBtn1, *BitBtn2;

  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*) { ModalResult = mrCancel; }
};

}  // namespace geomsim
