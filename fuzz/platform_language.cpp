// Language files.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/lang/dictionary.h"

// Builds a dictionary from the bytes and looks up fixed ids and names whatever it holds; the
// results are dropped, so just the counts are checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const lang::Dictionary d = lang::Dictionary::FromBytes(fuzz_support::bytes_of(data, size));
  for (int id : {0, 1, 15, 76, 221, -1}) d.Translate(id, "default");
  d.Translate("0x10", "default");
  d.Find("TForm1", "Form1.Caption");
  d.Find("", "1");
  if (d.Size() < 0 || d.SkippedLines() < 0) fuzz_support::broken("negative counts");
  return 0;
}
