#include "platform/vcl/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/lang/form_translator.h"
#include "platform/lang/translate.h"
#include "platform/testing/modal.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/first_picture_p.h"
#include "platform/vcl/forms_p.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/menus_p.h"
#include "platform/vcl/tool_frame.h"
#include "platform/win/keys.h"

namespace {

// The form's client area: child controls, mouse input and painting.
class FormClient : public ControlWidget<QWidget> {
public:
  explicit FormClient(TForm* f, QWidget* parent) : ControlWidget<QWidget>(f, parent) { setMouseTracking(true); }

protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (ctl_) ctl_->DispatchResize();
  }
  void paintEvent(QPaintEvent*) override {
    if (ctl_) ctl_->DispatchPaint();
  }
};

void FollowMainWindow(QWidget* main, bool minimised);
bool GoneWithMainWindow(const QWidget* w);

// A modal dialog takes the pointer from the windows beneath it, and the
// toolkit does not always tell the widget the pointer last entered there: a
// tool button under the menu item that opened the dialog stayed lit after it
// closed, until the pointer passed over it again. As the window takes input
// again, what the pointer is no longer over is told it has left.
void ForgetStaleHover(QWidget* window) {
  const QPoint at = QCursor::pos();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->testAttribute(Qt::WA_UnderMouse) || w->rect().contains(w->mapFromGlobal(at))) continue;
    w->setAttribute(Qt::WA_UnderMouse, false);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w, &leave);
    w->update();
  }
}

// The window: holds the menu bar above the client area and reports closing
// and activation.
class FormWindow : public ControlWidget<QWidget> {
public:
  explicit FormWindow(TForm* f) : ControlWidget<QWidget>(f) {}
  QPointer<QWidget> client;
  QPointer<QMenuBar> menu_bar;
  // The control that had the keys when the window was last hidden.
  QPointer<QWidget> focus_when_hidden;

  int MenuHeight() const { return menu_bar && !menu_bar->isHidden() ? menu_bar->sizeHint().height() : 0; }
  void Arrange() {
    const int mh = MenuHeight();
    if (menu_bar) menu_bar->setGeometry(0, 0, width(), mh);
    if (client) client->setGeometry(0, mh, width(), std::max(0, height() - mh));
    // Hidden windows get no resize events; keep their controls laid out.
    if (client && !client->isVisible() && ctl_) static_cast<TWinControl*>(ctl_)->Realign();
  }

protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    Arrange();
  }
  void showEvent(QShowEvent* e) override {
    // Made and about to be mapped: a tool window asks for its small frame.
    if ((windowFlags() & Qt::WindowType_Mask) == Qt::Tool) AskForToolFrame(this);
    QWidget::showEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the form hides or frees itself as its close handlers decide
    if (auto* f = static_cast<TForm*>(ctl_)) f->DispatchCloseRequest();
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowUnblocked) ForgetStaleHover(this);
    return ControlWidget<QWidget>::event(e);
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && ctl_) static_cast<TForm*>(ctl_)->DispatchActivate(isActiveWindow());
    if (e->type() == QEvent::WindowStateChange && ctl_ && ctl_ == Application->GetMainForm())
      FollowMainWindow(this, isMinimized());
  }
};

// The program's other windows go with its main window as it is minimised and
// come back with it, as they do with a program's own window on the desktop
// the programs were made for: a palette or a data window left open would
// otherwise stay alone on the empty screen. Only their windows go; the forms
// stay visible to the program.
std::vector<QPointer<FormWindow>> gone_with_main;

bool GoneWithMainWindow(const QWidget* w) {
  return std::any_of(gone_with_main.begin(), gone_with_main.end(),
                     [w](const QPointer<FormWindow>& gone) { return gone.data() == w; });
}

