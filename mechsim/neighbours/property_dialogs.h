#pragma once
// What the world model asks of the property dialogs.

// The modal dialog that asks how a moving object is put onto a track.
class TrackPositionDialog {
public:
  virtual ~TrackPositionDialog() = default;
  enum Choice { custom = 1, on_track = 2, through_track = 3 };
  // Shows the dialog modally; the first choice is selected each time it opens.
  virtual Choice ask() { return custom; }
};
