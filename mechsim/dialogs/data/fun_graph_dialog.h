#pragma once
// The variable curve dialog ("变量曲线设置"): scales, origin (dragged in a live
// preview), colours and the variables of the five curves of one curve object
// (fun_graph_tab slot w.cur_index). cur_tool 300 means the object was just
// placed: Cancel then frees its slot; otherwise Cancel puts the record back
// as it was when the dialog was shown.
#include "mechsim/model/records_notes.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

inline constexpr int CURVE_TOOL = 300;
inline constexpr int FUN_GRAPH_PREVIEW = 240;

class TF_fun_graph : public TForm {
public:
  TF_fun_graph(TComponent* owner, World& w);

  TImage* Image1;           // preview
  TEdit *Edit3, *Edit4;     // x and y value per grid step
  TPanel* Shape[5];         // Shape1 ... Shape5: curve colours
  TComboBox* XList[5];      // ComboBox1, 3, 5, 7, 9
  TComboBox* YList[5];      // ComboBox2, 4, 6, 8, 10
  TPanel *Shape6, *Shape7;  // background, axes
  TCheckBox* CheckBox1;     // "坐标底色透明："
  TButton *BitBtn1, *BitBtn2;

  // The record as it was when the dialog was shown.
  FUN_GRAPH fun_graph_backup{};

  void FormShow(TObject* sender);
  void FormActivate(TObject* sender);
  void Edit3Change(TObject* sender);
  void Edit4Change(TObject* sender);
  void ShapeMouseUp(int curve);  // Shape1MouseUp ... Shape5MouseUp
  void Shape6MouseDown(TObject* sender);
  void Shape7MouseDown(TObject* sender);
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void Image1MouseMove(TObject* sender, TShiftState shift, int x, int y);
  void Image1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);

private:
  FUN_GRAPH* record() const;
  void draw_preview();
  void scale_change(TEdit* edit, double FUN_GRAPH::*field);
  World& w_;
  bool dragging_ = false;
  int last_x_ = 0, last_y_ = 0;
  bool filling_ = false;
};

}  // namespace mechsim
