#pragma once
// The main window of the circuit laboratory: menu bar, tool bar, the canvas
// and the status bar, and the window's life cycle. Commands are its
// handlers, one per command; the document routines live in
// circsim/documents/, the solve step and the tick in circsim/run/.
#include <memory>
#include <vector>

#include "circsim/mainwindow/start_ahead.h"
#include "circsim/model/world.h"
#include "circsim/render/renderer.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/io/document_stamp.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/timer.h"

namespace common {
class TBlForm;
class TForm43;
class Tnetbuilder_set;
}  // namespace common

namespace circsim {

class TForm4;
class TForm8;
class PlacementChoices;
class CurvesPort;
class WarningWindow;
class PlatformPrompts;
class CircuitRenderer;
class ObjectClipboard;
class MainWindowBoardHost;
class TForm_big;
class TForm42;
class VariableEditorHost;

// The command line (one document path, taken whole) as the program entry
// copies it: 1024 bytes with the terminating zero.
inline constexpr int kCommandLineSize = 1024;
extern char cmd_line_path[kCommandLineSize];
// Copies the path; one that does not fit is refused (the buffer is left
// empty) rather than cut into the path of another file.
bool set_command_line(const char* text);

// "Kestavon 电学" (text 1), three blanks and the document's file name (the
// text after the last folder separator, "\\" or "/").
AnsiString main_caption(const AnsiString& title, const AnsiString& ele_file_name);
// The program's folder without its trailing separator (GBK).
AnsiString program_dir();
// get_angle, the direction of (x, y), is the renderer's (render/renderer.h).
// The lower-cased text after the last "." (the whole name without one).
AnsiString get_file_ext(const AnsiString& name);

class TForm1 : public TForm {
public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

  TMainMenu* MainMenu1;
  TMenuItem *File1, *Edit1, *Parts1, *Program1, *View1, *Help1;
  TMenuItem *N_new, *N_open, *N_save, *N_save_as, *N_picture, *N_courseware, *N_print_setup, *N_print, *q1;
  TMenuItem *N_current, *N_symbols, *N_copy, *N_cut, *N_paste, *N_delete, *N_props, *N_repair, *N_board;
  TMenuItem *N_variables, *N_programs;
  common::TBlForm* Form35 = nullptr;  // the variable editor, owned by the window (made at its first use)
  common::TBlForm& variable_editor();
  std::unique_ptr<VariableEditorHost> variable_editor_host;  // what follows the editor's changes
  TMenuItem *N32, *N33, *N74;                                // tool bar, parts box, status bar
  TMenuItem *H1, *A2;                                        // help, about
  TPopupMenu* PopupMenu1;
  TMenuItem *P_copy, *P_cut, *P_paste, *P_delete, *P_props, *P_repair;
  TMenuItem *N72, *N73;       // the separator and "查看指针表盘", shown for a pointer meter
  TForm42* Form42 = nullptr;  // the dial viewer, owned by the window (made at its first use)
  TForm42& dial_viewer();
  void N73Click(TObject* sender);  // show the dial viewer for the selected meter
  // Closes the dial viewer before the experiment's tables are emptied.
  void close_dial_viewer();
  TToolBar* ToolBar1;
  TSpeedButton *SpeedButton8, *SpeedButton9, *SpeedButton_save, *SpeedButton_print;  // new, open, save, print
  TSpeedButton *SpeedButton_undo, *SpeedButton_redo;
  TSpeedButton *SpeedButton_copy, *SpeedButton_paste, *SpeedButton_delete, *SpeedButton_props;
  TSpeedButton *SpeedButton_rotate, *SpeedButton_repair, *SpeedButton_symbols, *SpeedButton3;
  TPanel* Shape1;  // the wire colour swatch
  TSpeedButton *SpeedButton_style, *SpeedButton_note, *SpeedButton_curve, *SpeedButton_picture, *SpeedButton_box;
  TSpeedButton *SpeedButton_magnifier, *SpeedButton_zoom_in, *SpeedButton_zoom_out, *SpeedButton_help;
  TStatusBar* StatusBar1;
  TPanel* Panel1;  // the canvas panel
  TImage* Image1;  // the canvas
  TTimer* Timer1;  // the simulation tick
  TOpenDialog* OpenDialog1;
  TSaveDialog* SaveDialog1;
  TColorDialog* ColorDialog1;
  TForm8* Form8 = nullptr;  // the parts box (its part pictures come with load_pictures)

