// Paths as documents and programs give them: the platform's path helpers and
// the folder rule of the sound and open statements.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/interp/doc_paths.h"
#include "fuzz/fuzz_support.h"
#include "platform/vcl/fileutils.h"

using namespace common;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz_support::bytes_of(data, size));
  const AnsiString path(text);
  NativePath(path);
  MapPath(AnsiString(fuzz_support::scratch_file("") + text));
  ExtractFilePath(path);
  ExtractFileDir(path);
  ExtractFileName(path);
  ExtractFileExt(path);
  ChangeFileExt(path, ".bak");
  ExpandFileName(path);

  // A target resolved inside a document's folder stays in it.
  cx_document_folder("/lab/docs/" + text);
  cx_is_web_address(text);
  const std::string home = "/lab/docs/";
  for (bool plain : {false, true}) {
    std::string out;
    if (!cx_resolve_in_folder(home, text, plain, out)) continue;
    if (out.compare(0, home.size(), home) != 0) fuzz_support::broken("left the folder", out);
    const std::string rest = out.substr(home.size());
    if (rest.empty()) fuzz_support::broken("the folder itself", out);
    for (std::size_t at = 0; at <= rest.size();) {
      const std::size_t end = std::min(rest.find('/', at), rest.size());
      if (rest.compare(at, end - at, "..") == 0) fuzz_support::broken("a parent folder inside the target", out);
      at = end + 1;
    }
    if (plain && rest.find('/') != std::string::npos) fuzz_support::broken("a sub-folder for a plain name", out);
  }
  return 0;
}
