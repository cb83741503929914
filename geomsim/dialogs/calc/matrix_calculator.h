#pragma once
// The matrix calculator ("矩阵运算"): two input grids A and B, six
// operations and a result grid. The grids are the only storage; the dialog
// keeps them between openings.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class TForm31 : public TForm {
public:
  explicit TForm31(TComponent* owner);

  // The largest row or column count a size edit takes.
  static constexpr int MAX_SIDE = 30;

  enum Mode { ADD, SUB, MUL, INVERSE, TRANSPOSE, VALUE };
  Mode mode = ADD;

  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
  TLabel* Label5;  // the shape rule of the operation
  TGroupBox *GroupBox2, *GroupBox3, *GroupBox4;
  TEdit *Edit1, *Edit3;  // rows, columns of A
  TEdit *Edit2, *Edit4;  // rows, columns of B
  TStringGrid *StringGrid1, *StringGrid2, *StringGrid3;
  TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn8;

  void set_mode(Mode m);
  void RadioButton1Click(TObject*) { set_mode(ADD); }
  void RadioButton2Click(TObject*) { set_mode(SUB); }
  void RadioButton3Click(TObject*) { set_mode(MUL); }
  void RadioButton4Click(TObject*) { set_mode(INVERSE); }
  void RadioButton5Click(TObject*) { set_mode(TRANSPOSE); }
  void RadioButton6Click(TObject*) { set_mode(VALUE); }
  void Edit1Change(TObject*) { size_changed(Edit1, StringGrid1, true); }
  void Edit3Change(TObject*) { size_changed(Edit3, StringGrid1, false); }
  void Edit2Change(TObject*) { size_changed(Edit2, StringGrid2, true); }
  void Edit4Change(TObject*) { size_changed(Edit4, StringGrid2, false); }
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*) { clear_grid(StringGrid1); }
  void BitBtn3Click(TObject*) { clear_grid(StringGrid2); }
  void BitBtn4Click(TObject*) { clear_grid(StringGrid3); }
  void BitBtn5Click(TObject*);
  void BitBtn6Click(TObject*) { upload(Edit1, Edit3, StringGrid1); }
  void BitBtn7Click(TObject*) { upload(Edit2, Edit4, StringGrid2); }
  void BitBtn8Click(TObject*);

private:
  void size_changed(TEdit* edit, TStringGrid* grid, bool rows);
  static void clear_grid(TStringGrid* grid);
  void upload(TEdit* rows, TEdit* cols, TStringGrid* target);
};

}  // namespace geomsim
