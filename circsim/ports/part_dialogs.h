#pragma once
// The property dialogs of the parts, as the Properties command runs them: a
// registry from the selected object's type code (`sel_type`) to a factory
// of its dialog. The program registers the dialogs at start-up and installs
// the registry into the world's ports; until then no type has a dialog and
// create() gives null, so the editor runs headless in tests.
//
// A dialog edits the record in slot `sel_index` of its type's table, in
// place; the command shows it modally, destroys it and then always solves
// and repaints (TForm1::doing), whether it was closed with OK or Cancel.
#include <functional>
#include <map>
#include <memory>

namespace circsim {

struct World;

class PartDialog {
public:
  virtual ~PartDialog() = default;
  // Runs the dialog as a modal window; returns its modal result.
  virtual int show_modal() = 0;
};

using PartDialogFactory = std::function<std::unique_ptr<PartDialog>(World& w)>;

// The port: a type's dialog, or null when the type has none.
class PartDialogs {
public:
  virtual ~PartDialogs() = default;
  virtual std::unique_ptr<PartDialog> create(int /*sel_type*/, World& /*w*/) { return nullptr; }
};

// The registry the program fills at start-up. A later registration for the
// same type replaces the earlier one; null factories are ignored.
class PartDialogRegistry : public PartDialogs {
public:
  void add(int sel_type, PartDialogFactory factory);
  bool has(int sel_type) const { return factories_.count(sel_type) != 0; }
  std::unique_ptr<PartDialog> create(int sel_type, World& w) override;

private:
  std::map<int, PartDialogFactory> factories_;
};

}  // namespace circsim
