#pragma once
// The main window of the molecule builder: menus, the tool bars, the model
// list, the 3-D view and the status bar, and the window's life cycle.
// Commands are its handlers, one per command. The scene is built by
// molecule/scene and drawn by molecule/render; documents, undo snapshots
// and the VRML export are molecule/documents. Input handlers only change
// state and ask for a redraw; the idle handler renders one frame per request.
#include <cstdint>
#include <memory>
#include <string>

#include "common/io/document_stamp.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/documents/snapshots.h"
#include "molecule/model/world.h"
#include "molecule/scene/pick.h"
#include "molecule/scene/scene.h"
#include "molecule/scene/settings.h"
#include "molecule/scene/structures.h"
#include "platform/gl/gl_view.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/timer.h"

namespace molecule {

inline constexpr int kCommandLineSize = 1024;
extern char command_line_path[kCommandLineSize];
// Copies the path; one that does not fit is refused (the buffer stays empty).
bool set_command_line(const char* text);
// A packed viewer (this program with a document at its end) keeps its
// document for the first show, which opens it unnamed: no file is written.
// Only the end of the program is read unless a document is there.
bool open_own_payload();
bool open_payload_of(const AnsiString& program);
bool packed_document_waiting();
// Hands the waiting document over once.
bool take_packed_document(std::string& out);

// Messages of the window that have no number of the program's own.
inline constexpr int MSG_CANNOT_SAVE = 101;
inline constexpr int MSG_UNDO_NOT_WRITTEN = 102;
inline constexpr int MSG_VRML_NOT_WRITTEN = 103;
inline constexpr int MSG_PICTURE_KIND = 104;
inline constexpr int MSG_PICTURE_NOT_SAVED = 105;
inline constexpr int MSG_RECORDING_STOPPED = 106;
inline constexpr int MSG_NO_VIDEO_TOOL = 107;
inline constexpr int MSG_NO_HELP = 108;
inline constexpr int MSG_PATH_TOO_LONG = 109;
inline constexpr int MSG_NOT_PRINTED = 110;
inline constexpr int MSG_NO_HELP_VIEWER = 111;
inline constexpr int MSG_FILE_TOO_LARGE = 112;
// The view's own cursors (Screen->Cursors): the open hand, the closed hand.
inline constexpr int CURSOR_FLAT = 1;
inline constexpr int CURSOR_HOLD = 2;

// The light of a new window (directional from (1, 1, 1), a little below
// full strength) and of 新建 (full strength); the ambient light is 0.3.
LightSetting start_light();
LightSetting new_document_light();

class MainServices;
class TForm6;
class TForm7;
class TForm8;

// The view's share of a picture, a print or a recorded frame: the last frame
// of the 3-D view.
bool CaptureView(TGLView& view, TBitmap& out);
// Where the print puts a view of view_width x view_height on a page: from
// (10, 10), as large as the page's width within its margins and half its
// height allow, in the view's own proportions (a ring prints round, and
// nothing runs off the page's right edge).
TRect view_print_rect(int page_width, int page_height, int view_width, int view_height);

class TForm1 : public TForm {
public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

  TMainMenu* MainMenu1;
  TMenuItem *N109, *N63;     // undo, redo
  TMenuItem *N27, *N28;      // show the tool bar, show the template bar
  TMenuItem *N113, *N114;    // record, stop (hidden)
  TPopupMenu* PopupMenu1;    // the view's
  TMenuItem* StyleItems[6];  // the model styles, in the order of ComboBox1
  TMenuItem* WidthItems[7];  // line widths 1, 2, 3, 4, 5, 8, 10
  // The template bar on the left: the two templates, the group buttons and
  // the halogen palette's "X".
  TPanel* CoolBar2;
  TSpeedButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton7, *SpeedButton8;
  TSpeedButton *SpeedButton21, *SpeedButton22, *SpeedButton23, *SpeedButton24, *SpeedButton26;
  TSpeedButton* SpeedButton9;  // print
  TToolBar* ToolBar5;
  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton6, *SpeedButton10, *SpeedButton15, *SpeedButton20;
  TSpeedButton *SpeedButton14, *SpeedButtonTurn;  // molecule dragging, special rotation
  TPanel* RotationPanel;                          // holds the two below
  TScrollBar* ScrollBar1;                         // the special rotation's angle, 0 to 360
  TLabel* Label3;                                 // the angle read out
  TComboBox* ComboBox1;                           // model style
  TGLView* View;
  TStatusBar* StatusBar1;
  TTimer* Timer1;  // spin
  TTimer* Timer2;  // frame recording, 500 ms
  int FrameNumber = 0;
  bool RecordingFailed = false;
  // The folder of the program (GBK): the examples, the library, the undo
  // snapshots, the frames' "picture", the help and the outside video tool
  // are found beside it (tests point it elsewhere).
  AnsiString ProgramFolder;
  AnsiString Beside(const AnsiString& relative) const;
  // The progress window, made at its first use (not before the window's
  // first paint), then kept.
  TForm7& progress_form();
  LightSetting light;
  TFont LabelFont;          // the character labels' font ("字体")
  TForm2* Form2 = nullptr;  // made at the first use, then kept
  TForm6* Form6 = nullptr;  // the halogen palette, made at the first use
  TForm7* Form7 = nullptr;  // the progress window: progress_form() makes it
  TForm8* Form8 = nullptr;

