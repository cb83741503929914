/*
 * Answers message boxes and common dialogs from queues filled beforehand and logs what was asked
 * and answered. Message box responders, dialog responders and on-screen boxes each have their own
 * current pointer, and an instance saves the one it replaces, so those of one kind must be
 * destroyed newest first. For a dialog, the request is copied before the queue changes anything,
 * and is logged with its outcome at the end.
 */
#include "platform/testing/responders.h"

#include <QGuiApplication>

namespace seam {
namespace {
MessageBoxResponder* current_box = nullptr;
DialogResponder* current_dialog = nullptr;
OnScreenBoxes* current_on_screen = nullptr;
}  // namespace

OnScreenBoxes::OnScreenBoxes() : previous_(current_on_screen) { current_on_screen = this; }
OnScreenBoxes::~OnScreenBoxes() { current_on_screen = previous_; }
OnScreenBoxes* OnScreenBoxes::Current() { return current_on_screen; }

bool Headless() {
  const QString p = QGuiApplication::platformName();
  return p == "offscreen" || p == "minimal";
}

std::vector<ShownMessage>& UnansweredMessages() {
  // One log for the whole process: entries stay from test to test until a caller clears them.
  static std::vector<ShownMessage> log;
  return log;
}

MessageBoxResponder::MessageBoxResponder() : previous_(current_box) { current_box = this; }
MessageBoxResponder::~MessageBoxResponder() { current_box = previous_; }
MessageBoxResponder* MessageBoxResponder::Current() { return current_box; }

MessageBoxResponder& MessageBoxResponder::Answer(int id) {
  answers_.push_back(id);
  return *this;
}

int MessageBoxResponder::Respond(const AnsiString& text, const AnsiString& caption, int flags) {
  int answer = MessageBoxDefaultAnswer(flags);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  // Logged before the callback runs, so Shown() and Last() already include this box.
  shown_.push_back(ShownMessage{text, caption, flags, answer});
  // The callback receives a reference into `shown_`, which it must not keep: a later box may
  // reallocate the vector.
  if (look_) look_(shown_.back());
  return answer;
}

DialogResponder::DialogResponder() : previous_(current_dialog) { current_dialog = this; }
DialogResponder::~DialogResponder() { current_dialog = previous_; }
DialogResponder* DialogResponder::Current() { return current_dialog; }

DialogResponder& DialogResponder::FileName(const AnsiString& name) {
  answers_.push_back(Answer{Kind::File, name, 0, {}});
  return *this;
}
DialogResponder& DialogResponder::FileName(const AnsiString& name, int filter_index) {
  answers_.push_back(Answer{Kind::File, name, 0, {}, filter_index});
  return *this;
}
DialogResponder& DialogResponder::Highlight(const AnsiString& name) {
  answers_.push_back(Answer{Kind::Highlight, name, 0, {}});
  return *this;
}
DialogResponder& DialogResponder::Color(TColor c) {
  answers_.push_back(Answer{Kind::Color, {}, c, {}});
  return *this;
}
DialogResponder& DialogResponder::Font(const TFont& f) {
  answers_.push_back(Answer{Kind::Font, {}, 0, f});
  return *this;
}
DialogResponder& DialogResponder::Cancel() {
  answers_.push_back(Answer{Kind::Cancel, {}, 0, {}});
  return *this;
}
DialogResponder& DialogResponder::Confirm() {
  answers_.push_back(Answer{Kind::Confirm, {}, 0, {}});
  return *this;
}

DialogResponder& DialogResponder::Copies(int copies) {
  Answer a{Kind::Confirm, {}, 0, {}};
  a.copies = copies;
  answers_.push_back(a);
  return *this;
}

bool DialogResponder::Respond(TCommonDialog& dlg) {
  DialogRequest req{dlg.Kind(), dlg.Title, {}, {}, {}, false};
  auto* file = dynamic_cast<TOpenDialog*>(&dlg);
  if (file) {
    req.filter = file->Filter;
    req.initial_dir = file->InitialDir;
    req.file_name = file->FileName;
  }
  bool ok = false;
  // The user steps through files before the dialog is answered.
  while (file && !answers_.empty() && answers_.front().kind == Kind::Highlight) {
    file->FileName = answers_.front().name;
    answers_.pop_front();
    if (file->OnSelectionChange) file->OnSelectionChange(file);
  }
  // With only highlights queued, nothing is left by now and the dialog counts as cancelled, though
  // FileName keeps the last highlighted name.
  if (!answers_.empty()) {
    Answer a = answers_.front();
    answers_.pop_front();
    // The answer has already left the queue, so one that doesn't fit the dialog is used up and
    // cancels it: a queued colour met by an open dialog gives false.
    if (a.kind == Kind::File && file) {
      const int chosen = a.filter_index > 0 ? a.filter_index : file->FilterIndex;
      file->FileName = file->Saves() ? file->ChosenName(a.name, chosen) : file->WithDefaultExt(a.name);
      file->Files = {file->FileName};
      // Runs after FileName and Files are set, so the handler sees the final choice.
      if (file->OnSelectionChange) file->OnSelectionChange(file);
      ok = true;
    } else if (a.kind == Kind::Color) {
      if (auto* c = dynamic_cast<TColorDialog*>(&dlg)) {
        c->Color = a.color;
        ok = true;
      }
    } else if (a.kind == Kind::Font) {
      if (auto* f = dynamic_cast<TFontDialog*>(&dlg)) {
        f->Font->Assign(a.font);
        ok = true;
      }
    } else if (a.kind == Kind::Confirm) {
      // Confirm fits the two printer dialogs only; a file, colour or font dialog that meets it is
      // cancelled.
      ok = dlg.Kind() == TDialogKind::Print || dlg.Kind() == TDialogKind::PrinterSetup;
      if (auto* print = dynamic_cast<TPrintDialog*>(&dlg); print && a.copies > 0) print->Copies = a.copies;
    }
  }
  req.answered = ok;
  requests_.push_back(req);
  return ok;
}

}  // namespace seam
