#pragma once
// The five documents last opened or saved (文件 → 重新打开), oldest first,
// one full path per line in the user's settings: a missing or unreadable
// list is an empty one, and a list that cannot be written is left as it was.
#include <vector>

#include "platform/vcl/ansistring.h"

namespace geomsim {

inline constexpr int kRecentFiles = 5;

// The user's settings folder, ending in a separator: "geomsim/" under
// XDG_CONFIG_HOME, else under ~/.config; empty when the environment names
// neither.
AnsiString user_settings_folder();
// "savehfile.txt" in that folder; empty when there is none (then nothing is
// remembered).
AnsiString recent_list_file();
std::vector<AnsiString> read_recent_files(const AnsiString& list_file);
// Moves path to the newest place, or adds it there, dropping the oldest
// beyond five, and writes the list (through a temporary file).
void add_recent_file(const AnsiString& list_file, const AnsiString& path);

}  // namespace geomsim
