#pragma once
// The property dialogs of the object kinds, as the editor creates and runs
// them: a registry from kind code (the placing tool's code: 1 moving object,
// 2 point charge, 3 electric field, 5 magnetic field, 6 gravitation centre,
// 7 damping medium, 12/13 springs, 14/15 tracks, 16/17 string and rope,
// 18/19 rods, 20 nail, 21 pulley; the auxiliary point and the notes under
// their tools' codes) to a factory of the kind's dialog.
//
// The dialogs register themselves at start-up (the program calls their
// registration with its registry and installs the registry into the world's
// ports); until then no kind has a dialog and create() gives null, so the
// editor runs headless in tests without any dialog.
//
// A dialog edits slot cur_index of its kind's table (World::cur_index). How
// the editor uses one:
//   placing:   set cur_index, fill the record, name it, append its display
//              entry; d = create(kind, w, {cur_tool, mouse_placing});
//              d->show_modal(); then d->object_kept() tells whether the object
//              stays (register its variables from the grid) or the placing
//              was cancelled (d->discard_placing() removes what is left).
//   properties: d = create(kind, w, {}); d->show_modal();
//   paste, naming an older document: d = run_unshown(*registry, kind, w),
//              which runs the handlers in the kind's order with no placing in
//              progress; then as after placing.
// The grid ("参数列表"): row 0 the header, from row 1 on column 0 the
// explanation and column 1 the variable name (object name, '.', property).
#include <functional>
#include <map>
#include <memory>

#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// How the editor opens a dialog. Both zero for the properties command, Paste
// and the naming of an older document.
struct DialogOpening {
  int cur_tool = 0;            // the placing tool's kind code; 0: the object exists already
  bool mouse_placing = false;  // the object was just drawn on the canvas with the mouse
};

class ObjectDialog {
public:
  virtual ~ObjectDialog() = default;

  // The handlers a hidden run calls directly.
  virtual void FormShow() = 0;
  virtual void FormActivate() = 0;
  virtual void ok_click() = 0;
  // The handlers of the kind's unshown run (Paste, older documents) in order.
  virtual void run_unshown() {
    FormShow();
    FormActivate();
    ok_click();
  }
  // Runs the dialog as a modal window; returns its modal result.
  virtual int show_modal() = 0;

  // The last OK handler passed every check and wrote the object back.
  virtual bool accepted() const = 0;
  // The slot still holds the object: its name, sub-kind or in-use marker is set.
  virtual bool object_kept() const = 0;
  // After a placing or paste whose object was not kept (or not accepted):
  // removes the slot and its display-list entry, whatever the dialog left.
  virtual void discard_placing() = 0;

  virtual int grid_row_count() const = 0;
  virtual AnsiString grid_cell(int col, int row) const = 0;
};

using ObjectDialogFactory = std::function<std::unique_ptr<ObjectDialog>(World& w, const DialogOpening& opening)>;

// The port: a kind's dialog, or null when the kind has none.
class ObjectDialogs {
public:
  virtual ~ObjectDialogs() = default;
  virtual std::unique_ptr<ObjectDialog> create(int /*kind*/, World& /*w*/, const DialogOpening& /*opening*/) {
    return nullptr;
  }
};

// The registry the program fills at start-up.
class ObjectDialogRegistry : public ObjectDialogs {
public:
  // A later registration for the same kind replaces the earlier one; kind
  // codes below 1 and null factories are ignored.
  void add(int kind, ObjectDialogFactory factory);
  bool has(int kind) const;
  std::unique_ptr<ObjectDialog> create(int kind, World& w, const DialogOpening& opening) override;

private:
  std::map<int, ObjectDialogFactory> factories_;
};

// Creates the kind's dialog with no placing in progress and runs its unshown
// sequence; null when the kind has no dialog.
std::unique_ptr<ObjectDialog> run_unshown(ObjectDialogs& dialogs, int kind, World& w);

}  // namespace mechsim
