#pragma once
// The property dialogs of the resistor, the sources, the fuse and the
// resistance wire, on the shared frame (part_dialog_frame.h), and the
// registration of every part dialog by type code.
#include "circsim/dialogs/part_dialog_frame.h"

namespace circsim {

// Resistor "电阻元件" (type 1).
class TForm2 : public TPartForm {
public:
  TForm2(TComponent* owner, World& w);
  TComboBox* ComboBox1;  // resistance, with a list of usual values
  TEdit* Edit2;          // name
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
};

// Infinite power supply "无限电源" (type 2).
class TForm3 : public TPartForm {
public:
  TForm3(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2, *Edit3;  // voltage, internal resistance, name
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
};

// The single cells: 1.5 V dry cell (TForm9, type 21), storage battery
// (TForm14, 22) and 9 V battery (TForm16, 25): the internal resistance.
class TCellForm : public TPartForm {
public:
  TCellForm(TComponent* owner, World& w, PartFormLayout layout, const char* voltage_text, int name_message);
  TEdit *Edit1, *Edit2;  // internal resistance, name
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;

private:
  int name_message_;
};
class TForm9 : public TCellForm {
public:
  TForm9(TComponent* owner, World& w);
};
class TForm14 : public TCellForm {
public:
  TForm14(TComponent* owner, World& w);
};
class TForm16 : public TCellForm {
public:
  TForm16(TComponent* owner, World& w);
};

// Battery packs: dry cells (TForm18, type 23, 1.5 V a cell) and storage
// cells (TForm19, type 24, 2.0 V a cell).
class TPackForm : public TPartForm {
public:
  TPackForm(TComponent* owner, World& w, PartFormLayout layout, double cell_volts, const char* count_caption,
            const char* voltage_text);
  TEdit *Edit1, *Edit2, *Edit3;  // cell resistance, cell count, name
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;

private:
  double cell_volts_;
};
class TForm18 : public TPackForm {
public:
  TForm18(TComponent* owner, World& w);
};
class TForm19 : public TPackForm {
public:
  TForm19(TComponent* owner, World& w);
};

// Fuse "保险丝" (type 8): one page, no name.
class TForm17 : public TPartForm {
public:
  TForm17(TComponent* owner, World& w);
  TEdit* Edit1;  // maximum current
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
};

// Resistance wire "电阻丝" (type 13): resistivity, length and cross-section,
// with the computed resistance beside the formula.
class TForm11 : public TPartForm {
public:
  TForm11(TComponent* owner, World& w);
  TEdit *Edit1, *Edit2, *Edit3, *Edit4;  // resistivity, length, cross-section, name
  TButton* Button1;                      // 计算阻值
  TLabel* Label14;                       // the result
  void FormShow(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  // Shows the resistance; false (with the field's message) when a value is bad.
  bool compute(bool switch_page);

private:
  double rho_ = 0, len_ = 0, area_ = 0;
  // "(米", the raised "2" and ")" of the cross-section's unit.
  TLabel *area_unit_ = nullptr, *area_square_ = nullptr, *area_close_ = nullptr;
  void lay_out_area_unit();
};

// Registers every part dialog under its type code.
void register_part_dialogs(PartDialogRegistry& registry);

}  // namespace circsim
