#pragma once
// The main window of the mathematics laboratory: menu bar, tool bar, the
// tool box beside the canvas, the canvas and the status bar, and the
// window's life cycle. Commands are its handlers, one per command; the page
// is painted by geomsim/view, read and written by geomsim/documents and
// built with the mouse by geomsim/editing.
#include <memory>
#include <utility>
#include <vector>

#include "geomsim/documents/old_texts.h"
#include "geomsim/documents/undo_ring.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/world.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace geomsim {

class DialogForms;
class FormPropertyDialogs;
class RunPanel;

// The tool-box tool that places a formula label through the formula editor.
inline constexpr int kFormulaTool = 7;

// The raw command line (one document path) as the entry point copies it.
inline constexpr int kCommandLineSize = 1024;
extern char command_line_path[kCommandLineSize];
// Copies the path; one that does not fit is refused (the buffer stays empty).
bool set_command_line(const char* text);

class TForm1 : public TForm {
public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

  TMainMenu* MainMenu1;
  TMenuItem *N95, *N96, *N98, *N99, *N100;  // axes, grid, the three coordinate kinds
  TMenuItem *T3, *S2, *N290;                // tool bar, status bar, tool box
  TMenuItem *Undo1, *Redo1;
  TMenuItem *N16, *N44, *N45, *N47, *N49;  // 作图 and its commands on the selection
  TMenuItem *N50, *N52, *N51, *N79, *N80;
  TMenuItem *N20, *N82;                         // 度量, its 计算…
  TMenuItem *N123, *N124, *N125;                // select parents, children, descendants
  TMenuItem *N90, *N91;                         // derivative and integral graphs
  TMenuItem* N19;                               // iteration
  TMenuItem *N93, *N94;                         // the function graph, the other curves
  TSpeedButton *SpeedButton18, *SpeedButton19;  // the same two on the tool bar
  TMenuItem *N83, *N85, *N86, *N87, *N179;      // the fills, scan for intersections
  TMenuItem* N278;                              // 数学工具
  TMenuItem* N102;                              // 显示
  TMenuItem *N97, *N285a;                       // coordinate kinds, 对齐
  TMenuItem* LineStyleItems[7] = {};            // 显示 > 线型, 细线 … 点划线
  TPopupMenu *LineStylePopupMenu1, *DotStylePopupMenu;
  TSpeedButton *SpeedButton25, *SpeedButton26, *SpeedButton30;  // colour, line style, dot style
  TToolBar* ToolBar1;
  TSpeedButton *SpeedButton4, *SpeedButton24;  // undo, redo (not yet offered)
  TPanel* Panel3;                              // the tool box
  // 选择, 点, 线段, 射线, 直线, 圆, (the text label, not yet offered), 公式
  TSpeedButton* ToolButtons[8] = {};
  TPanel* Panel2;
  TImage* Image1;  // the canvas
  TStatusBar* StatusBar1;

  // The services the page's objects call (installed into every world this
  // window reads), then the open page and the window's own mouse and tool
  // state.
  StartupLocale locale_port;
  DocumentObjectsHost objects_host{locale_port};
  std::unique_ptr<World> world = std::make_unique<World>();
  EditingState editing;
  UndoRing undo_ring;
  bool closing = false;
  // The run and clock controls, the transform and label commands, and the
  // window's side of the commands' port (installed into every world shown).
  std::unique_ptr<RunPanel> run_panel;
  // The laboratory's dialogs, made once; the menus reach them through the
  // world's dialogs port.
  std::unique_ptr<DialogForms> dialog_forms;
  // The properties command's dialogs, bound to the world shown (remade with
  // every world that takes its place).
  std::unique_ptr<FormPropertyDialogs> property_forms;
  // Installs the dialogs into the world shown.
  void install_dialogs();

