#pragma once
// TForm4, "容器属性": the reagents of one vessel with their amounts, the
// equations that react in it, its reaction settings and its caption. The
// dialog edits a copy of the vessel record and of the variable table; OK
// writes both back and takes an undo snapshot, Cancel drops them.
#include <array>
#include <utility>
#include <vector>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "reactsim/model/records.h"
#include "reactsim/model/script_tables.h"
#include "reactsim/ports/documents.h"

namespace reactsim {

struct World;
class TForm5;

// The grid text of an equation: "2 H2(气体) + 1 O2(气体) == 2 H2O(液体)",
// names through the dialog port's translation.
AnsiString equation_grid_text(World& w, const FANGCHENGSHI& e);
// The equation as the clipboard takes it: "2H2 + O2 ═  2H2O", coefficients 1
// left out, states dropped, "↓" / "↑" behind a solid / gaseous product of
// reactants none of which is solid / a gas.
AnsiString equation_copy_text(const FANGCHENGSHI& e);

class TForm4 : public TForm {
public:
  // `slot`: the vessel; `adder`: the add-reagent dialog its 添加 shows.
  TForm4(TComponent* owner, World& w, int slot, TForm5* adder);

  common::PageControl* PageControl1;  // 容器中的药品, 容器中的反应, 容器相关设置
  // Reagents.
  TStringGrid* StringGrid1;
  TEdit *Edit1, *Edit2, *Edit3;  // name, mol, g
  TLabel *Label_mol, *Label_g;
  TRadioButton *RadioButton1, *RadioButton2;
  TButton *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn10, *BitBtn8;
  // Equations.
  TStringGrid* StringGrid2;
  TEdit *Edit4, *Edit5, *Edit6, *Edit7;  // heat (hidden), condition, rate, constant
  TComboBox* ComboBox1;
  TButton *BitBtn11, *BitBtn9, *BitBtn12, *BitBtn6, *BitBtn7, *Button1;
  TPopupMenu* PopupMenu1;  // 复制方程式, on the equation grid's right release
  TMenuItem* N1;
  // Settings.
  TCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  TTrackBar* TrackBar1;
  TMemo* Memo1;
  std::array<TSpeedButton*, 13> SpeedButton{};  // SpeedButton1..12
  TButton* BitBtn13;
  TEdit* Edit9;  // holder name (hidden)
  TFontDialog* FontDialog1;
  TButton *BitBtn1, *BitBtn2;  // OK, Cancel

  RONGQI rq_edit_copy;
  VariableTable bl_copy{VARIABLE_CAPACITY};
  // Bound variables renamed (old, new) or unbound (old, empty) by 定义变量,
  // in order: the curves plotting them follow when the dialog is confirmed.
  std::vector<std::pair<AnsiString, AnsiString>> curve_renames;

  void FormShow(TObject*);
  void FormClose(TObject*);
  void StringGrid1SelectCell(int row);
  void RadioButton1Click(TObject*);
  void BitBtn3Click(TObject*);   // add reagents
  void BitBtn4Click(TObject*);   // modify the reagent row
  void BitBtn5Click(TObject*);   // delete the reagent row
  void BitBtn10Click(TObject*);  // delete all reagents
  void StringGrid2SelectCell(int row);
  void StringGrid2RowMoved(int from, int to);
  void BitBtn7Click(TObject*);   // modify the equation
  void BitBtn9Click(TObject*);   // delete the equation
  void BitBtn12Click(TObject*);  // delete all equations
  void Button1Click(TObject*);   // copy the equation
  // A right release over the equation grid pops up 复制方程式 there.
  void StringGrid2MouseUp(TMouseButton button, int x, int y);
  void CheckBox1Click(TObject*);
  void SymbolClick(int button);
  void BitBtn13Click(TObject*);
  void BitBtn1Click(TObject*);  // OK
  void BitBtn2Click(TObject*);  // Cancel

  // The working reagent list rebuilt from the grid rows.
  void rebuild_reagents();
  // The equation page shown again from the working list: one row per
  // equation, row 1 current, the fields of the first equation.
  void refresh_equations();
  void BitBtn6Click(TObject*);   // search the database (TForm2)
  void BitBtn11Click(TObject*);  // add from the database (TForm8)
  void BitBtn8Click(TObject*);   // bind the row's reagent to variables

  // During a run the tick rewrites both grids from the live vessel; the
  // dialog is then a view of it. The equation row current in the grid.
  void show_live(const VesselDialogView& view);
  int equation_row() const { return StringGrid2->Row; }

private:
  void fill_equations(const char* header_default, int header_id);
  void show_equation(int row);
  void empty_equation_fields();
  World& w_;
  int slot_;
  TForm5* adder_;
};

}  // namespace reactsim
