#pragma once
// The user prompts of the running program: the platform's message box and
// the texts of the active language file. The program installs one into the
// world's ports (World::ports.prompts) at start-up.
#include "circsim/ports/user_prompts.h"

namespace circsim {

class PlatformPrompts : public UserPrompts {
public:
  void message_box(const AnsiString& text) override;
  AnsiString translate(int id, const AnsiString& def) override;
};

}  // namespace circsim
