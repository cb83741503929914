/*
 * Builds menus as a tree of items, each with a toolkit action that shows it. A choice by mouse
 * comes in through the action's triggered signal and ends in Click; a key comes in through
 * RunMenuShortCut, which searches the menus and runs the item found through ChooseFromMenu. The
 * item tree is the master copy: a sub-menu gets its actions when it first opens, and from then on
 * Attach keeps the two in step. An item frees its sub-items, and each leaves its parent's list as
 * it is destroyed.
 */
#include "platform/vcl/menus.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/forms_p.h"
#include "platform/vcl/input_journal.h"
#include "platform/vcl/menus_p.h"
#include "platform/win/keys.h"

// The low byte is the key and the scShift, scCtrl and scAlt bits become Qt's modifiers: scCtrl
// with 'S' gives Ctrl+S. A key outside the table gives an empty sequence.
QKeySequence KeySequenceOf(TShortCut s) {
  const unsigned key = s & 0x0FFF & 0xFF;
  if (!key) return QKeySequence();
  int qt = 0;
  // Letters and digits have the same codes in Qt, so they need no table.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) qt = static_cast<int>(key);
  else if (key >= VK_F1 && key <= VK_F12) qt = Qt::Key_F1 + static_cast<int>(key - VK_F1);
  else {
    switch (key) {
      case VK_DELETE: qt = Qt::Key_Delete; break;
      case VK_INSERT: qt = Qt::Key_Insert; break;
      case VK_ESCAPE: qt = Qt::Key_Escape; break;
      case VK_RETURN: qt = Qt::Key_Return; break;
      case VK_SPACE: qt = Qt::Key_Space; break;
      case VK_TAB: qt = Qt::Key_Tab; break;
      case VK_BACK: qt = Qt::Key_Backspace; break;
      case VK_HOME: qt = Qt::Key_Home; break;
      case VK_END: qt = Qt::Key_End; break;
      case VK_PRIOR: qt = Qt::Key_PageUp; break;
      case VK_NEXT: qt = Qt::Key_PageDown; break;
      case VK_LEFT: qt = Qt::Key_Left; break;
      case VK_RIGHT: qt = Qt::Key_Right; break;
      case VK_UP: qt = Qt::Key_Up; break;
      case VK_DOWN: qt = Qt::Key_Down; break;
      case VK_ADD: qt = Qt::Key_Plus; break;
      case VK_SUBTRACT: qt = Qt::Key_Minus; break;
      default: return QKeySequence();
    }
  }
  int mods = 0;
  if (s & scShift) mods |= Qt::SHIFT;
  if (s & scCtrl) mods |= Qt::CTRL;
  if (s & scAlt) mods |= Qt::ALT;
  return QKeySequence(qt | mods);
}

// ---- TMenuItem --------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* owner)
    : TComponent(owner), Bitmap(new TBitmap), impl_(std::make_unique<TMenuItemImpl>()) {
  // Menus and menu bars are widgets, which Qt allows only once an application object exists.
  EnsureApplication();
  Bitmap->OnChange = [this](TObject*) { BitmapChanged(); };
  impl_->action = new QAction();
  QObject::connect(impl_->action, &QAction::triggered, [this] {
    impl_->action->setChecked(checked_);  // only AutoCheck items toggle themselves
    InputJournal::NoteMenuChoice(this);
    Click();
  });
}

// Leaving the parent first keeps a freed item out of its list. Each sub-item does the same here
// when it is deleted, which shrinks items_ and so ends the loop.
TMenuItem::~TMenuItem() {
  if (parent_) parent_->Remove(this);
  while (!items_.empty()) delete items_.back();
  // These are QPointers: one whose object Qt has already destroyed, say a menu bar gone with its
  // window, reads null, and deleting null does nothing.
  delete impl_->action.data();
  delete impl_->submenu.data();
  delete impl_->bar.data();
  delete Bitmap;
}

