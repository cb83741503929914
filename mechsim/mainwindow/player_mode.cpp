// A packed experiment is a player: the experiment itself, with only the
// buttons the teacher chose when packing it and nothing to edit it with.
#include "mechsim/dialogs/data/component_box.h"
#include "mechsim/mainwindow/main_form.h"
#include "mechsim/model/world.h"
#include "mechsim/run/frame_driver.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/win/keys.h"

namespace mechsim {

void TForm1::enter_player_mode(const CompileSettings& s, std::int32_t driver_mode, const AnsiString& lesson_name) {
  player_mode = true;
  player_settings = s;
  player_caption = lesson_name.IsEmpty() ? AnsiString("Kestavon") : lesson_name;
  Caption = player_caption;
  World& w = *world;
  // The frame driver the laboratory ran when the experiment was packed.
  if (driver_mode == driver_idle || driver_mode == driver_timer) {
    w.driver_mode = driver_mode;
    Timer1->Enabled = driver_mode == driver_timer;
  }
  Menu = nullptr;
  editing.box_open = 0;
  if (ComponentBox) ComponentBox->Hide();
  // The tool bar keeps only the chosen buttons.
  for (int i = 0; i < ToolBar->GetControlCount(); ++i) ToolBar->Controls(i)->Visible = false;
  SpeedButton8->Visible = s.settings_button != 0;
  for (TSpeedButton* b : {SpeedButton1, SpeedButton2, SpeedButton3}) b->Visible = s.run_buttons != 0;
  Panel_t->Visible = s.show_time != 0;
  if (s.exit_button != 0) {
    auto* quit = dynamic_cast<TSpeedButton*>(FindComponent("SpeedButtonExit"));
    if (!quit) quit = Button("SpeedButtonExit", "退出", "tb_exit.bmp", [this](TObject*) { Close(); });
    quit->Visible = true;
  }
  const bool full_screen = s.shows_full_screen();
  ToolBar->Visible = !full_screen;
  if (full_screen) {
    // Nothing but the experiment: it runs at once, and Esc ends the program.
    BorderStyle = bsNone;
    KeyPreview = true;
    OnKeyDown = [this](TObject*, unsigned short& key, TShiftState) {
      if (key == VK_ESCAPE) Close();
    };
  }
  WindowState = wsMaximized;
}

}  // namespace mechsim
