#pragma once
// The player's main window: a borderless window with a 33-px panel of six
// buttons (run, stop, pause, zoom in, zoom out, exit) over the bench in its
// scroll box, the 1 ms timer of the tick and the bench's popup menu. Start-up
// unpacks the experiment the player carries into a private folder of its
// own, which closing removes.
#include <memory>
#include <utility>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/timer.h"
#include "platform/zip/claimed_folder.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/editing/drag_marks.h"
#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {
struct CreationServices;
}

namespace reactplay {

// The application as the player's entry point sets it up before it makes
// the window: its title "Melkaron", the caption of the player's simple
// messages.
void set_up_player_application();

// A world of the player's configuration: run_config.player set, 300
// variables and 110 programs.
std::unique_ptr<reactsim::World> make_player_world();

// The folder every player makes its private folder in: the Windows folder's
// "temp" (native path).
std::string player_temp_parent();

class TForm1 : public TForm {
public:
  // `program`: the packed program file to read the payload from (the running
  // executable when empty).
  explicit TForm1(TComponent* owner, const AnsiString& program = AnsiString());
  ~TForm1() override;

  TPanel* Panel1;                                               // the 33-px tool panel
  TSpeedButton *SpeedButton19, *SpeedButton20, *SpeedButton21;  // run, stop, pause
  TSpeedButton *SpeedButton28, *SpeedButton29;                  // zoom in, out
  TSpeedButton* SpeedButton_exit;
  TScrollBox* ScrollBox1;
  TImage* Image1;                            // the bench
  TMemo *Memo1 = nullptr, *Memo2 = nullptr;  // hidden, made after the first paint; Memo2 is headed "剪贴版"
  TLabel *Label1, *Label2;                   // hidden, they only carry fonts
  TTimer* Timer1;
  TPopupMenu* PopupMenu1;

  std::unique_ptr<reactsim::World> world = make_player_world();
  reactsim::EditingState editing;
  reactsim::DragPainter drag_painter_;
  reactsim::TextDocument doc_list;  // run_snapshot_list: the pre-run text

  AnsiString program_path;
  AnsiString temp_folder;         // this player's private folder (w.program_folder)
  zip::ClaimedFolder temp_space;  // makes, claims and removes temp_folder
  AnsiString res_folder;          // temp_folder + "/res" (w.picture_folder)
  AnsiString current_document;    // temp_folder + "/chem_data.tmp" after start-up

  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  void FormCloseQuery(TObject* sender, bool& can_close);
  void FormResize(TObject* sender);
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1MouseMove(TObject* sender, TShiftState shift, int X, int Y);
  void Image1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Timer1Timer(TObject* sender);
  void SpeedButton19Click(TObject* sender);  // run
  void SpeedButton20Click(TObject* sender);  // stop
  void SpeedButton21Click(TObject* sender);  // pause
  void SpeedButton_exitClick(TObject* sender);
  // "属性": the valve dialog (TForm14), on a Kipp generator's third part
  // only; the bench is prepared after it when stopped.
  void PopupMenu_propertyClick(TObject* sender);
  // "设置温度": the condenser's temperature (TForm13).
  void N46Click(TObject* sender);
  // The about box (TForm9) headed "Melkaron播放器".
  void PopupMenu_aboutClick(TObject* sender);
  // The popup's items as the selection and the run state allow.
  void PopupMenu1Popup(TObject* sender);
  // The bench actions of the popup.
  void N18Click(TObject* sender);            // pour
  void N45Click(TObject* sender);            // invert
  void N11Click(TObject* sender);            // clamp
  void N12Click(TObject* sender);            // ring
  void N14Click(TObject* sender);            // asbestos gauze
  void N40Click(TObject* sender);            // filter paper
  void N9Click(TObject* sender);             // light or put out the lamp
  void N2Click(TObject* sender);             // rubber stopper
  void N44Click(TObject* sender);            // glass stopper
  void SpeedButton28Click(TObject* sender);  // zoom in
  void SpeedButton29Click(TObject* sender);  // zoom out
  // Opens another experiment of the current one's folder.
  void OpenFile_By_Name(const AnsiString& name);
  // Repaints the bench.
  void redraw();
  // Made, the window is sized and maximised several times before it paints:
  // until then the bench picture is neither sized nor drawn, and the bench's
  // first paint sizes and draws it once, at the size shown, just before it
  // puts it on the screen (draw_waiting_bench).
  bool bench_waits_for_paint = true;
  void draw_waiting_bench();
  // The bench picture, drawn first if it still waits for the first paint.
  TBitmap* bench_picture();
  // The derived state after a change (bench_prepar), the bench picture sized
  // for the zoom, the repaint and the zoom buttons.
  void prepar();
  // Sizes the bench picture for the zoom: the scroll box's size times the
  // zoom when zoomed in, the scroll box's client area at 1.0.
  void size_bench();
  // Empties the bench (clear_lab); the time variable is described "时间变量".
  void clear_bench();

  TControl* control_named(const char* name) const;
  // The wood texture, read at its first use (null when it cannot be).
  std::shared_ptr<TBitmap> wood_grain();
  TMenuItem* menu_named(const char* name) const;

private:
  struct Bench;
  struct Dialogs;
  struct Renderer;
  void BuildPanel();
  void BuildMemos();
  // The bench picture sized to the control and the renderer's state set for
  // a drawing of the whole bench.
  reactsim::DrawState& bench_draw_state();
  // The panel buttons' glyphs from the unpacked pictures.
  void load_panel_glyphs();
  void BuildPopup();
  void InstallServices();
  void remove_temp_folder();
  void FormActivate(TObject* sender);
  // How every message reaches the user: a simple message (headed with the
  // application's title) when the caption is empty, else a box with that
  // caption. During start-up (FormShow) they are held and said once the
  // window has painted: a box shown before it would stand alone, with
  // nothing painted behind it until the user answers.
  void say(const AnsiString& text, const AnsiString& caption = AnsiString());
  bool holding_messages_ = false;
  std::vector<std::pair<AnsiString, AnsiString>> start_messages_;
  // What a creation or a bench action needs from the window.
  reactsim::CreationServices creation_services();
  std::unique_ptr<Bench> bench_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<reactsim::DialogForms> forms_;
};

extern TForm1* Form1;

}  // namespace reactplay
