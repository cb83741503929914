#pragma once
// TForm4_sub_bl, "为实验数据定义变量": binds the amount (mol) and the mass (g)
// of the vessel dialog's current reagent row to two script variables. It
// changes the vessel dialog's copies (binding names, variable table), which
// reach the vessel with that dialog's OK, and so do the curve series that
// showed a renamed or unbound variable (the vessel dialog's curve_renames).
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace reactsim {

struct World;
class TForm4;

class TForm4_sub_bl : public TForm {
public:
  TForm4_sub_bl(TComponent* owner, World& w, TForm4& vessel);
  TLabel *Label1, *Label5, *Label2, *Label3;
  TEdit *Edit1, *Edit2;  // mol, mass variable names
  TButton *BitBtn1, *BitBtn2;
  void FormShow(TObject*);
  void BitBtn1Click(TObject*);  // OK
  void BitBtn2Click(TObject*);  // Cancel

private:
  // One field: false when it was refused (message shown, focus on it).
  bool apply(TEdit* field, AnsiString& binding, const AnsiString& old_name, int explain_id, const char* explain);
  World& w_;
  TForm4& vessel_;
  int slot_ = -1;
  AnsiString name_;  // the reagent as the grid shows it
  AnsiString old_mol_, old_mass_;
};

}  // namespace reactsim
