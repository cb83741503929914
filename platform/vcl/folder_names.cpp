/*
 * Walks one directory, sorts its visible entries by kind into the caller's two vectors and orders
 * both by name at the end; a failed read stops the walk and keeps what was gathered.
 */
#include "platform/vcl/folder_names.h"

#include <algorithm>
#include <system_error>

#include "platform/vcl/gbk.h"

namespace folder_names {

namespace {

std::string folded(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

void sort_by_name(std::vector<Entry>& v) {
  std::sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
    const std::string x = folded(a.name.str()), y = folded(b.name.str());
    // Names equal once folded compare by raw bytes, so "A" precedes "a" whatever order the
    // directory gave.
    return x != y ? x < y : a.name.str() < b.name.str();
  });
}

}  // namespace

void list(const std::filesystem::path& folder, std::vector<Entry>& folders, std::vector<Entry>& files) {
  folders.clear();
  files.clear();
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;  // hidden entries, as the desktop hides them
    // Separate from ec, so an entry whose type can't be read, such as a dangling link, is skipped
    // without ending the loop.
    std::error_code kind;
    Entry e{Utf8ToGbk(name), Utf8ToGbk(it->path().string())};
    if (it->is_directory(kind)) folders.push_back(std::move(e));
    else if (it->is_regular_file(kind)) files.push_back(std::move(e));
  }
  sort_by_name(folders);
  sort_by_name(files);
}

}  // namespace folder_names
