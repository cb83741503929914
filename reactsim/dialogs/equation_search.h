#pragma once
// The two dialogs that fill a vessel dialog's list of reactions: TForm2
// "搜索方程式" appends every database equation whose reactants (and, when
// asked, products) are all among the dialog's reagents; TForm8 "添加方程式"
// lists the whole database and appends the chosen one. Both change only the
// vessel dialog's working copy and refresh its equation page; an equation
// already listed is skipped, and the list stops at its 50 places.
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "reactsim/model/records.h"

namespace reactsim {

struct World;
class TForm4;

// Whether the working list already holds an equation with the candidate's
// reactant and product names (same_fcs against every listed equation).
bool equation_listed(const RONGQI& r, const FANGCHENGSHI& candidate);
// Appends a copy of e to r's list unless it is listed; false when it was
// listed or the list is full (`full` then set).
bool append_equation(RONGQI& r, const FANGCHENGSHI& e, bool* full = nullptr);

class TForm2 : public TForm {
public:
  TForm2(TComponent* owner, World& w, TForm4& vessel);
  TGroupBox* GroupBox1;
  TCheckBox *CheckBox1, *CheckBox2;
  TRadioButton *RadioButton1, *RadioButton2;
  TButton *BitBtn1, *BitBtn2;
  void BitBtn1Click(TObject*);  // search
  void BitBtn2Click(TObject*);  // cancel

private:
  World& w_;
  TForm4& vessel_;
};

class TForm8 : public TForm {
public:
  TForm8(TComponent* owner, World& w, TForm4& vessel);
  TStringGrid* StringGrid1;
  TButton *BitBtn1, *BitBtn2;
  void FormShow(TObject*);
  void BitBtn1Click(TObject*);  // add the current row's equation
  void BitBtn2Click(TObject*);  // close

private:
  World& w_;
  TForm4& vessel_;
};

}  // namespace reactsim
