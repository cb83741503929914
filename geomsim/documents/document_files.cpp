#include "geomsim/documents/document_files.h"

#include <exception>
#include <vector>
#include "geomsim/documents/page_format.h"
#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

OpenResult open_document_file(const World& like, const AnsiString& path) {
  OpenResult r;
  TStringList lines;
  try {
    lines.LoadFromFile(path);
  } catch (const std::exception&) {
    r.message = Translate(29, "打开失败！") + "\n" + path;
    return r;
  }
  auto fresh = std::make_unique<World>();
  fresh->ports = like.ports;
  const ReadFailure f = read_document(*fresh, lines);
  if (f != ReadFailure::none) {
    r.message = (f == ReadFailure::objects_failed ? Translate(29, "打开失败！")
                                                  : Translate(30, "所打开的文件不是Tovalin保存的文件，不能打开！")) +
                "\n" + path;
    return r;
  }
  fresh->page_list.current_file_name = path;
  fresh->document_modified = false;
  r.world = std::move(fresh);
  return r;
}

bool save_document_file(World& w, const AnsiString& path, AnsiString& message) {
  TStringList lines;
  assemble_document(w, &lines);
  try {
    lines.SaveToFile(path);
  } catch (const std::exception&) {
    message = Translate(67, "文件无法写入：") + path;
    return false;
  }
  w.page_list.current_file_name = path;
  w.document_modified = false;
  if (w.run_mode != 0) w.saved_during_run = true;
  return true;
}

namespace {

// The file of `folder` named `name`, spelled as it lies there (letter case
// aside when no entry is spelled exactly so); "" when there is none.
AnsiString entry_in(const AnsiString& folder, const AnsiString& name) {
  const std::vector<AnsiString> entries = FileNamesIn(folder);
  for (const AnsiString& entry : entries)
    if (entry == name) return folder + entry;
  for (const AnsiString& entry : entries)
    if (entry.LowerCase() == name.LowerCase()) return folder + entry;
  return "";
}

}  // namespace

AnsiString linked_document_path(const AnsiString& link, const AnsiString& lesson) {
  if (link.IsEmpty() || FileExists(link) || lesson.IsEmpty()) return link;
  const AnsiString folder = ExtractFilePath(lesson);
  // A drive letter or a leading separator makes the link no path relative
  // to the lesson; its name alone is then what may lie beside the lesson.
  // The name is given as the file there spells it, so that the caption,
  // the recent files and a later save name the file that is there.
  const bool rooted = link[1] == '\\' || link[1] == '/' || link.Pos(":") > 0;
  if (!rooted) {
    // Its folders joined by "/" as the lesson's path is.
    const AnsiString found = entry_in(ExpandFileName(folder + ExtractFilePath(link)), ExtractFileName(link));
    if (!found.IsEmpty()) return found;
  }
  const AnsiString found = entry_in(folder, ExtractFileName(link));
  return found.IsEmpty() ? link : found;
}

}  // namespace geomsim
