#pragma once
// The properties of a curve object "曲线对象属性" (sel_type 3000): the five
// curves' variables and colours, and in a group the button shows and hides,
// the frame's scales, colours, division styles and axis width, with a
// preview whose origin is dragged with the mouse. OK checks every curve
// before it writes anything.
#include "circsim/model/world.h"
#include "common/dialogs/dialog_controls.h"

namespace circsim {

class TForm_fungraph : public TForm {
public:
  TForm_fungraph(TComponent* owner, World& w);
  static constexpr int TALL = 474, SHORT = 302;

  TImage* Image1;                                    // the preview, 240 x 240
  common::ColourSwatch* Curve[CURVE_PAIRS];          // Shape4 ... Shape8
  TComboBox *XBox[CURVE_PAIRS], *YBox[CURVE_PAIRS];  // ComboBox3/4 ... ComboBox11/12
  TButton *BitBtn1, *BitBtn2, *BitBtn3;              // 坐标设置, 确定, 取消
  TGroupBox* GroupBox1;
  TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5;
  TEdit *Edit1, *Edit2, *Edit3;                    // x scale, y scale, axis width
  common::ColourSwatch *Shape1, *Shape2, *Shape3;  // background, axes, numbers
  TComboBox *ComboBox1, *ComboBox2;                // major and minor style
  TBevel* Bevel[8];                                // Bevel1 ... Bevel8
  TWinControl* refused_field = nullptr;

  // The working copy the preview draws.
  FUN_GRAPH work;
  bool drag_active = false;
  int drag_x = 0, drag_y = 0;

  void FormShow(TObject* sender);
  void Draw();
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void Image1MouseMove(TObject* sender, TShiftState shift, int x, int y);

private:
  void scale_change(TEdit* e, double& value);
  FUN_GRAPH& rec() { return w_.fun_graph_tab[static_cast<std::size_t>(slot_)]; }
  World& w_;
  int slot_;
  bool filling_ = false;
};

}  // namespace circsim
