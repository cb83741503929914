/*
 * Records mouse, key and menu input as numbered events and plays them back. While recording, an
 * application-wide event filter turns Qt events into JournalEvents, and NoteMenuChoice adds menu
 * choices through the shared g_recording pointer. Both sides identify windows and menu items by
 * hashing the same name paths, so a change to how a path is built makes earlier recordings miss
 * their targets. The player rebuilds Qt events and carries held buttons and shift keys from one
 * event to the next, so events must be played in the order recorded.
 */
#include "platform/vcl/input_journal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace {

// ---- window numbers -------------------------------------------------------------

// A widget among its siblings: the name of its control, or else its kind and
// its place among the siblings of that kind; a window by its name or title.
QString Segment(QWidget* w) {
  // A control's name wins because it does not depend on sibling order or on the title.
  if (TControl* c = ControlOf(w))
    if (!c->GetName().IsEmpty()) return ToQ(c->GetName());
  QString key = QString::fromLatin1(w->metaObject()->className());
  if (!w->objectName().isEmpty()) key += "=" + w->objectName();
  if (w->isWindow()) return key + ":" + w->windowTitle();
  if (QWidget* parent = w->parentWidget()) {
    // Counts earlier siblings of exactly the same class, so the third unnamed QPushButton becomes
    // "QPushButton#2". Child windows are left out, so opening a dialog does not shift the numbers.
    int index = 0;
    for (QObject* s : parent->children()) {
      if (s == w) break;
      auto* sibling = qobject_cast<QWidget*>(s);
      if (sibling && !sibling->isWindow() && sibling->metaObject() == w->metaObject()) ++index;
    }
    key += "#" + QString::number(index);
  }
  return key;
}

// A 32-bit FNV-1a hash of the UTF-8 bytes. The top bit is dropped to keep the result non-negative,
// and results below kJournalFirstWindow are moved up by it: 5 becomes 21.
std::int32_t NumberOf(const QString& path) {
  std::uint32_t h = 2166136261u;
  for (char c : path.toUtf8()) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  auto n = static_cast<std::int32_t>(h & 0x7FFFFFFFu);
  return n < kJournalFirstWindow ? n + kJournalFirstWindow : n;
}

std::int32_t WindowNumber(QWidget* w) {
  QString path;
  // Climbs to the enclosing window and stops there, so a dialog's parent is not part of its path.
  // Edit1 on Panel1 in Form1 gives "Form1/Panel1/Edit1".
  for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
    path = path.isEmpty() ? Segment(p) : Segment(p) + "/" + path;
  return NumberOf(path);
}

