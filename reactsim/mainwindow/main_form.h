#pragma once
// The main window of the chemistry laboratory: menu bar and tool bar, the
// parts box at the left edge, the workbench in its scroll box and the status
// bar; the window's life cycle (start-up, closing) and the handlers of its
// commands. The editing routines the handlers call live in reactsim/editing/
// (the player runs the same ones), the run control in reactsim/run/.
#include <memory>
#include <string>
#include <vector>

#include "platform/outlookbar/outlookbar.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/timer.h"
#include "platform/win/file_lock.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/editing/creation.h"
#include "reactsim/editing/drag_marks.h"
#include "reactsim/editing/editing_state.h"
#include "reactsim/editing/undo_redo.h"
#include "reactsim/mainwindow/dock_drag.h"
#include "reactsim/mainwindow/start_ahead.h"
#include "reactsim/model/world.h"

namespace common {
class TForm43;
class TGcForm;
}  // namespace common

namespace reactsim {

class InterpreterDialogPort;
class DialogForms;
class BoardHost;

// The first command-line argument (a document path), empty when none.
extern AnsiString command_line_path;
// The title box greets as a two-second splash at the window's first show;
// tests of other things turn it off.
extern bool splash_at_first_show;

class TForm1 : public TForm {
public:
  explicit TForm1(TComponent* owner) : TForm1(owner, world_made_ahead()) {}
  ~TForm1() override;

  TMainMenu* MainMenu1;
  TPopupMenu *PopupMenu1, *PopupMenu2;
  TPanel* ControlBar1;                   // top: holds the tool bar
  TPanel* ControlBar2 = nullptr;         // bottom: the tool bar docked there
  TForm* ToolBarForm = nullptr;          // the window of the floating tool bar
  TPopupMenu* PopupMenu_tool = nullptr;  // docking of the tool bar
  TToolBar* Tool;
  TPanel* ToolGrip = nullptr;             // the tool bar's grip: dragged, it docks or floats the bar
  TPanel* CoolBar1;                       // left edge: holds the parts box
  TPanel* CoolBar2 = nullptr;             // right edge: the parts box docked there
  TForm* PartsBoxForm = nullptr;          // the window of the floating parts box
  TPopupMenu* PopupMenu_parts = nullptr;  // docking of the parts box
  TPanel* Panel2;                         // the parts box "器件箱"
  TPanel* Panel_arrow;                    // the top of the parts box
  TSpeedButton* SpeedButton0;             // the arrow: nothing chosen
  TPanel* PartsGrip = nullptr;            // beside it: dragged, it docks or floats the box
  TdxfOutlookBar* OutlookBar1;            // the two groups of part buttons
  // Every part's button in the parts box's order; those of a group not
  // opened yet are made as they are asked for.
  std::vector<TSpeedButton*> part_buttons() const;
  TScrollBox* ScrollBox1;
  TImage* Image1;  // the workbench
  TStatusBar* StatusBar1;
  TTimer* Timer1;
  TSpeedButton *SpeedButton_new, *SpeedButton_open, *SpeedButton_save, *SpeedButton_print;
  TSpeedButton *SpeedButton34, *SpeedButton35;                                  // undo, redo
  TSpeedButton *SpeedButton37, *SpeedButton53, *SpeedButton54, *SpeedButton55;  // copy, paste, delete, properties
  TSpeedButton *SpeedButton19, *SpeedButton20, *SpeedButton21;                  // run, stop, pause
  TSpeedButton *SpeedButton28, *SpeedButton29;                                  // zoom in, out
  TSpeedButton *SpeedButton57, *SpeedButton56;                                  // screen move, help

