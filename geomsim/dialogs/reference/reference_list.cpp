/*
 * Converts reference lists between entries and text of two lines each, and reads and writes their
 * files. Loading a missing file goes through save_reference_list to create it, so both share one
 * way of making folders and reporting errors. Failures come back as a result and a message, not as
 * exceptions from the file calls.
 */
#include "geomsim/dialogs/reference/reference_list.h"

#include <exception>

#include "geomsim/dialogs/calc/calc_text.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

ReferenceList parse_reference_list(const AnsiString& bytes) {
  TStringList lines;
  lines.SetText(bytes);
  ReferenceList out;
  const int n = lines.Count();
  for (int i = 0; i + 1 < n; i += 2) out.entries.push_back({lines.Strings(i), lines.Strings(i + 1)});
  if (n % 2 == 1) {
    out.entries.push_back({lines.Strings(n - 1), AnsiString()});
    out.unpaired_last = true;
  }
  return out;
}

AnsiString reference_list_text(const std::vector<ReferenceEntry>& entries) {
  TStringList lines;
  for (const ReferenceEntry& e : entries) {
    lines.Add(e.name);
    lines.Add(e.value);
  }
  return lines.Text();
}

AnsiString reference_list_path(const AnsiString& program_folder, bool theorems) {
  return program_folder + "help/" + (theorems ? "qvrtheorem.ocx" : "qvrconstant.ocx");
}

AnsiString user_reference_list_path(const AnsiString& user_folder, bool theorems) {
  return user_folder + (theorems ? "qvrtheorem.ocx" : "qvrconstant.ocx");
}

// On a failed result `out` is left as the caller passed it, so its contents must not be taken for
// the file's.
ReferenceLoad load_reference_list(const AnsiString& path, ReferenceList& out, AnsiString& message) {
  message = AnsiString();
  if (!FileExists(path)) {
    AnsiString error;
    // If the empty file can't be made, there is nothing to read or show, and the reason from the
    // save is passed on.
    if (!save_reference_list(path, {}, error)) {
      message = error;
      return ReferenceLoad::failed;
    }
    out = ReferenceList{};
    message = calc::tr(0, "列表文件不存在，已建立一个空的列表文件：") + path;
    return ReferenceLoad::created_empty;
  }
  TStringList lines;
  try {
    lines.LoadFromFile(path);
  } catch (const std::exception& e) {
    message = calc::tr(0, "不能读取列表文件：") + path + "\n" + AnsiString(e.what());
    return ReferenceLoad::failed;
  }
  out = parse_reference_list(lines.Text());
  if (out.unpaired_last)
    message = calc::tr(0, "列表文件的最后一行没有对应的内容，已作为名称保留：") + out.entries.back().name;
  return ReferenceLoad::read;
}

bool save_reference_list(const AnsiString& path, const std::vector<ReferenceEntry>& entries, AnsiString& message) {
  TStringList lines;
  lines.SetText(reference_list_text(entries));
  try {
    // Inside the try, so an exception while making the folder is reported like a failed write.
    ForceDirectories(ExtractFileDir(path));
    lines.SaveToFile(path);  // a temporary file renamed over the old one
  } catch (const std::exception& e) {
    message = calc::tr(0, "不能保存列表文件：") + path + "\n" + AnsiString(e.what());
    return false;
  }
  return true;
}

}  // namespace geomsim
