#pragma once
// The optics laboratory's main window: menus, tool bar, the parts box, the
// drawing image and the status bar. The document lives in the world; the
// editor (lenssim/editing/) keeps the selection, clipboard, undo list, the
// armed tool and the modes, and the window forwards its commands to it. Each
// command is one handler.
#include <memory>
#include <vector>

#include "common/io/document_stamp.h"
#include "lenssim/editing/editor.h"
#include "lenssim/model/world.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"

namespace common {
class TForm43;
}

namespace lenssim {

class PropertiesWindow;
class TNetInfo;
class StringEditWindow;
struct SceneScratch;

class TLensdeskNetworkFrm : public TForm {
public:
  explicit TLensdeskNetworkFrm(TComponent* owner);
  ~TLensdeskNetworkFrm() override;

  TMainMenu* MainMenu;
  TPopupMenu* ToolUnitMenu;
  TMenuItem *FileNew, *FileOpen, *FileSave, *FileSaveAs, *FilePicture, *FileExecutable, *FilePrinterSetup, *FilePrint,
      *FileExit, *FileCourseware;
  TMenuItem *EditMenu, *EditUndo, *EditRedo, *EditCut, *EditCopy, *EditPaste, *EditDelete, *EditProperties;
  TMenuItem *EditKeyboard, *EditBoard;
  TMenuItem *PopupUndo, *PopupRedo, *PopupCut, *PopupCopy, *PopupPaste, *PopupDelete, *PopupProperties, *PopupBoard;
  TMenuItem *RunItem, *StopItem;
  TMenuItem *ViewToolBar, *ViewPartsBox, *ViewStatusBar;
  TMenuItem *HelpItem, *AboutItem;
  TToolBar* ToolBar1;
  TSpeedButton *SpeedButton8, *SpeedButton9, *SaveBtn, *SpeedButton3;
  TSpeedButton *UndoBtn, *RedoBtn, *CopyBtn, *PasteBtn, *DeleteBtn, *CutBtn;
  TSpeedButton *runbtn, *stopbtn, *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButton30;
  TPanel* Panel3;  // the parts box
  TSpeedButton* ArrowBtn;
  std::vector<TSpeedButton*> ToolButtons;
  TPanel* Panel1;
  TImage* DrawUintWorkAroundImage;
  TStatusBar* LensdeskStatusBar;
  // The drawing board and the courseware settings are made when first
  // opened (null until then): the first picture shows neither.
  common::TForm43* DrawingBoard = nullptr;
  TNetInfo* NetInfo = nullptr;
  common::TForm43& Board();
  TNetInfo& NetInfoForm();

  std::unique_ptr<World> world = std::make_unique<World>();
  PropertiesWindow& properties() const { return *properties_; }
  std::unique_ptr<Editor> editor;
  // Page and scene bytes when the document was last opened, saved or made new.
  std::string saved_content;

  // ---- life ---------------------------------------------------------------------
  void FormShow(TObject* sender);
  // The first activation, once the window is on the screen: the splash.
  void FormActivate(TObject* sender);
  void FormCloseQuery(TObject* sender, bool& can_close);
  void NewDocument(const AnsiString& command_line_file);
  void ResetDocument();
  // Adds the hidden coordinate frame at the end of the scene.
  void ToolButton2Click(TObject* sender);

  // ---- drawing ------------------------------------------------------------------
  TCanvas* SceneCanvas() const;
  // The scene without rays, the board's overlay, and a repaint.
  void RedrawScene();
  // The full redraw: rays too while the run mode is on.
  void RefreshScene();

  // ---- commands -------------------------------------------------------------------
  void NewPageClick(TObject* sender);
  void OpenPageClick(TObject* sender);
  // Opens the file; refused documents leave the open one and show why.
  bool OpenFile(const AnsiString& path);
  void SavePageClick(TObject* sender);
  void N12Click(TObject* sender);  // save as
  bool SaveTo(const AnsiString& path);
  void N7Click(TObject* sender);   // save as picture
  void N16Click(TObject* sender);  // print
  void ExecutableClick(TObject* sender);
  void N20Click(TObject* sender);  // network courseware
  void N11Click(TObject* sender);  // exit
  void RunClick(TObject* sender);
  void StopClick(TObject* sender);
  void SpeedButton5Click(TObject* sender);  // zoom in
  void SpeedButton6Click(TObject* sender);  // zoom out
  void SpeedButton7Click(TObject* sender);  // move mode
  void ArrowBtnClick(TObject* sender);
  void ShowPropertiesMenuClick(TObject* sender);
  void N4Click(TObject* sender);   // about
  void N24Click(TObject* sender);  // on-screen keyboard switch
  void N31Click(TObject* sender);  // drawing board
  void UpdateEditButtons();
  // Opening the drawing image's pop-up: its edit items by the same rules.
  void ToolUnitMenuPopup();
  // The property editor's ellipsis button: the row's value editor is chosen
  // by its key (colour dialog, font dialog, text editor, picture file).
  void EditRowValue(const AnsiString& key, AnsiString& value);
  StringEditWindow& string_edit() const { return *string_edit_; }

  // Settles unsaved changes: Yes saves, No discards, Cancel refuses. True
  // when the command may go on; `discarded` tells a No.
  bool SettleUnsaved(bool* discarded = nullptr);
  bool Unsaved();

  bool UseOnScreenKeyboard = false;
  // The splash box at the first show (tests turn it off).
  bool show_splash = true;
  void HelpClick(TObject* sender);
  // The help page 帮助 opens.
  AnsiString HelpPage() const;

private:
  class Host;
  class WindowPorts;
  void BuildMenus();
  void BuildToolBar();
  void BuildPartsBox();
  // The parts box's pictures, once the world can reach the data pictures.
  void DrawPartsBoxGlyphs();
  TSpeedButton* Button(TWinControl* parent, const char* name, const char* caption, const char* hint,
                       TNotifyEvent click);
  void set_run_controls();
  // What this window last read from or wrote to the document's file: 保存
  // over a file that another copy of the program saved since asks first, or
  // that copy's work is lost.
  common::DocumentStamp file_on_disk_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<PropertiesWindow> properties_;
  std::unique_ptr<WindowPorts> ports_;
  std::unique_ptr<StringEditWindow> string_edit_;
  std::unique_ptr<SceneScratch> scratch_;
  bool shown_once_ = false;
};

extern TLensdeskNetworkFrm* LensdeskNetworkFrm;
// The first command-line argument: the document opened at start-up.
extern AnsiString command_line_document;
// The program file whose end may carry a packed experiment, read at
// start-up (empty: the running program's own file).
extern AnsiString started_program;

}  // namespace lenssim