// The window with that number: one on the screen first, else any.
QWidget* FindWindow(std::int32_t number) {
  QWidget* hidden = nullptr;
  // Numbers cannot be turned back into paths, so each widget's number is worked out and compared.
  // Widgets with equal paths share a number, hence the preference for a visible one.
  for (QWidget* w : QApplication::allWidgets()) {
    if (WindowNumber(w) != number) continue;
    if (w->isVisible()) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

// ---- menu items -------------------------------------------------------------------

TForm* FormOf(TComponent* c) {
  for (; c; c = c->GetOwner())
    if (auto* f = dynamic_cast<TForm*>(c)) return f;
  return nullptr;
}

// The prefix sets these hash inputs apart from plain item names and from widget paths. A null form
// hashes the prefix alone.
std::int32_t MenuFormNumber(TForm* form) { return NumberOf("menu:" + (form ? ToQ(form->GetName()) : QString())); }

// An item by its name, or the captions down to it where it has none.
std::uint32_t ItemNumber(TMenuItem* item) {
  QString key = ToQ(item->GetName());
  // Each parent is put in front, so an unnamed "Open" under "File" gives a key ending in
  // "File>Open>". Changing a caption therefore changes the number of an unnamed item.
  if (key.isEmpty())
    for (TMenuItem* i = item; i; i = i->GetParent()) key = ToQ(i->GetCaption()) + ">" + key;
  return static_cast<std::uint32_t>(NumberOf(key));
}

// Searches depth first through owned components, not through the menu's parent links, and tests an
// item before the components it owns.
TMenuItem* FindItemUnder(TComponent* c, std::uint32_t number) {
  for (int i = 0; i < c->GetComponentCount(); ++i) {
    TComponent* sub = c->Components(i);
    if (auto* item = dynamic_cast<TMenuItem*>(sub))
      if (ItemNumber(item) == number) return item;
    if (TMenuItem* found = FindItemUnder(sub, number)) return found;
  }
  return nullptr;
}

// ---- events ------------------------------------------------------------------------

constexpr unsigned kShiftBit = 1, kCtrlBit = 2, kAltBit = 4, kMetaBit = 8, kKeypadBit = 16;

// These bits are the journal's own format, held in the top byte of param_h; ModifiersOf must stay
// its exact inverse.
unsigned BitsOf(Qt::KeyboardModifiers m) {
  unsigned bits = 0;
  if (m & Qt::ShiftModifier) bits |= kShiftBit;
  if (m & Qt::ControlModifier) bits |= kCtrlBit;
  if (m & Qt::AltModifier) bits |= kAltBit;
  if (m & Qt::MetaModifier) bits |= kMetaBit;
  if (m & Qt::KeypadModifier) bits |= kKeypadBit;
  return bits;
}

Qt::KeyboardModifiers ModifiersOf(unsigned bits) {
  Qt::KeyboardModifiers m;
  if (bits & kShiftBit) m |= Qt::ShiftModifier;
  if (bits & kCtrlBit) m |= Qt::ControlModifier;
  if (bits & kAltBit) m |= Qt::AltModifier;
  if (bits & kMetaBit) m |= Qt::MetaModifier;
  if (bits & kKeypadBit) m |= Qt::KeypadModifier;
  return m;
}

// The shift key a key is, or 0.
unsigned ModifierKeyBit(int key) {
  switch (key) {
    case Qt::Key_Shift: return kShiftBit;
    case Qt::Key_Control: return kCtrlBit;
    case Qt::Key_Alt: return kAltBit;
    case Qt::Key_Meta: return kMetaBit;
    default: return 0;
  }
}

int KeyOfBit(unsigned bit) {
  return bit == kShiftBit  ? Qt::Key_Shift
         : bit == kCtrlBit ? Qt::Key_Control
         : bit == kAltBit  ? Qt::Key_Alt
                           : Qt::Key_Meta;
}

std::uint32_t MouseMessage(QEvent::Type type, Qt::MouseButton b) {
  if (type == QEvent::MouseMove) return kJournalMouseMove;
  const std::uint32_t base = b == Qt::RightButton    ? kJournalRightDown
                             : b == Qt::MiddleButton ? kJournalMiddleDown
                                                     : kJournalLeftDown;
  // Relies on each button's messages being consecutive as down, up, double: a right release is
  // 0x0204 + 1 = 0x0205. Play divides by 3 to undo this.
  return base + (type == QEvent::MouseButtonRelease ? 1 : type == QEvent::MouseButtonDblClick ? 2 : 0);
}

TControl* ControlAbove(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (TControl* c = ControlOf(w)) return c;
  return nullptr;
}

}  // namespace

// ---- the recorder --------------------------------------------------------------------

struct InputJournal::Impl : QObject {
  // May be empty; Take then drops the event.
  Record record;
  MouseKept mouse_kept;
  bool on = false;
  // The last event seen, so that the same event passed on to a parent
  // widget is not taken twice.
  QPointer<QWidget> last_receiver;
  QEvent::Type last_type = QEvent::None;
  quint64 last_time = 0;
  unsigned modifiers = 0;  // the shift keys held as the journal has them

  void Take(const JournalEvent& e) {
    if (record) record(e);
  }
  bool eventFilter(QObject* o, QEvent* e) override;
};

namespace {
// The journal started last, or null; it lets the static NoteMenuChoice reach a recorder without
// being given one.
InputJournal::Impl* g_recording = nullptr;
}

// Returns false on every path, so recording never withholds an event from its widget.
bool InputJournal::Impl::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type type = e->type();
  const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
  const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
  if (!on || !(mouse || key)) return false;
  auto* w = qobject_cast<QWidget*>(o);
  // A choice in a menu is noted as the item chosen.
  if (!w || qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) return false;
  auto* input = static_cast<QInputEvent*>(e);
  // Qt offers an unhandled event to the parent widgets in turn. A repeat has the same type and
  // timestamp and arrives at an ancestor of the first receiver. That receiver stays stored when a
  // repeat is skipped, so grandparents match too.
  if (last_receiver && last_receiver != w && type == last_type && input->timestamp() == last_time &&
      w->isAncestorOf(last_receiver))
    return false;
  last_receiver = w;
  last_type = type;
  last_time = input->timestamp();
  const std::int32_t window = WindowNumber(w);
  if (key) {
    auto* k = static_cast<QKeyEvent*>(e);
    const unsigned bit = ModifierKeyBit(k->key());
    // A shift key's own event changes just its bit, by press or release. Any other key brings the
    // whole state up to date from the event, without the keypad flag, which is not a held key.
    if (bit) modifiers = type == QEvent::KeyPress ? modifiers | bit : modifiers & ~bit;
    else modifiers = BitsOf(k->modifiers()) & ~kKeypadBit;
    const QString text = k->text();
    const std::uint32_t ch = text.isEmpty() ? 0 : text.toUcs4().value(0) & 0xFFFFFF;
    // param_h packs the modifiers above a 24-bit character: Shift+A with text "A" gives
    // 0x01000041.
    Take({type == QEvent::KeyPress ? kJournalKeyDown : kJournalKeyUp, static_cast<std::uint32_t>(k->key()),
          (BitsOf(k->modifiers()) << 24) | ch, window});
    return false;
  }
  // Leaves before the shift keys are brought up to date, so a later recorded event still sees the
  // difference and notes it.
  if (mouse_kept && mouse_kept(ControlAbove(w))) return false;
  auto* m = static_cast<QMouseEvent*>(e);
  // Shift keys the journal has not seen go down (or up) before the event
  // that holds them.
  const unsigned held = BitsOf(m->modifiers()) & ~kKeypadBit;
  // The player takes a mouse event's modifiers only from shift key events it has played, so these
  // must come first. With Shift newly held, the bits differ, modifiers becomes 1 and a key down
  // with param_h 0x01000000 is noted.
  for (unsigned bit : {kShiftBit, kCtrlBit, kAltBit, kMetaBit}) {
    if ((held & bit) == (modifiers & bit)) continue;
    modifiers ^= bit;
    Take({(held & bit) ? kJournalKeyDown : kJournalKeyUp, static_cast<std::uint32_t>(KeyOfBit(bit)),
          BitsOf(ModifiersOf(modifiers)) << 24, window});
  }
  const QPoint p = m->position().toPoint();
  Take({MouseMessage(type, m->button()), static_cast<std::uint32_t>(p.x()), static_cast<std::uint32_t>(p.y()), window});
  return false;
}

