#pragma once
// The damping medium dialog "阻尼介质设置" and the spring dialogs
// "悬挂型弹簧设置" (hanging) and "连接型弹簧设置" (connecting).
#include <memory>

#include "mechsim/dialogs/objects/small_kind_dialog.h"

namespace mechsim {

class TForm23 : public SmallKindDialog<Z_OBJ> {
public:
  TForm23(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  common::ColourSwatch *Shape1, *Shape2, *Shape3;
  TComboBox *ComboBox1, *ComboBox2, *ComboBox3;
  TTrackBar* TrackBar1;
  Z_OBJ edit_rec{};

  // Cancel: a medium just drawn loses its law.
  void BitBtn2Click();

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;
  void cancel_click() override { BitBtn2Click(); }
};

class TForm15 : public SmallKindDialog<TH_OBJ> {
public:
  TForm15(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  TEdit *Edit1, *Edit3, *Edit4, *Edit5, *Edit6;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  TComboBox* ComboBox1;  // the hung object
  common::ColourSwatch *Shape1, *Shape2;
  TComboBox *ComboBox2, *ComboBox3;
  TTrackBar *TrackBar1, *TrackBar2;
  TH_OBJ edit_rec{};

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;
};

class TForm17 : public SmallKindDialog<E_TH_OBJ> {
public:
  TForm17(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  TEdit *Edit1, *Edit4, *Edit5;
  TComboBox *ComboBox1, *ComboBox2;  // the two objects
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  common::ColourSwatch* Shape2;
  TComboBox* ComboBox4;
  TTrackBar *TrackBar1, *TrackBar2;
  E_TH_OBJ edit_rec{};

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;
};

// Fills `list` with the names of the moving objects, slot i as item i, up to
// the first slot whose mass is 0.
void fill_moving_object_list(World& w, TComboBox* list);
// Slot held as a real, read by truncation; -1 for none.
int slot_of(double v);

}  // namespace mechsim