  // The experiment and the editor's state beside it.
  std::unique_ptr<World> world;
  EditingState editing;
  // The experiment document: doc_list is the experiment text in memory; the
  // document's path is the world's file_name.
  TextDocument doc_list;
  TColor bench_colour = static_cast<TColor>(0xffffff);
  undo_redo undo_list;
  // Held on picture.lock in the program folder while this window records
  // 输出动画 there, so that a second copy does not mix its frames in.
  win::FileLock recording_lock;
  // Made, the window is sized and maximised several times before it paints:
  // until then the bench picture is neither sized nor drawn (redraw and the
  // start picture only note what is to be shown), and the bench's first
  // paint sizes and draws it once, at the size shown, just before it puts it
  // on the screen (draw_waiting_bench).
  bool bench_waits_for_paint = true;
  void draw_waiting_bench();
  // The bench picture, drawn first if it still waits for the first paint.
  TBitmap* bench_picture();
  // The start picture stays on the bench until the first repaint after it.
  bool start_picture_shown = false;
  // Set while the window or the bench's box takes a new size: the bench is
  // drawn at once but put on the screen with the window's own repaint, since
  // a repaint in the middle of the new layout leaves the controls below the
  // bench (the status bar) unpainted where the bench stood before it shrank.
  bool resizing_ = false;
  void show_bench();
  std::unique_ptr<TBitmap> start_picture_;  // help/index.bmp while it is shown
  bool splash_shown = false;
  // The bench while the mouse is held: the static layer once per press.
  DragPainter drag_painter;

  // ---- life cycle ------------------------------------------------------------
  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  // The first activation, once the window is on the screen: the splash.
  void FormActivate(TObject* sender);
  void FormCloseQuery(TObject* sender, bool& can_close);
  void FormResize(TObject* sender);
  void ScrollBox1Resize(TObject* sender);

  // ---- workbench ----------------------------------------------------------------
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1MouseMove(TObject* sender, TShiftState shift, int X, int Y);
  void Image1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  // Esc, in the window or in the floating parts box: gives up a chosen
  // apparatus or tube shape, and a tube begun by its first click, as the
  // arrow of the parts box gives up the choice.
  void FormKeyDown(TObject* sender, unsigned short& key, TShiftState shift);
  // False when nothing was chosen (Esc then goes on to what else takes it).
  bool give_up_part();
  // Takes one undo snapshot of the bench (its document text).
  void save_to_list();
  // Puts an undo snapshot back on the bench.
  void show_snapshot(const std::shared_ptr<const BenchSnapshot>& s);
  // After an editor of the variable or program table: when the experiment is
  // stopped and its text is no longer `before`, the document is marked as
  // changed and the edit is one undo step.
  void keep_table_edit(const std::string& before);
  // True when the experiment no longer writes as `before` (or is running).
  bool changed_since(const std::string& before);

  // ---- commands ----------------------------------------------------------------
  void SpeedButton_newClick(TObject* sender);
  void SpeedButton34Click(TObject* sender);  // undo
  void SpeedButton35Click(TObject* sender);  // redo
  void Menu_editClick(TObject* sender);
  void Menu_copyClick(TObject* sender);
  void Menu_cutClick(TObject* sender);
  void Menu_pasteClick(TObject* sender);
  void Menu_deleteClick(TObject* sender);
  void Menu_quitClick(TObject* sender);
  void Menu_fileClick(TObject* sender);    // 输出动画 checked while recording
  void Menu_recordClick(TObject* sender);  // 输出动画: frames of the next run
  void Menu_tools_barClick(TObject* sender);
  void Menu_vessel_barClick(TObject* sender);
  void Menu_windowClick(TObject* sender);
  void Menu_show_helpClick(TObject* sender);
  void Menu_aboutClick(TObject* sender);
  // The hidden 网络 menu: the laboratory's page (twice) and a mail to the
  // project group, through the desktop's handlers.
  void Menu_home_pageClick(TObject* sender);
  void Menu_update_pageClick(TObject* sender);
  void Menu_mail_to_work_groupClick(TObject* sender);
  // "属性": the dialog of the selected object's kind (the Kipp generator's
  // valve, a vessel, an annotation, a button, a curve).
  void Menu_propertyClick(TObject* sender);
  void N46Click(TObject* sender);           // the condenser's temperature
  void Menu_lab_setClick(TObject* sender);  // the laboratory settings
  void Menu_calculatorClick(TObject* sender);
  void SpeedButton19Click(TObject* sender);  // run
  void SpeedButton20Click(TObject* sender);  // stop
  void SpeedButton21Click(TObject* sender);  // pause
  void SpeedButton57Click(TObject* sender);  // screen move
  void SpeedButton0Click(TObject* sender);   // the arrow of the parts box

