#pragma once
// Private to the layer: the toolkit side of the controls.
#include <functional>

#include <QColor>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWheelEvent>
#include <QWidget>

#include "platform/vcl/controls.h"
#include "platform/vcl/gbk.h"

inline QString ToQ(const AnsiString& s) { return QString::fromStdString(GbkToUtf8(s)); }
inline AnsiString FromQ(const QString& s) { return Utf8ToGbk(s.toStdString()); }

// A colour of the program (0x00BBGGRR or a system colour) for the toolkit.
QColor ToQColor(TColor c);
// A picture file read as any data file (so one built into the program is
// found too); a null pixmap when it cannot be read or decoded.
QPixmap PixmapFromFile(const AnsiString& path);
// A copy of a bitmap's pixels; `key` (a pixel word) becomes transparent.
QImage ToQImage(const TBitmap& b, const std::uint32_t* key = nullptr);
// The same into `into`, whose pixels are reused when its size and format
// already fit (a picture shown at every mouse move is not allocated anew).
void ToQImage(const TBitmap& b, QImage& into, const std::uint32_t* key);
// A row of w pixels with their alpha made opaque; one pass the compiler
// vectorises.
void OpaqueRow(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int w);
// A font of the program for the toolkit's widgets.
QFont ToQFont(const TFont& f);
TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);
TMouseButton ButtonOf(Qt::MouseButton b);
// Virtual-key code of a key event, 0 when it has none.
unsigned short VirtualKeyOf(const QKeyEvent* e);
Qt::CursorShape CursorShapeOf(TCursor c);
// A cursor handle. Like the platform's, a handle lives until the program
// ends: the handles are kept in one arena, so a table slot written over or a
// handle a caller drops never dangles and never leaks.
struct TCursorData {
  QCursor cursor;
};
QCursor CursorOfHandle(TCursorData* h);
TCursorData* KeepCursor(const QCursor& cursor);

struct TControlImpl {
  QPointer<QWidget> widget;
  // Where child controls go (a form's client area, a scroll box's viewport).
  QPointer<QWidget> container;
  QWidget* Container() const { return container ? container.data() : widget.data(); }
  // A size measured once it is read or the control is shown: a label on a
  // window not on the screen yet, whose measuring would load the glyphs of
  // its text long before they are drawn. `measuring` while it runs.
  std::function<void()> measure;
  bool measuring = false;
  void Settle() {
    if (!measure) return;
    std::function<void()> m = std::move(measure);
    measure = nullptr;
    m();
  }
};

// Settles the sizes waiting on `root` and the controls on it: before a
// picture is taken of a window not on the screen.
void SettleSizes(QWidget* root);

// Sets the widget a control stands on. Call once from the control's constructor.
void AttachWidget(TControl* c, QWidget* w, QWidget* container = nullptr);

// Routes a widget's input to its control. Native widgets (buttons, edits) keep
// their own handling; plain surfaces (panels, images) take everything.
class ControlLink {
public:
  explicit ControlLink(TControl* c) : ctl_(c) {}
  virtual ~ControlLink() = default;
  TControl* control() const { return ctl_; }
  void detach() { ctl_ = nullptr; }

protected:
  TControl* ctl_;
};

// The control a widget stands for, or null.
inline TControl* ControlOf(QObject* o) {
  auto* l = dynamic_cast<ControlLink*>(o);
  return l ? l->control() : nullptr;
}

// A key pressed in a control: the shortcut of an item of the control's pop-up
// menu (or of a parent's), else of its form's main menu, else (no modal form
// being shown) of the application's main form's menu, runs that item as its
// menus would (TMenu::IsShortCut). Returns whether an item ran (menus.cpp).
bool RunMenuShortCut(TControl* focus, TShortCut s);
// Whether a text field keeps the key for its own editing (Del, Backspace,
// Ctrl+C/V/X/Z/A...) rather than a menu's shortcut.
bool TextFieldKeepsKey(QWidget* w, unsigned short key, TShiftState s);

// The window the last mouse press (not a double click's second press) went
// to, or null once it is gone: noted by the application's event filter.
QWidget* LastPressWindow();