  // The open experiment.
  std::unique_ptr<World> world = world_made_ahead();
  bool closing = false;
  bool first_show_done = false;
  bool first_activation_done = false;
  bool splash_shown = false;
  // The splash is up; the first paint asked for the tick while it was.
  bool splash_up_ = false, tick_after_splash_ = false;
  // The experiment's edit digest as last saved, opened or begun (see document_key).
  std::uint64_t saved_key_ = 0;
  // The experiment's file as this window last read or wrote it: 保存 over
  // what another copy of the program saved there since asks first.
  common::DocumentStamp file_stamp_;
  bool save_over_own_file();
  std::uint64_t document_key();
  void mark_saved();
  bool modified();
  // Asks before the experiment goes; false: the user kept it.
  bool may_discard();
  bool save_now();
  bool save_as();
  // The latest pointer position on the canvas (pixels): where Paste puts.
  int mouse_x = 0, mouse_y = 0;
  // The black box being dragged out (tool 2000): its first corner and the
  // pointer's latest position.
  bool box_drawing = false;
  // The part pictures that did not load at start-up (said once, after the splash).
  std::vector<AnsiString> missing_pictures;
  // Reads the part, apparatus and lamp pictures from beside the program and
  // gives the parts box's buttons theirs, once: after the window's first
  // paint (which shows no part and no parts box), or at their first use.
  void load_pictures();
  int box_x0 = 0, box_y0 = 0, drag_x = 0, drag_y = 0;
  TPopupMenu* PopupMenu2;             // a black box's menu: "打开盒子"
  void N68Click(TObject* sender);     // open the black box
  common::TForm43* Form43 = nullptr;  // the drawing board, owned by the window (made at its first use)
  common::TForm43& drawing_board();
  // Opens the drawing board at the window's left edge, `below` pixels
  // under the tool bar, with its pen chosen.
  void open_board(int below);
  TForm_big* Form_big = nullptr;  // the magnifier, owned by the window (made at its first use)
  TForm_big& magnifier();
  void SpeedButton6Click(TObject* sender);            // the magnifying tool (-2)
  common::Tnetbuilder_set* netbuilder_set = nullptr;  // the courseware settings (made at their first use)
  common::Tnetbuilder_set& courseware_settings();
  TSaveDialog* SaveDialog3;  // the courseware package
  // After the settings' OK: asks for the package's name, writes it and its page.
  void save_net(common::Tnetbuilder_set& settings);
  // Copy and Paste of one object; what stays in this program between them.
  std::unique_ptr<ObjectClipboard> clipboard;
  double time_base = 0;

  // ---- life cycle ------------------------------------------------------------
  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  void FormActivate(TObject* sender);
  void FormResize(TObject* sender);
  // The parts box at the window's right edge, as tall as the canvas.
  void dock_parts_box();
  // Shows the parts box with its part pictures.
  void show_parts_box();
  void FormClose(TObject* sender, TCloseAction& action);

  // ---- canvas ------------------------------------------------------------------
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1MouseMove(TObject* sender, TShiftState shift, int X, int Y);
  void Image1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1DblClick(TObject* sender);
  // Esc, in the window or in the parts box: gives up a chosen part or tool
  // and a wire being drawn, as a right press on the canvas does.
  void FormKeyDown(TObject* sender, unsigned short& key, TShiftState shift);
  bool give_up_tool();
  // The select tool again, a wire being drawn dropped, the canvas repainted.
  void drop_tool();

