#pragma once
// The dialogs of the laboratory, each made once, the first time it is asked
// for (not at start-up), and shown modally by the requests of the dialogs
// port.
#include <memory>

#include "geomsim/dialogs/plugins/plugin_chooser.h"
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/ports/property_dialogs.h"
#include "platform/vcl/made_at_first_use.h"

namespace geomsim {

class TForm21;
class TForm30;
class TForm31;
class TForm32;
class TForm33;
class TForm34;
class Tformularymain;
class TForm2;
class TForm3;
class TPYForm;
class TForm19;
class Tothercurve;
class TTimeForm;
class Tformulary_dimension;
class Tformulary_marrangform;
class Tformulary_outshezhiform;
class TForm23;
class TForm18;
class TMdForm;
class THideManForm;
class TForm7;
class TPageSetForm;
class TForm4;
class TForm17;
class TForm15;
class TForm26;
class TForm16;
class TConnectForm;
class TDotMoveForm;
class TDongHuanForm;
class TForm20;
class TForm6;
class TTextForm;
class TForm24;
class TForm25;

class DialogForms : public DialogsPort {
public:
  DialogForms();
  ~DialogForms() override;
  DialogForms(const DialogForms&) = delete;
  DialogForms& operator=(const DialogForms&) = delete;

  void open_matrix_calculator() override;
  void open_linear_system() override;
  void open_counting() override;
  void open_sequences() override;
  void open_reference_list(bool theorems) override;
  void open_scan_intersections(const World& w, const Base_Transfer& first, const Base_Transfer& second) override;

  TForm21& scan();
  TForm30& reference();
  TForm31& matrix();
  TForm32& linear_system();
  TForm33& counting();
  TForm34& sequences();

  void formula_editor(World& w, FormulaRequest& q) override;
  void rotate(World& w, RotateRequest& q) override;
  void scale(World& w, ScaleRequest& q) override;
  void translate(World& w, TranslateRequest& q) override;
  void release_formula_shift() override;
  void other_curve(World& w, OtherCurveRequest& q) override;
  void clock_speed(ClockSpeedRequest& q) override;
  // The sampling dialog of a derived curve (the properties command's).
  void derived_curve(DerivedCurveRequest& q);

  Tformularymain& formula();
  TForm2& rotation();
  TForm3& scaling();
  TPYForm& translation();
  TForm19& sampling();
  Tothercurve& curves();
  TTimeForm& clock();

  bool measurement_label(World& w) override;
  bool trace_point(World& w, int canvas_height) override;
  bool edit_trace_point(World& w) override;
  bool plot_points(World& w) override;
  void about_box() override;
  // The formula editor's matrix (or determinant) key: the size dialog.
  void matrix_key(bool determinant);
  void hidden_objects(World& w) override;
  void construction_steps(World& w) override;
  bool page_setup(World& w) override;
  // The canvas a page added by the page set-up is centred on.
  int blank_page_width = 800, blank_page_height = 600;
  bool open_iteration(World& w) override;
  bool open_iteration_edit(World& w, Base_Transfer& process) override;
  void iteration_point_picked(const AnsiString& name) override;
  void close_iteration() override;
  void open_selection_manager(World& w) override;
  void refresh_selection_manager() override;
  void close_selection_manager() override;
  void rebind_selection_manager(World& w) override;
  // The property dialog of the first selected point, line, circle or arc
  // (the properties command's); its label is written back on OK.
  bool object_properties(World& w);
  // The picture dialog for a new picture (no caption) or an edited one.
  void picture(PictureRequest& q);

