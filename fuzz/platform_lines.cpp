// Line lists: text split into lines, value lists, lists read from streams.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/stringlist.h"

// Splits the bytes into lines directly, again from the list's own Text(), and once more from a
// stream, and requires equal counts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStringList list;
  list.SetText(AnsiString(std::string(fuzz_support::bytes_of(data, size))));
  TStringList again;
  again.SetText(list.Text());
  // Counts are compared first because the loop below indexes both lists with the same i.
  if (again.Count() != list.Count()) fuzz_support::broken("the lines changed on writing");
  for (int i = 0; i < list.Count() && i < 256; ++i) {
    if (again.Strings(i) != list.Strings(i)) fuzz_support::broken("a line changed on writing", list.Strings(i).str());
    const AnsiString name = list.Names(i);
    list.ValueFromIndex(i);
    list.IndexOfName(name);
    list.Values(name);
  }
  // An empty list has no last line; the index would be -1.
  if (list.Count() > 0) list.IndexOf(list.Strings(list.Count() - 1));
  TMemoryStream stream;
  stream.Write(data, int(size));
  // Writing leaves the position at the end, so rewind before loading.
  stream.Seek(0, soBeginning);
  TStringList fromStream;
  fromStream.LoadFromStream(stream);
  if (fromStream.Count() != list.Count()) fuzz_support::broken("a stream reads other lines than the text");
  return 0;
}
