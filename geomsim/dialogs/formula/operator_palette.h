#pragma once
// The operator palette of the formula editor: a small window without a
// frame that shows one panel of buttons at a time under the editor key that
// opened it, and stays open (not modal) while the user picks. Each button
// writes into the editor's input through Tformularymain::insert_template.
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace geomsim {

class Tformularymain;

class TFormulaPalette : public TForm {
public:
  TFormulaPalette(TComponent* owner, Tformularymain* editor);

  // Hides every panel, shows `name` at the top left, takes its size and
  // shows itself at (left, top) on the screen.
  void open_panel(const char* name, int left, int top);
  // The panel shown last, and the buttons of a panel by caption.
  TPanel* panel(const char* name) const;
  TSpeedButton* button(const char* panel_name, const AnsiString& caption) const;
  void Panel_Clear();

private:
  Tformularymain* editor_;
  std::map<std::string, TPanel*> panels_;
  std::map<std::string, std::vector<TSpeedButton*>> buttons_;
};

}  // namespace geomsim
