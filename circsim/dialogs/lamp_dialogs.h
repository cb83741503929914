#pragma once
// The lamp's property dialog with its brightness picker, the common-bulb
// picker shown after a lamp is placed, and the signal lamp's dialog. The
// lamp's fields: p1 maximum current, p2 rated power, p3 the brightness
// picture at rated power (3..10), p4 rated resistance; the signal lamp's:
// r, p2 start current, p3 colour code 1..7.
#include "circsim/dialogs/part_dialog_frame.h"

namespace circsim {

// Lamp "电灯参数设置" (type 6).
class TForm10 : public TPartForm {
public:
  TForm10(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2, *Edit3, *Edit4;  // rated voltage, rated power, maximum current, name
  TSpeedButton* SpeedButton1;            // the brightness at rated power
  // The level under edit: from the record at opening, then as picked.
  int lamp_bright_level = 8;

  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  // Shows the brightness picker; a picked picture becomes the level.
  void SpeedButton1Click(TObject* sender);
  // What the picker does when picture `level` (3..10) is clicked.
  void pick_level(int level);

private:
  void show_level_glyph();
  // The rated voltage the record holds and the text the box was filled with:
  // the box shows it rounded, so an OK that leaves the text as filled keeps
  // the record's own voltage instead of the rounded one.
  double rated_volts_ = 0;
  AnsiString shown_volts_;
};

// The brightness picker "额定功率的视觉亮度": the eight lit bulbs; a click
// on one chooses it and closes.
class TBrightnessForm : public TForm {
public:
  TBrightnessForm(TComponent* owner, World& w);
  TImage* Image[11] = {};  // Image[k - 1] is picture k; 3..10 can be picked
  int picked = 0;          // the picture chosen, 0 for none
};

// The common-bulb picker "选择常用的灯泡": six presets for the lamp in slot
// `sel_index`; its close box leaves the placement defaults.
class TForm32 : public TForm {
public:
  TForm32(TComponent* owner, World& w);
  TSpeedButton* Preset[6];  // SpeedButton2 ... SpeedButton7
  // Writes preset k (0..5) into the lamp and closes.
  void choose(int k);

private:
  World& w_;
  int slot_;
};

// Signal lamp "信号灯" (type 61).
class TForm21 : public TPartForm {
public:
  TForm21(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2, *Edit3;  // resistance, start current, name
  TRadioButton* Colour[7];       // RadioButton1 ... RadioButton7
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  // The header shows colour `code` (1..7) lit.
  void show_colour(int code);
  // The colour of the header's ball (white while unlit), for looking at.
  int shown_colour = 0;
};

// A glowing ball on a wire, 81 x 38, in `colour`.
void draw_signal_ball(TBitmap& b, TColor colour);
// A small glowing bulb, 27 x 46.
void draw_small_bulb(TBitmap& b);

void register_lamp_dialogs(PartDialogRegistry& registry);

}  // namespace circsim
