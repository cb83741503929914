#pragma once
// The main window of the mathematics laboratory: menu bar, tool bar, the
// tool box beside the canvas, the canvas and the status bar, and the
// window's life cycle. Commands are its handlers, one per command; the page
// is painted by geomsim/view, read and written by geomsim/documents and
// built with the mouse by geomsim/editing.
#include <memory>
#include <utility>
#include <vector>

#include "common/dialogs/drawing_board.h"
#include "common/io/document_stamp.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/documents/old_texts.h"
#include "geomsim/documents/recent_files.h"
#include "geomsim/documents/undo_ring.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/model/world.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace common {
class Tnetbuilder_set;
class NetbuilderHost;
}  // namespace common

namespace geomsim {

class DialogForms;
class ObjectClipboard;
class FormPropertyDialogs;
class GeometryBoardHost;
class RunPanel;
class InputPlayback;

// The tool-box tools that place an object through a dialog: a text label,
// a formula label, an action button and a picture.
inline constexpr int kTextTool = 6;
inline constexpr int kFormulaTool = 7;
inline constexpr int kButtonTool = 12;
inline constexpr int kPictureTool = 13;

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
  TMenuItem *N50, *N52, *N51, *N79, *N80, *N46, *N17;
  TMenuItem *N20, *N82;                         // 度量, its 计算…
  TMenuItem *N123, *N124, *N125;                // select parents, children, descendants
  TMenuItem *N90, *N91;                         // derivative and integral graphs
  TMenuItem* N19;                               // iteration
  TMenuItem *N93, *N94;                         // the function graph, the other curves
  TSpeedButton *SpeedButton18, *SpeedButton19;  // the same two on the tool bar
  TMenuItem *N83, *N85, *N86, *N87, *N179;      // the fills, scan for intersections
  TMenuItem* N278;                              // 数学工具
  TMenuItem* N102;                              // 显示
  TMenuItem *N159 = nullptr, *N161 = nullptr;   // 显示标签, 隐藏标签 of the selection
  TMenuItem *N97, *N285a;                       // coordinate kinds, 对齐
  TMenuItem* LineStyleItems[7] = {};            // 显示 > 线型, 细线 … 点划线
  TPopupMenu *LineStylePopupMenu1, *DotStylePopupMenu;
  TSpeedButton *SpeedButton25, *SpeedButton26, *SpeedButton30;  // colour, line style, dot style
  TToolBar* ToolBar1;
  // At the bar's end: the clock label (RunPanel::Label1), 放大 and 缩小.
  TPanel* Panel1 = nullptr;
  static constexpr int kClockWidth = 112;      // "t:100.000" in the clock's font
  TSpeedButton *SpeedButton4, *SpeedButton24;  // undo, redo
  TPanel* Panel3;                              // the tool box
  // The tool box's buttons by tool: 选择, 点, 线段, 射线, 直线, 圆, 标签, 公式,
  // 图片; then 画板 and 移动, which choose no tool.
  TSpeedButton* ToolButtons[kPictureTool + 1] = {};
  TSpeedButton *SpeedButton33 = nullptr, *SpeedButton34 = nullptr;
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
  // Esc gives up a segment, ray, line or circle still waiting for its
  // second click, as a right press does.
  void FormKeyDown(TObject* sender, unsigned short& key, TShiftState shift);
  // The press the system sends after a double click is not a new press.
  bool skip_next_press = false;
  // The last press stepped or stopped a running animation; the double click
  // it may begin has then had its effect and does nothing more.
  bool press_took_animation = false;
  // The object the last press of the select tool hit.
  Base_Transfer* press_target = nullptr;
  // The picture of what does not move while the selection is dragged
  // (geomsim/view); every press and release makes the next drag paint it anew.
  // World::static_layer_valid says whether it and World::moving_list are
  // current; an action button's animation uses the same picture.
  std::unique_ptr<TBitmap> static_layer = std::make_unique<TBitmap>();
  void forget_static_layer();
  // The page under a pending construction's preview, as painted when the
  // canvas's paint count (`paint_serial`, one more at every repaint) was
  // `pending_layer_serial`.
  std::unique_ptr<TBitmap> pending_layer = std::make_unique<TBitmap>();
  unsigned long paint_serial = 0, pending_layer_serial = ~0ul;
  // Paints the picture of what does not move and collects what moves.
  void cache_static_layer();
  // The application's idle handler: a frame due (World::redraw_request 2)
  // is painted by quick_refresh and the request cleared; always done, so
  // an idle window waits for the next message.
  void idle_redraw(bool& done);
  // The page recomputed with its events, then painted: in editing the
  // cached picture with the moving objects over it, while running whole.
  void quick_refresh();