  // ---- commands ----------------------------------------------------------------
  void select_tool(int tool);                // parts box, component menu, tool buttons
  void PopupMenu1Popup(TObject* sender);     // the enabling rule of both menus
  void N33Click(TObject* sender);            // parts box on/off
  void DeleteClick(TObject* sender);         // delete the selected part
  void RotateClick(TObject* sender);         // turn the selected part a quarter
  void RepairClick(TObject* sender);         // mend a burnt lamp or blown fuse
  void N70Click(TObject* sender);            // the variable editor
  void N38Click(TObject* sender);            // the program editor on the clock program
  void PropertiesClick(TObject* sender);     // the selected object's dialog
  void SpeedButton8Click(TObject* sender);   // new
  void SpeedButton9Click(TObject* sender);   // open
  void SaveClick(TObject* sender);           // save (save as when unnamed)
  void SaveAsClick(TObject* sender);         // save as
  void q1Click(TObject* sender);             // exit
  void N32Click(TObject* sender);            // tool bar on/off
  void N74Click(TObject* sender);            // status bar on/off
  void N31Click(TObject* sender);            // the View menu opened
  void SpeedButton3Click(TObject* sender);   // current direction
  void SpeedButton7Click(TObject* sender);   // pictures <-> symbols
  void Shape1MouseUp(TObject* sender);       // wire colour
  void SpeedButton18Click(TObject* sender);  // wire style: straight <-> curved
  void N15Click(TObject* sender);            // copy
  void N16Click(TObject* sender);            // cut
  void N17Click(TObject* sender);            // paste
  void N65Click(TObject* sender);            // save the canvas as a picture
  void N66Click(TObject* sender);            // printer set-up
  void N67Click(TObject* sender);            // print the canvas
  void ZoomInClick(TObject* sender);
  void ZoomOutClick(TObject* sender);
  void H1Click(TObject* sender);  // help
  void A2Click(TObject* sender);  // about

  // Opens a document (Open and the command line): the experiment is
  // replaced only when the whole document was read. The command line keeps
  // variable names as written and refuses a header with message 80.
  bool open_file(const AnsiString& path, bool command_line = false);
  // TForm1::save_data: writes the experiment to ele_file_name.
  bool save_data(int mode);
  // Redraws the canvas at the size of Image1.
  void redraw();
  // The legs of a wire being drawn and its band to the pointer, drawn again
  // over a fresh repaint where the view now puts them.
  void draw_wire_in_progress();
  // Redraws it when Image1's size is no longer the picture's.
  void redraw_if_resized();
  // The redraw asked for between the first show and the first paint, done
  // once the window has painted.
  void draw_waiting_canvas();
  // The canvas picture sized to Image1 and the world drawing on it.
  void fit_picture_to_image();
  void rebuild_part_pictures();  // every part picture for the display mode
  void set_caption();
  // The commands of an open experiment enabled (first show, New, Open).
  void enable_experiment_commands();
  // The tool bar's 复制, 删除 and 属性 are enabled only while there is
  // something for them to act on.
  void reflect_selection();

private:
  void BuildMenus();
  void BuildToolBar();
  void InstallServices();
  TSpeedButton* Button(const char* name, const char* hint, const char* caption, TNotifyEvent click);
  // A left press on the canvas while a placing tool is chosen.
  bool press_with_tool(int X, int Y);
  bool canvas_waits_for_paint_ = false, canvas_due_ = false;
  bool pictures_loaded_ = false;
  std::unique_ptr<PlatformPrompts> prompts_;
  std::unique_ptr<CircuitRenderer> renderer_;
  std::unique_ptr<WarningWindow> warning_;
  std::unique_ptr<PlacementChoices> choices_;
  std::unique_ptr<CurvesPort> curves_;
  std::unique_ptr<PartDialogRegistry> part_dialogs_;
  std::unique_ptr<MainWindowBoardHost> board_host_;
  std::unique_ptr<common::NetbuilderHost> net_host_;
};

extern TForm1* Form1;

}  // namespace circsim
