#include "platform/vcl/application.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <thread>
#include <vector>

#include <fontconfig/fontconfig.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include "platform/vcl/bare_window.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/empty_glyphs_p.h"
#include "platform/vcl/font_family_p.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/session_bus_p.h"
#include "platform/vcl/style_p.h"
#include "platform/vcl/window_stack_p.h"
#include "platform/vcl/window_system_locale_p.h"
#include "platform/win/keys.h"
#include "platform/win/large_block.h"

namespace {

// Fills the toolkit's font list beside the making of the forms; joined
// before the main form is shown, or at the end where it never is.
std::thread g_font_list;

void JoinFontList() {
  if (g_font_list.joinable()) g_font_list.join();
}

// The program's own work beside the toolkit's start (StartBesideToolkit).
std::thread g_beside;

void JoinBeside() {
  if (g_beside.joinable()) g_beside.join();
}

int g_argc = 1;
char g_arg0[] = "lab";
char* g_default_argv[] = {g_arg0, nullptr};
char** g_argv = g_default_argv;

QPointer<QWidget> g_last_press_window;

// Runs OnIdle when the event queue runs empty, and again at once (after any
// message that came in meanwhile) while the handler leaves `done` false. Once
// it is done, the next idle call waits until some message has been handled.
// As the application's event filter it also hands key messages to
// Application->OnMessage before any control sees them.
class IdleDriver : public QObject {
public:
  IdleDriver() {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (Application->Idle()) {
        done_ = true;
        serial_at_done_ = serial_;
      } else {
        done_ = false;
        timer_.start();
      }
    });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
      if (!Application->OnIdle || timer_.isActive()) return;
      if (done_ && serial_ == serial_at_done_) return;
      timer_.start();
    });
  }

protected:
  bool eventFilter(QObject* target, QEvent* e) override {
    if (target != &timer_) ++serial_;
    if (e->type() == QEvent::MouseButtonPress && target->isWidgetType())
      g_last_press_window = static_cast<QWidget*>(target)->window();
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    if (!target->isWidgetType() || e == last_key_) return false;
    last_key_ = e;  // one event reaches several widgets while it propagates
    auto* k = static_cast<QKeyEvent*>(e);
    unsigned short vk = VirtualKeyOf(k);
    if (!vk) return false;
    TMsg msg{e->type() == QEvent::KeyPress ? unsigned{WM_KEYDOWN} : unsigned{WM_KEYUP}, vk, 0};
    return Application->DispatchMessage(msg);
  }

private:
  QTimer timer_;
  bool done_ = false;
  unsigned long long serial_ = 0, serial_at_done_ = 0;
  const QEvent* last_key_ = nullptr;
};

IdleDriver* g_idle = nullptr;

}  // namespace

QWidget* LastPressWindow() { return g_last_press_window; }

namespace {

void schedule_window_picture() {
  // LAB_WINDOW_PICTURE=<file.png> [LAB_WINDOW_PICTURE_MS=<delay>]: the screen
  // is saved as a picture once the program has run that long, and the program
  // ends; for looking at a laboratory's windows on a display without a user.
  // Counted from the toolkit's start, so a message box shown while the main
  // window is made (before the program's loop) is pictured and ended too.
  if (const char* picture = std::getenv("LAB_WINDOW_PICTURE")) {
    const char* delay = std::getenv("LAB_WINDOW_PICTURE_MS");
    const int ms = delay ? std::atoi(delay) : 2000;
    const QString file = QString::fromLocal8Bit(picture);
    QTimer::singleShot(ms > 0 ? ms : 2000, [file] {
      // Every visible window drawn at its place, in the order the display
      // stacks them (a splash above the main window), each still above the
      // window it belongs to and a modal one (a message box) above the rest,
      // as a window manager keeps them (a virtual display has none).
      QScreen* screen = QGuiApplication::primaryScreen();
      QImage picture(screen ? screen->size() : QSize(1280, 800), QImage::Format_RGB32);
      picture.fill(Qt::black);
      QPainter painter(&picture);
      auto depth = [](QWidget* top) {
        int d = 0;
        for (QWindow* h = top->windowHandle(); h && h->transientParent() && d < 16; h = h->transientParent()) ++d;
        return top->isModal() ? d + 16 : d;
      };
      std::vector<QWidget*> shown;
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) shown.push_back(top);
      SortByStacking(shown);
      for (int level = 0; level < 32; ++level)
        for (QWidget* top : shown)
          if (depth(top) == level) painter.drawPixmap(top->pos(), top->grab());
      painter.end();
      picture.save(file, "PNG");
      // Ends modal loops too (a splash still shown), as closing the program does.
      if (Application) Application->Terminate();
    });
  }
}

}  // namespace

