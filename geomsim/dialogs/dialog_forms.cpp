/*
 * Carries requests between the program and its dialog forms. A typical call fills a form from the
 * world or a request struct, shows it, then copies the answer back. Because a form is kept and
 * used again, state from one opening lasts into the next, so several methods reset flags, captions
 * or the world pointer around the show. Modal calls return once the user is done, while the
 * iteration table is shown modeless and is later driven by calls of its own. Methods that only
 * update or close a form ask if_made(), so they don't create one just to leave it unused.
 */
#include "geomsim/dialogs/dialog_forms.h"

#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/calc/counting.h"
#include "geomsim/dialogs/calc/equation_solver.h"
#include "geomsim/dialogs/calc/matrix_calculator.h"
#include "geomsim/dialogs/curves/other_curve_dialog.h"
#include "geomsim/dialogs/curves/scan_intersections.h"
#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/matrix_size.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "geomsim/dialogs/formula/output_settings.h"
#include "geomsim/dialogs/iteration/iteration_dialog.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/dialogs/managers/construction_steps.h"
#include "geomsim/dialogs/managers/hidden_objects.h"
#include "geomsim/dialogs/managers/selection_manager.h"
#include "geomsim/dialogs/objects/object_properties.h"
#include "geomsim/dialogs/pages/page_setup.h"
#include "geomsim/dialogs/points/plot_points.h"
#include "geomsim/dialogs/points/trace_point.h"
#include "geomsim/dialogs/reference/reference_dialog.h"
#include "geomsim/dialogs/settings/about_box.h"
#include "geomsim/dialogs/settings/clock_speed.h"
#include "geomsim/dialogs/settings/measurement_label.h"
#include "geomsim/dialogs/settings/picture_dialog.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/dialogs/variables/variables_dialog.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "geomsim/ports/formula_font.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace geomsim {

// Only these two forms need other forms to be built, so they get their own makers. The lambdas
// capture this and reach the other members when they run, not while the constructor does. They use
// formula_ directly because formula() itself asks for matrix_size_, and calling it from here would
// go round in a circle.
DialogForms::DialogForms()
    : matrix_fill_([this] { return std::make_unique<Tformulary_marrangform>(nullptr, *formula_); }),
      matrix_size_([this] { return std::make_unique<Tformulary_dimension>(nullptr, *formula_, *matrix_fill_); }) {}

// Defaulted here because the header only forward-declares the form classes, and deleting a form
// needs its full type. Members go in reverse order of declaration, so matrix_size_ and
// matrix_fill_ are destroyed before the editor they were built on; keep that order in the header.
DialogForms::~DialogForms() = default;

// The formula editor comes with its matrix dialogs, which it opens by
// itself once they are made.
Tformularymain& DialogForms::formula() {
  Tformularymain& editor = *formula_;
  // One call makes both dialogs, since the maker of the size dialog asks for the fill dialog
  // first.
  matrix_size_.get();
  return editor;
}
TForm21& DialogForms::scan() { return *scan_; }
TForm30& DialogForms::reference() { return *reference_; }
TForm31& DialogForms::matrix() { return *matrix_; }
TForm32& DialogForms::linear_system() { return *system_; }
TForm33& DialogForms::counting() { return *counting_; }
TForm34& DialogForms::sequences() { return *sequences_; }
TForm2& DialogForms::rotation() { return *rotate_; }
TForm3& DialogForms::scaling() { return *scale_; }
TPYForm& DialogForms::translation() { return *translate_; }
TForm19& DialogForms::sampling() { return *sampling_; }
Tothercurve& DialogForms::curves() { return *curves_; }
TTimeForm& DialogForms::clock() { return *clock_; }
// Going through formula() means the editor and both matrix dialogs exist together, whichever of
// them is asked for first.
Tformulary_dimension& DialogForms::matrix_size() {
  formula();
  return *matrix_size_;
}
Tformulary_marrangform& DialogForms::matrix_fill() {
  formula();
  return *matrix_fill_;
}
Tformulary_outshezhiform& DialogForms::output_settings() { return *output_settings_; }
TForm23& DialogForms::label_settings() { return *label_settings_; }
TForm18& DialogForms::trace() { return *trace_; }
TMdForm& DialogForms::plot() { return *plot_; }
THideManForm& DialogForms::hidden() { return *hidden_; }
TForm7& DialogForms::steps() { return *steps_; }
TPageSetForm& DialogForms::pages() { return *pages_; }
TForm4& DialogForms::iteration() { return *iteration_; }
TForm17& DialogForms::selection_manager() { return *selection_; }
TForm15& DialogForms::object_dialog() { return *object_dialog_; }
TForm26& DialogForms::picture_dialog() { return *picture_; }
TForm16& DialogForms::custom_button() { return *custom_button_; }
TConnectForm& DialogForms::link_button() { return *link_button_; }
TDotMoveForm& DialogForms::move_button() { return *move_button_; }
TDongHuanForm& DialogForms::animation_button() { return *animation_button_; }
TForm20& DialogForms::free_move_button() { return *free_move_button_; }
TForm6& DialogForms::variables_dialog() { return *variables_; }
TTextForm& DialogForms::text_dialog() { return *text_; }
TForm24& DialogForms::background_dialog() { return *background_; }
TForm25& DialogForms::feedback_box() { return *feedback_; }
TZtcjForm& DialogForms::plugins() { return *plugin_chooser_; }

