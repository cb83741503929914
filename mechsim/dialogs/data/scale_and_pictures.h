#pragma once
// Three small settings dialogs: the coordinate scale of a new experiment
// ("坐标比例设置"), the placing of a background picture ("底图设置") and the
// window settings of a packed experiment ("编译设置").
#include "mechsim/ports/compile_settings.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;
struct EditingState;

// How many metres 100 screen pixels show; OK sets metres_per_pixel, a step
// that suits it, and marks the experiment ready.
class TForm3 : public TForm {
public:
  TForm3(TComponent* owner, World& w, EditingState& ed);
  TImage* Image1;  // the ruler of 100 pixels
  TEdit* Edit1;
  TButton* BitBtn1;
  void FormActivate(TObject* sender);
  void BitBtn1Click(TObject* sender);

private:
  World& w_;
  EditingState& ed_;
};

// Created once; the last choice is offered again.
class TForm36 : public TForm {
public:
  explicit TForm36(TComponent* owner);
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;  // top-left, centred, stretched
  TButton* BitBtn1;
  void BitBtn1Click(TObject* sender);
  // back_pic_mode of the choice: 1 top-left, 2 centred, 3 stretched.
  int background_mode() const;
};

// Created once; keeps its eight settings between uses (not in documents).
class Tbianyi_set : public TForm {
public:
  Tbianyi_set(TComponent* owner, World& w);
  TRadioButton *RadioButton1, *RadioButton2;  // full screen, with tool bar
  // Settings, realtime data (hidden), data curve (hidden), run/stop/pause,
  // time, exit.
  TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
  TButton *BitBtn1, *BitBtn2;

  CompileSettings settings;

  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void RadioButton1Click(TObject* sender);
  void RadioButton2Click(TObject* sender);
  // Stores the settings, packs the experiment and closes.
  void BitBtn1Click(TObject* sender);

private:
  World& w_;
  // The hidden buttons' own choices, which full-screen packing does not erase.
  std::int32_t hidden_realtime_ = 1, hidden_curve_ = 1;
};

}  // namespace mechsim
