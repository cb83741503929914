/*
 * Passes prompts straight to the platform: messages to its message box, texts to its translation
 * lookup with a default.
 */
#include "circsim/dialogs/platform_prompts.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"

namespace circsim {

void PlatformPrompts::message_box(const AnsiString& text) { ShowMessage(text); }

AnsiString PlatformPrompts::translate(int id, const AnsiString& def) { return Translate(id, def); }

}  // namespace circsim
