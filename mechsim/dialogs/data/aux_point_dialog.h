#pragma once
// The auxiliary point dialog ("辅助点设置"): name, position, colour, trace,
// vector and dynamic text of one point of gu_ding_dian_tab (slot
// w.cur_index), and the names of the variables that carry its x and y
// coordinates (hidden measurements of the point). OK checks every field and
// every variable name first and writes only when all of them pass; a new
// point exists from that OK on.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

class TF_gdd : public TForm {
public:
  TF_gdd(TComponent* owner, World& w);

  TEdit *Edit1, *Edit2, *Edit3;  // name, x, y
  TEdit *Edit6, *Edit7;          // the x and y variables
  TEdit* Edit5;                  // dynamic text
  TButton* Button1;              // font of the dynamic text
  TPanel* Shape1;                // colour
  TCheckBox* CheckBox2;          // "显示轨迹"
  TCheckBox* CheckBox1;          // "显示矢量"
  TPanel* Panel2;                // the vector settings
  TEdit* Edit4;                  // vector scale
  TImage* Shape4;                // the 50-pixel sample arrow
  // The two pages of the vector's variables: components or length and angle.
  TSpeedButton *TabSheet1Tab, *TabSheet2Tab;
  TPanel *TabSheet1, *TabSheet2;
  TComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
  TButton *BitBtn1, *BitBtn2;

  // The slots of du_liang_tab that carry the x and y variables, -1 for none.
  int x_meas_slot = -1, y_meas_slot = -1;

  void FormActivate(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);
  void Shape1MouseUp(TObject* sender);
  void CheckBox1Click(TObject* sender);
  void Button1Click(TObject* sender);
  // Finds x_meas_slot and y_meas_slot for the point's present name.
  void re_set();
  // 1: components page shown, 2: length and angle.
  int page() const { return TabSheet2->Visible ? 2 : 1; }
  void show_page(int page);

private:
  struct GU_DING_DIAN* point() const;
  void paint_sample(TColor colour);
  void fill_variable_lists();
  // Steps of OK.
  bool check_variable_names();
  void apply_variable(int quantity, TEdit* edit, int slot, const char* suffix, double value);
  World& w_;
};

}  // namespace mechsim
