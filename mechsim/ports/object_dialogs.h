#pragma once
// The property dialogs of the object kinds, as the editor creates them.
//
// A dialog plugs in by registering a factory for its kind code (1 moving
// object, 2 point charge, ... 21 pulley, 51 auxiliary point, 62 single-line
// note, 300 curve object, 1000 multi-line note). The editor then follows one
// protocol for every kind: it sets cur_index (and cur_tool, creating) in the
// world, creates the dialog with the main window as owner, shows it modally,
// reads the parameter grid "StringGrid1" (row 0 headings; from row 1 column 0
// the explanation, column 1 the variable name) and frees the dialog. A kind
// without a registered dialog is taken as confirmed with its defaults and no
// variables, so the editor works before the dialogs exist.
#include <functional>
#include <map>
#include <vector>

#include "platform/vcl/ansistring.h"

class TComponent;
class TForm;

namespace mechsim {

struct DialogVariable {
  AnsiString explanation;  // column 0
  AnsiString name;         // column 1: object name, '.', property
};

struct DialogOutcome {
  bool shown = false;   // a dialog was registered and shown
  int modal_result = 0;
  std::vector<DialogVariable> variables;
};

class ObjectDialogs {
public:
  using Factory = std::function<TForm*(TComponent* owner)>;
  virtual ~ObjectDialogs() = default;

  void add(int kind, Factory factory) { factories_[kind] = std::move(factory); }
  bool has(int kind) const { return factories_.count(kind) != 0; }

  // Creates the kind's dialog, shows it modally, reads its grid and frees it.
  virtual DialogOutcome show(int kind, TComponent* owner);

  // Reads the parameter grid "StringGrid1" of a dialog (rows 1..RowCount-1).
  static std::vector<DialogVariable> grid_variables(TForm& dialog);

private:
  std::map<int, Factory> factories_;
};

}  // namespace mechsim