  // The open document and the window's state.
  WorldBlock world = new_world();  // its empty tables untouched until used
  ViewSettings settings;
  TSence scene;
  StructureTable structures;
  std::unique_ptr<SnapshotFolder> snapshots;
  std::unique_ptr<MainServices> services;
  AnsiString DocumentPath;
  AnsiString MakerAddress;  // the maker's web address (empty by default)
  AnsiString MakerMail;     // the developers' mail address (empty by default)
  int ChangeCount = 0;
  bool RedrawPending = true;
  bool SelectMode = false;
  bool PlaceMethaneArmed = false, PlaceBenzeneArmed = false;
  bool AttachArmed = false;  // a terminal end is picked
  bool AtomRowPicked = false;
  bool RotateDragActive = false;
  int LastMouseX = 0, LastMouseY = 0;
  bool BranchDragActive = false;
  char DragMoleculeDigit = 0;
  int TurnAngle = 0;  // the bar position last applied
  // A molecule drag or branch turn under way has moved atoms: its end
  // takes an undo step.
  bool MovedSinceStep = false;
  bool SpinX = false, SpinY = false, SpinZ = false;
  bool Closed = false;
  bool context_reported = false;
  bool splash_shown = false;
  // The shown window's first frame waits for its first paint: the window
  // appears with its bars before the GL driver is loaded for the view.
  bool frame_waits_for_paint = false;
  bool snapshot_reported = false;

