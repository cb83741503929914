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
struct FormulaTemplate;

class TFormulaPalette : public TForm {
public:
  TFormulaPalette(TComponent* owner, Tformularymain* editor);

  // Hides every panel, shows `name` at the top left, takes its size and
  // shows itself at (left, top) on the screen.
  void open_panel(const char* name, int left, int top);
  // A panel by name, a button of a panel by caption (or else by hint),
  // every panel's name in form order and a panel's buttons in form order.
  TPanel* panel(const char* name) const;
  TSpeedButton* button(const char* panel_name, const AnsiString& caption_or_hint) const;
  std::vector<std::string> panel_names() const;
  const std::vector<TSpeedButton*>& buttons(const char* panel_name) const;
  void Panel_Clear();

private:
  TNotifyEvent action(const FormulaTemplate& t, const char* example, bool only_if_open, int kind);
  Tformularymain* editor_;
  std::map<std::string, TNotifyEvent> actions_;
  std::map<std::string, TPanel*> panels_;
  std::map<std::string, std::vector<TSpeedButton*>> buttons_;
};

}  // namespace geomsim
