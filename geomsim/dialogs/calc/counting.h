#pragma once
// The two small calculators: factorials, permutations and combinations
// ("排列组合阶乘计算"), and arithmetic and geometric sequences ("数列").
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class TForm33 : public TForm {
public:
  explicit TForm33(TComponent* owner);

  TLabel *Label4, *Label5;       // the red note
  TEdit *Edit1, *Edit2;          // n, n!
  TEdit *Edit3, *Edit4, *Edit5;  // A: m (upper), n (lower), result
  TEdit *Edit6, *Edit7, *Edit8;  // C: m (upper), n (lower), result
  TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;

  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*) { arrange(false); }
  void BitBtn3Click(TObject*) { arrange(true); }
  void BitBtn4Click(TObject*);

private:
  void arrange(bool combinations);
};

class TForm34 : public TForm {
public:
  explicit TForm34(TComponent* owner);

  TRadioButton *RadioButton1, *RadioButton2;  // 等差数列, 等比数列
  TEdit *Edit1, *Edit2, *Edit3;               // a1, d or q, n
  TLabel *Label2, *Label6, *Label7, *Label8;  // "公差d"/"公比q", term formula, sum formula, exponent
  TMemo* Memo1;
  TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;  // 生成数列, 退出, 求第n项, 求n项和

  // What the menu command does before the modal show: the arithmetic mode
  // and an empty list.
  void prepare_open();
  void RadioButton1Click(TObject*);
  void RadioButton2Click(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn3Click(TObject*);
  void BitBtn4Click(TObject*);
  void BitBtn2Click(TObject*);

private:
  bool geometric() const { return RadioButton2->Checked; }
  // The checks of the three commands; false after the message.
  bool read_input(double& a1, double& step, int& n);
};

}  // namespace geomsim
