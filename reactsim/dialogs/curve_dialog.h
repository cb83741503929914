#pragma once
// TF_fun_graph, "曲线对象属性": the scales, origin, colours and variables of
// one curve object. The scales (as typed), the background and axis colours
// and the origin (dragged in the preview) change the record at once so the
// preview follows; series colours, variables and transparency wait for OK.
// Cancel puts back the record as it was shown. Either way the curve's
// picture is left as a fresh grid.
#include <array>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "reactsim/model/records.h"

namespace reactsim {

struct World;

class TF_fun_graph : public TForm {
public:
  TF_fun_graph(TComponent* owner, World& w, int slot);

  TImage* Image1;                                 // the preview, 240 x 240
  TEdit *Edit3, *Edit4;                           // x and y scale
  std::array<common::ColourSwatch*, 5> Series{};  // Shape1 .. Shape5
  std::array<TComboBox*, 5> XBox{}, YBox{};       // ComboBox1, 3, .. 9 and 2, 4, .. 10
  common::ColourSwatch *Shape6, *Shape7;          // background, axes
  TCheckBox* CheckBox1;                           // transparent background
  TButton *BitBtn1, *BitBtn2;                     // OK, Cancel

  FUN_GRAPH backup;

  void FormShow(TObject*);
  void FormActivate(TObject*);
  void SeriesColourClick(int series);
  void Shape6MouseDown(TObject*);
  void Shape7MouseDown(TObject*);
  void Edit3Change(TObject*);
  void Edit4Change(TObject*);
  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp();
  void BitBtn1Click(TObject*);  // OK
  void BitBtn2Click(TObject*);  // Cancel
  // Draws the record's grid into the curve's picture and shows it.
  void draw_preview();

private:
  FUN_GRAPH& rec();
  World& w_;
  int slot_;
  bool dragging_ = false;
  int last_x_ = 0, last_y_ = 0;
  bool loading_ = false;
};

}  // namespace reactsim