void FollowMainWindow(QWidget* main, bool minimised) {
  if (minimised) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<FormWindow*>(top);
          form && form != main && form->isVisible() && !form->isMinimized()) {
        gone_with_main.emplace_back(form);
        form->hide();
      }
    return;
  }
  std::vector<QPointer<FormWindow>> back;
  back.swap(gone_with_main);
  for (const QPointer<FormWindow>& form : back)
    if (form && form->isHidden() && form->control() && form->control()->GetVisible()) form->show();
}

FormWindow* WindowOf(const TForm* f) { return static_cast<FormWindow*>(f->Impl()->widget.data()); }

// The form that activation last passed to. A message box or a colour, font or
// file dialog a form opens is no form of the program: when it closes and the
// window is active again, the form has never stopped being the active form.
TForm* active_form = nullptr;

}  // namespace

QWidget* BoxOwnerWindow() {
  for (TForm* f : {active_form, Application->GetMainForm()})
    if (f && WindowOf(f) && WindowOf(f)->isVisible()) return WindowOf(f);
  return nullptr;
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  auto* win = new FormWindow(this);
  win->client = new FormClient(this, win);
  win->resize(400, 300);
  win->Arrange();
  AttachWidget(this, win, win->client);
  win->client->show();
  // A form is a hidden window until it is first shown.
  TControl::SetVisible(false);
  Screen->forms_.push_back(this);
}

TForm::~TForm() {
  if (OnDestroy) Application->Guard([&] { OnDestroy(this); });
  if (active_form == this) active_form = nullptr;
  auto& v = Screen->forms_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  Application->FormDestroyed(this);
  if (auto* loop = static_cast<QEventLoop*>(modal_loop_)) loop->quit();
  DestroyComponents();
}

int TForm::GetLeft() const { return WindowOf(this) ? WindowOf(this)->x() : 0; }
int TForm::GetTop() const { return WindowOf(this) ? WindowOf(this)->y() : 0; }
int TForm::GetWidth() const { return WindowOf(this) ? WindowOf(this)->width() : 0; }
int TForm::GetHeight() const { return WindowOf(this) ? WindowOf(this)->height() : 0; }
void TForm::SetLeft(int v) { SetBounds(v, GetTop(), GetWidth(), GetHeight()); }
void TForm::SetTop(int v) { SetBounds(GetLeft(), v, GetWidth(), GetHeight()); }
void TForm::SetWidth(int v) { SetBounds(GetLeft(), GetTop(), v, GetHeight()); }
void TForm::SetHeight(int v) { SetBounds(GetLeft(), GetTop(), GetWidth(), v); }

void TForm::SetBounds(int left, int top, int width, int height) {
  FormWindow* w = WindowOf(this);
  if (!w) return;
  // Moved by the program once made: the form has a place of its own.
  if (created_ && (left != w->x() || top != w->y())) placed_ = true;
  w->move(left, top);
  // A fixed frame keeps the user from resizing it, not the program.
  const QSize size(std::max(1, width), std::max(1, height));
  if (w->minimumSize() == w->maximumSize() && w->minimumSize() != size) w->setFixedSize(size);
  else w->resize(size);
  w->Arrange();
}

int TForm::GetClientWidth() const {
  FormWindow* w = WindowOf(this);
  return w && w->client ? w->client->width() : 0;
}
int TForm::GetClientHeight() const {
  FormWindow* w = WindowOf(this);
  if (!w || !w->client) return 0;
  w->Arrange();  // the menu bar's height may have changed since
  return w->client->height();
}
void TForm::SetClientWidth(int v) { SetWidth(v); }
void TForm::SetClientHeight(int v) {
  FormWindow* w = WindowOf(this);
  if (w) SetHeight(v + w->MenuHeight());
}

AnsiString TForm::GetText() const { return WindowOf(this) ? FromQ(WindowOf(this)->windowTitle()) : AnsiString(); }
void TForm::SetText(AnsiString v) {
  if (FormWindow* w = WindowOf(this)) w->setWindowTitle(ToQ(v));
}

