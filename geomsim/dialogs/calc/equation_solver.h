#pragma once
// The solver of n linear equations in x1 .. xn ("线性方程组"): coefficient
// and right-hand-side grids, the system written out as text, the solution.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class TForm32 : public TForm {
public:
  explicit TForm32(TComponent* owner);

  // The largest number of variables the size edit takes.
  static constexpr int MAX_VARIABLES = 30;

  TEdit* Edit1;                                    // n
  TLabel *Label2, *Label3;                         // "=", the red note
  TStringGrid* StringGrid1;                        // coefficients, header row x1 .. xn
  TStringGrid* StringGrid2;                        // right-hand sides, header "右边值"
  TStringGrid* StringGrid3;                        // 变量 / 值
  TMemo* Memo1;                                    // the system, one equation a line
  TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;  // 求解, 生成方程组, 清空, 关闭

  void Edit1Change(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn3Click(TObject*);
  void BitBtn4Click(TObject*);

private:
  // The shared checks of writing and solving; false after the message.
  bool validate();
  int n() const { return StringGrid1->ColCount; }
};

}  // namespace geomsim
