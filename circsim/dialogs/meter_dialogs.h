#pragma once
// The property dialogs of the measuring parts and the bell: galvanometer,
// bell, the dual-range pointer meters and the three digital meters, on the
// shared frame (part_dialog_frame.h). The galvanometer's sensitivity is p2,
// the bell's start current p2.
#include "circsim/dialogs/part_dialog_frame.h"

namespace circsim {

// Galvanometer "灵敏电流计" (type 52): internal resistance and a
// sensitivity factor from 0.01 to 1000.
class TForm13 : public TPartForm {
public:
  TForm13(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2;  // internal resistance, name
  TComboBox* ComboBox1;  // "*0.01" ... "*1000", drawn by draw_sensitivity
  static constexpr TColor SENSITIVITY_BACK = 0x00804000;
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  // Item `index` of the sensitivity list on its canvas.
  void draw_sensitivity(int index, const TRect& r);
};

// Electric bell "电铃" (type 62): resistance and start current.
class TForm15 : public TPartForm {
public:
  TForm15(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2, *Edit3;  // resistance, start current, name
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
};

// The dual-range pointer meters: the internal resistance of one range at a
// time; the record keeps r2 = 4 r1, `range` 3 for the first button, 4 for
// the second.
class TDualRangeForm : public TPartForm {
public:
  struct Kind {
    PartTable table;
    const char *first, *second;  // the radio buttons' captions
    bool first_is_r1;            // the first range's resistance is r1 (else r1 + r2)
    int design_choice;           // 0 none, 1 or 2 the button selected as designed
    double upper;                // resistances from here are refused
    int bound_id, number_id;
    const char* bound_text;
    const char *first_default, *second_default;
  };
  TDualRangeForm(TComponent* owner, World& w, PartFormLayout layout, Kind kind);
  TRadioButton *RadioButton1, *RadioButton2;
  TEdit *Edit1, *Edit2, *Edit3;  // first range, second range, name
  TButton* BitBtn2;              // 使用默认值
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  // Shows the selected range's box with the stored resistance.
  void show_range();
  void BitBtn2Click(TObject* sender);

private:
  FACT_3_15VBIAO& meter();
  common::FieldRow row1_, row2_;
  Kind kind_;
  AnsiString shown_;             // what show_range put into the box shown
  bool defaults_taken_ = false;  // 使用默认值 pressed since
};
// 0-3-15 V voltmeter (type 41).
class TForm24 : public TDualRangeForm {
public:
  TForm24(TComponent* owner, World& w);
};
// 0-0.6-3 A ammeter (type 51).
class TForm25 : public TDualRangeForm {
public:
  TForm25(TComponent* owner, World& w);
};

// The digital meters: one page with the name, the internal resistance
// (ammeter and voltmeter) and the variables the part carries, renamed as
// the name is typed.
class TDigitalMeterForm : public TPartForm {
public:
  TDigitalMeterForm(TComponent* owner, World& w, PartFormLayout layout, int type, bool with_r);
  TEdit *Edit1, *Edit2 = nullptr;  // name, internal resistance
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  // Rebuilds the grid from the name box.
  void Edit1Change(TObject* sender);
  void PageControl1Change(TObject* sender) override { Edit1Change(sender); }

private:
  int type_;
};
class TForm36 : public TDigitalMeterForm {  // digital ammeter (5)
public:
  TForm36(TComponent* owner, World& w);
};
class TForm37 : public TDigitalMeterForm {  // digital voltmeter (4)
public:
  TForm37(TComponent* owner, World& w);
};
class TForm38 : public TDigitalMeterForm {  // digital ohmmeter (53)
public:
  TForm38(TComponent* owner, World& w);
};

void register_meter_dialogs(PartDialogRegistry& registry);

}  // namespace circsim
