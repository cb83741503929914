#pragma once
// The mechanics laboratory's side of the shared variable editor TBlForm:
// the measurements and auxiliary points that refer to a variable by name
// follow it when it is deleted or changed.
#include "common/dialogs/bl_form.h"

namespace mechsim {

struct World;

class VariableEditorHost : public common::BlFormHost {
public:
  explicit VariableEditorHost(World& w) : w_(w) {}
  // Removes the measurements that carry the variable (del_du_liang_by_bl).
  void variable_deleted(const AnsiString& name) override;
  // Carries a new name into the measurements and the auxiliary points'
  // vector variables; the measurements of the variable then show its new
  // initial value and take its explanation as their caption.
  void variable_modified(const AnsiString& old_name, const common::bl_record& now) override;

private:
  World& w_;
};

}  // namespace mechsim