void EnsureApplication() {
  if (!QApplication::instance()) {
    StartHeap();
    NameSessionBusIfNoneCanStart();
    // The font configuration (some fifty files parsed, the caches mapped) is
    // read beside the toolkit's connecting to the display, which waits on the
    // display most of its time; the first text of a window needs it. Waited
    // for before any form is made, so that the toolkit never reads it a second
    // time. Then, once the toolkit is up, the same thread fills the toolkit's
    // font list from it while the forms are made: the first text measured
    // waits for the list under the toolkit's own lock, and takes it filled.
    // The forms' font is looked up there too.
    static std::latch configuration_read(1), toolkit_up(1);
    // The window system library's text conversions are first wanted when the
    // toolkit names its selection window as it connects; the same thread
    // loads them first, under the locale the toolkit sets from the
    // environment (as it will again).
    std::setlocale(LC_ALL, "");
    g_font_list = std::thread([forms_font = TFont().Name] {
      LoadWindowSystemLocale();
      FcInit();
      FindFreeTypeCharacterLookup();
      LookUpFaceEarly(forms_font);
      configuration_read.count_down();
      toolkit_up.wait();
      QFontDatabase::families();
    });
    // Lives for the whole process: controls may be freed from static tear-down.
    new QApplication(g_argc, g_argv);
    toolkit_up.count_down();
    // The toolkit's own texts (colour, font, file and print dialogs, the
    // buttons of message boxes) read in Chinese like the rest of the programs.
    auto* toolkit_texts = new QTranslator(qApp);
    if (toolkit_texts->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(toolkit_texts);
    schedule_window_picture();
    configuration_read.wait();
    std::atexit(JoinFontList);
    // Every control shows its form's font, which unless the form names its
    // own is a new font's (the CJK face at 11 pixels); the toolkit's default
    // is another, so the menu bar, tool bars and boxes were measured in it as
    // they were made and again when their form's font arrived at its first
    // paint. With the forms' font as the default they are measured once, and
    // pop-up menus and the toolkit's dialogs show the menu bar's face.
    QApplication::setFont(ToQFont(TFont()));
    InstallProgramStyle();
  }
  if (!g_idle) {
    g_idle = new IdleDriver;
    qApp->installEventFilter(g_idle);
  }
}

void StartBesideToolkit(std::function<void()> work) {
  // The heap is laid out before a second thread can allocate from it.
  StartHeap();
  JoinBeside();
  // What fails there is left undone, for the program to do in its place.
  g_beside = std::thread([work = std::move(work)] {
    try {
      work();
    } catch (...) {}
  });
  static const bool joined_at_exit = [] { return std::atexit(JoinBeside) == 0; }();
  (void)joined_at_exit;
}

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::SetArgs(int argc, char** argv) {
  if (argc > 0 && argv) {
    g_argc = argc;
    g_argv = argv;
  }
}

void TApplication::Initialize() { EnsureApplication(); }

void TApplication::SetTitle(AnsiString t) {
  title_ = std::move(t);
  if (QCoreApplication::instance()) QCoreApplication::setApplicationName(ToQ(title_));
}

AnsiString TApplication::GetExeName() const {
  if (!QCoreApplication::instance()) return AnsiString();
  return FromQ(QCoreApplication::applicationFilePath());
}

void TApplication::FormCreated(TForm* f) {
  // A new main window begins the program's run afresh: the end the main
  // window before it asked for when it closed (a test program makes many in
  // one process) does not end this one's modal boxes or its run.
  if (!main_form_) {
    main_form_ = f;
    terminated_ = false;
  }
  f->DoCreate();
}

namespace {

// Writes "first paint" once the widget has painted, then ends the program:
// every loop, a modal form's too (a splash over the window).
class FirstPaintReport : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [] {
        std::fputs("first paint\n", stdout);
        std::fflush(stdout);
        Application->Terminate();
      });
    }
    return QObject::eventFilter(watched, e);
  }