void DialogForms::open_matrix_calculator() { matrix_->ShowModal(); }
void DialogForms::open_linear_system() { system_->ShowModal(); }
void DialogForms::open_counting() { counting_->ShowModal(); }

void DialogForms::open_sequences() {
  sequences_->prepare_open();
  sequences_->ShowModal();
}

void DialogForms::open_reference_list(bool theorems) {
  reference_->prepare_open(theorems);
  reference_->ShowModal();
}

void DialogForms::open_scan_intersections(const World& w, const Base_Transfer& first, const Base_Transfer& second) {
  scan_->prepare_open(w, &first, &second);
  scan_->ShowModal();
}

// Serves calculations, labels and curves with the one shared editor. The request's kind selects
// the mode, caption and extra controls before the show; everything specific to a kind is undone
// afterwards, whether the user accepted or not.
void DialogForms::formula_editor(World& w, FormulaRequest& q) {
  Tformularymain& e = formula();
  const bool curve = q.kind == FormulaRequest::NEW_CURVE || q.kind == FormulaRequest::EDIT_CURVE;
  e.world = &w;
  e.decimal_kind = w.ports.locale->decimal_separator_kind();
  e.mode = q.kind == FormulaRequest::CALCULATION ? Tformularymain::Mode::CALCULATION
           : curve                               ? Tformularymain::Mode::CURVE
                                                 : Tformularymain::Mode::LABEL;
  // A label gets no caption of its own here: it relies on the general one put back at the end of
  // the previous call.
  if (q.kind == FormulaRequest::CALCULATION) e.Caption = Translate(18, "表达式计算");
  if (curve) e.Caption = Translate(20, "标准函数");
  // Only an edited curve or label brings its font along. For a new one or a calculation this
  // method leaves the editor's current font as it is.
  if (q.kind == FormulaRequest::EDIT_CURVE || q.kind == FormulaRequest::EDIT_LABEL)
    apply_formula_font(q.font, *e.Font_Label->Font);
  e.set_input(q.text);
  e.show_curve_controls(curve);
  if (curve) {
    // A new curve starts with 200 samples and list entry 1. An edited one keeps its sample count,
    // and any line type other than 0 selects entry 1, so a type of 3 would show as 1.
    e.Edit5->Text = IntToStr(q.kind == FormulaRequest::EDIT_CURVE ? q.samples : 200);
    e.ComboBox1->ItemIndex = q.kind == FormulaRequest::EDIT_CURVE ? (q.line_type == 0 ? 0 : 1) : 1;
  }
  e.ShowModal();
  // The operator palette is a form of its own and can still be open when the editor's modal show
  // ends.
  if (e.palette->Visible) e.palette->Close();
  q.accepted = e.accepted;
  // On cancel, the text, font, samples and line type in the request stay as the caller set them.
  if (e.accepted) {
    q.text = e.input_text();
    q.font = formula_font_of(*e.Font_Label->Font);
    // The names are collected after the show, from the world's parent_list as it stands then. A
    // label ends with an empty list, because the loop is skipped for it.
    q.variables.clear();
    if (e.mode != Tformularymain::Mode::LABEL)
      for (Base_Transfer* v : w.parent_list) q.variables.push_back(v->name);
    if (curve) {
      q.samples = StrToInt(AnsiString(e.Edit5->Text).Trim());
      q.line_type = e.ComboBox1->ItemIndex == 0 ? 0 : 1;
    }
  }
  // Runs after a cancel too: the next opening may be for a label, which must not find curve
  // controls, a curve caption or a pointer to this world.
  e.show_curve_controls(false);
  e.Caption = Translate(19, "公式编辑器");
  e.world = nullptr;
}

