// Reads arbitrary bytes as the feedback box's feedback.ini: every entry it
// makes a link of must be an http(s) page or a "mailto:" address without a
// blank, a quote or a control character.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "geomsim/dialogs/labels/text_dialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("geomsim_feedback_fuzz_" + std::to_string(getpid()) + ".ini"))
          .string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  AnsiString group;
  for (const geomsim::FeedbackEntry& e : geomsim::read_feedback_entries(AnsiString(path.c_str()), group)) {
    const std::string& t = e.target.str();
    if (t.empty()) continue;
    const bool web = t.rfind("http://", 0) == 0 || t.rfind("https://", 0) == 0;
    const bool mail = t.rfind("mailto:", 0) == 0 && t.find('@') != std::string::npos;
    if (!web && !mail) std::abort();
    for (char c : t)
      if (c == ' ' || c == '"' || static_cast<unsigned char>(c) < 0x20) std::abort();
  }
  std::filesystem::remove(path);
  return 0;
}