  // ---- commands
  void SpeedButton9Click(TObject* sender);   // new
  void SpeedButton4Click(TObject* sender);   // undo
  void SpeedButton24Click(TObject* sender);  // redo
  void O1Click(TObject* sender);             // open
  // 浏览打开: the open dialog opens every document the user steps through;
  // the last one shown stays open.
  void N3Click(TObject* sender);
  void OpenDialog1SelectionChange(TOpenDialog& dialog);
  bool browse_preview = false;  // while the browse dialog is open
  // The example documents' folder beside the program: "Examples" under a
  // language file, "例子" otherwise.
  static AnsiString examples_folder();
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
  // The rubber band of a region selection over the canvas, to (x, y).
  void draw_rubber_band(int x, int y);
  // A place of the pointer during a drag of the select tool, taken to the
  // nearest pixel of the canvas, and no further than the selection's
  // labels, buttons and pictures stay on it: what is dragged out of the
  // canvas stops at its border, where it can be grabbed again.
  void keep_drag_on_canvas(int& x, int& y) const;
  // While a two-click construction waits for its second click: the
  // segment, ray, line or circle it would make, from its first point to the
  // pointer, over the page.
  void draw_pending_preview(int x, int y);
  // In run mode a press on an object runs its first click program.
  void run_click_program(Base_Transfer* o);
  // The text-label and picture tools' press.
  void place_text(int x, int y);
  void place_button(int x, int y);
  void place_picture(int x, int y);
  // 移动: the next press and drag on the canvas move the view (pan).
  void SpeedButton34Click(TObject* sender);
  // 画板 (tool box, 编辑 menu, canvas pop-up): the drawing board over the
  // canvas; while the clock or an action button runs only the select tool
  // is chosen.
  void SpeedButton33Click(TObject* sender);
  void N291Click(TObject* sender) { SpeedButton33Click(sender); }
  common::TForm43* Form29 = nullptr;
  // The board's pen or eraser is chosen: the canvas mouse draws on it.
  bool board_armed() const;
  // 保存为图片..., 打印设置, 打印.
  void N5Click(TObject* sender);
  void N10Click(TObject* sender);
  void N12Click(TObject* sender);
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
  void N275Click(TObject* sender);       // the upgrade log beside the program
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
  void measure(Measure command);
  void N82Click(TObject* sender);  // 计算…: a calculated variable from the formula editor
  // Runs a construction command; a command that made objects changes the page.
  void construction_command(int (*command)(World&));

  // Hands a link button's address to the desktop: web and mail addresses
  // at once, anything else only after the user agreed; nothing is run.
  void open_link(const AnsiString& address);
  static bool page_named(const World& w, const AnsiString& name);
  // Opens a document; a refused one is reported and the open page stays.
  // `chosen`: from the open dialog, which also clears the drawing board and
  // puts the run controls back to editing.
  bool open_document(const AnsiString& path, bool chosen = false);
  // Saves to path; false (and a message naming it) when it cannot be written.
  bool save_document(const AnsiString& path);
  // The document's file as this window last read or wrote it: 保存 over
  // what another copy of the program saved there since asks first.
  common::DocumentStamp document_stamp;
  // Asks whether to save unsaved work (before an open: message 31, a
  // warning); false means cancel.
  bool confirm_discard(bool opening = false);
  // 程序: variables a program reads and writes (X, Y, visibility of the one
  // selected object), and the editor on the selected object's move (1) or
  // click (2) program or on the clock program (program_handlers.cpp).
  TMenuItem *x3 = nullptr, *x4 = nullptr, *N131 = nullptr;
  TMenuItem *N169 = nullptr, *N170 = nullptr, *N171 = nullptr;
  void N88Click(TObject* sender);
  void add_script_variable(int kind);
  void edit_object_program(int kind);
  void edit_clock_program();
  // The program editor on program k; OK is one undo step.
  void edit_program(int k);
  // 文件 → 重新打开: the five documents last opened or saved, newest first.
  TMenuItem* R1 = nullptr;
  TMenuItem* RecentItems[5] = {};
  AnsiString recent_file = recent_list_file();
  void R1Click(TObject* sender);
  void open_recent(int k);

