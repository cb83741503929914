#pragma once
// Test seam: the buttons a form's frame asks the window manager for, and
// where the form stands on the screen, frame included.
class TForm;

namespace seam {

struct FrameButtons {
  bool close = false;
  bool minimise = false;
  bool maximise = false;
  bool resizable = false;  // its size can be changed by dragging the frame
};

FrameButtons FrameButtonsOf(const TForm& form);

}  // namespace seam