  Tformulary_dimension& matrix_size();
  Tformulary_marrangform& matrix_fill();
  Tformulary_outshezhiform& output_settings();
  TForm23& label_settings();
  TForm18& trace();
  TMdForm& plot();
  THideManForm& hidden();
  TForm7& steps();
  TPageSetForm& pages();
  TForm4& iteration();
  TForm17& selection_manager();
  TForm15& object_dialog();
  TForm26& picture_dialog();

private:
  MadeAtFirstUse<TForm21> scan_;
  MadeAtFirstUse<TForm30> reference_;
  MadeAtFirstUse<TForm31> matrix_;
  MadeAtFirstUse<TForm32> system_;
  MadeAtFirstUse<TForm33> counting_;
  MadeAtFirstUse<TForm34> sequences_;
  MadeAtFirstUse<Tformularymain> formula_;
  MadeAtFirstUse<TForm2> rotate_;
  MadeAtFirstUse<TForm3> scale_;
  MadeAtFirstUse<TPYForm> translate_;
  MadeAtFirstUse<TForm19> sampling_;
  MadeAtFirstUse<Tothercurve> curves_;
  MadeAtFirstUse<TTimeForm> clock_;
  MadeAtFirstUse<Tformulary_marrangform> matrix_fill_;
  MadeAtFirstUse<Tformulary_dimension> matrix_size_;
  MadeAtFirstUse<Tformulary_outshezhiform> output_settings_;
  MadeAtFirstUse<TForm23> label_settings_;
  MadeAtFirstUse<TForm18> trace_;
  MadeAtFirstUse<TMdForm> plot_;
  MadeAtFirstUse<THideManForm> hidden_;
  MadeAtFirstUse<TForm7> steps_;
  MadeAtFirstUse<TPageSetForm> pages_;
  MadeAtFirstUse<TForm4> iteration_;
  MadeAtFirstUse<TForm17> selection_;
  MadeAtFirstUse<TForm15> object_dialog_;
  MadeAtFirstUse<TForm26> picture_;

public:
  // The action buttons' dialogs by the request's type, for a new button of
  // `w`'s page or an edited one; the link dialog lists the other pages.
  void action_button(World& w, ButtonRequest& q) override;
  bool variables(World& w) override;
  TForm16& custom_button();
  TConnectForm& link_button();
  TDotMoveForm& move_button();
  TDongHuanForm& animation_button();
  TForm20& free_move_button();
  TForm6& variables_dialog();
  void text_label(TextLabelRequest& q) override;
  void background(BackgroundRequest& q) override;
  void feedback() override;
  TTextForm& text_dialog();
  TForm24& background_dialog();
  TForm25& feedback_box();

private:
  MadeAtFirstUse<TForm16> custom_button_;
  MadeAtFirstUse<TConnectForm> link_button_;
  MadeAtFirstUse<TDotMoveForm> move_button_;
  MadeAtFirstUse<TDongHuanForm> animation_button_;
  MadeAtFirstUse<TForm20> free_move_button_;
  MadeAtFirstUse<TForm6> variables_;
  MadeAtFirstUse<TTextForm> text_;
  MadeAtFirstUse<TForm24> background_;
  MadeAtFirstUse<TForm25> feedback_;

public:
  // The drawing plug-in chooser.
  void plugin_chooser(World& w, PluginChooserRequest& q) override;
  TZtcjForm& plugins();
  // The chooser if it has been opened (it is made at its first use).
  TZtcjForm* plugins_if_made() const { return plugin_chooser_.if_made(); }

private:
  MadeAtFirstUse<TZtcjForm> plugin_chooser_;
};

// The property dialogs the properties command opens that these forms
// answer (the formula editor on a function curve, the sampling of a derived
// curve); the world gives the variables a curve may name. The others keep
// their defaults.
class FormPropertyDialogs : public PropertyDialogs {
public:
  FormPropertyDialogs(DialogForms& forms, World& w) : forms_(forms), world_(w) {}
  void formula_editor(FormulaEditorRequest& q) override;
  void derived_curve(DerivedCurveRequest& q) override { forms_.derived_curve(q); }
  void other_curve(OtherCurveRequest& q) override { forms_.other_curve(world_, q); }
  bool object_properties() override { return forms_.object_properties(world_); }
  void picture(PictureRequest& q) override { forms_.picture(q); }
  void action_button(ButtonRequest& q) override { forms_.action_button(world_, q); }
  void text_label(TextLabelRequest& q) override { forms_.text_label(q); }

private:
  DialogForms& forms_;
  World& world_;
};

}  // namespace geomsim
