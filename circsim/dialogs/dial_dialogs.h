#pragma once
// The meters' small windows: the terminal-arrangement picker shown while a
// meter is placed, the microammeter's dialog, and the dial viewer that
// shows one pointer meter's dial enlarged with a live needle.
#include <memory>

#include "circsim/dialogs/part_dialog_frame.h"
#include "circsim/ports/neighbours.h"

namespace circsim {

// The picker "选择表盘类型" (types 4, 5, 41, 51, 52): the left button gives
// arrangement 2, the right one 1; the close box leaves 1.
class TForm39 : public TForm {
public:
  TForm39(TComponent* owner, World& w);
  int meter_type = 0;  // set before ShowModal
  int choice = 1;      // read after it
  TSpeedButton *SpeedButton1, *SpeedButton2;
  void FormShow(TObject* sender);

private:
  World& w_;
};

// Microammeter "微安表" (type 55): p2 the dial (1 microampere, 2 millivolt,
// 3 ohm). Filled once when shown; every field is checked before any is
// written.
class TForm40 : public TPartForm {
public:
  TForm40(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2, *Edit3;  // microampere resistance, millivolt resistance, name
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  TButton* BitBtn2;  // 使用默认值
  int dial_mode = 1;
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  void choose_dial(int mode, bool propose_name);
  void BitBtn2Click(TObject* sender);
  // The dial picture with the chosen dial's scale and a sample needle.
  void redraw();

private:
  common::FieldRow row1_, row2_;
  std::unique_ptr<TBitmap> blank_;
  bool filling_ = false;
};

// The enlarged needle angle of a pointer meter, in degrees counter-clockwise
// from the x direction, clamped to 30..150; false for a type without a dial.
bool viewer_needle_angle(const World& w, int type, int slot, double& degrees);

// The dial viewer "查看指针表盘" (non-modal, on top). It follows its meter
// by identity, so compaction does not lose it, and closes when the meter
// is deleted.
class TForm42 : public TForm, public DialViewerPort {
public:
  explicit TForm42(TComponent* owner);
  TImage* Image1;     // 435 x 274
  TLabel* Label[11];  // Label[1] ... Label[10]
  int viewer_type = 0;
  int viewer_index = -1;
  double needle = 0;  // the angle last drawn
  // Shows the viewer for the selection (types 41, 51, 52).
  void open_for_selection(World& w);
  void close_viewer();
  bool dial_viewer_open() override { return open_; }
  void draw(World& w) override;

private:
  bool find_meter(const World& w);
  int meter_id_ = 0;
  bool open_ = false;
};

// The blank enlarged dial: a 120 degree arc of ticks over the pivot (218, 273).
void draw_blank_dial(TBitmap& b);

void register_dial_dialogs(PartDialogRegistry& registry);

}  // namespace circsim
