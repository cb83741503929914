// Copy, cut, paste and delete: the routines of reactsim/editing/clipboard.h;
// the window adds the system clipboard, the question and the snapshot.
#include "platform/vcl/clipboard.h"
#include "platform/vcl/dialogs.h"
#include "reactsim/editing/bench_reset.h"
#include "reactsim/editing/clipboard.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/relations/holders.h"

namespace reactsim {

void TForm1::Menu_copyClick(TObject*) {
  std::vector<AnsiString> lines;
  // A failed copy, or one that gives no text lines, leaves the system clipboard as it was;
  // copy_selection may still have filled the bench's own clip.
  if (!copy_selection(*world, &lines) || lines.empty()) return;
  AnsiString text;
  for (const AnsiString& l : lines) text = text + l + "\r\n";
  Clipboard()->AsText = text;
}

// Cutting asks no question, unlike Menu_deleteClick. The copy must come first, because
// delete_selected takes away the object that copy_selection reads.
void TForm1::Menu_cutClick(TObject* sender) {
  World& w = *world;
  if (w.sel_type == 305 || w.sel_type == 306 || w.sel_type == 0) return;
  Menu_copyClick(sender);
  delete_selected(w);
  w.sel_type = w.sel_index = w.sel_part = 0;
  w.document_modified = 1;
  find_relations(w);
  redraw();
  save_to_list();
}

void TForm1::Menu_pasteClick(TObject*) {
  World& w = *world;
  if (w.clip_type == 0) return;
  // The system clipboard is read only when the bench's own clip is of type 1000; for other types
  // paste_clip gets an empty string.
  const std::string text = w.clip_type == 1000 ? Clipboard()->GetAsText().str() : std::string();
  switch (paste_clip(w, editing.last_x, editing.last_y, text, default_note_font().style)) {
    case PasteResult::table_full:
      if (w.clip_type == 1000) ShowMessage(tr(21, "您已经使用完了所有的注释。"));
      else ShowMessage(tr(904, "实验室中的器件已达到100个，不能再添加。"));
      return;
    case PasteResult::pasted:
      w.document_modified = 1;
      prepar();
      save_to_list();
      return;
    default: return;  // another program's text, or nothing held: nothing happens
  }
}

void TForm1::Menu_deleteClick(TObject*) {
  World& w = *world;
  const bool many = has_multi_selection(w);
  // A multiple selection goes ahead whatever sel_type says; the type is checked only for a single
  // object.
  if (!many && (w.sel_type == 0 || w.sel_type == 306)) return;
  if (ShowMessageBox(tr(22, "确定要删除对象吗？"), tr(23, "提示"), MB_OKCANCEL) != IDOK) return;
  if (many) {
    delete_multi_selection(w);
    editing.rubber_band = {0, 0, 0, 0};
  } else {
    delete_selected(w);
  }
  // The selection is cleared before relations and drawing are renewed, so neither meets a deleted
  // slot; the snapshot comes last and holds the finished state.
  w.sel_type = w.sel_index = w.sel_part = 0;
  w.document_modified = 1;
  find_relations(w);
  redraw();
  save_to_list();
}

}  // namespace reactsim
