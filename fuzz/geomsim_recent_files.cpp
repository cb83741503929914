// Reads arbitrary bytes as the list of the last documents (savehfile.txt in
// the user's settings): at most five non-empty names, one per line; adding a
// document after that keeps the list at five with the new name newest and
// once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "geomsim/documents/recent_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string list = fuzz_support::scratch_file("savehfile.txt");
  fuzz_support::write_file(list, fuzz_support::bytes_of(data, size));
  const AnsiString file(list.c_str());
  const std::vector<AnsiString> read = geomsim::read_recent_files(file);
  if (read.size() > std::size_t(geomsim::kRecentFiles)) fuzz_support::broken("more than five recent files");
  for (const AnsiString& p : read) {
    if (p.IsEmpty()) fuzz_support::broken("an empty recent file");
    if (p.str().find_first_of("\r\n") != std::string::npos) fuzz_support::broken("a line break in a name", p.str());
  }
  const AnsiString added("/home/teacher/三角形.jvq");
  geomsim::add_recent_file(file, added);
  const std::vector<AnsiString> after = geomsim::read_recent_files(file);
  if (after.empty() || after.back() != added) fuzz_support::broken("the added document is not the newest");
  if (std::count(after.begin(), after.end(), added) != 1) fuzz_support::broken("the added document twice");
  if (after.size() > std::size_t(geomsim::kRecentFiles)) fuzz_support::broken("more than five after adding");
  return 0;
}