  // ---- the canvas's context menu
  // Made the first time it is used (the first right click on the canvas):
  // nothing shows it before then, and its eighty items cost the start-up
  // nothing. The form owns the menu once it is made.
  class CanvasPopup {
  public:
    explicit CanvasPopup(TForm1& form) : form_(form) {}
    TPopupMenu* get();
    TPopupMenu* operator->() { return get(); }
    operator TPopupMenu*() { return get(); }
    // The menu if it has been made, without making it.
    TPopupMenu* if_made() const { return menu_; }

  private:
    friend class TForm1;
    TForm1& form_;
    TPopupMenu* menu_ = nullptr;
  };
  CanvasPopup PopupMenu1{*this};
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

  // The picture takes the canvas's size. The canvas's size the page was last
  // laid out for (`canvas_width`, `canvas_height`): before the picture's
  // first fit, the canvas's as the window was made.
  void fit_canvas_picture();
  int canvas_width = 0, canvas_height = 0;
  // As fit_canvas_picture; a new document nobody has touched keeps its
  // origin in the middle of the canvas.
  void fit_canvas_keeping_centre();
  void redraw_all();
  // The page drawn into the picture, which is not yet put on the screen;
  // false when there is no picture to draw into. `picture_new`: the picture
  // was just made, all white.
  bool draw_page(bool picture_new = false);
  // Made, the window is sized and maximised several times before it paints:
  // until then the picture is neither sized nor drawn, and the canvas
  // panel's first paint, which comes before the canvas's own, sizes and draws
  // it once, at the size shown (draw_waiting_canvas).
  bool canvas_waits_for_paint = true;
  void draw_waiting_canvas();
  // After a change of the page: painted, one undo snapshot.
  void page_changed();
  // The snapshot alone, for callers that have painted the page already;
  // with only_if_changed none when the document is the last snapshot.
  void take_undo_snapshot(bool only_if_changed = false);
  // A fresh undo ring whose only snapshot is the document shown.
  // A fresh undo ring whose first step is the document as it is; `as_read`:
  // its page blocks are the current-layout text just read (see UndoRing::push).
  void restart_undo(bool as_read = false);
  void update_undo_commands();
  // Puts a whole world in the place of the open one.
  void replace_world(std::unique_ptr<World> fresh);
  void update_caption();

  // ---- 自动按钮 (编辑 and the context menu), the context menu's 变换, 交流与反馈
  TMenuItem *N134 = nullptr, *N135 = nullptr, *N136 = nullptr, *N137 = nullptr, *N138 = nullptr;
  TMenuItem *N140 = nullptr, *N141 = nullptr, *N144 = nullptr;
  TMenuItem *N234 = nullptr, *N235 = nullptr, *N236 = nullptr, *N237 = nullptr, *N238 = nullptr;
  TMenuItem *N240 = nullptr, *N241 = nullptr, *N243 = nullptr;
  TMenuItem* N221 = nullptr;        // the context menu's 变换
  TMenuItem* N272 = nullptr;        // 交流与反馈 (hidden)
  void N134Click(TObject* sender);  // the main menu's 自动按钮 opens: items enabled
  void N234Click(TObject* sender);  // the context menu's opens: items shown
  void N221Click(TObject* sender);  // the context menu's 变换 opens: items shown
  void N135Click(TObject* sender);  // a show/hide button for the selection
  void N136Click(TObject* sender);  // a move button for pairs of points
  void N137Click(TObject* sender);  // a free-move button for a point
  void N138Click(TObject* sender);  // an animation of a point along a path
  void N140Click(TObject* sender);  // a group of the selected buttons
  void N141Click(TObject* sender);  // the selected buttons at the same time
  void N144Click(TObject* sender);  // a link to a page, an address or a file
  void N272Click(TObject* sender);  // the feedback box

