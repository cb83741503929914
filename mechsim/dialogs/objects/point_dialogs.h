#pragma once
// The point charge dialog "点电荷设置" and the gravitation centre dialog
// "万有引力质心设置": a position and a charge or mass.
#include <memory>

#include "mechsim/dialogs/objects/small_kind_dialog.h"

namespace mechsim {

template <class R>
class PointSourceDialog : public SmallKindDialog<R> {
public:
  TEdit *Edit1, *Edit2, *Edit3, *Edit4;
  common::ColourSwatch *Shape1, *Shape2, *Shape3;
  TComboBox *ComboBox1, *ComboBox2, *ComboBox3 = nullptr;
  TTrackBar* TrackBar1;
  R edit_rec{};

protected:
  struct Texts {
    const char* form_name;
    const char* caption;
    const char* name_caption;
    const char* value_caption;
    const char* value_unit;
    bool mark_style;  // the gravitation centre's ComboBox3
  };
  PointSourceDialog(World& w, const DialogOpening& opening, typename SmallKindDialog<R>::Table table,
                    typename SmallKindDialog<R>::Names names, void (*pack)(World&), const Texts& texts);
  void activate() override;
  bool ok() override;
  // The third field and its check while placing.
  virtual double& value() = 0;
  virtual bool confirm_value() = 0;
};

class TForm7 : public PointSourceDialog<E_OBJ> {
public:
  TForm7(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);

protected:
  double& value() override { return edit_rec.charge; }
  bool confirm_value() override;
  void make_bl() override;
};

class TForm9 : public PointSourceDialog<M_OBJ> {
public:
  TForm9(World& w, const DialogOpening& opening);
  static std::unique_ptr<ObjectDialog> create(World& w, const DialogOpening& opening);
  // Parse the position on every change of its text; a text that is no
  // number yet (being typed) leaves the working copy as it was.
  void Edit2Change();
  void Edit3Change();

protected:
  double& value() override { return edit_rec.mass; }
  bool confirm_value() override;
  void make_bl() override;
};

}  // namespace mechsim