// The flag is cleared before the show because the form still holds the result of its last use;
// without this, closing the dialog could pass for an earlier OK. The angle travels as text and is
// copied only when accepted.
void DialogForms::rotate(World& w, RotateRequest& q) {
  rotate_->world = &w;
  rotate_->accepted = 0;
  rotate_->ShowModal();
  rotate_->world = nullptr;
  q.accepted = rotate_->accepted == 1;
  if (q.accepted) q.angle_text = rotate_->angle_text;
}

// Follows the same steps as rotate(), with the ratio text as the result.
void DialogForms::scale(World& w, ScaleRequest& q) {
  scale_->world = &w;
  scale_->accepted = 0;
  scale_->ShowModal();
  scale_->world = nullptr;
  q.accepted = scale_->accepted == 1;
  if (q.accepted) q.ratio_text = scale_->ratio_text;
}

void DialogForms::translate(World& w, TranslateRequest& q) {
  translate_->world = &w;
  // The form is told whether a vector has been marked, judged by its start mark not being empty.
  translate_->prepare_open(!w.transform_marks.vector_start_mark.IsEmpty());
  translate_->ShowModal();
  translate_->world = nullptr;
  q.accepted = translate_->accepted == 1;
  if (!q.accepted) return;
  // A vector and typed offsets exclude each other in the answer. If the vector is chosen while the
  // fields hold 3 and 4, both offset texts still come back empty.
  q.by_vector = translate_->by_vector();
  q.offset_x_text = q.by_vector ? AnsiString() : translate_->offset_x_text;
  q.offset_y_text = q.by_vector ? AnsiString() : translate_->offset_y_text;
}

// Calls the key's own click handler, and only while shift is on. An editor that was never made has
// no shift to release, so nothing is created.
void DialogForms::release_formula_shift() {
  Tformularymain* editor = formula_.if_made();
  if (editor && editor->shift_on) editor->SpeedButton45Click(nullptr);
}

void DialogForms::derived_curve(DerivedCurveRequest& q) {
  TForm19& f = *sampling_;
  // An empty caption or memo in the request leaves the form's present one in place.
  if (!q.caption.IsEmpty()) f.Caption = q.caption;
  if (!q.memo.IsEmpty()) f.Memo1->Lines->SetText(q.memo);
  f.Edit5->Text = IntToStr(q.samples);
  f.ComboBox1->ItemIndex = q.line_type == 0 ? 0 : 1;
  f.accepted = 0;
  f.ShowModal();
  q.accepted = f.accepted == 1;
  // The request's samples and line type are overwritten only on acceptance; a cancel changes
  // nothing but the accepted flag.
  if (q.accepted) {
    q.samples = StrToInt(AnsiString(f.Edit5->Text).Trim());
    q.line_type = f.ComboBox1->ItemIndex;
  }
}

