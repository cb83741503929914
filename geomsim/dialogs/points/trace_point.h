#pragma once
// "跟踪点": the trace of a point — a curve of kind 12 that records the
// positions of one point while the construction moves, within an X and a Y
// range and up to a count — with a text label that names it. The same dialog
// edits a trace through its label. Made once, it keeps its fields between
// uses; the opener says which of the two it serves (`edit_mode`), the
// caption only shows it.
#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;
class Other_Curve;

// The most positions a trace records.
inline constexpr int TRACE_COUNT_MAX = 100000;

class TForm18 : public TForm {
public:
  explicit TForm18(TComponent* owner);

  TComboBox* ComboBox1;                          // drawing: "绘点", "连线"
  TComboBox* ComboBox2;                          // line style, 1..7 as item 0..6
  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;  // count, X from, to, Y from, to
  common::ColourSwatch* Shape1;
  TButton *BitBtn1, *BitBtn2;
  bool edit_mode = false;
  bool accepted = false;

  // Creation: the first selected object must be a point. False otherwise.
  bool prepare_create(World& w, int canvas_height);
  // Editing: the first selected object is the trace's label; the fields
  // take the trace's settings. False when it is not a trace's label.
  bool prepare_edit(World& w);
  // The trace made or edited by the last accepted confirmation.
  Other_Curve* trace() const { return trace_; }

  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
  void Shape1MouseDown(TObject*);

private:
  bool read_fields(int& count, double (&range)[4]);
  World* world_ = nullptr;
  int canvas_height_ = 0;
  Other_Curve* trace_ = nullptr;
};

}  // namespace geomsim