void TForm::SetColor(TColor c) {
  TControl::SetColor(c);
  FormWindow* w = WindowOf(this);
  if (w && w->client) {
    QPalette pal = w->client->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    w->client->setPalette(pal);
    w->client->setAutoFillBackground(true);
  }
}

void TForm::SetParent(TWinControl* p) {
  // Forms stay top-level windows; a parent only ties their lifetime.
  TControl::SetParent(p);
}

void TForm::SetBorderStyle(TFormBorderStyle b) {
  border_style_ = b;
  FormWindow* w = WindowOf(this);
  if (!w) return;
  const bool shown = w->isVisible();
  Qt::WindowFlags flags = Qt::Window;
  switch (b) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    // A dialog frame has a title and a close box only: no minimise or maximise.
    case bsDialog:
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    // A tool window's small frame has its title and a close box only, so
    // that a narrow palette's caption is not crowded out by frame buttons.
    case bsToolWindow:
    case bsSizeToolWin:
      flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
      break;
    default: break;
  }
  if (!border_icons_.Contains(biSystemMenu)) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
  } else if (b != bsNone && (!border_icons_.Contains(biMinimize) || !border_icons_.Contains(biMaximize))) {
    // The frame's buttons are the icons asked for: a close box, and a
    // minimise or maximise box only when named.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags &= ~Qt::WindowMinMaxButtonsHint;
    const bool close_box_only = b == bsDialog || b == bsToolWindow || b == bsSizeToolWin;
    if (border_icons_.Contains(biMinimize) && !close_box_only) flags |= Qt::WindowMinimizeButtonHint;
    if (border_icons_.Contains(biMaximize) && !close_box_only) flags |= Qt::WindowMaximizeButtonHint;
  }
  // A stay-on-top form stays above the main window only (its owner window,
  // set when it is shown), so dialogs and message boxes open above it. The
  // window manager keeps a window above its owner only when it is of a
  // transient kind, so a plain frame becomes a dialog's.
  if (form_style_ == fsStayOnTop && (flags & Qt::WindowType_Mask) == Qt::Window)
    flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  w->setWindowFlags(flags);
  if (b == bsDialog || b == bsSingle || b == bsToolWindow) w->setFixedSize(w->size());
  else w->setMinimumSize(0, 0), w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (shown) w->show();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  border_icons_ = icons;
  SetBorderStyle(border_style_);
}

void TForm::SetFormStyle(TFormStyle s) {
  form_style_ = s;
  SetBorderStyle(border_style_);
}

TWindowState TForm::GetWindowState() const {
  FormWindow* w = WindowOf(this);
  if (!w) return wsNormal;
  if (w->isMinimized()) return wsMinimized;
  if (w->isMaximized()) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState s) {
  FormWindow* w = WindowOf(this);
  if (!w) return;
  Qt::WindowStates st = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (s == wsMinimized) st |= Qt::WindowMinimized;
  if (s == wsMaximized) st |= Qt::WindowMaximized;
  w->setWindowState(st);
}

void TForm::SetModalResult(TModalResult r) {
  modal_result_ = r;
  if (modal_ && r != mrNone)
    if (auto* loop = static_cast<QEventLoop*>(modal_loop_)) loop->quit();
}

void TForm::SetMenu(TMainMenu* m) {
  menu_ = m;
  FormWindow* w = WindowOf(this);
  if (!w) return;
  if (w->menu_bar) {
    w->menu_bar->hide();
    w->menu_bar->setParent(nullptr);
  }
  w->menu_bar = m ? MenuBarOf(m) : nullptr;
  if (w->menu_bar) {
    w->menu_bar->setParent(w);
    w->menu_bar->show();
  }
  w->Arrange();
}

bool TForm::GetActive() const {
  FormWindow* w = WindowOf(this);
  return w && w->isActiveWindow();
}

