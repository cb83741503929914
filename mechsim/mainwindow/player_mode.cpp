// A packed experiment is a player: the experiment itself, with only the
// buttons the teacher chose when packing it and nothing to edit it with.
#include <algorithm>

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
  // The player's own buttons, made once: the real-time data output (pick
  // the object, as 实时数据输出设置 does), the experiment's data curve, exit.
  auto own_button = [this](const char* name, const char* words, const char* glyph, TNotifyEvent click) {
    auto* b = dynamic_cast<TSpeedButton*>(FindComponent(name));
    if (!b) {
      b = Button(name, words, words, glyph, std::move(click));
      // Shown by its words, it is as wide as they need.
      if (const AnsiString words = b->Caption; !words.IsEmpty())
        b->Width = std::max(b->GetWidth(), 7 * words.Length() + 10);
    }
    b->Visible = true;
  };
  if (s.realtime_button != 0) own_button("SpeedButtonRealtime", "实时数据", "tb_realtime.bmp", N37->OnClick);
  if (s.curve_button != 0) own_button("SpeedButtonCurve", "数据曲线", "tb_curve.bmp", N39->OnClick);
  if (s.exit_button != 0) own_button("SpeedButtonExit", "退出", "tb_exit.bmp", [this](TObject*) { Close(); });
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
