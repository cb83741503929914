#pragma once
// The laboratory's forms as the bench editor, the main window and the player
// open them. Each call creates the form, shows it modally over the world's
// selection and frees it; the defaults show nothing and change nothing. The
// program installs reactsim/dialogs/forms_service.h.
#include "platform/vcl/ansistring.h"

namespace reactsim {

struct World;

class FormsPort {
public:
  virtual ~FormsPort() = default;
  // The property dialogs answer true when the user confirmed them (OK) and
  // false when they were cancelled or not shown; the window marks the
  // document changed only after a confirmed one.
  // TForm4, the vessel-properties dialog of the selected object, on the page
  // "容器中的药品" (page 0) or "容器相关设置" (page 1).
  virtual bool vessel_properties(World&, int /*page*/) { return false; }
  // TForm5, the add-reagent dialog, its left edge at `left` on the screen.
  virtual void add_reagent(World&, int /*left*/) {}
  // TSub_Vessel_Form: the sizes of one family of vessels, its top left at
  // (x, y) on the screen beside the parts-box button; family f is the f-th
  // button with sizes in the parts box's order. The choice goes to the
  // palette selection.
  virtual void vessel_sizes(World&, int /*family*/, int /*x*/, int /*y*/) {}
  // Hides the strip of sizes if it is shown.
  virtual void hide_vessel_sizes() {}
  // TForm7, TForm_button, TF_fun_graph: the selected annotation, button, curve.
  virtual bool annotation(World&) { return false; }
  virtual bool button_object(World&) { return false; }
  virtual bool curve_object(World&) { return false; }
  // TForm13: the selected condenser's temperature.
  virtual bool condenser_temperature(World&) { return false; }
  // TForm14: the selected Kipp generator's valve.
  virtual bool valve(World&) { return false; }
  // TForm15: the alkali metal of the piece being placed (the selection);
  // true when the piece is in use afterwards.
  virtual bool alkali_metal(World&) { return false; }
  // TForm11: the laboratory settings (the style of the apparatus pictures),
  // then the bench read again through its text with the pictures of the
  // chosen folder. The shaded style is offered only on a white bench.
  virtual void lab_settings(World&, int /*bench_colour*/) {}
  // TForm_yp_edit, TForm_fcs_edit: the two database editors.
  virtual void reagent_editor(World&) {}
  virtual void equation_editor(World&) {}
  // Tnetbuilder_set: the courseware export of the open experiment.
  virtual void courseware_export(World&) {}
  // TForm9: the title picture, as the two-second splash or as the about box;
  // `caption` empty keeps the laboratory's own.
  virtual void title_box(World&, bool /*splash*/, const AnsiString& /*caption*/) {}
};

}  // namespace reactsim
