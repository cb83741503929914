#pragma once
// The component box ("器件箱"): a tool window with one column of latching
// buttons, one per placing tool. A button (or the main window's insert menu,
// which calls the same handlers) chooses the tool with which the next canvas
// click creates an object; the main window does the creating.
#include <functional>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;
struct EditingState;

// One button of the box, top to bottom.
struct ComponentTool {
  int button;  // n of SpeedButton<n>
  const char* caption;
  const char* tooltip;
  const char* glyph;  // picture file in res/, shown when present
  int tool;           // cur_tool
  int body_kind;      // sub-kind of tool 1, else 0
  int hint_id;        // placing hint; -1: the status bar keeps its text
  const char* hint;
  bool clears_selection;
};
const ComponentTool* component_tools(int& count);

class TForm31 : public TForm {
public:
  TForm31(TComponent* owner, World& w, EditingState& ed);

  TScrollBox* ScrollBox1;
  // SpeedButton1 ... SpeedButton24 by number (index 0 unused).
  TSpeedButton* SpeedButton[25]{};
  TSpeedButton* button(int n) const { return SpeedButton[n]; }
  // The button that chooses `tool` (and, for tool 1, the sub-kind); null
  // when the box has none.
  TSpeedButton* button_of(int tool, int body_kind) const;
  // Called after a button or menu command has chosen a tool.
  std::function<void()> on_choose;
  // Esc in the box; true when it gave a tool up.
  std::function<bool()> on_escape;

  // ---- handlers -----------------------------------------------------------
  void SpeedButton1Click(TObject*) { choose(1); }
  void SpeedButton2Click(TObject*) { choose(2); }
  void SpeedButton3Click(TObject*) { choose(3); }
  void SpeedButton4Click(TObject*) { choose(4); }
  void SpeedButton5Click(TObject*) { choose(5); }
  void SpeedButton6Click(TObject*) { choose(6); }
  void SpeedButton7Click(TObject*) { choose(7); }
  void SpeedButton8Click(TObject*) { choose(8); }
  void SpeedButton9Click(TObject*) { choose(9); }
  void SpeedButton10Click(TObject*) { choose(10); }
  void SpeedButton11Click(TObject*) { choose(11); }
  void SpeedButton12Click(TObject*) { choose(12); }
  void SpeedButton13Click(TObject*) { choose(13); }
  void SpeedButton14Click(TObject*) { choose(14); }
  void SpeedButton15Click(TObject*) { choose(15); }
  void SpeedButton16Click(TObject*) { choose(16); }
  void SpeedButton17Click(TObject*) { choose(17); }
  void SpeedButton18Click(TObject*) { choose(18); }
  void SpeedButton19Click(TObject*) { choose(19); }
  void SpeedButton20Click(TObject*) { choose(20); }
  void SpeedButton21Click(TObject*) { choose(21); }
  void SpeedButton22Click(TObject*) { choose(22); }
  void SpeedButton23Click(TObject*) { choose(23); }
  void SpeedButton24Click(TObject*) { choose(24); }
  // The tool of button n: its placing hint, cur_tool and the rest of its row.
  void choose(int n);

  // Presses the button of cur_tool where it has one of its own.
  void FormActivate(TObject* sender);
  void FormHide(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void ScrollBox1MouseWheelDown(TObject* sender);
  void ScrollBox1MouseWheelUp(TObject* sender);

private:
  World& w_;
  EditingState& ed_;
};

}  // namespace mechsim
