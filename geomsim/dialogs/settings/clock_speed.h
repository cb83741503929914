#pragma once
// "时钟速度控制": the speed of the clock timer and of the action-button
// (animation) timer as two bars. The clock bar's position p (1 … 100) gives
// an interval of 500 / p ms; the animation bar's q (0 … 90) one of
// 100 − q ms. Made once, it keeps its bars between openings.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class TTimeForm : public TForm {
public:
  explicit TTimeForm(TComponent* owner);
  int accepted = 0;

  TScrollBar *ScrollBar1, *ScrollBar2;
  TLabel *Label3, *Label6;     // the positions, in blue
  TButton *Button3, *Button4;  // back to the defaults
  TButton *BitBtn1, *BitBtn2;

  // Before the show: the bars from the two timers' intervals (ms).
  void prepare_open(int clock_interval, int button_interval);
  // After an accepted show: the intervals the bars give.
  int clock_interval() const;
  int button_interval() const;

  void FormShow(TObject*) { accepted = 0; }
  // A bar's blue label and its hint show its position, after the user's
  // moves and the program's settings alike.
  void ScrollBar1Change(TObject*);
  void ScrollBar2Change(TObject*);
  void Button3Click(TObject*) { ScrollBar1->Position = 25; }
  void Button4Click(TObject*) { ScrollBar2->Position = 80; }
  void BitBtn1Click(TObject*);
  void BitBtn2Click(TObject*);
};

}  // namespace geomsim
