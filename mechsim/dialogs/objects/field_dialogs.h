/*
 * Declares two dialogs on the shared SmallKindDialog base, one for each record type, each editing
 * a private copy of its record between activate and ok.
 */
#pragma once
// The uniform electric field dialog "匀强电场设置" and the uniform magnetic
// field dialog "匀强磁场设置".
#include <memory>

#include "mechsim/dialogs/objects/small_kind_dialog.h"

namespace mechsim {

class TForm11 : public SmallKindDialog<EA_OBJ> {
public:
  TForm11(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
  common::ColourSwatch *Shape1, *Shape2, *Shape3;
  TComboBox *ComboBox1, *ComboBox2, *ComboBox3;
  TTrackBar* TrackBar1;
  // Takes parsed values even when OK is then refused; the slot's record changes only when OK
  // succeeds.
  EA_OBJ edit_rec{};

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;
};

class TForm13 : public SmallKindDialog<BA_OBJ> {
public:
  TForm13(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  // Edit2 to Edit5 hold the rectangle's borders, Edit7 to Edit9 the circle's centre and radius. OK
  // reads just the set on the active page.
  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
  common::PageControl* PageControl1;  // the region: "矩形", "圆形"
  TPanel *TabSheet1, *TabSheet2;
  TRadioButton *RadioButton1, *RadioButton2;
  common::ColourSwatch *Shape1, *Shape2;
  TComboBox *ComboBox1, *ComboBox2;
  TTrackBar* TrackBar1;
  BA_OBJ edit_rec{};

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;
};

}  // namespace mechsim
