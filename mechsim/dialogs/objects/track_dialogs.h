#pragma once
// The straight track dialog "直线型轨道设置", the arc track dialog
// "圆弧型轨道设置", and the question "位置设定" of how a body dropped next to
// a track is to sit on it.
#include <memory>

#include "mechsim/dialogs/objects/small_kind_dialog.h"

namespace mechsim {

class TForm19 : public SmallKindDialog<TB_OBJ> {
public:
  TForm19(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
  TRadioButton *RadioButton1, *RadioButton2;  // "直角坐标方式", "极坐标方式"
  common::ColourSwatch* Shape1;
  TComboBox* ComboBox1;
  TB_OBJ edit_rec{};  // the end points are the working copy

  // The mode switches: the shown values converted; false when an edit the
  // conversion reads holds no number (the mode then stays as it was).
  bool RadioButton2Click();
  bool RadioButton1Click();

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;

private:
  void show_mode(bool cartesian);
  bool switching_ = false;
};

class TForm21 : public SmallKindDialog<CT_OBJ> {
public:
  TForm21(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit8, *Edit9;
  common::ColourSwatch* Shape1;
  TComboBox* ComboBox1;
  CT_OBJ edit_rec{};

  // Cancel: an arc just drawn is dropped from the table.
  void BitBtn2Click();

protected:
  void activate() override;
  bool ok() override;
  void make_bl() override;
  void cancel_click() override { BitBtn2Click(); }
};

// "位置设定": one window for the whole program; each showing starts at
// "自定义位置".
class TForm38 : public TForm {
public:
  explicit TForm38(TComponent* owner);
  TGroupBox* GroupBox1;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  TButton* BitBtn1;
  void FormActivate();
  // Shows the question with its left-top corner at (left, top), or where it
  // was last when left is -1: 1 keep the position, 2 against the track, 3 on
  // the track line. Closing the window counts as "确定".
  int ask(int left, int top);
};

}  // namespace mechsim
