/*
 * Copies the parts of the world that a run changes into w.protect and back, and can show the world
 * as it was before the run for a limited time. Saving and restoring are mirror images over the
 * same tables, so a table added to one has to be added to the other. The scoped class at the end
 * reuses both routines, with w.protect as a passing place for the live state.
 */
#include "mechsim/run/world_snapshot.h"

#include <algorithm>

#include "mechsim/model/world.h"

namespace mechsim {

namespace {

// The display entries the snapshot covers: the first sub_struct_count.
int display_entries(World& w) { return std::clamp(w.sub_struct_count, 0, SUB_STRUCT_CAP); }

// Taking both arrays by reference to KIND_CAP elements makes a table of another size a compile
// error instead of an overrun.
template <class R>
void copy_kind(R (&to)[KIND_CAP], const R (&from)[KIND_CAP]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

void save_world_snapshot(World& w) {
  std::copy(std::begin(w.s_obj_tab), std::end(w.s_obj_tab), std::begin(w.protect.s_obj));
  std::copy(std::begin(w.gu_ding_dian_tab), std::end(w.gu_ding_dian_tab), std::begin(w.protect.gu_ding_dian));
#define MECHSIM_SAVE_KIND(R, k, code) copy_kind(w.protect.k, w.k##_tab);
  MECHSIM_SMALL_KINDS(MECHSIM_SAVE_KIND)
#undef MECHSIM_SAVE_KIND
  const int n = display_entries(w);
  for (int i = 0; i < n; ++i) {
    const SUB_STRUCT* entry = w.sub_struct_list[i];
    // A missing entry stores zeros that the restore never applies. Flags are matched by index
    // alone, so the list has to keep its order between saving and restoring.
    w.protect.disp_enable[i] = entry ? entry->enable : 0;
    w.protect.disp_visible[i] = entry ? entry->visible : 0;
  }
}

void restore_world_snapshot(World& w) {
  std::copy(std::begin(w.protect.s_obj), std::end(w.protect.s_obj), std::begin(w.s_obj_tab));
  std::copy(std::begin(w.protect.gu_ding_dian), std::end(w.protect.gu_ding_dian), std::begin(w.gu_ding_dian_tab));
#define MECHSIM_RESTORE_KIND(R, k, code) copy_kind(w.k##_tab, w.protect.k);
  MECHSIM_SMALL_KINDS(MECHSIM_RESTORE_KIND)
#undef MECHSIM_RESTORE_KIND
  const int n = display_entries(w);
  for (int i = 0; i < n; ++i) {
    SUB_STRUCT* entry = w.sub_struct_list[i];
    if (!entry) continue;
    entry->enable = w.protect.disp_enable[i];
    entry->visible = w.protect.disp_visible[i];
  }
}

void take_world_snapshot(World& w) {
  save_world_snapshot(w);
  std::ranges::copy(w.sh_path_tab, w.sh_path_before_run);
  std::ranges::copy(w.e_sh_path_tab, w.e_sh_path_before_run);
}

struct ExperimentAsBeforeRun::Paths {
  SH_PATH sh[KIND_CAP];
  E_SH_PATH e_sh[KIND_CAP];
};

// Without a snapshot running_ stays null, which is what tells the destructor that there is nothing
// to put back.
ExperimentAsBeforeRun::ExperimentAsBeforeRun(World& w) : w_(w) {
  if (w_.snapshot_taken == 0) return;
  // The run's state goes into the snapshot's place and out again, so that
  // the snapshot itself is left as Run took it.
  const auto before = std::make_unique<PROTECT>(w_.protect);
  save_world_snapshot(w_);
  running_ = std::make_unique<PROTECT>(w_.protect);
  w_.protect = *before;
  restore_world_snapshot(w_);
  running_paths_ = std::make_unique<Paths>();
  std::ranges::copy(w_.sh_path_tab, running_paths_->sh);
  std::ranges::copy(w_.e_sh_path_tab, running_paths_->e_sh);
  std::ranges::copy(w_.sh_path_before_run, w_.sh_path_tab);
  std::ranges::copy(w_.e_sh_path_before_run, w_.e_sh_path_tab);
}

ExperimentAsBeforeRun::~ExperimentAsBeforeRun() {
  if (!running_) return;
  // The restore reads only from w.protect, so the run's state is lent to it and Run's own snapshot
  // returns afterwards.
  const auto before = std::make_unique<PROTECT>(w_.protect);
  w_.protect = *running_;
  restore_world_snapshot(w_);
  w_.protect = *before;
  std::ranges::copy(running_paths_->sh, w_.sh_path_tab);
  std::ranges::copy(running_paths_->e_sh, w_.e_sh_path_tab);
}

}  // namespace mechsim
