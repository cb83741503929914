#pragma once
// The five documents last opened or saved (文件 → 重新打开), oldest first,
// one full path per line in the user's settings: a missing or unreadable
// list is an empty one, and a list that cannot be written is left as it was.
#include <vector>

#include "platform/vcl/ansistring.h"

namespace geomsim {

inline constexpr int kRecentFiles = 5;

// "$XDG_CONFIG_HOME/geomsim/savehfile.txt", else "~/.config/geomsim/…";
// empty when neither is set (then nothing is remembered).
AnsiString recent_list_file();
std::vector<AnsiString> read_recent_files(const AnsiString& list_file);
// Moves path to the newest place, or adds it there, dropping the oldest
// beyond five, and writes the list (through a temporary file).
void add_recent_file(const AnsiString& list_file, const AnsiString& path);

}  // namespace geomsim
