#pragma once
// The nail dialog "钉子设置" and the pulley dialog "滑轮设置". Their records
// carry the name and an in-use field; only a successful OK sets in_use.
#include <memory>

#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/model/records_kinds.h"
#include "mechsim/model/world.h"

namespace mechsim {

template <class R>
class FixedPointDialog : public PropertyDialog {
public:
  TEdit *Edit1, *Edit2, *Edit3;
  common::ColourSwatch *Shape1, *Shape2, *Shape3 = nullptr;
  TComboBox *ComboBox1, *ComboBox2, *ComboBox3 = nullptr;
  TTrackBar* TrackBar1;
  R edit_rec{};

  bool object_kept() const override;
  // A cancelled placing leaves no slot and no display-list entry behind.
  void discard_placing() override;

protected:
  using Table = R (World::*)[20];
  FixedPointDialog(World& w, const DialogOpening& opening, Table table, const char* form_name, const char* caption,
                   bool nail);
  void activate() override;
  bool ok() override;
  void make_bl() override;
  bool slot_valid() const { return w.cur_index >= 0 && w.cur_index < 20; }
  R& rec();

private:
  Table table_;
};

class TForm_ding_zi : public FixedPointDialog<DING_ZI> {
public:
  TForm_ding_zi(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);
};

class TForm_hua_lun : public FixedPointDialog<HUA_LUN> {
public:
  TForm_hua_lun(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);
};

}  // namespace mechsim
