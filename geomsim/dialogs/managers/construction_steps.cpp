/*
 * Fills a three-column grid with the number, step text and name of each object that step_text
 * describes. The world has to be set before the form is shown, since FormShow reads it then;
 * without one, the headings and a blank row remain.
 */
#include "geomsim/dialogs/managers/construction_steps.h"

#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/grid_setup.h"
#include "geomsim/dialogs/managers/object_kinds.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace geomsim {

using calc::tr;

namespace {
// t, x, y and p.
constexpr std::size_t BUILT_IN_UNLISTED = 4;
}  // namespace

TForm7::TForm7(TComponent* owner) : TForm(owner) {
  Name = "Form7";
  Caption = tr(0, "作图过程");
  BorderStyle = bsSizeable;
  ClientWidth = 322;
  ClientHeight = 326;
  Position = poMainFormCenter;
  StringGrid1 =
      calc::make_grid(this, "StringGrid1", 0, 0, 322, 326, {.cols = 3, .rows = 2, .fixed_rows = 1, .editing = false});
  StringGrid1->Align = alClient;
  const int widths[] = {65, 102, 148};
  for (int c = 0; c < 3; ++c) StringGrid1->SetColWidths(c, widths[c]);
  // No button to close it by: Esc closes it, wherever the keys are.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    // Marks the key as handled, so the grid does not get it too.
    key = 0;
    Close();
  };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TForm7::FormShow(TObject*) {
  TStringGrid* g = StringGrid1;
  // Drops the rows of a longer earlier list; row 1 survives this and is blanked below.
  g->RowCount = 2;
  g->Cells(0, 0) = tr(313, "编号");
  g->Cells(1, 0) = tr(499, "类型");
  g->Cells(2, 0) = tr(161, "名称");
  for (int c = 0; c < 3; ++c) g->Cells(c, 1) = AnsiString();
  if (!world_) return;
  const auto& objects = world_->object_list;
  int row = 0;
  // A list of four objects or fewer gives no steps.
  for (std::size_t i = BUILT_IN_UNLISTED; i < objects.size(); ++i) {
    const AnsiString step = step_text(*objects[i]);
    if (step.IsEmpty()) continue;
    ++row;
    if (row > 1) g->RowCount = row + 1;
    // Row 1 is step 0, row 2 step 1; a skipped object uses up no number.
    g->Cells(0, row) = IntToStr(row - 1);
    g->Cells(1, row) = step;
    g->Cells(2, row) = objects[i]->name;
  }
}

}  // namespace geomsim