void TMenuItem::BitmapChanged() {
  if (Bitmap->Empty()) {
    impl_->action->setIcon(QIcon());
    return;
  }
  // The first pixel of the last row, Row(15)[0] in a picture 16 high, is the colour ToQImage is
  // given as its key.
  const std::uint32_t key = Bitmap->Row(Bitmap->Height() - 1)[0];
  impl_->action->setIcon(QIcon(QPixmap::fromImage(ToQImage(*Bitmap, &key))));
}

void TMenuItem::SetCaption(AnsiString v) {
  caption_ = std::move(v);
  ShowText();
  // The sub-menu took its title from the caption when Attach made it, so a later caption has to be
  // passed on.
  if (impl_->submenu) impl_->submenu->setTitle(ToQ(caption_));
}

// The item's text with its key beside it. The key is only shown: it reaches
// the item through the focused control (RunMenuShortCut), so that the menus
// above it open first and the first item with the key in the menus' order
// runs. Given to the toolkit's action as its shortcut, the key would run
// whichever item of the menus opened so far has it whenever the menu bar
// holds the keys (after Esc closed a menu), with no menu above it opened.
void TMenuItem::ShowText() {
  // A separator carries no text: a styled menu would draw it as a heading.
  const bool separator = caption_ == "-";
  impl_->action->setSeparator(separator);
  QString text = separator ? QString() : ToQ(caption_);
  // The menu draws what follows a tab as the key, as it draws a shortcut.
  if (!separator && shortcut_) text += '\t' + KeySequenceOf(shortcut_).toString(QKeySequence::NativeText);
  // "Open" with Ctrl+O becomes "Open", a tab and "Ctrl+O".
  impl_->action->setText(text);
}

void TMenuItem::SetHint(AnsiString v) {
  hint_ = std::move(v);
  impl_->action->setStatusTip(ToQ(hint_));
}

void TMenuItem::SetShortCut(TShortCut v) {
  shortcut_ = v;
  ShowText();
}

void TMenuItem::SetEnabled(bool v) {
  enabled_ = v;
  impl_->action->setEnabled(v);
}

void TMenuItem::SetVisible(bool v) {
  visible_ = v;
  impl_->action->setVisible(v);
}

// Siblings are unchecked by a nested call with false, which skips the loop, so the nesting goes no
// deeper than one level.
void TMenuItem::SetChecked(bool v) {
  checked_ = v;
  if (v && radio_ && parent_)
    for (TMenuItem* s : parent_->items_)
      if (s != this && s->radio_ && s->group_ == group_ && s->checked_) s->SetChecked(false);
  // Qt shows a mark only on a checkable action, so this comes before setChecked. A plain item is
  // checkable only while it is checked.
  impl_->action->setCheckable(checked_ || radio_ || auto_check_);
  impl_->action->setChecked(checked_);
}

void TMenuItem::SetRadioItem(bool v) {
  radio_ = v;
  // Applies the checked state again under the new flag: an item already checked that becomes a
  // radio item now unchecks the others of its group.
  SetChecked(checked_);
}

// -1 for an item without a parent, such as a menu's root.
int TMenuItem::GetMenuIndex() const {
  if (!parent_) return -1;
  auto it = std::find(parent_->items_.begin(), parent_->items_.end(), this);
  return static_cast<int>(it - parent_->items_.begin());
}

TMenuItem* TMenuItem::Items(int i) const {
  if (i < 0 || i >= GetCount()) throw ERangeError("Menu index out of range");
  return items_[static_cast<std::size_t>(i)];
}

