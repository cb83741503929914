#pragma once
// The main window of the mechanics laboratory: menu bar, tool bar, the
// canvas and the status bar, the component box beside it, and the window's
// life cycle. Commands are its published handlers; the editing routines they
// call live in mechsim/editing/, the run in mechsim/run/.
#include <memory>

#include "mechsim/editing/editing_state.h"
#include "mechsim/mainwindow/start_ahead.h"
#include "mechsim/model/world.h"
#include "mechsim/ports/compile_settings.h"
#include "mechsim/ports/object_dialogs.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/timer.h"

namespace common {
class TGcForm;
}

namespace mechsim {

class ProgramHost;
class HostedPrograms;
class CanvasRenderer;
class TForm31;
struct DataWindows;
class DocumentServices;
class MainWindowBoardHost;

// The raw command line (one document path) as WinMain copies it.
inline constexpr int kCommandLineSize = 1024;
extern char command_line_buffer[kCommandLineSize];
// Copies the document path; a path that does not fit is refused (the buffer
// is left empty) rather than cut into the path of another file.
bool set_command_line(const char* text);
// The program greets with the about box as a splash at the main window's
// first activation; off until the program's start-up turns it on.
extern bool splash_at_first_show;

// The picture the empty bench shows, in the program's folder (without its
// last '/'); the program reads it ahead as it starts.
AnsiString ground_picture_file(const AnsiString& exe_dir);

class TForm1 : public TForm {
public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

  TMainMenu* MainMenu1;
  TMenuItem *N1, *N2, *N3, *N10, *N4, *N5, *N86, *N46, *N28, *N88, *N89, *N6;
  TMenuItem *N7, *N8, *N9, *N29, *N65, *N66, *N67, *N68, *N69, *N80, *N31, *N32, *N98, *N99, *N97;
  TMenuItem *N70, *N71, *N79, *N72, *N73;
  TMenuItem *N76, *N77, *N78;
  TMenuItem *N34, *N45, *N43, *N44, *N37, *N39, *N23;
  TMenuItem *N92, *N93, *N94, *N49, *N96;
  TMenuItem *N52, *N54, *N_talk, *N35, *N56;
  TPopupMenu* PopupMenu1;
  TMenuItem *N50, *N53, *N51, *N62, *N63, *NPal;
  TToolBar* ToolBar;
  // Tool-bar buttons, named as the handlers know them.
  TSpeedButton *SpeedButton7, *SpeedButton4, *SpeedButton6, *SpeedButton9;      // new, open, save, print
  TSpeedButton *SpeedButton16, *SpeedButton17, *SpeedButton18, *SpeedButton19;  // copy, paste, delete, properties
  TSpeedButton* SpeedButton8;                                                   // settings
  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;                     // run, stop, pause
  TSpeedButton *SpeedButton10, *SpeedButton5;                                   // zoom in, out
  TSpeedButton* SpeedButton13;                                                  // help
  TPanel* Panel_t;
  TLabel* Label4;  // the time read-out
  TStatusBar* StatusBar1;
  TPanel* Panel2;  // the canvas panel
  TImage* Image1;  // the canvas
  TEdit* Edit;     // the in-place value editor
  TTimer* Timer1;
  // The component box once made (component_box()); null before.
  TForm31* ComponentBox = nullptr;
  TForm31& component_box();

  // The open experiment, and the window's own mouse, drag and pick state.
  std::unique_ptr<World> world = world_made_ahead();
  EditingState editing;
  // Property dialogs by kind: every kind's own dialog is registered at
  // construction; a later registration for a kind replaces it.
  ObjectDialogRegistry object_dialogs;
  AnsiString open_path;
  int activated_once = 0;
  std::uint8_t box_placed = 0;  // the object box was placed beside the window once
  // The program editor, made when first opened (program_editor()).
  common::TGcForm* GcForm = nullptr;
  common::TGcForm& program_editor();
  // The program editor shown on `program`. The lines kept with OK go through
  // the keyword pass at once, as an opened document's do, so they run as they
  // will once saved and opened again.
  void edit_program(int program);
  // Started as a packed experiment: the player of its experiment, which the
  // user runs and watches but does not edit.
  bool player_mode = false;
  CompileSettings player_settings;
  // The caption of a player: the lesson's name, whatever its document is
  // called in the folder it was unpacked into.
  AnsiString player_caption;
  void enter_player_mode(const CompileSettings& settings, std::int32_t driver_mode,
                         const AnsiString& lesson_name = AnsiString());
  // The about box greets as a splash over the window at its first
  // activation (the program sets this; a player has none).
  bool splash_shown = false;
  void show_splash();
  // The frame timer ticks again (when it drives the frames).
  void wake_frame_timer();
  // The rest of the first activation: the document of the command line, or
  // the empty canvas with the parts box.
  void open_at_start();

  // ---- life cycle ------------------------------------------------------------
  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormResize(TObject* sender);
  // Puts the component box along the window's right edge, beside the canvas.
  void dock_component_box();
  void FormClose(TObject* sender, TCloseAction& action);
  void FormCloseQuery(TObject* sender, bool& can_close);

