#pragma once
// A journal of the user's input to every window of the program, and its
// replay. The recorder sees each mouse and key event before the window it
// goes to handles it, and each item chosen from an open menu; an event names
// its window by a number made from the names of the controls above it, so the
// same window of a later run of the program is found again. The player hands
// an event back to that window as the user's input would come.
//
// What the journal cannot hold: text composed through an input method (only
// key presses are seen), the mouse wheel, drags from other programs, and what
// the window manager does (moving or resizing a window).
#include <cstdint>
#include <functional>

class TControl;
class TMenuItem;

// The messages of a journal (the platform's message numbers).
inline constexpr std::uint32_t kJournalKeyDown = 0x0100, kJournalKeyUp = 0x0101, kJournalCommand = 0x0111;
inline constexpr std::uint32_t kJournalMouseMove = 0x0200, kJournalLeftDown = 0x0201, kJournalLeftUp = 0x0202,
                               kJournalLeftDouble = 0x0203, kJournalRightDown = 0x0204, kJournalRightUp = 0x0205,
                               kJournalRightDouble = 0x0206, kJournalMiddleDown = 0x0207, kJournalMiddleUp = 0x0208,
                               kJournalMiddleDouble = 0x0209;

// One event: a mouse event holds the position in its window (x in param_l,
// y in param_h, both as signed numbers); a key event the key in param_l and
// its shift keys and character in param_h; a menu choice names the item in
// param_l and its form in `window`.
struct JournalEvent {
  std::uint32_t message = 0;
  std::uint32_t param_l = 0;
  std::uint32_t param_h = 0;
  std::int32_t window = 0;
};

// The window numbers the journal gives are never below this, so that a
// program may number windows of its own beneath it.
inline constexpr std::int32_t kJournalFirstWindow = 16;

class InputJournal {
public:
  using Record = std::function<void(const JournalEvent&)>;
  // Whether the mouse input to a control is left to the program (which
  // records it itself); its keys are journaled all the same.
  using MouseKept = std::function<bool(TControl*)>;

  InputJournal();
  ~InputJournal();
  InputJournal(const InputJournal&) = delete;
  InputJournal& operator=(const InputJournal&) = delete;

  void Start(Record record, MouseKept mouse_kept = {});
  void Stop();
  bool Recording() const;

  // An item chosen as from its menu (the menus call it; so does the test
  // seam that chooses items): the recording journal notes it.
  static void NoteMenuChoice(TMenuItem* item);

  struct Impl;  // the toolkit's side

private:
  Impl* impl_;
};

// Hands recorded events back to their windows; it keeps the mouse buttons and
// shift keys held as the events leave them.
class JournalPlayer {
public:
  // Whether the event's window was found and the event given to it. A menu
  // choice runs the opening handlers of its menus first, as the user's
  // opening did.
  bool Play(const JournalEvent& e);
  void Reset() {
    buttons_ = 0;
    modifiers_ = 0;
  }

private:
  unsigned buttons_ = 0;
  unsigned modifiers_ = 0;
};
