#pragma once
// The four measurement dialogs that finish a measurement begun with a
// measuring tool on the canvas: a quantity of a moving object, the distance
// between two objects, the angle at the second of three objects, and a
// coordinate of an auxiliary point. The opener picks the free slot of
// du_liang_tab (w.cur_index) and the measured objects; OK turns the slot into
// a measurement and, when a variable name is given, appends its variable.
// The dialogs set no modal result: a confirmed measurement is a slot whose
// kind is no longer 0.
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

// Quantity codes are 100 + the item index of the quantity lists.
inline constexpr int QUANTITY_BASE = 100;
inline constexpr int MOVING_QUANTITY_COUNT = 16;
// "位移x分量" ... "外力 f_deg", in the order of the codes 100 ... 115.
extern const char* const MOVING_QUANTITY_ITEMS[MOVING_QUANTITY_COUNT];
// The first 18 labels stack down the left edge of the canvas.
inline constexpr int STACKED_LABELS = 18;

// What the four dialogs share: the label text, the variable name, the colour
// and the lines box, and OK / Cancel.
class TMeasureDialog : public TForm {
public:
  TMeasureDialog(TComponent* owner, World& w, const char* caption);

  TEdit* Edit1;    // "标记说明："
  TEdit* Edit2;    // "定义变量名："
  TPanel* Shape1;  // "颜色："
  TCheckBox* CheckBox1;
  TButton *BitBtn1, *BitBtn2;

  virtual void FormActivate(TObject* sender) = 0;
  virtual void BitBtn1Click(TObject* sender) = 0;
  void BitBtn2Click(TObject* sender);
  void Shape1MouseUp(TObject* sender);

protected:
  // The slot being filled, or null when cur_index names none.
  struct DU_LIANG* slot() const;
  // Refusals shared by all four: too many variables, a name in use (unless
  // the dialog shares the variable it shows). True when OK may write.
  bool check_variable(int full_id, int used_id, bool shared);
  // The fields every dialog writes, the label place, the variable.
  void write_common(struct DU_LIANG& d, bool shared, int var_class, int after_class, int after_that);
  void close_form();
  World& w_;
};

// A quantity of one object (moving object or auxiliary point), chosen in two
// lists; an existing variable of that quantity is shown greyed.
class TQuantityDialog : public TMeasureDialog {
public:
  TQuantityDialog(TComponent* owner, World& w, const char* caption, int obj_kind, int measure_obj_index);

  // The measured object's slot; the object list changes it.
  int measure_obj_index;
  TComboBox* ComboBox1;  // the objects
  TComboBox* ComboBox2;  // the quantities

  void FormActivate(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;
  void ComboBox1Change(TObject* sender);
  void ComboBox2Change(TObject* sender);

protected:
  virtual void fill_objects() = 0;
  virtual AnsiString object_name(int i) const = 0;
  void default_label();
  void variable_lookup();
  const int obj_kind_;
  bool with_ids_;  // the auxiliary-point dialog shows its messages without ids
};

class TF_duliangqj : public TQuantityDialog {
public:
  TF_duliangqj(TComponent* owner, World& w, int measure_obj_index);

protected:
  void fill_objects() override;
  AnsiString object_name(int i) const override;
};

class TF_duliangfzd : public TQuantityDialog {
public:
  TF_duliangfzd(TComponent* owner, World& w, int measure_obj_index);

protected:
  void fill_objects() override;
  AnsiString object_name(int i) const override;
};

// Distance (2 objects) or angle (3 objects) between objects the opener has
// written into the slot.
class TGeometryDialog : public TMeasureDialog {
public:
  TGeometryDialog(TComponent* owner, World& w, const char* caption, int objects);
  TLabel *Label1, *Label2, *Label3;  // Label3 only for the angle
  void FormActivate(TObject* sender) override;
  void BitBtn1Click(TObject* sender) override;

private:
  const int objects_;
};

class TF_duliangjl : public TGeometryDialog {
public:
  TF_duliangjl(TComponent* owner, World& w) : TGeometryDialog(owner, w, "度量距离设置", 2) {}
};

class TF_duliangjd : public TGeometryDialog {
public:
  TF_duliangjd(TComponent* owner, World& w) : TGeometryDialog(owner, w, "度量角度设置", 3) {}
};

}  // namespace mechsim
