#pragma once
// The experiment data curve window ("实验数据曲线"): one kinematic quantity of
// the chosen moving objects against another inside a time range, plotted
// point by point into the window's picture by the frame loop while the
// window is open. The settings are the world's graph_set; the picture is the
// only record of the points and can be saved as a BMP file.
#include "mechsim/ports/data_windows.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;
struct GRAPH_SET;

inline constexpr int CURVE_QUANTITY_COUNT = 10;
// "时间 T" ... "加速度 |a|", and the axis labels "T" ... "|a|".
extern const char* const CURVE_QUANTITY_ITEMS[CURVE_QUANTITY_COUNT];
extern const char* const CURVE_AXIS_LABELS[CURVE_QUANTITY_COUNT];
inline constexpr int CURVE_PICTURE = 252;

// The empty graph: background, origin mark, grids, title, axes, labels and,
// when both scales are non-zero, the zero lines and tick values.
void draw_graph_frame(TCanvas& c, const GRAPH_SET& g, const TFont& font);

// While it exists the window is the world's data curve port.
class TForm29 : public TForm, public DataCurveWindow {
public:
  TForm29(TComponent* owner, World& w);
  ~TForm29() override;

  TPanel* Panel1;                                     // settings
  TEdit* Edit1;                                       // title
  TEdit *Edit2, *Edit3;                               // start and end time
  TComboBox *ComboBox2, *ComboBox1;                   // vertical and horizontal quantity
  TEdit *Edit6, *Edit7, *Edit4, *Edit5;               // v origin, v scale, h origin, h scale
  TLabel *VUnit1, *VUnit2, *HUnit1, *HUnit2;          // unit labels after origin and scale
  TLabel *VSquare1, *VSquare2, *HSquare1, *HSquare2;  // the raised 2 of m/s2
  TPanel* Panel2;                                     // graph
  TImage* Image1;
  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;  // run, stop, pause
  TButton *BitBtn1, *BitBtn4, *BitBtn5, *Button1;            // objects, save picture, close, settings
  TSaveDialog* SaveDialog1;

  void Draw_gra_kuang();
  void FormActivate(TObject* sender);
  void Edit1Change(TObject* sender);
  // Edit4Change ... Edit7Change: one handler for the four number fields.
  void NumberChange(TEdit* edit);
  void ComboBox1Change(TObject* sender);
  void ComboBox2Change(TObject* sender);
  void SpeedButton1Click(TObject* sender);
  void SpeedButton2Click(TObject* sender);
  void SpeedButton3Click(TObject* sender);
  void BitBtn1Click(TObject* sender);
  void BitBtn4Click(TObject* sender);
  void BitBtn5Click(TObject* sender);
  void Button1Click(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);

  // 1 once the open window has shown graph_set.
  int graph_settings_loaded = 0;

  // DataCurveWindow
  int x_quantity() const override;
  int y_quantity() const override;
  void plot_dot(int px, int py, TColor colour) override;

private:
  double* field_value(TEdit* edit) const;
  void set_units();
  void set_editing(bool editing);
  World& w_;
  DataCurveWindow* previous_port_;
  bool filling_ = false;
};

}  // namespace mechsim
