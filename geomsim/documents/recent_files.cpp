#include "geomsim/documents/recent_files.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

AnsiString user_settings_folder() {
  std::filesystem::path dir;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) dir = x;
  else if (const char* h = std::getenv("HOME"); h && *h) dir = std::filesystem::path(h) / ".config";
  else return AnsiString();
  // The environment gives the folder in the system's text; the program's
  // paths are GBK.
  return Utf8ToGbk((dir / "geomsim" / "").string());
}

AnsiString recent_list_file() {
  const AnsiString folder = user_settings_folder();
  return folder.IsEmpty() ? folder : folder + "savehfile.txt";
}

std::vector<AnsiString> read_recent_files(const AnsiString& list_file) {
  std::vector<AnsiString> paths;
  if (list_file.IsEmpty()) return paths;
  TStringList lines;
  try {
    lines.LoadFromFile(list_file);
  } catch (const std::exception&) { return paths; }
  for (int i = 0; i < lines.Count(); ++i)
    if (!lines.Strings(i).IsEmpty()) paths.push_back(lines.Strings(i));
  // Only the last five count, whatever else the file holds.
  if (paths.size() > std::size_t(kRecentFiles)) paths.erase(paths.begin(), paths.end() - kRecentFiles);
  return paths;
}

void add_recent_file(const AnsiString& list_file, const AnsiString& path) {
  if (list_file.IsEmpty() || path.IsEmpty()) return;
  std::vector<AnsiString> paths = read_recent_files(list_file);
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  paths.push_back(path);
  if (paths.size() > std::size_t(kRecentFiles)) paths.erase(paths.begin());
  TStringList lines;
  for (const AnsiString& p : paths) lines.Add(p);
  try {
    ForceDirectories(ExtractFileDir(list_file));
    lines.SaveToFile(list_file);
  } catch (const std::exception&) {
    // The list is a convenience: a settings folder that cannot be written
    // leaves it as it was.
  }
}

}  // namespace geomsim
