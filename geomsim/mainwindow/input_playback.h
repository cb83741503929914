#pragma once
// Recording the user's input and playing it back with the recorded gaps
// between events. The recorder sits in front of the canvas's mouse events
// and the tool box's buttons (window numbers 1 and 2 of the recording); the
// platform's input journal takes everything else the program's windows get:
// keys, menu choices, the tool bar, dialogs and message boxes. The playback
// hands the events to the same handlers from a timer, and each event goes
// after the next one is due, so that a dialog an event opens takes the
// events that follow it while it is shown. JournalPlayback is the pacing
// rule alone, kept apart from the window.
#include <cstdint>
#include <vector>

#include "geomsim/documents/input_recording.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/input_journal.h"
#include "platform/vcl/timer.h"

namespace geomsim {

class TForm1;

// The messages a recording holds (the platform's message numbers).
inline constexpr std::uint32_t kMsgKeyDown = 0x0100, kMsgKeyUp = 0x0101, kMsgCommand = 0x0111;
inline constexpr std::uint32_t kMsgMouseMove = 0x0200, kMsgLeftDown = 0x0201, kMsgLeftUp = 0x0202,
                               kMsgLeftDouble = 0x0203, kMsgRightDown = 0x0204, kMsgRightUp = 0x0205,
                               kMsgMiddleDown = 0x0207, kMsgMiddleUp = 0x0208;
inline constexpr std::uint32_t kShiftKey = 0x10;
// The window of an event: the canvas, or the tool box (a tool choice, its
// number in the low parameter).
inline constexpr std::int32_t kCanvasWindow = 1, kToolBoxWindow = 2;

// Hands out the events of a recording one by one: next() gives the event at
// the position and the wait before it, the gap to the event before it
// (from the third event on; the first two wait the delay that stands at
// the start, 30 ms for the program's first playback, afterwards the last
// gap), or 0 when the same event is asked for again; skip() moves on.
class JournalPlayback {
public:
  void start(std::vector<RecordedEvent> events);
  void stop() {
    events_.clear();
    position_ = 0;
  }
  int next(RecordedEvent& out);
  void skip();
  bool finished() const { return position_ >= events_.size(); }
  std::size_t position() const { return position_; }
  int delay() const { return delay_; }

private:
  std::vector<RecordedEvent> events_;
  std::size_t position_ = 0;
  bool new_event_ = true;
  int delay_ = 30;
};

class InputPlayback {
public:
  explicit InputPlayback(TForm1& form);
  ~InputPlayback();
  InputPlayback(const InputPlayback&) = delete;
  InputPlayback& operator=(const InputPlayback&) = delete;

  // ---- recording
  // Puts the recorder in front of the canvas and the tool box; the
  // recording starts empty.
  void start_recording();
  // Takes the recorder away; the events stay in `recording`.
  void stop_recording();
  bool is_recording() const { return recording_; }
  // Adds one event (the time is the clock's now); at kMaxRecordedEvents
  // the recorder takes itself away.
  void record(std::uint32_t message, std::uint32_t param_l, std::uint32_t param_h, std::int32_t window);
  InputRecording recording;

  // ---- playback
  void start_playback(std::vector<RecordedEvent> events);
  void stop_playback();
  bool playing() const { return playing_; }
  // An event of the playback is being handled: what it does is part of the
  // lesson played, not the user stepping in.
  bool dispatching() const { return dispatching_; }
  // The timer fired: the waiting event goes to its handler, then the events
  // without a wait after it; the timer waits for the next one.
  void tick();
  // Hands one event to the window's handlers as the user's input would.
  void dispatch(const RecordedEvent& e);
  JournalPlayback journal;
  TTimer* timer = nullptr;

private:
  void schedule();
  void mouse(std::uint32_t message, TShiftState shift, int x, int y);
  TForm1& form_;
  InputJournal input_journal_;
  JournalPlayer player_;
  bool installed_ = false;  // the recorder stands in front of the window
  bool recording_ = false;
  bool playing_ = false;
  bool dispatching_ = false;
  bool shift_recorded_ = false;   // the shift key as the recording last saw it
  bool shift_played_ = false;     // the shift key as the playback holds it
  TShiftState buttons_held_ = 0;  // the mouse buttons as the playback holds them
  TMouseEvent saved_down_, saved_up_;
  TMouseMoveEvent saved_move_;
  TNotifyEvent saved_double_;
  std::vector<TNotifyEvent> saved_tools_;
};

}  // namespace geomsim
