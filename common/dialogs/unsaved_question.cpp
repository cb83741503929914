/*
 * Asks only about a modified document; Yes runs `save` and returns its result, and an empty `save`
 * counts as not saved.
 */
#include "common/dialogs/unsaved_question.h"

#include "platform/vcl/dialogs.h"

namespace common {

bool may_discard(bool modified, const AnsiString& question, const AnsiString& caption,
                 const std::function<bool()>& save, int icon) {
  if (!modified) return true;
  const int answer = ShowMessageBox(question, caption, MB_YESNOCANCEL | icon);
  if (answer == IDYES) return save && save();
  return answer == IDNO;
}

}  // namespace common
