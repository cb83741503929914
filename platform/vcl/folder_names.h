#pragma once
// The entries of one folder for the folder and file lists: sub-folders and
// files apart, each sorted by name ignoring ASCII case; names and paths in
// GBK. An unreadable folder lists nothing.
#include <filesystem>
#include <vector>

#include "platform/vcl/ansistring.h"

namespace folder_names {

struct Entry {
  AnsiString name;
  AnsiString path;
};

void list(const std::filesystem::path& folder, std::vector<Entry>& folders, std::vector<Entry>& files);

}  // namespace folder_names
