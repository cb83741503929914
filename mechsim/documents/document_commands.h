#pragma once
// The main window's document commands: opening ("打开", "浏览打开", the event
// programs' open statement), saving ("保存", "另存为...") and the question
// before an experiment with unsaved changes is replaced or closed. The main
// window holds one and calls it from its handlers; what the commands need
// of the window goes through the world's DocumentWindow.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/io/document_stamp.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

inline constexpr const char* DOCUMENT_FILTER = "(实验文件 *.exp)|*.exp";

class DocumentCommands {
public:
  explicit DocumentCommands(World& w);
  ~DocumentCommands();
  DocumentCommands(const DocumentCommands&) = delete;
  DocumentCommands& operator=(const DocumentCommands&) = delete;

  // "打开" (N3Click): asks about unsaved changes, shows the open dialog
  // ("打开实验", the examples folder) and opens the chosen document.
  void N3Click();
  // "浏览打开" (N10Click): the browse dialog, in which every selected
  // document is opened at once as a preview; cancelling it brings back the
  // document that was open (or an empty canvas when none was).
  void N10Click();
  // The two halves of "浏览打开" around its dialog: the question about unsaved
  // changes and the closing of the component box (false: the user kept the
  // experiment), and what follows the user's choice (`confirmed` with the
  // chosen file) or cancelling.
  bool start_browse();
  void finish_browse(bool confirmed, const AnsiString& chosen);
  // The browse dialog's selection changed to `file_name`: a name ending in
  // ".exp" (any case) is previewed.
  void OpenDialog2SelectionChange(const AnsiString& file_name);
  // Opens the document at the world's file_name without the component box
  // (previews, and the browse dialog's choice).
  void AutoOpen();
  // The open statement of the event programs: `name` in the folder of the
  // current document (or the path the interpreter resolved there), after
  // stopping a run; with `ask_unsaved`, the unsaved-changes question comes
  // first (a player has nothing of the user's to ask about).
  void OpenFile_By_Name(const AnsiString& name, bool ask_unsaved = true);
  // The document named on the command line (or unpacked from the program's
  // own payload), opened as "打开" opens one.
  bool open_at_start(const AnsiString& path);

  // "保存": to the current path, or as "另存为..." when there is none.
  bool save();
  // "另存为...": the save dialog ("保存实验") proposing the document's folder.
  bool save_as();

  // Before the experiment is replaced or closed: true when it may go (no
  // unsaved changes, or the user saved it or chose not to).
  bool may_discard();
  // The experiment as it is counts as saved (after New).
  void mark_saved();
  // True when the experiment differs from the document last opened or saved
  // (with none yet: when it holds anything at all).
  bool modified() const;

  // Where the open and browse dialogs start: "Examples" with the language
  // file, "主模块例子" without, in the current folder when it has one, else
  // beside the program.
  AnsiString examples_folder() const;

private:
  // Steps after a document has been read: A enable, B component box, E
  // editing state, F object bitmaps, G values and a pass of program 0, H
  // window; `with_box`, `with_window` choose B and H, `press_tool` the
  // component box's button of the current tool.
  void after_opening(bool with_box, bool with_window, bool press_tool);
  bool open_into_world(const AnsiString& path, bool tell_missing);
  // AutoOpen of a path; the world's path stays when it cannot be read.
  bool auto_open(const AnsiString& path);
  std::uint64_t current_key() const;
  bool write_experiment(const AnsiString& path, AnsiString* error);

  World& w_;
  bool baseline_ = false;
  std::uint64_t saved_key_ = 0;
  // The document file as this window last read or wrote it: "保存" over
  // what another window saved there since asks first.
  common::DocumentStamp stamp_;
  bool previewed_ = false;
  // The program of a document just read is running (step G).
  bool opening_ = false;
  AnsiString browse_remembered_;
  // Worlds that held replaced experiments: an event program that opened a
  // document may still be running over their tables, so they are freed only
  // at a later opening.
  std::vector<std::unique_ptr<World>> replaced_;
};

// The object bitmaps after opening: balls for objects without a picture,
// transparency of every slot bitmap (step F).
void prepare_object_bitmaps(World& w);

}  // namespace mechsim
