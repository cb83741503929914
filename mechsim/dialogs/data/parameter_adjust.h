#pragma once
// The parameter adjustment dialog ("调整参数"): the property dialog of any
// object reached by kind and name instead of by a click on the canvas.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;
struct EditingState;

inline constexpr int ADJUST_KIND_COUNT = 17;

class TForm32 : public TForm {
public:
  TForm32(TComponent* owner, World& w, EditingState& ed);

  TListBox* ListBox1;          // the kinds
  TListBox* ListBox2;          // the objects of the chosen kind, in table order
  TLabel* Label4;              // the choice
  TButton *BitBtn1, *BitBtn2;  // "调整", "关闭"

  void FormActivate(TObject* sender);
  void ListBox1Click(TObject* sender);
  void ListBox2Click(TObject* sender);
  void ListBox2DblClick(TObject* sender);
  void BitBtn1Click(TObject* sender);

  // The kind code (sel_kind) of kind row `row`.
  static int kind_code(int row);

private:
  World& w_;
  EditingState& ed_;
};

}  // namespace mechsim