  // ---- documents ----------------------------------------------------------------
  void SpeedButton_saveClick(TObject* sender);
  void Menu_save_asClick(TObject* sender);
  void SpeedButton_openClick(TObject* sender);
  void N33Click(TObject* sender);  // browse-open
  void OpenDialog2SelectionChange(TObject* sender);
  void Menu_save_to_pictureClick(TObject* sender);
  void OpenFile_By_Name(const AnsiString& name);
  // Save: to file_name, or through the save dialog when it is empty. True
  // when the experiment was written.
  bool save_experiment();
  // 保存 onto the experiment's own file, asking first when another window
  // saved it since; a new name from the save dialog.
  bool save_over_own_file();
  bool save_experiment_under_new_name();
  // Writes the experiment to `path` (file_name becomes it); true when written.
  bool save_experiment_as(const AnsiString& path);
  // Reads the document `path` onto the bench; a refused file leaves bench,
  // file_name and undo history as they were. True when read.
  bool open_experiment(const AnsiString& path);
  // The question before the experiment is replaced. False when the command
  // stops: Cancel, or Yes whose save failed (or, unless
  // `cancelled_save_goes_on`, whose save dialog was cancelled).
  bool ask_to_save(bool cancelled_save_goes_on);
  TSaveDialog* SaveDialog1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TOpenDialog* OpenDialog2 = nullptr;
  TSavePictureDialog* SavePictureDialog1 = nullptr;

  // ---- bench actions and view ---------------------------------------------------
  void PopupMenu1Popup(TObject* sender);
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
  void N36Click(TObject* sender);            // the band's picture to the clipboard
  void N38Click(TObject* sender);            // the band's picture to a file
  void Menu_set_ground_colorClick(TObject* sender);
  // The bench picture on one page, as wide as the page.
  void Menu_printClick(TObject* sender);
  // The program editor on the clock program (program 0); the table's count
  // and the buttons' programs stay as they are.
  void N21Click(TObject* sender);
  // The bench colour c: white takes the shaded pictures (res), any other
  // colour the black-and-white ones (res/white); a change of set reads the
  // experiment again through memory, keeping the undo history.
  void set_bench_colour(TColor c);
  // The derived state after an edit, the bench picture sized for the zoom,
  // the repaint and the zoom buttons.
  void prepar();
  // The inside of the rubber band (without its frame) as a picture; null
  // when the band is under 2 pixels either way.
  std::unique_ptr<TBitmap> band_picture();

  // Presses the hidden button of each parts group and releases the arrow.
  void all_speedbutton_up();
  // A press on part button `index` of `group`: the size palette of a part
  // with sizes, next to its button.
  void open_size_palette(int group, int index);
  // Where the parts box stands: at the left or right edge or in its own
  // floating window captioned "器件箱"; it keeps its visibility.
  enum class PartsSite { left, right, floating };
  void dock_parts_box(PartsSite site);
  PartsSite parts_site() const { return parts_site_; }
  // Where a drag of the parts box by its top let go at `screen` puts it.
  PartsSite parts_drop_site(TPoint screen) const;
  void drop_parts_box(TPoint screen, TPoint grab);
  // Where the tool bar stands: at the top or bottom edge or in its own
  // floating window captioned "工具栏"; it keeps its visibility.
  enum class ToolSite { top, bottom, floating };
  void dock_tool_bar(ToolSite site);
  ToolSite tool_site() const { return tool_site_; }
  // Where a drag of the tool bar's grip let go at `screen` puts it.
  ToolSite tool_drop_site(TPoint screen) const;
  void drop_tool_bar(TPoint screen, TPoint grab);
  bool tool_bar_visible() const;
  void set_tool_bar_visible(bool v);
  // The parts box's host (the cool bar or the floating window) is shown.
  bool parts_box_visible() const;
  void set_parts_box_visible(bool v);
  // Created at its first use, then kept.
  // Repaints the workbench.
  void redraw();
  // The wood texture, read at its first use (null when it cannot be).
  std::shared_ptr<TBitmap> wood_grain();
  // Text of a language id.
  AnsiString tr(int id, const char* def) const;
  // Menu item or tool button by component name, null when there is none.
  TControl* control_named(const char* name) const;
  TMenuItem* menu_named(const char* name) const;

