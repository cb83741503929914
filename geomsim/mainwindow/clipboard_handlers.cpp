// 剪切, 复制 and 粘贴 of the Edit menu and the canvas's context menu, on the
// window's private clipboard (geomsim/commands/clipboard.h). A paste lands
// relative to the last press on the canvas as the copies lay relative to
// the press at the copy, and is one undo step.
#include "geomsim/commands/clipboard.h"
#include "geomsim/commands/edit_commands.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/ports/main_window.h"

namespace geomsim {

namespace {

TMenuItem* clip_item(TMenuItem* parent, const char* name, const char* caption, TNotifyEvent click,
                     const char* shortcut = nullptr) {
  return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
}

// Moves `item` (made at the end of `parent`) in front of the item named `before`.
void place_before(TMenuItem* parent, TMenuItem* item, const char* before) {
  for (int i = 0; i < parent->GetCount(); ++i)
    if (parent->Items(i)->Name == AnsiString(before)) {
      parent->Insert(i, item);
      return;
    }
}

}  // namespace

void TForm1::BuildClipboardMenus() {
  clipboard = std::make_unique<ObjectClipboard>();
  TMenuItem* edit = nullptr;
  for (int i = 0; i < MainMenu1->Items->GetCount(); ++i)
    if (MainMenu1->Items->Items(i)->Name == AnsiString("E1")) edit = MainMenu1->Items->Items(i);
  if (edit) {
    T1 = clip_item(
        edit, "T1", "剪切(&T)", [this](TObject* s) { T1Click(s); }, "Ctrl+X");
    place_before(edit, T1, "D1");
    N55 = clip_item(
        edit, "N55", "复制(&C)", [this](TObject* s) { N55Click(s); }, "Ctrl+C");
    place_before(edit, N55, "D1");
    N57 = clip_item(
        edit, "N57", "粘贴(&P)", [this](TObject* s) { N57Click(s); }, "Ctrl+V");
    place_before(edit, N57, "D1");
    TNotifyEvent edit_opens = edit->OnClick;
    edit->OnClick = [this, edit_opens](TObject* s) {
      if (edit_opens) edit_opens(s);
      const bool any = !world->selected_list.empty();
      T1->Enabled = N55->Enabled = any;
      N57->Enabled = !clipboard->empty();
    };
  }
}

void TForm1::BuildClipboardPopupItems() {
  TMenuItem* root = PopupMenu1->Items;
  PopupCopy = clip_item(root, "N56", "复制", [this](TObject* s) { N55Click(s); });
  place_before(root, PopupCopy, "N59");
  PopupPaste = clip_item(root, "N292", "粘贴", [this](TObject* s) { N57Click(s); });
  place_before(root, PopupPaste, "N59");
}

void TForm1::N55Click(TObject*) {
  cancel_pending(*world, editing);
  clipboard->copy(*world, editing.pointer_x, editing.pointer_y);
}

void TForm1::N57Click(TObject*) {
  cancel_pending(*world, editing);
  // The paste is a change of the document: undoable, and asked about
  // before unsaved work is dropped.
  if (clipboard->paste(*world, editing.pointer_x, editing.pointer_y) > 0) page_changed();
}

void TForm1::T1Click(TObject* sender) {
  N55Click(sender);
  D1Click(sender);
}

}  // namespace geomsim
