#pragma once
// The real-time data panel ("实时数据") and its settings dialog
// ("实时数据输出设置"). The settings dialog names the moving object to watch
// (w.followed_obj); Run opens the panel modally while one is watched, and the
// frame loop hands it a sample at every frame end, due snapshot and due
// automatic pause. The panel carries its own restart, stop and pause.
#include <vector>

#include "mechsim/ports/data_windows.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

// The picture and texts of one direction block (velocity or acceleration):
// segments in the 54 x 54 picture, the magnitude and the angle text.
struct DirectionBlock {
  struct Segment {
    int x0, y0, x1, y1;
    TColor colour;
  };
  std::vector<Segment> segments;  // shaft first, then the two head lines
  double magnitude = 0;
  bool angle_numeric = false;  // the angle field shows `angle_deg` formatted
  double angle_deg = 0;
  AnsiString angle_text;  // used when not numeric: "90", "-90" or empty
};
DirectionBlock direction_block(double u, double w);

// Digits of the panel: |data_digits| significant digits (3 for a setting of 0).
int panel_digits(int data_digits);

class TForm26 : public TForm {
public:
  TForm26(TComponent* owner, World& w);
  TComboBox* ComboBox1;
  TButton *BitBtn1, *BitBtn2;
  void FormActivate(TObject* sender);
  void BitBtn1Click(TObject* sender);

private:
  World& w_;
};

class TForm25 : public TForm {
public:
  TForm25(TComponent* owner, World& w);

  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;  // restart, stop, pause
  TComboBox* ComboBox1;
  TEdit *Edit7, *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;  // t, X, Y, vx, vy, ax, ay
  TEdit *Edit8, *Edit9, *Edit10, *Edit11;                        // |v|, angle of v, |a|, angle of a
  TImage *Image1, *Image2;                                       // directions of v and a

  void FormActivate(TObject* sender);
  void ComboBox1Change(TObject* sender);
  void SpeedButton1Click(TObject* sender);
  void SpeedButton2Click(TObject* sender);
  void SpeedButton3Click(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  // One sample of the watched object.
  void show_sample(double t, double x, double y, double vx, double vy, double ax, double ay);

private:
  void show_direction(TImage* image, TEdit* magnitude, TEdit* angle, double u, double w, int digits);
  World& w_;
  bool stopped_ = false;
};

// The port the frame loop and Run call: opens a TForm25 owned by `owner` for
// each Run and passes it the samples while it is up.
class RealtimePanelWindow : public RealtimePanel {
public:
  RealtimePanelWindow(World& w, TComponent* owner) : w_(w), owner_(owner) {}
  void show_sample(double t, double x, double y, double vx, double vy, double ax, double ay) override;
  void show_modal() override;
  TForm25* open_panel() const { return panel_; }

private:
  World& w_;
  TComponent* owner_;
  TForm25* panel_ = nullptr;
};

}  // namespace mechsim
