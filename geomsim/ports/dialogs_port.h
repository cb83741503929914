#pragma once
// What the menus ask of the laboratory's dialogs: one request per opening.
// The default opens nothing; the main window installs the dialogs' own
// (geomsim/dialogs/dialog_forms.h) into the world's ports at start-up.
#include "geomsim/ports/dialog_requests.h"
#include "platform/vcl/ansistring.h"

namespace geomsim {

class Base_Transfer;
class World;

class DialogsPort {
public:
  virtual ~DialogsPort() = default;
  // The calculators, which read and change no document.
  virtual void open_matrix_calculator() {}
  virtual void open_linear_system() {}
  virtual void open_counting() {}
  virtual void open_sequences() {}
  // The constants list, or with theorems the theorems and laws.
  virtual void open_reference_list(bool theorems) { (void)theorems; }
  // The scan for the intersections of two function graphs of the world.
  virtual void open_scan_intersections(const World& w, const Base_Transfer& first, const Base_Transfer& second) {
    (void)w;
    (void)first;
    (void)second;
  }
  // The iteration dialog, shown without waiting while image points are
  // picked on the canvas: the start points are World::iteration_starts and
  // the objects built from them World::iteration_sources (its choices); its
  // confirmation runs geomsim/commands/iteration.h's iterate and then the
  // main window's recompute, repaint and undo snapshot (World::ports). Closing
  // it sets World::iteration_pick_mode to 0. False when there is none.
  virtual bool open_iteration(World& w) {
    (void)w;
    return false;
  }
  // The same dialog on an iteration of the page (the properties command has
  // filled the iteration lists from it): its confirmation recopies that
  // iteration with the table's images, count and choice instead of making
  // a new one. False when there is none.
  virtual bool open_iteration_edit(World& w, Base_Transfer& process) {
    (void)w;
    (void)process;
    return false;
  }
  // Closes the dialog when it is open: its lists and its table name the
  // objects of the page shown, which 新建, 打开, 撤消 and a page change take
  // away.
  virtual void close_iteration() {}
  // A point of iteration_sources picked on the canvas while the dialog
  // waits: its name goes into the current cell, which moves on.
  virtual void iteration_point_picked(const AnsiString& name) { (void)name; }
  // The formula editor for one request of `w`'s page.
  virtual void formula_editor(World& w, FormulaRequest& q) {
    (void)w;
    (void)q;
  }
  // The transforms' dialogs; the world gives the variables their texts may
  // name and, for translate, whether a vector is marked.
  virtual void rotate(World& w, RotateRequest& q) {
    (void)w;
    (void)q;
  }
  virtual void scale(World& w, ScaleRequest& q) {
    (void)w;
    (void)q;
  }
  virtual void translate(World& w, TranslateRequest& q) {
    (void)w;
    (void)q;
  }
  // A new document releases the formula editor's Shift key.
  virtual void release_formula_shift() {}
  // The other-curve dialog (circle, ellipse, hyperbola, parametric, polar)
  // for a new curve or an edited one; the polar r text is `a`.
  virtual void other_curve(World& w, OtherCurveRequest& q) {
    (void)w;
    (void)q;
  }
  // The clock speed control of the run menu.
  virtual void clock_speed(ClockSpeedRequest& q) { (void)q; }
  // The measurement label settings on the first selected object, a
  // measurement label: its name and number format. True when changed.
  virtual bool measurement_label(World& w) {
    (void)w;
    return false;
  }
  // The trace of the one selected point: a trace curve and its label are
  // added (the new label placed for a canvas that high). True when made.
  virtual bool trace_point(World& w, int canvas_height) {
    (void)w;
    (void)canvas_height;
    return false;
  }
  // The settings of the trace whose label is the first selected object.
  virtual bool edit_trace_point(World& w) {
    (void)w;
    return false;
  }
  // Points by typed coordinates; true when any were placed.
  virtual bool plot_points(World& w) {
    (void)w;
    return false;
  }
  // The about box of the help menu (a new one each time, freed after).
  virtual void about_box() {}
  // The hidden-object manager and the construction viewer of the page.
  virtual void hidden_objects(World& w) { (void)w; }
  virtual void construction_steps(World& w) { (void)w; }
  // The page set-up of the document: World::page_list with the current
  // page already written back. True when the pages changed (the opener
  // shows the current page again and takes an undo snapshot).
  virtual bool page_setup(World& w) {
    (void)w;
    return false;
  }
  // The selection manager: shown without waiting on the selection of `w`;
  // the refresh rebuilds it only while it is open (the main window's
  // refresh_selection_manager calls it after each change).
  virtual void open_selection_manager(World& w) { (void)w; }
  virtual void refresh_selection_manager() {}
  // New closes the manager; a world that takes the shown one's place
  // (undo, redo, open) becomes the one an open manager lists.
  virtual void close_selection_manager() {}
  virtual void rebind_selection_manager(World& w) { (void)w; }
  // The dialog of a new action button of `w`'s page (the link dialog lists
  // the other pages).
  virtual void action_button(World& w, ButtonRequest& q) {
    (void)w;
    (void)q;
  }
  // The variables dialog on the current page; true when it changed the page
  // (the opener takes one undo snapshot).
  virtual bool variables(World& w) {
    (void)w;
    return false;
  }
  // The text dialog for a new text label (the text tool).
  virtual void text_label(TextLabelRequest& q) { (void)q; }
  // The page's background and axis colours.
  virtual void background(BackgroundRequest& q) { (void)q; }
  // The contact and feedback box (entries from feedback.ini beside the
  // program).
  virtual void feedback() {}
  // The drawing plug-in chooser on the request's folder: the chosen file's
  // lines go into w.property_list; `accepted` when one was chosen.
  virtual void plugin_chooser(World& w, PluginChooserRequest& q) {
    (void)w;
    (void)q;
  }
};

// The shared do-nothing port.
DialogsPort* default_dialogs_port();

}  // namespace geomsim
