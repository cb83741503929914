#pragma once
// The object property dialogs driven without being shown, as the naming of
// old documents needs them: for the object at the world's cur_index the
// kind's dialog is created, its first-show, activation and OK handlers are
// called in that order, its variable grid is read and the dialog destroyed.
#include <vector>

#include "platform/vcl/ansistring.h"

namespace mechsim {

// One row of a dialog's variable grid "StringGrid1" (rows from 1).
struct DialogGridRow {
  AnsiString explanation;  // column 0, such as "坐标x"
  AnsiString name;         // column 1: object name, '.', property
};

class UnshownDialogs {
public:
  virtual ~UnshownDialogs() = default;
  // False when no dialog of this kind code is available; the caller then
  // takes the kind's variable list as the dialogs build it.
  virtual bool drive(int /*kind_code*/, std::vector<DialogGridRow>& /*rows*/) { return false; }
};

}  // namespace mechsim
