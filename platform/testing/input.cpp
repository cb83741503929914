/*
 * Turns test calls into toolkit events sent straight to the widget behind a control. Mouse
 * functions go through SendMouse or, for the wheel, a loop of their own, and aim at MouseTarget;
 * key functions send to the control's widget itself or, in PressKeyWhereFocused, to the window's
 * focus widget. Events are delivered before the call returns, so handlers have run by then, but
 * anything they post waits for ProcessEvents. Most calls do nothing when the control has no
 * widget; the control itself must not be null except in IsOnScreen.
 */
#include "platform/testing/input.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>

#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/input_journal.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/menus_p.h"
#include "platform/win/keys.h"

namespace seam {
namespace {

// Scroll areas take their mouse input on the viewport.
QWidget* MouseTarget(TControl* c) {
  QWidget* w = c->Impl()->widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return area->viewport();
  return w;
}

Qt::MouseButton QtButton(TMouseButton b) {
  return b == mbRight ? Qt::RightButton : b == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

Qt::KeyboardModifiers QtMods(TShiftState s) {
  Qt::KeyboardModifiers m;
  if (s & ssShift) m |= Qt::ShiftModifier;
  if (s & ssCtrl) m |= Qt::ControlModifier;
  if (s & ssAlt) m |= Qt::AltModifier;
  return m;
}

void SendMouse(TControl* c, QEvent::Type type, int x, int y, TMouseButton b, Qt::MouseButtons held, TShiftState s) {
  QWidget* w = MouseTarget(c);
  if (!w) return;
  QPointF local(x, y);
  // The toolkit expects no button as the cause of a move; the buttons kept down travel in the held
  // set instead.
  QMouseEvent e(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : QtButton(b), held,
                QtMods(s));
  QCoreApplication::sendEvent(w, &e);
}

int QtKey(unsigned short vk) {
  // Virtual key codes of letters and digits equal the toolkit's, so they pass unchanged.
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
  // Both sets number the function keys in a row: F5 is four past F1 in each.
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_SPACE: return Qt::Key_Space;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    default: return Qt::Key_unknown;
  }
}

QWidget* KeyTarget(TControl* c) { return c->Impl()->widget; }

}  // namespace

void MousePress(TControl* c, int x, int y, TMouseButton b, TShiftState s) {
  // The held buttons describe the state after the event, so a press includes its own button and a
  // release leaves it out.
  SendMouse(c, QEvent::MouseButtonPress, x, y, b, QtButton(b), s);
}

void MouseRelease(TControl* c, int x, int y, TMouseButton b, TShiftState s) {
  SendMouse(c, QEvent::MouseButtonRelease, x, y, b, Qt::NoButton, s);
}

void MouseMove(TControl* c, int x, int y, TShiftState s) {
  // Only the left and right buttons can be held during a move; other bits of the shift state reach
  // the event as modifiers.
  Qt::MouseButtons held;
  if (s & ssLeft) held |= Qt::LeftButton;
  if (s & ssRight) held |= Qt::RightButton;
  SendMouse(c, QEvent::MouseMove, x, y, mbLeft, held, s);
}

void MouseClick(TControl* c, int x, int y, TMouseButton b, TShiftState s) {
  MousePress(c, x, y, b, s);
  MouseRelease(c, x, y, b, s);
}

void MouseDoubleClick(TControl* c, int x, int y) {
  MouseDoubleClickPress(c, x, y);
  MouseRelease(c, x, y);
}

void MouseDoubleClickPress(TControl* c, int x, int y) {
  MouseClick(c, x, y);
  // The second press goes out as a double-click event in place of an ordinary press, which is how
  // the toolkit reports it.
  MouseSecondPress(c, x, y);
}

void MouseSecondPress(TControl* c, int x, int y) {
  SendMouse(c, QEvent::MouseButtonDblClick, x, y, mbLeft, Qt::LeftButton, 0);
}

void MouseWheel(TControl* c, int x, int y, int delta, TShiftState s) {
  QWidget* w = MouseTarget(c);
  if (!w) return;
  // The toolkit hands a wheel event the widget under the pointer ignores on to its parents only
  // when the event came from the window system; a sent one stops at its receiver. Hand it on here
  // the same way, so that a wheel over a control without a handler reaches the box around it.
  QPointF local(x, y);
  const QPointF global = w->mapToGlobal(local);
  // Each round offers the wheel to one widget. The screen position stays fixed while the local one
  // is shifted into the parent: (5, 5) in a child placed at (10, 20) becomes (15, 25). Accepting
  // the event, reaching a window or a widget that blocks propagation ends the climb.
  while (w) {
    QWheelEvent e(local, global, QPoint(), QPoint(0, delta), Qt::NoButton, QtMods(s), Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
    if (e.isAccepted() || w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation)) break;
    local = w->mapToParent(local);
    w = w->parentWidget();
  }
}

namespace {

void SendKey(QWidget* w, unsigned short vk, TShiftState s) {
  QString text;
  // Lower-case letters lie 32 above the upper-case ones, so 'A' (65) without Shift types "a" (97).
  // Caps Lock plays no part.
  if (vk >= 'A' && vk <= 'Z') text = QChar((s & ssShift) ? vk : vk + 32);
  else if (vk >= '0' && vk <= '9') text = QChar(vk);
  else if (vk == VK_RETURN) text = "\r";
  else if (vk == VK_ESCAPE) text = QChar(27);
  else if (vk == VK_SPACE) text = " ";
  else if (vk == VK_TAB) text = "\t";
  // With Ctrl the key is a command, so it carries no text that an editor could insert.
  if (s & ssCtrl) text.clear();
  QKeyEvent press(QEvent::KeyPress, QtKey(vk), QtMods(s), text);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, QtKey(vk), QtMods(s), text);
  QCoreApplication::sendEvent(w, &release);
}

}  // namespace