TControl* TForm::GetActiveControl() const {
  FormWindow* w = WindowOf(this);
  if (!w) return nullptr;
  for (QWidget* f = w->focusWidget(); f && f != w; f = f->parentWidget())
    if (TControl* c = ControlOf(f)) return c;
  return nullptr;
}

void TForm::DoCreate() {
  if (created_) return;
  created_ = true;
  // Forms come up in the active language, before their creation handler runs.
  if (lang::IsActive()) lang::TranslateForm(*this);
  if (OnCreate) Application->Guard([&] { OnCreate(this); });
}

TForm* TForm::StaysAbove() const {
  auto shown = [this](TForm* f) { return f && f != this && WindowOf(f) && WindowOf(f)->isVisible(); };
  if (modal_) {
    if (shown(active_form)) return active_form;
    return shown(Application->GetMainForm()) ? Application->GetMainForm() : nullptr;
  }
  if (form_style_ == fsStayOnTop && shown(Application->GetMainForm())) return Application->GetMainForm();
  return nullptr;
}

void TForm::TieToOwner() {
  FormWindow* w = WindowOf(this);
  TForm* owner = StaysAbove();
  if (!w || !owner) return;
  w->winId();  // the native windows, for the window manager's owner hint
  WindowOf(owner)->winId();
  if (QWindow* h = w->windowHandle()) h->setTransientParent(WindowOf(owner)->windowHandle());
}