InputJournal::InputJournal() : impl_(new Impl) {}

InputJournal::~InputJournal() {
  // Also clears g_recording, which would otherwise point at the deleted Impl.
  Stop();
  delete impl_;
}

void InputJournal::Start(Record record, MouseKept mouse_kept) {
  EnsureApplication();
  // Ends a running recording first, so the callbacks are replaced while the filter is off.
  Stop();
  impl_->record = std::move(record);
  impl_->mouse_kept = std::move(mouse_kept);
  // Shift keys already held now are noted ahead of the first mouse event that shows them.
  impl_->modifiers = 0;
  impl_->last_receiver = nullptr;
  impl_->on = true;
  qApp->installEventFilter(impl_);
  g_recording = impl_;
}

void InputJournal::Stop() {
  if (!impl_->on) return;
  impl_->on = false;
  // The application object may already be gone when a journal is destroyed late.
  if (qApp) qApp->removeEventFilter(impl_);
  // Another journal may have started since; its registration is left alone.
  if (g_recording == impl_) g_recording = nullptr;
}

bool InputJournal::Recording() const { return impl_->on; }

void InputJournal::NoteMenuChoice(TMenuItem* item) {
  // An item with subitems only opens a submenu, so it is not a choice.
  if (!g_recording || !item || item->GetCount() > 0) return;
  g_recording->Take({kJournalCommand, ItemNumber(item), 0, MenuFormNumber(FormOf(item))});
}