  // ---- 剪切, 复制, 粘贴 (the Edit menu and the context menu)
  std::unique_ptr<ObjectClipboard> clipboard;
  TMenuItem *T1 = nullptr, *N55 = nullptr, *N57 = nullptr;
  TMenuItem *PopupCopy = nullptr, *PopupPaste = nullptr;
  void N55Click(TObject* sender);  // copy
  void N57Click(TObject* sender);  // paste
  void T1Click(TObject* sender);   // cut

private:
  void BuildMenus();
  void BuildBoard();
  void BuildClipboardMenus();
  void BuildButtonMenus();
  void BuildToolsAndHelpMenus();
  void BuildToolBar();
  void BuildToolBarEnd();
  void BuildToolBox();
  // The context menu's items, in the order its builders have always made
  // them: its own, then the clipboard's, the buttons' and transforms', then
  // the order of the menu table.
  void BuildCanvasPopup();
  void BuildClipboardPopupItems();
  void BuildButtonPopupItems();
  void ArrangeCanvasPopup();
  void BuildPageTabs();
  std::vector<std::pair<TMenuItem*, bool (*)(const World&)>> popup_builds_;
  std::vector<std::pair<TMenuItem*, Measure>> popup_measures_;
  // The 作图 items always shown in the context menu: 描点, 作图过程.
  TMenuItem *N183 = nullptr, *N203 = nullptr;
  void sync_view_marks();
  // 颜色's caption in the colour of new objects.
  void show_current_colour();
  TSpeedButton* ToolButton(TWinControl* parent, const char* name, const char* caption, TNotifyEvent click);
  // A separator and a 30 x 26 button at the end of the tool bar.
  void ToolBarSeparator();
  TSpeedButton* ToolBarButton(const char* name, const char* caption, TNotifyEvent click);
  int separators_ = 0;
  std::unique_ptr<GeometryBoardHost> board_host_;

public:
  // ---- the File menu's courseware export and input recordings, hidden at
  // start-up (recording_handlers.cpp, courseware_handlers.cpp)
  TMenuItem *SaveNet1 = nullptr, *N263 = nullptr, *N264 = nullptr, *N265 = nullptr;
  std::vector<TMenuItem*> file_extra_separators;
  void BuildFileMenuExtras();
  // 开始录制: a new document in the maximised window, then the canvas input
  // is recorded; nothing starts when the user keeps unsaved work.
  void N263Click(TObject* sender);
  // 结束录制: the recording is saved where the user chooses (".mdem").
  void N264Click(TObject* sender);
  // 打开录制文件...: a new document, then the chosen recording plays back.
  void N265Click(TObject* sender);
  // Reads the recording at path and plays it back; a refused one says so
  // (message 66) and nothing plays.
  bool play_recording_file(const AnsiString& path);
  // 0 none, 2 a playback was started.
  int recording_state = 0;
  // The lines of the recording being written or read.
  TStringList recording_lines;
  std::unique_ptr<InputPlayback> input_playback;

  // 输出为网络课件...: the settings dialog, which hands over to save_net.
  void SaveNet1Click(TObject* sender);
  void save_net(common::Tnetbuilder_set& settings);
  std::unique_ptr<common::Tnetbuilder_set> NetForm;
  std::unique_ptr<common::NetbuilderHost> net_host;

  // 显示 > 字体: the text font of new labels and buttons and of the selected
  // ones; repainted, no undo step.
  TMenuItem* N112 = nullptr;
  void N112Click(TObject* sender);
  void N163Click(TObject* sender);  // 显示 > 标签字体设置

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
  // Puts every menu in the order the user sees (menu_layout.cpp).
  void BuildUnbuiltMenuItems();
  void ArrangeMenus();
  void F1Click(TObject* sender);  // 全屏显示: does nothing
};

extern TForm1* Form1;

}  // namespace geomsim