void TForm::PlaceOnShow() {
  FormWindow* w = WindowOf(this);
  if (!w) return;
  QRect area =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
  TForm* around = nullptr;
  if (position_ == poMainFormCenter) around = Application->GetMainForm();
  if (position_ == poOwnerFormCenter) around = dynamic_cast<TForm*>(GetOwner());
  // A dialog without a place of its own opens centred on the form it answers;
  // one the program has put somewhere opens there.
  if (position_ == poDesigned && modal_ && !placed_) around = StaysAbove();
  if (around == this) around = nullptr;
  // Centred frame on frame: move() places the frame's corner.
  if (around && WindowOf(around)) area = WindowOf(around)->frameGeometry();
  const QSize size = w->frameGeometry().size();
  if (position_ == poScreenCenter || position_ == poDesktopCenter || around)
    w->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void TForm::SetVisible(bool v) {
  FormWindow* w = WindowOf(this);
  // A window gone with the minimised main window is still the form's shown
  // one: hidden now, it runs its hiding and does not come back.
  const bool was = w && (w->isVisible() || GoneWithMainWindow(w));
  TControl::SetVisible(v);
  if (!w || v == was) return;
  if (v) {
    DoCreate();
    // The first picture the user waits for is the main window's.
    const bool first_of_main = !shown_once_ && Application->GetMainForm() == this;
    const bool placed_on_show = !shown_once_ || modal_;
    if (placed_on_show) PlaceOnShow();
    shown_once_ = true;
    // The show handler may give the keys to a control of its choice.
    const int focus_choices = ProgramFocusChoices();
    const QRect placed = w->geometry();
    if (OnShow) Application->Guard([&] { OnShow(this); });
    // A show handler that sized the window without moving it: the window is
    // placed again at its new size (a dialog sized to what it shows stays
    // centred). Both places are the client area's: once the window has been
    // shown its frame is known, and its pos() is the frame's.
    if (placed_on_show && w->geometry().topLeft() == placed.topLeft() && w->size() != placed.size()) PlaceOnShow();
    TieToOwner();
    const PictureMemory picture = first_of_main ? MakePictureMemory(w) : PictureMemory{};
    w->show();
    FaultInBeside(picture);
    // Shown again, the window gives the keys back to the control that had
    // them when it was hidden, as the desktop's dialogs do, unless the show
    // handler gave them to a control of its choice. The toolkit, when a
    // dialog's window was hidden as the save dialog it had opened closed, had
    // moved them on to the next control (确定's 取消), so that Enter at the
    // next showing cancelled the dialog.
    if (QWidget* had = w->focus_when_hidden; had && ProgramFocusChoices() == focus_choices && had->isEnabled() &&
                                             w->isAncestorOf(had) && had->isVisibleTo(w))
      had->setFocus(Qt::ActiveWindowFocusReason);
    // The stay-on-top forms shown before the main window now stay above it.
    // The window manager reads the owner hint when a window is mapped, so
    // they are mapped again, after the main window.
    if (Application->GetMainForm() == this)
      for (TForm* f : Screen->forms_)
        if (f != this && f->form_style_ == fsStayOnTop && WindowOf(f) && WindowOf(f)->isVisible()) {
          FormWindow* fw = WindowOf(f);
          const QPoint at = fw->pos();
          fw->hide();
          f->TieToOwner();
          fw->show();
          fw->move(at);
        }
    w->Arrange();
    Realign();
    w->raise();
    w->activateWindow();
    DispatchActivate(true);
  } else {
    const bool was_active = active_form == this || w->isActiveWindow();
    w->focus_when_hidden = w->focusWidget();
    w->hide();
    if (OnHide) Application->Guard([&] { OnHide(this); });
    active_ = false;
    if (active_form == this) active_form = nullptr;
    if (was_active && !modal_) HandActivationOn();
  }
}

// The active window hidden by the program (a progress window it closes, a
// palette closed by its button), the form it belongs to is active again, as
// on the system the program came from; else the keys go nowhere until the
// user clicks a window. The window system may still be handing activation to
// the hidden window, so it is asked again once that has arrived. A modal
// form's ending hands activation back by itself.
void TForm::HandActivationOn() {
  TForm* to = dynamic_cast<TForm*>(GetOwner());
  const auto shown = [this](TForm* f) { return f && f != this && WindowOf(f) && WindowOf(f)->isVisible(); };
  if (!shown(to)) to = Application->GetMainForm();
  if (!shown(to)) return;
  const QPointer<QWidget> target = WindowOf(to);
  const auto ask = [target] {
    if (!target || !target->isVisible() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
      return;
    // Not over a window shown meanwhile.
    const QWidget* now = QApplication::activeWindow();
    if (now && now != target && now->isVisible()) return;
    if (QWindow* h = target->windowHandle()) h->requestActivate();
  };
  ask();
  QTimer::singleShot(50, target, ask);
}

void TForm::Show() {
  SetVisible(true);
  if (FormWindow* w = WindowOf(this)) w->raise();
}

void TForm::DispatchActivate(bool active) {
  // The window losing activation says nothing yet: to a box or common dialog
  // the form opened, or to another program, the form stays the active one.
  // It loses activation when another form gains it, or when it is hidden.
  if (!active) return;
  if (active_form == this) {
    active_ = true;
    return;
  }
  TForm* previous = active_form;
  active_form = this;
  if (previous && previous->active_) {
    previous->active_ = false;
    if (previous->OnDeactivate) Application->Guard([&] { previous->OnDeactivate(previous); });
  }
  active_ = true;
  if (OnActivate) Application->Guard([&] { OnActivate(this); });
}

bool TForm::CloseQuery() {
  bool can_close = true;
  if (OnCloseQuery) Application->Guard([&] { OnCloseQuery(this, can_close); });
  return can_close;
}

bool TForm::CloseModal() {
  if (!CloseQuery()) return false;
  TCloseAction action = caHide;
  if (OnClose) Application->Guard([&] { OnClose(this, action); });
  return action != caNone;
}

void TForm::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (closing_) return;
  closing_ = true;
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{closing_};
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) Application->Guard([&] { OnClose(this, action); });
  if (action == caNone) return;
  if (Application->GetMainForm() == this) {
    SetVisible(false);
    Application->MainFormClosed();
    return;
  }
  switch (action) {
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree:
      SetVisible(false);
      Release();
      break;
    default: SetVisible(false); break;
  }
}

bool TForm::DispatchCloseRequest() {
  Close();
  return !GetVisible();
}