void DialogForms::other_curve(World& w, OtherCurveRequest& q) {
  Tothercurve& d = *curves_;
  d.world = &w;
  d.decimal_kind = w.ports.locale->decimal_separator_kind();
  d.curve_kind = q.kind;
  TEdit* const fields[] = {d.Edit6,  d.Edit7,  d.Edit8,  d.Edit9,  d.Edit10,
                           d.Edit12, d.Edit13, d.Edit11, d.Edit14, d.Edit4};
  // All kinds share this form, so every field is blanked first; otherwise values from an earlier
  // curve would show beside those of this one.
  for (TEdit* e : fields) e->Text = "";
  // Each kind owns its own set of edits: kind 1 uses three, kinds 2, 3 and 4 two each, and kind 5
  // one. Another kind opens with all of them blank. The switch after the show must use the same
  // pairing.
  switch (q.kind) {
    case 1:
      d.Edit6->Text = q.a;
      d.Edit7->Text = q.b;
      d.Edit8->Text = q.r;
      break;
    case 2:
      d.Edit9->Text = q.a;
      d.Edit10->Text = q.b;
      break;
    case 3:
      d.Edit12->Text = q.a;
      d.Edit13->Text = q.b;
      break;
    case 4:
      d.Edit11->Text = q.str_x;
      d.Edit14->Text = q.str_y;
      break;
    case 5: d.Edit4->Text = q.a; break;
    default: break;
  }
  // An empty range becomes 0 to 6.28, about one full turn in radians. The end is written with a
  // comma when decimal_kind is 2, to match the separator the dialog is set to. A sample count of 0
  // or less becomes 200.
  d.Edit2->Text = q.begin_rad.IsEmpty() ? AnsiString("0") : q.begin_rad;
  d.Edit3->Text = !q.end_rad.IsEmpty() ? q.end_rad : AnsiString(d.decimal_kind == 2 ? "6,28" : "6.28");
  d.Edit5->Text = IntToStr(q.samples > 0 ? q.samples : 200);
  d.ComboBox1->ItemIndex = q.line_type == 0 ? 0 : 1;
  d.ShowModal();
  d.world = nullptr;
  q.accepted = d.accepted == 1;
  if (!q.accepted) return;
  // The kind is read back from the form, so it may differ from the one asked for, and the fields
  // are then read by the new kind.
  q.kind = d.curve_kind;
  // Clearing first removes values of the old kind. If a request came in as kind 1 with a, b and r
  // and leaves as kind 4, only str_x and str_y are filled.
  q.a = q.b = q.r = q.str_x = q.str_y = AnsiString();
  switch (q.kind) {
    case 1:
      q.a = d.Edit6->Text;
      q.b = d.Edit7->Text;
      q.r = d.Edit8->Text;
      break;
    case 2:
      q.a = d.Edit9->Text;
      q.b = d.Edit10->Text;
      break;
    case 3:
      q.a = d.Edit12->Text;
      q.b = d.Edit13->Text;
      break;
    case 4:
      q.str_x = d.Edit11->Text;
      q.str_y = d.Edit14->Text;
      break;
    // Covers kind 5 and any kind not listed above, unlike the switch before the show, which fills
    // nothing for an unlisted kind.
    default: q.a = d.Edit4->Text; break;
  }
  q.begin_rad = d.Edit2->Text;
  q.end_rad = d.Edit3->Text;
  q.samples = StrToInt(AnsiString(d.Edit5->Text).Trim());
  q.line_type = d.ComboBox1->ItemIndex;
  q.variables.clear();
  for (Base_Transfer* v : w.parent_list) q.variables.push_back(v->name);
}

// The two intervals go in as starting values and are replaced together on acceptance; after a
// cancel both keep their old values.
void DialogForms::clock_speed(ClockSpeedRequest& q) {
  clock_->prepare_open(q.clock_interval, q.button_interval);
  clock_->ShowModal();
  q.accepted = clock_->accepted == 1;
  if (!q.accepted) return;
  q.clock_interval = clock_->clock_interval();
  q.button_interval = clock_->button_interval();
}

// Translates the property request into a FormulaRequest and back. The kind is fixed to EDIT_CURVE,
// which is what makes the editor load the given font, samples and line type. Results are copied
// only when accepted.
void FormPropertyDialogs::formula_editor(FormulaEditorRequest& q) {
  FormulaRequest r;
  r.kind = FormulaRequest::EDIT_CURVE;
  r.text = q.text;
  r.font = q.font;
  r.samples = q.samples;
  r.line_type = q.line_type;
  forms_.formula_editor(world_, r);
  q.accepted = r.accepted;
  if (!r.accepted) return;
  q.text = r.text;
  q.font = r.font;
  q.samples = r.samples;
  q.line_type = r.line_type;
  q.variables = r.variables;
}