  // ---- tools (main_form_tools.cpp) --------------------------------------------
  void Menu_toolClick(TObject* sender);       // the editors only while stopped
  void N31Click(TObject* sender);             // the reagent database editor
  void N32Click(TObject* sender);             // the equation database editor
  void N20Click(TObject* sender);             // the variable editor
  void N47Click(TObject* sender);             // the drawing board
  void N16Click(TObject* sender);             // add a reagent to the selected vessel
  void Menu_print_setClick(TObject* sender);  // the page and printer set-up
  // The drawing board, made when it is first opened and kept (null until
  // then); its strokes lie over the bench in every repaint.
  common::TForm43* Form43 = nullptr;
  common::TForm43& drawing_board();
  // The program editor, made when it is first opened and kept (program 0
  // from 程序编辑器, a failing program at its line during a run).
  common::TGcForm* Form_gc = nullptr;
  common::TGcForm& program_editor();
  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  // While the board's pen or eraser is chosen, the bench's mouse goes to the
  // board; true when it took the event.
  bool board_mouse_down(int x, int y);
  bool board_mouse_move(int x, int y);
  bool board_mouse_up(int x, int y);

  // ---- export -------------------------------------------------------------
  // "编译成可执行文件": a standalone player carrying this experiment.
  void N27Click(TObject* sender);
  void compile_to_player();
  // "生成网络课件": the courseware document and the web page beside it.
  void N29Click(TObject* sender);
  void make_courseware();
  TSaveDialog* SaveDialog2 = nullptr;  // the packed player
  TSaveDialog* SaveDialog3 = nullptr;  // the courseware document

private:
  TForm1(TComponent* owner, WorldMadeAhead made);
  // The databases installed into the world where it was made ahead: its
  // first show takes their reports instead of reading them.
  std::optional<DatabasesInstalled> databases_ahead_;
  void BuildExportDialogs();
  void BuildTools();
  std::unique_ptr<BoardHost> board_host_;
  struct Bench;
  struct Dialogs;
  struct Renderer;
  CreationServices creation_services();
  void BuildMenus();
  void BuildToolBar();
  void BuildToolBarDocking();
  void BuildToolGrip();
  void BuildPartsBoxDrag();
  TWinControl* tool_host() const;
  void BuildPartsBox();
  void InstallServices();
  void size_bench_picture();
  // The bench control's size for the zoom and the scroll box.
  void size_bench();
  void draw_start_picture();
  // The start picture in the middle of the bench picture, not yet shown.
  void put_start_picture();
  // The bench picture sized to the control and the renderer's state set
  // for a drawing of the whole bench.
  DrawState& bench_draw_state();
  std::unique_ptr<Bench> bench_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<InterpreterDialogPort> programs_;
  std::unique_ptr<DialogForms> forms_;
  std::vector<TMenuItem*> items_;
  int separators_ = 0;
  PartsSite parts_site_ = PartsSite::left;
  ToolSite tool_site_ = ToolSite::top;
  DockDrag tool_drag_, parts_drag_;
};

extern TForm1* Form1;

}  // namespace reactsim