void TForm::Release() {
  FormWindow* w = WindowOf(this);
  if (!w) return;
  // Tied to the window, so a form freed meanwhile by its owner is not freed twice.
  QTimer::singleShot(0, w, [this] { delete this; });
}

// A form that opened a modal form is still the one in use when that form
// ends: activation comes back to it without its OnActivate, so what the user
// typed into a dialog is not filled over from the stored values, and what a
// window drew right after its dialog closed is not painted over when the
// window manager hands activation back later. It was activated when it was
// shown; it stays active until another form of the program takes activation
// or it is hidden.
void TForm::ReturnActivationTo(TForm* beneath) {
  const auto& forms = Screen->forms_;
  if (!beneath || std::find(forms.begin(), forms.end(), beneath) == forms.end()) return;
  FormWindow* w = WindowOf(beneath);
  if (!w || !w->isVisible()) return;
  active_form = beneath;
  beneath->active_ = true;
}

TModalResult TForm::ShowModal() {
  EnsureApplication();
  FormWindow* w = WindowOf(this);
  // Already in its modal loop (a dialog above it opening it again): a second
  // loop on it would be hidden beneath that dialog and take its input away.
  if (modal_ && (modal_loop_ || seam::ModalDriver::Current())) {
    if (w) w->raise();
    return mrCancel;
  }
  DoCreate();
  modal_ = true;
  modal_result_ = mrNone;
  struct EndModal {
    TForm* self;
    QPointer<QWidget> alive;
    TForm* beneath;
    ~EndModal() {
      if (alive) self->modal_ = false;  // not when the form was freed while shown
      ReturnActivationTo(beneath);
    }
  } end_modal{this, w, active_form != this ? active_form : nullptr};

  if (seam::ModalDriver* driver = seam::ModalDriver::Current()) {
    SetVisible(true);
    driver->Drive(*this);
    TModalResult r = modal_result_;
    if (r == mrNone) r = mrCancel;
    else if (!CloseModal()) r = mrNone;  // the form refused to close
    modal_result_ = r;
    SetVisible(false);
    modal_ = false;
    return r;
  }

  if (w) w->setWindowModality(Qt::ApplicationModal);
  SetVisible(true);
  QEventLoop loop;
  modal_loop_ = &loop;
  QPointer<QWidget> alive = w;
  for (;;) {
    // A loop the toolkit refuses to run (the program is ending) ends the
    // dialog as cancelled rather than asking again and again.
    if (modal_result_ == mrNone && loop.exec() < 0) {
      modal_result_ = mrCancel;
      break;
    }
    if (!alive) return mrCancel;  // freed while shown
    if (modal_result_ == mrNone) {
      if (!Application->Terminated) continue;
      modal_result_ = mrCancel;
    }
    if (Application->Terminated || CloseModal()) break;
    modal_result_ = mrNone;
  }
  modal_loop_ = nullptr;
  SetVisible(false);
  modal_ = false;
  if (w) w->setWindowModality(Qt::NonModal);
  return modal_result_;
}

TForm* MainFormBeside(TForm* form) {
  TForm* main = Application->GetMainForm();
  if (!form || !main || main == form || !main->GetVisible() || !main->GetEnabled()) return nullptr;
  for (int i = 0; i < Screen->GetFormCount(); ++i)
    if (Screen->Forms(i)->IsModal()) return nullptr;
  return main;
}

bool TForm::OpenMenuBarByKey() {
  FormWindow* w = WindowOf(this);
  QMenuBar* bar = w ? w->menu_bar.data() : nullptr;
  if (!bar || bar->isHidden()) {
    // A window beside the main window (a parts box) has no bar of its own:
    // the main window's opens, as its items' keys reach it from there.
    TForm* main = MainFormBeside(this);
    return main && main->OpenMenuBarByKey();
  }
  for (QAction* a : bar->actions())
    if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
      bar->setActiveAction(a);
      return true;
    }
  return false;
}

