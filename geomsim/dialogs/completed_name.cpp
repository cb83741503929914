#include "geomsim/dialogs/completed_name.h"

#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace geomsim {

bool may_replace_completed_name(const TOpenDialog& dialog, const AnsiString& path) {
  if (path == dialog.FileName || !FileExists(path)) return true;
  const int slash = path.LastDelimiter("\\/");
  const AnsiString name = slash > 0 ? path.SubString(slash + 1, path.Length() - slash) : path;
  // Worded and titled as the dialog's own question.
  const AnsiString caption = dialog.Title.IsEmpty() ? AnsiString("确认另存为") : dialog.Title;
  return ShowMessageBox(name + " 已存在。\n要替换它吗？", caption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

}  // namespace geomsim