private:
  bool done_ = false;
};

void report_first_paint(QWidget* w) { w->installEventFilter(new FirstPaintReport(w)); }

}  // namespace

namespace {

int run_bare_window(int argc, char** argv, bool with_text) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1024, 720);
  if (with_text) (new QLabel(QStringLiteral("文件 编辑 查看 帮助"), &window))->move(8, 8);
  window.show();
  report_first_paint(&window);
  return QApplication::exec();
}

}  // namespace

int RunBareToolkitWindow(int argc, char** argv) { return run_bare_window(argc, argv, false); }

int RunBareToolkitWindowWithText(int argc, char** argv) { return run_bare_window(argc, argv, true); }

void TApplication::Run() {
  EnsureApplication();
  JoinFontList();
  if (terminated_) return;
  if (std::getenv("LAB_FIRST_PAINT") && main_form_ && main_form_->Impl()->widget)
    report_first_paint(main_form_->Impl()->widget);
  if (main_form_ && show_main_form_) Guard([&] { main_form_->Show(); });
  if (terminated_) return;
  QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  // The toolkit's exit ends every loop running now and refuses every loop
  // started after it until its own main loop runs again. With no loop
  // running there is nothing to end, and a later main window (a test program
  // makes many) could not show a modal dialog.
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void TApplication::MainFormClosed() { Terminate(); }

void TApplication::ProcessMessages() {
  EnsureApplication();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleMessage() {
  EnsureApplication();
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool TApplication::Idle() {
  if (!OnIdle || in_idle_) return true;
  in_idle_ = true;
  bool done = true;
  Guard([&] { OnIdle(this, done); });
  in_idle_ = false;
  return done;
}

void TApplication::ShowException(const std::exception& e) {
  AnsiString msg(e.what());
  // Ended as a sentence of its language: a Chinese one with its own full stop.
  const std::string& text = msg.str();
  const bool chinese = !text.empty() && static_cast<unsigned char>(text.back()) >= 0x80;
  const bool ended = text.ends_with(".") || text.ends_with("。") || text.ends_with("！") || text.ends_with("？");
  if (!text.empty() && !ended) msg += chinese ? "。" : ".";
  ShowMessageBox(msg, title_, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(const std::exception& e) {
  if (OnException) OnException(this, e);
  else ShowException(e);
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) { HandleException(e); } catch (...) {
    HandleException(Exception("Unknown exception"));
  }
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
  return ShowMessageBox(text, caption, flags);
}

bool TApplication::SetIconFile(const AnsiString& path) {
  EnsureApplication();
  const QPixmap picture = PixmapFromFile(path);
  if (picture.isNull()) return false;
  QApplication::setWindowIcon(QIcon(picture));
  return true;
}

void TApplication::BringToFront() {
  if (main_form_) main_form_->BringToFront();
}

bool TApplication::DispatchMessage(TMsg& msg) {
  if (!OnMessage) return false;
  bool handled = false;
  Guard([&] { OnMessage(msg, handled); });
  return handled;
}

namespace {
TApplication& TheApplication() {
  static TApplication* app = new TApplication;  // never freed: see EnsureApplication
  return *app;
}
}  // namespace

TApplication* Application = &TheApplication();

// The font configuration library keeps caches it never frees; they are not
// leaks of ours, so the leak checker of sanitizer builds is told to skip them.
// It lives here because every program and test that draws text links this file.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