  // ---- canvas ----------------------------------------------------------------
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1MouseMove(TObject* sender, TShiftState shift, int X, int Y);
  void Image1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1DblClick(TObject* sender);
  void EditKeyDown(TObject* sender, unsigned short& key, TShiftState shift);
  // Esc, in the window or in the component box: gives up a chosen tool and
  // the presses a placing has had so far, as a right press on the canvas
  // does. False when there was none (a field-line drawing's Esc, the value
  // box's Esc, no tool chosen): the key then goes on to what else takes it.
  void FormKeyDown(TObject* sender, unsigned short& key, TShiftState shift);
  bool give_up_with_escape();

  // ---- commands ----------------------------------------------------------------
  void N2Click(TObject* sender);             // new
  void N6Click(TObject* sender);             // exit
  void N8Click(TObject* sender);             // experiment settings
  void N65Click(TObject* sender);            // copy
  void N66Click(TObject* sender);            // cut
  void N51Click(TObject* sender);            // paste
  void N68Click(TObject* sender);            // delete
  void N69Click(TObject* sender);            // properties
  void N78Click(TObject* sender);            // program editor
  void N80Click(TObject* sender);            // canvas colour
  void N29Click(TObject* sender);            // adjust parameters
  void N98Click(TObject* sender);            // equipotential lines
  void N99Click(TObject* sender);            // field lines
  void N54Click(TObject* sender);            // help
  void N35Click(TObject* sender);            // the page on sensors in physics teaching
  void N31Click(TObject* sender);            // place a background picture
  void N32Click(TObject* sender);            // clear background picture
  void N77Click(TObject* sender);            // variable editor
  void N93Click(TObject* sender);            // tool bar
  void N94Click(TObject* sender);            // component box
  void N49Click(TObject* sender);            // status bar
  void SpeedButton1Click(TObject* sender);   // run
  void SpeedButton2Click(TObject* sender);   // stop
  void SpeedButton3Click(TObject* sender);   // pause
  void SpeedButton10Click(TObject* sender);  // zoom in
  void SpeedButton5Click(TObject* sender);   // zoom out
  void PopupMenu1Popup(TObject* sender);
  // Pick modes of the measure and run menus.
  void pick_mode(int tool, int id, const AnsiString& prompt);

  // Selects a placing tool as the component box and the "创建" menu do.
  void select_tool(int tool, int body_kind = 1);
  // The equipotential bands and the field lines set to 变化时更新 drawn again
  // over the scene, after a point charge was moved, edited, deleted or pasted.
  void redraw_fields_on_change();
  // Whether the selection commands may act now: only in the editing view.
  bool editing_view() const;
  // Applies the enabling rules of the edit commands (menus and tool bar).
  void update_edit_commands();

  // Text of a language id.
  AnsiString tr(int id, const AnsiString& def) const;
  // The commands of an open experiment ("保存", "编辑", "运行", ...) enabled or not.
  void set_open_commands(bool enabled);

  DataWindows& data_windows() { return *data_windows_; }
  DocumentServices& documents() { return *documents_; }

private:
  struct View;
  struct Prompts;
  void BuildMenus();
  void BuildToolBar();
  void InstallServices();
  TMenuItem* Item(TMenuItem* parent, const char* name, const char* caption, TShortCut shortcut = 0);
  // A tool-bar button: its glyph above its short caption, the hint naming
  // the command in full.
  TSpeedButton* Button(const char* name, const char* caption, const char* hint, const char* glyph, TNotifyEvent click);
  void Separator();
  // The left release in the editing view: the dragged object goes where it
  // was put down and the world is prepared again.
  void commit_drag(bool was_down, int X, int Y);
  // Moves (X, Y) onto the canvas, at least `inset` pixels in from its right
  // and bottom edges.
  void keep_on_canvas(int& X, int& Y, int inset) const;
  void keep_dragged_on_canvas(int& X, int& Y) const;
  bool other_button_during_drag(TMouseButton button) const;
  // The background picture the field drawings are put into with 设置为底图.
  TBitmap* background_for_drawings();
  void run_note_program(int k);
  // Hides the in-place value box and gives the keys back to the window.
  void close_value_editor();
  // The number typed in the value box goes into the variable `i` and, where
  // the variable stands for an object's property, into the object.
  void store_value_box(int i);
  // A press of a measuring tool or of the real-time data pick.
  void measure_press_here(int X, int Y);
  void draw_ground_picture();
  // The canvas drawn again after the window changed size or was activated:
  // the bench picture before an experiment is open, the background layers
  // during a run, the scene otherwise.
  void repaint_canvas();
  std::unique_ptr<View> view_;
  std::unique_ptr<DataWindows> data_windows_;
  std::unique_ptr<MainWindowBoardHost> board_host_;
  std::unique_ptr<DocumentServices> documents_;
  std::unique_ptr<Prompts> prompts_;
  std::unique_ptr<CanvasRenderer> renderer_;
  // 坐标线标记字体: the axis numbers' own font (their colour is the axes'),
  // whatever font a note, the G mark or a measurement last gave the canvas.
  TFont axis_label_font_;
  std::unique_ptr<ProgramHost> host_;
  std::unique_ptr<HostedPrograms> programs_;
  int separators_ = 0;
  // The last Esc stopped a field-line drawing, and does nothing more.
  bool escape_stopped_field_lines_ = false;
};

extern TForm1* Form1;

}  // namespace mechsim
