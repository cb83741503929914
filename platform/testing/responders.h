#pragma once
// Test seams for message boxes and common dialogs. A responder is installed
// for its lifetime (the newest one answers); it records every box or dialog
// it is asked and answers from its queue, or with the default when the queue
// is empty.
#include <deque>
#include <functional>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/dialogs.h"

namespace seam {

struct ShownMessage {
  AnsiString text;     // GBK, as the program passed it
  AnsiString caption;  // GBK
  int flags = 0;       // MB_* flags (MessageDlg maps its buttons onto them)
  int answer = 0;      // the ID* answer given
};

class MessageBoxResponder {
public:
  MessageBoxResponder();
  ~MessageBoxResponder();
  MessageBoxResponder(const MessageBoxResponder&) = delete;
  MessageBoxResponder& operator=(const MessageBoxResponder&) = delete;

  // Queues the answer of the next box (IDOK / mrOk, IDYES / mrYes ...).
  MessageBoxResponder& Answer(int id);
  const std::vector<ShownMessage>& Shown() const { return shown_; }
  int Count() const { return static_cast<int>(shown_.size()); }
  const ShownMessage& Last() const { return shown_.back(); }
  void Clear() { shown_.clear(); }
  // Called as each box is shown, before it is answered: what the program
  // shows under the box can be looked at then.
  void WhileShown(std::function<void(const ShownMessage&)> look) { look_ = std::move(look); }

  static MessageBoxResponder* Current();
  int Respond(const AnsiString& text, const AnsiString& caption, int flags);

private:
  std::deque<int> answers_;
  std::vector<ShownMessage> shown_;
  std::function<void(const ShownMessage&)> look_;
  MessageBoxResponder* previous_;
};

// While one is installed, message boxes are the toolkit's own windows even on
// the headless display, and before any responder is asked: each box
// is shown, takes activation as on a desktop, and is answered with its
// default button once it is the active window (or after two seconds).
class OnScreenBoxes {
public:
  OnScreenBoxes();
  ~OnScreenBoxes();
  OnScreenBoxes(const OnScreenBoxes&) = delete;
  OnScreenBoxes& operator=(const OnScreenBoxes&) = delete;

  // Boxes shown, how many of them became the active window, and the width
  // of the last one's window.
  int Count() const { return count_; }
  int Activated() const { return activated_; }
  int LastWidth() const { return last_width_; }

  static OnScreenBoxes* Current();
  void Shown(bool activated, int width) {
    ++count_;
    activated_ += activated ? 1 : 0;
    last_width_ = width;
  }

private:
  int count_ = 0;
  int activated_ = 0;
  int last_width_ = 0;
  OnScreenBoxes* previous_;
};

// Boxes shown on a headless display while no responder was installed.
std::vector<ShownMessage>& UnansweredMessages();

struct DialogRequest {
  TDialogKind kind;
  AnsiString title;
  AnsiString filter;
  AnsiString initial_dir;
  AnsiString file_name;   // the name the dialog offered when it opened
  bool answered = false;  // false: cancelled
};

class DialogResponder {
public:
  DialogResponder();
  ~DialogResponder();
  DialogResponder(const DialogResponder&) = delete;
  DialogResponder& operator=(const DialogResponder&) = delete;

  // The next open/save dialog answers with this name (GBK).
  DialogResponder& FileName(const AnsiString& name);
  // The same, with the file type (1-based) the user chose in the dialog.
  DialogResponder& FileName(const AnsiString& name, int filter_index);
  // The next colour dialog answers with this colour.
  DialogResponder& Color(TColor c);
  // The next font dialog answers with this font.
  DialogResponder& Font(const TFont& f);
  // The next open dialog first highlights this name (its selection change
  // runs) and stays open for the answers queued after it.
  DialogResponder& Highlight(const AnsiString& name);
  // The next dialog of any kind is cancelled.
  DialogResponder& Cancel();
  // The next print or printer set-up dialog is confirmed.
  DialogResponder& Confirm();
  // The next print dialog is confirmed with this number of copies chosen.
  DialogResponder& Copies(int copies);
  const std::vector<DialogRequest>& Requests() const { return requests_; }

  static DialogResponder* Current();
  // Answers `dlg`; false when cancelled (also when nothing is queued).
  bool Respond(TCommonDialog& dlg);

private:
  enum class Kind { File, Highlight, Color, Font, Cancel, Confirm };
  struct Answer {
    Kind kind;
    AnsiString name;
    TColor color = 0;
    TFont font;
    int filter_index = 0;  // 0: the type the dialog offered
    int copies = 0;        // 0: the print dialog's copies as they were
  };
  std::deque<Answer> answers_;
  std::vector<DialogRequest> requests_;
  DialogResponder* previous_;
};

// True on the headless display of the tests (nothing may wait for a user).
bool Headless();

}  // namespace seam
