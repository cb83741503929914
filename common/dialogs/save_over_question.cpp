/*
 * Decides whether a save may write over `path`. When the stamp reports no other save there, the
 * answer is `write` without a question; otherwise a Yes/No/Cancel box decides.
 */
#include "common/dialogs/save_over_question.h"

#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace common {

SaveOver ask_save_over(const DocumentStamp& stamp, const AnsiString& path, const AnsiString& caption) {
  if (!stamp.SavedElsewhere(path)) return SaveOver::write;
  const AnsiString question = Translate("SavedElsewhere", "文件“") + ExtractFileName(path) +
                              Translate("SavedElsewhere2",
                                        "”打开以后已被另一个窗口修改并保存过。\n"
                                        "选“是”用现在的内容覆盖它，选“否”另存为别的文件，选“取消”不保存。");
  switch (ShowMessageBox(question, caption, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return SaveOver::write;
    case IDNO: return SaveOver::save_as;
    // Any answer but Yes or No counts as cancel, so nothing is overwritten.
    default: return SaveOver::keep;
  }
}

}  // namespace common