// ---- the label settings, trace, plot and about dialogs

bool DialogForms::measurement_label(World& w) {
  // When the preparation refuses, the dialog is not shown and the caller gets the same false as
  // for a cancel.
  if (!label_settings_->prepare_open(w)) return false;
  label_settings_->ShowModal();
  return label_settings_->accepted;
}

bool DialogForms::trace_point(World& w, int canvas_height) {
  if (!trace_->prepare_create(w, canvas_height)) return false;
  trace_->ShowModal();
  // The selection manager is refreshed after a cancel as well as after an OK.
  w.ports.main_window->refresh_selection_manager();
  return trace_->accepted;
}

bool DialogForms::edit_trace_point(World& w) {
  if (!trace_->prepare_edit(w)) return false;
  trace_->ShowModal();
  // The form is shared with trace_point(), so the caption and the edit flag are put back once the
  // edit is over, accepted or not.
  trace_->Caption = Translate(47, "跟踪点");
  trace_->edit_mode = false;
  return trace_->accepted;
}

bool DialogForms::plot_points(World& w) {
  plot_->prepare_open(w);
  plot_->ShowModal();
  return plot_->accepted == 1;
}

// Unlike the stored forms, this box is a local object, built for each call and destroyed when it
// closes.
void DialogForms::about_box() {
  TForm22 box(nullptr);
  box.ShowModal();
}

// The geomsim:: prefix is needed: inside the class the plain name finds this one-parameter member,
// which hides the free function.
void DialogForms::matrix_key(bool determinant) { geomsim::matrix_key(formula(), *matrix_size_, determinant); }

void DialogForms::hidden_objects(World& w) {
  hidden_->prepare_open(w);
  hidden_->ShowModal();
}

void DialogForms::construction_steps(World& w) {
  steps_->prepare_open(w);
  steps_->ShowModal();
}

bool DialogForms::page_setup(World& w) {
  // A new blank page is the block of the start-up page: its five built-in
  // variables and the start-up settings.
  World blank;
  // The scratch world takes over the ports before it is reset to a blank page. It is a local that
  // lives until after the modal show, so the reference to its first page block stays valid while
  // the dialog is up.
  blank.ports = w.ports;
  reset_to_blank_page(blank, blank_page_width, blank_page_height);
  pages_->prepare_open(w, *blank.page_list.pages.front());
  pages_->ShowModal();
  return pages_->changed;
}

// Needs at least one iteration start. The table is shown modeless, so true means only that it was
// opened, not that the user has finished; this leaves the user free to pick points that reach it
// through iteration_point_picked().
bool DialogForms::open_iteration(World& w) {
  if (w.iteration_starts.empty()) return false;
  iteration_->prepare_open(w);
  iteration_->Show();
  return true;
}

bool DialogForms::open_iteration_edit(World& w, Base_Transfer& process) {
  if (w.iteration_starts.empty()) return false;
  iteration_->prepare_edit(w, process);
  iteration_->Show();
  return true;
}

// A pick counts only while the table is on screen. Otherwise it is dropped, and no table is made
// for it.
void DialogForms::iteration_point_picked(const AnsiString& name) {
  TForm4* table = iteration_.if_made();
  if (table && table->Visible) table->point_picked(name);
}

void DialogForms::close_iteration() {
  TForm4* table = iteration_.if_made();
  if (table && table->Visible) table->Close();
}

void DialogForms::open_selection_manager(World& w) { selection_->open(w); }

void DialogForms::refresh_selection_manager() {
  TForm17* manager = selection_.if_made();
  // Runs the show handler directly to refresh the form without opening it again. Whether the
  // manager is open is judged by manager_closed, the flag that close_selection_manager() sets, not
  // by Visible.
  if (manager && !manager->manager_closed) manager->FormShow(nullptr);
}

void DialogForms::close_selection_manager() {
  TForm17* manager = selection_.if_made();
  if (!manager) return;  // never opened: closed already
  manager->manager_closed = true;
  manager->Hide();
}

