#pragma once
#include "platform/vcl/ansistring.h"

namespace mechsim {

// What the engine asks of the object variables: publishing the world into
// the variable table and writing the programs' assignments back.
class VariableService {
public:
  virtual ~VariableService() = default;

  // Evaluates the measurements and writes every object-property variable and
  // measurement value into bl_tab from the current world.
  virtual void jisuan_du_liang() {}
  // Writes the current values of the object-property variables back into the
  // named objects.
  virtual void write_bl_back() {}
  // A value that had to be skipped (a text that does not convert, a mass
  // that would be zero or negative, an object without its display entry):
  // the installed service shows `text` once per run for each `key`, not at
  // every frame.
  virtual void report_once(const AnsiString& /*key*/, const AnsiString& /*text*/) {}
  // A note or label text with its object and variable references replaced
  // by their present values; by default the text as it stands.
  virtual AnsiString str_bl_to_str(const AnsiString& text) { return text; }
};

}  // namespace mechsim