bool TForm::HandleDialogKey(unsigned short key, TControl* from) {
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  if (key == VK_RETURN && from && from->WantsReturn()) return false;
  if (key == VK_RETURN) {
    if (auto* b = dynamic_cast<TButton*>(from)) {
      b->Click();
      return true;
    }
  }
  // Depth-first over the controls standing on this form.
  std::vector<TWinControl*> todo{this};
  while (!todo.empty()) {
    TWinControl* box = todo.back();
    todo.pop_back();
    for (int i = 0; i < box->GetControlCount(); ++i) {
      TControl* c = box->Controls(i);
      if (!c->GetVisible() || !c->GetEnabled()) continue;
      if (auto* b = dynamic_cast<TButton*>(c)) {
        if ((key == VK_RETURN && b->GetDefault()) || (key == VK_ESCAPE && b->GetCancel())) {
          b->Click();
          return true;
        }
      } else if (auto* wc = dynamic_cast<TWinControl*>(c)) {
        todo.push_back(wc);
      }
    }
  }
  return false;
}

void TForm::DispatchPaint() {
  if (OnPaint) Application->Guard([&] { OnPaint(this); });
}

// ---- screen and cursors -----------------------------------------------------

QCursor CursorOfHandle(TCursorData* h) { return h ? h->cursor : QCursor(); }

TCursorData* KeepCursor(const QCursor& cursor) {
  static std::vector<std::unique_ptr<TCursorData>> arena;
  arena.push_back(std::make_unique<TCursorData>(TCursorData{cursor}));
  return arena.back().get();
}

HCURSOR CreateCursorFromFile(const AnsiString& path, int hot_x, int hot_y) {
  EnsureApplication();
  const QPixmap pm = PixmapFromFile(path);
  if (pm.isNull()) return nullptr;
  return KeepCursor(QCursor(pm, hot_x, hot_y));
}

HCURSOR StandardCursor(TCursor shape) {
  EnsureApplication();
  return KeepCursor(QCursor(CursorShapeOf(shape)));
}

HCURSOR& TScreen::CursorTable::operator[](int index) {
  if (index < 0) throw ERangeError("Cursor index out of range");
  if (static_cast<std::size_t>(index) >= slots_.size()) slots_.resize(static_cast<std::size_t>(index) + 1, nullptr);
  return slots_[static_cast<std::size_t>(index)];
}

HCURSOR TScreen::CursorTable::Get(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= slots_.size()) return nullptr;
  return slots_[static_cast<std::size_t>(index)];
}

int TScreen::GetWidth() const {
  EnsureApplication();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int TScreen::GetHeight() const {
  EnsureApplication();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

void TScreen::SetCursor(TCursor c) {
  EnsureApplication();
  if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
  cursor_ = c;
  if (c == crDefault) return;
  HCURSOR h = c > 0 ? Cursors.Get(c) : nullptr;
  QApplication::setOverrideCursor(h ? h->cursor : QCursor(CursorShapeOf(c)));
}

TForm* TScreen::GetActiveForm() const {
  for (TForm* f : forms_)
    if (f->GetActive()) return f;
  return nullptr;
}

namespace {
TScreen& TheScreen() {
  static TScreen* s = new TScreen;  // never freed, like the application object
  return *s;
}
}  // namespace

TScreen* Screen = &TheScreen();

TBitmap* TForm::GetFormImage() const {
  auto* out = new TBitmap();
  FormWindow* w = WindowOf(this);
  if (!w || !w->client) return out;
  SettleSizes(w->client);
  const QImage img = w->client->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (img.isNull()) return out;
  out->SetSize(img.width(), img.height());
  for (int y = 0; y < img.height(); ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
    std::uint32_t* row = out->Row(y);
    for (int x = 0; x < img.width(); ++x) row[x] = src[x] & 0x00FFFFFFu;
  }
  return out;
}
