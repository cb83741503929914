#include "geomsim/mainwindow/input_playback.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "geomsim/mainwindow/main_form.h"
#include "platform/win/clock.h"

namespace geomsim {

// ---- the pacing rule ---------------------------------------------------------

void JournalPlayback::start(std::vector<RecordedEvent> events) {
  events_ = std::move(events);
  position_ = 0;
  new_event_ = true;
}

int JournalPlayback::next(RecordedEvent& out) {
  if (finished()) return 0;
  int result = 0;
  if (new_event_) {
    new_event_ = false;
    if (position_ > 1) {
      // The clock wraps: the gap is the difference taken round it. A
      // difference past half the clock's round is a time that went back,
      // which waits nothing.
      const std::uint32_t gap = events_[position_].time - events_[position_ - 1].time;
      delay_ = gap > std::uint32_t(INT_MAX) ? 0 : int(gap);
    }
    result = delay_;
  }
  out = events_[position_];
  return result;
}

void JournalPlayback::skip() {
  if (finished()) return;
  new_event_ = true;
  ++position_;
}

// ---- the window's side -------------------------------------------------------

namespace {

std::uint32_t press_message(TMouseButton b) {
  return b == mbRight ? kMsgRightDown : b == mbMiddle ? kMsgMiddleDown : kMsgLeftDown;
}

std::uint32_t coordinate(int v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(v)); }
int coordinate_of(std::uint32_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

InputPlayback::InputPlayback(TForm1& form) : form_(form) {
  timer = new TTimer(&form);
  timer->Name = "RecordingTimer";
  timer->Enabled = false;
  timer->OnTimer = [this](TObject*) { tick(); };
}

InputPlayback::~InputPlayback() {
  stop_recording();
  stop_playback();
  timer->OnTimer = {};
}

void InputPlayback::start_recording() {
  stop_recording();
  recording = InputRecording{};
  shift_recorded_ = false;
  TImage* canvas = form_.Image1;
  saved_down_ = canvas->OnMouseDown;
  saved_move_ = canvas->OnMouseMove;
  saved_up_ = canvas->OnMouseUp;
  saved_double_ = canvas->OnDblClick;
  // Each event is recorded before the window handles it, so the recording
  // holds the order the handlers saw.
  auto shift_of = [this](TShiftState shift) {
    const bool down = (shift & ssShift) != 0;
    if (down == shift_recorded_) return;
    shift_recorded_ = down;
    record(down ? kMsgKeyDown : kMsgKeyUp, kShiftKey, 0, kCanvasWindow);
  };
  canvas->OnMouseDown = [this, shift_of](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    if (recording_) {
      shift_of(sh);
      record(press_message(b), coordinate(x), coordinate(y), kCanvasWindow);
    }
    if (saved_down_) saved_down_(s, b, sh, x, y);
  };
  canvas->OnMouseMove = [this, shift_of](TObject* s, TShiftState sh, int x, int y) {
    if (recording_) {
      shift_of(sh);
      record(kMsgMouseMove, coordinate(x), coordinate(y), kCanvasWindow);
    }
    if (saved_move_) saved_move_(s, sh, x, y);
  };
  canvas->OnMouseUp = [this, shift_of](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    if (recording_) {
      shift_of(sh);
      record(press_message(b) + 1, coordinate(x), coordinate(y), kCanvasWindow);
    }
    if (saved_up_) saved_up_(s, b, sh, x, y);
  };
  canvas->OnDblClick = [this](TObject* s) {
    if (recording_)
      record(kMsgLeftDouble, coordinate(form_.editing.pointer_x), coordinate(form_.editing.pointer_y), kCanvasWindow);
    if (saved_double_) saved_double_(s);
  };
  saved_tools_.clear();
  for (int tool = 0; tool < int(std::size(form_.ToolButtons)); ++tool) {
    TSpeedButton* b = form_.ToolButtons[tool];
    saved_tools_.push_back(b ? b->OnClick : TNotifyEvent{});
    if (!b) continue;
    b->OnClick = [this, tool](TObject* s) {
      if (recording_) record(kMsgCommand, std::uint32_t(tool), 0, kToolBoxWindow);
      if (saved_tools_[std::size_t(tool)]) saved_tools_[std::size_t(tool)](s);
    };
  }
  // The rest of the program's input comes through the journal; the canvas's
  // and the tool box's mouse is recorded above.
  input_journal_.Start([this](const JournalEvent& e) { record(e.message, e.param_l, e.param_h, e.window); },
                       [this](TControl* c) {
                         if (c && c == form_.Image1) return true;
                         for (TSpeedButton* b : form_.ToolButtons)
                           if (b && c == b) return true;
                         return false;
                       });
  installed_ = true;
  recording_ = true;
}

void InputPlayback::stop_recording() {
  recording_ = false;
  if (!installed_) return;
  installed_ = false;
  input_journal_.Stop();
  TImage* canvas = form_.Image1;
  canvas->OnMouseDown = std::move(saved_down_);
  canvas->OnMouseMove = std::move(saved_move_);
  canvas->OnMouseUp = std::move(saved_up_);
  canvas->OnDblClick = std::move(saved_double_);
  for (std::size_t tool = 0; tool < saved_tools_.size(); ++tool)
    if (TSpeedButton* b = form_.ToolButtons[tool]) b->OnClick = std::move(saved_tools_[tool]);
  saved_tools_.clear();
}

void InputPlayback::record(std::uint32_t message, std::uint32_t param_l, std::uint32_t param_h, std::int32_t window) {
  if (!recording_) return;
  recording.events.push_back(RecordedEvent{message, param_l, param_h, static_cast<std::uint32_t>(clock_ms()), window});
  // A full recording takes no more events; the handlers stay in front of
  // the window until the recording is stopped.
  if (int(recording.events.size()) >= kMaxRecordedEvents) recording_ = false;
}

void InputPlayback::start_playback(std::vector<RecordedEvent> events) {
  stop_playback();
  journal.start(std::move(events));
  shift_played_ = false;
  buttons_held_ = 0;
  player_.Reset();
  playing_ = true;
  schedule();
}

void InputPlayback::stop_playback() {
  playing_ = false;
  timer->Enabled = false;
  journal.stop();
}

void InputPlayback::schedule() {
  timer->Enabled = false;
  if (!playing_) return;
  if (journal.finished()) {
    stop_playback();
    return;
  }
  // One event a tick: an event that follows without a wait goes at the next
  // tick, so the window repaints and answers (and can stop the playback)
  // between any two events.
  RecordedEvent e;
  const int wait = journal.next(e);
  timer->Interval = unsigned(std::max(wait, 1));
  timer->Enabled = true;
}

void InputPlayback::tick() {
  timer->Enabled = false;
  if (!playing_ || journal.finished()) return;
  RecordedEvent e;
  journal.next(e);  // asked again: the same event, no wait
  journal.skip();
  // The next event is due before this one is handled: a dialog it opens
  // waits for the events recorded while it was shown.
  schedule();
  // A dialog the event opens plays the events after it in ticks of its own.
  const bool outer = dispatching_;
  dispatching_ = true;
  dispatch(e);
  dispatching_ = outer;
}

namespace {

// The recorded presses and releases of each button.
struct ButtonMessage {
  std::uint32_t message;
  TMouseButton button;
  unsigned held;
  bool down;
};
constexpr ButtonMessage kButtonMessages[] = {
    {kMsgLeftDown, mbLeft, ssLeft, true},       {kMsgLeftUp, mbLeft, ssLeft, false},
    {kMsgRightDown, mbRight, ssRight, true},    {kMsgRightUp, mbRight, ssRight, false},
    {kMsgMiddleDown, mbMiddle, ssMiddle, true}, {kMsgMiddleUp, mbMiddle, ssMiddle, false},
};

}  // namespace

void InputPlayback::mouse(std::uint32_t message, TShiftState shift, int x, int y) {
  TImage* canvas = form_.Image1;
  // A move, press or release holds the buttons pressed and not yet
  // released, as the window's own do.
  for (const ButtonMessage& b : kButtonMessages) {
    if (b.message != message) continue;
    if (b.down) {
      buttons_held_ |= b.held;
      form_.Image1MouseDown(canvas, b.button, shift | buttons_held_, x, y);
    } else {
      buttons_held_ &= ~TShiftState(b.held);
      form_.Image1MouseUp(canvas, b.button, shift | buttons_held_, x, y);
    }
    return;
  }
  switch (message) {
    case kMsgMouseMove: form_.Image1MouseMove(canvas, shift | buttons_held_, x, y); return;
    case kMsgLeftDouble:
      form_.editing.pointer_x = x;
      form_.editing.pointer_y = y;
      form_.Image1DblClick(canvas);
      return;
    default: return;
  }
}

void InputPlayback::dispatch(const RecordedEvent& e) {
  if (e.window == kToolBoxWindow) {
    // A tool choice names a button of the tool box; any other number is none.
    if (e.message == kMsgCommand && e.param_l < std::size(form_.ToolButtons) && form_.ToolButtons[e.param_l])
      form_.select_tool(int(e.param_l));
    return;
  }
  if (e.window != kCanvasWindow) {
    // Any other window is the journal's; one no longer there takes nothing.
    player_.Play(JournalEvent{e.message, e.param_l, e.param_h, e.window});
    return;
  }
  if ((e.message == kMsgKeyDown || e.message == kMsgKeyUp) && e.param_l == kShiftKey) {
    shift_played_ = e.message == kMsgKeyDown;
    return;
  }
  mouse(e.message, shift_played_ ? TShiftState(ssShift) : TShiftState(0), coordinate_of(e.param_l),
        coordinate_of(e.param_h));
}

}  // namespace geomsim
