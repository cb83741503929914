#pragma once
// "描点": points placed by typed coordinates, one from the two fields or many
// from a list (two lines a point), rectangular (x, y) or polar (r, p with
// p in degrees or radians). Each is a point of kind 0 whose two coordinate
// texts are its position; the variables the texts name become its parents,
// so the point follows them. Made once, the dialog keeps its mode, its unit
// and the single/many choice between uses; each show refills the list with
// the mode's hint lines.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;

class TMdForm : public TForm {
public:
  explicit TMdForm(TComponent* owner);

  TRadioButton *RadioButton3, *RadioButton4;  // rectangular, polar
  TGroupBox* GroupBox2;
  TRadioButton *RadioButton5, *RadioButton6;  // degrees, radians
  TLabel* Label4;                             // "度"
  TRadioButton *RadioButton1, *RadioButton2;  // one point, many
  TLabel *Label1, *Label2;
  TEdit *Edit1, *Edit2;
  TMemo* Memo1;
  TButton *Button1, *Button2;
  int accepted = 0;

  void prepare_open(World& w);

  // The two coordinate texts of a point from the typed pair.
  static void coordinate_texts(bool polar, bool degrees, const AnsiString& a, const AnsiString& b, AnsiString& x,
                               AnsiString& y);

  void FormShow(TObject*);
  void RadioButton3Click(TObject*);
  void RadioButton4Click(TObject*);
  void RadioButton5Click(TObject*) { Label4->Visible = true; }
  void RadioButton6Click(TObject*) { Label4->Visible = false; }
  void Memo1Click(TObject*);
  void Button1Click(TObject*);
  void Button2Click(TObject*);

private:
  void apply_mode();
  void make_point(const AnsiString& a, const AnsiString& b);
  World* world_ = nullptr;
};

}  // namespace geomsim
