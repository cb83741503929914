#pragma once
#include <memory>

namespace mechsim {

struct World;
struct PROTECT;

// The world snapshot of a run: Run saves the moving objects, auxiliary
// points, small-kind records and the enable/visible flags of the display
// list into `protect`; Stop puts them back. Counts, names of the small kinds,
// string and rope paths, nails, pulleys, measurements, notes, curve objects,
// settings and variables are not part of it.
void save_world_snapshot(World& w);
void restore_world_snapshot(World& w);
// Run's snapshot when it is first taken: the world saved as above, and the
// string and rope paths kept aside for ExperimentAsBeforeRun.
void take_world_snapshot(World& w);

// While alive, the world shows the experiment as Run saved it (the run's
// positions, speeds and switches put aside), so that what is written or
// compared mid-run is the experiment, never the run; the run comes back, to
// the bit, when it goes. Does nothing while no run holds a snapshot.
class ExperimentAsBeforeRun {
public:
  explicit ExperimentAsBeforeRun(World& w);
  ~ExperimentAsBeforeRun();
  ExperimentAsBeforeRun(const ExperimentAsBeforeRun&) = delete;
  ExperimentAsBeforeRun& operator=(const ExperimentAsBeforeRun&) = delete;

private:
  World& w_;
  std::unique_ptr<PROTECT> running_;
  struct Paths;
  std::unique_ptr<Paths> running_paths_;
};

}  // namespace mechsim
