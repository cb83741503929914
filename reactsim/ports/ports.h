#pragma once
// How the engine and the run control reach the parts of the laboratory that
// are built elsewhere: the bench editor, the renderer, the document reader
// and writer, the dialogs and the program editor. Every interface has
// do-nothing defaults; the program installs real ones at start-up and tests
// install recorders. Never a null pointer.
#include <vector>

#include "reactsim/model/world.h"

namespace reactsim {

// Bench editing and the main window (its controls, Image1 and its timer).
class BenchPort {
public:
  virtual ~BenchPort() = default;
  virtual void prepar(World&) {}
  // Frees every object, tube, note, button and curve; clock and run state 0.
  virtual void clear_lab(World& w);
  virtual bool can_undo() { return false; }
  virtual bool can_redo() { return false; }
  // The run controls, by their component names ("SpeedButton19", "N23" ...).
  virtual void set_enabled(const char* /*control*/, bool /*on*/) {}
  virtual void set_down(const char* /*control*/, bool /*down*/) {}
  virtual void show_hints(bool /*on*/) {}
  virtual void enable_timer(bool /*on*/) {}
  // Image1: the bench picture the tick records and the drop falls over; null
  // when none. update() shows what was drawn on it at once.
  virtual TBitmap* image1() { return nullptr; }
  virtual void update_image1() {}
};

// The renderer's bench services.
class RenderPort {
public:
  virtual ~RenderPort() = default;
  virtual void find_heated_rq(World&) {}
  virtual void redraw(World&) {}
  // True when redraw paints every vessel's liquid itself (draw_rq_liquid);
  // otherwise the tick refreshes the liquid levels before redraw.
  virtual bool draws_liquids() { return false; }
  virtual void sample_fun_graph(World&) {}
  virtual Colour get_ph_colour(int /*ph*/) { return 0; }
  // Bubble set of an object (TBuble).
  virtual void add_burst(World&, int /*slot*/, int /*count*/, int /*x*/, int /*kind*/, int /*y*/, Colour /*colour*/) {}
  virtual void add_bubbles(World&, int /*slot*/, int /*x*/, int /*y*/, int /*count*/) {}
  // Precipitate set of an object (TDeposit).
  virtual void deposit_set_colour(World&, int /*slot*/, Colour) {}
  virtual void deposit_clear_bitmaps(World&, int /*slot*/) {}
  virtual void deposit_reset(World&, int /*slot*/) {}
  virtual void deposit_add_grains(World&, int /*slot*/, Colour /*colour*/, double /*weight*/, int /*y*/, int /*x*/) {}
};

// The experiment document in memory. Until the document format lands, the
// default keeps a value copy of the bench.
class DocumentPort {
public:
  virtual ~DocumentPort() = default;
  // TForm1::save_file("") / open_file(""): the pre-run text.
  virtual void save_file_to_memory(const World& w);
  virtual void open_file_from_memory(World& w);

private:
  std::shared_ptr<World> snapshot_;
};

// The vessel dialog's live refresh, built by the tick.
struct VesselDialogView {
  std::vector<std::array<AnsiString, 4>> reagent_rows;  // row 0 is the header, left empty
  std::vector<AnsiString> equation_rows;                 // column 1 of rows 1..
  bool has_equation = false;
  AnsiString heat, condition, rate, k;
  int mode_index = 2;  // 0 单向, 1 可逆, -1 unchanged, 2 for an empty list
};

// Dialogs, messages, translation and the program editor.
class DialogPort {
public:
  virtual ~DialogPort() = default;
  virtual void show_message(const AnsiString& /*text*/) {}
  virtual AnsiString yp_name_to_lang(const AnsiString& name) { return name; }
  virtual AnsiString condition_to_lang(const AnsiString& text) { return text; }
  virtual void refresh_vessel_dialog(const VesselDialogView&) {}
  // The vessel dialog's current equation row (1-based).
  virtual int vessel_dialog_equation_row() { return 1; }
  // The event-program editor shown modally at a failing line; true when the
  // user asked to stop the run.
  virtual bool show_program_editor(int /*program*/, int /*line*/, const AnsiString& /*text*/) { return false; }
  // Runs event program n once (the interpreter); 1 on success, 0 with
  // w.cx_error filled in. The default runs nothing and succeeds.
  virtual int run_cx(World&, int /*program*/) { return 1; }
};

struct Ports {
  BenchPort* bench;
  RenderPort* render;
  DocumentPort* documents;
  DialogPort* dialogs;
};

Ports& ports();
void reset_ports();

// Shows message id in the active language.
void show_text(int id, const char* def);

}  // namespace reactsim
