#include "mechsim/variables/object_variables.h"

#include "mechsim/model/world.h"
#include "mechsim/variables/publishing.h"
#include "mechsim/variables/references.h"
#include "mechsim/variables/user_messages.h"
#include "mechsim/variables/write_back.h"

namespace mechsim {

void ObjectVariables::jisuan_du_liang() { mechsim::jisuan_du_liang(w_); }

void ObjectVariables::write_bl_back() { mechsim::write_bl_back(w_); }

void ObjectVariables::report_once(const AnsiString& key, const AnsiString& text) {
  // A run starts with its snapshot and from time 0: what was reported in the
  // last one may be reported again.
  const bool new_run = (w_.snapshot_taken != 0 && last_snapshot_ == 0) || w_.sim_time < last_time_;
  last_snapshot_ = w_.snapshot_taken;
  last_time_ = w_.sim_time;
  if (new_run) reported_.clear();
  if (!reported_.insert(key.str()).second) return;
  show_plain_message(w_, text);
}

AnsiString ObjectVariables::str_bl_to_str(const AnsiString& text) { return mechsim::str_bl_to_str(w_, text); }

}  // namespace mechsim
