#pragma once
// TForm_fcs_edit, "方程式编辑器": lists, filters, searches, adds, changes,
// deletes and sorts the equations of the world's table, copies one as text
// and writes res/allfcs.txt. Changes are made in the table at once; Save and
// OK write the file, and the caller reads the file again afterwards.
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "reactsim/model/records.h"

namespace reactsim {

struct World;

class TForm_fcs_edit : public TForm {
public:
  TForm_fcs_edit(TComponent* owner, World& w);

  TStringGrid* StringGrid1;                // number, equation text, table position
  TStringGrid *StringGrid2, *StringGrid3;  // reactants, products: coefficient, name
  TEdit *Edit1, *Edit2, *Edit3, *Edit5;    // condition, rate, heat (hidden), constant
  TComboBox *ComboBox1, *ComboBox2;        // mode, type
  TButton *BitBtn9, *BitBtn13, *BitBtn14, *BitBtn10, *BitBtn11, *BitBtn12, *BitBtn7;
  TButton *BitBtn4, *BitBtn6, *BitBtn5, *BitBtn8, *BitBtn1, *BitBtn3, *BitBtn2;
  TButton* Button1;        // 复制方程式 beside the list
  TPopupMenu* PopupMenu1;  // the list's right release: N1 复制方程式
  TMenuItem* N1;

  int list_mode = 0;         // 0 all or a search, 1 ionic, 2 reversible
  int follow_selection = 0;  // 1: a row selection fills the detail panes

  void FormShow(TObject*);
  void StringGrid1SelectCell(int row);
  // The caption shows the selected row; a right release opens PopupMenu1 at
  // (x, y) of the list.
  void StringGrid1MouseUp(TMouseButton button, int x, int y);
  void N1Click(TObject*);  // copy
  void BitBtn9Click(TObject*);
  void BitBtn13Click(TObject*);
  void BitBtn14Click(TObject*);
  void BitBtn10Click(TObject*);
  void BitBtn11Click(TObject*);
  void BitBtn12Click(TObject*);
  void BitBtn7Click(TObject*);
  void BitBtn4Click(TObject*);  // add
  void BitBtn6Click(TObject*);  // delete
  void BitBtn5Click(TObject*);  // modify
  void BitBtn8Click(TObject*);  // sort
  void BitBtn1Click(TObject*);  // save
  void BitBtn3Click(TObject*);  // OK
  void BitBtn2Click(TObject*);  // cancel

  // The first other equation (leaving out `skip`) the detail grids repeat, -1.
  int find_chong_fu(int skip) const;
  // 1 when the equation at `i` holds every queried reactant / product, else -1.
  int m_find_fyw(int i) const;
  int m_find_scw(int i) const;
  // Selects list row `row` (clamped) and shows its equation.
  void select_row(int row);
  AnsiString db_path() const;

private:
  void list(int mode);
  void search(int kind);
  bool check_panes(bool adding);
  void fill_from_panes(FANGCHENGSHI& e) const;
  int rows_in_use(const TStringGrid* g) const;
  int selected_position() const;
  World& w_;
};

}  // namespace reactsim
