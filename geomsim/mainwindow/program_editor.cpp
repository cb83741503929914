#include "geomsim/mainwindow/program_editor.h"

#include <algorithm>
#include <memory>

#include "geomsim/objects/var.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

AnsiString caret_line_text(int caret_line, int line_count) {
  const int count = std::max(caret_line, line_count);
  return Translate(563, "第") + IntToStr(caret_line) + Translate(564, "行   共") + IntToStr(count) +
         Translate(565, "行");
}

void fit_program_editor(common::TGcForm& editor, World& w) {
  World* page = &w;
  // A move or click program is named after its object, so the teacher reads
  // whose program the editor holds.
  editor.click_caption_fn = [](const common::cx_record& program) {
    if (program.event_kind == 1) return program.obj_name + Translate(548, "移动事件");
    if (program.event_kind == 2) return program.obj_name + Translate(549, "点击事件");
    return program.obj_name;
  };
  editor.fill_grid_fn = [page](TStringGrid& grid) {
    int row = 0;
    for (Base_Transfer* o : page->object_list) {
      auto* v = dynamic_cast<Var*>(o);
      if (!v || o->type_code != TYPE_VAR) continue;
      ++row;
      if (row > 1) grid.RowCount = row + 1;
      grid.Cells(0, row) = v->name;
      grid.Cells(1, row) = var_kind_caption(v->type);
      grid.Cells(2, row) = var_grid_value(*v);
      grid.Cells(3, row) = v->v_unit;
      grid.Cells(4, row) = v->explain;
    }
  };
  if (!editor.CaretLabel) return;
  common::TCaretMemo* memo = editor.Memo1;
  TLabel* label = editor.CaretLabel;
  auto show = [memo, label] { label->Caption = caret_line_text(memo->CaretLine() + 1, memo->Lines->Count()); };
  memo->OnKeyUp = [show](TObject*, unsigned short&, TShiftState) { show(); };
  memo->OnMouseUp = [show](TObject*, TMouseButton, TShiftState, int, int) { show(); };
}

void point_at_failing_line(common::TGcForm& editor, int line) {
  common::TGcForm* form = &editor;
  auto place = [form, line] {
    common::TCaretMemo* memo = form->Memo1;
    const int count = memo->Lines->Count();
    if (line < 0 || line >= count) return;
    // The memo's caret counts the bytes of the text, a line break as two.
    int start = 0;
    for (int i = 0; i < line; ++i) start += memo->Lines->Strings(i).Length() + 2;
    memo->SelStart = start;
    if (form->CaretLabel) form->CaretLabel->Caption = caret_line_text(line + 1, count);
  };
  TNotifyEvent shown = editor.OnShow;
  editor.OnShow = [shown, place](TObject* sender) {
    if (shown) shown(sender);
    place();
  };
  // The memo scrolls the caret into sight by its height at that moment:
  // once more when the window first comes up at its own size.
  TNotifyEvent activated = editor.OnActivate;
  auto first = std::make_shared<bool>(true);
  editor.OnActivate = [activated, place, first](TObject* sender) {
    if (activated) activated(sender);
    if (*first) place();
    *first = false;
  };
}

}  // namespace geomsim
