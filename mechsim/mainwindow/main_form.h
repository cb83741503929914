#pragma once
// The main window of the mechanics laboratory: menu bar, tool bar, the
// canvas and the status bar. Commands are its published handlers; this file
// holds the window's build and life cycle, the commands live beside it.
#include <memory>

#include "mechsim/editing/editing_state.h"
#include "mechsim/model/world.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace mechsim {

// The raw command line (one document path) as WinMain copies it.
inline constexpr int kCommandLineSize = 1024;
extern char command_line_buffer[kCommandLineSize];
// Copies the document path; a path that does not fit is refused (the buffer
// is left empty) rather than cut into the path of another file.
bool set_command_line(const char* text);

class TForm1 : public TForm {
public:
  explicit TForm1(TComponent* owner);

  TMainMenu* MainMenu1;
  TMenuItem *N1, *N2, *N3, *N10, *N4, *N5, *N86, *N46, *N28, *N88, *N89, *N6;
  TMenuItem *N7, *N8, *N9, *N29, *N65, *N66, *N67, *N68, *N69, *N80, *N31, *N32, *N98, *N99, *N97;
  TMenuItem *N70, *N71, *N79, *N72, *N73;
  TMenuItem *N76, *N77, *N78;
  TMenuItem *N34, *N45, *N43, *N44, *N37, *N39, *N23;
  TMenuItem *N92, *N93, *N94, *N49, *N96;
  TMenuItem *N52, *N54, *N_talk, *N35, *N56;
  TPopupMenu* PopupMenu1;
  TToolBar* ToolBar;
  TStatusBar* StatusBar1;
  TPanel* Panel2;  // the canvas panel
  TImage* Image1;  // the canvas

  // The open experiment, and the window's own mouse, drag and pick state.
  std::unique_ptr<World> world = std::make_unique<World>();
  EditingState editing;

  void N6Click(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);

private:
  void BuildMenus();
  TMenuItem* Item(TMenuItem* parent, const char* name, const char* caption, TShortCut shortcut = 0);
};

extern TForm1* Form1;

}  // namespace mechsim
