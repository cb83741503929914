#pragma once
// The bench editor and the main window (workbench editing), as the engine
// and the run control call them.
class TBitmap;

namespace reactsim {

struct World;

// Bench editing and the main window (its controls, Image1 and its timer).
class BenchPort {
public:
  virtual ~BenchPort() = default;
  virtual void prepar(World&) {}
  // Frees every object, tube, note, button and curve; clock and run state 0.
  // The world's default (model/default_ports.h) clears the tables.
  virtual void clear_lab(World&) {}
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
  // TForm1::save_to_list: an undo snapshot of the bench as it is now.
  virtual void save_to_list(World&) {}
};

}  // namespace reactsim