  // ---- life cycle
  void FormShow(TObject* sender);
  void FormResize(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void FormCloseQuery(TObject* sender, bool& can_close);
  void AppIdle(TObject* sender, bool& done);
  void draw_frame();

  // ---- the view
  void ViewMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void ViewMouseMove(TObject* sender, TShiftState shift, int X, int Y);
  void ViewMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  // A right click in picking mode picks what is under the pointer.
  void pick_under_popup(int X, int Y);
  void FormKeyDown(TObject* sender, unsigned short& key, TShiftState shift);
  void SpeedButton1Click(TObject* sender);   // picking mode
  void SpeedButton10Click(TObject* sender);  // zoom in
  void SpeedButton15Click(TObject* sender);  // zoom out
  void spin(int axis);
  void N65Click(TObject* sender);  // stop spinning
  // A spin under way goes on from the view now shown: 停止 comes back here
  // (a new document's view, not the one before it).
  void spin_from_here();
  // Stops a spin where the view stands (the picture, the print, a template
  // armed): the turn stays, a change of the document.
  void stop_spin_where_it_stands();
  // Whether the view stands turned from where the spin began.
  bool turned_since_spin_began() const;
  void N62Click(TObject* sender);  // initial view
  void Timer1Timer(TObject* sender);
  void ComboBox1Change(TObject* sender);

  // ---- molecule dragging and special rotation (main_form_manipulation.cpp)
  void SpeedButton14Click(TObject* sender);
  void SpeedButtonTurnClick(TObject* sender);
  void ScrollBar1Change(TObject* sender);
  void HideRotationBar();
  void EndSpecialRotation();  // before the document is replaced
  void ShowRotationBar(bool on);
  void place_rotation_bar();  // over the view's right edge
  void BuildManipulationControls();
  void DragPickedMolecule(int X, int Y);
  void EndMoleculeDrag();
  // A molecule still carried by the mouse is put down where it is shown,
  // its move an undo step, before a command takes the document as it stands
  // or replaces it: the pointer moved afterwards carries nothing.
  void put_down_carried_molecule();
  void ClearPickedSlots();

  // ---- commands
  void N2Click(TObject* sender);  // new
  void N3Click(TObject* sender);  // open
  void N4Click(TObject* sender);  // save
  void N5Click(TObject* sender);  // save as
  void VRML1Click(TObject* sender);
  void SavePictureClick(TObject* sender);
  void C1Click(TObject* sender);            // pack a viewer
  void N94Click(TObject* sender);           // precision
  void N15Click(TObject* sender);           // colours and light (TForm2)
  void N25Click(TObject* sender);           // the labels' font
  void N27Click(TObject* sender);           // show or hide the tool bar
  void N28Click(TObject* sender);           // show or hide the template bar
  void N7Click(TObject* sender);            // printer set-up
  void SpeedButton9Click(TObject* sender);  // print
  void N113Click(TObject* sender);          // start recording frames
  void N114Click(TObject* sender);          // stop recording, start the video tool
  void Timer2Timer(TObject* sender);
  // One frame "picture/<FrameNumber>.bmp"; false (recording stopped, told
  // once) when it cannot be written.
  bool RecordFrame();
  void N42Click(TObject* sender);  // help
  void N92Click(TObject* sender);  // the maker's web page
  void set_model_style(int index);
  void set_line_width(int index);
  void tick_line_width();
  // The template, attach and delete buttons on or off.
  void enable_builders(bool on);
  void N20Click(TObject* sender);   // show library structures
  void N109Click(TObject* sender);  // undo
  void N63Click(TObject* sender);   // redo
  void group_tool(uint8_t mode);
  void SpeedButton20Click(TObject* sender);  // delete
  void N111Click(TObject* sender);           // molecular formula
  void end_rotation_keeping_pick();          // before a reaction rebuilds the scene
  void reaction(int reagent);
  void elimination(int code);

  // ---- services of the lower layers
  void RebuildScene();
  void SaveSnapshot();
  // A document of its own (新建, 打开, the library): the undo steps of the
  // one before are dropped and what is shown now is the first step, so
  // 撤消 never brings back another document under this one's name.
  void begin_undo_history();
  // Writes the held undo step (told once when it cannot be).
  void write_held_snapshot();
  void StoreScenePositions();
  // StoreScenePositions right after RebuildScene: no second build when no
  // position changed.
  void StoreBuiltScenePositions();
  // Reads a document; a refused one is reported and the open one stays. A
  // packed viewer (made here or on another machine) gives its document.
  bool ReadDocument(const AnsiString& path);
  // The last document read came out of a packed viewer: it has no file of
  // its own, and 保存 asks for one rather than writing over the program.
  bool ReadFromViewer = false;
  // The file this window last read or wrote as a document and a stamp of
  // its bytes then: 保存 asks before it writes over what another copy of the
  // program saved there since.
  common::DocumentStamp Stamp;
  // The same for a document's bytes (`shown_name` names it in a refusal).
  bool TakeDocument(const std::string& bytes, const AnsiString& shown_name);
  // Undo and redo: the snapshot is read, the document stays changed.
  void step_to_snapshot(const AnsiString& path);
  AnsiString frame_path(int n) const;
  bool SaveDocument(const AnsiString& path);
  // Save, discard or cancel while there are unsaved changes; false: cancel.
  bool confirm_discard();
  void fit_view();
  void fit_status_bar();
  void update_caption();
  // The label font's colour and size for the labels the builders make.
  void take_label_font();

private:
  void BuildMenus();
  void BuildToolBar();
  void BuildTemplateBar();
  // The buttons' pictures (main_form_pictures.cpp).
  void DrawButtonGlyphs();
  // Screen cursors CURSOR_FLAT and CURSOR_HOLD, the open and the closed hand.
  void InstallViewCursors();
  // Puts up the template and attach buttons.
  void ReleaseTemplateButtons();
  void BuildPopupMenu();
  void apply_light();
  // The undo step of a finished drag or branch turn that moved atoms.
  void take_moved_step();
  int separators_ = 0;
};

extern TForm1* Form1;

}  // namespace molecule