// ---- the player ------------------------------------------------------------------------

bool JournalPlayer::Play(const JournalEvent& e) {
  EnsureApplication();
  if (e.message == kJournalCommand) {
    for (int i = 0; i < Screen->FormCount; ++i) {
      TForm* form = Screen->Forms(i);
      if (MenuFormNumber(form) != e.window) continue;
      TMenuItem* item = FindItemUnder(form, e.param_l);
      // Forms can share a number, for instance two with the same name, so the search goes on to
      // the next form.
      if (!item) continue;
      TMenuItem* root = item;
      while (root->GetParent()) root = root->GetParent();
      // A pop-up's items are set up as it opens.
      if (auto* popup = dynamic_cast<TPopupMenu*>(root->GetOwner()))
        if (popup->OnPopup) Application->Guard([&] { popup->OnPopup(popup); });
      item->ChooseFromMenu();
      return true;
    }
    return false;
  }
  QWidget* w = FindWindow(e.window);
  if (!w) return false;
  if (e.message == kJournalKeyDown || e.message == kJournalKeyUp) {
    const int key = static_cast<int>(e.param_l);
    const unsigned bit = ModifierKeyBit(key);
    if (bit) modifiers_ = e.message == kJournalKeyDown ? modifiers_ | bit : modifiers_ & ~bit;
    const char32_t ch = e.param_h & 0xFFFFFF;
    const QString text = ch ? QString::fromUcs4(&ch, 1) : QString();
    // The key event carries the modifiers recorded with it, not modifiers_, which serves the mouse
    // events below.
    QKeyEvent k(e.message == kJournalKeyDown ? QEvent::KeyPress : QEvent::KeyRelease, key, ModifiersOf(e.param_h >> 24),
                text);
    QCoreApplication::sendEvent(w, &k);
    return true;
  }
  // Keeps the subtractions below from wrapping and refuses unknown messages.
  if (e.message < kJournalMouseMove || e.message > kJournalMiddleDouble) return false;
  QEvent::Type type = QEvent::MouseMove;
  Qt::MouseButton button = Qt::NoButton;
  if (e.message != kJournalMouseMove) {
    // For a right release, 0x0205 - 0x0201 = 4: remainder 1 is a release, quotient 1 the right
    // button.
    const std::uint32_t step = (e.message - kJournalLeftDown) % 3;
    const std::uint32_t which = (e.message - kJournalLeftDown) / 3;
    button = which == 0 ? Qt::LeftButton : which == 1 ? Qt::RightButton : Qt::MiddleButton;
    type = step == 0 ? QEvent::MouseButtonPress : step == 1 ? QEvent::MouseButtonRelease : QEvent::MouseButtonDblClick;
    // Updated before the event is built, as Qt's buttons() includes a button just pressed and
    // leaves out one just released.
    if (step == 1) buttons_ &= ~unsigned(button);
    else buttons_ |= unsigned(button);
  }
  // The signed cast brings back positions left of or above the widget: 0xFFFFFFFD is -3.
  const QPointF local(static_cast<std::int32_t>(e.param_l), static_cast<std::int32_t>(e.param_h));
  // The global position comes from where the window stands now, so a moved window still gets the
  // event at the same local point.
  QMouseEvent m(type, local, w->mapToGlobal(local), button, Qt::MouseButtons(int(buttons_)), ModifiersOf(modifiers_));
  QCoreApplication::sendEvent(w, &m);
  return true;
}
