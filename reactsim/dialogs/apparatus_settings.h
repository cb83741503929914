#pragma once
// The small dialogs that set one value of one apparatus: the condenser's
// temperature (TForm13), the Kipp generator's valve (TForm14) and which
// alkali metal a newly placed piece is (TForm15). Each works on the object in
// `slot` of the world it was made with and exists for one modal use.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;

// "设置冷凝管的温度": −30.0 to 20.0 ℃, stored only on a valid OK.
class TForm13 : public TForm {
public:
  TForm13(TComponent* owner, World& w, int slot);
  TEdit* Edit1;
  TButton *BitBtn1, *BitBtn2;
  void FormShow(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  World& w_;
  int slot_;
};

// "阀门调节": the bar (0..50, 2 % a step) writes the live valve at once, so a
// running experiment follows it; Cancel puts back the opening of the show.
class TForm14 : public TForm {
public:
  TForm14(TComponent* owner, World& w, int slot);
  TEdit* Edit1;  // the opening in percent, display only
  TTrackBar* TrackBar1;
  TButton *BitBtn1, *BitBtn2;
  double shown_valve = 0;
  void FormShow(TObject*);
  void TrackBar1Change(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  World& w_;
  int slot_;
  bool showing_ = false;
};

// "碱金属": Li, Na or K of 0 to 5 g into reagent slot 0; the piece's in-use
// flag is 1 afterwards only when the user confirmed a sound mass.
class TForm15 : public TForm {
public:
  TForm15(TComponent* owner, World& w, int slot);
  TComboBox* ComboBox1;
  TEdit* Edit1;
  TButton *Button1, *Button2;
  void FormShow(TObject*);
  void Button1Click(TObject*);
  void Button2Click(TObject*);

private:
  World& w_;
  int slot_;
};

}  // namespace reactsim
