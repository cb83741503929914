/*
 * Opens addresses and existing files through the desktop, and supplies an on-screen keyboard
 * window. ShellExecute filters verb and scheme before it builds a URL; the keyboard names branch
 * off to ShowOnScreenKeyboard. Both show functions share one keyboard widget and hand it to
 * ShowKeyboardOverModal, which attaches it to the active modal window, if there is one, and shows
 * it. When headless, the target goes into seam::ShellOpened() instead of being launched or shown.
 */
#include "platform/win/shell.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/controls_p.h"
#include "platform/vcl/fileutils.h"

namespace seam {
std::vector<AnsiString>& ShellOpened() {
  static std::vector<AnsiString> opened;
  return opened;
}
}  // namespace seam

std::intptr_t ShellExecute(void*, const char* verb, const char* file, const char*, const char*, int) {
  EnsureApplication();
  if (!file || !*file) return SE_ERR_FNF;
  AnsiString v = verb ? AnsiString(verb).LowerCase() : AnsiString("open");
  if (!v.IsEmpty() && v != "open") return SE_ERR_NOASSOC;
  const AnsiString target(file);
  const AnsiString lower = target.LowerCase();
  if (lower == "osk.exe" || lower == "osk") {
    ShowOnScreenKeyboard();
    return 42;
  }
  QUrl url;
  if (lower.Pos("http://") == 1 || lower.Pos("https://") == 1 || lower.Pos("mailto:") == 1) {
    url = QUrl(ToQ(target), QUrl::StrictMode);
    if (!url.isValid()) return SE_ERR_FNF;
  } else if (lower.Pos("://") || lower.Pos("file:") == 1) {
    return SE_ERR_NOASSOC;  // no other schemes
  } else {
    // Plain names must exist on disk before the desktop is asked, so a missing path gives
    // SE_ERR_FNF rather than SE_ERR_NOASSOC.
    if (!FileExists(target) && !DirectoryExists(target)) return SE_ERR_FNF;
    url = QUrl::fromLocalFile(QString::fromStdString(MapPath(target)));
  }
  if (seam::Headless()) {
    seam::ShellOpened().push_back(FromQ(url.toString()));
    return 42;
  }
  return QDesktopServices::openUrl(url) ? 42 : SE_ERR_NOASSOC;
}

namespace {

// The keyboard window, made on first use.
QWidget* KeyboardWindow() {
  // The guarded pointer matters once the board is a child of a modal window: Qt deletes it with
  // that window, the pointer turns null, and the next call builds a new board.
  static QPointer<QWidget> board;
  if (!board) {
    board = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    board->setAttribute(Qt::WA_ShowWithoutActivating);
    board->setWindowTitle(QStringLiteral("\u5c4f\u5e55\u952e\u76d8"));
    auto* grid = new QGridLayout(board);
    const char* rows[] = {"1234567890-", "qwertyuiop.", "asdfghjkl,", "zxcvbnm "};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; rows[r][c]; ++c) {
        const QChar ch = QChar::fromLatin1(rows[r][c]);
        auto* key = new QPushButton(ch == ' ' ? QStringLiteral("\u2423") : QString(ch), board);
        // A key that took the focus on a click would itself become focusWidget(), and the typed
        // character would miss the text field.
        key->setFocusPolicy(Qt::NoFocus);
        key->setFixedSize(32, 32);
        QObject::connect(key, &QPushButton::clicked, [ch] {
          if (QWidget* w = QApplication::focusWidget()) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w, &press);
          }
        });
        grid->addWidget(key, r, c);
      }
    }
    auto* back = new QPushButton(QStringLiteral("\u2190"), board);
    back->setFocusPolicy(Qt::NoFocus);
    QObject::connect(back, &QPushButton::clicked, [] {
      if (QWidget* w = QApplication::focusWidget()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
      }
    });
    // Columns 0 to 7 of the last row hold "zxcvbnm ", so Backspace starts at 8 and spans to 10,
    // the last column of the 11-key rows.
    grid->addWidget(back, 3, 8, 1, 3);
  }
  return board;
}

// A modal window takes the input from every window but its own, so once
// the window being shown is up the keyboard becomes one of its windows: its
// keys can then be pressed while the window waits for an answer.
// Hides the keyboard when the window it was shown for closes, so that it
// covers no message box that follows.
class HideWithWindow : public QObject {
public:
  HideWithWindow(QWidget* window, QWidget* board) : QObject(board), window_(window), board_(board) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // The parent check makes a filter left from an earlier window do nothing once the board
    // belongs to another one.
    if (o == window_ && e->type() == QEvent::Hide && board_ && board_->parentWidget() == window_) board_->hide();
    return false;
  }

private:
  QPointer<QWidget> window_;
  QPointer<QWidget> board_;
};

void ShowKeyboardOverModal(QWidget* board) {
  // The zero timer delays this until the event loop runs again, when a modal window opened right
  // after the call can already be active. With board as context, the call is dropped if the board
  // is destroyed first.
  QTimer::singleShot(0, board, [board] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != board && board->parentWidget() != modal) {
      // setParent hides the window and can move it, so the position is read before and put back
      // after, and show() follows.
      const QPoint at = board->pos();
      board->setParent(modal, board->windowFlags());
      board->move(at);
      new HideWithWindow(modal, board);
    }
    board->show();
    board->raise();
  });
}

}  // namespace

namespace seam {
TRect& OnScreenKeyboardFrame() {
  static TRect frame;
  return frame;
}
}  // namespace seam

void ShowOnScreenKeyboard() {
  EnsureApplication();
  if (seam::Headless()) {
    seam::ShellOpened().push_back("osk.exe");
    return;
  }
  ShowKeyboardOverModal(KeyboardWindow());
}

TPoint OnScreenKeyboardPlaceBeside(const TRect& window, const TRect& screen, int width, int height) {
  const int gap = 8;
  int x = window.Right + gap;
  // With a screen 0..1024, a window 100..700 and width 400, the right side would end at 1108, so x
  // becomes -308; that is off the screen too, and the keyboard goes underneath.
  if (x + width > screen.Right) x = window.Left - gap - width;
  int y = window.Top;
  if (x < screen.Left) {
    // Neither side has room: under the window, or above it.
    x = window.Left;
    y = window.Bottom + gap;
    if (y + height > screen.Bottom) y = window.Top - gap - height;
  }
  // The outer max wins when the keyboard is larger than the screen, so its left and top edges stay
  // on it.
  x = std::max(screen.Left, std::min(x, screen.Right - width));
  y = std::max(screen.Top, std::min(y, screen.Bottom - height));
  return TPoint{x, y};
}

void ShowOnScreenKeyboardBeside(const TRect& window) {
  EnsureApplication();
  QWidget* board = KeyboardWindow();
  board->adjustSize();
  const QRect area =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize size = board->frameGeometry().size().expandedTo(board->sizeHint());
  const TPoint at = OnScreenKeyboardPlaceBeside(
      window, TRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()}, size.width(),
      size.height());
  // Stored before the headless return, so the placement can be read without a display.
  seam::OnScreenKeyboardFrame() = TRect{at.x, at.y, at.x + size.width(), at.y + size.height()};
  board->move(at.x, at.y);
  if (seam::Headless()) {
    seam::ShellOpened().push_back("osk.exe");
    return;
  }
  ShowKeyboardOverModal(board);
}
