#pragma once
// The property dialogs of the electromagnetic apparatus. Each edits the
// part record in slot `sel_index` of the part table.
#include "circsim/model/world.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace circsim {

// Coil and magnet "线圈与磁铁".
class TForm26 : public TForm {
public:
  TForm26(TComponent* owner, World& w, int slot);

  TImage *Image1, *Image2, *Image3, *Image4;
  TEdit* Edit1;  // coil resistance
  TGroupBox *GroupBox1, *GroupBox2;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
  TTrackBar *TrackBar1, *TrackBar2;
  TButton *BitBtn1, *BitBtn2;

  void FormActivate(TObject* sender);
  // Stores the settings and closes, or shows the field's message and stays.
  void BitBtn1Click(TObject* sender);

private:
  World& w_;
  int slot_;
};

// Metal rod cutting field lines "金属杆切割磁力线模型".
class TForm27 : public TForm {
public:
  TForm27(TComponent* owner, World& w, int slot);

  TImage* Image1;
  TGroupBox* GroupBox1;
  TRadioButton *RadioButton1, *RadioButton2;
  TEdit *Edit1, *Edit2, *Edit3, *Edit4;  // r, |B|, v, L
  TCheckBox *CheckBox1, *CheckBox2;
  TButton *BitBtn1, *BitBtn2;

  void FormActivate(TObject* sender);
  void RadioButton1Click(TObject* sender);
  void RadioButton2Click(TObject* sender);
  // Every field is checked before any is stored: a failing field shows its
  // message, takes the focus and leaves the record as it was.
  void BitBtn1Click(TObject* sender);

private:
  void draw_preview(bool into_page);
  World& w_;
  int slot_;
};

// AC generator "交流发电机" (`dc` false) and DC generator "直流发电机" (`dc`
// true): the sliders write into the record as they move, so the running
// circuit follows them; Cancel puts the record back as it was.
class TGeneratorForm : public TForm {
public:
  TGeneratorForm(TComponent* owner, World& w, int slot, bool dc);

  TLabel *Label1, *Label2, *Label3;
  TTrackBar *TrackBar1, *TrackBar2, *TrackBar3;  // induction, rate + 11, angle in 10-degree steps
  TCheckBox* CheckBox1;
  TButton *BitBtn1, *BitBtn3;

  void FormActivate(TObject* sender);
  void TrackBar1Change(TObject* sender);
  void TrackBar2Change(TObject* sender);
  void TrackBar3Change(TObject* sender);
  void CheckBox1Click(TObject* sender);
  void BitBtn1Click(TObject* sender);
  // After the modal show: a result other than OK restores the record.
  void finish(TModalResult result);

private:
  FACT_TWO_OBJ& rec() { return w_.fact_two_obj_tab[static_cast<std::size_t>(slot_)]; }
  World& w_;
  int slot_;
  bool loading_ = false;
  bool angle_touched_ = false;
  FACT_TWO_OBJ saved_;
};

class TForm28 : public TGeneratorForm {
public:
  TForm28(TComponent* owner, World& w, int slot) : TGeneratorForm(owner, w, slot, false) {}
};
class TForm29 : public TGeneratorForm {
public:
  TForm29(TComponent* owner, World& w, int slot) : TGeneratorForm(owner, w, slot, true) {}
};

// The Properties command for the selected apparatus (types 91, 92, 93 and
// 95): its dialog, shown modally, then one solve step whether it ended with
// OK or Cancel. A motor (94) has no dialog. Answers whether a dialog opened.
bool open_apparatus_properties(World& w);

}  // namespace circsim
