#include "geomsim/dialogs/managers/hidden_objects.h"

#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/grid_setup.h"
#include "geomsim/dialogs/managers/object_kinds.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace geomsim {

using calc::tr;

THideManForm::THideManForm(TComponent* owner) : TForm(owner) {
  Name = "HideManForm";
  Caption = tr(0, "隐藏器件管理器");
  BorderStyle = bsSizeToolWin;
  ClientWidth = 280;
  ClientHeight = 380;
  // At the screen's top right, 10 pixels in, when the form is made: a
  // place set in the creation handler is the form's own, so the modal show
  // keeps it instead of centring the window on the main window.
  OnCreate = [this](TObject*) {
    Top = 0;
    Left = Screen->Width - Width - 10;
  };
  StringGrid1 =
      calc::make_grid(this, "StringGrid1", 0, 0, 280, 380,
                      {.cols = 4, .rows = 2, .fixed_rows = 1, .col_width = 70, .row_height = 20, .editing = false});
  StringGrid1->Align = alClient;
  const int widths[] = {31, 51, 152, 39};
  for (int c = 0; c < 4; ++c) StringGrid1->SetColWidths(c, widths[c]);
  StringGrid1->Font->Name = "MS Sans Serif";
  StringGrid1->Font->Height = 13;
  StringGrid1->Hint = tr(0, "双击切换显示/隐藏状态");
  StringGrid1->ShowHint = true;
  StringGrid1->OnDblClick = [this](TObject* s) { StringGrid1DblClick(s); };
  // No button to close it by: Esc closes it, wherever the keys are. Enter
  // switches the row's object as a double click does.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    if (key == VK_RETURN && shift == 0) {
      key = 0;
      StringGrid1DblClick(StringGrid1);
      return;
    }
    if (key != VK_ESCAPE) return;
    key = 0;
    Close();
  };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void THideManForm::FormShow(TObject*) {
  TStringGrid* g = StringGrid1;
  g->Cells(0, 0) = tr(313, "编号");
  g->Cells(1, 0) = tr(161, "名称");
  g->Cells(2, 0) = tr(162, "说明");
  g->Cells(3, 0) = tr(316, "状态");
  g->RowCount = 2;
  for (int c = 0; c < 4; ++c) g->Cells(c, 1) = AnsiString();
  if (!world_) return;
  int r = 1;
  for (Base_Transfer* o : world_->object_list) {
    if (!o->defined || o->visible) continue;
    g->RowCount = r + 1;
    g->Cells(0, r) = IntToStr(r);
    g->Cells(1, r) = o->name;
    g->Cells(3, r) = tr(32, "隐藏");
    g->Cells(2, r) = hidden_kind_text(*o);
    ++r;
  }
}

void THideManForm::StringGrid1DblClick(TObject*) {
  if (!world_) return;
  TStringGrid* g = StringGrid1;
  const int row = g->Row;
  if (row < 1 || row >= g->RowCount) return;
  const AnsiString name = g->Cells(1, row);
  Base_Transfer* target = nullptr;
  for (Base_Transfer* o : world_->object_list) {
    if (o->name == name) {
      target = o;
      break;
    }
  }
  if (!target || name.IsEmpty()) return;
  if (g->Cells(3, row) == tr(32, "隐藏")) {
    g->Cells(3, row) = tr(346, "显示");
    target->visible = true;
  } else {
    g->Cells(3, row) = tr(32, "隐藏");
    target->visible = false;
  }
  world_->ports.main_window->redraw_all();
}

}  // namespace geomsim