  // ---- life cycle
  void FormCreate(TObject* sender);
  void FormActivate(TObject* sender);
  void FormResize(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void FormCloseQuery(TObject* sender, bool& can_close);

  // ---- canvas
  void Image1MouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1MouseMove(TObject* sender, TShiftState shift, int X, int Y);
  void Image1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void Image1DblClick(TObject* sender);
  // The press the system sends after a double click is not a new press.
  bool skip_next_press = false;
  // The object the last press of the select tool hit.
  Base_Transfer* press_target = nullptr;

  // ---- commands
  void SpeedButton9Click(TObject* sender);   // new
  void SpeedButton4Click(TObject* sender);   // undo
  void SpeedButton24Click(TObject* sender);  // redo
  void O1Click(TObject* sender);             // open
  void S1Click(TObject* sender);             // save
  void A1Click(TObject* sender);             // save as
  void X1Click(TObject* sender);             // exit
  void N95Click(TObject* sender);            // show axes
  void N96Click(TObject* sender);            // show grid
  void N98Click(TObject* sender);            // square axes
  void N99Click(TObject* sender);            // rectangular axes
  void N100Click(TObject* sender);           // polar axes
  void T3Click(TObject* sender);             // tool bar shown
  void S2Click(TObject* sender);             // status bar shown
  void N290Click(TObject* sender);           // tool box shown
  void SpeedButton35Click(TObject* sender);  // zoom in
  void SpeedButton36Click(TObject* sender);  // zoom out
  void select_tool(int tool);
  // The formula tool's press: a formula label at the canvas point (pixels)
  // from the formula editor; nothing for a cancelled or empty formula.
  void place_formula(int x, int y);
  void N44Click(TObject* sender);     // midpoint
  void N45Click(TObject* sender);     // perpendicular
  void N47Click(TObject* sender);     // parallel
  void N49Click(TObject* sender);     // intersection
  void N80Click(TObject* sender);     // arc through three points
  void D1Click(TObject* sender);      // delete
  void N54Click(TObject* sender);     // properties of the one selected object
  void N76Click(TObject* sender);     // hide
  void N77Click(TObject* sender);     // show all
  void N126Click(TObject* sender);    // select all
  void N123Click(TObject* sender);    // select parents
  void N124Click(TObject* sender);    // select children
  void N125Click(TObject* sender);    // select descendants
  void N83Click(TObject* sender);     // fill a circle or polygon
  void N85Click(TObject* sender);     // fill a sector
  void N86Click(TObject* sender);     // fill a segment of an arc
  void N87Click(TObject* sender);     // fill under a curve
  void derived_curve(bool integral);  // 求导, 积分
  TMenuItem *N173 = nullptr, *N174 = nullptr, *N177 = nullptr, *N178 = nullptr, *N276 = nullptr;
  void N173Click(TObject* sender);           // bind a free point to a line, circle or curve
  void N174Click(TObject* sender);           // release a bound point
  void N177Click(TObject* sender);           // trace of a line
  void N178Click(TObject* sender);           // locus of a point
  void N276Click(TObject* sender);           // a picture follows a point
  void SpeedButton18Click(TObject* sender);  // a function graph from the formula editor
  void SpeedButton19Click(TObject* sender);  // a circle, conic, parametric or polar curve
  void N19Click(TObject* sender);            // iteration
  void N179Click(TObject* sender);           // scan two graphs for intersections
  TMenuItem* N176 = nullptr;
  void N127Click(TObject* sender);       // plot points by typed coordinates
  void N176Click(TObject* sender);       // trace of the one selected point
  void N121Click(TObject* sender);       // the construction steps of the page
  void N164Click(TObject* sender);       // the document's pages
  void N166Click(TObject* sender);       // the selection manager
  void N167Click(TObject* sender);       // the hidden-object manager
  void H2Click(TObject* sender);         // help
  void A2Click(TObject* sender);         // about
  void N283Click(TObject* sender);       // constants list
  void N284Click(TObject* sender);       // theorems and laws
  void N280Click(TObject* sender);       // factorials, permutations, combinations
  void N281Click(TObject* sender);       // sequences
  void N282Click(TObject* sender);       // matrices
  void N279Click(TObject* sender);       // linear systems
  void ComboBox1Enter(TObject* sender);  // colour
  // A line style 1 … 7 / a dot style 0, 1 for new objects and the selection.
  void line_style_chosen(int style);
  void dot_style_chosen(int style);
  void SpeedButton26Click(TObject* sender);  // the line-style menu under its button
  void SpeedButton30Click(TObject* sender);  // the dot-style menu under its button
  void N104Click(TObject* sender);           // show start arrows
  void N105Click(TObject* sender);           // hide start arrows
  void N106Click(TObject* sender);           // show end arrows
  void N107Click(TObject* sender);           // hide end arrows
  void N108Click(TObject* sender);           // every arrow of the page shown
  void N109Click(TObject* sender);           // every arrow of the page hidden
  void N102Click(TObject* sender);           // the 显示 menu opens
  void N270Click(TObject* sender);           // background and axis colours
  void N89Click(TObject* sender);            // the variables of the page
  void N168Click(TObject* sender);           // the program browser
  void align(int side);                      // 对齐: left, right, top, bottom (Align)
  // After a style change of n objects: painted, undoable when any changed.
  void style_changed(int n);
  // After a selection command: the selection manager follows, repainted.
  void selection_changed();
  // Measures the selection (a kind of VarKind); nothing when it does not fit.
  void measure(int kind);
  void N82Click(TObject* sender);  // 计算…: a calculated variable from the formula editor
  // Runs a construction command; a command that made objects changes the page.
  void construction_command(int (*command)(World&));

  // Hands a link button's address to the desktop: web and mail addresses
  // at once, anything else only after the user agreed; nothing is run.
  void open_link(const AnsiString& address);
  static bool page_named(const World& w, const AnsiString& name);
  // Opens a document; a refused one is reported and the open page stays.
  bool open_document(const AnsiString& path);
  // Saves to path; false (and a message naming it) when it cannot be written.
  bool save_document(const AnsiString& path);
  // Asks whether to save unsaved work (message 31); false means cancel.
  bool confirm_discard();

  // ---- the canvas's context menu
  TPopupMenu* PopupMenu1 = nullptr;
  TMenuItem *N60 = nullptr, *N70 = nullptr;    // its 作图 and 度量 submenus
  TMenuItem *N197 = nullptr, *N198 = nullptr;  // the curve commands in 作图
  TMenuItem *PopupProperties = nullptr, *PopupDelete = nullptr, *PopupHide = nullptr;
  TMenuItem *PopupShowLabels = nullptr, *PopupHideLabels = nullptr;
  void PopupMenu1Popup(TObject* sender);
  void N60Click(TObject* sender);  // shows the constructions the selection fits
  void popup_name_labels(bool shown);
  // Opens the context menu where the last press was.
  void popup_canvas_menu();
  // A right press is down; whether it took back a pending construction
  // (its release then opens no menu).
  bool right_press = false;
  bool right_press_cancelled = false;

  // ---- the page tabs under the canvas (one per page, none for one page)
  TPanel* TabControl1 = nullptr;
  std::vector<TSpeedButton*> page_tabs;
  // Remakes the tabs from the document's pages, the current one down.
  void rebuild_page_tabs();
  // The user picks page (1-based): the live page is written back and the
  // chosen one shown; while the page runs the tabs stay on the current one.
  void TabControl1Change(int page);

  void fit_canvas_picture();
  void redraw_all();
  // After a change of the page: painted, one undo snapshot.
  void page_changed();
  // A fresh undo ring whose only snapshot is the document shown.
  void restart_undo();
  void update_undo_commands();
  // Puts a whole world in the place of the open one.
  void replace_world(std::unique_ptr<World> fresh);
  void update_caption();

private:
  void BuildMenus();
  void BuildToolsAndHelpMenus();
  void BuildToolBar();
  void BuildToolBarEnd();
  void BuildToolBox();
  void BuildCanvasPopup();
  void BuildPageTabs();
  std::vector<std::pair<TMenuItem*, bool (*)(const World&)>> popup_builds_;
  std::vector<std::pair<TMenuItem*, int>> popup_measures_;
  // The 作图 items always shown in the context menu: 描点, 作图过程.
  TMenuItem *N183 = nullptr, *N203 = nullptr;
  void sync_view_marks();
  TSpeedButton* ToolButton(TWinControl* parent, const char* name, const char* caption, TNotifyEvent click);
  int separators_ = 0;

public:
  // ---- drawing plug-ins (plugin_handlers.cpp)
  TMenuItem *N129 = nullptr, *N130 = nullptr;  // 定义为作图插件的起始器件, 保存为作图插件
  TSpeedButton* SpeedButton23 = nullptr;       // 插件, in the tool box
  // The start points of the next plug-in saved, each name followed by ";".
  AnsiString plugin_start_names;
  void N129Click(TObject* sender);           // define the start points from the selection
  void N130Click(TObject* sender);           // save a plug-in
  void SpeedButton23Click(TObject* sender);  // apply a plug-in chosen in the chooser
  // "Image Plug-in" beside the program.
  static AnsiString plugin_folder();
  void BuildPluginCommands();
};

extern TForm1* Form1;

}  // namespace geomsim