void PressKey(TControl* c, unsigned short vk, TShiftState s) {
  if (QWidget* w = KeyTarget(c)) SendKey(w, vk, s);
}

void PressKeyWhereFocused(TControl* form, unsigned short vk, TShiftState s) {
  QWidget* window = form->Impl()->widget;
  if (!window) return;
  // The form's widget need not be the top-level one, and the focus is kept by the window.
  window = window->window();
  // This is the widget the window would give the keys to, known even while the window is not
  // active, so the test need not activate it first.
  QWidget* focus = window->focusWidget();
  SendKey(focus ? focus : window, vk, s);
}

TControl* ControlWithKeys(TControl* form) {
  QWidget* window = form->Impl()->widget;
  if (!window) return nullptr;
  // The focus may lie on an inner widget that is no control itself, so the search climbs to the
  // nearest one that belongs to a control.
  for (QWidget* w = window->window()->focusWidget(); w; w = w->parentWidget())
    if (TControl* c = ControlOf(w)) return c;
  return nullptr;
}

void TypeText(TControl* c, const AnsiString& text) {
  QWidget* w = KeyTarget(c);
  if (!w) return;
  for (QChar ch : ToQ(text)) {
    // Only presses are sent, without releases. An ASCII letter or digit gets its upper-case key
    // code; for any other character the code is 0 and the text says what was typed.
    QKeyEvent press(QEvent::KeyPress, ch.isLetterOrNumber() && ch.unicode() < 0x80 ? ch.toUpper().unicode() : 0,
                    Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(w, &press);
  }
}

void ChooseMenuItem(TMenuItem* item) {
  if (!item) return;
  // The choice is noted before the item's handlers run, so it stands in the journal ahead of
  // whatever they do.
  InputJournal::NoteMenuChoice(item);
  item->ChooseFromMenu();
}

void ActivateWindow(TControl* form) {
  QWidget* w = form->Impl()->widget;
  if (!w) return;
  w = w->window();
  w->activateWindow();
  // Handling events returns at once when none are pending, so the sleep sets the pace: 100 rounds
  // of 10 ms make about a second. If the window never becomes active, the call still returns
  // without a sign.
  for (int i = 0; i < 100 && !w->isActiveWindow(); ++i) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!w->isActiveWindow()) QThread::msleep(10);
  }
  Application->ProcessMessages();
}

void ProcessEvents() { Application->ProcessMessages(); }

bool IsOnScreen(TControl* c) {
  QWidget* w = c && c->Impl() ? c->Impl()->widget : nullptr;
  // The toolkit counts a widget as visible only when its parents are shown too, so a control on a
  // hidden form gives false.
  return w && w->isVisible();
}

}  // namespace seam
