#pragma once
// "迭代": the mapping table of an iteration. Column 0 holds the pre-images
// (World::iteration_starts), each further column one mapping, the newest
// first ("映象n" … "映象1"); a cell names the image of its row's pre-image.
// Shown without waiting while image points are picked on the canvas (they
// fill the current cell, which moves down and back to the first row); the
// confirmation runs the iteration (geomsim/commands/iteration.h), refusing
// a run of more copies than the copying allows, and the window's
// recompute, repaint and undo snapshot.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class World;
class Base_Transfer;

class TForm4 : public TForm {
public:
  explicit TForm4(TComponent* owner);

  TEdit* Edit1;                               // the count
  TRadioButton *RadioButton1, *RadioButton2;  // full, final
  TStringGrid* StringGrid1;
  TComboBox* ComboBox1;  // the points that may be images
  TButton *BitBtn5, *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
  int current_column = 1, current_row = 1;
  Base_Transfer* found_object = nullptr;

  // The table from the world's pre-images with one empty mapping, the
  // chooser from its sources' points.
  void prepare_open(World& w);
  // Edit mode on an iteration of the page (World's iteration lists already
  // filled from it): its count, choice, starts and one column per mapping,
  // the newest on the left, under the caption "<name>的属性".
  void prepare_edit(World& w, Base_Transfer& process);
  // The iteration the dialog edits; null in creation mode.
  Base_Transfer* edited() const { return edited_; }
  // A picked point's name goes into the current cell.
  void point_picked(const AnsiString& name);
  // The process object the last confirmation made.
  Base_Transfer* made() const { return made_; }

  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
  void BitBtn5Click(TObject*);
  void StringGrid1MouseUp(TObject*);
  void BitBtn3Click(TObject*);
  void BitBtn4Click(TObject*);
  void FormClose(TObject*);

  bool locate_object(const AnsiString& name);

private:
  bool table_complete() const;
  void renumber();
  void select_current();
  World* world_ = nullptr;
  Base_Transfer* made_ = nullptr;
  Base_Transfer* edited_ = nullptr;
};

}  // namespace geomsim