void TMenuItem::Add(TMenuItem* item) { Insert(GetCount(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item || item == this) return;
  // An index equal to the count is allowed and appends, which is what Add passes.
  if (index < 0 || index > GetCount()) throw ERangeError("Menu index out of range");
  if (item->parent_) item->parent_->Remove(item);
  Attach(item, index);
}

// Puts the item in items_ and, where the toolkit side is already filled, its action before that of
// the next item. Inserting at 1 among three items makes four, so `before` is the action of
// items_[2]; at the end it is null, which Qt takes as append. With a sub-menu not yet filled only
// items_ changes, and FillSubmenu brings the action in later.
void TMenuItem::Attach(TMenuItem* item, int index) {
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  QAction* before = static_cast<std::size_t>(index) + 1 < items_.size()
                        ? items_[static_cast<std::size_t>(index) + 1]->impl_->action.data()
                        : nullptr;
  if (impl_->bar) {
    impl_->bar->insertAction(before, item->impl_->action);
    return;
  }
  if (!impl_->submenu) {
    impl_->submenu = new QMenu(ToQ(caption_));
    impl_->action->setMenu(impl_->submenu.data());
    // A parent item "clicks" whenever its sub-menu opens.
    QObject::connect(impl_->submenu, &QMenu::aboutToShow, [this] {
      // Filled before the handler runs, so that items the handler adds or removes are changed in
      // the open menu too.
      FillSubmenu();
      // A root item has no parent and stands for the menu itself, so it gets no click.
      if (parent_) Click();
    });
  }
  if (impl_->filled) impl_->submenu->insertAction(before, item->impl_->action);
}

void TMenuItem::FillSubmenu() {
  if (!impl_->submenu || impl_->filled) return;
  // From now on Attach inserts new actions itself; filling again would only repeat them.
  impl_->filled = true;
  QList<QAction*> actions;
  actions.reserve(qsizetype(items_.size()));
  for (TMenuItem* item : items_) actions.push_back(item->impl_->action);
  impl_->submenu->addActions(actions);
}

// An item that is not a direct sub-item is left alone. The action may not be in the sub-menu yet,
// and then removing it there does nothing.
void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  items_.erase(it);
  item->parent_ = nullptr;
  if (impl_->bar) impl_->bar->removeAction(item->impl_->action);
  if (impl_->submenu) impl_->submenu->removeAction(item->impl_->action);
}

// Items raises ERangeError for a bad index before anything is freed; the destructor then takes the
// item out of the list.
void TMenuItem::Delete(int index) { delete Items(index); }

void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

void TMenuItem::Click() {
  if (!enabled_) return;
  // Toggled before OnClick, so the handler reads the new state.
  if (auto_check_) SetChecked(!checked_);
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

bool TMenuItem::ChooseFromMenu() {
  std::vector<TMenuItem*> above;
  // Stops short of the root, which is no choice of the user's. For File > Export > Picture this
  // collects Export, then File, and the loop below runs them in reverse, File first.
  for (TMenuItem* p = parent_; p && p->parent_; p = p->parent_) above.push_back(p);
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    // Tested at each level's turn, since the handler just run may have changed the next one.
    // Handlers that ran before a refusal keep their effect.
    if (!(*it)->enabled_ || !(*it)->visible_) return false;
    (*it)->Click();
  }
  if (!enabled_ || !visible_) return false;
  impl_->action->setChecked(checked_);
  Click();
  return true;
}

std::vector<AnsiString> TMenuItem::GetTexts(TTextKind kind) const {
  if (kind == TTextKind::Caption) return {caption_};
  if (kind == TTextKind::Hint) return {hint_};
  return {};
}

void TMenuItem::SetTexts(TTextKind kind, const std::vector<AnsiString>& texts) {
  if (texts.empty()) return;
  if (kind == TTextKind::Caption) SetCaption(texts[0]);
  else if (kind == TTextKind::Hint) SetHint(texts[0]);
}

TMenuItem* NewItem(TMenuItem* parent, const AnsiString& caption, TNotifyEvent on_click, TShortCut shortcut,
                   const AnsiString& name) {
  // Items hang under the menu's owner (the form), as designed menus do.
  TComponent* owner = parent->GetOwner();
  // A root item is owned by its menu, so for an item directly under it the owner found is the
  // menu; the step goes on to the menu's owner, or stays at the menu when it has none.
  if (auto* menu = dynamic_cast<TMenu*>(owner)) owner = menu->GetOwner() ? menu->GetOwner() : menu;
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(shortcut);
  item->OnClick = std::move(on_click);
  parent->Add(item);
  return item;
}

// ---- menus ------------------------------------------------------------------

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(new TMenuItem(this)) {}
TMenu::~TMenu() = default;  // the root item is an owned component

