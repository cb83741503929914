#pragma once
// The variable service the program installs into the world's ports: the
// publishing and write-back of this folder, and the reports of skipped
// values, each shown once per run.
#include <set>
#include <string>

#include "mechsim/ports/variables.h"

namespace mechsim {

struct World;

class ObjectVariables : public VariableService {
public:
  explicit ObjectVariables(World& w) : w_(w) {}

  void jisuan_du_liang() override;
  void write_bl_back() override;
  // Shown through the world's prompts the first time a key comes in a run;
  // a new run (Run pressed again) shows it again.
  void report_once(const AnsiString& key, const AnsiString& text) override;
  AnsiString str_bl_to_str(const AnsiString& text) override;

private:
  World& w_;
  std::set<std::string> reported_;
  double last_time_ = 0;
  int last_snapshot_ = 0;
};

}  // namespace mechsim