// Points an open manager at the given world; a closed or unmade one stays as it is.
void DialogForms::rebind_selection_manager(World& w) {
  TForm17* manager = selection_.if_made();
  if (manager && !manager->manager_closed) manager->open(w);
}

bool DialogForms::object_properties(World& w) {
  if (!object_dialog_->prepare_open(w)) return false;
  object_dialog_->ShowModal();
  return object_dialog_->changed;
}

void DialogForms::picture(PictureRequest& q) {
  picture_->prepare_open(q);
  picture_->ShowModal();
  // Called however the dialog was closed; there is no test for acceptance here, so read_back()
  // gets the form in either case.
  picture_->read_back(q);
  picture_->Caption = Translate(459, "图片");
}

namespace {

// The names of the document's pages but the current one, in page order
// (a page's name is the first line of its block).
std::vector<AnsiString> other_page_names(const World& w) {
  std::vector<AnsiString> names;
  for (int i = 0; i < w.page_list.count(); ++i) {
    // current_page counts from 1 and i from 0. With pages A, B, C and current_page 2, i = 1 is
    // skipped and the result is A, C, so entries after the current page sit one place lower than
    // in the page list.
    if (i + 1 == w.page_list.current_page) continue;
    const TStringList* block = w.page_list.pages[static_cast<std::size_t>(i)].get();
    // A page with no block or an empty one still adds an empty name, which keeps the later entries
    // in their places.
    names.push_back(block && block->Count() > 0 ? block->Strings(0) : AnsiString());
  }
  return names;
}

}  // namespace

void DialogForms::action_button(World& w, ButtonRequest& q) {
  // Set first so that a type without a dialog returns as not accepted.
  q.accepted = false;
  switch (q.type) {
    case 0:
    case 2:
    case 7:
    case 8:
      custom_button_->prepare_open(q);
      custom_button_->ShowModal();
      custom_button_->read_back(q);
      // Four button types share this form, so the general caption is put back after each use.
      custom_button_->Caption = Translate(57, "自定义按钮");
      break;
    case 1:
      link_button_->prepare_open(q, other_page_names(w));
      link_button_->ShowModal();
      link_button_->read_back(q);
      break;
    case 3:
      move_button_->prepare_open(q);
      move_button_->ShowModal();
      move_button_->read_back(q);
      break;
    case 4:
      free_move_button_->prepare_open(q);
      free_move_button_->ShowModal();
      free_move_button_->read_back(q);
      break;
    case 5:
      animation_button_->prepare_open(q);
      animation_button_->ShowModal();
      animation_button_->read_back(q);
      break;
    default: break;  // no dialog
  }
}

bool DialogForms::variables(World& w) {
  variables_->attach(w);
  // Cleared before the show, so the result tells of this opening only and not of a change made in
  // an earlier one.
  variables_->changed = false;
  variables_->ShowModal();
  return variables_->changed;
}

void DialogForms::text_label(TextLabelRequest& q) {
  text_->prepare_open(q);
  text_->ShowModal();
  text_->read_back(q);
}

// The colours pass through casts between the request's 32-bit integers and TColor. On cancel the
// request keeps its own colours, whatever was picked in the form.
void DialogForms::background(BackgroundRequest& q) {
  background_->background->SetColour(static_cast<TColor>(q.background));
  background_->axes->SetColour(static_cast<TColor>(q.axes));
  background_->accepted = 0;
  background_->ShowModal();
  q.accepted = background_->accepted == 1;
  if (!q.accepted) return;
  q.background = static_cast<std::int32_t>(background_->background->Colour());
  q.axes = static_cast<std::int32_t>(background_->axes->Colour());
}

void DialogForms::feedback() {
  // The file is loaded again at each opening. The name is joined on without a separator, so the
  // folder text has to end with one.
  feedback_->load(ProgramFolder() + "feedback.ini");
  feedback_->ShowModal();
}

void DialogForms::plugin_chooser(World& w, PluginChooserRequest& q) {
  plugin_chooser_->prepare_open(q.folder, w.property_list);
  plugin_chooser_->ShowModal();
  // Only the accepted flag is written to the request here; other state stays in the form, which
  // plugins_if_made() gives access to.
  q.accepted = plugin_chooser_->accepted;
}

}  // namespace geomsim
