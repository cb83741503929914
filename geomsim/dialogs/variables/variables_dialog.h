#pragma once
// "变量": the variables of the current page in one grid — built-in (kind 1,
// listed only), calculated (kind 2 and 0: name, expression, unit,
// explanation) and measurements (name, unit and explanation only). Every
// button works on the page at once; `changed` tells the opener to take one
// undo snapshot afterwards. A name must be new among all the page's
// objects, not only its variables; a renamed variable's new name is
// written into the expressions of the objects built on it.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;
class Var;

// The text without any blank.
AnsiString strip_spaces(const AnsiString& text);
// False, after its message (474 or 475), for a name with a bracket, an
// operator or a comma, or one that reads as a number.
bool check_variable_name(const AnsiString& name);
// Every whole-name use of old_name in the expression (not a function call,
// not inside double quotes) becomes new_name; GBK pairs are one character.
AnsiString rename_in_expression(const AnsiString& expression, const AnsiString& old_name, const AnsiString& new_name);
// Writes the variable's new name into the expressions of the objects built
// on it (their parent lists hold it).
void rename_uses(World& w, const Var& v, const AnsiString& old_name, const AnsiString& new_name);

class TForm6 : public TForm {
public:
  explicit TForm6(TComponent* owner);

  TStringGrid* StringGrid1;
  TComboBox* ComboBox1;  // the function help list
  TMemo* Memo1;
  TEdit *Edit3, *Edit4, *Edit1, *Edit5;                      // name, expression, unit, explanation
  TButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;  // 添加 修改 删除 清空 取消
  int selected_row = 0;
  bool changed = false;

  // The page the dialog works on during the next showing.
  void attach(World& w) { world_ = &w; }

  void FormShow(TObject*);
  void StringGrid1SelectCell(int row);
  void ComboBox1Change(TObject*);
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn3Click(TObject*);
  void BitBtn4Click(TObject*);

private:
  World* world_ = nullptr;
  Var* selected_variable() const;
  bool name_acceptable(const AnsiString& n, const Var* except);
  bool name_taken(const AnsiString& name, const Var* except) const;
};

}  // namespace geomsim
