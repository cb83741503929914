#pragma once
// The main window's run controls (运行, 停止 and the three clock buttons,
// the clock display, the two timers and the 运行 menu), the 变换 menu's
// marks and mirror, the label commands, the picture export and printing,
// and the window's side of the commands' port: recompute, repaint, undo
// snapshots and the program editor on a failing program.
#include <memory>

#include "geomsim/ports/main_window.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/timer.h"

namespace geomsim {

class TForm1;

class RunPanel : public MainWindowPort {
public:
  explicit RunPanel(TForm1& form);
  ~RunPanel() override;

  TSpeedButton *SpeedButton21, *SpeedButton20, *SpeedButton15, *SpeedButton29, *SpeedButton1;
  TLabel* Label1;
  TTimer *Timer1, *Timer2;
  TMenuItem *N252, *N253, *N254, *N255, *N257, *N256, *N260, *N261, *N262;
  TMenuItem *N148, *N150, *N149;  // 平移, 旋转, 缩放

  void SpeedButton21Click(TObject*);  // run
  void SpeedButton20Click(TObject*);  // stop
  void SpeedButton15Click(TObject*);  // start the clock
  void SpeedButton29Click(TObject*);  // pause or continue
  void SpeedButton1Click(TObject*);   // stop the clock
  void Timer1Timer(TObject*);
  void N260Click(TObject*);  // the clock speed dialog
  // The transforms of the selection through their dialogs; an accepted
  // dialog adds the copies as one undoable change.
  void N148Click(TObject*);  // translate
  void N150Click(TObject*);  // rotate
  void N149Click(TObject*);  // scale
  // The controls take the states of World::run_controls.
  void sync();

  // ---- MainWindowPort
  void recalc_all(bool run_events) override;
  void recalc_after_script() override;
  void redraw_all() override;
  void cache_static_layer() override;
  void push_undo_snapshot() override;
  void push_undo_snapshot_if_changed() override;
  // The selection manager, when it is open, lists the selection anew.
  void refresh_selection_manager() override;
  bool show_failing_program(int program, const AnsiString& message) override;
  void show_message(const AnsiString& text) override;
  bool dialog_open() override;
  void run_stopped() override;

private:
  void build_tool_bar();
  void build_menus();
  TForm1& form_;
};

}  // namespace geomsim