TMainMenu::TMainMenu(TComponent* owner) : TMenu(owner) {
  // Set before any item arrives, because Attach chooses between bar and sub-menu by it.
  items_->Impl()->bar = new QMenuBar();
  auto* form = dynamic_cast<TForm*>(owner);
  if (form && !form->GetMenu()) form->SetMenu(this);
}

QMenuBar* MenuBarOf(TMainMenu* m) { return m->GetItems()->Impl()->bar; }

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {}

void TPopupMenu::Popup(int x, int y) {
  // Runs before the menu is filled and shown, so the handler can still change the items.
  if (OnPopup) Application->Guard([&] { OnPopup(this); });
  ++popup_count_;
  last_point_ = TPoint{x, y};
  TMenuItemImpl* root = items_->Impl();
  // A menu that never had an item has no sub-menu from Attach.
  if (!root->submenu) root->submenu = new QMenu();
  items_->FillSubmenu();
  root->submenu->popup(QPoint(x, y));
}

namespace {

// Searches depth first in menu order. An item with sub-items is never a match itself, whatever its
// own shortcut, and a hidden one hides all below it.
TMenuItem* FindShortCutUnder(TMenuItem* item, TShortCut s) {
  for (int i = 0; i < item->GetCount(); ++i) {
    TMenuItem* sub = item->Items(i);
    if (!sub->GetVisible()) continue;
    if (sub->GetCount() == 0) {
      if (sub->GetShortCut() == s && !sub->IsLine()) return sub;
    } else if (TMenuItem* found = FindShortCutUnder(sub, s)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

// Items without a shortcut hold 0, so a search for 0 would match the first of them.
TMenuItem* TMenu::FindShortCut(TShortCut s) const { return s ? FindShortCutUnder(items_, s) : nullptr; }

// Only the first match is tried: when it refuses, a later item with the same key does not run.
bool TMenu::IsShortCut(TShortCut s) {
  TMenuItem* item = FindShortCut(s);
  return item && item->ChooseFromMenu();
}

// Whether a text field keeps the key for its own editing. Function keys and Alt combinations are
// never kept, other keys without Ctrl are, and with Ctrl just the editing keys listed: Ctrl+C
// stays with the field, Ctrl+S does not. A combo box counts only when it is editable.
bool TextFieldKeepsKey(QWidget* w, unsigned short key, TShiftState s) {
  auto* combo = qobject_cast<QComboBox*>(w);
  const bool text = qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                    qobject_cast<QAbstractSpinBox*>(w) || (combo && combo->isEditable());
  if (!text) return false;
  if (key >= VK_F1 && key <= VK_F12) return false;
  if (s & ssAlt) return false;
  if (!(s & ssCtrl)) return true;  // Del, Backspace, arrows, letters
  switch (key) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Y':
    case 'Z':
    case VK_INSERT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
    case VK_BACK: return true;
    default: return false;
  }
}

// Tries the pop-up menus from the focused control outward, then the form's menu, then the main
// window's, and stops at the first that runs an item. A menu whose match stays disabled lets the
// search go on.
bool RunMenuShortCut(TControl* focus, TShortCut s) {
  if (!focus || !s) return false;
  for (TControl* c = focus; c; c = c->GetParent())
    if (TPopupMenu* m = c->GetPopupMenu())
      if (m->IsShortCut(s)) return true;
  TForm* form = focus->GetParentForm();
  // The focus may be the form itself rather than a control on it.
  if (!form && dynamic_cast<TForm*>(focus)) form = static_cast<TForm*>(focus);
  if (form && form->GetMenu() && form->GetMenu()->IsShortCut(s)) return true;
  // A key in a window beside the main window (a tool window such as a
  // drawing board) reaches the main window's menu as well.
  TForm* main = MainFormBeside(form);
  return main && main->GetMenu() && main->GetMenu()->IsShortCut(s);
}

bool PopupControlMenu(TControl* c, QPoint global) {
  TPopupMenu* m = c->GetPopupMenu();
  if (!m || !m->GetAutoPopup()) return false;
  // Set before Popup, so that OnPopup can tell which control the menu was opened for.
  m->SetPopupComponent(c);
  m->Popup(global.x(), global.y());
  return true;
}