template <class Base>
class ControlWidget : public Base, public ControlLink {
public:
  template <class... A>
  explicit ControlWidget(TControl* c, A&&... a) : Base(std::forward<A>(a)...), ControlLink(c) {}

protected:
  void mousePressEvent(QMouseEvent* e) override {
    Base::mousePressEvent(e);
    if (ctl_ && !in_double_click_) {
      auto p = e->position().toPoint();
      ctl_->DispatchMouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
    }
    e->accept();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    Base::mouseMoveEvent(e);
    if (ctl_) {
      auto p = e->position().toPoint();
      ctl_->DispatchMouseMove(ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
    }
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    Base::mouseReleaseEvent(e);
    if (ctl_) {
      auto p = e->position().toPoint();
      ctl_->DispatchMouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
    }
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // Two presses count as a double click only in one window: a click that
    // closed a dialog and a second one on the window beneath are two clicks,
    // the second a plain press.
    if (LastPressWindow() != this->window()) {
      mousePressEvent(e);
      return;
    }
    // The toolkit's default turns a double click into a press; ours is below.
    in_double_click_ = true;
    Base::mouseDoubleClickEvent(e);
    in_double_click_ = false;
    if (ctl_) {
      auto p = e->position().toPoint();
      ctl_->DispatchDblClick(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
    }
    e->accept();
  }
  void wheelEvent(QWheelEvent* e) override {
    if (ctl_ && ctl_->DispatchMouseWheel(ShiftOf(e->modifiers(), e->buttons()), e->angleDelta().y(),
                                         TPoint{e->position().toPoint().x(), e->position().toPoint().y()})) {
      e->accept();
      return;
    }
    Base::wheelEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (ctl_) {
      unsigned short key = VirtualKeyOf(e);
      TShiftState s = ShiftOf(e->modifiers(), Qt::NoButton);
      if (key && !TextFieldKeepsKey(this, key, s) && RunMenuShortCut(ctl_, ShortCut(key, s))) {
        e->accept();
        return;
      }
      bool go = true;
      if (key) go = ctl_->DispatchKeyDown(key, s);
      QString t = e->text();
      if (go && t.size() == 1 && t[0].unicode() < 0x80 && t[0].unicode() != 0) {
        char ch = static_cast<char>(t[0].unicode());
        go = ctl_->DispatchKeyPress(ch);
      }
      if (!go) {
        e->accept();
        return;
      }
    }
    Base::keyPressEvent(e);
    e->accept();  // keys never bubble to the parent control
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (ctl_) {
      unsigned short key = VirtualKeyOf(e);
      if (key && !ctl_->DispatchKeyUp(key, ShiftOf(e->modifiers(), Qt::NoButton))) {
        e->accept();
        return;
      }
    }
    Base::keyReleaseEvent(e);
    e->accept();
  }
  bool event(QEvent* e) override {
    // A control takes its font as it is shown, with its window or after it (a
    // box's items laid out on a resize), so that its first paint neither
    // changes its font nor lays its window out and draws it again; a font
    // changed later shows at the next paint.
    if ((e->type() == QEvent::Show || e->type() == QEvent::Paint) && ctl_) ctl_->FontChanged();
    return Base::event(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    if (ctl_) ctl_->DispatchResize();
  }
  void contextMenuEvent(QContextMenuEvent* e) override;

private:
  bool in_double_click_ = false;
};

// A control widget that marks for itself when it has the keys: repainted as
// it takes them and as it gives them up.
template <class Base>
class FocusMarkedWidget : public ControlWidget<Base> {
public:
  using ControlWidget<Base>::ControlWidget;

protected:
  void focusInEvent(QFocusEvent* e) override {
    ControlWidget<Base>::focusInEvent(e);
    this->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    ControlWidget<Base>::focusOutEvent(e);
    this->update();
  }
};

// How many times the program has given a control the keys (SetFocus), so
// that a window can tell whether a handler chose where they go.
int ProgramFocusChoices();

// Opens a control's pop-up menu at a screen point (menus.cpp).
bool PopupControlMenu(TControl* c, QPoint global);

template <class Base>
void ControlWidget<Base>::contextMenuEvent(QContextMenuEvent* e) {
  if (ctl_ && PopupControlMenu(ctl_, e->globalPos())) {
    e->accept();
    return;
  }
  Base::contextMenuEvent(e);
}
